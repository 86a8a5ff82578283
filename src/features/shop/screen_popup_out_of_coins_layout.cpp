// The out-of-coins popup's look: a bag of coins under the title, the video offer with its countdown, and the way
// to the shop.
#include "features/shop/screen_popup_out_of_coins.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

void ScreenPopupOutOfCoins::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto popup = theme::Popup(root, {.title = Text("ScreenPopupOutOfCoins.Title"), .width = 1200, .height = 1560});
    _rectPopup = &popup.panel.Rect();
    _txtHeader = popup.title;
    popup.close->_id = "OUTOFCOINS_CLOSE";
    popup.close->_OnClick.Subscribe(*this, [this] {
        if (IsPopupInteractable()) ClosePopup();
    });

    auto column = popup.body.Column("Lines", {.spacing = 36, .align = Alignment::UpperCenter});
    column.Fill(0, 0, 0, 40);
    column.Picture("Coins", "noto/money-bag", 380).SetRaycastTarget(false);
    _message =
        &column.Label("Message", Text("ScreenPopupOutOfCoins.Message"), theme::Body(60, TextAlign::Center), {1000, 150})
             .Object();

    // The video offer, or the countdown to the next one.
    auto section = column.Column("FreeCoins", {.spacing = 20});
    section.Size(1040, 250);
    _freeCoinsSection = &section.Object();
    auto& freeCoins =
        theme::Button(section, "FreeCoinsButton", theme::kSky, {.id = "OUTOFCOINS_FREE", .width = 940, .height = 220});
    _btnFreeCoins = &freeCoins;
    _freeCoinsButtonGroup = &freeCoins.Object();
    theme::Node face(freeCoins.Object());
    face.Child("Icon").Pin({0, 0.5f}, {110, 8}).Size(150, 150).Object().AddComponent<Picture>("noto/clapper-board");
    // The words take the room right of the clapper board, clear of it and of the button's end, in two lines
    // where one would have to shrink.
    TextStyle offerStyle = theme::Title(70);
    offerStyle.wrap = true;
    _txtGetFreeCoins = &face.Label("Text", "", offerStyle, {420, 180});
    theme::Node(_txtGetFreeCoins->Object()).Pin({0.5f, 0.5f}, {125, 8});
    _txtGetFreeCoins->SetRaycastTarget(false);
    freeCoins._OnClick.Subscribe(this, &ScreenPopupOutOfCoins::OnBtnFreeCoins);
    // The wait for the next video stands on a dark plate, as the gift box's and the quests' timers do, where the
    // time's white can be read.
    auto nextAd = section.Child("NextAd").Size(900, 220);
    theme::Slab(nextAd, theme::kInkTone, {.radius = 60, .lip = 10, .gloss = false});
    _txtFreeCoinsNextAd = &nextAd.Label("Text", "", theme::Title(60), {840, 200});
    _nextAdGroup = &nextAd.Object();
    _nextAdGroup->SetActive(false);

    _separator =
        &column.Label("Or", Text("ScreenPopupOutOfCoins.Or"), theme::Strong(60, TextAlign::Center), {400, 80}).Object();
    auto& shop = theme::Button(column, "Shop", theme::kLeaf,
                               {.text = Text("ScreenPopupOutOfCoins.VisitShop"),
                                .id = "OUTOFCOINS_SHOP",
                                .icon = "noto/shopping-bags",
                                .width = 760,
                                .height = 200});
    _btnShop = &shop;
    shop._OnClick.Subscribe(this, &ScreenPopupOutOfCoins::OnBtnShop);
}
