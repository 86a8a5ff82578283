// The landscape test and the layout components that follow it: alternative layout values, the grid with its
// own last line, the row that turns into a column, the scroll view that ignores small drags, and fitting into
// a parent.
#include "platform/graphics/atlas.h"
#include "platform/graphics/pictures.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "support/frames.h"
#include "support/temp_folder.h"
#include "ui/layout/alternate_layout_for_landscape.h"
#include "ui/layout/canvas_scaler.h"
#include "ui/layout/landscape_manager.h"
#include "ui/layout/project_layout_groups.h"
#include "ui/layout/project_scroll_rect.h"
#include "ui/layout/scale_to_fit_in_parent.h"

#include <gtest/gtest.h>

namespace {

// Gives each test one canvas in a portrait window, under which it builds its own tree. Resizing
// the window changes just the frame; whether a component reacts at the next layout or when it is
// next enabled is what several tests pin down.
class LayoutComponents : public FramesTest {
protected:
    LayoutComponents() {
        Window(1080, 1920);
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
    }
    // The frame is fitted as portrait whatever the size, so a landscape result has to come from
    // comparing width with height.
    void Window(int width, int height) { ui.SetFrame(CanvasFrame::Fit(width, height, CanvasOrientation::Portrait)); }
    SceneObject& Box(SceneObject& parent, const char* name, Vector2 size) {
        SceneObject& box = parent.AddChild(name);
        box.AddComponent<RectTransform>().Centre(size);
        return box;
    }
    // The first layout gives the components sizes to work from during the frame. The second places
    // what the frame changed, so positions read after Step are settled.
    void Step() {
        ui.Layout();
        Frames(1);
        ui.Layout();
    }

