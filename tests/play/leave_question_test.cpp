// The question whether to leave a story round, asked by the back key and left open: the round plays on under it,
// so the opponent may win pairs, be offered an undo and win the round. Played by taps through the whole game.
#include "app/drive/driver.h"
#include "content/permissions/controller_permissions.h"
#include "gameplay/round/controller_round.h"
#include "support/own_process.h"
#include "support/table_by_taps.h"
#include "support/temp_folder.h"
#include "tutorial/controller/controller_ftue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The undo lesson alone, which starts as soon as the opponent's pair offers an undo.
std::vector<ControllerFtue::ModuleFactory> UndoLessonOnly() {
    std::vector<ControllerFtue::ModuleFactory> lessons;
    for (ControllerFtue::ModuleFactory& lesson : ControllerFtue::DefaultModuleFactories())
        if (lesson()->_pModuleType() == FtueModuleBase::eModuleType::UNDOGAMEPLAY) lessons.push_back(lesson);
    return lessons;
}

// The popups the game shows on landing at home, answered.
void ClearLandingPopups(TableByTaps& game) {
    for (int step = 0; step < 16; ++step) {
        if (game.CanTap("DAILYBONUS_COLLECT"))
            game.Tap("DAILYBONUS_COLLECT", 1);
        else if (game.CanTap("NOTIFICATIONS_NO"))
            game.Tap("NOTIFICATIONS_NO", 1);
        else if (game.Shows("ScreenPopupDailyLoginBonus"))
            game.Do("run 0.5");
        else
            return;
    }
}

TEST(LeaveQuestion, NoLessonStandsOverItAndItGoesWhenTheRoundEndsUnderIt) {
    TempFolder folder;
    std::vector<ControllerFtue::ModuleFactory> lessons = UndoLessonOnly();
    ASSERT_EQ(lessons.size(), 1u);
    EXPECT_TRUE(InOwnProcess([&] {
        TableByTaps game(folder, "2027-03-01T12:00:00Z", std::move(lessons));
        ASSERT_TRUE(game.driver.Ready()) << game.driver.Error();
        game.SetUp();
        ClearLandingPopups(game);
        ControllerPermissions::SetPermission(eFeature::UNDO, true, false);
        ASSERT_NO_FATAL_FAILURE(game.OpenLevel(1));
        ASSERT_EQ(game.Play(true, false, {ControllerRound::eState::WAIT_CLICK}), ControllerRound::eState::WAIT_CLICK);
        game.Do("back");
        game.Do("run 1");
        ASSERT_TRUE(game.CanTap("DIALOGUE_YES")) << game.driver.Command("state");

        // The player reads the question and does not answer; the opponent takes pair after pair.
        bool offered = false, covered = false;
        for (double waited = 0; waited < 120 && !offered; waited += 0.25) {
            // While the question shows, its answers can be pressed and no lesson stands over them.
            if (!covered && game.Shows("ScreenPopupDialogue") &&
                (game.Shows("ScreenPopupFtue") || !game.CanTap("DIALOGUE_NO"))) {
                covered = true;
                ADD_FAILURE() << "the question is covered " << game.driver.Command("state");
            }
            offered = ControllerRound::_pState() == ControllerRound::eState::KEEP_PLAYING ||
                      ControllerRound::_pState() == ControllerRound::eState::WINNER;
            if (!offered) game.Do("run 0.25");
        }
        ASSERT_TRUE(offered) << "the opponent never won the round " << game.driver.Command("state");

        // The round has ended: the question no longer stands, over the offer or under it.
        game.Do("run 1.5");
        EXPECT_FALSE(game.Shows("ScreenPopupDialogue")) << game.driver.Command("state");
        if (game.CanTap("KEEPPLAYING_COINS")) {
            // The player pays to play on: the round comes back with nothing over it.
            game.Tap("KEEPPLAYING_COINS", 3);
            EXPECT_FALSE(game.Shows("ScreenPopupKeepPlaying")) << game.driver.Command("state");
            EXPECT_FALSE(game.Shows("ScreenPopupDialogue")) << game.driver.Command("state");
        }
    }));
}

}  // namespace
