/*
 * Compares the rectangles that layout computes with figures worked out by hand, first for anchors,
 * then for columns and grids. Each test builds objects under a canvas, calls Layout and reads
 * WorldBounds, which is stale until Layout has run again. The canvas is 1440 by 3040 with its
 * origin in the middle, so it spans x = -720 to 720 and y = -1520 to 1520. Y points upwards, and
 * the x and y of a rectangle are its lower left corner.
 */
#include "platform/widgets/layout_group.h"
#include "ui_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

class RectLayout : public UiTest {};

// Compares position and size within 0.01, since scaling and dividing leave small rounding
// differences. The last two arguments are width and height, not the opposite corner.
MATCHER_P4(IsRect, x, y, w, h, "") {
    return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f && std::abs(arg.width - w) < 0.01f &&
           std::abs(arg.height - h) < 0.01f;
}

TEST_F(RectLayout, AnchorsPivotsAndOffsetsPlaceRectangles) {
    auto& canvas = MakeCanvas();
    auto& top = canvas.AddChild("Top");
    auto& bar = top.AddComponent<RectTransform>();
    bar.SetAnchors({0, 1}, {1, 1});  // stretched along the top edge
    bar.SetPivot({0.5f, 1});
    // On a stretched axis the size is added to the distance between the anchors: 1440 - 100 = 1340
    // wide. The other axis is not stretched, so 200 is the height itself.
    bar.SetSizeDelta({-100, 200});
    bar.SetAnchoredPosition({0, -40});
    auto& badge = top.AddChild("Badge").AddComponent<RectTransform>();
    badge.SetAnchors({1, 0}, {1, 0});
    badge.SetPivot({1, 0});
    badge.SetSizeDelta({80, 80});
    auto& inset = canvas.AddChild("Inset").AddComponent<RectTransform>();
    inset.Stretch(10, 20, 30, 40);
    Layout();
    // The top edge sits 40 below the canvas's, at 1480, and the bar is 200 tall, so its lower edge
    // is at 1280.
    EXPECT_THAT(bar.WorldBounds(), IsRect(-670, 1520 - 240, 1340, 200));
    // Anchor and pivot are both the lower right corner, so the badge shares the bar's corner at
    // (670, 1280) and extends 80 to the left and upwards.
    EXPECT_THAT(badge.WorldBounds(), IsRect(670 - 80, 1280, 80, 80));
    EXPECT_THAT(inset.WorldBounds(), IsRect(-720 + 10, -1520 + 20, 1440 - 40, 3040 - 60));
    EXPECT_EQ(inset.OffsetMin(), Vector2(10, 20));
    // The insets from the right and the top are negative here, because offsets are measured from
    // the anchors towards the right and upwards.
    EXPECT_EQ(inset.OffsetMax(), Vector2(-30, -40));

    // Rotation and scale carry the rectangle and the hit test with them.
    top.SetLocalScale(0.5f);
    top.SetLocalRotation(EulerDegrees(0, 0, 90));
    Layout();
    // The badge's centre, (630, -160) in the bar's space, turned a quarter and halved.
    Vector2 centre = Vector2(top.Position()) + Vector2(80, 315);
    EXPECT_TRUE(badge.ContainsWorldPoint(centre));
    EXPECT_FALSE(badge.ContainsWorldPoint(centre + Vector2(25, 0)));  // 50 units along the bar's y: outside
    // Turned and halved, 15 units up are 30 along the bar's x, within the badge's half width of
    // 40.
    EXPECT_TRUE(badge.ContainsWorldPoint(centre + Vector2(0, 15)));
}

