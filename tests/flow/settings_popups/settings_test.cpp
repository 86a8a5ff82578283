// The settings popups in a whole game: the rows by place, the pause of a story round, the parental controls behind
// the gate, the reminders prompt and the credits.
#include "content/profile/controller_player_profile.h"
#include "core/device_helpers/haptic_manager.h"
#include "flow/parental/screen_popup_pin_pad.h"
#include "flow/settings_popups/screen_popup_settings.h"
#include "platform/scene/time.h"
#include "tutorial/controller/controller_ftue.h"
#include "tutorial/modules/lesson_game.h"
#include "ui/screens/screen_facade.h"

namespace {

class SettingsTest : public LessonGame {
protected:
    void SetUp() override {
        ControllerFtue::SetModuleFactories({});
        Boot(540, 960, false);
        SetUpPlayer();
    }
    void OpenSettings() {
        ASSERT_TRUE(Tap("SETTINGS"));
        Run(1);
        ASSERT_TRUE(ShowsScreen("ScreenPopupSettings"));
    }
    bool HasButton(const std::string& id) {
        JsonPtr state = State();
        for (const JsonPtr& button : state->Get("buttons")->Elements())
            if (button->Get("id")->String() == id) return true;
        return false;
    }
};

TEST_F(SettingsTest, OnTheFrontEndTheSettingsOfferTheNameAndMoreButNoWayOutOfARound) {
    OpenSettings();
    EXPECT_TRUE(HasButton("SETTINGS_CREDITS"));
    EXPECT_TRUE(HasButton("SETTINGS_ADVANCED"));
    EXPECT_TRUE(HasButton("SETTINGS_NOTIFICATIONS"));
    EXPECT_FALSE(HasButton("SETTINGS_LEAVE_GAME"));
    EXPECT_TRUE(ShowsText("Robin"));
    const bool vibrate = HapticManager::IsActive();
    ASSERT_TRUE(Tap("SETTINGS_VIBRATE"));
    EXPECT_NE(HapticManager::IsActive(), vibrate);
    ASSERT_TRUE(Tap("SETTINGS_NOTIFICATIONS"));
    EXPECT_TRUE(ControllerPlayerProfile::_pHasShownNotificationsPopup()) << "the reminders prompt counts as answered";
    ASSERT_TRUE(Tap("SETTINGS_CLOSE"));
    Run(1);
    EXPECT_FALSE(ShowsScreen("ScreenPopupSettings"));
}

TEST_F(SettingsTest, InAStoryRoundTheSettingsPauseItHideTheCardsAndLeadBackToTheMap) {
    ASSERT_TRUE(Tap("HOME_STORY"));
    Run(1.5);
    ASSERT_TRUE(EnterFirstChapter());
    Run(2.5);
    ASSERT_TRUE(Tap("MAP1QUIBBYSVILLAGE"));
    Run(1);
    ASSERT_TRUE(Tap("LEVEL_PLAY"));
    ASSERT_TRUE(RunUntil([&] { return Round() == "WAIT_CLICK"; }, 10));
    ScreenFacade::Instance()->ShowPopupOverlay(ScreenPopupSettings::_pInstance());
    Run(1);
    EXPECT_EQ(Time::Scale(), 0.0f) << "the round stands still";
    EXPECT_TRUE(State()->Get("symbols")->Elements().empty()) << "the cards hide";
    EXPECT_FALSE(HasButton("SETTINGS_CREDITS"));
    ASSERT_TRUE(Tap("SETTINGS_LEAVE_GAME"));
    Run(1);
    ASSERT_TRUE(Tap("DIALOGUE_YES"));
    ASSERT_TRUE(RunUntil([&] { return Flow() == "FRONTEND" && ShowsScreen("ScreenMap"); }, 6));
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(Errors(), 0u) << driver->Command("state");
}

TEST_F(SettingsTest, TurningSocialMediaOnAsksTheGateAndOffSavesAtOnce) {
    ControllerPlayerProfile::_pAllowSocialMediaAccountConnections(true);
    ScreenFacade::Instance()->ShowPopupOverlay(ScreenFacade::Instance()->FindScreen("ScreenPopupKidsSettings"));
    Run(1);
    ASSERT_TRUE(Tap("KIDS_ALLOW_SOCIAL_MEDIA"));
    ASSERT_TRUE(Tap("KIDS_CONFIRM"));
    Run(1);
    EXPECT_FALSE(ControllerPlayerProfile::_pAllowSocialMediaAccountConnections());
    EXPECT_FALSE(ShowsScreen("ScreenPopupPinPad"));

    ScreenFacade::Instance()->ShowPopupOverlay(ScreenFacade::Instance()->FindScreen("ScreenPopupKidsSettings"));
    Run(1);
    ASSERT_TRUE(Tap("KIDS_ALLOW_SOCIAL_MEDIA"));
    ASSERT_TRUE(Tap("KIDS_CONFIRM"));
    Run(1);
    ASSERT_TRUE(ShowsScreen("ScreenPopupPinPad"));
    EXPECT_FALSE(ControllerPlayerProfile::_pAllowSocialMediaAccountConnections()) << "nothing saved before the gate";
    for (char digit : ScreenPopupPinPad::_pInstance()->_pCorrectAnswer())
        ASSERT_TRUE(Tap(std::string("PINPAD_") + digit));
    ASSERT_TRUE(Tap("PINPAD_TICK"));
    Run(1.5);
    EXPECT_TRUE(ControllerPlayerProfile::_pAllowSocialMediaAccountConnections());
    EXPECT_FALSE(ShowsScreen("ScreenPopupKidsSettings"));
}

TEST_F(SettingsTest, TheCreditsCloseByThemselvesOnceTheyHaveScrolledPast) {
    OpenSettings();
    ASSERT_TRUE(Tap("SETTINGS_CREDITS"));
    Run(1);
    ASSERT_TRUE(ShowsScreen("ScreenPopupCredits"));
    ASSERT_TRUE(RunUntil([&] { return !ShowsScreen("ScreenPopupCredits"); }, 60));
    EXPECT_TRUE(ShowsScreen("ScreenPopupSettings"));
}

}  // namespace
