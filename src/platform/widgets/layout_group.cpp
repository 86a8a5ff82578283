/*
 * Measures what objects need along an axis (0 is horizontal, 1 vertical) and writes sizes and
 * positions to rectangles. `LayoutNeed::Of` gathers the needs from the components of one object;
 * the linear group uses them to size its children, while the grid gives each child the same cell.
 * Both groups work out where their content starts with `StartOffset` and hand each child to
 * `Place`. The fitter applies the same needs to its own object's rectangle.
 */
#include "platform/widgets/layout_group.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"

#include <algorithm>
#include <cmath>

LayoutNeed LayoutNeed::Of(RectTransform& rect, int axis) {
    SceneObject& object = rect.Object();
    LayoutNeed need;
    // -1 stands for no wish; the highest wish among the components wins, and what is still
    // negative at the end becomes 0.
    float min = -1, preferred = -1, flexible = -1;
    const LayoutElement* manual = nullptr;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* element = dynamic_cast<ILayoutElement*>(&object.ComponentAt(i));
        if (!element) continue;
        // Held back until the loop is done, so that it overrides the others wherever it stands
        // among the components.
        if (auto* explicitly = dynamic_cast<LayoutElement*>(element)) {
            manual = explicitly;
            continue;
        }
        if (auto* component = dynamic_cast<Component*>(element); component && !component->IsActiveAndEnabled())
            continue;
        min = std::max(min, element->MinSize(axis));
        preferred = std::max(preferred, element->PreferredSize(axis));
        flexible = std::max(flexible, element->FlexibleSize(axis));
    }
    if (manual && manual->IsActiveAndEnabled()) {
        // A value of 0 or more replaces the measured one, even a larger one: text that prefers 200
        // with 120 set here gives 120, while -1 leaves the 200.
        if (manual->MinSize(axis) >= 0) min = manual->MinSize(axis);
        if (manual->PreferredSize(axis) >= 0) preferred = manual->PreferredSize(axis);
        if (manual->FlexibleSize(axis) >= 0) flexible = manual->FlexibleSize(axis);
    }
    need.min = std::max(min, 0.0f);
    // The preferred size is not allowed below the minimum: a minimum of 50 with a preferred 30
    // gives 50.
    need.preferred = std::max({preferred, need.min, 0.0f});
    need.flexible = std::max(flexible, 0.0f);
    return need;
}

const std::vector<RectTransform*>& LayoutGroup::Children() const {
    // Kept between layouts, so that laying out allocates nothing once the list has its size.
    std::vector<RectTransform*>& children = _children;
    // The list returned is this same member, refilled by the next call, so a caller that wants to
    // reorder it or keep it needs a copy.
    children.clear();
    SceneObject& object = Object();
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (!child.IsActiveSelf()) continue;
        auto* rect = child.GetComponent<RectTransform>();
        if (!rect) continue;
        if (auto* element = child.GetComponent<LayoutElement>(); element && element->IgnoreLayout()) continue;
        children.push_back(rect);
    }
    return children;
}

RectTransform& LayoutGroup::OwnRect() const {
    // Asked for many times a layout, so the lookup is kept.
    if (RectTransform* kept = _ownRect.Get()) return *kept;
    auto* rect = GetComponent<RectTransform>();
    Require(rect != nullptr, "a layout group needs a RectTransform on its object");
    _ownRect = rect;
    return *rect;
}

// `position` is the distance from the parent's left or top edge to the child's near edge. Only the
// given axis changes, so a full placement takes two calls.
void LayoutGroup::Place(RectTransform& child, int axis, float position, float size) {
    Vector2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax();
    Vector2 anchored = child.AnchoredPosition(), delta = child.SizeDelta();
    Vector2 pivot = child.Pivot();
    if (axis == 0) {
        anchorMin.x = anchorMax.x = 0;
        delta.x = size;
        // The anchored position is that of the pivot: position 10, size 100 and pivot 0.5 give 60.
        anchored.x = position + size * pivot.x;
    } else {
        anchorMin.y = anchorMax.y = 1;
        delta.y = size;
        // Measured down from the top anchor while y runs upwards, hence the signs: position 10,
        // size 40 and pivot 0.5 give -30.
        anchored.y = -position - size * (1 - pivot.y);
    }
    // Setters are called only for what differs, so repeating an unchanged layout touches no child.
    if (anchorMin != child.AnchorMin() || anchorMax != child.AnchorMax()) child.SetAnchors(anchorMin, anchorMax);
    if (delta != child.SizeDelta()) child.SetSizeDelta(delta);
    if (anchored != child.AnchoredPosition()) child.SetAnchoredPosition(anchored);
}

