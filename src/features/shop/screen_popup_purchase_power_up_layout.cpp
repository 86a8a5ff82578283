// The power-up purchase's look: its name on the ribbon, the power-up large and what it does, the counter between a
// minus and a plus, and the buy button with the price of them all.
#include "features/shop/screen_popup_purchase_power_up.h"
#include "features/shop/shop_layout_parts.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/cost/coin_cost.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

// Builds the widgets once; Configure and Refresh fill them for each power-up. The column's pieces
// are 420, 200, 180 and 220 units tall with three gaps of 26, together 1098, so the panel's 1398
// leaves 300 for the space above and below. A change to one of these heights has to be carried
// over to the panel.
void ScreenPopupPurchasePowerUp::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    // The panel ends 150 units below Buy, as other popups end below their last piece.
    auto popup = theme::Popup(root, {.ribbon = true, .width = 1100, .height = 1398});
    _rectPopup = &popup.panel.Rect();
    _txtName = popup.title;
    popup.close->_id = "BUYPOWERUP_CLOSE";
    // Closes without a callback, so leaving this way never reaches Purchase and spends nothing.
    popup.close->_OnClick.Subscribe(*this, [this] {
        if (IsPopupInteractable()) ClosePopup();
    });
    auto column = popup.body.Column("Lines", {.spacing = 26, .align = Alignment::UpperCenter});
    column.Fill(0, 0, 0, 0);
    auto stage = column.Child("Stage").Size(520, 420);
    theme::Slab(stage, theme::kSky, {.radius = 80, .lip = 24});
    _imgPowerUpIcon = &stage.Picture("Icon", "noto/hammer", 320);
    _imgPowerUpIcon->SetRaycastTarget(false);
    _txtDescription = &column.Label("Description", "", theme::Body(58, TextAlign::Center), {960, 200});

    auto counter = column.Row("Counter", {.spacing = 40});
    counter.Size(800, 180);
    // Kept so that Configure can hide the minus, the count and the plus together; the purchase is
    // then for the count of 1 that Configure sets.
    _goCounter = &counter.Object();
    _btnMinus = &theme::RoundButton(counter, "Minus", theme::kSky, "mingcute/left-fill", 160);
    _btnMinus->_id = "BUYPOWERUP_MINUS";
    _btnMinus->_OnClick.Subscribe(this, &ScreenPopupPurchasePowerUp::OnBtnMinus);
    auto countSlot = counter.Child("Count").Size(220, 160);
    theme::Slab(countSlot, theme::kInkTone, {.radius = 50, .lip = 0, .gloss = false});
    // Starts at 1 like the count itself, and Refresh rewrites it after each step.
    _txtCount = &countSlot.Label("Text", "1", theme::Title(90), {200, 140});
    _btnPlus = &theme::RoundButton(counter, "Plus", theme::kSky, "mingcute/right-fill", 160);
    _btnPlus->_id = "BUYPOWERUP_PLUS";
    _btnPlus->_OnClick.Subscribe(this, &ScreenPopupPurchasePowerUp::OnBtnPlus);

    auto& buy = theme::Button(column, "Buy", theme::kLeaf, {.id = "BUYPOWERUP_BUY", .width = 640, .height = 220});
    // The button gets no text of its own, because its face carries two pieces: the word and,
    // pinned to the opposite edge, the price.
    theme::Node face(buy.Object());
    auto& word =
        face.Label("Text", ProjectLocalisationFacade::GetLocalisedText("Shop.Buy"), theme::Title(84), {560, 110});
    theme::Node(word.Object()).Pin({0.5f, 1}, {0, -22});
    word.SetRaycastTarget(false);
    // Refresh sets this to the price of all the chosen power-ups, so it follows the plus and minus
    // buttons.
    _coinCost = &ShopLayout::Price(face, "Cost", 58, {320, 72});
    theme::Node(_coinCost->Object()).Pin({0.5f, 0}, {0, 34});
    // The button stays pressable when coins are short; OnBtnPurchase then answers with the
    // not-enough-coins message.
    buy._OnClick.Subscribe(this, &ScreenPopupPurchasePowerUp::OnBtnPurchase);
}
