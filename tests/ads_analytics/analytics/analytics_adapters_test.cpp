/*
 * Runs the analytics adapters against their kits and reads back what was sent from the kit log,
 * which holds one JSON object a line in a temporary folder. The fixture points the log at that
 * folder and resets the kits' static state around each test. Tests of the live adapters initialise
 * one, send events or attributes, and compare the number and content of the lines. The dormant
 * adapters are checked through their return values, their completion callback and the counts and
 * values they keep.
 */
#include "ads_analytics/analytics/adapters/analytics_system_dormant.h"
#include "ads_analytics/analytics/adapters/analytics_system_facebook_analytics.h"
#include "ads_analytics/analytics/adapters/analytics_system_game_stats_sdk.h"
#include "analytics_fixture.h"
#include "platform/base/json.h"
#include "platform/vendor_kits/analytics/analytics_kit_log.h"
#include "platform/vendor_kits/analytics/app_events_kit.h"
#include "platform/vendor_kits/analytics/game_stats_kit.h"
#include "storage/savedata/save_data_facade.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <fstream>

namespace {

// Matches a whole line; text that is merely contained in a longer line does not count.
bool Said(const std::vector<std::string>& lines, std::string_view text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

class Adapters : public AnalyticsTest {
protected:
    Adapters() {
        AnalyticsKitLog::SetFile(folder.Path() / "analytics.jsonl");
        AnalyticsSystem_GameStatsSdk::ResetStatics();
        // Zero frames makes the kit ready on the first check, so adapters complete inside
        // Initialise. The time-out test sets -1 instead, which means never ready.
        GameStatsKit::SetFramesToInitialise(0);
        AppEventsKit::Reset();
    }
    ~Adapters() override {
        // The destructor body runs before the folder member is destroyed, so the log has let go of
        // its file by the time the folder goes.
        AnalyticsKitLog::SetFile(std::nullopt);
        // One test lowers the cap to 400 bytes; left in place, it would move files aside in later
        // tests.
        AnalyticsKitLog::SetCap(AnalyticsKitLog::kDefaultCapBytes);
        GameStatsKit::SetFramesToInitialise(0);
        AppEventsKit::Reset();
    }

    // The kit log's lines, read back as JSON.
    std::vector<JsonPtr> Lines(const std::filesystem::path& file) const {
        // Reads the file afresh on each call. A file that does not exist gives an empty list,
        // which the consent test relies on when the kit never started.
        std::vector<JsonPtr> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) lines.push_back(Json::Parse(line));
        return lines;
    }
    std::vector<JsonPtr> Lines() const { return Lines(folder.Path() / "analytics.jsonl"); }

    TempFolder folder;
};

TEST_F(Adapters, TheStatsKitGetsOneCustomEventWithEveryPairAsText) {
    auto& stats = SceneObject::Create("Stats").AddComponent<AnalyticsSystem_GameStatsSdk>();
    int completions = 0;
    // A kit that is ready on the first check completes inside Initialise.
    EXPECT_TRUE(stats.Initialise(std::nullopt, [&] { ++completions; }));
    EXPECT_EQ(completions, 1);
    AnalyticsEventData data{{"Answer", "YES"}, {"Missing", AnalyticsValue()}, {"Ratio", 0.5f}, {"Done", true}};
    data.Set("REMOTE_CONFIG_ID", "a1");
    EXPECT_TRUE(stats.CustomEvent("HavingFun", data));
    std::vector<JsonPtr> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);  // the start, then the event
    EXPECT_EQ(lines[1]->Get("kit")->String(), "stats");
    EXPECT_EQ(lines[1]->Get("name")->String(), "HavingFun");
    // The pairs are joined in the order they were added, each closed by a semicolon. A null
    // becomes empty text, true becomes "True", and the key set last stands at the end.
    EXPECT_EQ(lines[1]->Get("value")->String(), "Answer=YES;Missing=;Ratio=0.5;Done=True;REMOTE_CONFIG_ID=a1;");
    EXPECT_EQ(AnalyticsSystem_GameStatsSdk::ValueText({}), "");
    // An ad type the adapter does not handle is refused with a logged error.
    EXPECT_FALSE(AnalyticsSystem_GameStatsSdk::SendAdEvent(EAdType::OFFERWALL, "home"));
    EXPECT_TRUE(Said(log.errors, "[AnalyticsSystem_GameStatsSdk] SendAdEvent: Unexpected ad type: OFFERWALL"));
}

