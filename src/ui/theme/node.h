#pragma once
// A handle for building a piece of interface: a scene object with a rectangle, and the verbs a layout is written
// in. Each verb makes a named child, so every part of a screen has a path the tutorial and the driver can find:
//
//     theme::Node root(screenObject);
//     auto column = root.Column("Body", {.spacing = 48});
//     column.Picture("Box", "noto/wrapped-gift", 520);
//     column.Label("Timer", "Ready in 2h 10m", theme::Body());
//
// A node inside a column or a row is placed by it; `Size` gives what it asks for there.
#include "platform/graphics/text_layout.h"
#include "platform/widgets/layout_group.h"

#include <string>
#include <string_view>

class Label;
class Picture;
class RectTransform;
class SceneObject;

namespace theme {

struct StackOptions {
    float spacing = 0;
    Padding padding;
    Alignment align = Alignment::MiddleCenter;
    // The children take the stack's whole width (in a column) or height (in a row).
    bool stretch = false;
    // A column that stands its children side by side, in a row, where the screens lay out wider than an upright
    // column (a landscape game, in a nearly square window too).
    bool besideWhenWide = false;
};

class Node {
public:
    explicit Node(SceneObject& object);

    SceneObject& Object() const { return *_object; }
    RectTransform& Rect() const;

    // A child with a rectangle, centred in this one, 100 units square until sized.
    Node Child(std::string_view name) const;
    // The size the node takes, and asks for in a stack.
    const Node& Size(float width, float height) const;
    const Node& At(float x, float y) const;
    // Pins the node to a point of its parent (0 to 1 on each axis) by the same point of itself.
    const Node& Pin(Vector2 anchor, Vector2 offset = {0, 0}) const;
    // Covers the whole parent, inset by the margins.
    const Node& Fill(float left = 0, float bottom = 0, float right = 0, float top = 0) const;

    Node Column(std::string_view name, StackOptions options = {}) const;
    Node Row(std::string_view name, StackOptions options = {}) const;
    // A picture at its own proportions, `size` units along its longer side.
    ::Picture& Picture(std::string_view name, std::string_view picture, float size) const;
    ::Label& Label(std::string_view name, std::string_view text, const TextStyle& style, Vector2 size = {0, 0}) const;
    // An empty gap in a stack.
    Node Space(std::string_view name, float width, float height) const;
    // How tall this column stands from the sizes its showing children are given and the gaps between them, for
    // fitting a panel to what it shows before anything is laid out.
    float ColumnHeight() const;

private:
    SceneObject* _object;
};

}  // namespace theme