float LayoutGroup::StartOffset(int axis, float used) const {
    Vector2 size = OwnRect().Size();
    float available = (axis == 0 ? size.x : size.y) - PaddingAlong(axis);
    // The alignment values run row by row through a three by three table: 5 is column 2, row 1, so
    // it puts content at the right and halfway down.
    int column = static_cast<int>(_alignment) % 3;
    int row = static_cast<int>(_alignment) / 3;
    float share = axis == 0 ? column * 0.5f : row * 0.5f;
    // With 200 available, 100 used and a left padding of 10, centred content starts at 60. Content
    // larger than the space makes the difference negative, so centred content overflows equally at
    // both ends.
    return (axis == 0 ? _padding.left : _padding.top) + (available - used) * share;
}

namespace {

// The size a child has along an axis as its properties stand now, not as of the last layout: pinned anchors
// give the size delta itself, stretched ones add their share of the parent.
float CurrentSize(const RectTransform& child, int axis, Vector2 parentSize) {
    // Anchors at 0 and 1 in a parent 300 wide with a delta of -20 give 280.
    return (child.AnchorMax()[axis] - child.AnchorMin()[axis]) * parentSize[axis] + child.SizeDelta()[axis];
}

}  // namespace

float LinearLayoutGroup::ChildSize(RectTransform& child, int axis, bool preferred) const {
    if (!_control[axis]) return CurrentSize(child, axis, OwnRect().Size());
    LayoutNeed need = LayoutNeed::Of(child, axis);
    return preferred ? need.preferred : need.min;
}

float LinearLayoutGroup::Total(int axis, bool preferred) const {
    const auto& children = Children();
    bool along = (axis == 1) == IsVertical();
    float total = 0;
    for (RectTransform* child : children) {
        float size = ChildSize(*child, axis, preferred);
        // Sizes add up along the group's direction; across it the largest child decides.
        total = along ? total + size : std::max(total, size);
    }
    // The check for an empty list matters because the unsigned count less one would wrap round.
    // Three children with a spacing of 10 add 20.
    if (along && !children.empty()) total += _spacing * static_cast<float>(children.size() - 1);
    return total + PaddingAlong(axis);
}

void LinearLayoutGroup::Arrange() {
    std::vector<RectTransform*>& children = _ordered;
    // Copied, so that reversing does not disturb the list that `Children` keeps.
    children = Children();
    if (children.empty()) return;
    if (_reverse) std::reverse(children.begin(), children.end());
    Vector2 own = OwnRect().Size();
    const int along = IsVertical() ? 1 : 0;
    const int across = 1 - along;

    // Across: every child fills the inner width, or keeps its own size, aligned.
    float inner = (across == 0 ? own.x : own.y) - PaddingAlong(across);
    for (RectTransform* child : children) {
        float size = !_control[across] ? CurrentSize(*child, across, own)
                     : _expand[across] ? inner
                                       : std::min(inner, LayoutNeed::Of(*child, across).preferred);
        Place(*child, across, StartOffset(across, size), size);
    }

    // Along: preferred sizes, then what is left shared by flexibility (or equally when forced to expand).
    float length = (along == 0 ? own.x : own.y) - PaddingAlong(along);
    std::vector<float>& sizes = _sizes;
    sizes.clear();
    // The gaps count as used from the start; the list is not empty here, so the count less one
    // cannot wrap.
    float used = _spacing * static_cast<float>(children.size() - 1);
    float flexibleTotal = 0;
    for (RectTransform* child : children) {
        sizes.push_back(ChildSize(*child, along, true));
        used += sizes.back();
        if (!_control[along]) continue;  // flexibility only matters when the group sets the sizes
        LayoutNeed need = LayoutNeed::Of(*child, along);
        flexibleTotal += _expand[along] ? std::max(need.flexible, 1.0f) : need.flexible;
    }
    float spare = length - used;
    // Space is only ever added: when the preferred sizes do not fit, the children keep them and
    // run past the end.
    if (_control[along] && spare > 0 && flexibleTotal > 0) {
        for (size_t i = 0; i < children.size(); ++i) {
            LayoutNeed need = LayoutNeed::Of(*children[i], along);
            float flexible = _expand[along] ? std::max(need.flexible, 1.0f) : need.flexible;
            // With expansion, a length of 300, children of 50 and 100 and a spacing of 10, the
            // spare 140 is split into 70 each, giving 120 and 170.
            sizes[i] += spare * flexible / flexibleTotal;
        }
        // The children now fill the length, so `StartOffset` returns the near padding whatever the
        // alignment.
        used = length;
    }
    float position = StartOffset(along, used);
    for (size_t i = 0; i < children.size(); ++i) {
        float size = sizes[i];
        if (!_control[along]) {
            // A child whose size the group does not set still moves along, and aligns within its slot.
            size = CurrentSize(*children[i], along, own);
        }
        Place(*children[i], along, position, size);
        position += sizes[i] + _spacing;
    }
}

