// The gift box's look: a wrapped gift over its coins and the collect button, or an hourglass over the time left.
#include "features/gift_box/screen_popup_gift_box.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

// Builds both states as sibling columns in the same popup body and keeps a pointer to each one's
// object, so that changing state only means switching which column is active. The labels and the
// collect button are kept too, because their contents are filled in after the layout exists.
void ScreenPopupGiftBox::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto popup = theme::Popup(root, {.title = Text("GiftBox.Title"), .width = 1200, .height = 1500});
    _rectPopup = &popup.panel.Rect();
    popup.close->_id = "GIFTBOX_CLOSE";
    popup.close->_OnClick.Subscribe(this, &ScreenPopupGiftBox::OnBtnClose);

    // Ready: the gift, what is in it, and the button that takes it.
    auto ready = popup.body.Column("Ready", {.spacing = 40, .align = Alignment::UpperCenter});
    // The 40 here is the same gap that kReadyTop adds to the body's top at 150. The panel's fitted
    // height is measured from that constant, so the two must change together.
    ready.Fill(0, 0, 0, 40);
    _transReady = &ready.Object();
    ready.Label("Message", Text("GiftBox.Ready"), theme::Body(64, TextAlign::Center), {1000, 110});
    auto gift = ready.Child("Gift").Size(600, 560);
    gift.Picture("Sunburst", "art/ui/sunburst", 640).SetColor(theme::kSun.face.WithAlpha(0.45f));
    gift.Picture("Box", "noto/wrapped-gift", 480).SetRaycastTarget(false);
    auto coins = ready.Row("Coins", {.spacing = 20});
    // The row leaves slack for a long amount: 120 for the coin, 20 of spacing and 420 for the text
    // make 560 of the 700.
    coins.Size(700, 140);
    _sceneObjectCoins = &coins.Object();
    coins.Picture("Coin", "noto/coin", 120).SetRaycastTarget(false);
    _txtCoins = &coins.Label("Amount", "0", theme::Strong(110, TextAlign::Left), {420, 140});
    _btnCollect = &theme::Button(ready, "Collect", theme::kLeaf,
                                 {.text = Text("General.Collect"), .id = "GIFTBOX_COLLECT", .width = 700});
    _btnCollect->_sound = ProjectButton::eSound::CLAIM;
    _btnCollect->_OnClick.Subscribe(this, &ScreenPopupGiftBox::OnBtnCollect);

    // Not ready: how long until the next gift.
    auto waiting = popup.body.Column("NotReady", {.spacing = 50, .align = Alignment::UpperCenter});
    // This 80 pairs with kNotReadyTop in the same way.
    waiting.Fill(0, 0, 0, 80);
    _transNotReady = &waiting.Object();
    waiting.Picture("Hourglass", "noto/hourglass-not-done", 420).SetRaycastTarget(false);
    waiting.Label("Message", Text("GiftBox.NextGift"), theme::Body(64, TextAlign::Center), {1000, 110});
    auto timer = waiting.Child("Timer").Size(760, 200);
    theme::Slab(timer, theme::kInkTone, {.radius = 60, .lip = 10, .gloss = false});
    _txtTimer = &timer.Label("Time", "", theme::Title(100), {700, 170});
    // Both columns fill the same body and would overlap if active together, so the layout starts
    // out in the ready state.
    _transNotReady->SetActive(false);
}