TEST_F(Adapters, AUserAttributeReachesTheStatsKitInItsKindAndAWholeNumberTooLargeIsRefused) {
    auto& stats = SceneObject::Create("Stats").AddComponent<AnalyticsSystem_GameStatsSdk>();
    ASSERT_TRUE(stats.Initialise(std::nullopt, [] {}));
    AnalyticsSystem_GameStatsSdk::SetCustomUserDataAttribute("Name", std::string("Sam"));
    AnalyticsSystem_GameStatsSdk::SetCustomUserDataAttribute("Ratio", 0.25f);
    // The largest value that fits a signed 32-bit integer. The next one, 4294967296, is 2 to the
    // power 32 and would turn into 0 if cut to 32 bits, so it must be refused instead.
    AnalyticsSystem_GameStatsSdk::SetCustomUserDataAttribute("Coins", std::int64_t(2147483647));
    AnalyticsSystem_GameStatsSdk::SetCustomUserDataAttribute("Huge", std::int64_t(4294967296));
    AnalyticsSystem_GameStatsSdk::SetCustomUserDataAttribute("Nothing", AnalyticsValue());
    std::vector<JsonPtr> lines = Lines();
    // The refused number and the null are logged as errors and leave no line in the kit log.
    ASSERT_EQ(lines.size(), 4u);  // the start, then the three that fit
    EXPECT_EQ(lines[1]->Get("value")->String(), "Sam");
    // The attribute keeps its kind here, a number and not text. 0.25 is exact in binary, so going
    // from float to double loses nothing.
    EXPECT_DOUBLE_EQ(lines[2]->Get("value")->Double(), 0.25);
    EXPECT_EQ(lines[3]->Get("key")->String(), "Coins");
    EXPECT_EQ(lines[3]->Get("value")->Int(), 2147483647);
    EXPECT_TRUE(
        Said(log.errors, "[AnalyticsSystem_GameStatsSdk] SetCustomUserDataAttribute: Unexpected value: 4294967296"));
    EXPECT_TRUE(Said(log.errors, "[AnalyticsSystem_GameStatsSdk] SetCustomUserDataAttribute: Unexpected null value"));
}