std::pair<int, int> GridLayoutGroup::Grid(size_t n, float width) const {
    int count = static_cast<int>(n);
    if (count == 0) return {0, 0};
    // Adding one less than the divisor rounds the division up: 7 children in 3 columns need 3
    // rows.
    if (_constraint == Constraint::FixedColumnCount) return {_count, (count + _count - 1) / _count};
    if (_constraint == Constraint::FixedRowCount) return {(count + _count - 1) / _count, _count};
    float inner = width - PaddingAlong(0);
    // The last column has no gap after it, so one spacing is added to the width before dividing:
    // 320 with cells of 100 and gaps of 10 gives 330 / 110, or 3. The small addition keeps
    // rounding from losing a column that fits exactly, and a cell wider than the group still gets
    // one column.
    int columns = std::max(1, static_cast<int>(std::floor((inner + _spacing.x + 0.001f) / (_cell.x + _spacing.x))));
    columns = std::min(columns, count);
    return {columns, (count + columns - 1) / columns};
}

float GridLayoutGroup::PreferredSize(int axis) const {
    const auto& children = Children();
    auto [columns, rows] = Grid(children.size(), OwnRect().Size().x);
    // A fixed column count is measured in full even with fewer children, unlike in `Arrange`. With
    // no children the gap count is held at 0 instead of -1.
    if (axis == 0) return PaddingAlong(0) + columns * _cell.x + std::max(0, columns - 1) * _spacing.x;
    return PaddingAlong(1) + rows * _cell.y + std::max(0, rows - 1) * _spacing.y;
}

void GridLayoutGroup::Arrange() {
    const auto& children = Children();
    auto [columns, rows] = Grid(children.size(), OwnRect().Size().x);
    // No children; leaving here also keeps the divisions below from dividing by zero.
    if (columns == 0) return;
    // Fewer children than a fixed count fill only as many columns (or rows) as they need, so that the block they
    // make is aligned as a whole: one card in a row of three stands in the middle, not in the first place.
    const int count = static_cast<int>(children.size());
    if (_constraint == Constraint::FixedColumnCount) columns = std::min(columns, count);
    if (_constraint == Constraint::FixedRowCount) rows = std::min(rows, count);
    float blockWidth = columns * _cell.x + (columns - 1) * _spacing.x;
    float blockHeight = rows * _cell.y + (rows - 1) * _spacing.y;
    float left = StartOffset(0, blockWidth);
    float top = StartOffset(1, blockHeight);
    bool fromRight = _corner == Corner::UpperRight || _corner == Corner::LowerRight;
    bool fromBottom = _corner == Corner::LowerLeft || _corner == Corner::LowerRight;
    // The cells missing from a short last row, half of whose width stands before it when it is centred.
    const int missing = _centresShortRow && !_verticalFirst ? columns * rows - count : 0;
    // Five children in 3 columns leave 1 cell missing; with cells of 100 and gaps of 10 the last
    // row moves by 55.
    const float shortRowShift = missing * (_cell.x + _spacing.x) / 2;
    for (size_t i = 0; i < children.size(); ++i) {
        int index = static_cast<int>(i);
        // Filling downwards with 3 rows, index 4 lands in column 1, row 1.
        int column = _verticalFirst ? index / rows : index % columns;
        int row = _verticalFirst ? index % rows : index / columns;
        // Compared before the corner flips the row, so the shift goes to the row filled last, even
        // when that one ends up at the top.
        const float shift = row == rows - 1 ? shortRowShift : 0;
        if (fromRight) column = columns - 1 - column;
        if (fromBottom) row = rows - 1 - row;
        // Filled from the right, a short row has its empty cells at the left, so it moves left to
        // be centred.
        Place(*children[i], 0, left + column * (_cell.x + _spacing.x) + (fromRight ? -shift : shift), _cell.x);
        Place(*children[i], 1, top + row * (_cell.y + _spacing.y), _cell.y);
    }
}

void ContentSizeFitter::Apply() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    Vector2 delta = rect->SizeDelta();
    for (int axis = 0; axis < 2; ++axis) {
        if (_fit[axis] == Fit::Unconstrained) continue;
        LayoutNeed need = LayoutNeed::Of(*rect, axis);
        // The need is written as the size delta, which is the whole size only where the anchors
        // are pinned together on that axis.
        delta[axis] = _fit[axis] == Fit::MinSize ? need.min : need.preferred;
    }
    if (delta != rect->SizeDelta()) rect->SetSizeDelta(delta);
}
