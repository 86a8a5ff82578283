/*
 * Asks the player to confirm buying a mystery box for coins, then carries out the purchase.
 * BuildLayout creates the popup and wires its two buttons, and OnShowScreen fills in the price.
 * The buy button closes the popup and hands the purchase to ClosePopup as a callback, which spends
 * the coins, grants the contents and opens the rewards popup over the screen.
 */
#include "features/shop/screen_popup_mystery_box_purchase_confirm.h"

#include "content/collections/reward_manager.h"
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "features/deals/controller_featured_shop.h"
#include "features/rewards/screen_popup_rewards.h"
#include "features/shop/shop_layout_parts.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/sound/sound_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/cost/coin_cost.h"
#include "ui/frame/screen_canvas.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/parts.h"

void ScreenPopupMysteryBoxPurchaseConfirm::OnShowScreen() {
    ScreenBaseProject<ScreenPopupMysteryBoxPurchaseConfirm>::OnShowScreen();
    // The price is read again at each showing, as BuildLayout creates the cost part without an
    // amount. BuyMysteryBox charges from the same getter.
    if (_cost) _cost->SetCost(GameData::_pMysteryBoxCoinCost());
}

void ScreenPopupMysteryBoxPurchaseConfirm::OnBtnPurchase() {
    if (!IsPopupInteractable()) return;
    // The callback captures nothing and calls a static method, so the purchase uses no state of
    // this popup.
    ClosePopup([] { BuyMysteryBox(); });
}

void ScreenPopupMysteryBoxPurchaseConfirm::BuyMysteryBox() {
    ControllerPlayerProfile::SpendCoins(GameData::_pMysteryBoxCoinCost(), eSpendCoinsPlacement::MYSTERY_BOX, "");
    SoundFacade::PlayOneShot("GUI_SPEND_COINS");
    // InitRewards comes before AddRewards, so that the box's contents are added to a set already
    // prepared.
    RewardManager::InitRewards();
    RewardManager::AddRewards(ControllerFeaturedShop::GetMysteryBoxRewards(), true);
    if (auto* rewards = ScreenPopupRewards::_pInstance()) {
        rewards->Configure(eRewardSource::MYSTERY_BOX, "", eBoxType::NONE);
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(rewards);
    }
    // The contents are the player's at once; the rewards popup only reveals them.
    RewardManager::FlushRewards(eRewardSource::INVALID);
}

void ScreenPopupMysteryBoxPurchaseConfirm::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto popup = theme::Popup(
        root,
        {.title = ProjectLocalisationFacade::GetLocalisedText("Shop.MysteryBox.Title"), .width = 1100, .height = 1300});
    _rectPopup = &popup.panel.Rect();
    popup.close->_id = "MYSTERYBOX_CLOSE";
    // Closing here passes no callback, so nothing is spent or granted.
    popup.close->_OnClick.Subscribe(*this, [this] {
        if (IsPopupInteractable()) ClosePopup();
    });
    auto column = popup.body.Column("Lines", {.spacing = 30, .align = Alignment::UpperCenter});
    column.Fill(0, 0, 0, 40);
    auto stage = column.Child("Box").Size(600, 520);
    stage.Picture("Glow", "noto/sparkles", 560).SetRaycastTarget(false);
    stage.Picture("Package", "noto/package", 420).SetRaycastTarget(false);
    auto& question = stage.Picture("Question", "noto/red-question-mark", 200);
    question.SetRaycastTarget(false);
    question.Rect().SetAnchoredPosition({170, 150});
    column.Label("Info", ProjectLocalisationFacade::GetLocalisedText("Shop.MysteryBox.Confirm"),
                 theme::Body(58, TextAlign::Center), {960, 160});
    auto& buy = theme::Button(column, "Buy", theme::kLeaf, {.id = "MYSTERYBOX_BUY", .width = 640, .height = 220});
    theme::Node face(buy.Object());
    auto& word =
        face.Label("Text", ProjectLocalisationFacade::GetLocalisedText("Shop.Buy"), theme::Title(84), {560, 110});
    theme::Node(word.Object()).Pin({0.5f, 1}, {0, -22});
    // The word lies over the button's face; as a raycast target it could take the touch meant for
    // the button.
    word.SetRaycastTarget(false);
    _cost = &ShopLayout::Price(face, "Cost", 58, {320, 72});
    // The word is pinned to the top edge and the price to the bottom, with offsets of opposite
    // sign (-22 and 34) that move both inward.
    theme::Node(_cost->Object()).Pin({0.5f, 0}, {0, 34});
    buy._OnClick.Subscribe(this, &ScreenPopupMysteryBoxPurchaseConfirm::OnBtnPurchase);
}
