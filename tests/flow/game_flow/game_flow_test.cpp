// The game flow through the whole game: the start from splash to home, and the state machine's entries.
#include "app/drive/driver.h"
#include "content/profile/controller_player_profile.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/home/screen_home.h"
#include "flow/player_setup/screen_player_setup.h"
#include "flow/splash/screen_loading.h"
#include "flow/splash/screen_splash.h"
#include "flow/transitions/screen_popup_transition.h"
#include "platform/base/json.h"
#include "platform/base/loaded_assets.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/remote_config/remote_config_facade.h"
#include "support/log_lines.h"
#include "support/player_at_home.h"
#include "support/temp_folder.h"
#include "tutorial/controller/controller_ftue.h"
#include "ui/frame/screen_popup_dialogue.h"
#include "ui/screens/screen_facade.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

class GameFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        options.data = folder.Path();
        // A fixed day and hour, so that nothing in the run depends on when it runs.
        options.clock = DateTime::ParseIso("2027-03-01T12:00:00Z");
        options.width = 540;
        options.height = 960;
        // The road itself, without the lessons that guide a new player along it.
        ControllerFtue::SetModuleFactories({});
        driver = std::make_unique<Driver>(options);
        ASSERT_TRUE(driver->Ready()) << driver->Error();
    }

    JsonPtr State() { return Json::Parse(driver->Command("state")); }
    std::vector<std::string> Screens() {
        std::vector<std::string> names;
        JsonPtr state = State();
        for (const JsonPtr& name : state->Get("screens")->Elements()) names.push_back(name->String());
        return names;
    }
    bool Showing(const std::string& screen) {
        auto names = Screens();
        return std::find(names.begin(), names.end(), screen) != names.end();
    }
    // A new player sets up by taps and lands on home.
    void LandOnHome() {
        ASSERT_EQ(driver->Command("until ScreenPlayerSetup 10"), R"({"ok":true})");
        driver->RunSeconds(0.6);
        JsonPtr state = State();
        ASSERT_EQ(state->Get("fields")->Count(), 1u);
        TypePlayerName(*driver, "Quinn");
        driver->RunSeconds(1);
        ASSERT_EQ(driver->Command("tap SETUP_PLAY"), R"({"ok":true})");
        ASSERT_EQ(driver->Command("until ScreenHome 10"), R"({"ok":true})");
        driver->RunSeconds(0.5);
    }
    // Launches the game again on the data the last one kept, as a player starts it again. A game's end forgets the
    // lessons it was given.
    void Relaunch() {
        ControllerFtue::SetModuleFactories({});
        driver = std::make_unique<Driver>(options);
        ASSERT_TRUE(driver->Ready()) << driver->Error();
    }
    // Goes on to home, then quits the game.
    void HomeAndQuit() {
        ASSERT_EQ(driver->Command("until ScreenHome 10"), R"({"ok":true})") << driver->Command("state");
        driver->Command("quit");
        driver.reset();
    }
    size_t Count(const std::vector<std::string>& lines, std::string_view text) {
        return static_cast<size_t>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    TempFolder folder;
    AppOptions options;
    std::unique_ptr<Driver> driver;
};

TEST_F(GameFlowTest, AFirstLaunchShowsTheSplashForASecondThenPlayerSetupThenHome) {
    int unloads = 0;
    const int unloader = LoadedAssets::AddUnloader([&unloads] { ++unloads; });
    driver->RunSeconds(0.5);
    EXPECT_TRUE(Showing("ScreenSplash"));
    EXPECT_EQ(State()->Get("flow")->String(), "INITIAL_LOADING");
    EXPECT_EQ(unloads, 0);
    // The splash hands over after its one second, exists once a run, and lets go of what it alone used.
    driver->RunSeconds(0.7);
    EXPECT_FALSE(Showing("ScreenSplash"));
    EXPECT_EQ(ScreenFacade::Instance()->FindScreen("ScreenSplash"), nullptr);
    EXPECT_TRUE(ScreenSplash::_pAnimComplete());
    EXPECT_EQ(unloads, 1);
    LoadedAssets::RemoveUnloader(unloader);
    ASSERT_EQ(driver->Command("until ScreenPlayerSetup 10"), R"({"ok":true})");
    EXPECT_TRUE(ScreenLoading::_pInstance()->_pTransitioningOut());
    EXPECT_EQ(State()->Get("flow")->String(), "PLAYER_SETUP");

    LandOnHome();
    JsonPtr state = State();
    EXPECT_EQ(state->Get("flow")->String(), "FRONTEND");
    EXPECT_EQ(Screens(), (std::vector<std::string>{"ScreenHome", "ScreenLayerSettingsButton",
                                                   "ScreenLayerPlayerInfoStrip", "ScreenLayerNavigation"}));
    EXPECT_EQ(state->Get("errors")->Count(), 0u) << driver->Command("state");
    EXPECT_EQ(ControllerGameFlow::_pScreenToLandOnFrontEnd(), ScreenHome::_pInstance());
}

