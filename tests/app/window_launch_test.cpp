// The game launched in a window, drawn offscreen: while the window opens, its data is read and its own backend
// opened on threads of their own, and the launch goes on with both as it would have with them read in turn.
#include "app/app.h"
#include "app/drive/drive_screens.h"
#include "content/config/game_data.h"
#include "flow/game_flow/controller_game_flow.h"
#include "platform/graphics/pictures.h"
#include "platform/widgets/ui_system.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

bool openedGl = false;

// The GL driver's own allocations stay unreachable at exit, in code the leak checker cannot name.
extern "C" int __lsan_is_turned_off() {
    return openedGl ? 1 : 0;
}

std::unique_ptr<App> OpenWindowed(const TempFolder& folder, std::string& error, bool developer = false, int width = 540,
                                  int height = 960) {
    openedGl = true;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    AppOptions options;
    options.data = folder.Path();
    options.seed = 3;
    options.dev = developer;
    options.width = width;
    options.height = height;
    return App::Create(options, AppMode::Window, error);
}

bool Showing(std::string_view screen) {
    const auto screens = DriveScreens::ShowingScreens();
    return std::find(screens.begin(), screens.end(), screen) != screens.end();
}

}  // namespace

TEST(WindowLaunch, ShowsTheSplashFirstAndGoesOnWithTheDataAndBackendReadAhead) {
    TempFolder folder;
    std::string error;
    auto app = OpenWindowed(folder, error);
    if (!app && error.starts_with("no ")) GTEST_SKIP() << error;
    ASSERT_TRUE(app) << error;
    app->RunFrame();
    ASSERT_EQ(app->FramesShown(), 1);
    EXPECT_TRUE(Showing("ScreenSplash"));
    ASSERT_TRUE(GameData::_pChapters());
    EXPECT_FALSE(GameData::_pChapters()->empty());
    // The flow's step waits for the splash's second and for the configuration that the backend serves.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ControllerGameFlow::_pGameFlowState() == eGameFlowState::INITIAL_LOADING &&
           std::chrono::steady_clock::now() < until) {
        app->RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_NE(ControllerGameFlow::_pGameFlowState(), eGameFlowState::INITIAL_LOADING);
    app->Quit();
}

// The record is filled on the reading thread, but the seasons still take the dates a developer stored for them
// from the save data, as the launch makes the record.
TEST(WindowLaunch, TheSeasonsTakeTheirStoredDatesFromTheRecordReadAhead) {
    TempFolder folder;
    std::string error;
    eEventSeason season{};
    {
        auto app = OpenWindowed(folder, error, true);
        if (!app && error.starts_with("no ")) GTEST_SKIP() << error;
        ASSERT_TRUE(app) << error;
        ASSERT_TRUE(GameData::_pEventSeasons() && !GameData::_pEventSeasons()->empty());
        season = GameData::_pEventSeasons()->front()._season;
        ASSERT_NE(GameData::GetEventSeason(season)->_pStartTime(), DateTime::MinValue());
        GameData::GetEventSeason(season)->ForceActiveState(false);
        app->RunFrame();
        app->Quit();
    }
    auto app = OpenWindowed(folder, error, true);
    ASSERT_TRUE(app) << error;
    ASSERT_TRUE(GameData::GetEventSeason(season));
    EXPECT_EQ(GameData::GetEventSeason(season)->_pStartTime(), DateTime::MinValue());
    EXPECT_FALSE(GameData::GetEventSeason(season)->_pIsActive());
    app->Quit();
}

// What a launch's first frame draws is kept for the next launch at the same size, which reads it while its window
// opens; at another size the list is not read, and is kept anew.
TEST(WindowLaunch, ReadsThePicturesOfTheLastFirstFrameWhileTheWindowOpens) {
    TempFolder folder;
    std::string error;
    const auto list = folder.Path() / "cache" / "first-pictures";
    {
        auto app = OpenWindowed(folder, error);
        if (!app && error.starts_with("no ")) GTEST_SKIP() << error;
        ASSERT_TRUE(app) << error;
        EXPECT_FALSE(app->Ui().PictureSet().Preparing());
        app->RunFrame();
        app->Quit();
    }
    std::ifstream kept(list);
    std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(text.starts_with("540 960 portrait\n")) << text;
    EXPECT_NE(text.find("\nart/logo "), std::string::npos) << text;
    {
        auto app = OpenWindowed(folder, error);
        ASSERT_TRUE(app) << error;
        EXPECT_TRUE(app->Ui().PictureSet().Preparing());
        app->RunFrame();
        EXPECT_FALSE(app->Ui().PictureSet().Preparing()) << "drawn, or let go once the first frame is shown";
        app->Quit();
    }
    {
        auto app = OpenWindowed(folder, error, false, 1280, 800);
        ASSERT_TRUE(app) << error;
        EXPECT_FALSE(app->Ui().PictureSet().Preparing());
        app->RunFrame();
        app->Quit();
    }
    std::ifstream again(list);
    std::string line;
    std::getline(again, line);
    EXPECT_EQ(line, "1280 800 portrait");
}

TEST(WindowLaunch, ABackendThatCannotOpenStopsTheLaunchWithItsReason) {
    TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "data" / "backend.sqlite" / "in-the-way");
    std::string error;
    auto app = OpenWindowed(folder, error);
    if (!app && error.starts_with("no ")) GTEST_SKIP() << error;
    EXPECT_FALSE(app);
    EXPECT_NE(error.find("backend could not be opened"), std::string::npos) << error;
}
