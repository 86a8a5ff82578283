// The memory screen's look: the grid of cards in the middle of the table, the point where won pairs gather above
// it, and the back button at the top left.
#include "gameplay/layers/layer_canvas.h"
#include "gameplay/memory_screen/screen_mini_game_memory_match.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/rect_transform.h"
#include "ui/buttons/project_button.h"
#include "ui/theme/parts.h"

void ScreenMiniGameMemoryMatch::BuildLayout() {
    _canvasUiScreenDepth = LayerCanvas::kTable;
    LayerCanvas::Add(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();

    // Ordered by growing card count: 3 x 3 with an empty centre for 8, four columns for 12 and 16, five for 20 and
    // for 24 (with an empty centre).
    _layoutData = {{8, {400, 520}, {40, 40}, 3}, {16, {320, 420}, {30, 34}, 4}, {24, {250, 330}, {24, 26}, 5}};
    auto grid = root.Child("Grid").At(0, -120).Size(1400, 2000);
    auto& layout = grid.Object().AddComponent<GridLayoutGroup>();
    layout.SetChildAlignment(Alignment::MiddleCenter);
    _gridLayout = &layout;

    auto point = root.Child("CardMatchPoint").At(0, 1000).Size(10, 10);
    _cardMatchPoint = &point.Rect();

    auto corner = root.Child("BackCorner").Pin({0, 1}, {130, -130}).Size(170, 170);
    ProjectButton& back = theme::RoundButton(corner, "Back", theme::kCoral, "mingcute/left-fill", 160);
    back._id = "MEMORY_BACK";
    back._isDeviceBackButtonHandler = true;
    back._OnClick.Subscribe(*this, [this] { OnBtnBack(); });
}
