#include "time_fixture.h"

TEST_F(TimeTest, TheServerTimeBelongsToTheMiddleOfTheRoundTrip) {
    const DateTime sent = InternetTime::_pDeviceNowUtc();
    InternetTime& time = Make();
    ASSERT_EQ(pending.size(), 0u);  // asked on the next frame
    Frames(1);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(urls.front(), "local://backend/");
    EXPECT_FALSE(InternetTime::_pHasInternetTime());
    EXPECT_EQ(InternetTime::_pInternetNowUtc(), DateTime::MinValue());
    EXPECT_TRUE(Logged("[InternetTime] GetNowUtc: No valid time data"));
    EXPECT_EQ(InternetTime::_pFallbackNowUtc(), InternetTime::_pDeviceNowUtc());

    const DateTime server = Utc(2027, 3, 1, 12, 0, 0);
    Answer(server);
    // The answer arrives with the frame that delivers it: sent at T, arrived at A, the server's time S stands
    // for (T + A) / 2.
    for (int frame = 0; frame < 10 && !time._pIsInitialised(); ++frame) Frames(1);
    ASSERT_TRUE(time._pIsInitialised());
    ASSERT_TRUE(InternetTime::_pHasInternetTime());
    const double arrived = (InternetTime::_pDeviceNowUtc() - sent).TotalSeconds();
    clock->Advance(10 - arrived);
    EXPECT_NEAR((InternetTime::_pFallbackNowUtc() - server).TotalSeconds(), 10 - arrived / 2, 1e-6);
    EXPECT_EQ(InternetTime::_pInternetTodayUtc(), Utc(2027, 3, 1, 0, 0, 0));
    EXPECT_EQ(InternetTime::_pFallbackNowLocal().Kind(), DateTimeKind::Local);
}

TEST_F(TimeTest, MovingTheDeviceClockLastsOnlyUntilTheNextSync) {
    Make();
    ASSERT_TRUE(UntilAsked(1));
    // A server whose clock runs with real time, answering at once: the round trip is the two frames of delivery.
    const DateTime server = Utc(2027, 3, 1, 12, 0, 0);
    const double start = clock->RealSeconds();
    auto serverNow = [&] { return server.AddSeconds(clock->RealSeconds() - start); };
    Answer(serverNow());
    Frames(3);
    EXPECT_NEAR((InternetTime::_pFallbackNowUtc() - serverNow()).TotalSeconds(), 0, 0.05);

    clock->SetUtc(clock->UtcNow().AddSeconds(3600));
    EXPECT_NEAR((InternetTime::_pFallbackNowUtc() - serverNow()).TotalSeconds(), 3600, 0.05);
    ASSERT_TRUE(UntilAsked(61));
    Answer(serverNow());
    Frames(3);
    EXPECT_NEAR((InternetTime::_pFallbackNowUtc() - serverNow()).TotalSeconds(), 0, 0.05);

    // A failed re-sync keeps the time running from the last good one.
    ASSERT_TRUE(UntilAsked(61));
    Fail();
    Frames(3);
    EXPECT_TRUE(Logged("[InternetTime] GetInternetTime: Error: HTTP status 503"));
    EXPECT_TRUE(InternetTime::_pHasInternetTime());
    EXPECT_NEAR((InternetTime::_pFallbackNowUtc() - serverNow()).TotalSeconds(), 0, 0.05);
    // and the countdown starts again.
    RunSeconds(61);
    EXPECT_EQ(pending.size(), 1u);
}

TEST_F(TimeTest, AHungRequestEndsAsAFailedAttempt) {
    InternetTime& time = Make(InternetTime::EInitializeType::INIT_FACADE, 0);
    time.OnStartInitialising();
    Frames(1);
    ASSERT_EQ(pending.size(), 1u);  // and never answered
    RunSeconds(9);
    EXPECT_EQ(time.OnUpdateInitialising(), InitialisationState::INITIALISING);
    RunSeconds(1.1);
    EXPECT_EQ(time.OnUpdateInitialising(), InitialisationState::FINISHED);
    EXPECT_TRUE(Logged("[InternetTime] GetInternetTime: Error: no answer within 10 seconds"));
    EXPECT_TRUE(time._pIsInitialised());
    EXPECT_FALSE(InternetTime::_pHasInternetTime());
    // The late answer is dropped, and the next attempt comes a period later.
    Answer(Utc(2027, 3, 1, 12, 0, 0));
    Frames(3);
    EXPECT_FALSE(InternetTime::_pHasInternetTime());
    RunSeconds(61);
    EXPECT_EQ(pending.size(), 1u);
}

TEST_F(TimeTest, StartUpWaitsForTheFirstAnswerOnlyUntilItsTimeOut) {
    InternetTime& time = Make(InternetTime::EInitializeType::INIT_FACADE);
    EXPECT_EQ(pending.size(), 0u);  // not at creation
    time.OnStartInitialising();
    RunSeconds(4.1);
    EXPECT_EQ(time.OnUpdateInitialising(), InitialisationState::FINISHED);
    EXPECT_TRUE(Logged("[InternetTime] Initialization timed out after 4 seconds"));
    // An answer still in flight sets the time when it comes.
    Answer(Utc(2027, 3, 1, 12, 0, 0));
    Frames(3);
    EXPECT_TRUE(InternetTime::_pHasInternetTime());
}

TEST_F(TimeTest, AResumeSyncsOnceTheClockIsInitialised) {
    Make();
    engine.NotifyPause(true);
    engine.NotifyPause(false);
    Frames(2);
    EXPECT_EQ(pending.size(), 1u);  // only the first request: a resume before it completes starts none
    Answer(Utc(2027, 3, 1, 12, 0, 0));
    Frames(3);
    engine.NotifyPause(true);
    engine.NotifyPause(false);
    Frames(1);
    EXPECT_EQ(pending.size(), 1u);
}

TEST_F(TimeTest, TheDeviceClockCanBeTheTrustedOne) {
    InternetTime& time = Make(InternetTime::EInitializeType::MANUAL);
    time._useDeviceTime = true;
    EXPECT_TRUE(InternetTime::_pHasInternetTime());
    EXPECT_EQ(InternetTime::_pInternetNowUtc(), InternetTime::_pDeviceNowUtc());
    Frames(2);
    EXPECT_TRUE(pending.empty());
}

TEST_F(TimeTest, AnInstanceIsMadeOnDemandAndASceneOneReplacesIt) {
    EXPECT_FALSE(InternetTime::_pHasInternetTime());
    Frames(1);
    EXPECT_EQ(pending.size(), 1u);
    SceneObject* onDemand =
        Scenes::FindComponent<InternetTime>() ? &Scenes::FindComponent<InternetTime>()->Object() : nullptr;
    ASSERT_TRUE(onDemand);
    EXPECT_EQ(onDemand->Name(), "InternetTime (on-demand)");
    Make(InternetTime::EInitializeType::MANUAL);
    EXPECT_TRUE(Logged("[InternetTime] Replacing existing singleton"));
    Frames(1);
    EXPECT_EQ(Scenes::FindComponent<InternetTime>()->Object().Name(), "InternetTime");
}