// The start-up may be ready while the splash plays its exit: the loading screen, asked to fly its logo to player
// setup before it has come in, flies it once it shows, from where the splash's logo stood.
TEST_F(GameFlowTest, TheLoadingScreenLeavesForPlayerSetupOnlyOnceItHasShown) {
    // The first frame builds the splash, the second the loading screen.
    driver->Frame();
    driver->Frame();
    ScreenLoading* loading = ScreenLoading::_pInstance();
    ASSERT_NE(loading, nullptr);
    const RectTransform* logo = loading->Object().Find("Logo")->GetComponent<RectTransform>();
    const Vector2 start = logo->AnchoredPosition();
    driver->RunSeconds(ScreenSplash::kIntroSeconds + 0.2 - 2.0 / 60);
    EXPECT_TRUE(Showing("ScreenSplash"));
    EXPECT_FALSE(Showing("ScreenLoading"));
    driver->RunSeconds(ScreenSplash::kSeconds - ScreenSplash::kIntroSeconds - 0.2 + 3.0 / 60);
    ASSERT_TRUE(Showing("ScreenLoading"));
    EXPECT_FALSE(Showing("ScreenSplash"));
    EXPECT_LT(glm::length(logo->AnchoredPosition() - start), 40) << "the logo moved before the loading screen showed";
    EXPECT_EQ(State()->Get("flow")->String(), "INITIAL_LOADING");
    ASSERT_EQ(driver->Command("until ScreenPlayerSetup 10"), R"({"ok":true})");
    const RectTransform* setupLogo = ScreenPlayerSetup::_pInstance()->_pTransLogo();
    EXPECT_LT(glm::length(logo->AnchoredPosition() - setupLogo->AnchoredPosition()), 1);
}

// Runs the driving program on the folder with these commands, one a line, and gives its answers.
std::vector<std::string> Drive(const std::filesystem::path& data, const std::vector<std::string>& commands) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "quibbo-drive";
    const std::filesystem::path input = data / "commands.txt";
    {
        std::ofstream out(input);
        for (const std::string& command : commands) out << command << "\n";
    }
    const std::string line =
        program.string() + " --data " + (data / "game").string() + " < " + input.string() + " 2>/dev/null";
    std::vector<std::string> answers;
    if (FILE* pipe = popen(line.c_str(), "r")) {
        char buffer[1 << 16];
        while (fgets(buffer, sizeof buffer, pipe)) answers.emplace_back(buffer);
        pclose(pipe);
    }
    return answers;
}

