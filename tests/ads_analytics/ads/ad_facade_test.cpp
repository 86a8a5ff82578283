/*
 * Drives the static AdFacade calls against a scripted adapter and checks what callers hear, when
 * interstitials are held back and which values reach the store and the adapter. A test that needs
 * its own settings edits them before StartFacade, then plays both sides: it asks the facade for a
 * show and has the adapter answer it. Time is virtual, so limits are probed just before and just
 * after they fall due, and sessions begin only when a test raises them. The result predicates at
 * the end need no facade.
 */
#include "ad_fixture.h"
#include "platform/device/reachability.h"
#include "services/time/internet_check_facade.h"

TEST_F(AdTest, ShowsFailWithTheirOwnErrorsBeforeAndOutsideTheFacade) {
    EAdResult result = EAdResult::NULL_;
    // With no facade started the static call still answers through the callback, and does so
    // before it returns.
    AdFacade::ShowPlacement("daily_spin", [&](EAdResult r) { result = r; });
    EXPECT_EQ(result, EAdResult::ERROR_NO_AD_FACADE);

    StartFacade();
    // The id is not among the fixture's placements, so the facade answers by itself. The single
    // show counted at the end confirms that the adapter was not asked.
    AdFacade::ShowPlacement("nowhere", [&](EAdResult r) { result = r; });
    EXPECT_EQ(result, EAdResult::ERROR_PLACEMENT_ID);
    // Starting a rewarded video while an interstitial covers the screen is refused at once.
    AdFacade::ShowPlacement("post_game_pre_rewards");
    // The interstitial above is left unanswered and so still holds the screen. It was let through
    // although interstitials are not activated: ShowPlacement does not apply that rule,
    // CheckShowInterstitial does.
    AdFacade::ShowPlacement("daily_spin", [&](EAdResult r) { result = r; });
    EXPECT_EQ(result, EAdResult::ERROR_STATE);
    EXPECT_EQ(adapter->shows, 1);
}

TEST_F(AdTest, ARewardedVideoReportsOnceAndCarriesItsAdapter) {
    settings._interstitialSettings._delayAfterRewardVideo = 30;
    AdFacade& facade = StartFacade();
    EXPECT_EQ(facade._pInitialisationState(), InitialisationState::FINISHED);
    std::vector<EAdResult> results;
    IAdSystem* reported = nullptr;
    int begun = 0, ended = 0;
    AdFacade::_OnAdResult().Subscribe([&](std::string, EAdType, IAdSystem* system, EAdResult) { reported = system; });
    AdFacade::_OnBeginFullScreenAd().Subscribe([&] { ++begun; });
    AdFacade::_OnEndFullScreenAd().Subscribe([&] { ++ended; });

    AdFacade::ShowPlacement("daily_spin", [&](EAdResult r) { results.push_back(r); });
    EXPECT_TRUE(AdFacade::_pIsShowingFullScreenAd());
    adapter->Answer(EAdResult::OK_COMPLETED);
    adapter->Answer(EAdResult::OK_SKIPPED);  // nothing is pending any more
    // One entry shows both that the caller was answered and that the second Answer did nothing,
    // because the adapter gives up its callback on the first.
    EXPECT_EQ(results, std::vector<EAdResult>{EAdResult::OK_COMPLETED});
    EXPECT_EQ(reported, adapter);
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(AdFacade::_pIsShowingFullScreenAd());
    // No virtual time has passed since the video ended, so the whole 30-second delay is left.
    EXPECT_NEAR(AdFacade::_pSecondsUntilNextInterstitial(), 30, 1e-3);
    EXPECT_EQ(AdFacade::_pLastInterstitialsDelayReason(), "RV");
}