TEST_F(Adapters, ConsentDecidesWhetherTheStatsKitStartsAndSends) {
    auto& checked = SceneObject::Create("Checked").AddComponent<AnalyticsSystem_GameStatsSdk>();
    checked._checkConsentDenied = true;
    bool completed = false;
    // With the check switched on, a denial known at the start makes Initialise return false and
    // leaves the completion callback uncalled.
    EXPECT_FALSE(checked.Initialise(false, [&] { completed = true; }));
    EXPECT_FALSE(completed);
    EXPECT_FALSE(checked.CustomEvent("Session_Start", {}));
    EXPECT_TRUE(Lines().empty()) << "the kit never started";

    // Not yet answered: the kit starts as usual; a later denial stops the sending.
    auto& stats = SceneObject::Create("Stats").AddComponent<AnalyticsSystem_GameStatsSdk>();
    stats._checkConsentDenied = true;
    EXPECT_TRUE(stats.Initialise(std::nullopt, [] {}));
    EXPECT_TRUE(stats.CustomEvent("Session_Start", {}));
    stats.SetUserConsent(false);
    EXPECT_FALSE(stats.CustomEvent("Session_Start", {}));
    // The start and the first event; the event after the denial added no line.
    EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(Adapters, AStatsKitThatNeverBecomesReadyTimesOutAfterFourSeconds) {
    GameStatsKit::SetFramesToInitialise(-1);
    auto& stats = SceneObject::Create("Stats").AddComponent<AnalyticsSystem_GameStatsSdk>();
    int completions = 0;
    ASSERT_TRUE(stats.Initialise(std::nullopt, [&] { ++completions; }));
    EXPECT_FALSE(stats.CustomEvent("Early", {})) << "nothing reaches a kit that is not initialised";
    int frames = 0;
    // The frame cap ends the loop if completion never comes, so the check below fails instead of
    // the test hanging.
    while (completions == 0 && frames < 1000) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(completions, 1);
    // Frames times frame length is the time waited. One frame of slack covers where the limit
    // falls within a frame, and the tiny extra covers rounding.
    EXPECT_NEAR(frames * kFrame, 4.0, kFrame + 1e-9);
    EXPECT_TRUE(Said(log.warnings,
                     "[AnalyticsSystem_GameStatsSdk] CheckGameStatsSdkInitializing: GameStatsSdk init "
                     "timed out"));
    EXPECT_TRUE(stats.CustomEvent("Late", {})) << "after the time-out events go on as if the kit were ready";
    // Runs on past the time-out to show that completion is not called a second time.
    Frames(10);
    EXPECT_EQ(completions, 1);
}

TEST_F(Adapters, AppEventsWaitForTheKitAndMarkTheInstallOnce) {
    auto& events = SceneObject::Create("AppEvents").AddComponent<AnalyticsSystem_FacebookAnalytics>();
    events._manualLogAppEventsEnabled = true;
    bool ready = false;
    ASSERT_TRUE(events.Initialise(std::nullopt, [&] { ready = true; }));
    // The adapter keeps waiting while the kit is not initialised; completion comes only after the
    // mark below and two more frames.
    Frames(5);
    EXPECT_FALSE(ready) << "the social-network kit is not initialised yet";
    AppEventsKit::MarkInitialised();
    Frames(2);
    EXPECT_TRUE(ready);
    EXPECT_TRUE(events.CustomEvent("Level_Complete", {{"Level", 12}, {"Mode", "STORY"}}));
    std::vector<JsonPtr> lines = Lines();
    // The install, the launch and then the event, in that order.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->Get("name")->String(), "AppInstall");
    EXPECT_EQ(lines[1]->Get("name")->String(), "AppLaunch");
    // Here a number stays a number, whereas the stats kit gets its pairs as text.
    EXPECT_EQ(lines[2]->Get("parameters")->Get("Level")->Int(), 12);
    EXPECT_EQ(lines[2]->Get("parameters")->Get("Mode")->String(), "STORY");

    // A second one removes itself; the first stays the instance.
    SceneObject& second = SceneObject::Create("Second");
    // The returned reference is not kept, because this component is gone a frame later.
    second.AddComponent<AnalyticsSystem_FacebookAnalytics>();
    Frames(1);
    EXPECT_EQ(AnalyticsSystem_FacebookAnalytics::_pInstance(), &events);
    EXPECT_EQ(second.GetComponent<AnalyticsSystem_FacebookAnalytics>(), nullptr);

    // The next run logs the launch only, and a denial stops the sending.
    events.Object().Destroy();
    // Lets the destroyed adapter go before the next one is made; otherwise the new one could be
    // taken for a duplicate and remove itself.
    Frames(1);
    auto& next = SceneObject::Create("AppEvents").AddComponent<AnalyticsSystem_FacebookAnalytics>();
    next._manualLogAppEventsEnabled = true;
    ASSERT_TRUE(next.Initialise(false, [] {}));
    Frames(1);
    EXPECT_FALSE(next.CustomEvent("Level_Complete", {}));
    // Still the three lines of the first run: a frame after starting with consent denied, neither
    // a launch nor the event has been added.
    EXPECT_EQ(Lines().size(), 3u);
}

TEST_F(Adapters, TheKitLogMovesAFullFileAside) {
    AnalyticsKitLog::SetCap(400);
    // Twelve events take more than 400 bytes, so the file has to be moved aside at least once.
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(AppEventsKit::LogAppEvent("Event" + std::to_string(i)));
    const auto file = folder.Path() / "analytics.jsonl";
    const auto old = folder.Path() / "analytics.old.jsonl";
    // Both files stay within the cap, so the move happens before a line would take the file over
    // it, not after.
    EXPECT_LE(std::filesystem::file_size(file), 400u);
    EXPECT_LE(std::filesystem::file_size(old), 400u);
    std::vector<JsonPtr> recent = Lines(file);
    ASSERT_FALSE(recent.empty());
    // The newest event is in the current file, not in the one moved aside.
    EXPECT_EQ(recent.back()->Get("name")->String(), "Event11");
    EXPECT_FALSE(Lines(old).empty());
}

TEST_F(Adapters, DormantAdaptersDifferOnlyInTheirRow) {
    SceneObject& holder = SceneObject::Create("Dormant");
    // Each row holds the adapter, its id, how it wants global data, whether Initialise completes
    // and whether it takes consent. The order matters: the handler check after the loop picks row
    // 5, LionSuite, by its index.
    std::vector<std::tuple<IAnalyticsSystem*, const char*, EGlobalDataHandling, bool, bool>> cases = {
        {&holder.AddComponent<AnalyticsSystem_Adjust>(), "Adjust", EGlobalDataHandling::SET_ONE, false, true},
        {&holder.AddComponent<AnalyticsSystem_Amplitude>(), "Amplitude", EGlobalDataHandling::SET_ALL, false, false},
        {&holder.AddComponent<AnalyticsSystem_Firebase>(), "Firebase", EGlobalDataHandling::SET_ONE, false, true},
        {&holder.AddComponent<AnalyticsSystem_Internal>(), "Internal", EGlobalDataHandling::NONE, true, true},
        {&holder.AddComponent<AnalyticsSystem_LionKit>(), "LionKit", EGlobalDataHandling::REQUEST, false, false},
        {&holder.AddComponent<AnalyticsSystem_LionSuite>(), "LionSuite", EGlobalDataHandling::SET_ONE, true, true},
        {&holder.AddComponent<AnalyticsSystem_EngineAnalytics>(), "EngineAnalytics", EGlobalDataHandling::NONE, true,
         false},
    };
    for (auto& [system, id, handling, completes, takesConsent] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(system->_pSystemID(), id);
        EXPECT_FALSE(system->_pWantActive());
        EXPECT_EQ(system->_pGlobalDataHandling(), handling);
        bool completed = false;
        // One flag covers both the return value and the callback: an adapter that returns false
        // must not call completion either.
        EXPECT_EQ(system->Initialise(true, [&] { completed = true; }), completes);
        EXPECT_EQ(completed, completes);
        // An adapter that takes no consent throws when given one; it does not silently ignore it.
        if (takesConsent)
            EXPECT_NO_THROW(system->SetUserConsent(true));
        else
            EXPECT_THROW(system->SetUserConsent(true), ProgrammingError);
        EXPECT_FALSE(system->CustomEvent("Session_Start", {}));
    }
    EXPECT_TRUE(DormantAnalyticsSystem::_pEngineAnalyticsEnabled());
    AnalyticsSystem_LionSuite::SetCustomEventHandler(
        [](const std::string&, const AnalyticsEventData&) { return true; });
    // The same adapter refused this event in the loop; with a handler installed, the handler's
    // answer is returned.
    EXPECT_TRUE(std::get<0>(cases[5])->CustomEvent("Session_Start", {}));
    // The handler is static, so it is removed to keep it from reaching other tests.
    AnalyticsSystem_LionSuite::SetCustomEventHandler(nullptr);
}

TEST_F(Adapters, TheDormantAdaptersStillKeepTheirOwnCounts) {
    // Empty parts are skipped and long ones cut to 16 characters, so A to T ends at P.
    EXPECT_EQ(AnalyticsSystem_GameAnalytics::DesignEventName({"Shop", "", "ABCDEFGHIJKLMNOPQRST"}),
              "Shop:ABCDEFGHIJKLMNOP");

    // Save data is brought up before the level calls and shut down at the end, as it is static and
    // would outlast the test.
    SaveDataFacade::InitOnLoad();
    auto& suite = SceneObject::Create("Suite").AddComponent<AnalyticsSystem_LionSuite>();
    // In these calls a fail gives the number of fails so far, and the others give that number plus
    // one: after two fails, level 4 completes as 3. Counts are kept per level, so level 5 begins
    // at 1.
    EXPECT_EQ(suite.LevelStart(4), 1);
    EXPECT_EQ(suite.LevelFail(4), 1);
    EXPECT_EQ(suite.LevelRestart(4), 2);
    EXPECT_EQ(suite.LevelFail(4), 2);
    EXPECT_EQ(suite.LevelComplete(4), 3);
    EXPECT_EQ(suite.LevelStart(5), 1);

    // Without an argument the call reads the value; with one it sets it.
    EXPECT_EQ(AnalyticsSystem_AppsFlyer::_pConversionData(), std::nullopt);
    AnalyticsSystem_AppsFlyer::_pConversionData(std::string("ignored"));
    auto& flyer = SceneObject::Create("Flyer").AddComponent<AnalyticsSystem_AppsFlyer>();
    AnalyticsSystem_AppsFlyer::_pConversionData(std::string("organic"));
    EXPECT_EQ(AnalyticsSystem_AppsFlyer::_pConversionData(), "organic");
    // The value is also written to the store.
    EXPECT_EQ(store.GetString("AnFcAF_CD"), "organic");
    // Values are copied as text, with a null becoming an empty string and its key kept.
    EXPECT_EQ(AnalyticsSystem_AppsFlyer::CopyEventDataFrom({{"A", 1}, {"B", AnalyticsValue()}}),
              (std::map<std::string, std::string>{{"A", "1"}, {"B", ""}}));
    (void)flyer;
    SaveDataFacade::Shutdown();
}

}  // namespace
