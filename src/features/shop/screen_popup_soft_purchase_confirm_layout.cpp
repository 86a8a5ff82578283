// The item purchase's look: the item large on the cream panel, its name, and the buy button with the price.
#include "features/collections/collection_item_popup_header.h"
#include "features/shop/screen_popup_soft_purchase_confirm.h"
#include "features/shop/shop_layout_parts.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/cost/coin_cost.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

// Fills the header, price and button pointers, which stay null until this has run. The price is
// laid out here without an amount.
void ScreenPopupSoftPurchaseConfirm::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto popup = theme::Popup(root, {.title = ProjectLocalisationFacade::GetLocalisedText("Shop.BuyItem.Title"),
                                     .width = 1100,
                                     .height = kPanelHeight});
    _rectPopup = &popup.panel.Rect();
    popup.close->_id = "SOFTPURCHASE_CLOSE";
    // Taps on the close button are ignored while the popup isn't interactable, so they can't close
    // it at the wrong moment.
    popup.close->_OnClick.Subscribe(*this, [this] {
        if (IsPopupInteractable()) ClosePopup();
    });
    auto column = popup.body.Column("Lines", {.spacing = 30, .align = Alignment::UpperCenter});
    column.Fill(0, 0, 0, 40);
    auto& header = CollectionItemPopupHeader::Build(column, 1060, 560);
    _collectionItemHeader = &header;

    auto& buy = theme::Button(column, "Buy", theme::kLeaf, {.id = "SOFTPURCHASE_BUY", .width = 640, .height = 220});
    _btnPurchase = &buy;
    theme::Node face(buy.Object());
    auto& word =
        face.Label("Text", ProjectLocalisationFacade::GetLocalisedText("Shop.Buy"), theme::Title(84), {560, 110});
    // On the 220-high face the word hangs 22 units below the top edge and the price stands 34
    // above the bottom one; a change of the button's height moves them apart or together.
    theme::Node(word.Object()).Pin({0.5f, 1}, {0, -22});
    // The word lies over the button's face, so it must not take the taps meant for the button.
    word.SetRaycastTarget(false);
    _coinCost = &ShopLayout::Price(face, "Cost", 58, {320, 72});
    theme::Node(_coinCost->Object()).Pin({0.5f, 0}, {0, 34});
    buy._OnClick.Subscribe(this, &ScreenPopupSoftPurchaseConfirm::OnBtnPurchase);
}
