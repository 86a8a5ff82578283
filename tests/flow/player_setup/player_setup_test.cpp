// Player setup by real taps and keys: the panels come in one by one, a short name is refused, and play lands on
// home behind the card transition.
#include "app/drive/driver.h"
#include "content/profile/controller_player_profile.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/player_setup/screen_player_setup.h"
#include "flow/player_setup/screen_popup_invalid_char_entered.h"
#include "platform/base/json.h"
#include "platform/widgets/text_field.h"
#include "support/log_lines.h"
#include "support/past_first_lesson.h"
#include "tutorial/controller/controller_ftue.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

class PlayerSetupTest : public PastFirstLessonTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(PastFirstLessonTest::SetUp()); }

    std::set<std::string> Buttons() {
        std::set<std::string> ids;
        JsonPtr state = Json::Parse(driver->Command("state"));
        for (const JsonPtr& button : state->Get("buttons")->Elements()) ids.insert(button->Get("id")->String());
        return ids;
    }
    bool Showing(const std::string& text) {
        JsonPtr state = Json::Parse(driver->Command("state"));
        for (const JsonPtr& shown : state->Get("texts")->Elements())
            if (shown->String() == text) return true;
        return false;
    }
    // Presses the name field where it shows, as a finger would.
    void TypeName(const std::string& text) {
        JsonPtr state = Json::Parse(driver->Command("state"));
        ASSERT_EQ(state->Get("fields")->Count(), 1u) << driver->Command("state");
        const JsonPtr& field = state->Get("fields")->Elements().front();
        driver->Command("down " + std::to_string(field->Get("x")->Int()) + " " +
                        std::to_string(field->Get("y")->Int()));
        driver->Command("up");
        driver->Command("type " + text);
        driver->Command("enter");
    }
    void Shot(const char* name) {
        // QUIBBO_SHOTS names a folder to keep pictures in, for looking at.
        if (const char* shots = std::getenv("QUIBBO_SHOTS"))
            driver->Command(std::string("shot ") + shots + "/" + name + ".png");
    }
};

TEST_F(PlayerSetupTest, TheAvatarAndPlayComeOnlyOnceANameOfThreeLettersIsTyped) {
    driver->RunSeconds(1);
    EXPECT_FALSE(Buttons().contains("SETUP_PLAY"));
    // Too short, then caught by the word lists: each time the field goes back to what it held, nothing.
    for (const char* refused : {"Al", "Shit"}) {
        TypeName(refused);
        driver->RunSeconds(1.5);
        EXPECT_FALSE(Buttons().contains("SETUP_PLAY")) << refused;
        EXPECT_FALSE(Showing(refused)) << refused;
        // A name too short is explained in the message box, which the player closes.
        if (Buttons().contains("DIALOGUE_OK")) {
            EXPECT_TRUE(Showing("A name needs at least three letters."));
            driver->Command("tap DIALOGUE_OK");
            driver->RunSeconds(1);
        }
    }

    TypeName("Alex");
    driver->RunSeconds(1.5);
    EXPECT_TRUE(Showing("Alex"));
    EXPECT_TRUE(Buttons().contains("SETUP_PLAY"));
    // Every player starts with a few looks to choose between, and the arrows turn through them.
    ASSERT_TRUE(Buttons().contains("SETUP_AVATAR_NEXT"));
    EXPECT_TRUE(Buttons().contains("SETUP_AVATAR_PREVIOUS"));
    const std::string first = ScreenPlayerSetup::_pInstance()->_pSelectedAvatarId();
    EXPECT_EQ(driver->Command("tap SETUP_AVATAR_NEXT"), R"({"ok":true})");
    driver->RunSeconds(1);
    const std::string chosen = ScreenPlayerSetup::_pInstance()->_pSelectedAvatarId();
    EXPECT_NE(chosen, first);
    Shot("player-setup");

    EXPECT_EQ(driver->Command("tap SETUP_PLAY"), R"({"ok":true})");
    EXPECT_TRUE(ScreenPlayerSetup::_pInstance()->_pPlayButtonPressed());
    ASSERT_EQ(driver->Command("until ScreenHome 5"), R"({"ok":true})");
    JsonPtr state = Json::Parse(driver->Command("state"));
    EXPECT_EQ(state->Get("flow")->String(), "FRONTEND");
    EXPECT_EQ(state->Get("errors")->Count(), 0u) << driver->Command("state");
    EXPECT_TRUE(ControllerPlayerProfile::_pPlayerSetup());
    EXPECT_EQ(ControllerPlayerProfile::_pPlayerName(), "Alex");
    EXPECT_EQ(ControllerPlayerProfile::_pPlayerAge(), 18);
    EXPECT_EQ(ControllerPlayerProfile::_pPlayerAvatarID(), chosen) << "the look the player turned to";
}

