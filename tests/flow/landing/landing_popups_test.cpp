// The popups that wait for a landing in the front end, in a whole game.
#include "content/collections/collection_datas.h"
#include "content/collections/reward_manager.h"
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/map/screen_map.h"
#include "tutorial/controller/controller_ftue.h"
#include "tutorial/modules/lesson_game.h"

namespace {

// Calls the flow's popup calculation directly, as a landing in the front end would, and follows
// the queue it starts until the flow no longer reports popups. What is due is set beforehand, as a
// flag in the player profile or as decks handed to the flow, and the queue uses it up as it shows
// each popup. The tests answer by taps, because the queue goes on only when the popup in front has
// closed.
class LandingPopupsTest : public LessonGame {
protected:
    void SetUp() override {
        ControllerFtue::SetModuleFactories({});
        Boot(540, 960, false);
        SetUpPlayer();
        Run(1);
    }
    // Dereferences the flow's instance, so it may be called only once SetUp has booted the game.
    static ControllerGameFlow& Flow() { return *ControllerGameFlow::_pInstance(); }
    static const CollectableDeck* Deck(size_t index) {
        // Gives the address of the configuration's own deck, which the tests compare with the
        // pointer the flow hands back; an index past the end throws.
        return &GameData::_pCollections()->_pDecks()->_pItems().at(index);
    }
};

TEST_F(LandingPopupsTest, TheRateAppQuestionWaitsForALandingAndIsCountedOnce) {
    ControllerPlayerProfile::_pShowRateAppFlow(true);
    Flow().CalculateRequiredPopups();
    // True already before any popup is up, which is what holds the home's buttons back in the next
    // check.
    EXPECT_TRUE(ControllerGameFlow::_pShowingPopups());
    EXPECT_FALSE(Tap("HOME_STORY")) << "the buttons wait while the queue starts";
    ASSERT_TRUE(RunUntil([&] { return ShowsScreen("ScreenPopupHavingFun"); }, 3));
    // Showing the question clears its flag and raises its count, so the flag has to be set again
    // below to ask for a second one.
    EXPECT_FALSE(ControllerPlayerProfile::_pShowRateAppFlow());
    EXPECT_EQ(ControllerPlayerProfile::_pRateAppShownCount(), 1);
    // A second landing while the first queue runs starts no second queue.
    ControllerPlayerProfile::_pShowRateAppFlow(true);
    Flow().CalculateRequiredPopups();
    Run(1);
    ASSERT_TRUE(Tap("HAVINGFUN_NO"));
    // The queued landing follows as soon as the first question has gone.
    ASSERT_TRUE(RunUntil([] { return ControllerPlayerProfile::_pRateAppShownCount() == 2; }, 3));
    // Lets the second question come in for its tap, and gives a wrong third count time to appear.
    Run(1);
    ASSERT_TRUE(ShowsScreen("ScreenPopupHavingFun"));
    EXPECT_EQ(ControllerPlayerProfile::_pRateAppShownCount(), 2);
    ASSERT_TRUE(Tap("HAVINGFUN_NO"));
    ASSERT_TRUE(RunUntil([] { return !ControllerGameFlow::_pShowingPopups(); }, 3));
    EXPECT_TRUE(Tap("HOME_STORY"));
    EXPECT_EQ(Errors(), 0u) << driver->Command("state");
}

TEST_F(LandingPopupsTest, APopupOpenedAsTheScreenArrivesKeepsItsButtonsAndTheQueueWaitsForIt) {
    ASSERT_TRUE(Tap("HOME_STORY"));
    Run(1.5);
    ASSERT_TRUE(EnterFirstChapter());
    Run(1);
    ControllerGameFlow::_pScreenToLandOnFrontEnd(ScreenMap::_pInstance());
    // A marker's name holds the level's number counted from one, then the chapter's ID: index 0
    // gives MAP1.
    ASSERT_TRUE(Tap("MAP1QUIBBYSVILLAGE"));
    ASSERT_TRUE(RunUntil([&] { return ShowsScreen("ScreenPopupLevelInfo"); }, 3));
    // Set only once the level popup is up, so that the queue starts with another popup already in
    // front.
    ControllerPlayerProfile::_pShowRateAppFlow(true);
    Flow().CalculateRequiredPopups();
    Run(1);
    EXPECT_FALSE(ShowsScreen("ScreenPopupHavingFun")) << "the queue waits";
    ASSERT_TRUE(Tap("LEVEL_CLOSE")) << "for a popup whose close button stays pressable";
    ASSERT_TRUE(RunUntil([&] { return ShowsScreen("ScreenPopupHavingFun"); }, 3));
    EXPECT_EQ(ControllerPlayerProfile::_pRateAppShownCount(), 1);
}

TEST_F(LandingPopupsTest, CompletedDecksWaitStoredUntilALandingPutsTheirRewardsInThePendingList) {
    // Given a deck, this adds to the stored list rather than replacing it: two calls leave both
    // IDs joined by a semicolon. Without an argument it gives the first deck waiting.
    ControllerGameFlow::_pDeckCompletedPopupToShowWhenReturnToFrontEnd(Deck(0));
    ControllerGameFlow::_pDeckCompletedPopupToShowWhenReturnToFrontEnd(Deck(1));
    EXPECT_EQ(Stored(ControllerGameFlow::SAVEKEY_DECKS_COMPLETED_TO_SHOW), Deck(0)->_pId() + ";" + Deck(1)->_pId())
        << "a second deck completed before landing loses nothing";
    EXPECT_EQ(ControllerGameFlow::_pDeckCompletedPopupToShowWhenReturnToFrontEnd(), Deck(0));
    // A deck without rewards would make the empty pending list below prove nothing.
    ASSERT_FALSE(Deck(1)->GetCompletionRewardDisplays().empty());
    Flow().CalculateRequiredPopups();
    // Each deck's popup shows its rewards, which wait in the pending list until the player collects them.
    for (int deck = 0; deck < 2; ++deck) {
        ASSERT_TRUE(RunUntil([&] { return ShowsScreen("ScreenPopupDeckComplete"); }, 3)) << "deck " << deck;
        driver->Command("until ScreenPopupDeckComplete 5");
        ASSERT_TRUE(Tap("DECKCOMPLETE_COLLECT"));
        // Checked with no Run after the tap: collecting empties the pending list at once.
        EXPECT_TRUE(RewardManager::GetCachedRewards(eRewardSource::DECK_COMPLETE).empty());
    }
    ASSERT_TRUE(RunUntil([] { return !ControllerGameFlow::_pShowingPopups(); }, 3));
    EXPECT_EQ(ControllerGameFlow::_pDeckCompletedPopupToShowWhenReturnToFrontEnd(), nullptr);
    EXPECT_EQ(Stored(ControllerGameFlow::SAVEKEY_DECKS_COMPLETED_TO_SHOW), "");
}

}  // namespace
