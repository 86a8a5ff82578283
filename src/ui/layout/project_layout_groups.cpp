/*
 * Turns a child count and a cell size into rows and columns, then into a position for each child.
 * Fitting and CeilDiv supply the counting for both grids: one finds how many cells a length holds,
 * the other how many lines the children need. PreferredSize and Arrange each work the counts out
 * again from the current size and children, so no grid shape is kept between passes. The wide and
 * landscape choices are likewise asked of LandscapeManager on each call.
 */
#include "ui/layout/project_layout_groups.h"

#include "platform/widgets/rect_transform.h"
#include "ui/layout/landscape_manager.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Division rounded up: 7 cells in lines of 3 give (7 + 2) / 3 = 3 lines. A divisor of zero or less
// gives 0.
int CeilDiv(int n, int d) {
    return d <= 0 ? 0 : (n + d - 1) / d;
}

// How many cells of `cell` with `spacing` between them fit into `inner`; unlimited for a cell of no length.
int Fitting(float inner, float cell, float spacing) {
    if (cell + spacing <= 0) return INT_MAX;
    // n cells have only n - 1 gaps, so one spacing is added to the length first: 1000 with cells
    // of 300 and gaps of 50 gives 1050 / 350 = 3. The small addition keeps float rounding from
    // losing a cell that fits exactly, and the result is at least 1 even where none fits.
    return std::max(1, static_cast<int>(std::floor((inner + spacing + 0.001f) / (cell + spacing))));
}

}  // namespace

int ColumnsThatFit(float width, float cell, float spacing, int least) {
    return std::max(least, Fitting(width, cell, spacing));
}

// The cap only lowers the width used to count columns in a flexible grid; fixed counts don't
// consult it.
float ProjectGridLayoutGroup::Width() const {
    float width = OwnRect().Size().x;
    return _limitWidth ? std::min(width, _maxWidth) : width;
}

float ProjectGridLayoutGroup::PreferredSize(int axis) const {
    if (axis == 0) return GridLayoutGroup::PreferredSize(0);
    const int n = static_cast<int>(Children().size());
    const Vector2 cell = CellSize(), spacing = CellSpacing();
    int rows = 0;
    switch (GetConstraint()) {
        case Constraint::FixedRowCount: rows = ConstraintCount(); break;
        case Constraint::FixedColumnCount:
            // The small subtraction keeps an exact quotient from rounding up to an extra row: 6
            // cells in 3 columns stay at 2 rows, while 7 give 3.
            rows = static_cast<int>(std::ceil(n / static_cast<float>(ConstraintCount()) - 0.001f));
            break;
        case Constraint::Flexible: {
            int columns = std::max(1, Fitting(Width() - PaddingAlong(0), cell.x, spacing.x));
            rows = CeilDiv(n, columns);
            break;
        }
    }
    // Every row is counted with a gap after it, then the last gap is taken off: three rows of 100
    // with gaps of 10 need 330 - 10 = 320 plus padding.
    return PaddingAlong(1) + (cell.y + spacing.y) * rows - spacing.y;
}