// The look and Play come in while the player is still in the name field, once what is typed will do: nothing
// waits for a press elsewhere.
TEST_F(PlayerSetupTest, TheWayOnShowsWhileTheNameIsStillBeingTyped) {
    driver->RunSeconds(1);
    JsonPtr state = Json::Parse(driver->Command("state"));
    ASSERT_EQ(state->Get("fields")->Count(), 1u);
    const JsonPtr& field = state->Get("fields")->Elements().front();
    driver->Command("down " + std::to_string(field->Get("x")->Int()) + " " + std::to_string(field->Get("y")->Int()));
    driver->Command("up");
    driver->Command("type Al");
    driver->RunSeconds(1.5);
    EXPECT_FALSE(Buttons().contains("SETUP_PLAY")) << "two letters are not a name yet";
    driver->Command("type ex");
    driver->RunSeconds(1.5);
    EXPECT_TRUE(Buttons().contains("SETUP_PLAY"));
    EXPECT_TRUE(Buttons().contains("SETUP_AVATAR_NEXT"));
    EXPECT_EQ(driver->Command("tap SETUP_PLAY"), R"({"ok":true})");
    ASSERT_EQ(driver->Command("until ScreenHome 5"), R"({"ok":true})");
    EXPECT_EQ(ControllerPlayerProfile::_pPlayerName(), "Alex");
}

TEST_F(PlayerSetupTest, PlayAcceptsOnePressOnly) {
    driver->RunSeconds(1);
    TypeName("Robin");
    driver->RunSeconds(1.5);
    LogLines log;
    EXPECT_EQ(driver->Command("tap SETUP_PLAY"), R"({"ok":true})");
    driver->Frame();
    // The cover is over the button now: a second press cannot start a second transition.
    driver->Command("tap SETUP_PLAY");
    ASSERT_EQ(driver->Command("until ScreenHome 5"), R"({"ok":true})");
    size_t entries = 0;
    for (const std::string& line : log.warnings) entries += line.find("New State:FRONTEND") != std::string::npos;
    EXPECT_EQ(entries, 1u);
}

TEST_F(PlayerSetupTest, AKeyThatIsNotALetterOrADigitNeverReachesTheName) {
    driver->RunSeconds(1);
    TypeName("Sam !?7");
    JsonPtr state = Json::Parse(driver->Command("state"));
    std::set<std::string> texts;
    for (const JsonPtr& text : state->Get("texts")->Elements()) texts.insert(text->String());
    EXPECT_TRUE(texts.contains("Sam7")) << driver->Command("state");
}

TEST_F(PlayerSetupTest, ARefusedKeyOpensTheLettersAndNumbersPopupOnceAndTheNextLetterOrTheEndOfTheEditClosesIt) {
    driver->RunSeconds(1);
    ScreenPopupInvalidCharEntered* popup = ScreenPopupInvalidCharEntered::_pInstance();
    ASSERT_TRUE(popup);
    int shows = 0;
    ScreenBaseProject<>::_OnShowAny().Subscribe(*popup, [&shows, popup](ScreenBaseProject<>* shown) {
        if (shown == popup) ++shows;
    });
    JsonPtr state = Json::Parse(driver->Command("state"));
    ASSERT_EQ(state->Get("fields")->Count(), 1u);
    const JsonPtr& at = state->Get("fields")->Elements().front();
    driver->Command("down " + std::to_string(at->Get("x")->Int()) + " " + std::to_string(at->Get("y")->Int()));
    driver->Command("up");
    TextField* field = ScreenPlayerSetup::_pInstance()->Object().GetComponentInChildren<TextField>();
    ASSERT_TRUE(field && field->IsFocused());

    driver->Command("type Sa!");
    driver->RunSeconds(0.6);
    EXPECT_EQ(field->Text(), "Sa");
    EXPECT_TRUE(popup->_pIsShowing());
    driver->Command("type ?\xF0\x9F\x98\x80.");
    driver->RunSeconds(0.6);
    EXPECT_EQ(shows, 1) << "a popup already up is not opened again";
    EXPECT_TRUE(field->IsFocused()) << "the field keeps the keyboard";
    driver->Command("type m");
    driver->RunSeconds(0.6);
    EXPECT_EQ(field->Text(), "Sam");
    EXPECT_FALSE(popup->_pIsShowing()) << "the next letter closes it";

    // At the field's limit a key is refused without the popup.
    driver->Command("type antha12345");
    ASSERT_EQ(field->Text(), "Samantha1234");
    driver->Command("type !");
    driver->RunSeconds(0.6);
    EXPECT_EQ(shows, 1);

    // Ending the edit closes a popup that still shows.
    driver->Command("key Backspace 0.05");
    driver->Command("type -");
    driver->RunSeconds(0.6);
    EXPECT_TRUE(popup->_pIsShowing());
    driver->Command("enter");
    driver->RunSeconds(0.6);
    EXPECT_FALSE(popup->_pIsShowing());
    EXPECT_EQ(field->Text(), "Samantha123");
}

}  // namespace