TEST_F(AdTest, AShowThatNeverReportsIsEndedByTheTimeOut) {
    settings._fullScreenAdTimeOutSecs = 2;
    StartFacade();
    // In the first pass the adapter answers when told of the error; in the second it counts the
    // error and stays silent. The second pass also needs the first to have freed the screen, or
    // its show would be refused with ERROR_STATE.
    for (bool honours : {true, false}) {
        adapter->honoursErrors = honours;
        std::vector<EAdResult> results;
        AdFacade::ShowPlacement("daily_spin", [&](EAdResult r) { results.push_back(r); });
        // 1.9 s is short of the 2 s limit, and the next 0.2 s brings the total to 2.1 s, just past
        // it.
        RunSeconds(1.9);
        EXPECT_TRUE(results.empty());
        RunSeconds(0.2);
        // Whether or not the adapter honours the error, the caller hears one result and the screen is free.
        EXPECT_EQ(results, std::vector<EAdResult>{EAdResult::ERROR_UNKNOWN}) << honours;
        EXPECT_FALSE(AdFacade::_pIsShowingFullScreenAd());
        // A late answer. In the first pass the adapter has nothing left to call, but in the second
        // it still holds the callback, so the facade must drop the result of a show it has already
        // ended.
        adapter->Answer(EAdResult::OK_COMPLETED);
        EXPECT_EQ(results.size(), 1u);
    }
}

TEST_F(AdTest, SettingsWithoutATimeOutStillEndAStuckShow) {
    StartFacade();
    adapter->honoursErrors = false;
    EAdResult result = EAdResult::NULL_;
    AdFacade::ShowPlacement("daily_spin", [&](EAdResult r) { result = r; });
    // The time-out setting was left alone, so the facade falls back on its default. This stops one
    // second before it, and the next step ends 0.1 s beyond it.
    RunSeconds(AdFacade::DEFAULT_FULL_SCREEN_AD_TIME_OUT_SECS - 1);
    EXPECT_EQ(result, EAdResult::NULL_);
    RunSeconds(1.1);
    EXPECT_EQ(result, EAdResult::ERROR_UNKNOWN);
}

TEST_F(AdTest, InterstitialsWaitForActivationAndKeepTheSessionCap) {
    settings._interstitialSettings._perSessionMax = 2;
    StartFacade();
    EXPECT_EQ(AdFacade::_pInterstitialBlockedReasonStatic(), AdFacade::EInterstitialBlockedReason::NOT_ACTIVATED);
    EAdResult result = EAdResult::NULL_;
    // A refusal by the pacing rules comes back as OK_BLOCKED, an OK result although no ad ran.
    AdFacade::CheckShowInterstitial("post_game_pre_rewards", [&](EAdResult r) { result = r; });
    EXPECT_EQ(result, EAdResult::OK_BLOCKED);  // before returning
    EXPECT_EQ(adapter->shows, 0);

    AdFacade::ActivateInterstitials();
    BeginSession();
    for (int shown = 0; shown < 2; ++shown) {
        AdFacade::CheckShowInterstitial("post_game_pre_rewards", [&](EAdResult r) { result = r; });
        adapter->Answer(EAdResult::OK_COMPLETED);
        EXPECT_EQ(result, EAdResult::OK_COMPLETED);
    }
    EXPECT_EQ(AdFacade::_pInterstitialPerSessionCount(), 2);
    EXPECT_EQ(AdFacade::_pInterstitialBlockedReasonStatic(), AdFacade::EInterstitialBlockedReason::PER_SESSION_COUNT);
    // A new session clears the session count and so lifts the block; NULL_ means there is no
    // reason to block.
    BeginSession();
    EXPECT_EQ(AdFacade::_pInterstitialBlockedReasonStatic(), AdFacade::EInterstitialBlockedReason::NULL_);
}

TEST_F(AdTest, HoldsOfTutorialsAndOtherCodeEndOnlyWhenEverySourceLetGo) {
    settings._interstitialSettings._activatedFromStart = true;
    settings._interstitialSettings._delayAfterFTUE = 45;
    StartFacade();
    // A hold belongs to its context, so two tutorials can overlap and the end of one does not
    // release the other.
    BooleanStateRequests::Context first("First"), second("Second"), popup("Popup");
    AdFacade::OnBeginFtue(first, "First");
    AdFacade::OnBeginFtue(second, "Second");
    AdFacade::OnEndFtue(first, "First");
    EXPECT_EQ(AdFacade::_pInterstitialBlockedReasonStatic(), AdFacade::EInterstitialBlockedReason::FTUE_ACTIVE);
    // The last release ends the tutorial state and starts the 45-second delay, so interstitials
    // stay blocked, now for the reason DELAY.
    AdFacade::OnEndFtue(second, "Second");
    EXPECT_EQ(AdFacade::_pInterstitialBlockedReasonStatic(), AdFacade::EInterstitialBlockedReason::DELAY);
    EXPECT_NEAR(AdFacade::_pRealtimeTimerUntilInterstitial(), 45, 1e-3);
    // Clears the 45-second wait, which would otherwise still block after the popup lets go and
    // hide the NULL_ expected at the end.
    AdFacade::ResetInterstitialDelays(true, true);
    AdFacade::BlockInterstitials(popup, "Popup");
    EXPECT_EQ(AdFacade::_pInterstitialBlockedReasonStatic(), AdFacade::EInterstitialBlockedReason::EXTERNAL);
    AdFacade::UnblockInterstitials(popup, "Popup");
    EXPECT_EQ(AdFacade::_pInterstitialBlockedReasonStatic(), AdFacade::EInterstitialBlockedReason::NULL_);
}

