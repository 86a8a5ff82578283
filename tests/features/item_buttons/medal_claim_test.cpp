// Claiming a medal from its button in the running game: with two tiers earned, the first claim's rewards show
// first, and the button offers the second tier again only once they have gone.
#include "content/collections/collection_datas.h"
#include "content/config/game_data.h"
#include "content/medals/medal_extensions.h"
#include "content/profile/collection_item_extensions.h"
#include "features/collections/collection_item_button_kinds.h"
#include "features/collections/collection_panels.h"
#include "features/collections/screen_collections.h"
#include "features/rewards/screen_popup_rewards.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "tutorial/controller/controller_ftue.h"
#include "ui/panels/panel_manager.h"

#include "support/whole_game.h"

namespace {

namespace M = CollectionItemSaveData_Medal_Extensions;

// No lessons: the medal lesson would hold the medal's button while it points at it.
struct NoLessons {
    NoLessons() { ControllerFtue::SetModuleFactories({}); }
    ~NoLessons() { ControllerFtue::SetModuleFactories(ControllerFtue::DefaultModuleFactories()); }
};

class MedalClaim : private NoLessons, public WholeGameTest {
protected:
    MedalClaim() : WholeGameTest(4) {}
    void Run(double seconds) { driver.Command("run " + std::to_string(seconds)); }
};

}  // namespace

TEST_F(MedalClaim, TheNextTiersOverlayWaitsUntilTheRewardsOfTheFirstHaveGone) {
    const Medal* medal = dynamic_cast<const Medal*>(
        GameData::_pCollections()->GetCollection(eCollectionType::MEDAL)->_pCollectionItems().front());
    ASSERT_TRUE(medal);
    for (int i = 0; i < 10000 && M::CurrentTier(*medal) < 1; ++i) M::AddProgress(*medal);
    ASSERT_GE(M::CurrentTier(*medal), 1) << "two tiers earned";
    ScreenCollections::ShowPanelStatic(ScreenCollections::ePanelId::MEDALS, true);
    Run(2);
    auto* page = ScreenCollections::_pInstance()->_pPanelManager()->GetPanel<CollectionPanel_Medals>();
    ASSERT_TRUE(page);
    CollectionItemButton_Medal* button = nullptr;
    for (CollectionItemButton* each : page->_pButtons())
        if (each->_pCollectionItem() == medal) button = dynamic_cast<CollectionItemButton_Medal*>(each);
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->_pClaimOverlayShowing());

    const std::string answer = driver.Command("tap COLLECTION_ITEM_" + medal->_pId());
    ASSERT_TRUE(answer.starts_with(R"({"ok":true)")) << answer;
    Run(1);
    ScreenPopupRewards* rewards = ScreenPopupRewards::_pInstance();
    ASSERT_TRUE(rewards && rewards->_pIsShowing());
    EXPECT_TRUE(M::CanClaim(*medal)) << "the second tier still waits";
    EXPECT_FALSE(button->_pClaimOverlayShowing()) << "not under the rewards of the first";
    ScreenBaseProject<>::KillPopUps();
    Run(0.5);
    EXPECT_FALSE(rewards->_pIsShowing());
    EXPECT_TRUE(button->_pClaimOverlayShowing());
}

// A medal just earned is new and waits to be collected: its tile shows Collect and not the new mark as well, which
// with the equipped mark stood over the medal's picture at once; a new medal with nothing to collect keeps its mark.
TEST_F(MedalClaim, ANewMedalWaitingToBeCollectedShowsCollectAndNoNewMark) {
    const std::vector<const CollectionItem*> medals =
        GameData::_pCollections()->GetCollection(eCollectionType::MEDAL)->_pCollectionItems();
    ASSERT_GE(medals.size(), 2u);
    const Medal* earned = dynamic_cast<const Medal*>(medals[0]);
    const Medal* seen = dynamic_cast<const Medal*>(medals[1]);
    ASSERT_TRUE(earned && seen);
    for (int i = 0; i < 10000 && !M::CanClaim(*earned); ++i) M::AddProgress(*earned);
    ASSERT_TRUE(M::CanClaim(*earned));
    CollectionItemSaveData_Extensions::SetNotifying(*earned, true);
    CollectionItemSaveData_Extensions::SetNotifying(*seen, true);
    ASSERT_FALSE(M::CanClaim(*seen));
    ScreenCollections::ShowPanelStatic(ScreenCollections::ePanelId::MEDALS, true);
    Run(2);
    auto* page = ScreenCollections::_pInstance()->_pPanelManager()->GetPanel<CollectionPanel_Medals>();
    ASSERT_TRUE(page);
    auto tile = [&](const Medal* medal) -> CollectionItemButton_Medal* {
        for (CollectionItemButton* each : page->_pButtons())
            if (each->_pCollectionItem() == medal) return dynamic_cast<CollectionItemButton_Medal*>(each);
        return nullptr;
    };
    auto marked = [](CollectionItemButton_Medal* button) {
        const SceneObject* pip = button->Object().Find("Pip");
        return pip && pip->IsActiveInHierarchy();
    };
    ASSERT_TRUE(tile(earned) && tile(seen));
    EXPECT_TRUE(tile(earned)->_pClaimOverlayShowing());
    EXPECT_FALSE(marked(tile(earned))) << "the new mark stands beside Collect";
    EXPECT_TRUE(marked(tile(seen))) << "a new medal with nothing to collect keeps its mark";
    // And Collect stands under the medal's picture, across the foot of its stage, and on the card.
    UiSystem::Current().Layout();
    auto bounds = [&](const char* path) {
        const SceneObject* part = tile(earned)->Object().Find(path);
        return part ? part->GetComponent<RectTransform>()->WorldBounds() : Rect{};
    };
    const Rect collect = bounds("Stage/Claim"), picture = bounds("Stage/Visual");
    const Rect card = tile(earned)->GetComponent<RectTransform>()->WorldBounds();
    ASSERT_GT(collect.width, 0);
    // It may touch the picture's foot, where the picture's own margin is, but not its lower half as it did.
    EXPECT_LE(collect.y + collect.height - picture.y, 0.1f * picture.height) << "Collect covers the medal's picture";
    EXPECT_GE(collect.y, card.y);
}
