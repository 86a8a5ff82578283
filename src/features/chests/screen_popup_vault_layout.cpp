// The vault's look: a cream panel titled Treasure Vault, the keys the player holds on a dark pill, and three chests
// on a sand shelf that bounce in one after another, each a button to open with a key.
#include "features/chests/screen_popup_vault.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/cost/vault_chest.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

namespace {

// The chest grows from nothing to 1.15 at 0.3 s, dips to 0.95 at 0.42 s and settles at its full
// size at 0.5 s.
Clip ChestInClip() {
    Clip clip{.name = "In", .length = 0.5f};
    clip.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 0}, {0.3f, 1.15f}, {0.42f, 0.95f}, {0.5f, 1}})});
    return clip;
}

}  // namespace

// Fills _txtKeysRemaining and _chestButtons, which the showing code reads, so it has to run before
// the screen shows. Until then UpdateKeysRemaining returns early and InitialiseChests has no
// chests to walk.
void ScreenPopupVault::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 10;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto popup = theme::Popup(
        root, {.title = ProjectLocalisationFacade::GetLocalisedText("Vault"), .width = 1200, .height = 1080});
    _rectPopup = &popup.panel.Rect();
    popup.close->_id = "VAULT_CLOSE";
    popup.close->_OnClick.Subscribe(*this, [this] { OnBtnClose(); });

    auto column = popup.body.Column("Lines", {.spacing = 50, .align = Alignment::UpperCenter});
    column.Fill(0, 40, 0, 40);
    auto keys = column.Row("Keys", {.spacing = 20});
    keys.Size(900, 130);
    keys.Picture("Key", "noto/old-key", 110);
    // Stays empty until UpdateKeysRemaining writes the count on showing.
    _txtKeysRemaining = &keys.Label("Text", "", theme::Strong(64, TextAlign::Left), {700, 110});

    auto shelf = column.Row("Chests", {.spacing = 30});
    // Three slots of 320 with two gaps of 30 take 1020 of the 1060 width; a wider slot or a fourth
    // chest needs a wider shelf.
    shelf.Size(1060, 420);
    theme::Slab(shelf, {theme::kSand, theme::kCream.lip},
                {.radius = 44, .lip = 8, .outline = false, .gloss = false, .shadow = false});
    // OnUpdate resets the row after 3 openings, so this count and that one must change together.
    for (int i = 0; i < 3; ++i) {
        auto slot = shelf.Child("Chest" + std::to_string(i)).Size(320, 360);
        auto& chest = slot.Object().AddComponent<VaultChest>();
        auto& button = slot.Object().AddComponent<ProjectButton>();
        button._id = "VAULT_CHEST_" + std::to_string(i);
        button._sound = ProjectButton::eSound::NONE;
        slot.Object().AddComponent<Picture>().SetColor(Color::Clear());
        chest._button = &button;
        chest._goClosed = &slot.Picture("Closed", "art/chests/golden-closed", 300).Object();
        chest._goOpen = &slot.Picture("Open", "art/chests/golden-open", 300).Object();
        // Both pictures share the slot, so one of them has to be hidden; the chest begins closed.
        chest._goOpen->SetActive(false);
        chest._animation = &slot.Object().AddComponent<ClipPlayer>();
        chest._animation->AddClip(ChestInClip());
        // The captured reference is to the component on the slot's object, not to a local of the
        // loop, so it stays good after this pass ends.
        button._OnClick.Subscribe(*this, [this, &chest] { OnBtnChest(&chest); });
        // The order of adding sets both the stagger of the entrance and the number reported on
        // opening: Chest0 comes in first and is reported as 1.
        _chestButtons.push_back(&chest);
    }
    column.Label("Hint", ProjectLocalisationFacade::GetLocalisedText("ScreenPopupVault.Hint"),
                 theme::Body(56, TextAlign::Center), {1000, 160});
}
