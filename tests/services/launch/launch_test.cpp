/*
 * Checks what is worked out at launch: whether this is the first one, what a link contains, the
 * app version and the frame rate. The first-launch record goes through PlayerPrefsFacade into the
 * fixture's store, and the version comes from a replaceable function, so both can be set by a
 * test. Links arrive through LaunchLink or ProcessUrl and leave their parts in DeepLinkChecker
 * until another absolute link replaces them.
 */
#include "platform/device/launch_link.h"
#include "platform/store/settings_store.h"
#include "services/launch/app_info.h"
#include "services/launch/deep_link_checker.h"
#include "services/launch/first_launch_checker.h"
#include "services/time/internet_time.h"
#include "storage/prefs/player_prefs_facade.h"
#include "support/frames.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

class LaunchTest : public FramesTest {
protected:
    LaunchTest() {
        Log::SetMinimumLevel(LogLevel::Warning);
        PlayerPrefsFacade::AttachStore(&store);
        // BundleVersion() gives access to the function that supplies the version, so a test can
        // swap it at any point.
        AppVersionFacade::BundleVersion() = [] { return std::string("1.4.2"); };
    }
    ~LaunchTest() override { PlayerPrefsFacade::AttachStore(nullptr); }
    SettingsStore store;
    LogLines log;
};

TEST_F(LaunchTest, AFreshInstallRecordsItsFirstLaunchOnce) {
    EXPECT_TRUE(FirstLaunchChecker::_pIsFirstLaunch());
    EXPECT_TRUE(PlayerPrefsFacade::GetBool("FLC_HDFL"));
    EXPECT_EQ(FirstLaunchChecker::_pFirstLaunchVersion(), "1.4.2");
    const std::string time = FirstLaunchChecker::_pFirstLaunchTime();
    // The expected time is built from the same test clock, which has not moved since the launch
    // was recorded.
    EXPECT_EQ(time, InternetTime::_pDeviceNowLocal().Format("dd/MM/yyyy HH:mm:ss"));
    // The rest of the run still reads the first launch, and nothing is written again.
    AppVersionFacade::BundleVersion() = [] { return std::string("2.0"); };
    clock->Advance(100);
    EXPECT_TRUE(FirstLaunchChecker::_pIsFirstLaunch());
    EXPECT_EQ(FirstLaunchChecker::_pFirstLaunchVersion(), "1.4.2");
    EXPECT_EQ(FirstLaunchChecker::_pFirstLaunchTime(), time);
}

TEST_F(LaunchTest, AnInstallLaunchedBeforeRecordsNothing) {
    PlayerPrefsFacade::SetBool("FLC_HDFL", true);
    EXPECT_FALSE(FirstLaunchChecker::_pIsFirstLaunch());
    EXPECT_EQ(FirstLaunchChecker::_pFirstLaunchVersion(), "");
}

TEST_F(LaunchTest, LinksAreSplitIntoTheirParts) {
    int processed = 0;
    DeepLinkChecker::_OnUrlProcessed().Subscribe([&] { ++processed; });
    // Subscribing comes before Init because Init itself raises the event once.
    DeepLinkChecker::Init();
    EXPECT_EQ(processed, 1);  // once at load, with no link
    EXPECT_TRUE(DeepLinkChecker::_pHasProcessedUrl());
    EXPECT_FALSE(DeepLinkChecker::_pUrlHost());

    // Covers a missing path, which reads as "/", an escaped space, which is decoded, and a name
    // without "=", which is kept with no value.
    LaunchLink::Give("quibbo://launch?action=event&id=a%20b&flag&x=1=2");
    EXPECT_EQ(processed, 2);
    EXPECT_EQ(DeepLinkChecker::_pUrlScheme(), "quibbo");
    EXPECT_EQ(DeepLinkChecker::_pUrlHost(), "launch");
    EXPECT_EQ(DeepLinkChecker::_pUrlPath(), "/");
    const auto& parameters = DeepLinkChecker::_pUrlParameters();
    ASSERT_EQ(parameters.size(), 4u);
    EXPECT_EQ(parameters.at("action"), "event");
    EXPECT_EQ(parameters.at("id"), "a b");
    EXPECT_FALSE(parameters.at("flag"));
    EXPECT_EQ(parameters.at("x"), "1");  // cut at a second "="

    // The pair "=v" has no name and is dropped, leaving only k. The four parameters of the
    // previous link are gone as well.
    DeepLinkChecker::ProcessUrl("https://quibbo.example/play/now?&=v&k=v");
    EXPECT_EQ(DeepLinkChecker::_pUrlPath(), "/play/now");
    EXPECT_EQ(DeepLinkChecker::_pUrlParameters().size(), 1u);
    EXPECT_EQ(DeepLinkChecker::_pUrlParameters().at("k"), "v");

    // Not absolute: the parts stay, and the event still comes.
    DeepLinkChecker::ProcessUrl("just some text");
    // The four events are the load, the two links and this text.
    EXPECT_EQ(processed, 4);
    EXPECT_EQ(DeepLinkChecker::_pUrlHost(), "quibbo.example");
}

TEST_F(LaunchTest, VersionsAndFrameRates) {
    auto version = AppVersionFacade::_pAppVersion();
    ASSERT_TRUE(version);
    EXPECT_EQ(version->major, 1);
    EXPECT_EQ(version->minor, 4);
    EXPECT_EQ(version->build, 2);
    // A lone major number is not enough, so no version is returned.
    AppVersionFacade::BundleVersion() = [] { return std::string("1"); };
    EXPECT_FALSE(AppVersionFacade::_pAppVersion());
    EXPECT_FALSE(BootParams::GetBootParam("anything", true));

    FrameRateTracker tracker(0);
    // The rate stays 0 until the first measuring span closes; the limit of 40 frames ends the loop
    // if that does not happen.
    for (int frame = 0; frame < 40 && tracker._pCurrentFps() == 0; ++frame) {
        Frames(1);
        tracker.Update();
    }
    // 31 frames counted by the time real time passed 0.5 s, at 60 a second.
    EXPECT_NEAR(tracker._pCurrentFps(), 62, 0.01);
    EXPECT_FALSE(RunFromMain::_pDidRunFromMain());
    EXPECT_EQ(log.warnings.back(), "[RunFromMain] Did not run from Main");
}
