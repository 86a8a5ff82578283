// Drawing the start-up graph with the immediate-mode GUI, inside the page's scroll view.
#include "devtools/startup_graph/init_obj_network.h"

#include "platform/scene/scene_object.h"

#include "platform/graphics/gui_calls.h"

#include <algorithm>
#include <cmath>

namespace {

// A line of one pixel from start to end, in the node's tint.
void DrawLine(Gui::DrawList& list, Vector2 start, Vector2 end, Color tint) {
    list.AddLine(start, end, tint, 1.0f);
}

// An edge between two nodes: drawn as a line.
void DrawConnection(Gui::DrawList& list, Vector2 start, Vector2 end, Color tint) {
    DrawLine(list, start, end, tint);
}

// Draws the node and the lines to its right neighbours only, so an edge is drawn once, by the node
// it starts from. Positions are relative to the part's `origin`.
void DrawNode(Gui::DrawList& list, Vector2 origin, const InitObjNetworkNode& node, int id) {
    const InitialisationObject* obj = node._initObj.Get();
    if (!obj) return;
    Color tint = InitObjNetworkNode::GetInitStateColor(obj->_pInitialisationState());
    tint.a = obj->Object().IsActiveInHierarchy() && obj->IsEnabled() ? 1.0f : 0.5f;
    const Vector2 at{origin.x + node._pos.x, origin.y + node._pos.y};
    const Vector2 size = InitObjNetworkNode::BUTTON_SIZE;
    const float middle = size.y / 2;
    if (node._isDummy) {
        // Spans the button's width at its middle, which joins the incoming line to the outgoing
        // one.
        DrawLine(list, {at.x, at.y + middle}, {at.x + size.x, at.y + middle}, tint);
    } else {
        Gui::SetCursorScreenPos(at);
        // Keeps buttons with equal labels apart.
        Gui::PushId(id);
        Gui::PushColour(Gui::Colour::Button, Color(tint.r * 0.85f, tint.g * 0.85f, tint.b * 0.85f, tint.a));
        Gui::PushColour(Gui::Colour::ButtonHovered, tint);
        Gui::PushColour(Gui::Colour::ButtonActive, tint);
        Gui::PushColour(Gui::Colour::Text, Color(0.05f, 0.05f, 0.1f, tint.a));
        if (Gui::Button(node.GetButtonLabel().c_str(), size)) const_cast<InitObjNetworkNode&>(node).OnClicked();
        // Must match the four colours pushed above.
        Gui::PopColours(4);
        Gui::PopId();
    }
    // Lines spread around the middle of the button's edge, 5 apart, in list order: three lines get
    // -5, 0 and 5, two get -2.5 and 2.5.
    const float n = float(node._right.size());
    for (size_t i = 0; i < node._right.size(); ++i) {
        const InitObjNetworkNode& right = *node._right[i];
        // The far end takes its slot from this node's place in the neighbour's own `_left`, which
        // is why an edge must stand in both lists.
        const auto back = std::find(right._left.begin(), right._left.end(), &node);
        const float j = float(back - right._left.begin()), m = float(right._left.size());
        const Vector2 start{at.x + size.x, at.y + middle + (float(i) - (n - 1) / 2) * InitObjNetworkNode::LINE_SPACING};
        const Vector2 end{origin.x + right._pos.x,
                          origin.y + right._pos.y + middle + (j - (m - 1) / 2) * InitObjNetworkNode::LINE_SPACING};
        DrawConnection(list, start, end, tint);
    }
}

}  // namespace

void InitObjNetwork::Draw() {
    // A step destroyed since the last rebuild leaves an empty reference. The rebuild replaces all
    // parts, so it has to happen before the loop over them.
    const bool stale = std::any_of(_subnetworks.begin(), _subnetworks.end(),
                                   [](const auto& part) { return !part || part->HasNullInitObjRefs(); });
    if (stale) RebuildNetwork();
    // Counts on across the parts, so no two nodes on the page share an id.
    int id = 0;
    for (const auto& part : _subnetworks) {
        // Read anew for each part: the space reserved for the one before has moved the cursor.
        const Vector2 origin = Gui::CursorScreenPos();
        const Vector2 size{std::max(1.0f, part->_pMaxX), std::max(1.0f, part->_pMaxY)};
        Gui::DrawList list = Gui::Window();
        list.PushClipRect(origin, {origin.x + size.x, origin.y + size.y});
        for (const InitObjNetworkNode* node : part->_nodes) DrawNode(list, origin, *node, id++);
        list.PopClipRect();
        // The buttons moved the cursor about. Going back to the origin and reserving the full size
        // makes the layout count the part as one block.
        Gui::SetCursorScreenPos(origin);
        Gui::Dummy(size);
    }
}
