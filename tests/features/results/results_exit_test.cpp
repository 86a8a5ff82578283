// The two-player and the event results leave by the card transition for the front-end screen they belong to: the
// game set-up and the season's home.
#include "app/drive/driver.h"
#include "content/config/game_data.h"
#include "features/results/screen_popup_results_event.h"
#include "features/results/screen_popup_results_local_2player.h"
#include "flow/game_flow/controller_game_flow.h"
#include "platform/base/json.h"
#include "support/past_first_lesson.h"
#include "tutorial/controller/controller_ftue.h"
#include "ui/screens/screen_facade.h"

#include <gtest/gtest.h>

namespace {

// Plays each results popup in a running game through the driver's text commands. The exit tests
// fill a shared popup instance, overlay it, wait until the driver reports it as the current
// screen, tap its button and wait for the screen behind it. The titles test stays on the popup and
// reads its texts from the driver's state. The day is set in the constructor, which GoogleTest
// runs before SetUp, so it already holds when the base fixture starts.
class ResultsExit : public PastFirstLessonTest {
protected:
    // Easter's season runs on this day.
    ResultsExit() { clock = "2027-03-30T12:00:00Z"; }
};

TEST_F(ResultsExit, TheTwoPlayerResultsLeaveForTheGameSetUp) {
    auto* local = ScreenPopupResultsLocal2Player::_pInstance();
    ASSERT_NE(local, nullptr);
    ResultsPlayerInfo one{._avatarID = "AV_FOX", ._name = "Sam", ._totalWins = 3};
    ResultsPlayerInfo two{._avatarID = "AV_PANDA", ._name = "Alex", ._totalWins = 1, ._playerNumber = 1};
    local->Configure({one, two}, eLocalPlayer::PLAYER_1);
    ScreenFacade::Instance()->ShowPopupOverlay(local);
    ASSERT_EQ(driver->Command("until ScreenPopupResultsLocal2Player 10"), R"({"ok":true})");
    driver->Command("run 1");
    ASSERT_EQ(driver->Command("tap RESULTS2P_EXIT"), R"({"ok":true})");
    ASSERT_EQ(driver->Command("until ScreenGameSetup 15"), R"({"ok":true})");
    // Read only after the set-up screen has arrived, so the popup may take the whole transition to
    // go.
    EXPECT_FALSE(local->_pIsShowing());
    EXPECT_EQ(ControllerGameFlow::_pGameFlowState(), eGameFlowState::FRONTEND);
}

// Both halves carry a title, whichever player won: the winner's "You win!" and the other's "Nice try!".
TEST_F(ResultsExit, EachHalfOfTheTwoPlayerResultsHasItsTitle) {
    auto* local = ScreenPopupResultsLocal2Player::_pInstance();
    ASSERT_NE(local, nullptr);
    // Here the popup is overlaid first and configured afterwards, twice, so Configure has to
    // refresh titles that are already on screen.
    ScreenFacade::Instance()->ShowPopupOverlay(local);
    ASSERT_EQ(driver->Command("until ScreenPopupResultsLocal2Player 10"), R"({"ok":true})");
    for (const eLocalPlayer winner : {eLocalPlayer::PLAYER_1, eLocalPlayer::PLAYER_2}) {
        ResultsPlayerInfo one{._avatarID = "AV_FOX", ._name = "Sam"};
        ResultsPlayerInfo two{._avatarID = "AV_PANDA", ._name = "Alex", ._playerNumber = 1};
        local->Configure({one, two}, winner);
        driver->Command("run 0.5");
        const JsonPtr state = Json::Parse(driver->Command("state"));
        // Counting catches a title left over from the previous winner: two "You win!" and no "Nice
        // try!" would fail both checks, where a search for one text would pass.
        int won = 0, other = 0;
        for (const JsonPtr& text : state->Get("texts")->Elements()) {
            won += text->String() == "You win!";
            other += text->String() == "Nice try!";
        }
        EXPECT_EQ(won, 1) << EnumName(winner);
        EXPECT_EQ(other, 1) << EnumName(winner);
        EXPECT_TRUE(local->WinnerShown(EnumInt(winner)));
    }
}

TEST_F(ResultsExit, TheEventResultsLeaveForTheSeasonsHome) {
    auto* event = ScreenPopupResultsEvent::_pInstance();
    ASSERT_NE(event, nullptr);
    const EventSeason* season = GameData::GetActiveEventSeason();
    ASSERT_NE(season, nullptr);
    ResultsPlayerInfo player{._avatarID = "AV_FOX", ._name = "Sam", ._matches = 14};
    ResultsPlayerInfo boss{._avatarID = "AV_SEASON_EASTER", ._name = "Boss", ._playerNumber = 1};
    event->Configure({player, boss}, season, 23, 120);
    ScreenFacade::Instance()->ShowPopupOverlay(event);
    ASSERT_EQ(driver->Command("until ScreenPopupResultsEvent 10"), R"({"ok":true})");
    // Its buttons wake once the season's board has answered.
    std::string tapped;
    // The tap itself is the probe: up to 40 tries, a quarter of a second apart, give the buttons
    // 10 seconds to wake. The first accepted tap ends the loop, so the button is not pressed
    // twice.
    for (int wait = 0; wait < 40 && tapped != R"({"ok":true})"; ++wait) {
        driver->Command("run 0.25");
        tapped = driver->Command("tap RESULTSEVENT_CONTINUE");
    }
    // After a timeout this prints the driver's last refusal.
    ASSERT_EQ(tapped, R"({"ok":true})");
    ASSERT_EQ(driver->Command("until ScreenEventSeasonHome 15"), R"({"ok":true})");
    EXPECT_FALSE(event->_pIsShowing());
}

}  // namespace