    // Declaration order matters here: pictures is built from the folder and the atlas, and ui from
    // pictures, and members are initialised in the order they are declared.
    TempFolder folder;
    Atlas atlas;
    Pictures pictures{folder.Path(), atlas};
    UiSystem ui{pictures};
    SceneObject& canvas = SceneObject::Create("Canvas");
};

TEST_F(LayoutComponents, AScreenIsLandscapeOnlyWhenWiderThanTall) {
    struct Case {
        int width, height;
        bool landscape;
    };
    // The square case fixes the boundary: equal sides count as portrait.
    for (const Case& c : {Case{1080, 1920, false}, Case{1920, 1080, true}, Case{1200, 1200, false}}) {
        Window(c.width, c.height);
        EXPECT_EQ(LandscapeManager::_pIsLandscape(), c.landscape) << c.width << "x" << c.height;
    }
}

TEST_F(LayoutComponents, TheManagerGivesALandscapeScreenItsReferenceResolution) {
    Window(1920, 1080);
    SceneObject& root = SceneObject::Create("Root");
    // Kept inactive until the manager has its scaler, since it does its work on being enabled.
    root.SetActive(false);
    auto& scaler = root.AddComponent<CanvasScaler>();
    auto& manager = root.AddComponent<LandscapeManager>();
    manager._canvasScaler = &scaler;
    root.SetActive(true);
    // The manager keeps the resolution the scaler had before the change, while the scaler itself
    // now holds the landscape one.
    EXPECT_EQ(manager._pInitReferenceResolution(), Vector2(1440, 3040));
    EXPECT_EQ(scaler._pReferenceResolution(), Vector2(3400, 2500));
    // The frame is fitted again as a landscape one: at least 3400 units across.
    EXPECT_GE(ui.Frame().layout.width, 3399.0f);
}

TEST_F(LayoutComponents, AnAlternateLayoutAppliesItsValuesInLandscapeAndRestoresThemOtherwise) {
    SceneObject& panel = Box(canvas, "Panel", {300, 200});
    panel.SetActive(false);
    auto& rect = *panel.GetComponent<RectTransform>();
    rect.SetAnchors({0, 0.2f}, {1, 0.2f});
    // The x anchors span the parent, so -40 means 40 narrower than the parent. The y anchors
    // coincide, so 200 is the height itself.
    rect.SetSizeDelta({-40, 200});
    auto& alt = panel.AddComponent<AlternateLayoutForLandscape>();
    // One x value serves both anchors. With the two together at 0.5 the width of 900 becomes the
    // size delta, where -40 had been relative to the parent.
    alt._setAnchorsX = true, alt._anchorsX = 0.5f;
    alt._setWidth = true, alt._width = 900;
    alt._setScale = true, alt._scale = 0.8f;
    alt._setTop = true, alt._top = 50;  // equal y anchors: no top to set

    Window(1920, 1080);
    panel.SetActive(true);
    EXPECT_EQ(rect.AnchorMin(), Vector2(0.5f, 0.2f));
    EXPECT_EQ(rect.AnchorMax(), Vector2(0.5f, 0.2f));
    // The height has no override switched on and keeps its portrait value.
    EXPECT_EQ(rect.SizeDelta(), Vector2(900, 200));
    EXPECT_EQ(panel.LocalScale(), Vector3(0.8f));
    EXPECT_FALSE(alt._pShowSetTop());
    // Half of the 200 height above a centred pivot, unchanged by the requested top of 50.
    EXPECT_EQ(rect.OffsetMax().y, 100);

    // Turning the screen changes nothing until the element is enabled again.
    Window(1080, 1920);
    EXPECT_EQ(rect.SizeDelta(), Vector2(900, 200));
    // Values are chosen on enable, so the panel has to go off and on again. The portrait anchors,
    // size and scale then return exactly, which needs them to have been kept from before the first
    // override.
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_EQ(rect.AnchorMin(), Vector2(0, 0.2f));
    EXPECT_EQ(rect.AnchorMax(), Vector2(1, 0.2f));
    EXPECT_EQ(rect.SizeDelta(), Vector2(-40, 200));
    EXPECT_EQ(panel.LocalScale(), Vector3(1));
}

TEST_F(LayoutComponents, TheTopOffsetOfAStretchedElementAndTheAnchorsOfEachAxisApart) {
    SceneObject& panel = Box(canvas, "Panel", {300, 200});
    panel.SetActive(false);
    auto& rect = *panel.GetComponent<RectTransform>();
    // Stretched on both axes, so a top offset would be valid at this point; the y anchor override
    // below takes that away.
    rect.SetAnchors({0.1f, 0}, {0.9f, 1});
    rect.SetOffsetMax({0, -10});
    auto& alt = panel.AddComponent<AlternateLayoutForLandscape>();
    alt._setTop = true, alt._top = 300;
    // The anchors have to be applied before the top is considered. In the other order the panel
    // would still be stretched, the top of 300 would be written, and the offset would no longer
    // read -10.
    alt._setAnchorsY = true, alt._anchorsY = 0.5f;
    Window(1920, 1080);
    panel.SetActive(true);
    // Just the y flag is set, so the x anchors keep their spread of 0.1 to 0.9.
    EXPECT_EQ(rect.AnchorMin(), Vector2(0.1f, 0.5f));
    EXPECT_EQ(rect.AnchorMax(), Vector2(0.9f, 0.5f));
    // Once the anchors meet there is no stretch, and the top is left alone.
    EXPECT_EQ(rect.OffsetMax().y, -10);
}

TEST_F(LayoutComponents, AGridCentresItsIncompleteLastRowOnItsOwn) {
    SceneObject& gridObject = Box(canvas, "Grid", {1000, 1000});
    auto& grid = gridObject.AddComponent<ProjectGridLayoutGroup>();
    grid.SetCellSize({200, 100});
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
    grid.SetChildAlignment(Alignment::MiddleCenter);
    std::vector<RectTransform*> cells;
    // Seven cells in three columns make two full rows and a last row of one.
    for (int i = 0; i < 7; ++i) cells.push_back(Box(gridObject, "Cell", {10, 10}).GetComponent<RectTransform>());
    Step();
    // Gives a cell's left edge measured from the grid's centre: the rectangle's x is relative to
    // the cell's own pivot, so the cell's position is added.
    auto x = [&](int i) { return cells[i]->LocalRect().x + cells[i]->Object().LocalPosition().x; };
    auto y = [&](int i) { return cells[i]->Object().LocalPosition().y; };
    // Three columns of 200 make a block 600 wide, centred on 0, with left edges at -300, -100 and
    // 100.
    EXPECT_FLOAT_EQ(x(0), -300);
    EXPECT_FLOAT_EQ(x(2), 100);
    EXPECT_FLOAT_EQ(y(3), y(4));
    // Local y grows upward, so a later row has a smaller y.
    EXPECT_GT(y(0), y(3));
    // The seventh stands alone under the middle column.
    EXPECT_FLOAT_EQ(x(6), x(1));
    EXPECT_LT(y(6), y(3));
    // Three rows of 100, counting the incomplete one.
    EXPECT_FLOAT_EQ(grid.PreferredSize(1), 300);
}

TEST_F(LayoutComponents, AGridWithALimitedWidthLaysOutWithinTheCentredBlock) {
    SceneObject& gridObject = Box(canvas, "Grid", {2000, 400});
    auto& grid = gridObject.AddComponent<ProjectGridLayoutGroup>();
    grid._limitWidth = true;
    // Half the grid's 2000 width. The column count follows from this limit: 1000 / 200 = 5.
    grid._maxWidth = 1000;
    grid.SetCellSize({200, 100});
    grid.SetChildAlignment(Alignment::UpperCenter);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 6; ++i) cells.push_back(Box(gridObject, "Cell", {10, 10}).GetComponent<RectTransform>());
    Step();
    auto left = [&](int i) { return cells[i]->LocalRect().x + cells[i]->Object().LocalPosition().x; };
    // The limited block is centred in the grid and runs from -500 to 500; the fifth cell then
    // starts at -500 + 4 x 200 = 300.
    EXPECT_FLOAT_EQ(left(0), -500);
    EXPECT_FLOAT_EQ(left(4), 300);
    // Five to a row, so the sixth starts a row of one, centred.
    EXPECT_FLOAT_EQ(left(5), -100);
    // Five cells and then one make two rows of 100.
    EXPECT_FLOAT_EQ(grid.PreferredSize(1), 200);
}

