// The item pages of the collections screen and of the shop make their item buttons when they first show, or when
// code first asks a page for them, and not when the screens register: a run that never opens them holds none.
#include "content/collections/collection_datas.h"
#include "content/collections/collection_item.h"
#include "content/config/game_data.h"
#include "features/collections/collection_item_button.h"
#include "features/collections/screen_collections.h"
#include "features/shop/screen_shop.h"
#include "platform/scene/scene_object.h"

#include "support/log_lines.h"
#include "support/whole_game.h"

#include <algorithm>

namespace {

class ItemPages : public WholeGameTest {
protected:
    ItemPages() : WholeGameTest(5) {}
};

size_t ItemButtons(SceneObject& root) {
    return root.GetComponentsInChildren<CollectionItemButton>(true).size();
}

}  // namespace

TEST_F(ItemPages, MakeTheirButtonsWhenFirstAskedForOrShownAndOnlyOnce) {
    ScreenCollections* collections = ScreenCollections::_pInstance();
    ScreenShop* shop = ScreenShop::_pInstance();
    ASSERT_TRUE(collections && shop);
    EXPECT_EQ(ItemButtons(collections->Object()), 0u);
    EXPECT_EQ(ItemButtons(shop->Object()), 0u);

    // Sent to an avatar before the screen has ever shown, the avatars' page finds its button; no other page is made.
    const CollectionData* avatars = GameData::_pCollections()->GetCollection(eCollectionType::AVATAR);
    ASSERT_TRUE(avatars && !avatars->_pCollectionItems().empty());
    LogLines log;
    ScreenCollections::ShowCollectionItem(*avatars->_pCollectionItems().front(), true);
    driver.Command("run 2");
    EXPECT_TRUE(collections->_pIsShowing());
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_EQ(ItemButtons(collections->Object()), avatars->_pCollectionItems().size());

    // The shop's page of a kind holds the items it sells once it shows; showing it again makes none twice.
    auto sold = [](eCollectionType type) {
        const auto& items = GameData::_pCollections()->GetCollection(type)->_pCollectionItems();
        return static_cast<size_t>(std::count_if(items.begin(), items.end(),
                                                 [](const CollectionItem* item) { return item->_pShowInCoinShop(); }));
    };
    const size_t soldAvatars = sold(eCollectionType::AVATAR), soldFrames = sold(eCollectionType::FRAME);
    ASSERT_GT(soldAvatars, 0u);
    const struct {
        ScreenShop::ePanelId page;
        size_t buttons;
    } steps[] = {{ScreenShop::ePanelId::AVATARS, soldAvatars},
                 {ScreenShop::ePanelId::FRAMES, soldAvatars + soldFrames},
                 {ScreenShop::ePanelId::AVATARS, soldAvatars + soldFrames}};
    for (const auto& step : steps) {
        ScreenShop::ShowPanelStatic(step.page, true, -1);
        driver.Command("run 2");
        EXPECT_TRUE(shop->_pIsShowing());
        EXPECT_EQ(ItemButtons(shop->Object()), step.buttons) << EnumName(step.page);
    }
    EXPECT_EQ(ItemButtons(collections->Object()), avatars->_pCollectionItems().size());
}