void ProjectGridLayoutGroup::Arrange() {
    const auto& children = Children();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const Vector2 cell = CellSize(), spacing = CellSpacing();
    const Vector2 size = OwnRect().Size();

    int cx = 1, cy = 1;
    switch (GetConstraint()) {
        case Constraint::FixedColumnCount:
            cx = ConstraintCount();
            cy = n > cx ? CeilDiv(n, cx) : 1;
            break;
        case Constraint::FixedRowCount:
            cy = ConstraintCount();
            cx = n > cy ? CeilDiv(n, cy) : 1;
            break;
        case Constraint::Flexible:
            cx = Fitting(Width() - PaddingAlong(0), cell.x, spacing.x);
            cy = Fitting(size.y - PaddingAlong(1), cell.y, spacing.y);
            break;
    }

    const bool vertical = StartAxisVertical();
    int perLine = 0, ax = 0, ay = 0;
    if (!vertical) {
        // `perLine` keeps the full count for the index arithmetic, while `ax` and `ay` are cut to
        // the lines in use, so that alignment measures the occupied block. With room for 5 columns
        // and only 3 children, the block is 3 wide.
        perLine = cx;
        ax = std::clamp(cx, 1, n);
        ay = std::clamp(cy, 1, std::max(1, CeilDiv(n, cx)));
    } else {
        perLine = cy;
        ay = std::clamp(cy, 1, n);
        ax = std::clamp(cx, 1, std::max(1, CeilDiv(n, cy)));
    }
    auto block = [&](int columns, int rows) {
        return Vector2{columns * cell.x + (columns - 1) * spacing.x, rows * cell.y + (rows - 1) * spacing.y};
    };
    const Vector2 full = block(ax, ay);
    Vector2 offset{StartOffset(0, full.x), StartOffset(1, full.y)};
    // Centres the block in the height left inside the padding: 1000 high with 100 of padding, all
    // at the top, and a block of 500 starts at 100 + 400 / 2 = 300.
    if (_middleWhenWide && LandscapeManager::_pLaysOutWide())
        offset.y = GetPadding().top + (size.y - PaddingAlong(1) - full.y) / 2;

    const bool fromRight = StartCorner() == Corner::UpperRight || StartCorner() == Corner::LowerRight;
    const bool fromBottom = StartCorner() == Corner::LowerLeft || StartCorner() == Corner::LowerRight;
    if (_evenRows && !vertical && n > cx) {
        // As many rows as full ones would take, each holding its share: the longer rows first, each aligned on
        // its own.
        const int rows = CeilDiv(n, cx);
        // Seven cells where six fit need 2 rows: the share is 3 with 1 left over, giving rows of 4
        // and 3. As the row count was rounded up, no row exceeds `cx`.
        const int share = n / rows, longer = n % rows;
        const Vector2 whole = block(share + (longer > 0 ? 1 : 0), rows);
        const float top = _middleWhenWide && LandscapeManager::_pLaysOutWide()
                              ? GetPadding().top + (size.y - PaddingAlong(1) - whole.y) / 2
                              : StartOffset(1, whole.y);
        int i = 0;
        for (int row = 0; row < rows; ++row) {
            const int inRow = share + (row < longer ? 1 : 0);
            const float left = StartOffset(0, block(inRow, 1).x);
            for (int column = 0; column < inRow; ++column, ++i) {
                // Mirrored within the row's own count, not the grid's, because `left` was computed
                // for this row's length.
                const int across = fromRight ? inRow - 1 - column : column;
                const int down = fromBottom ? rows - 1 - row : row;
                Place(*children[i], 0, left + (cell.x + spacing.x) * across, cell.x);
                Place(*children[i], 1, top + (cell.y + spacing.y) * down, cell.y);
            }
        }
        return;
    }

    // A remainder of zero means the last line is full, not empty: 6 cells in lines of 3 give 3,
    // and 7 give 1. The last `inLast` children then take `lastOffset`, which is aligned for that
    // shorter line.
    const int inLast = n % perLine == 0 ? perLine : n % perLine;
    Vector2 lastOffset = offset;
    if (!vertical)
        lastOffset.x = StartOffset(0, block(inLast, ay).x);
    else
        lastOffset.y = StartOffset(1, block(ax, inLast).y);

    for (int i = 0; i < n; ++i) {
        int column = vertical ? i / perLine : i % perLine;
        int row = vertical ? i % perLine : i / perLine;
        if (fromRight) column = ax - 1 - column;
        if (fromBottom) row = ay - 1 - row;
        const Vector2 at = i >= n - inLast ? lastOffset : offset;
        Place(*children[i], 0, at.x + (cell.x + spacing.x) * column, cell.x);
        Place(*children[i], 1, at.y + (cell.y + spacing.y) * row, cell.y);
    }
}

bool ProjectHorizontalOrVerticalLayoutGroup::IsVertical() const {
    // Takes precedence over the flip: where the layout is wide, the children stand in a row even
    // if flipping would have made a column.
    if (_sideBySideIfWide && LandscapeManager::_pLaysOutWide()) return false;
    return _flipOrientationIfLandscape && LandscapeManager::_pIsLandscape() ? !_isVertical : _isVertical;
}

int WideningGridLayoutGroup::Columns() const {
    if (_onlyWhenWide && !LandscapeManager::_pLaysOutWide()) return _leastColumns;
    // An inner width of 1600 with cells of 300 and gaps of 20 holds 1620 / 320, so 5 columns. The
    // minimum wins over the width: if only 2 fit and `_leastColumns` is 3, the cells run wider
    // than the room.
    return ColumnsThatFit(OwnRect().Size().x - PaddingAlong(0), CellSize().x, CellSpacing().x, _leastColumns);
}

float WideningGridLayoutGroup::PreferredSize(int axis) const {
    const int columns = Columns();
    const Vector2 cell = CellSize(), spacing = CellSpacing();
    if (axis == 0) return PaddingAlong(0) + columns * cell.x + (columns - 1) * spacing.x;
    const int rows = CeilDiv(static_cast<int>(Children().size()), columns);
    // The max keeps an empty grid from subtracting a gap, so it asks for its padding alone.
    return PaddingAlong(1) + rows * cell.y + std::max(0, rows - 1) * spacing.y;
}

void WideningGridLayoutGroup::Arrange() {
    // The count is set again before every arrangement because the width may have changed; the base
    // grid then does the placing.
    SetConstraint(Constraint::FixedColumnCount, Columns());
    GridLayoutGroup::Arrange();
}
