/*
 * Checks how the scroll helpers measure content against the viewport and bring an item to its
 * middle, at once or over time. The fixture's sizes leave 3000 - 1000 = 2000 units to scroll, and
 * the expected numbers follow from that. A changed scroll position shows in RowInView after a
 * layout, so the tests call Layout between moving and measuring.
 */
#include "core/extensions/extension_methods_scene.h"

#include "platform/base/programming_error.h"
#include "platform/widgets/scroll_view.h"
#include "ui_scene.h"

#include <gtest/gtest.h>

namespace {

namespace EM = ExtensionMethods;

// A 1000 x 1000 scroll view in the middle of the canvas, over a column 3000 high pinned at its top, with one row
// whose centre is 2000 below the column's top.
class ScrollTest : public UiScene {
protected:
    ScrollTest() {
        auto& scrollObject = canvas.AddChild("Scroll");
        scrollObject.AddComponent<RectTransform>().Centre({1000, 1000});
        scroll = &scrollObject.AddComponent<ScrollView>();
        auto& contentObject = scrollObject.AddChild("Content");
        content = &contentObject.AddComponent<RectTransform>();
        // Anchors and pivot at the top edge make the column hang from the top of the scroll view;
        // the zero width in the size delta below keeps it exactly as wide as the view.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 3000});
        auto& rowObject = contentObject.AddChild("Row");
        row = &rowObject.AddComponent<RectTransform>();
        row->SetAnchors({0.5f, 1}, {0.5f, 1});
        row->SetAnchoredPosition({0, -2000});
        row->SetSizeDelta({800, 200});
        scroll->SetContent(content);
        // Sizes must be resolved before the scroll position is set, and the second layout then
        // applies that position. A normalized y of 1 is the top.
        ui.Layout();
        scroll->SetNormalizedPosition({0, 1});
        ui.Layout();
    }
    // Where the row's centre is, in the viewport's own space.
    float RowInView() { return EM::TransformBoundsTo(row, EM::GetEffectiveViewport(*scroll).Object()).center.y; }

    ScrollView* scroll;
    RectTransform* content;
    RectTransform* row;
};

TEST_F(ScrollTest, MeasuresTheContentAgainstTheViewport) {
    // No viewport was assigned, so the scroll view's own rectangle serves as one.
    EXPECT_EQ(&EM::GetEffectiveViewport(*scroll), scroll->Object().GetComponent<RectTransform>());
    EXPECT_TRUE(EM::IsContentTallerThanViewport(*scroll));
    EXPECT_FALSE(EM::IsContentTallerThanViewport(*scroll, 2500));
    EXPECT_FALSE(EM::IsContentWiderThanViewport(*scroll));
    // Axis 1 is the vertical one: 1000 of the 2000 scrollable units is 0.5. An index of 3 names no
    // axis and throws.
    EXPECT_NEAR(EM::NormalizeScrollDistance(*scroll, 1, 1000), 0.5f, 1e-5f);
    EXPECT_THROW(EM::NormalizeScrollDistance(*scroll, 3, 1000), ProgrammingError);
    // The view's top edge is 500 above its centre, and the row lies 2000 below that edge: 500 -
    // 2000 = -1500.
    EXPECT_NEAR(RowInView(), -1500, 1e-3f);
}

TEST_F(ScrollTest, ScrollsATargetToTheMiddle) {
    EM::ScrollToCenter(*scroll, row, true);
    // Centring the row takes 1500 of the 2000 units, and y counts down from 1 at the top: 1 - 0.75
    // = 0.25.
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.25f, 1e-5f);
    ui.Layout();
    EXPECT_NEAR(RowInView(), 0, 1e-2f);

    scroll->SetNormalizedPosition({0, 1});
    ui.Layout();
    EM::ScrollToCenter(*scroll, row, false);
    // Without the immediate flag the scroll moves over several frames, so after 30 of them it must
    // be strictly between start and goal.
    Frames(30);
    const float halfway = scroll->NormalizedPosition().y;
    EXPECT_GT(halfway, 0.25f);
    EXPECT_LT(halfway, 1.0f);
    RunSeconds(0.6);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.25f, 1e-4f);
    EM::ScrollToCenter(*scroll, nullptr, true);
}

TEST_F(ScrollTest, FindsTheContentPositionThatCentresAnItem) {
    const Vector2 position = EM::GetContentAnchoredPosToCentreItem(*scroll, row->Object());
    EXPECT_NEAR(position.x, 0, 1e-3f);
    EXPECT_NEAR(position.y, 1500, 1e-3f);
    content->SetAnchoredPosition(position);
    ui.Layout();
    EXPECT_NEAR(RowInView(), 0, 1e-2f);
}

}  // namespace
