// The question whether to leave a story round, asked by the back key and left open: the round plays on under it,
// so the opponent may win pairs, be offered an undo, be dealt Tamsi's golden card and win the round. Played by taps
// through the whole game.
#include "app/drive/driver.h"
#include "content/permissions/controller_permissions.h"
#include "gameplay/cards/card.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/screen/screen_game.h"
#include "support/own_process.h"
#include "support/table_by_taps.h"
#include "support/temp_folder.h"
#include "tutorial/controller/controller_ftue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One lesson alone: the undo's, which starts as soon as the opponent's pair offers an undo, or the bonus's in the
// round, which starts as soon as Tamsi's golden card is dealt.
std::vector<ControllerFtue::ModuleFactory> LessonOnly(FtueModuleBase::eModuleType type) {
    std::vector<ControllerFtue::ModuleFactory> lessons;
    for (ControllerFtue::ModuleFactory& lesson : ControllerFtue::DefaultModuleFactories())
        if (lesson()->_pModuleType() == type) lessons.push_back(lesson);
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
    std::vector<ControllerFtue::ModuleFactory> lessons = LessonOnly(FtueModuleBase::eModuleType::UNDOGAMEPLAY);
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

TEST(LeaveQuestion, TamsisBonusLessonWaitsUntilItIsAnsweredAndGoesWithTheRoundLeft) {
    // The player answers No and stays in the round, or Yes and leaves it for the map.
    for (const bool stay : {true, false}) {
        SCOPED_TRACE(stay ? "staying" : "leaving");
        TempFolder folder;
        std::vector<ControllerFtue::ModuleFactory> lessons =
            LessonOnly(FtueModuleBase::eModuleType::TAMSISBONUSGAMEPLAY);
        ASSERT_EQ(lessons.size(), 1u);
        EXPECT_TRUE(InOwnProcess([&] {
            TableByTaps game(folder, "2027-03-01T12:00:00Z", std::move(lessons));
            ASSERT_TRUE(game.driver.Ready()) << game.driver.Error();
            game.SetUp();
            ClearLandingPopups(game);
            // The bonus is open and not yet announced: until its lesson is done, the golden card comes on the second
            // deal.
            ControllerPermissions::SetPermission(eFeature::TAMSIS_BONUS, true, false);
            if (auto* announced = ControllerPermissions::_pFeaturesUnlocked()) announced->clear();
            ASSERT_NO_FATAL_FAILURE(game.OpenLevel(1));
            ASSERT_EQ(game.Play(false, false, {ControllerRound::eState::WAIT_CLICK}),
                      ControllerRound::eState::WAIT_CLICK);
            game.Do("back");
            game.Do("run 1");
            ASSERT_TRUE(game.CanTap("DIALOGUE_YES")) << game.driver.Command("state");

            // The player reads the question; the opponent takes the first pair and the golden card is dealt under
            // it.
            auto golden = [] {
                ScreenGame* screen = ScreenGame::_pInstance();
                Card* card = screen ? screen->_pCardBottom() : nullptr;
                return card && card->_pGoldenCardActive();
            };
            double goldenFor = 0;
            for (double waited = 0; waited < 60 && goldenFor < 1.5; waited += 0.25) {
                ASSERT_TRUE(game.Shows("ScreenPopupDialogue")) << "the question went " << game.driver.Command("state");
                ASSERT_FALSE(game.Shows("ScreenPopupFtue"))
                    << "a lesson stands over the question " << game.driver.Command("state");
                ASSERT_TRUE(game.CanTap("DIALOGUE_NO")) << game.driver.Command("state");
                if (golden()) goldenFor += 0.25;
                game.Do("run 0.25");
            }
            ASSERT_GE(goldenFor, 1.5) << "the golden card was never dealt " << game.driver.Command("state");

            game.Do(stay ? "tap DIALOGUE_NO" : "tap DIALOGUE_YES");
            bool taught = false;
            for (double waited = 0; waited < 4 && !taught; waited += 0.125) {
                taught = game.Shows("ScreenPopupFtue");
                if (!taught) game.Do("run 0.125");
            }
            EXPECT_FALSE(game.Shows("ScreenPopupDialogue")) << game.driver.Command("state");
            if (stay) {
                // The lesson, held while the question stood, shows the golden card now.
                EXPECT_TRUE(taught) << "the bonus's lesson never came " << game.driver.Command("state");
            } else {
                // The lesson went with the round: the map takes presses, with no lesson over it.
                EXPECT_FALSE(taught) << "the bonus's lesson stands over the map " << game.driver.Command("state");
                EXPECT_TRUE(game.Shows("ScreenMap")) << game.driver.Command("state");
                EXPECT_TRUE(game.CanTap("MAP2QUIBBYSVILLAGE")) << game.driver.Command("state");
            }
        }));
    }
}

}  // namespace
