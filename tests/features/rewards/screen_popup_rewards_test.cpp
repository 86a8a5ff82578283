// The rewards popup in a whole game: the box it shows for a source, the reveal one reward after another, collect
// granting only that source's rewards, and the box put back in every configuration.
#include "features/rewards/screen_popup_rewards.h"
#include "app/drive/driver.h"
#include "content/collections/reward_base.h"
#include "content/collections/reward_manager.h"
#include "content/profile/controller_player_profile.h"
#include "platform/base/json.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/rect_transform.h"
#include "support/past_first_lesson.h"
#include "tutorial/controller/controller_ftue.h"
#include "ui/screens/screen_facade.h"

#include <gtest/gtest.h>

namespace {

// Queues rewards in the shared reward manager, points the shared popup at one source and steps the
// game frame by frame to watch the reveal. Rewards are added before Configure, which picks the
// box; where there is a box, it must be tapped before the rewards come out. Collecting credits the
// player's profile and empties that source's queue, so the tests compare balances read just before
// the tap with those after it.
class RewardsPopup : public PastFirstLessonTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PastFirstLessonTest::SetUp());
        popup = ScreenPopupRewards::_pInstance();
        ASSERT_NE(popup, nullptr);
        RewardManager::InitRewards();
    }
    static std::string Ok() { return R"({"ok":true})"; }
    // The last text of the reward, its own chest look, stays empty here, so for these rewards the
    // source decides the box.
    static void Add(eRewardSource source, eRewardType type, int count, std::string item = {}) {
        RewardManager::AddReward(RewardDisplay(source, type, std::move(item), count, ""), true);
    }
    // NONE forces no box but does not forbid one: a completed level still arrives in its chest.
    // The single frame lets the overlay begin before a test looks at it.
    void Show(eRewardSource source) {
        popup->Configure(source, "", eBoxType::NONE);
        ScreenFacade::Instance()->ShowPopupOverlay(popup);
        driver->Frame();
    }
    // Asks the driver's state, not the popup, so a button counts only when the driver lists it.
    bool Reachable(const std::string& id) {
        JsonPtr state = Json::Parse(driver->Command("state"));
        for (const JsonPtr& button : state->Get("buttons")->Elements())
            if (button->Get("id")->String() == id) return true;
        return false;
    }
    // Steps until the button can be tapped; the seconds it took, or -1.
    double SecondsUntil(const std::string& id, double limit) {
        // Each frame counts as a sixtieth of a second, so a limit of 5 allows about 300 frames.
        // The check comes before the step, so a button that is already there gives 0, and callers
        // test for at least 0 to tell success from the -1 of a timeout.
        for (double waited = 0; waited < limit; waited += 1.0 / 60) {
            if (Reachable(id)) return waited;
            driver->Frame();
        }
        return -1;
    }

    ScreenPopupRewards* popup = nullptr;
};

TEST_F(RewardsPopup, SourcesComeInTheirOwnBoxAndAChestOfTheRewardsOwnLookWins) {
    const std::pair<eRewardSource, eBoxType> table[] = {
        {eRewardSource::LEVEL_COMPLETED, eBoxType::CHEST},
        {eRewardSource::BOSS_DEFEATED, eBoxType::CHEST},
        {eRewardSource::ALL_DAILY_QUESTS_COMPLETE, eBoxType::CHEST},
        {eRewardSource::TREASURE_VAULT, eBoxType::CHEST},
        {eRewardSource::MYSTERY_BOX, eBoxType::MYSTERY_BOX},
        {eRewardSource::DUEL_WINSTREAK_5, eBoxType::WINSTREAK_BOX},
        {eRewardSource::DUEL_WINSTREAK_3, eBoxType::NONE},
        {eRewardSource::DAILY_SPIN, eBoxType::NONE},
    };
    for (auto [source, box] : table) EXPECT_EQ(ScreenPopupRewards::BoxForSource(source), box) << EnumName(source);

    // The table gives the daily spin no box, so a box here can only come from the third argument.
    popup->Configure(eRewardSource::DAILY_SPIN, "", eBoxType::CHEST);
    EXPECT_TRUE(popup->_pShowBox()) << "a forced box shows for any source";
    // The source alone would give CHEST; the look named on this pending reward turns it into
    // CHEST_VISUAL.
    RewardManager::AddReward(RewardDisplay(eRewardSource::LEVEL_COMPLETED, eRewardType::COINS, "", 50, "wooden"), true);
    popup->Configure(eRewardSource::LEVEL_COMPLETED, "", eBoxType::NONE);
    EXPECT_EQ(popup->_pBoxType(), eBoxType::CHEST_VISUAL);
}

