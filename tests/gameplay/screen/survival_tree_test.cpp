/*
 * Builds a survival tree straight from its template to check its measurements, then shows a whole
 * screen to check how the tree arrives. The first test works on the tree alone: size, branches,
 * scrolling, then a rebuild through a second Init. The second goes through ScreenFacade and
 * follows the loading flag from the moment of showing until the tree exists.
 */
#include "gameplay/survival/survival_tree.h"
#include "game_table.h"
#include "platform/scene/templates.h"
#include "platform/widgets/rect_transform.h"

namespace {

class Survival : public GameTable {};

TEST_F(Survival, TheTreeFitsTheLevelAndItsLayersScrollByParallax) {
    SurvivalTree::RegisterTemplates();
    SceneObject* object = Templates::Instantiate(SurvivalTree::kTemplate, &screen->Object());
    ASSERT_TRUE(object);
    object->SetActive(true);
    SurvivalTree& tree = *object->GetComponent<SurvivalTree>();
    RoundLevel level = Level(eLevelType::SURVIVAL, false, 20);
    tree.Init(&level, 1200);
    // The figure matches 20 * 1200 = 24000 plus 1920, and both layers share it.
    EXPECT_FLOAT_EQ(tree._rectTransSurvivalTree->SizeDelta().y, 25920);
    EXPECT_FLOAT_EQ(tree._rectTransSurvivalTreeBehind->SizeDelta().y, 25920);
    // Branches on alternate sides from 200 up to below the top stretch where the chest arrives.
    SceneObject& branches = *tree._transSurvivalTreeBranches;
    // Guards the loop below, which would pass with nothing to look at if there were no branches.
    ASSERT_GT(branches.ChildCount(), 40u);
    float lowest = 1e9f, highest = -1e9f;
    for (size_t i = 0; i < branches.ChildCount(); ++i) {
        const float y = branches.Child(i).GetComponent<RectTransform>()->AnchoredPosition().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        if (i > 0)
            EXPECT_NE(branches.Child(i).LocalScale().x > 0, branches.Child(i - 1).LocalScale().x > 0)
                << "sides alternate";
    }
    EXPECT_FLOAT_EQ(lowest, 200);
    EXPECT_LT(highest, 24420);
    driver.RunSeconds(3.2);
    // Five moves bring the tree to -6000, which is 1200 a move, while the far layer covers only
    // 198 in the same time.
    for (int step = 0; step < 5; ++step) tree.MoveTopCardDown(false, nullptr, false);
    driver.RunSeconds(0.7);
    EXPECT_NEAR(tree._rectTransSurvivalFar->AnchoredPosition().y, -198, 0.5f);
    EXPECT_NEAR(tree._rectTransSurvivalTree->AnchoredPosition().y, -6000, 0.5f);
    // A new round grows a new tree: the old branches go first.
    const size_t before = branches.ChildCount();
    // The reference to the branch container is kept across this call, so Init must empty that
    // object and not replace it. Leftover branches would roughly double the count, well outside
    // the 30% allowed.
    tree.Init(&level, 1200);
    driver.Frame();
    EXPECT_NEAR(static_cast<float>(branches.ChildCount()), static_cast<float>(before), before * 0.3f);
}

TEST_F(Survival, TheScreenReportsItselfLoadingUntilItsTreeHasArrived) {
    // So that the transition into the round holds its second half until the tree stands behind the cards.
    RoundLevel level = Level(eLevelType::SURVIVAL, false, 20);
    screen->Configure(eGameMode::SINGLE_PLAYER_STORY, eGameRules::CLASSIC, &level);
    round->Configure(eGameMode::SINGLE_PLAYER_STORY, eGameRules::CLASSIC, 1, &level, 3, 1);
    ScreenFacade::Instance()->ShowScreen(screen, false, true);
    ASSERT_TRUE(screen->_pIsShowing());
    ASSERT_FALSE(screen->_pSurvivalTree());
    // Must be read before any frame runs, since the tree may arrive on the first one.
    EXPECT_TRUE(screen->_pIsLoadingAddressedAsset());
    for (int frame = 0; frame < 10 && !screen->_pSurvivalTree(); ++frame) driver.Frame();
    ASSERT_TRUE(screen->_pSurvivalTree());
    EXPECT_FALSE(screen->_pIsLoadingAddressedAsset());
}

}  // namespace
