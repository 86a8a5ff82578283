#pragma once
// Automatic layout. A layout group places and sizes its object's children; a child says what it would like
// through the layout elements on it (an explicit `LayoutElement`, a text's measure, a nested group's own need).
// A `ContentSizeFitter` sizes its own object to what its elements prefer. Groups run in the layout pass, top down,
// before the children resolve their rectangles.
//
//     auto& column = panel.AddComponent<VerticalLayoutGroup>();
//     column.SetSpacing(48);
//     column.SetPadding({.left = 60, .right = 60, .top = 80, .bottom = 80});
//     column.SetControlChildSize(true, false);   // children take the column's width, keep their heights
//
// Groups can be subclassed: override `Arrange` (and the sizes it prefers) to lay out another way.
#include "platform/base/ref.h"
#include "platform/scene/component.h"

#include <vector>

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Axis 0 is horizontal, 1 vertical. A negative size means "no opinion".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float MinSize(int /*axis*/) const { return -1; }
    virtual float PreferredSize(int /*axis*/) const { return -1; }
    virtual float FlexibleSize(int /*axis*/) const { return -1; }
};

// Sizes given by hand; they win over what other elements on the object say.
class LayoutElement : public Component, public ILayoutElement {
public:
    void SetMinSize(float width, float height) { _min[0] = width, _min[1] = height; }
    void SetPreferredSize(float width, float height) { _preferred[0] = width, _preferred[1] = height; }
    void SetFlexibleSize(float width, float height) { _flexible[0] = width, _flexible[1] = height; }
    // An ignored child is left where it is by its group.
    bool IgnoreLayout() const { return _ignore; }
    void SetIgnoreLayout(bool ignore) { _ignore = ignore; }

    float MinSize(int axis) const override { return _min[axis]; }
    float PreferredSize(int axis) const override { return _preferred[axis]; }
    float FlexibleSize(int axis) const override { return _flexible[axis]; }

private:
    float _min[2] = {-1, -1};
    float _preferred[2] = {-1, -1};
    float _flexible[2] = {-1, -1};
    bool _ignore = false;
};

// What an object asks of its group along one axis, from all the layout elements on it.
struct LayoutNeed {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
    static LayoutNeed Of(RectTransform& rect, int axis);
};

class LayoutGroup : public Component, public ILayoutElement {
public:
    const Padding& GetPadding() const { return _padding; }
    void SetPadding(Padding padding) { _padding = padding; }
    Alignment ChildAlignment() const { return _alignment; }
    void SetChildAlignment(Alignment alignment) { _alignment = alignment; }

    // Places the children in this object's rectangle. The layout pass calls it.
    virtual void Arrange() = 0;

protected:
    // The active children that take part: they have a rectangle and do not ignore layout.
    const std::vector<RectTransform*>& Children() const;
    RectTransform& OwnRect() const;
    // Puts a child at `position` from the rectangle's top or left edge along an axis, `size` long.
    static void Place(RectTransform& child, int axis, float position, float size);
    // Where along an axis the children's block of length `used` starts inside the padded rectangle.
    float StartOffset(int axis, float used) const;
    float PaddingAlong(int axis) const {
        return axis == 0 ? _padding.left + _padding.right : _padding.top + _padding.bottom;
    }

private:
    Padding _padding;
    Alignment _alignment = Alignment::UpperLeft;
    mutable std::vector<RectTransform*> _children;
    mutable Ref<RectTransform> _ownRect;
};

// A row or a column. Children stand one after another with `spacing` between them; the group may set their sizes
// along either axis, stretching those with flexible sizes over what is left.
class LinearLayoutGroup : public LayoutGroup {
public:
    explicit LinearLayoutGroup(bool vertical) : _vertical(vertical) {}

    void SetSpacing(float spacing) { _spacing = spacing; }
    void SetControlChildSize(bool width, bool height) { _control[0] = width, _control[1] = height; }
    void SetChildForceExpand(bool width, bool height) { _expand[0] = width, _expand[1] = height; }
    void SetReverseArrangement(bool reverse) { _reverse = reverse; }

    float Spacing() const { return _spacing; }
    void Arrange() override;
    float MinSize(int axis) const override { return Total(axis, false); }
    float PreferredSize(int axis) const override { return Total(axis, true); }

protected:
    // The direction the group lays out in at this pass; a subclass may turn it with the screen.
    virtual bool IsVertical() const { return _vertical; }

private:
    float Total(int axis, bool preferred) const;
    float ChildSize(RectTransform& child, int axis, bool preferred) const;

    std::vector<RectTransform*> _ordered;
    std::vector<float> _sizes;
    bool _vertical;
    float _spacing = 0;
    bool _control[2] = {false, false};
    bool _expand[2] = {false, false};
    bool _reverse = false;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

// Cells of one size, filled row by row (or column by column), from a chosen corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    void SetCellSize(Vector2 size) { _cell = size; }
    void SetSpacing(Vector2 spacing) { _spacing = spacing; }
    void SetStartCorner(Corner corner) { _corner = corner; }
    void SetStartAxisVertical(bool vertical) { _verticalFirst = vertical; }
    void SetConstraint(Constraint constraint, int count = 1) {
        _constraint = constraint;
        _count = count < 1 ? 1 : count;
    }
    // The last row, when it holds fewer cells than the rows above (filling row by row), stands in the middle of
    // their width instead of at the start corner's side.
    void SetCentresShortRow(bool centres) { _centresShortRow = centres; }
    Vector2 CellSize() const { return _cell; }
    Vector2 CellSpacing() const { return _spacing; }
    Corner StartCorner() const { return _corner; }
    bool StartAxisVertical() const { return _verticalFirst; }
    Constraint GetConstraint() const { return _constraint; }
    int ConstraintCount() const { return _count; }

    void Arrange() override;
    float PreferredSize(int axis) const override;
    float MinSize(int axis) const override { return PreferredSize(axis); }

private:
    // Columns and rows for n children in a rectangle this wide.
    std::pair<int, int> Grid(size_t n, float width) const;

    Vector2 _cell{100, 100};
    Vector2 _spacing{0, 0};
    Corner _corner = Corner::UpperLeft;
    bool _verticalFirst = false;
    Constraint _constraint = Constraint::Flexible;
    int _count = 1;
    bool _centresShortRow = false;
};

// Sizes its object to what the object's layout elements prefer (or need at least), along either axis.
class ContentSizeFitter : public Component {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };
    void SetFit(Fit horizontal, Fit vertical) { _fit[0] = horizontal, _fit[1] = vertical; }
    // The layout pass calls this before the object resolves its rectangle.
    void Apply();

private:
    Fit _fit[2] = {Fit::Unconstrained, Fit::Unconstrained};
};