TEST_F(LayoutComponents, ARowTurnsIntoAColumnOnALandscapeScreen) {
    SceneObject& rowObject = Box(canvas, "Row", {1000, 1000});
    auto& row = rowObject.AddComponent<ProjectHorizontalOrVerticalLayoutGroup>();
    row._flipOrientationIfLandscape = true;
    row.SetSpacing(10);
    SceneObject& a = Box(rowObject, "A", {100, 100});
    SceneObject& b = Box(rowObject, "B", {100, 100});
    Step();
    // One width plus the spacing, 100 + 10, between the left edges of equal boxes.
    EXPECT_FLOAT_EQ(b.LocalPosition().x - a.LocalPosition().x, 110);
    EXPECT_FLOAT_EQ(b.LocalPosition().y, a.LocalPosition().y);
    // The row stays enabled throughout: here the next layout picks up the new orientation, unlike
    // the alternate layout, which waits to be enabled again.
    Window(1920, 1080);
    Step();
    // The first child ends up on top, as y grows upward. The preferred height is then 100 + 10 +
    // 100 = 210.
    EXPECT_FLOAT_EQ(a.LocalPosition().y - b.LocalPosition().y, 110);
    EXPECT_FLOAT_EQ(row.PreferredSize(1), 210);
}

TEST_F(LayoutComponents, AScrollViewIgnoresDragsUnlessItsContentExceedsTheViewByMoreThan75) {
    // One value on each side of the 75 limit, with 50 ignored and 100 dragged. Exactly 75 would
    // count as ignored under the strict comparison used below.
    for (float extra : {50.0f, 100.0f}) {
        SceneObject& view = Box(canvas, "View", {600, 500});
        view.SetActive(false);
        SceneObject& content = Box(view, "Content", {600, 500 + extra});
        auto& contentRect = *content.GetComponent<RectTransform>();
        // Anchored and pivoted at the top left, the content lines up with the top of the view and
        // its extra height hangs below.
        contentRect.SetAnchors({0, 1}, {0, 1});
        contentRect.SetPivot({0, 1});
        auto& scroll = view.AddComponent<ProjectScrollRect>();
        scroll.SetContent(&contentRect);
        scroll.SetDirections(false, true);
        view.SetActive(true);
        Step();
        const Vector2 before = contentRect.AnchoredPosition();
        PointerEvent drag{.position = {0, 40}, .pressPosition = {0, 0}};
        scroll.OnBeginDrag(drag);
        scroll.OnDrag(drag);
        EXPECT_EQ(scroll.IsDragging(), extra > 75) << extra;
        // Both sides are booleans: the content must have moved in the case where the drag is
        // accepted and must be exactly where it was in the other.
        EXPECT_EQ(contentRect.AnchoredPosition() != before, extra > 75) << extra;
        view.Destroy();
        // Lets the destroyed view go before the next pass builds another under the same canvas.
        Frames(1);
    }
}

