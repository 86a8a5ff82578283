// The deck-complete popup's look: the deck's tin, its lid lifting off, eight of its symbols popping up round it,
// the deck's name, the completion rewards on a sand shelf and the collect button.
#include "features/progress/screen_popup_deck_complete.h"
#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/theme/parts.h"

#include <cmath>

namespace {

// Shared by the clip and the layout, so that every symbol track has a slot with the matching name.
constexpr int kSymbols = 8;

// Track paths name children of the popup's body, where the ClipPlayer sits. Renaming Tin, Lid,
// Symbols or a slot in BuildLayout means changing the path here too.
Clip CompleteClip() {
    Clip clip{.name = ScreenPopupDeckComplete::kClip, .length = 1.6f};
    clip.tracks.push_back({"Tin", ClipProperty::Scale, Curve({{0, 0}, {0.3f, 1.15f}, {0.45f, 1}})});
    // The lid stays still until 0.45 s, when the tin has settled at full size, then rocks to 8 and
    // -4 and comes to rest at 0.9 s.
    clip.tracks.push_back(
        {"Tin/Lid", ClipProperty::RotationZ, Curve({{0, 0}, {0.45f, 0}, {0.6f, 8}, {0.75f, -4}, {0.9f, 0}})});
    for (int i = 0; i < kSymbols; ++i) {
        // Symbols start 0.06 s apart: the first at 0.5 s, the eighth at 0.92 s. The eighth settles
        // at 1.22 s, inside the clip's 1.6 s.
        const float at = 0.5f + 0.06f * static_cast<float>(i);
        clip.tracks.push_back({"Symbols/Symbol" + std::to_string(i), ClipProperty::Scale,
                               Curve({{0, 0}, {at, 0}, {at + 0.2f, 1.2f}, {at + 0.3f, 1}})});
    }
    // The event name must match the one registered with On in BuildLayout, or the rewards would
    // stay hidden.
    clip.events.push_back({1.1f, "AnimationEvent_ShowRewards"});
    return clip;
}

}  // namespace

void ScreenPopupDeckComplete::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 20;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto popup = theme::Popup(
        root, {.title = Text("ScreenPopupDeckComplete.Title"), .width = 1200, .height = 1900, .close = false});
    _rectPopup = &popup.panel.Rect();
    auto body = popup.body;
    _anim = &body.Object().AddComponent<ClipPlayer>();
    _anim->AddClip(CompleteClip());
    _anim->On("AnimationEvent_ShowRewards", [this] { AnimationEvent_ShowRewards(); });

    // Pinned at the same point as the tin, so the ring of symbols is centred on it.
    auto symbols = body.Child("Symbols").Pin({0.5f, 1}, {0, -330}).Size(10, 10);
    for (int i = 0; i < kSymbols; ++i) {
        // Spreads the slots evenly over a full turn on an ellipse wider than it is tall. Slot 0
        // lands at (420, 0) and slot 2, a quarter turn on, at (0, 250).
        const float angle = 6.2831853f * static_cast<float>(i) / kSymbols;
        auto slot =
            symbols.Child("Symbol" + std::to_string(i)).At(std::cos(angle) * 420, std::sin(angle) * 250).Size(150, 150);
        // The outline is 20 units larger than the symbol, which leaves a rim of 10 on each side.
        auto& outline = slot.Picture("Outline", "noto/sparkles", 150);
        outline.SetColor(theme::kInk);
        _imgSymbolOutlines.push_back(&outline);
        _imgSymbols.push_back(&slot.Picture("Symbol", "noto/sparkles", 130));
    }
    auto tin = body.Child("Tin").Pin({0.5f, 1}, {0, -330}).Size(420, 420);
    _imgTinBase = &tin.Picture("Base", "art/tins/classic-base", 420);
    // The clip turns this holder, and SetDeck changes only the picture inside it.
    auto lid = tin.Child("Lid").Size(420, 420);
    _imgTinLid = &lid.Picture("Picture", "art/tins/classic-lid", 420);

    // Stays empty until SetDeck writes the deck's name.
    _txtDeckName = &body.Label("Name", "", theme::Title(100), {1000, 130});
    theme::Node(_txtDeckName->Object()).Pin({0.5f, 1}, {0, -750});
    _txtSubtitle = &body.Label("Subtitle", Text("ScreenPopupDeckComplete.Subtitle"),
                               theme::Strong(60, TextAlign::Center), {1000, 80});
    theme::Node(_txtSubtitle->Object()).Pin({0.5f, 1}, {0, -880});

    auto panel = body.Child("Rewards").Pin({0.5f, 0}, {0, 240}).Size(1040, 480);
    theme::Slab(panel, {theme::kSand, theme::kCream.lip},
                {.radius = 44, .lip = 8, .outline = false, .gloss = false, .shadow = false});
    _rewardsPanel = &panel.Object();
    auto row = panel.Row("Row", {.spacing = 30});
    row.Fill(10, 10, 10, 10);
    // SetDeck puts the reward visuals in this row, while _rewardsPanel is the whole shelf, hidden
    // when there are none.
    _rewardsContainer = &row.Object();

    auto& collect =
        theme::Button(body, "Collect", theme::kLeaf,
                      {.text = Text("General.Collect"), .id = "DECKCOMPLETE_COLLECT", .width = 620, .height = 200});
    theme::Node(collect.Object()).Pin({0.5f, 0}, {0, 20});
    // The popup is built without a close button, so the device's back button is routed here and
    // collects the rewards too.
    collect._isDeviceBackButtonHandler = true;
    collect._OnClick.Subscribe(*this, [this] { OnBtnCollect(); });
}
