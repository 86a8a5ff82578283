// Prize chests through the whole running game: a collection category's chest previews its prize until every item is
// owned, is claimed once, then stands grey and open; the category's header stays in sight while its grid scrolls
// under the page's top and folds the grid away; a leaderboard row's chest shows its place's prize.
#include "content/collections/clickable_chest.h"
#include "app/drive/driver.h"
#include "content/collections/collection_datas.h"
#include "content/collections/collection_item.h"
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "features/chests/screen_popup_chest_contents.h"
#include "features/collections/collection_panel_category.h"
#include "features/collections/collection_panels.h"
#include "features/collections/screen_collections.h"
#include "features/rewards/screen_popup_rewards.h"
#include "platform/base/json.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "social/leaderboards/leaderboard_entry_display.h"
#include "support/temp_folder.h"
#include "ui/buttons/project_button.h"
#include "ui/panels/panel_manager.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/node.h"

#include "support/whole_game.h"

#include <gtest/gtest.h>

namespace {

class Chests : public WholeGameTest {
protected:
    Chests() : WholeGameTest(4) {}
    void Run(double seconds) { driver.Command("run " + std::to_string(seconds)); }
    bool CanTap(const std::string& id) {
        JsonPtr state = Json::Parse(driver.Command("state"));
        for (const JsonPtr& button : state->Get("buttons")->Elements())
            if (button->Get("id")->String() == id) return true;
        return false;
    }
    void Tap(const std::string& id) {
        ASSERT_TRUE(CanTap(id)) << id << " in " << driver.Command("state");
        driver.Command("tap " + id);
        Run(1.5);
    }
    // The banners page, its one category given a prize chest.
    CollectionPanelCategory& BannersWithPrize() {
        ScreenCollections::ShowPanelStatic(ScreenCollections::ePanelId::BANNERS, true);
        Run(2);
        auto* page = ScreenCollections::_pInstance()->_pPanelManager()->GetPanel<CollectionPanel_Banners>();
        CollectionPanelCategory& category = *page->_categoryTemplate;
        category.SetCategory(prize);
        category._header->SetActive(true);
        category._buttonsMask->SetEnabled(true);
        category.UpdateNumUnlockedAndClaimState();
        Run(0.5);
        return category;
    }
    static bool Showing(const ScreenBase<>* screen) { return screen && screen->_pIsShowing(); }

    const CollectionItemCategory prize{"BANNERS", "Collections.Banners.Plural", "QUIBBYSVILLAGE_BOSS_2"};
    const std::string chestId = "COLLECTIONS_BANNERS_CATEGORY_CHEST";
};

}  // namespace

TEST_F(Chests, ACategoryChestPreviewsItsPrizeUntilAllIsOwnedThenPaysOnceAndStandsGreyAndOpen) {
    CollectionPanelCategory& category = BannersWithPrize();
    ClickableChest& chest = *category._clickableChest;
    EXPECT_EQ(category._pClaimState(), CollectionPanelCategory::eClaimState::INCOMPLETE);
    EXPECT_FALSE(category._goClaimReward->IsActiveSelf());
    EXPECT_EQ(chest._imgChestClosed->PictureName(), "art/chests/golden-closed");

    // Not all owned: a tap previews the prize, and the chest opens and grows while the preview shows.
    Tap(chestId);
    ScreenPopupChestContents* preview = ScreenPopupChestContents::_pInstance();
    ASSERT_TRUE(Showing(preview));
    EXPECT_EQ(preview->RewardCount(), 3u);
    EXPECT_TRUE(chest._imgChestOpen->Object().IsActiveSelf());
    EXPECT_FLOAT_EQ(chest._pScale(), 1.5f);
    EXPECT_FALSE(ControllerPlayerProfile::GetHasClaimedCollectionCategoryReward(eCollectionType::BANNER, "BANNERS"));
    Tap("CHESTCONTENTS_CLOSE");
    EXPECT_FALSE(Showing(preview));
    EXPECT_TRUE(chest._imgChestClosed->Object().IsActiveSelf());
    EXPECT_FLOAT_EQ(chest._pScale(), 1.0f);

    // Every banner owned: the claim marker shows, and the tap pays the prize through the rewards popup.
    for (const CollectionItem* item :
         GameData::_pCollections()->GetCollection(eCollectionType::BANNER)->_pCollectionItems())
        item->SetOwned(true, false);
    category._parentCollectionPanel->SetButtonsVisibility();
    category.UpdateNumUnlockedAndClaimState();
    EXPECT_EQ(category._pClaimState(), CollectionPanelCategory::eClaimState::READY_TO_CLAIM);
    EXPECT_TRUE(category._goClaimReward->IsActiveSelf());
    Tap(chestId);
    EXPECT_FALSE(Showing(preview));
    ASSERT_TRUE(Showing(ScreenPopupRewards::_pInstance()));
    EXPECT_TRUE(ControllerPlayerProfile::GetHasClaimedCollectionCategoryReward(eCollectionType::BANNER, "BANNERS"));
    ScreenBaseProject<>::KillPopUps();
    Run(1.5);

    // Claimed: grey, open, without its glow, and no longer pressable.
    EXPECT_EQ(category._pClaimState(), CollectionPanelCategory::eClaimState::CLAIMED);
    EXPECT_TRUE(category._goRewardClaimed->IsActiveSelf());
    EXPECT_FALSE(category._goClaimReward->IsActiveSelf());
    EXPECT_TRUE(chest._imgChestOpen->Object().IsActiveSelf());
    EXPECT_FLOAT_EQ(chest._imgChestOpen->GetColor().r, 0.7f);
    EXPECT_FALSE(chest._pImgGlow()->Object().IsActiveSelf());
    EXPECT_FALSE(chest._pButton()->_pInteractable());
    EXPECT_FALSE(CanTap(chestId));
}

