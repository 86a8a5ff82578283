// A lesson waits for a bought item's equip offer: between the purchase popup closing and the offer showing no
// popup shows, and a lesson that took that moment would open over the offer and hide its question.
#include "app/drive/driver.h"
#include "content/collections/collection_datas.h"
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "features/shop/shop_panel.h"
#include "platform/base/json.h"
#include "support/player_at_home.h"
#include "tutorial/modules/ftue_lesson_tools.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

class LessonsAndOffers : public GameAtHomeTest {
protected:
    std::set<std::string> Screens() {
        std::set<std::string> names;
        const JsonPtr state = Json::Parse(driver->Command("state"));
        for (const JsonPtr& name : state->Get("screens")->Elements()) names.insert(name->String());
        return names;
    }
};

TEST_F(LessonsAndOffers, TheFrontEndIsNotQuietUntilABoughtItemsEquipOfferHasShown) {
    const CollectionDatas* collections = GameData::_pCollections();
    ASSERT_TRUE(collections);
    const CollectionItem* item = nullptr;
    for (const CollectionItem* candidate : collections->GetCollection(eCollectionType::AVATAR)->_pCollectionItems())
        if (!candidate->_pIsOwned() && candidate->_pCoinCost() > 0 &&
            candidate->_pCoinCost() <= ControllerPlayerProfile::_pCoins())
            item = item ? item : candidate;
    ASSERT_TRUE(item);
    ShopPanel::ShowPurchaseCollectionItemConfirm(*item, true, std::nullopt, {}, {}, eSpendCoinsPlacement::SHOP);
    ASSERT_EQ(driver->Command("until ScreenPopupSoftPurchaseConfirm 5"), R"({"ok":true})");
    driver->RunSeconds(0.5);
    EXPECT_TRUE(LessonTools::IsFrontEndQuiet());
    ASSERT_EQ(driver->Command("tap SOFTPURCHASE_BUY"), R"({"ok":true})");
    // Frame by frame until the offer shows: never quiet in between, though for a moment no popup shows.
    bool gap = false;
    for (int frame = 0; frame < 240 && !Screens().contains("ScreenPopupDialogue"); ++frame) {
        EXPECT_FALSE(LessonTools::IsFrontEndQuiet()) << "frame " << frame;
        gap = gap || !ScreenBaseProject<>::ArePopupsShowing();
        driver->Frame();
    }
    ASSERT_TRUE(Screens().contains("ScreenPopupDialogue"));
    EXPECT_TRUE(gap) << "the offer follows the purchase popup after a pause";
    EXPECT_TRUE(item->_pIsOwned());
    driver->RunSeconds(1);
    ASSERT_EQ(driver->Command("tap DIALOGUE_NO"), R"({"ok":true})");
    driver->RunSeconds(1);
    EXPECT_TRUE(LessonTools::IsFrontEndQuiet());
}

}  // namespace