// The driving program in a conversation: each command is written once the answer to the one before has come.
class Conversation {
public:
    explicit Conversation(const std::filesystem::path& data) {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "quibbo-drive";
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
        _child = fork();
        if (_child == 0) {
            dup2(toChild[0], 0);
            dup2(fromChild[1], 1);
            freopen("/dev/null", "w", stderr);
            close(toChild[1]);
            close(fromChild[0]);
            execl(program.c_str(), program.c_str(), "--data", (data / "game").c_str(), nullptr);
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        _in = fdopen(toChild[1], "w");
        _out = fdopen(fromChild[0], "r");
    }
    ~Conversation() {
        if (_in) fclose(_in);
        if (_out) fclose(_out);
        if (_child > 0) waitpid(_child, nullptr, 0);
    }
    JsonPtr Say(const std::string& command) {
        if (!_in || !_out) return nullptr;
        fprintf(_in, "%s\n", command.c_str());
        fflush(_in);
        static char buffer[1 << 18];
        if (!fgets(buffer, sizeof buffer, _out)) return nullptr;
        return Json::Parse(buffer);
    }

private:
    pid_t _child = -1;
    FILE* _in = nullptr;
    FILE* _out = nullptr;
};

TEST(GameFlowLaunches, ASecondLaunchRemembersThePlayerAndLandsOnHome) {
    TempFolder folder;
    {
        // The first launch plays the first lesson's round by taps, goes on from its results and sets the player up.
        Conversation first(folder.Path());
        ASSERT_TRUE(first.Say("run 3"));
        for (int turn = 0; turn < 80; ++turn) {
            JsonPtr state = first.Say("state");
            ASSERT_TRUE(state);
            if (state->Get("flow")->String() != "ONBOARDING") break;
            if (state->Get("round")->String() == "WAIT_CLICK")
                for (const JsonPtr& symbol : state->Get("symbols")->Elements())
                    if (symbol->Get("shared")->Bool()) {
                        first.Say("down " + std::to_string(symbol->Get("x")->Int()) + " " +
                                  std::to_string(symbol->Get("y")->Int()));
                        first.Say("up");
                    }
            if (state->Get("buttons")->Count() == 1) first.Say("tap RESULTS_NEXT");
            first.Say("run 0.5");
        }
        EXPECT_TRUE(first.Say("until ScreenPlayerSetup 10")->Get("ok")->Bool());
        for (const char* command : {"run 1", "down 270 332", "up", "type Quinn", "enter", "run 1"}) first.Say(command);
        EXPECT_TRUE(first.Say("tap SETUP_PLAY")->Get("ok")->Bool());
        EXPECT_TRUE(first.Say("until ScreenHome 10")->Get("ok")->Bool());
        first.Say("quit");
    }

    auto second =
        Drive(folder.Path(), {"run 0.75", "state", "run 0.45", "state", "until ScreenHome 10", "state", "quit"});
    ASSERT_EQ(second.size(), 7u);
    // The card cover comes in over the splash's last part, and the home is up under it once the splash's second
    // is over: no loading screen to wait through, no player setup.
    EXPECT_NE(second[1].find("\"ScreenSplash\""), std::string::npos) << second[1];
    EXPECT_NE(second[1].find("\"ScreenPopupTransition\""), std::string::npos) << second[1];
    EXPECT_NE(second[3].find("\"ScreenHome\""), std::string::npos) << second[3];
    EXPECT_EQ(second[4], "{\"ok\":true}\n");
    JsonPtr state = Json::Parse(second[5]);
    EXPECT_EQ(state->Get("flow")->String(), "FRONTEND");
    EXPECT_EQ(state->Get("errors")->Count(), 0u) << second[5];
    for (const std::string& answer : second) EXPECT_EQ(answer.find("ScreenPlayerSetup"), std::string::npos) << answer;
}

namespace {

// One frame as a slow or busy machine runs it: `seconds` of the clock pass before it.
void FrameOf(Driver& driver, double seconds) {
    dynamic_cast<ManualClock&>(Clock::Current()).Advance(seconds - 1.0 / 60);
    driver.Frame();
}

// Frames of `seconds` each until `done` holds, `most` at the most; how many were run.
int FramesUntil(Driver& driver, double seconds, int most, const std::function<bool()>& done) {
    int frames = 0;
    for (; !done() && frames < most; ++frames) FrameOf(driver, seconds);
    return frames;
}

}  // namespace

// The cover that takes a returning player home comes in as the splash's intro ends, on a machine as slow as one
// of thirty frames a second: the screens that the game flow's step waits for are all registered by then.
TEST_F(GameFlowTest, AReturningPlayersCoverComesInAsTheSplashsIntroEndsOnASlowMachine) {
    ASSERT_NO_FATAL_FAILURE(LandOnHome());
    driver->Command("quit");
    driver.reset();
    for (const double frame : {1.0 / 60, 0.03, 0.05, 0.08}) {
        SCOPED_TRACE(testing::Message() << 1 / frame << " frames a second");
        ASSERT_NO_FATAL_FAILURE(Relaunch());
        const int frames = FramesUntil(*driver, frame, 100, [] { return ScreenSplash::_pAnimComplete(); });
        EXPECT_FALSE(Showing("ScreenPopupTransition"));
        FrameOf(*driver, frame);
        EXPECT_TRUE(Showing("ScreenPopupTransition")) << "after " << frames + 1 << " frames";
        ASSERT_NO_FATAL_FAILURE(HomeAndQuit());
    }
}

// A returning player's configuration is asked of the game's own backend file by file, each request queued by the
// answer before it: the whole chain is answered in the frames that the launch's first steps take, not a frame a
// link, and the backend has every file of it, so nothing falls back to a copy that was never kept.
TEST_F(GameFlowTest, AReturningPlayersConfigurationIsReadyInItsFirstFramesAtAnyFrameRate) {
    ASSERT_NO_FATAL_FAILURE(LandOnHome());
    driver->Command("quit");
    driver.reset();
    for (const double frame : {1.0 / 60, 0.1}) {
        SCOPED_TRACE(testing::Message() << 1 / frame << " frames a second");
        ASSERT_NO_FATAL_FAILURE(Relaunch());
        const int frames = FramesUntil(*driver, frame, 60, [] { return RemoteConfigFacade::_pIsConfigDataReady(); });
        EXPECT_LE(frames, 4);
        RemoteConfigFacade* config = RemoteConfigFacade::_pInstance();
        ASSERT_NE(config, nullptr);
        EXPECT_TRUE(config->_pHasValidSegmentData());
        EXPECT_EQ(config->_pSegmentCount(), 1);
        EXPECT_EQ(config->BuildFullConfigID().rfind("LIVE-1-DEFAULT-", 0), 0u) << config->BuildFullConfigID();
        ASSERT_NO_FATAL_FAILURE(HomeAndQuit());
    }
}

// The splash's intro and exit last its one second together, and at most a frame more, whatever a frame's length:
// the exit goes on from as far as the frame that ended the intro ran past its end.
TEST_F(GameFlowTest, TheSplashLastsItsSecondAndAtMostAFrameMoreAtAnyFrameRate) {
    driver.reset();
    for (const double frame : {1.0 / 60, 0.04, 0.072}) {
        SCOPED_TRACE(testing::Message() << 1 / frame << " frames a second");
        ASSERT_NO_FATAL_FAILURE(Relaunch());
        FrameOf(*driver, frame);
        ASSERT_TRUE(Showing("ScreenSplash"));
        while (Showing("ScreenSplash") && Time::UnscaledElapsed() < 2) FrameOf(*driver, frame);
        // On the splash's own clock, whose first frame lasts 1/60 s: the frame that no longer shows it.
        const double gone = Time::UnscaledElapsed();
        EXPECT_GE(gone, ScreenSplash::kSeconds - 1e-4);
        EXPECT_LT(gone, ScreenSplash::kSeconds + frame + 1e-4);
        driver->Command("quit");
        driver.reset();
    }
}

TEST_F(GameFlowTest, LandingOnHomeZoomsTheMeadowIn) {
    LandOnHome();
    // The landing's zoom runs for three seconds from half in.
    EXPECT_GT(ScreenHome::_pInstance()->_pParallaxZoom(), 0.0f);
    driver->RunSeconds(3.5);
    EXPECT_EQ(ScreenHome::_pInstance()->_pParallaxZoom(), 0.0f);
}

TEST_F(GameFlowTest, TheBackButtonAtHomeAsksBeforeQuittingWithItsBodyAStepLarger) {
    LandOnHome();
    driver->Command("back");
    driver->RunSeconds(0.5);
    ScreenPopupDialogue* dialogue = ScreenPopupDialogue::_pInstance();
    ASSERT_TRUE(dialogue && dialogue->_pIsShowing());
    EXPECT_EQ(dialogue->_pHeading(), ProjectLocalisationFacade::GetLocalisedText("Quit.App.Title"));
    EXPECT_EQ(dialogue->_pBody(), "<size=135%>" + ProjectLocalisationFacade::GetLocalisedText("Quit.App.Body"));
}

TEST_F(GameFlowTest, OnlyLandingsFromTheRightStatesCalculateTheLandingPopups) {
    LandOnHome();
    ControllerGameFlow* flow = ControllerGameFlow::_pInstance();
    ASSERT_NE(flow, nullptr);
    struct Case {
        eGameFlowState from;
        bool bossComic;
        bool prevent;
        bool calculates;
    };
    const Case cases[] = {
        {eGameFlowState::GAME_ROUND, false, false, true},
        {eGameFlowState::MINI_GAME, false, false, true},
        {eGameFlowState::PLAYER_SETUP, false, false, true},
        {eGameFlowState::LEAVE_MAPZONE_CUTSCENE, false, false, true},
        {eGameFlowState::COMIC, false, false, false},
        {eGameFlowState::COMIC, true, false, true},
        {eGameFlowState::ONBOARDING, false, false, false},
        {eGameFlowState::FRONTEND, false, false, false},
        {eGameFlowState::REPLAY_ONLINE, false, false, false},
        {eGameFlowState::GAME_ROUND, false, true, false},
    };
    for (const Case& test : cases) {
        flow->SetGameFlowState(test.from);
        ControllerGameFlow::_pHACK_ShowPopupsAfterBossComic(test.bossComic);
        ControllerGameFlow::_pPreventPopupsOnNextLandOnFrontEnd(test.prevent);
        LogLines log;
        flow->SetGameFlowState(eGameFlowState::FRONTEND);
        EXPECT_EQ(Count(log.warnings, "ControllerGameFlow - CalculateRequiredPopups"), test.calculates ? 1u : 0u)
            << EnumName(test.from) << " boss comic " << test.bossComic << " prevent " << test.prevent;
        EXPECT_FALSE(ControllerGameFlow::_pHACK_ShowPopupsAfterBossComic());
        EXPECT_FALSE(ControllerGameFlow::_pPreventPopupsOnNextLandOnFrontEnd());
        driver->RunSeconds(0.2);
    }
}

TEST_F(GameFlowTest, EnteringAStateLogsTheChangeAndEnteringTheFrontEndAgainShowsTheLastLandingScreen) {
    LandOnHome();
    ControllerGameFlow* flow = ControllerGameFlow::_pInstance();
    LogLines log;
    flow->SetGameFlowState(eGameFlowState::INITIAL_LOADING);
    EXPECT_EQ(
        Count(log.warnings, "ControllerGameFlow -  SetGameFlowState: Last State:FRONTEND New State:INITIAL_LOADING"),
        1u);
    EXPECT_EQ(ControllerGameFlow::_pGameFlowState(), eGameFlowState::INITIAL_LOADING);

    // A later landing goes where the caller pointed, and zooms only on home.
    ControllerGameFlow::_pScreenToLandOnFrontEnd(ScreenLoading::_pInstance());
    flow->SetGameFlowState(eGameFlowState::FRONTEND);
    driver->RunSeconds(0.5);
    EXPECT_TRUE(Showing("ScreenLoading"));
    EXPECT_FALSE(ScreenHome::_pDoIntroZoomOnNextShowScreen());
    EXPECT_EQ(ControllerGameFlow::_pScreenToLandOnFrontEnd(), ScreenLoading::_pInstance());
}

TEST(GameFlowStates, TheOnlineStatesAreTheLobbiesAndTheOnlineRound) {
    for (int value = -1; value <= 12; ++value) {
        auto state = static_cast<eGameFlowState>(value);
        EXPECT_EQ(ControllerGameFlow::IsMpState(state), value >= 6 && value <= 8) << EnumName(state);
    }
    // With no controller there is no state.
    EXPECT_EQ(ControllerGameFlow::_pGameFlowState(), eGameFlowState::INVALID);
    EXPECT_FALSE(ControllerGameFlow::IsInMpState());
    EXPECT_FALSE(ControllerGameFlow::_pShowingPopups());
    EXPECT_FALSE(ControllerGameFlow::_pIsInGame());
}

}  // namespace