TEST_F(AdTest, WallClockDelaysOverlapAndInAppDelaysAddUp) {
    StartFacade();
    // The second argument picks the timer: false for wall-clock time, true for time in the app.
    // Wall-clock requests keep the later end, so 10 s after 60 s leaves 60 s, and the reason stays
    // with the request that set it.
    AdFacade::DelayNextInterstitial(60, false, "a");
    AdFacade::DelayNextInterstitial(10, false, "b");
    EXPECT_NEAR(AdFacade::_pRealtimeTimerUntilInterstitial(), 60, 1e-3);
    EXPECT_EQ(AdFacade::_pLastInterstitialsDelayReason(), "a");
    AdFacade::DelayNextInterstitial(60, true, "c");
    AdFacade::DelayNextInterstitial(10, true, "d");
    EXPECT_FLOAT_EQ(AdFacade::_pInAppTimerUntilInterstitial(), 70);
    // Wall-clock time passes while the app is away; time in the app does not.
    clock->SetUtc(clock->UtcNow().AddSeconds(100));
    // 100 s is more than the 60 s that were left, and the timer stops at 0 instead of going
    // negative. The overall wait is then the untouched 60 + 10 = 70 s of the in-app timer.
    EXPECT_EQ(AdFacade::_pRealtimeTimerUntilInterstitial(), 0);
    EXPECT_FLOAT_EQ(AdFacade::_pSecondsUntilNextInterstitial(), 70);
}

TEST_F(AdTest, TheSessionStartDelayAndTheDayCapFollowTheClock) {
    settings._interstitialSettings._activatedFromStart = true;
    settings._interstitialSettings._delayAfterSessionStart = 20;
    settings._interstitialSettings._minTimeBetweenSessionStartDelays = 3600;
    settings._interstitialSettings._perDayMax = 1;
    // One hour before midnight, so the change of day is within reach of the same test.
    clock->SetUtc(*DateTime::FromCivil(2027, 3, 1, 23, 0, 0));
    StartFacade();
    BeginSession();  // the first session ever always waits
    EXPECT_NEAR(AdFacade::_pRealtimeTimerUntilInterstitial(), 20, 1e-3);
    clock->SetUtc(clock->UtcNow().AddSeconds(30));
    EXPECT_EQ(Show("post_game_pre_rewards", EAdResult::OK_COMPLETED), EAdResult::OK_COMPLETED);
    EXPECT_EQ(AdFacade::_pInterstitialBlockedReasonStatic(), AdFacade::EInterstitialBlockedReason::PER_DAY_COUNT);

    BeginSession();  // within the hour: no new delay, and the same day
    EXPECT_EQ(AdFacade::_pRealtimeTimerUntilInterstitial(), 0);
    EXPECT_EQ(AdFacade::_pInterstitialBlockedReasonStatic(), AdFacade::EInterstitialBlockedReason::PER_DAY_COUNT);
    // Passing midnight does not reset the count by itself: the cap holds until the next session
    // begins.
    clock->SetUtc(*DateTime::FromCivil(2027, 3, 2, 0, 0, 1));
    EXPECT_EQ(AdFacade::_pInterstitialBlockedReasonStatic(), AdFacade::EInterstitialBlockedReason::PER_DAY_COUNT);
    BeginSession();
    EXPECT_EQ(AdFacade::_pInterstitialPerDayCount(), 0);
}

