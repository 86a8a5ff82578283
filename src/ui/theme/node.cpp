/*
 * Makes scene objects with rectangles and gives them sizes, places and stacks. A node is only a
 * pointer to its object, so copies act on the same object, and the placing verbs return the node
 * they were called on so that calls can be chained. New children come from `Child`, and `Column`
 * and `Row` both run through `Stack`. The constructor sees to it that a rectangle exists, which
 * `Rect` relies on.
 */
#include "ui/theme/node.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout_group.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "ui/layout/project_layout_groups.h"

#include <algorithm>

namespace theme {

namespace {

Node Stack(const Node& parent, std::string_view name, StackOptions options, bool vertical) {
    Node stack = parent.Child(name);
    LinearLayoutGroup* group;
    // Only a column looks at `besideWhenWide`; a row ignores it.
    if (vertical && options.besideWhenWide) {
        auto& turning = stack.Object().AddComponent<ProjectHorizontalOrVerticalLayoutGroup>();
        turning._isVertical = true;
        turning._sideBySideIfWide = true;
        group = &turning;
    } else if (vertical)
        group = &stack.Object().AddComponent<VerticalLayoutGroup>();
    else
        group = &stack.Object().AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(options.spacing);
    group->SetPadding(options.padding);
    group->SetChildAlignment(options.align);
    // Children keep the size they ask for along the stack; across it they may take it all.
    group->SetControlChildSize(vertical ? options.stretch : true, vertical ? true : options.stretch);
    // Spare room is shared out only across the stack: a stretched column widens its children but
    // does not spread them down its height.
    group->SetChildForceExpand(vertical && options.stretch, !vertical && options.stretch);
    return stack;
}

}  // namespace

Node::Node(SceneObject& object) : _object(&object) {
    if (!object.GetComponent<RectTransform>()) object.AddComponent<RectTransform>();
}

RectTransform& Node::Rect() const {
    return *_object->GetComponent<RectTransform>();
}

Node Node::Child(std::string_view name) const {
    SceneObject& child = _object->AddChild(std::string(name));
    child.AddComponent<RectTransform>();
    return Node(child);
}

const Node& Node::Size(float width, float height) const {
    Rect().SetSizeDelta({width, height});
    // A rectangle's size alone says nothing to a stack, which reads the preferred size, so both
    // are written. An element already there is reused, and a second call replaces the first.
    auto* element = _object->GetComponent<LayoutElement>();
    if (!element) element = &_object->AddComponent<LayoutElement>();
    element->SetPreferredSize(width, height);
    return *this;
}

const Node& Node::At(float x, float y) const {
    Rect().SetAnchoredPosition({x, y});
    return *this;
}

const Node& Node::Pin(Vector2 anchor, Vector2 offset) const {
    RectTransform& rect = Rect();
    // Anchor and pivot are the same point: {1, 1} with offset {40, 40} puts the node's top-right
    // corner 40 right of and 40 above its parent's.
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(offset);
    return *this;
}

const Node& Node::Fill(float left, float bottom, float right, float top) const {
    Rect().Stretch(left, bottom, right, top);
    return *this;
}

Node Node::Column(std::string_view name, StackOptions options) const {
    return Stack(*this, name, options, true);
}
Node Node::Row(std::string_view name, StackOptions options) const {
    return Stack(*this, name, options, false);
}

::Picture& Node::Picture(std::string_view name, std::string_view picture, float size) const {
    Node node = Child(name);
    // The leading `::` is needed because inside `Node` the plain name means the method.
    auto& image = node.Object().AddComponent<::Picture>(std::string(picture));
    image.SetPreserveAspect(true);
    Vector2 native = image.PictureSize();
    float longer = std::max(native.x, native.y);
    // A 200 by 100 picture at size 50 shows as 50 by 25. One that reports no size gets a square
    // instead of a division by zero.
    Vector2 shown = longer > 0 ? native * (size / longer) : Vector2(size);
    node.Size(shown.x, shown.y);
    image.SetRaycastTarget(false);
    return image;
}

::Label& Node::Label(std::string_view name, std::string_view text, const TextStyle& style, Vector2 size) const {
    Node node = Child(name);
    auto& label = node.Object().AddComponent<::Label>(std::string(text), style);
    label.SetRaycastTarget(false);
    // A size counts only with both sides above zero; otherwise no `LayoutElement` is added here.
    if (size.x > 0 && size.y > 0) {
        node.Size(size.x, size.y);
    } else {
        // A label with no size given asks for what its text takes.
        node.Rect().SetSizeDelta({label.PreferredSize(0), style.size * 1.3f});
    }
    return label;
}

Node Node::Space(std::string_view name, float width, float height) const {
    Node node = Child(name);
    node.Size(width, height);
    return node;
}

// Adds up the heights set on active children and one gap fewer than their number: three of 100
// with spacing 20 give 340. Padding is not counted, an object without a `VerticalLayoutGroup` has
// gaps of 0, and with nothing showing the gap count stops at 0 rather than -1.
float Node::ColumnHeight() const {
    const auto* column = _object->GetComponent<VerticalLayoutGroup>();
    float height = 0;
    int shown = 0;
    for (size_t i = 0; i < _object->ChildCount(); ++i)
        if (const SceneObject& child = _object->Child(i); child.IsActiveSelf())
            if (const auto* rect = child.GetComponent<RectTransform>()) {
                height += rect->SizeDelta().y;
                ++shown;
            }
    return height + (column ? column->Spacing() : 0) * static_cast<float>(std::max(shown - 1, 0));
}

}  // namespace theme
