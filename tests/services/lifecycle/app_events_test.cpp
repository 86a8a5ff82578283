/*
 * Runs frames and engine notices for pause, resume and quit, and checks which open, close and
 * session events follow, in what order, and what is stored for the next run. SessionTest turns
 * each event into a string in one shared list, so a test compares whole sequences. The first frame
 * already begins a session and opens the app, so tests that look at a later step run one frame and
 * then clear the list.
 */
#include "lifecycle_fixture.h"

#include <cmath>
#include <string>
#include <vector>

class SessionTest : public LifecycleTest {
protected:
    SessionTest() {
        AppSessionEvents::Init();
        // The popup flag is read when the event is raised, not when subscribing, so the text
        // records what a listener sees at that moment.
        AppOpenCloseEvents::_pOnAppOpen().Subscribe(
            [this] { events.push_back(AppOpenCloseEvents::_pClosedForPopup() ? "open for popup" : "open"); });
        AppOpenCloseEvents::_pOnAppClose().Subscribe(
            [this] { events.push_back(AppOpenCloseEvents::_pClosedForPopup() ? "close for popup" : "close"); });
        AppSessionEvents::_pOnBeginSession().Subscribe([this] { events.push_back("begin"); });
        // Rounded to whole seconds, so that small differences in frame time do not change the
        // text: about 20 seconds of play gives "end 20".
        AppSessionEvents::_pOnEndSession().Subscribe(
            [this] { events.push_back("end " + std::to_string(std::lround(AppSessionEvents::_pEndSessionLength()))); });
        AppSessionEvents::_pOnResumeSession().Subscribe([this] { events.push_back("resume"); });
    }
    std::vector<std::string> events;
};

TEST_F(SessionTest, OpensAndClosesAlternateAndShortClosesResumeTheSession) {
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "open"}));
    EXPECT_TRUE(AppSessionEvents::_pHasAlreadyBegunNewSession());
    RunSeconds(10);
    Away(30);
    engine.NotifyPause(false);  // a second resume is ignored
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "open", "close", "resume", "open"}));
    EXPECT_NEAR(store.GetFloat("SSFC_CSLN"), 10, 0.05);
    EXPECT_TRUE(AppSessionEvents::_pHasAlreadyResumedOldSession());
    // The long first frame after the open counts nothing.
    Frames(1);
    EXPECT_EQ(AppOpenCloseEvents::_pAppOpenTimeSpan().TotalSeconds(), 0);
    RunSeconds(5);
    // 10 seconds before the close and 5 after it; the 30 seconds away are left out.
    EXPECT_NEAR(AppSessionEvents::_pThisSessionLength(), 15, 0.05);
    EXPECT_NEAR(AppSessionEvents::_pAllSessionsLength(), 15, 0.05);
    // The stored value still holds the 10 seconds from before the close, while the running lengths
    // have moved on to 15.
    EXPECT_NEAR(store.GetFloat("AOCE_SAOL"), 10, 0.05);
}

TEST_F(SessionTest, ALongCloseEndsTheSessionAndBeginsANewOne) {
    Frames(1);
    RunSeconds(20);
    events.clear();
    Away(601);
    // Whether the session ends depends on the length of the gap, so "end" follows the close and
    // comes before the new "begin". RestartTest resumes after 300 seconds, so the limit lies
    // between that and 601.
    EXPECT_EQ(events, (std::vector<std::string>{"close", "end 20", "begin", "open"}));
    EXPECT_EQ(store.GetFloat("SSFC_CSLN"), 0);
    // True after a new session has begun; RestartTest sees it turn false on a resume.
    EXPECT_TRUE(PlayerPrefsFacade::GetBool("SSFC_INS"));
}

TEST_F(SessionTest, ACloseBehindAnAdLeavesTheSessionAlone) {
    Frames(1);
    RunSeconds(8);
    AppOpenCloseEvents::IsShowingFullScreenAd() = [] { return true; };
    events.clear();
    Away(45);
    EXPECT_EQ(events, (std::vector<std::string>{"close for popup", "open for popup"}));
    // No length is stored by this close although 8 seconds were played; an ordinary close stores
    // it.
    EXPECT_EQ(store.GetFloat("SSFC_CSLN"), 0);
    AppOpenCloseEvents::IsShowingFullScreenAd() = {};
    Frames(2);
    Away(5);
    EXPECT_FALSE(AppOpenCloseEvents::_pClosedForPopup());
    EXPECT_EQ(events.back(), "open");
}

TEST_F(SessionTest, AQuitIsOneCloseAndARestartSoonAfterResumes) {
    Frames(1);
    events.clear();
    engine.NotifyQuit();
    // Destroying the component after the quit notice must not raise a second close.
    Scenes::FindComponent<AppOpenCloseEvents>()->Object().Destroy();
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"close"}));
    EXPECT_TRUE(AppOpenCloseEvents::_pHasAppClosedTime());
    // Stored to the second.
    EXPECT_LT((InternetTime::_pFallbackNowLocal() - PlayerPrefsFacade::GetDateTime("AOCE_ACT")).TotalSeconds(), 1.1);
}

TEST_F(SessionTest, ASecondComponentRemovesItself) {
    Frames(1);
    SceneObject::Create("Another").AddComponent<AppOpenCloseEvents>();
    EXPECT_EQ(log.errors.back(), "[AppOpenCloseEvents] Singleton instance already exists");
    // The error is there as soon as the component is added; the count waits a frame, which leaves
    // room for a removal that is put off.
    Frames(1);
    EXPECT_EQ(Scenes::FindComponents<AppOpenCloseEvents>().size(), 1u);
}

// Leaves Init to the test, so that the values of an earlier run can be stored before it.
class RestartTest : public LifecycleTest {};

TEST_F(RestartTest, AnOpenSoonAfterAnEarlierRunResumesItsSession) {
    PlayerPrefsFacade::SetDateTime("AOCE_ACT", InternetTime::_pFallbackNowLocal().AddSeconds(-300));
    PlayerPrefsFacade::SetBool("SSFC_INS", true);
    store.SetFloat("SSFC_CSLN", 42);
    int resumes = 0;
    AppSessionEvents::_pOnResumeSession().Subscribe([&] { ++resumes; });
    AppSessionEvents::Init();
    Frames(1);
    EXPECT_EQ(resumes, 1);
    EXPECT_FALSE(PlayerPrefsFacade::GetBool("SSFC_INS"));
    // Carries on from the stored 42. The tolerance is smaller than one frame of 1/60 second, so
    // the first frame must add nothing.
    EXPECT_NEAR(AppSessionEvents::_pThisSessionLength(), 42, 1e-3);
}
