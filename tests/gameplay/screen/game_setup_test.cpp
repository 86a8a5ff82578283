/*
 * Drives the set-up screens for a local or online game through text commands, as a player would
 * press them, and checks what reaches the menus, the profile and the round. Open configures the
 * screen and waits until it is showing; Tap presses a control and lets time pass. The screens are
 * shared instances and the choices land in static profile values, so a test sets the coins, name
 * or avatar it relies on before opening.
 */
#include "features/collections/avatar_carousel.h"
#include "features/collections/cycleable_deck_menu.h"
#include "flow/home/screen_home.h"
#include "game_table.h"
#include "gameplay/local_setup/screen_game_setup.h"
#include "gameplay/local_setup/screen_player2_setup.h"
#include "platform/widgets/text_field.h"
#include "ui/cycleable/cycleable_menu.h"

namespace {

class GameSetup : public GameTable {
protected:
    // Configure comes before ShowScreen so that the screen appears with its mode already chosen.
    // The assertions here end only this helper, not the calling test, which carries on after a
    // failure.
    void Open(ScreenGameSetup::eMode mode) {
        setup = ScreenGameSetup::_pInstance();
        ASSERT_TRUE(setup);
        setup->Configure(mode, ScreenHome::_pInstance());
        ScreenFacade::Instance()->ShowScreen(setup, false, true);
        std::string shown = driver.Command("until ScreenGameSetup 10");
        ASSERT_TRUE(shown.starts_with(R"({"ok":true)")) << shown;
    }
    // The answer is taken before the 0.6 seconds run, so it tells whether the press was accepted,
    // not what it led to. Tests that need two presses with no time between them send the command
    // directly.
    std::string Tap(const std::string& id) {
        std::string answer = driver.Command("tap " + id);
        driver.RunSeconds(0.6);
        return answer;
    }
    ScreenGameSetup* setup = nullptr;
};

TEST_F(GameSetup, TheMenusOfferTheirRangesAndTheRulesChooseWhichShows) {
    Open(ScreenGameSetup::eMode::LOCAL);
    Shot("game-setup");
    EXPECT_EQ(setup->_pMenuPlayerHealth()->_pNumOptions(), 9);
    EXPECT_EQ(setup->_pSelectedPlayerHealth(), 1000);
    EXPECT_EQ(setup->_pMenuMatchesToWin()->_pNumOptions(), 10);
    EXPECT_EQ(setup->_pSelectedMatchesToWin(), 10);
    // Indices start at 0, so 8 is the last of the nine health options and 9 the last of the ten
    // match counts.
    EXPECT_EQ(ScreenGameSetup::GetPlayerHealth(8), 5000);
    EXPECT_EQ(ScreenGameSetup::GetMatchesToWin(9), 50);
    const std::vector<int> symbols = GameData::_pValidNumSymbolsPerCard();
    // The opening choice is the second to last valid size, so the list needs at least two entries
    // for this index to exist.
    EXPECT_EQ(setup->_pSelectedSymbolsPerCard(), symbols[symbols.size() - 2]);
    // Classic shows the matches, battle the health; chaos, online, neither.
    EXPECT_TRUE(setup->_pMenuMatchesToWin()->Object().IsActiveSelf());
    EXPECT_FALSE(setup->_pMenuPlayerHealth()->Object().IsActiveSelf());
    Tap("SETUP_RULES_RIGHT");
    EXPECT_EQ(setup->_pSelectedGameRules(), eGameRules::BATTLE);
    EXPECT_TRUE(setup->_pMenuPlayerHealth()->Object().IsActiveSelf());
    EXPECT_FALSE(setup->_pMenuMatchesToWin()->Object().IsActiveSelf());
    setup->Configure(ScreenGameSetup::eMode::ONLINE, ScreenHome::_pInstance());
    // What an index means depends on the mode: online, index 1 is chaos, while one step right of
    // classic in a local game is battle.
    setup->_pMenuGameRules()->SetIndex(1, false);
    EXPECT_EQ(setup->_pSelectedGameRules(), eGameRules::CHAOS);
    EXPECT_FALSE(setup->_pMenuPlayerHealth()->Object().IsActiveSelf());
    EXPECT_FALSE(setup->_pMenuMatchesToWin()->Object().IsActiveSelf());
}

TEST_F(GameSetup, ContinueChargesOnceAndStartsTheLocalRoundWithTheChoices) {
    ControllerPlayerProfile::_pCoins(500);
    Open(ScreenGameSetup::eMode::LOCAL);
    Tap("SETUP_RULES_RIGHT");
    Tap("SETUP_HEALTH_RIGHT");
    // Two presses before the transition covers the screen: one charge, one start.
    driver.Command("tap SETUP_CONTINUE_LOCAL");
    driver.Command("tap SETUP_CONTINUE_LOCAL");
    // No time has run since the second press, so the charge is made at the press itself and not
    // when the round appears.
    EXPECT_EQ(ControllerPlayerProfile::_pCoins(), 500 - GameData::_pCoinCostLocal2Player());
    // One step right of the opening 1000 is 1500.
    EXPECT_FLOAT_EQ(round->_pSelectedPlayerHealth(), 1500);
    EXPECT_EQ(round->_pSymbolsPerCard(), setup->_pSelectedSymbolsPerCard());
    std::string shown = driver.Command("until ScreenGame 10");
    EXPECT_TRUE(shown.starts_with(R"({"ok":true)")) << shown;
    EXPECT_EQ(ControllerRound::_pGameMode(), eGameMode::LOCAL_MULTIPLAYER);
    EXPECT_EQ(driver.Command("stored SGS_LSD").find(R"("value":"")"), std::string::npos) << "the deck is kept";
    // Out of coins, a press opens no round and charges nothing.
    ControllerPlayerProfile::_pCoins(10);
    Open(ScreenGameSetup::eMode::LOCAL);
    driver.Command("tap SETUP_CONTINUE_LOCAL");
    // The extra second gives a delayed charge time to show up before the coins are compared.
    driver.RunSeconds(1);
    EXPECT_EQ(ControllerPlayerProfile::_pCoins(), 10);
}

TEST_F(GameSetup, TheSecondPlayerIsNamedFromTheLocalSetUpAndAnInvalidNameIsNotKept) {
    ControllerPlayerProfile::_pPlayer2Name("Player 2");
    Open(ScreenGameSetup::eMode::LOCAL);
    Tap("SETUP_EDIT_PLAYER2");
    ASSERT_TRUE(driver.Command("until ScreenPlayer2Setup 5").starts_with(R"({"ok":true)"));
    ScreenPlayer2Setup* edit = ScreenPlayer2Setup::_pInstance();
    TextField* field = edit->_pTxtName();
    EXPECT_EQ(field->Text(), "Player 2");
    ASSERT_FALSE(edit->_pAvatars()->_pAvatarID().empty()) << "the carousel holds the avatars every player owns";
    // A name too short is refused: the screen stays and nothing is stored.
    field->SetText("Jo");
    Tap("PLAYER2_CONFIRM");
    // A refused name must leave both the screen and the profile as they were, so the two are
    // checked together.
    EXPECT_TRUE(edit->_pIsShowing());
    EXPECT_EQ(ControllerPlayerProfile::_pPlayer2Name(), "Player 2");
    // Typed through the field, a good name is kept with the centred face, and the set-up shows it.
    field->SetText("");
    // Typed text needs a focused field, and the field is emptied first so that "Jo" does not end
    // up in front of the new name.
    field->Focus();
    driver.Command("type Robin");
    driver.Command("enter");
    Tap("PLAYER2_CONFIRM");
    ASSERT_TRUE(driver.Command("until ScreenGameSetup 5").starts_with(R"({"ok":true)"));
    EXPECT_FALSE(edit->_pIsShowing());
    EXPECT_EQ(ControllerPlayerProfile::_pPlayer2Name(), "Robin");
    // Confirming stores the name and the avatar in the carousel's centre together.
    EXPECT_EQ(ControllerPlayerProfile::_pPlayer2AvatarID(), edit->_pAvatars()->_pAvatarID());
    EXPECT_NE(driver.Command("state").find("Robin"), std::string::npos) << driver.Command("state");
    // The back button confirms too; the field starts from the stored name.
    Tap("SETUP_EDIT_PLAYER2");
    ASSERT_TRUE(driver.Command("until ScreenPlayer2Setup 5").starts_with(R"({"ok":true)"));
    EXPECT_EQ(field->Text(), "Robin");
    // Set without pressing confirm, so only the back button can have stored this name.
    field->SetText("Sasha");
    Tap("BACK");
    ASSERT_TRUE(driver.Command("until ScreenGameSetup 5").starts_with(R"({"ok":true)"));
    EXPECT_EQ(ControllerPlayerProfile::_pPlayer2Name(), "Sasha");
}

// A second player who never picked a look gets one of the starting looks that is not the first player's, and
// their own setup turns through those looks from there.
TEST_F(GameSetup, TheSecondPlayerNeverSharesTheFirstPlayersFace) {
    ControllerPlayerProfile::_pPlayer2AvatarID("");
    Open(ScreenGameSetup::eMode::LOCAL);
    // Read before the second player's own screen is opened, which shows that the local set-up has
    // already given them a look.
    const std::string look = ControllerPlayerProfile::_pPlayer2AvatarID();
    EXPECT_FALSE(look.empty());
    EXPECT_NE(look, ControllerPlayerProfile::_pPlayerAvatarID());
    Tap("SETUP_EDIT_PLAYER2");
    ASSERT_TRUE(driver.Command("until ScreenPlayer2Setup 5").starts_with(R"({"ok":true)"));
    driver.RunSeconds(1);
    AvatarCarousel* looks = ScreenPlayer2Setup::_pInstance()->_pAvatars();
    EXPECT_EQ(looks->_pAvatarID(), look) << "their setup opens on their look";
    EXPECT_GT(looks->_pItemCount(), 1) << "there are looks to turn through";
}

TEST_F(GameSetup, LeavingALocalRoundComesBackToTheSetUp) {
    ControllerPlayerProfile::_pCoins(500);
    Open(ScreenGameSetup::eMode::LOCAL);
    // The 500 coins set above pay for this start; without enough of them no round would open to
    // leave.
    Tap("SETUP_CONTINUE_LOCAL");
    ASSERT_TRUE(driver.Command("until ScreenGame 10").starts_with(R"({"ok":true)"));
    driver.RunSeconds(1);
    driver.Command("back");
    driver.RunSeconds(0.5);
    // The exact answer proves that back opened a question with this button, so the round is left
    // only after a yes.
    ASSERT_EQ(driver.Command("tap DIALOGUE_YES"), R"({"ok":true})");
    EXPECT_TRUE(driver.Command("until ScreenGameSetup 10").starts_with(R"({"ok":true)")) << driver.Command("state");
    // Returning to the set-up is not enough: the round has to be stopped too, or it would play on
    // behind the screen.
    EXPECT_EQ(ControllerRound::_pState(), ControllerRound::eState::IDLE);
}

}  // namespace
