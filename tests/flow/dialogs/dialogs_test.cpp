// The system dialogues in a whole game: the message box's answers, the update greeting's tickets and the
// rate-the-app questions.
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "flow/dialogs/screen_popup_new_version.h"
#include "flow/dialogs/screen_popup_rate_app.h"
#include "platform/vendor_kits/review/review_kit.h"
#include "tutorial/controller/controller_ftue.h"
#include "tutorial/modules/lesson_game.h"
#include "ui/frame/screen_popup_dialogue.h"
#include "ui/screens/screen_facade.h"

namespace {

// Boots a game without lessons, opens one popup at a time over the player's screen and answers it
// by taps on named buttons. Each tap is checked by what it leaves behind: counters raised by the
// popup's actions, values in the player profile and the screens still showing. A Run follows a tap
// wherever the effect takes frames to arrive, so the place of an expectation before or after it is
// part of the test.
class DialogsTest : public LessonGame {
protected:
    void SetUp() override {
        ControllerFtue::SetModuleFactories({});
        Boot(540, 960, false);
        SetUpPlayer();
    }
    void Open(ScreenBase<>* popup) {
        ScreenFacade::Instance()->ShowPopupOverlay(popup);
        Run(1);
    }
};

TEST_F(DialogsTest, AnswersCloseFirstUnlessAskedToStayAndEmptyPartsHide) {
    int yes = 0, no = 0;
    ScreenPopupDialogue::ShowYesNo("Sure?", "", [&] { ++yes; }, [&] { ++no; }, false, true);
    Run(1);
    // The next line asserts that the heading does show, so together they hold only when no empty
    // text is found.
    EXPECT_FALSE(ShowsText("Sure?") && ShowsText("")) << "an empty body shows nothing";
    ASSERT_TRUE(ShowsText("Sure?"));
    ASSERT_TRUE(Tap("DIALOGUE_YES"));
    Run(1);
    EXPECT_EQ(yes, 1);
    EXPECT_TRUE(ShowsScreen("ScreenPopupDialogue")) << "yes does not close here: its action moves on";
    ASSERT_TRUE(Tap("DIALOGUE_NO"));
    // Read between the tap and the next Run: an action run by the tap itself would already count
    // one here.
    EXPECT_EQ(no, 0) << "the no action runs once the popup has gone";
    Run(1);
    EXPECT_EQ(no, 1);
    EXPECT_FALSE(ShowsScreen("ScreenPopupDialogue"));

    int ok = 0;
    ScreenPopupDialogue::ShowOK("", "Your name is too short.", [&] { ++ok; });
    Run(1);
    EXPECT_TRUE(ShowsText("Your name is too short."));
    EXPECT_FALSE(ShowsText("Sure?")) << "an empty heading hides the heading";
    ASSERT_TRUE(Tap("DIALOGUE_CLOSE")) << "closing an OK message runs its action too";
    Run(1);
    EXPECT_EQ(ok, 1);

    // The body reads the game's markup, as the questions that size or highlight a part of it expect.
    ScreenPopupDialogue::ShowYesNo("Leave?", "<size=135%>You will lose this round's progress.", {}, {});
    Run(1);
    EXPECT_TRUE(ShowsText("You will lose this round's progress."));
    Tap("DIALOGUE_NO");
    Run(1);
}

TEST_F(DialogsTest, AnUpdateTurnsAtLeastFiveTicketsIntoCoinsOneAFifthOfASecond) {
    // Two tickets lie under the least of five, so the popup starts from 5 and pays 5 times the
    // coin value, not 2 times.
    ControllerPlayerProfile::_pTickets(2);
    ControllerPlayerProfile::_pShowNewVersionPopup(true);
    // Read before the popup opens, so that the last comparison measures the payout alone.
    const int coins = ControllerPlayerProfile::_pCoins();
    ScreenPopupNewVersion* popup = ScreenPopupNewVersion::_pInstance();
    Open(popup);
    EXPECT_EQ(popup->_pTickets(), 5);
    EXPECT_FALSE(popup->_pCanContinue());
    Run(1.5);
    const float counted = popup->_pCoins();
    // Only an upper bound, since the count may be anywhere on its way by now; the exact sum is
    // checked once continuing is allowed.
    EXPECT_LE(counted, 5.0f * GameData::_pTicketCoinValue());
    ASSERT_TRUE(RunUntil([&] { return popup->_pCanContinue(); }, 5));
    EXPECT_EQ(popup->_pTickets(), 0);
    EXPECT_FLOAT_EQ(popup->_pCoins(), 5.0f * GameData::_pTicketCoinValue()) << "never overshoots";
    ASSERT_TRUE(Tap("NEWVERSION_CONTINUE"));
    Run(1);
    EXPECT_EQ(ControllerPlayerProfile::_pCoins(), coins + 5 * GameData::_pTicketCoinValue());
    EXPECT_EQ(ControllerPlayerProfile::_pTickets(), 0);
    EXPECT_FALSE(ControllerPlayerProfile::_pShowNewVersionPopup());
}

TEST_F(DialogsTest, WithTheFullGameTheUpdateClearsTheTicketsAndPaysNothing) {
    ControllerPlayerProfile::_pFullGameUnlocked(true);
    // Seven is above the least of five, so tickets are there to be turned in and unchanged coins
    // show that none was paid for.
    ControllerPlayerProfile::_pTickets(7);
    const int coins = ControllerPlayerProfile::_pCoins();
    Open(ScreenPopupNewVersion::_pInstance());
    // Continue is pressed straight after opening, with no wait for a count to finish.
    ASSERT_TRUE(Tap("NEWVERSION_CONTINUE"));
    Run(1);
    EXPECT_EQ(ControllerPlayerProfile::_pCoins(), coins);
    EXPECT_EQ(ControllerPlayerProfile::_pTickets(), 0);
}

TEST_F(DialogsTest, HavingFunLeadsToTheReviewAndTheReviewEndsTheFlowForGood) {
    Open(ScreenPopupHavingFun::_pInstance());
    ASSERT_TRUE(Tap("HAVINGFUN_YES"));
    // The test never opens the second popup itself: the yes must store its answer, close the first
    // question and bring in the next within this time.
    Run(1.5);
    EXPECT_TRUE(ControllerPlayerProfile::_pHavingFun());
    ASSERT_TRUE(ShowsScreen("ScreenPopupRateApp"));
    // The count belongs to the class and not to this game, so the test compares it with its value
    // before the tap.
    const int launches = ReviewKit::ReviewManager::LaunchCount();
    ASSERT_TRUE(Tap("RATEAPP_YES"));
    Run(1);
    EXPECT_EQ(ReviewKit::ReviewManager::LaunchCount(), launches + 1) << "the store was asked for its review";
    EXPECT_TRUE(ControllerPlayerProfile::_pAppRated());
    EXPECT_FALSE(ShowsScreen("ScreenPopupRateApp"));
}

}  // namespace
