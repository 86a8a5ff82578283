// The popup that asks a player whether they have played before.
#include "app/drive/driver.h"
#include "content/profile/controller_player_profile.h"
#include "flow/map/screen_map.h"
#include "flow/player_setup/screen_popup_played_before.h"
#include "platform/base/json.h"
#include "support/past_first_lesson.h"
#include "tutorial/controller/controller_ftue.h"
#include "ui/screens/screen_facade.h"

#include <gtest/gtest.h>

namespace {

// Shows the played-before popup over a game that is past its first lesson and answers it both
// ways. Every check of screens, texts and flow parses a fresh state from the driver, so it sees
// the game as it is at that moment. The one test runs No first and then reuses the same popup for
// Yes, so the second half depends on the first having left the profile unset.
class PlayerSetupPopups : public PastFirstLessonTest {
protected:
    void SetUp() override {
        // A fatal failure in the base setup would only leave that function; the wrapper stops here
        // too, before the driver is used.
        ASSERT_NO_FATAL_FAILURE(PastFirstLessonTest::SetUp());
        driver->RunSeconds(1);
    }
    JsonPtr State() { return Json::Parse(driver->Command("state")); }
    bool Shows(const std::string& screen) {
        const JsonPtr state = State();
        for (const JsonPtr& name : state->Get("screens")->Elements())
            if (name->String() == screen) return true;
        return false;
    }
    // Compares the whole text, so "Robin" would not match "Hi Robin!".
    bool ShowsText(const std::string& text) {
        const JsonPtr state = State();
        for (const JsonPtr& shown : state->Get("texts")->Elements())
            if (shown->String() == text) return true;
        return false;
    }
    bool Tap(const std::string& id) { return Json::Parse(driver->Command("tap " + id))->Get("ok")->Bool(); }
};

TEST_F(PlayerSetupPopups, PlayedBeforeGreetsThePlayerAndTakesOneAnswer) {
    ControllerPlayerProfile::_pPlayerName("Robin");
    ScreenPopupPlayedBefore* popup = ScreenPopupPlayedBefore::_pInstance();
    ASSERT_TRUE(popup);
    ScreenFacade::Instance()->ShowPopupOverlay(popup);
    driver->RunSeconds(1);
    EXPECT_TRUE(ShowsText("Hi Robin!"));
    // No: the player has not played before, and the setup carries on.
    ASSERT_TRUE(Tap("PLAYEDBEFORE_NO"));
    EXPECT_TRUE(popup->_pHasUserReplied());
    // The result is ignored on purpose: the tap may or may not land, and what counts is that the
    // profile stays unset.
    Tap("PLAYEDBEFORE_YES");
    driver->RunSeconds(1.5);
    EXPECT_FALSE(Shows("ScreenPopupPlayedBefore"));
    EXPECT_FALSE(ControllerPlayerProfile::_pPlayedOnboarding()) << "one answer only";
    EXPECT_NE(State()->Get("flow")->String(), "FRONTEND");

    // Yes: straight on to the front end, the map ready to centre on the current level.
    ScreenMap::_pCentreOnMarker(false);
    ScreenFacade::Instance()->ShowPopupOverlay(popup);
    driver->RunSeconds(1);
    // Showing the popup again must forget the earlier No, or Yes could not be taken.
    EXPECT_FALSE(popup->_pHasUserReplied());
    ASSERT_TRUE(Tap("PLAYEDBEFORE_YES"));
    driver->RunSeconds(3);
    EXPECT_TRUE(ControllerPlayerProfile::_pPlayedOnboarding());
    EXPECT_TRUE(ScreenMap::_pCentreOnMarker());
    EXPECT_EQ(State()->Get("flow")->String(), "FRONTEND");
    EXPECT_FALSE(Shows("ScreenPopupPlayedBefore"));
    EXPECT_EQ(State()->Get("errors")->Count(), 0u);
}

}  // namespace
