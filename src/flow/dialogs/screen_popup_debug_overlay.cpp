#include "flow/dialogs/screen_popup_debug_overlay.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "ui/frame/screen_canvas.h"
#include "ui/layout/landscape_manager.h"
#include "ui/theme/palette.h"
#include "ui/theme/parts.h"

namespace {

// Clear of the window's sides, below the round's top bar with the opponent's panel, room for several lines.
constexpr float kMargin = 60;
constexpr float kTop = 340;
constexpr float kHeight = 640;
// The plate's edge around the words.
constexpr float kPad = 24;
// A band beside an upright game at least this wide holds the lines whole, clear of the cards.
constexpr float kBandWidth = 1100;
// A landscape game's top bar: the opponent's panel at its left, the cards below it.
constexpr float kBesideOpponent = 840;

}  // namespace

void ScreenPopupDebugOverlay::AddText(const std::string& text) {
    _gathered += (_gathered.empty() ? "" : "\n") + text;
}

void ScreenPopupDebugOverlay::OnShowScreen() {
    ScreenBaseProject<ScreenPopupDebugOverlay>::OnShowScreen();
    _gathered.clear();
}

void ScreenPopupDebugOverlay::OnLateUpdate() {
    ScreenBaseProject<ScreenPopupDebugOverlay>::OnLateUpdate();
    _shown = _gathered;
    if (_text) _text->SetText(_shown);
    _gathered.clear();
    PlaceLines();
    FitPlate();
}

void ScreenPopupDebugOverlay::PlaceLines() {
    RectTransform* rect = _lines ? _lines->GetComponent<RectTransform>() : nullptr;
    if (!rect || !UiSystem::Exists()) return;
    const CanvasFrame& frame = UiSystem::Current().Frame();
    // How far the screens' layout stands in from each side of the window: a wide window's upright game leaves a
    // band of background either side.
    const float band = frame.layout.x - frame.visible.x;
    float left = band + kMargin, right = band + kMargin, top = kTop;
    if (LandscapeManager::_pLaysOutLow()) {
        // The cards stand side by side below the top bar, whose middle is free.
        left = band + kBesideOpponent;
        top = kMargin;
    } else if (band >= kBandWidth) {
        // Beside the game, in the band at the window's left.
        left = kMargin;
        right = frame.visible.width - band + kMargin;
    }
    const Vector2 min{left, -top - kHeight}, max{-right, -top};
    if (rect->OffsetMin() != min) rect->SetOffsetMin(min);
    if (rect->OffsetMax() != max) rect->SetOffsetMax(max);
}

void ScreenPopupDebugOverlay::FitPlate() {
    if (!_text || !_plate) return;
    const bool shows = !_shown.empty();
    if (_plate->IsActiveSelf() != shows) _plate->SetActive(shows);
    if (!shows) return;
    const Rect words = _text->Layout().bounds;
    RectTransform& plate = *_plate->GetComponent<RectTransform>();
    plate.SetSizeDelta({words.width + 2 * kPad, words.height + 2 * kPad});
    plate.SetAnchoredPosition({words.x - kPad, words.y - kPad});
}

void ScreenPopupDebugOverlay::BuildLayout() {
    _isPopup = true;
    _popupInMovement = ePopupMovement::NONE;
    _canvasUiScreenDepth = ScreenDepth::kCover + 60;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    // White words with a dark edge on a dark plate, read over whatever the game shows, hung where the cards leave
    // room: in a landscape game in the top bar beside the opponent, in a wide window beside an upright game. A phone
    // leaves none as wide as the lines at a size that reads, so they hang at the left under the top bar, as wide as
    // the screen, over the corner of the opponent's card: a line longer than that wraps.
    auto window = root.Child("Window");
    window.Rect().SetFillsWindow(true);
    auto lines = window.Child("Lines");
    RectTransform& rect = lines.Rect();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    _lines = &lines.Object();
    PlaceLines();
    auto plate = lines.Child("Plate");
    plate.Rect().SetAnchors({0, 0}, {0, 0});
    plate.Rect().SetPivot({0, 0});
    theme::Slab(plate, {theme::kInk.WithAlpha(0.55f), theme::kInk.WithAlpha(0.55f)},
                {.radius = 30, .lip = 0, .outline = false, .gloss = false, .shadow = false});
    plate.Object().SetActive(false);
    _plate = &plate.Object();
    TextStyle style = theme::Title(theme::kSmallestText, TextAlign::Left);
    style.verticalAlign = TextVerticalAlign::Top;
    style.wrap = true;
    auto& text = lines.Label("Text", "", style);
    theme::Node(text.Object()).Fill();
    text.SetPlain(true);
    text.SetRaycastTarget(false);
    _text = &text;
}
