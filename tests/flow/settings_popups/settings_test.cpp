// The settings popups in a whole game: the rows by place, the pause of a story round, the parental controls behind
// the gate, the reminders prompt and the credits.
#include "content/profile/controller_player_profile.h"
#include "core/device_helpers/haptic_manager.h"
#include "flow/parental/screen_popup_pin_pad.h"
#include "flow/settings_popups/screen_popup_settings.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/picture.h"
#include "services/notifications/local_push_notifications_facade.h"
#include "tutorial/controller/controller_ftue.h"
#include "tutorial/modules/lesson_game.h"
#include "ui/screens/screen_facade.h"

namespace {

// Starts each test on the front end with a player set up and no lesson modules, and adds two
// helpers. OpenSettings goes through the real button; HasButton asks the game's reported state
// which buttons can be seen.
class SettingsTest : public LessonGame {
protected:
    void SetUp() override {
        ControllerFtue::SetModuleFactories({});
        Boot(540, 960, false);
        SetUpPlayer();
    }
    // An ASSERT that fails in here ends only this helper, not the test that called it. The failure
    // is still recorded, but the caller's next lines run.
    void OpenSettings() {
        ASSERT_TRUE(Tap("SETTINGS"));
        Run(1);
        ASSERT_TRUE(ShowsScreen("ScreenPopupSettings"));
    }
    bool HasButton(const std::string& id) {
        // Held in a local so that the tree lives for the whole loop over its buttons.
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
    // The counterpart of the story round's test below, where leaving is offered and the credits
    // are not.
    EXPECT_FALSE(HasButton("SETTINGS_LEAVE_GAME"));
    EXPECT_TRUE(ShowsText("Robin"));
    // The switch's starting state is read rather than assumed, so the test holds whichever way
    // vibration is set by default.
    const bool vibrate = HapticManager::IsActive();
    ASSERT_TRUE(Tap("SETTINGS_VIBRATE"));
    EXPECT_NE(HapticManager::IsActive(), vibrate);
    ASSERT_TRUE(Tap("SETTINGS_NOTIFICATIONS"));
    EXPECT_TRUE(ControllerPlayerProfile::_pHasShownNotificationsPopup()) << "the reminders prompt counts as answered";
    ASSERT_TRUE(Tap("SETTINGS_CLOSE"));
    Run(1);
    EXPECT_FALSE(ShowsScreen("ScreenPopupSettings"));
}

// The vibration and reminders switches stand one over the other and say on or off alike: each track is drawn in
// the colour of its state, where the vibration's stayed teal, the colour of on, with the knob at "Off".
TEST_F(SettingsTest, TheTwoSwitchesShowTheirStateInOneColour) {
    OpenSettings();
    const SceneObject* popup = &ScreenPopupSettings::_pInstance()->Object();
    // The colour a switch's track is drawn in: the face of the last track showing, the knobs' faces aside.
    auto track = [&](const char* row) {
        // The row's name completes the path: "Vibration" looks up
        // Popup/Panel/Body/Rows/Vibration/Switch.
        const SceneObject* toggle = popup->Find(std::string("Popup/Panel/Body/Rows/") + row + "/Switch");
        // Clear is also the answer when no switch or no showing face is found. Two rows that are
        // both missing would therefore compare equal, which is why the test also checks that the
        // colour is not Clear.
        Color drawn = Color::Clear();
        if (!toggle) return drawn;
        for (Picture* picture : toggle->GetComponentsInChildren<Picture>())
            if (picture->Object().Name() == "Face" && picture->Object().IsActiveInHierarchy() &&
                picture->Object().Parent()->Name() != "Knob")
                drawn = picture->GetColor();
        return drawn;
    };
    // Two passes cover both states. If vibration starts on, the first pass brings reminders to on
    // and compares, then turns vibration off; the second pass finds the two unlike, turns
    // reminders off as well and compares again.
    for (int step = 0; step < 2; ++step) {
        if (HapticManager::IsActive() != LocalPushNotificationsFacade::_pIsNotificationsEnabledByUser())
            ASSERT_TRUE(Tap("SETTINGS_NOTIFICATIONS"));
        Run(0.5);
        const bool on = HapticManager::IsActive();
        // The colours can only be compared once both switches are known to be in the same state.
        ASSERT_EQ(LocalPushNotificationsFacade::_pIsNotificationsEnabledByUser(), on);
        EXPECT_EQ(track("Vibration"), track("Notifications")) << (on ? "both on" : "both off");
        EXPECT_NE(track("Vibration"), Color::Clear());
        ASSERT_TRUE(Tap("SETTINGS_VIBRATE"));
        EXPECT_NE(HapticManager::IsActive(), on) << "a press on the switch turns it";
    }
}

TEST_F(SettingsTest, InAStoryRoundTheSettingsPauseItHideTheCardsAndLeadBackToTheMap) {
    ASSERT_TRUE(Tap("HOME_STORY"));
    Run(1.5);
    ASSERT_TRUE(EnterFirstChapter());
    Run(2.5);
    ASSERT_TRUE(Tap("MAP1QUIBBYSVILLAGE"));
    Run(1);
    ASSERT_TRUE(Tap("LEVEL_PLAY"));
    // The popup opens only once the round waits for a click, so there is a running round to pause
    // and there are cards to hide.
    ASSERT_TRUE(RunUntil([&] { return Round() == "WAIT_CLICK"; }, 10));
    ScreenFacade::Instance()->ShowPopupOverlay(ScreenPopupSettings::_pInstance());
    Run(1);
    // The popup must keep working while the scale is 0, as the tap on SETTINGS_LEAVE_GAME below is
    // made with the round stopped.
    EXPECT_EQ(Time::Scale(), 0.0f) << "the round stands still";
    EXPECT_TRUE(State()->Get("symbols")->Elements().empty()) << "the cards hide";
    EXPECT_FALSE(HasButton("SETTINGS_CREDITS"));
    ASSERT_TRUE(Tap("SETTINGS_LEAVE_GAME"));
    Run(1);
    // Leaving takes a second step: the round ends only after the question is answered with yes.
    ASSERT_TRUE(Tap("DIALOGUE_YES"));
    ASSERT_TRUE(RunUntil([&] { return Flow() == "FRONTEND" && ShowsScreen("ScreenMap"); }, 6));
    // The pause has to be lifted on the way out, or the front end would inherit a time scale of 0.
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(Errors(), 0u) << driver->Command("state");
}

TEST_F(SettingsTest, TurningSocialMediaOnAsksTheGateAndOffSavesAtOnce) {
    // Set before the popup opens, so that its switch starts at on and the first tap turns it off.
    ControllerPlayerProfile::_pAllowSocialMediaAccountConnections(true);
    ScreenFacade::Instance()->ShowPopupOverlay(ScreenFacade::Instance()->FindScreen("ScreenPopupKidsSettings"));
    Run(1);
    ASSERT_TRUE(Tap("KIDS_ALLOW_SOCIAL_MEDIA"));
    ASSERT_TRUE(Tap("KIDS_CONFIRM"));
    Run(1);
    EXPECT_FALSE(ControllerPlayerProfile::_pAllowSocialMediaAccountConnections());
    EXPECT_FALSE(ShowsScreen("ScreenPopupPinPad"));

    // The second visit starts from the saved off, so the same two taps now ask for on and bring up
    // the pin pad instead of saving.
    ScreenFacade::Instance()->ShowPopupOverlay(ScreenFacade::Instance()->FindScreen("ScreenPopupKidsSettings"));
    Run(1);
    ASSERT_TRUE(Tap("KIDS_ALLOW_SOCIAL_MEDIA"));
    ASSERT_TRUE(Tap("KIDS_CONFIRM"));
    Run(1);
    ASSERT_TRUE(ShowsScreen("ScreenPopupPinPad"));
    EXPECT_FALSE(ControllerPlayerProfile::_pAllowSocialMediaAccountConnections()) << "nothing saved before the gate";
    // The pad itself gives the expected answer, which is then typed one button per character: an
    // answer of "42" would tap PINPAD_4 and then PINPAD_2. Nothing is submitted until the tick.
    for (char digit : ScreenPopupPinPad::_pInstance()->_pCorrectAnswer())
        ASSERT_TRUE(Tap(std::string("PINPAD_") + digit));
    ASSERT_TRUE(Tap("PINPAD_TICK"));
    Run(1.5);
    EXPECT_TRUE(ControllerPlayerProfile::_pAllowSocialMediaAccountConnections());
    // Passing the gate has to close the kids settings too, not just the pad above them.
    EXPECT_FALSE(ShowsScreen("ScreenPopupKidsSettings"));
}

TEST_F(SettingsTest, TheCreditsCloseByThemselvesOnceTheyHaveScrolledPast) {
    OpenSettings();
    ASSERT_TRUE(Tap("SETTINGS_CREDITS"));
    Run(1);
    ASSERT_TRUE(ShowsScreen("ScreenPopupCredits"));
    // Nothing is tapped during the wait, so only the credits' own end can close them. If they
    // still show when the limit of 60 is reached, the assertion fails.
    ASSERT_TRUE(RunUntil([&] { return !ShowsScreen("ScreenPopupCredits"); }, 60));
    EXPECT_TRUE(ShowsScreen("ScreenPopupSettings"));
}

}  // namespace