TEST_F(RewardsPopup, TheBoxOpensOnATapAndIsClosedAgainEvenWhenNothingIsPending) {
    Add(eRewardSource::LEVEL_COMPLETED, eRewardType::COINS, 100);
    Show(eRewardSource::LEVEL_COMPLETED);
    ASSERT_GE(SecondsUntil("REWARDS_BOX", 5), 0);
    ASSERT_EQ(driver->Command("until ScreenPopupRewards 5"), Ok());
    ASSERT_EQ(driver->Command("tap REWARDS_BOX"), Ok());
    EXPECT_TRUE(popup->_pBoxTapped());
    ASSERT_GE(SecondsUntil("REWARDS_COLLECT", 5), 0);
    // The pointer is kept and asked again after the second Configure, which shows that the same
    // chest object is closed again.
    const SceneObject* open = popup->Object().Find("Content/BoxLayer/Box/ChestOpen");
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->IsActiveSelf());
    const int coins = ControllerPlayerProfile::_pCoins();
    ASSERT_EQ(driver->Command("tap REWARDS_COLLECT"), Ok());
    // No frames are run between the tap and this check: the coins are granted with the tap, not
    // when the popup has gone.
    EXPECT_EQ(ControllerPlayerProfile::_pCoins(), coins + 100);
    driver->RunSeconds(1);

    // Nothing pending at all: the popup still shows a closed box, back in its place, waiting for a tap.
    ASSERT_EQ(RewardManager::_pNumCachedRewards(), 0);
    // The popup is reconfigured after a full opening, with its lid open and its box possibly
    // moved, so each part has to be put back even though there is no reward to lay out.
    popup->Configure(eRewardSource::LEVEL_COMPLETED, "", eBoxType::NONE);
    EXPECT_FALSE(open->IsActiveSelf());
    EXPECT_TRUE(popup->Object().Find("Content/BoxLayer/Box/ChestClosed")->IsActiveSelf());
    EXPECT_TRUE(popup->Object().Find("Content/BoxLayer/Box/TapToOpen")->IsActiveSelf());
    EXPECT_EQ(popup->Object().Find("Content/BoxLayer/Box")->GetComponent<RectTransform>()->AnchoredPosition(),
              Vector2(0, -200));
}

TEST_F(RewardsPopup, RewardsFlyInOneAfterAnotherAndCollectGrantsOnlyTheirSource) {
    Add(eRewardSource::DAILY_QUEST_EASY, eRewardType::COINS, 30);
    Add(eRewardSource::DAILY_QUEST_EASY, eRewardType::KEY, 2);
    Add(eRewardSource::DAILY_QUEST_EASY, eRewardType::POWERUP_FREEZE, 1);
    // A reward of another source, with the same type as the first, so that granting too much would
    // show in the coins: 530 in place of 30.
    Add(eRewardSource::DAILY_SPIN, eRewardType::COINS, 500);
    Show(eRewardSource::DAILY_QUEST_EASY);
    const std::vector<RewardBase*> visuals = popup->RewardVisuals();
    ASSERT_EQ(visuals.size(), 3u) << "only the source's own rewards show";
    // Each starts half a second (counted a third faster) after the one before it.
    std::vector<int> started(3, -1);
    // Notes the first frame in which each reward is seen started and stops at the third; 240
    // frames, or 4 seconds, is the limit.
    for (int frame = 0; frame < 240 && started[2] < 0; ++frame) {
        driver->Frame();
        for (size_t i = 0; i < 3; ++i)
            if (started[i] < 0 && visuals[i]->_pStarted()) started[i] = frame;
    }
    ASSERT_GE(started[2], 0);
    EXPECT_LT(started[0], started[1]);
    // Half a second at 1.33 times the speed is about 22.6 frames, so with the tolerance of 2 a gap
    // of 21 to 24 frames passes.
    EXPECT_NEAR(started[1] - started[0], 0.5 / 1.33 * 60, 2);
    EXPECT_NEAR(started[2] - started[1], 0.5 / 1.33 * 60, 2);
    // Looked at in the very frame the third reward starts, while it still has to fly in.
    EXPECT_FALSE(popup->_pTapPromptShowing()) << "the prompt waits for the whole reveal";
    ASSERT_GE(SecondsUntil("REWARDS_COLLECT", 3), 0);

    const int coins = ControllerPlayerProfile::_pCoins();
    const int keys = ControllerPlayerProfile::_pKeys();
    const int freezes = ControllerPlayerProfile::GetPowerUpCount("FREEZE");
    ASSERT_EQ(driver->Command("until ScreenPopupRewards 5"), Ok());
    ASSERT_EQ(driver->Command("tap REWARDS_COLLECT"), Ok());
    EXPECT_EQ(ControllerPlayerProfile::_pCoins(), coins + 30);
    EXPECT_EQ(ControllerPlayerProfile::_pKeys(), keys + 2);
    EXPECT_EQ(ControllerPlayerProfile::GetPowerUpCount("FREEZE"), freezes + 1);
    // The spin's reward must survive the collecting, because its own popup has yet to show it.
    EXPECT_EQ(RewardManager::GetCachedRewards(eRewardSource::DAILY_SPIN).size(), 1u) << "another source still waits";
    EXPECT_TRUE(RewardManager::GetCachedRewards(eRewardSource::DAILY_QUEST_EASY).empty());
}