TEST_F(AdTest, RemoteValuesOverrideThePacingOfTheRightKind) {
    StartFacade();
    // A delay may come as a whole number, in either integer kind.
    JsonPtr section = Json::Parse(R"({"ADF_IPSM": 3, "ADF_IDARV": 12.5, "ADF_IPDM": "many", "ADF_AFS": true,
        "ADF_IDAPI": 30, "ADF_IMTBSSD": 4000000000})");
    EXPECT_TRUE(AdFacade::ProcessConfigData(*section));
    const auto& pacing = AdFacade::_pSettings()._interstitialSettings;
    EXPECT_EQ(pacing._perSessionMax, 3);
    EXPECT_FLOAT_EQ(pacing._delayAfterRewardVideo, 12.5f);
    EXPECT_FLOAT_EQ(pacing._delayAfterPreviousInterstitial, 30);
    // 4000000000 does not fit a signed 32-bit integer, so this value exercises the wider integer
    // kind.
    EXPECT_DOUBLE_EQ(pacing._minTimeBetweenSessionStartDelays, 4e9);
    // A string is the wrong kind for a count, so it is passed over and the default of -1, which
    // sets no cap, stays. The other keys of the section still apply.
    EXPECT_EQ(pacing._perDayMax, -1);
    EXPECT_TRUE(pacing._activatedFromStart);
    // The return value is true on the first pass and false on the second, when the settings
    // already hold these values.
    EXPECT_FALSE(AdFacade::ProcessConfigData(*section));
}

TEST_F(AdTest, TheAgeIsKeptAndPassedToTheAdapters) {
    StartFacade();
    AdFacade::SetAge(12);
    EXPECT_EQ(adapter->age, 12);
    EXPECT_FALSE(AdFacade::_pIsPlayerAdultAge());
    // Read from the backing store itself, to show that the age was written and not just held in
    // memory.
    EXPECT_EQ(store.GetInt("AF_UA"), 12);
    AdFacade::SetAge(16);
    EXPECT_TRUE(AdFacade::_pShouldAskAdPermission());
}

TEST(AdResultTest, PredicatesSortTheResults) {
    // The names do not decide this: having no ad to show counts as OK, while having no internet
    // does not.
    EXPECT_TRUE(AdResult::IsOk(EAdResult::ERROR_NO_AD));
    EXPECT_FALSE(AdResult::IsOk(EAdResult::ERROR_NO_INTERNET));
    EXPECT_FALSE(AdResult::WasAdShown(EAdResult::OK_BLOCKED));
    EXPECT_TRUE(AdResult::WasAdShown(EAdResult::OK_CLICKED));
    EXPECT_FALSE(AdResult::ShouldReward(EAdResult::OK_SKIPPED, true));
    // The last argument decides whether a missing ad is rewarded; it does not help a skipped
    // video.
    EXPECT_TRUE(AdResult::ShouldReward(EAdResult::ERROR_NO_AD, true));
    EXPECT_FALSE(AdResult::ShouldReward(EAdResult::ERROR_NO_AD, false));
    EXPECT_TRUE(AdType::IsFullscreen(EAdType::OFFERWALL));
    EXPECT_FALSE(AdType::IsFullscreen(EAdType::REWARD_BANNER));
}

TEST_F(AdTest, NoAdRightAfterAReconnectionCountsAsNoInternet) {
    StartFacade();
    Reachability::Set(false);
    InternetCheckFacade::RequestInternetCheck();
    Reachability::Set(true);
    InternetCheckFacade::RequestInternetCheck();  // online from now
    struct Case {
        double onlineFor;
        EAdResult expected;
    };
    for (Case c : {Case{3, EAdResult::ERROR_NO_INTERNET}, Case{10, EAdResult::ERROR_NO_AD}}) {
        // onlineFor is the total since the reconnection, and the clock keeps the 3 s of the first
        // case: the first pass advances 3 - 0 = 3, the second 10 - 3 = 7, which makes 10. The
        // order of the cases therefore matters.
        clock->Advance(c.onlineFor - (c.onlineFor > 3 ? 3 : 0));
        int prepares = adapter->prepares;
        // The adapter answers ERROR_NO_AD both times; the facade turns it into ERROR_NO_INTERNET
        // while the connection is fresh.
        EXPECT_EQ(Show("daily_spin", EAdResult::ERROR_NO_AD), c.expected) << c.onlineFor;
        EXPECT_EQ(adapter->prepares, prepares + 1);  // a new ad is asked for either way
    }
}
