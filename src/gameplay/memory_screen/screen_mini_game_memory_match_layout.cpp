// The memory screen's look: the grid of cards filling the table between its header and its foot (or, in a landscape
// window, between the clock and panel at its left and the settings at its right), the point where won pairs gather
// over the grid's middle, and the back button at the top left.
#include "gameplay/layers/layer_canvas.h"
#include "gameplay/layers/screen_layer_game_progress_bars.h"
#include "gameplay/layers/screen_layer_timer.h"
#include "gameplay/memory_screen/memory_grid_layout.h"
#include "gameplay/memory_screen/screen_mini_game_memory_match.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "ui/buttons/project_button.h"
#include "ui/theme/parts.h"

namespace {

// What the grid's room keeps clear of the window's edges. Upright: the header's and the foot's height. In a
// landscape window: at the left the back button and clock above, the portrait and star bar below; at the right the
// settings and the coins.
constexpr Padding kUprightRoom{.left = 35, .right = 35, .top = 400, .bottom = 400};
constexpr Padding kWideRoom{.left = 1105, .right = 490, .top = 100, .bottom = 100};
// Where the clock's middle stands from the left edge in a landscape window: beside the back button.
constexpr float kWideClockX = 600;

}  // namespace

void ScreenMiniGameMemoryMatch::StandForWindow() {
    if (!UiSystem::Exists()) return;
    const Rect& layout = UiSystem::Current().Frame().layout;
    const bool wide = layout.width > layout.height;
    // Upright the grid's room lies between the header (the back button, the clock, the settings and the coins
    // beneath them) and the player's panel and star bar at the foot, across the whole width. A landscape window
    // has more room across than down: the clock stands beside the back button and the star bar beside the
    // portrait, all at the left, the settings and the coins at the right, and the grid takes the whole height
    // between them.
    if (RectTransform* room = _room.Get()) {
        const Padding& clear = wide ? kWideRoom : kUprightRoom;
        room->Stretch(clear.left, clear.bottom, clear.right, clear.top);
    }
    if (auto* clock = ScreenBaseProject<ScreenLayerTimer>::_pInstance()) {
        if (wide)
            clock->SetFromLeft(kWideClockX);
        else
            clock->SetAcross(0);
    }
    if (auto* bars = ScreenBaseProject<ScreenLayerGameProgressBars>::_pInstance()) bars->SetStarProgressAtLeft(wide);
}

void ScreenMiniGameMemoryMatch::BuildLayout() {
    _canvasUiScreenDepth = LayerCanvas::kTable;
    LayerCanvas::Add(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();

    // Ordered by growing card count: a 3 x 3 grid with an empty centre for eight, three columns for twelve, four for
    // sixteen and a 5 x 5 grid with an empty centre for twenty-four. The cards are round, so their cells are square;
    // the grid scales a layout to the room it has, and may stand twelve or sixteen in other rows where that makes
    // them larger.
    _layoutData = {{8, {400, 400}, {60, 60}, 3},
                   {12, {360, 360}, {50, 50}, 3},
                   {16, {320, 320}, {30, 30}, 4},
                   {24, {250, 250}, {24, 24}, 5}};
    // The grid's room: placed for the window as the screen shows.
    auto room = root.Child("Room").Fill();
    _room = &room.Rect();
    auto grid = room.Child("Grid").Fill();
    auto& layout = grid.Object().AddComponent<MemoryGridLayout>();
    layout.SetChildAlignment(Alignment::MiddleCenter);
    _gridLayout = &layout;

    // Won pairs gather over the middle of the grid, where rising they stay below the header, above the fast-match
    // banner.
    auto point = room.Child("CardMatchPoint").Size(10, 10);
    _cardMatchPoint = &point.Rect();

    // In the top corner, level with the settings button in the other and the clock between them.
    auto corner = root.Child("BackCorner").Pin({0, 1}, {50, -65}).Size(170, 170);
    ProjectButton& back = theme::RoundButton(corner, "Back", theme::kCoral, "mingcute/left-fill", 160);
    back._id = "MEMORY_BACK";
    back._isDeviceBackButtonHandler = true;
    back._OnClick.Subscribe(*this, [this] { OnBtnBack(); });
}