// A card waits unseen for its turn, and each grows in the middle of the panel before it settles in its slot: cards
// drawn in their slots from the start stood over the card being shown, which grew in its own slot, over its
// neighbour's.
TEST_F(RewardsPopup, EachCardWaitsUnseenAndGrowsInThePanelsMiddle) {
    Add(eRewardSource::LEVEL_COMPLETED, eRewardType::CUSTOMISATION_FRAME, 1, "FR_OCEAN");
    Add(eRewardSource::LEVEL_COMPLETED, eRewardType::COINS, 50);
    Add(eRewardSource::LEVEL_COMPLETED, eRewardType::KEY, 1);
    Show(eRewardSource::LEVEL_COMPLETED);
    ASSERT_GE(SecondsUntil("REWARDS_BOX", 5), 0);
    ASSERT_EQ(driver->Command("tap REWARDS_BOX"), Ok());
    const std::vector<RewardBase*> visuals = popup->RewardVisuals();
    ASSERT_EQ(visuals.size(), 3u);
    const SceneObject* rows = popup->Object().Find("Content/Rewards");
    ASSERT_TRUE(rows);
    // Uses world bounds because the cards and the panel have different parents, so their local
    // positions cannot be compared.
    auto middle = [](const SceneObject& object) {
        return object.GetComponent<RectTransform>()->WorldBounds().Center();
    };
    std::vector<float> largest(3, 0);
    std::vector<Vector2> largestAt(3);
    std::vector<int> shownEarly(3, -1);
    // Follows all three cards for 360 frames, 6 seconds. Until a card starts, only its visibility
    // matters; from then on its largest scale is recorded together with where it stood at that
    // moment.
    for (int frame = 0; frame < 360; ++frame) {
        driver->Frame();
        for (size_t i = 0; i < 3; ++i) {
            if (!visuals[i]->_pStarted()) {
                const CanvasGroup* fade = visuals[i]->Object().GetComponent<CanvasGroup>();
                // A card is unseen when it or a parent is inactive, or when its group's alpha is
                // 0. Without a canvas group nothing fades it, so being active is enough to count
                // as shown. Only the first such frame is kept.
                if (visuals[i]->Object().IsActiveInHierarchy() && (!fade || fade->Alpha() > 0) && shownEarly[i] < 0)
                    shownEarly[i] = frame;
                continue;
            }
            // The scale is read from the animated transform's object, which is the part that
            // grows, not from the visual's own object.
            SceneObject& card = visuals[i]->_pRectTransAnim()->Object();
            // The strict comparison keeps the first frame of the peak, before the card moves off
            // to its slot at a smaller scale.
            if (card.LocalScale().x > largest[i]) largest[i] = card.LocalScale().x, largestAt[i] = middle(card);
        }
    }
    const Vector2 centre = middle(*rows);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(shownEarly[i], -1) << "card " << i << " shows in its slot before its turn";
        // The largest scale starts at 0, so a card that never started fails here as well as one
        // that hardly grew.
        EXPECT_GT(largest[i], 1.9f) << "card " << i;
        EXPECT_NEAR(largestAt[i].x, centre.x, 10) << "card " << i << " grows away from the panel's middle";
        EXPECT_NEAR(largestAt[i].y, centre.y, 10) << "card " << i;
    }
    // And each then settles in its own slot, left to right.
    EXPECT_LT(middle(visuals[0]->_pRectTransAnim()->Object()).x, middle(visuals[1]->_pRectTransAnim()->Object()).x);
    EXPECT_LT(middle(visuals[1]->_pRectTransAnim()->Object()).x, middle(visuals[2]->_pRectTransAnim()->Object()).x);
}

