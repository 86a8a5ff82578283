// The lessons of the online hub's daily boards and the online game-info popup, in the whole game by taps: which
// badge the daily lesson points at, that its badge stays usable and the board popup it opens can be closed, and
// that the lesson waits for a board to be on.
#include "content/profile/controller_player_profile.h"
#include "lesson_game.h"
#include "social/leaderboards/controller_leaderboards.h"
#include "social/sign_in/us_authentication_controller.h"
#include "tutorial/modules/ftue_modules_online.h"
#include "tutorial/presentation/screen_popup_ftue.h"

namespace {

class OnlineLessonsTest : public LessonGame {
protected:
    void Start() {
        ControllerFtue::SetModuleFactories({[] { return std::make_shared<FtueModuleDailyTournaments>(); },
                                            [] { return std::make_shared<FtueModuleOnlineGameInfo>(); }});
        ASSERT_NO_FATAL_FAILURE(Boot(540, 960, false));
        ASSERT_NO_FATAL_FAILURE(SetUpPlayer());
        ASSERT_TRUE(RunUntil([] { return UsAuthenticationController::_pActiveAndValid(); }, 10));
    }
    void OpenHub() {
        ASSERT_TRUE(Tap("HOME_DUEL"));
        ASSERT_EQ(driver->Command("until ScreenOnline 5"), R"({"ok":true})");
    }
    // The popup's bubble sits in the middle of the window here: the page turns on a press beside it.
    void TapPopupAside() {
        driver->Command("down 270 880");
        driver->Command("up");
        Run(1.5);
    }
    void DailyLesson(bool classic, bool chaos, const std::string& badge);
    FtueModuleDailyTournaments* Daily() {
        return dynamic_cast<FtueModuleDailyTournaments*>(ControllerFtue::_pActiveModule());
    }
};

// On the boards given, the lesson points at `badge`; on its second page that badge stays usable, and the board
// popup it opens can be closed; the events tab is only pointed at.
void OnlineLessonsTest::DailyLesson(bool classic, bool chaos, const std::string& badge) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The player's scores put them on the daily boards asked for.
    const std::string uid = UsAuthenticationController::_pPlayerID();
    ControllerLeaderboards::SaveUser(uid, ControllerPlayerProfile::_pPlayerName(), "AV_FOX", "", "");
    for (const auto& [on, board] : {std::pair{classic, "DUEL_CLASSIC_DAILY"}, std::pair{chaos, "DUEL_CHAOS_DAILY"}}) {
        if (!on) continue;
        ControllerLeaderboards::UploadScore(uid, board, 300, "");
        ASSERT_TRUE(RunUntil([b = std::string(board)] { return ControllerPlayerProfile::LeaderboardIDExists(b); }, 5));
    }
    ASSERT_NO_FATAL_FAILURE(OpenHub());
    ASSERT_TRUE(RunUntil([this] { return ShowsScreen("ScreenPopupFtue"); }, 5));
    ASSERT_NE(Daily(), nullptr);
    EXPECT_EQ(Daily()->_pChosenBadge(), badge);
    EXPECT_EQ(Daily()->_pIsChaosBadge(), !classic);
    Run(2);
    TapPopupAside();
    Run(1.5);
    EXPECT_EQ(ScreenPopupFtue::_pTextNumber(), 1);
    ASSERT_TRUE(Tap(badge));
    ASSERT_TRUE(RunUntil([this] { return ShowsScreen("ScreenPopupOnlineLeaderboard"); }, 3));
    Run(1);
    EXPECT_FALSE(ShowsScreen("ScreenPopupDialogue"));
    ASSERT_TRUE(Tap("LEADERBOARD_CLOSE"));
    ASSERT_TRUE(RunUntil([this] { return !ShowsScreen("ScreenPopupOnlineLeaderboard"); }, 3));
    TapPopupAside();
    EXPECT_EQ(ScreenPopupFtue::_pTextNumber(), 2);
    EXPECT_FALSE(Tap("NAVIGATION_EVENTS"));
    TapPopupAside();
    ASSERT_TRUE(
        RunUntil([] { return ControllerFtue::IsModuleComplete(FtueModuleBase::eModuleType::DAILYTOURNAMENTS); }, 3));
    // Done, the hub's buttons work again.
    EXPECT_TRUE(Tap("ONLINE_CLASSIC"));
}

TEST_F(OnlineLessonsTest, WithBothDailyBoardsTheLessonPointsAtTheClassicBadge) {
    DailyLesson(true, true, "ONLINE_DAILY_CLASSIC_BADGE");
}

TEST_F(OnlineLessonsTest, WithOnlyTheChaosBoardTheLessonPointsAtTheChaosBadge) {
    DailyLesson(false, true, "ONLINE_DAILY_CHAOS_BADGE");
}

TEST_F(OnlineLessonsTest, TheDailyLessonWaitsWhileThePlayerIsOnNoDailyBoard) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(OpenHub());
    Run(2);
    EXPECT_FALSE(ShowsScreen("ScreenPopupFtue"));
    EXPECT_TRUE(ControllerFtue::IsFtueModuleWaitingToStart(FtueModuleBase::eModuleType::DAILYTOURNAMENTS));
}

TEST_F(OnlineLessonsTest, TheGameInfoLessonPointsAtTheStakeAndThenLetsThePopupBeUsed) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(OpenHub());
    Run(1);
    ASSERT_TRUE(Tap("ONLINE_CLASSIC"));
    ASSERT_TRUE(RunUntil([this] { return ShowsScreen("ScreenPopupFtue"); }, 5));
    // While it runs, the popup's own buttons wait.
    EXPECT_FALSE(Tap("ONLINEGAMEINFO_INCREASE"));
    TapThroughPopup();
    ASSERT_TRUE(
        RunUntil([] { return ControllerFtue::IsModuleComplete(FtueModuleBase::eModuleType::ONLINEGAMEINFO); }, 3));
    EXPECT_TRUE(Tap("ONLINEGAMEINFO_INCREASE"));
}

}  // namespace