TEST_F(LayoutComponents, AScrollViewShowsItsTopEachTimeItIsEnabled) {
    SceneObject& view = Box(canvas, "View", {600, 500});
    SceneObject& content = Box(view, "Content", {600, 2000});
    auto& contentRect = *content.GetComponent<RectTransform>();
    auto& scroll = view.AddComponent<ProjectScrollRect>();
    scroll.SetContent(&contentRect);
    Step();
    // A normalized y of 0 is the bottom and 1 the top, so the list is left at the far end before
    // it is disabled.
    scroll.SetNormalizedPosition({0, 0});
    view.SetActive(false);
    view.SetActive(true);
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1);
    scroll._pResetScrollWhenEnabled(false);
    scroll.SetNormalizedPosition({0, 0});
    view.SetActive(false);
    view.SetActive(true);
    // With the reset turned off, the bottom position survives the same disable and enable.
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 0);
}

TEST_F(LayoutComponents, AnElementScalesToFitItsParent) {
    struct Case {
        Vector2 parent;
        bool limitTo1;
        float scale;
    };
    // The scale is the smaller of the two ratios for a 400 by 200 element. A 200 square gives
    // min(0.5, 1) = 0.5; an 800 square gives min(2, 4) = 2, which the limit cuts to 1.
    for (const Case& c : {Case{{200, 200}, true, 0.5f}, Case{{800, 800}, true, 1}, Case{{800, 800}, false, 2}}) {
        SceneObject& parent = Box(canvas, "Parent", c.parent);
        SceneObject& element = Box(parent, "Element", {400, 200});
        element.SetActive(false);
        element.AddComponent<ScaleToFitInParent>()._limitTo1 = c.limitTo1;
        element.SetActive(true);
        Step();
        EXPECT_FLOAT_EQ(element.LocalScale().x, c.scale) << c.parent.x;
        EXPECT_FLOAT_EQ(element.LocalScale().y, c.scale) << c.parent.x;
        parent.Destroy();
        Frames(1);
    }
    // A parent that is not a user-interface rectangle leaves no room.
    SceneObject& plain = SceneObject::Create("Plain");
    SceneObject& element = plain.AddChild("Element");
    element.AddComponent<RectTransform>().Centre({400, 200});
    element.AddComponent<ScaleToFitInParent>();
    Step();
    // No room means a scale of 0, so the element vanishes and does not fall back to its natural
    // size.
    EXPECT_FLOAT_EQ(element.LocalScale().x, 0);
}

}  // namespace