TEST_F(RewardsPopup, ClosingTheRevealAnyOtherWayGrantsNothing) {
    Add(eRewardSource::DAILY_QUEST_EASY, eRewardType::COINS, 30);
    Show(eRewardSource::DAILY_QUEST_EASY);
    // Leaves the reveal time to play without a tap on collect, so the closing below meets a reward
    // already on show.
    driver->RunSeconds(3);
    const int coins = ControllerPlayerProfile::_pCoins();
    ScreenBaseProject<>::KillPopUps();
    driver->RunSeconds(1);
    EXPECT_EQ(ControllerPlayerProfile::_pCoins(), coins);
    // The reward stays queued, so closing the popup loses nothing and the source can be shown
    // again.
    EXPECT_EQ(RewardManager::GetCachedRewards(eRewardSource::DAILY_QUEST_EASY).size(), 1u);
}

// The reveal stands on its cream panel: the rewards, the collect button and a box that lands stay inside it, so
// nothing of the screen behind shows between them.
TEST_F(RewardsPopup, EverythingTheRevealShowsStandsOnItsPanel) {
    const SceneObject* back = popup->Object().Find("Content/Panel");
    ASSERT_TRUE(back);
    // Compares opposite corners: index 0 holds the smallest x and y and index 2 the largest. The
    // panel's corners are read on every call, so the check follows a panel that moves, and a part
    // that just touches the edge still passes.
    auto inside = [&](const SceneObject& object, const char* what) {
        const Corners panel = back->GetComponent<RectTransform>()->WorldCorners();
        const Corners part = object.GetComponent<RectTransform>()->WorldCorners();
        EXPECT_TRUE(part[0].x >= panel[0].x && part[0].y >= panel[0].y && part[2].x <= panel[2].x &&
                    part[2].y <= panel[2].y)
            << what << " leaves the panel";
    };
    // One source without a box and one with a chest, since the box takes up room on the same
    // panel.
    for (const eRewardSource source : {eRewardSource::DAILY_SPIN, eRewardSource::LEVEL_COMPLETED}) {
        Add(source, eRewardType::COINS, 100);
        Add(source, eRewardType::KEY, 1);
        Add(source, eRewardType::POWERUP_HAMMER, 2);
        Show(source);
        if (popup->_pShowBox()) {
            ASSERT_GE(SecondsUntil("REWARDS_BOX", 5), 0);
            ASSERT_EQ(driver->Command("tap REWARDS_BOX"), Ok());
        }
        ASSERT_GE(SecondsUntil("REWARDS_COLLECT", 10), 0) << EnumName(source);
        // The collect button can be reachable while parts are still moving; the extra second lets
        // them come to rest before they are measured.
        driver->RunSeconds(1);
        for (RewardBase* visual : popup->RewardVisuals()) inside(visual->Object(), "a reward");
        inside(*popup->Object().Find("Content/TapPrompt/Collect"), "the collect button");
        if (popup->_pShowBox()) inside(*popup->Object().Find("Content/BoxLayer/Box"), "the box");
        // Collecting empties this source and sends the popup away, so the next pass starts with a
        // fresh reveal.
        ASSERT_EQ(driver->Command("tap REWARDS_COLLECT"), Ok());
        driver->RunSeconds(1);
    }
}

}  // namespace
