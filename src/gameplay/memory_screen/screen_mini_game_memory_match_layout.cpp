// The memory screen's look: the grid of cards filling the table between its header and its foot, the point where
// won pairs gather over the grid's top, and the back button at the top left.
#include "gameplay/layers/layer_canvas.h"
#include "gameplay/memory_screen/memory_grid_layout.h"
#include "gameplay/memory_screen/screen_mini_game_memory_match.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "ui/buttons/project_button.h"
#include "ui/theme/parts.h"

namespace {

// The room kept clear of the grid at the window's top, foot and sides.
constexpr float kHead = 400;
constexpr float kFoot = 400;
constexpr float kSide = 60;
// How far below the top of the grid's room won pairs gather.
constexpr float kGatherBelowTop = 250;

}  // namespace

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
                   {16, {320, 320}, {40, 40}, 4},
                   {24, {250, 250}, {30, 30}, 5}};
    // The grid's room lies between the header (the back button, the clock, the settings and the coins beneath
    // them) and the player's panel and star bar at the foot, across the whole width.
    auto room = root.Child("Room").Fill(kSide, kFoot, kSide, kHead);
    auto grid = room.Child("Grid").Fill();
    auto& layout = grid.Object().AddComponent<MemoryGridLayout>();
    layout.SetChildAlignment(Alignment::MiddleCenter);
    _gridLayout = &layout;

    // Won pairs gather over the top of the grid, clear of the banners in the middle of the table.
    auto point = room.Child("CardMatchPoint").Pin({0.5f, 1}, {0, -kGatherBelowTop}).Size(10, 10);
    _cardMatchPoint = &point.Rect();

    auto corner = root.Child("BackCorner").Pin({0, 1}, {130, -130}).Size(170, 170);
    ProjectButton& back = theme::RoundButton(corner, "Back", theme::kCoral, "mingcute/left-fill", 160);
    back._id = "MEMORY_BACK";
    back._isDeviceBackButtonHandler = true;
    back._OnClick.Subscribe(*this, [this] { OnBtnBack(); });
}
