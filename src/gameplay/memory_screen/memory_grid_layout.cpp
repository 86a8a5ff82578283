/*
 * Scales a configured cell and gap to the room there is and sets the children out in rows. Arrange
 * counts the children that hold a cell, lets FitFor choose the columns and the scale, keeps the
 * result as the last fit, then walks the children again to place them. Both walks share one test
 * for who takes part, because a child's cell follows from its place in the count.
 */
#include "gameplay/memory_screen/memory_grid_layout.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"

#include <algorithm>

namespace {

bool TakesPart(SceneObject& child) {
    return child.IsActiveSelf() && child.GetComponent<RectTransform>();
}

bool LeftItsCell(SceneObject& child) {
    auto* element = child.GetComponent<LayoutElement>();
    return element && element->IgnoreLayout();
}

}  // namespace

void MemoryGridLayout::Configure(Vector2 cell, Vector2 spacing, int columns, bool keepColumns) {
    _cell = cell;
    _spacing = spacing;
    // At least one, since the column count is used as a divisor.
    _columns = std::max(1, columns);
    _keepColumns = keepColumns;
}

MemoryGridLayout::Fit MemoryGridLayout::FitFor(int count, Vector2 size) const {
    // The scale at which `columns` columns of cells fill the size along the axis they reach first.
    auto scaleFor = [&](int columns) {
        // Rounded up, so a part-filled last row counts: 10 cells in 4 columns take 13 / 4 = 3
        // rows.
        const int rows = (count + columns - 1) / columns;
        const float width = columns * _cell.x + (columns - 1) * _spacing.x;
        const float height = rows * _cell.y + (rows - 1) * _spacing.y;
        if (width <= 0 || height <= 0) return 0.0f;
        // Nine cells of 400 with gaps of 60 in 3 columns need 1320 each way; in a room of 1000 by
        // 1650 the width decides, at about 0.76, for cells of about 303.
        return std::max(0.0f, std::min(size.x / width, size.y / height));
    };
    int best = std::min(_columns, std::max(1, count));
    float bestScale = scaleFor(best);
    if (!_keepColumns)
        for (int columns = 1; columns <= count; ++columns) {
            // Only divisors of the count are tried, so the last row is full: 12 may stand in 1, 2,
            // 3, 4, 6 or 12 columns.
            if (count % columns != 0) continue;
            // A little larger is not worth another shape: the layout's own columns stand unless clearly beaten.
            const float scale = scaleFor(columns);
            if (scale > bestScale * 1.02f) best = columns, bestScale = scale;
        }
    return {best, _cell * bestScale, _spacing * bestScale};
}

int MemoryGridLayout::CountCells() const {
    SceneObject& object = Object();
    int count = 0;
    for (size_t i = 0; i < object.ChildCount(); ++i) count += TakesPart(object.Child(i)) ? 1 : 0;
    return count;
}

void MemoryGridLayout::Arrange() {
    const int count = CountCells();
    if (count == 0) return;
    const Vector2 size = OwnRect().Size() - Vector2(PaddingAlong(0), PaddingAlong(1));
    _fit = FitFor(count, size);
    const int columns = std::min(_fit.columns, count);
    const int rows = (count + columns - 1) / columns;
    const float left = StartOffset(0, columns * _fit.cell.x + (columns - 1) * _fit.spacing.x);
    const float top = StartOffset(1, rows * _fit.cell.y + (rows - 1) * _fit.spacing.y);
    SceneObject& object = Object();
    int index = 0;
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (!TakesPart(child)) continue;
        const int column = index % columns, row = index / columns;
        // Counted before the skip below; otherwise every card after one in flight would move up a
        // cell.
        ++index;
        if (LeftItsCell(child)) continue;
        RectTransform& rect = *child.GetComponent<RectTransform>();
        Place(rect, 0, left + column * (_fit.cell.x + _fit.spacing.x), _fit.cell.x);
        Place(rect, 1, top + row * (_fit.cell.y + _fit.spacing.y), _fit.cell.y);
    }
}