TEST_F(RectLayout, AColumnStacksAndStretchesItsChildren) {
    auto& canvas = MakeCanvas();
    auto& column = canvas.AddChild("Column");
    column.AddComponent<RectTransform>().Centre({1000, 1200});
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    group.SetPadding({.left = 50, .right = 50, .top = 100, .bottom = 0});
    group.SetSpacing(20);
    group.SetControlChildSize(true, true);
    // Children are widened to fill the column but not made taller, which leaves the spare height
    // to the filler alone.
    group.SetChildForceExpand(true, false);
    std::vector<RectTransform*> rows;
    for (float height : {200.0f, 300.0f}) {
        auto& row = column.AddChild("Row");
        rows.push_back(&row.AddComponent<RectTransform>());
        row.AddComponent<LayoutElement>().SetPreferredSize(-1, height);
    }
    auto& filler = column.AddChild("Filler");
    rows.push_back(&filler.AddComponent<RectTransform>());
    filler.AddComponent<LayoutElement>().SetFlexibleSize(-1, 1);
    Layout();
    // Inside 900 wide from x = -450; rows from the top (y = 600 - 100) downwards.
    EXPECT_THAT(rows[0]->WorldBounds(), IsRect(-450, 300, 900, 200));
    EXPECT_THAT(rows[1]->WorldBounds(), IsRect(-450, -20, 900, 300));
    // The second row ends at -20 and the spacing takes 20, so the filler gets everything from -40
    // down to the column's lower edge at -600: 560 units.
    EXPECT_THAT(rows[2]->WorldBounds(), IsRect(-450, -600, 900, 560));
    // The filler adds only its spacing, as it asks for a share of spare room and has no preferred
    // height.
    EXPECT_FLOAT_EQ(group.PreferredSize(1), 100 + 200 + 20 + 300 + 20 + 0);

    auto& fitted = canvas.AddChild("Fitted");
    fitted.AddComponent<RectTransform>();
    auto& grid = fitted.AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100, 50});
    grid.SetSpacing({10, 10});
    grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
    fitted.AddComponent<ContentSizeFitter>().SetFit(ContentSizeFitter::Fit::PreferredSize,
                                                    ContentSizeFitter::Fit::PreferredSize);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&fitted.AddChild("Cell").AddComponent<RectTransform>());
    Layout();
    // Five cells in three columns need two rows: 3 x 100 + 2 x 10 = 320 wide and 2 x 50 + 10 = 110
    // tall.
    EXPECT_EQ(fitted.GetComponent<RectTransform>()->Size(), Vector2(320, 110));
    // The fifth cell is in the second column of the second row, one step of 100 + 10 from the left
    // edge at -160.
    EXPECT_THAT(cells[4]->WorldBounds(), IsRect(-160 + 110, -55, 100, 50));

    // One child of a centred three-column grid stands in the middle.
    auto& centred = canvas.AddChild("Centred");
    centred.AddComponent<RectTransform>().SetSizeDelta({600, 200});
    auto& row = centred.AddComponent<GridLayoutGroup>();
    row.SetCellSize({100, 50});
    row.SetSpacing({10, 10});
    row.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
    row.SetChildAlignment(Alignment::MiddleCenter);
    auto& alone = centred.AddChild("Cell").AddComponent<RectTransform>();
    Layout();
    // The alignment centres the one column in use. Were room kept for all three, the cell would
    // start at -160.
    EXPECT_THAT(alone.WorldBounds(), IsRect(-50, -25, 100, 50));
}

TEST_F(RectLayout, AGridThatCentresItsShortLastRowStandsItInTheMiddleOfTheRowsAbove) {
    auto& canvas = MakeCanvas();
    // Five in rows of three stand three over two, the two in the middle, from either side; a full last row is as
    // before.
    for (const auto corner : {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Corner::UpperRight}) {
        auto& rows = canvas.AddChild("Rows");
        rows.AddComponent<RectTransform>().SetSizeDelta({600, 200});
        auto& grid = rows.AddComponent<GridLayoutGroup>();
        grid.SetCellSize({100, 50});
        grid.SetSpacing({10, 10});
        grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
        grid.SetChildAlignment(Alignment::MiddleCenter);
        grid.SetStartCorner(corner);
        grid.SetCentresShortRow(true);
        std::vector<RectTransform*> five;
        for (int i = 0; i < 5; ++i) five.push_back(&rows.AddChild("Cell").AddComponent<RectTransform>());
        Layout();
        const bool fromRight = corner == GridLayoutGroup::Corner::UpperRight;
        // The full rows are 320 by 110 around the centre, so columns start at x = -160, -50 and 60
        // and the upper row stands at y = 5. Starting from the right reverses the order of the
        // columns.
        EXPECT_THAT(five[0]->WorldBounds(), IsRect(fromRight ? 60 : -160, 5, 100, 50));
        EXPECT_THAT(five[2]->WorldBounds(), IsRect(fromRight ? -160 : 60, 5, 100, 50));
        // The two cells left over are 100 + 10 + 100 = 210 wide together, so centring starts them
        // at -105 and 5, between the columns above.
        EXPECT_THAT(five[3]->WorldBounds(), IsRect(fromRight ? 5 : -105, -55, 100, 50));
        EXPECT_THAT(five[4]->WorldBounds(), IsRect(fromRight ? -105 : 5, -55, 100, 50));
        // A sixth cell fills the last row, and the fourth must return to the first column.
        rows.AddChild("Cell").AddComponent<RectTransform>();
        Layout();
        EXPECT_THAT(five[3]->WorldBounds(), IsRect(fromRight ? 60 : -160, -55, 100, 50));
        // Puts this round's grid away before the next corner builds its own on the same canvas.
        rows.SetActive(false);
    }
}

}  // namespace