TEST_F(Chests, TheCategoryHeaderStaysInSightWhileItsGridScrollsAndFoldsTheGridAway) {
    CollectionPanelCategory& category = BannersWithPrize();
    RectTransform& content = *category.Object().Parent()->GetComponent<RectTransform>();
    const float rest = content.AnchoredPosition().y;
    auto offset = [&] { return category._headerYOfsetter->AnchoredPosition().y; };
    EXPECT_FLOAT_EQ(offset(), 0);

    // Scrolled 600 up: the category's top lies above the page's, and the header is held there.
    content.SetAnchoredPosition({0, rest + 600});
    Run(0.1);
    EXPECT_NEAR(offset(), -590, 2) << "the category starts 10 below the content's top";
    EXPECT_NEAR(category._buttonsMask->PaddingTop(), 540, 2);

    // Near the category's end the header is pushed up with it, keeping a row's height below it.
    const float height = category.GetComponent<RectTransform>()->LocalRect().height;
    content.SetAnchoredPosition({0, rest + height});
    Run(0.1);
    EXPECT_LT(offset(), -(height - 1200));
    EXPECT_GT(offset(), -height);

    // Folded, the grid hides and the header returns to its place.
    content.SetAnchoredPosition({0, rest + 600});
    Run(0.1);
    Tap("COLLECTIONS_BANNERS_CATEGORY");
    EXPECT_FALSE(category._pIsExpanded());
    EXPECT_FALSE(category._buttonsLayoutGroup->Object().IsActiveSelf());
    EXPECT_FLOAT_EQ(offset(), 0);
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(category._transExpandCollapseIcon->Object().LocalRotation()).z), 0, 0.5);
    Tap("COLLECTIONS_BANNERS_CATEGORY");
    EXPECT_TRUE(category._buttonsLayoutGroup->Object().IsActiveSelf());
}

TEST_F(Chests, ALeaderboardRowShowsItsPlacesPrizeChestAndPreviewsIt) {
    auto& holder = SceneObject::Create("Rows");
    holder.AddComponent<RectTransform>();
    LeaderboardEntryDisplayOnline& row = LeaderboardEntryDisplayOnline::BuildOnline(theme::Node(holder), "Row1");
    struct Case {
        const char* reward;
        bool shown;
        const char* picture;
    };
    for (const Case& c : {Case{"DUEL_WINSTREAK_5_RARE", true, "art/chests/royal-closed"},
                          Case{"NO_SUCH_REWARD", false, ""}, Case{"", false, ""}}) {
        row.SetEntry(0, "1", "ANN", "300", "AV_FOX", "", c.reward, 0, Color::White(), false);
        EXPECT_EQ(row._sceneObjectChest->IsActiveSelf(), c.shown) << c.reward;
        if (c.shown) EXPECT_EQ(row._clickableChest->_imgChestClosed->PictureName(), c.picture);
        EXPECT_EQ(row._clickableChest->_pRewardID(), c.reward);
    }
    // A row without a prize previews nothing; with one, its chest opens the preview.
    row._clickableChest->OnBtnClicked();
    Run(0.5);
    EXPECT_FALSE(Showing(ScreenPopupChestContents::_pInstance()));
    row.SetEntry(0, "1", "ANN", "300", "AV_FOX", "", "DUEL_WINSTREAK_5", 0, Color::White(), false);
    row._clickableChest->_pButton()->_OnClick.Raise();
    Run(0.5);
    ASSERT_TRUE(Showing(ScreenPopupChestContents::_pInstance()));
    EXPECT_EQ(ScreenPopupChestContents::_pInstance()->RewardCount(), 2u);
}
