// The power-ups popups' look: three slabs side by side, each a power-up with its count (or its lock) and a buy
// button beneath; and the single power-up's description.
#include "features/shop/screen_popup_power_ups.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

// Builds the list once and stores the widgets that Refresh later fills. The loop index is the
// power-up's index, so kIcons has to keep the order of the power-up names; otherwise a tile would
// show one power-up and sell another.
void ScreenPopupPowerUps::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    // As tall as the tiles and their buy buttons, ending 150 units below the buttons as other popups end below their
    // last piece.
    auto popup = theme::Popup(root, {.title = Text("Shop.PowerUps"), .width = 1260, .height = 970});
    _rectPopup = &popup.panel.Rect();
    popup.close->_id = "POWERUPS_CLOSE";
    popup.close->_OnClick.Subscribe(this, &ScreenPopupPowerUps::OnBtnClose);
    auto row = popup.body.Row("PowerUps", {.spacing = 36});
    row.Fill(0, 70, 0, 60);
    static constexpr const char* kIcons[] = {"noto/ice", "noto/hammer", "noto/magic-wand"};
    for (int i = 0; i < 3; ++i) {
        // Three columns of 340 with two gaps of 36 take 1092 units of the panel's 1260. In each,
        // the tile's 400, the gap of 30 and the button's 170 add up to the 600 set below.
        auto column = row.Column("PowerUp" + std::to_string(i), {.spacing = 30, .align = Alignment::UpperCenter});
        column.Size(340, 600);
        auto& tile = theme::Button(column, "Tile", theme::kSky,
                                   {.id = "POWERUPS_INFO_" + std::to_string(i), .width = 330, .height = 400});
        // The index is captured by value, so each tile keeps its own number after the loop has
        // moved on.
        tile._OnClick.Subscribe(*this, [this, i] { OnBtnPowerUp(i); });
        theme::Node face(tile.Object());
        const auto slot = static_cast<size_t>(i);
        // PowerUpPicture returns a reference, so this assignment fills the member for index i: 0
        // sets the freeze picture, 1 the hammer, 2 the wand.
        PowerUpPicture(i) = &face.Picture("Icon", kIcons[i], 230);
        // The icon lies on top of the tile; as a raycast target it could take the tap meant for
        // the button beneath.
        PowerUpPicture(i)->SetRaycastTarget(false);
        auto lock = face.Child("Lock").Pin({1, 0}, {-10, 10}).Size(120, 120);
        lock.Object().AddComponent<Picture>("noto/locked").SetRaycastTarget(false);
        // The lock and the count are pinned to the same corner of the tile. Refresh shows exactly
        // one of them, by whether the power-up is unlocked.
        _locks[slot] = &lock.Object();
        auto count = face.Child("Count").Pin({1, 0}, {-10, 20}).Size(130, 100);
        theme::Slab(count, theme::kInkTone, {.radius = 40, .lip = 0, .gloss = false, .shadow = false});
        // The zero is only a start value; OnShowScreen refreshes the count before the player reads
        // it.
        CountText(i) = &count.Label("Text", "0", theme::Title(64), {120, 90});
        _countGroups[slot] = &count.Object();
        auto& buy = theme::Button(column, "Buy", theme::kLeaf,
                                  {.text = Text("Shop.Buy"),
                                   .id = "POWERUPS_BUY_" + std::to_string(i),
                                   .width = 300,
                                   .height = 170,
                                   .textSize = 70});
        buy._OnClick.Subscribe(*this, [this, i] { OnBtnPowerUpBuy(i); });
    }
}

void ScreenPopupPowerUpInfo::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    // As tall as the picture and two lines of description, with a little room below them.
    auto popup = theme::Popup(root, {.ribbon = true, .width = 1100, .height = 900});
    _rectPopup = &popup.panel.Rect();
    // The ribbon is built without a title text, and its label is kept so that Configure can write
    // the power-up's name there.
    _txtName = popup.title;
    popup.close->_id = "POWERUPINFO_CLOSE";
    popup.close->_OnClick.Subscribe(*this, [this] {
        if (IsPopupInteractable()) ClosePopup();
    });
    auto column = popup.body.Column("Lines", {.spacing = 30, .align = Alignment::UpperCenter});
    column.Fill(0, 0, 0, 0);
    auto stage = column.Child("Stage").Size(520, 440);
    theme::Slab(stage, theme::kSky, {.radius = 80, .lip = 24});
    // The hammer merely fills the place until Configure sets the large icon of the chosen
    // power-up.
    _imgPowerUp = &stage.Picture("Icon", "noto/hammer", 320);
    auto lock = stage.Child("Lock").Pin({1, 0}, {-20, 20}).Size(140, 140);
    lock.Object().AddComponent<Picture>("noto/locked");
    // Configure switches the lock, and in the locked case it also turns the picture grey and
    // replaces the description with the unlock message.
    _lock = &lock.Object();
    // The stage's 440, the gap of 30 and these 170 make 640 of the panel's 900 units; a taller
    // description needs a taller panel.
    _txtDesc = &column.Label("Description", "", theme::Body(60, TextAlign::Center), {960, 170});
}
