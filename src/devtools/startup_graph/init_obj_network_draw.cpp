// Drawing the start-up graph with the immediate-mode GUI, inside the page's scroll view.
#include "devtools/startup_graph/init_obj_network.h"

#include "platform/scene/scene_object.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace {

ImU32 Colour(Color c) {
    return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a});
}

// A line of one pixel from start to end, in the node's tint.
void DrawLine(ImDrawList& list, ImVec2 start, ImVec2 end, Color tint) {
    list.AddLine(start, end, Colour(tint), 1.0f);
}

// An edge between two nodes: drawn as a line.
void DrawConnection(ImDrawList& list, ImVec2 start, ImVec2 end, Color tint) {
    DrawLine(list, start, end, tint);
}

void DrawNode(ImDrawList& list, ImVec2 origin, const InitObjNetworkNode& node, int id) {
    const InitialisationObject* obj = node._initObj.Get();
    if (!obj) return;
    Color tint = InitObjNetworkNode::GetInitStateColor(obj->_pInitialisationState());
    tint.a = obj->Object().IsActiveInHierarchy() && obj->IsEnabled() ? 1.0f : 0.5f;
    const ImVec2 at{origin.x + node._pos.x, origin.y + node._pos.y};
    const Vector2 size = InitObjNetworkNode::BUTTON_SIZE;
    const float middle = size.y / 2;
    if (node._isDummy) {
        DrawLine(list, {at.x, at.y + middle}, {at.x + size.x, at.y + middle}, tint);
    } else {
        ImGui::SetCursorScreenPos(at);
        ImGui::PushID(id);
        ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(tint.r * 0.85f, tint.g * 0.85f, tint.b * 0.85f, tint.a));
        ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ImVec4(tint.r, tint.g, tint.b, tint.a));
        ImGui::PushStyleColor(ImGuiCol_ButtonActive, ImVec4(tint.r, tint.g, tint.b, tint.a));
        ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.05f, 0.05f, 0.1f, tint.a));
        if (ImGui::Button(node.GetButtonLabel().c_str(), {size.x, size.y}))
            const_cast<InitObjNetworkNode&>(node).OnClicked();
        ImGui::PopStyleColor(4);
        ImGui::PopID();
    }
    const float n = float(node._right.size());
    for (size_t i = 0; i < node._right.size(); ++i) {
        const InitObjNetworkNode& right = *node._right[i];
        const auto back = std::find(right._left.begin(), right._left.end(), &node);
        const float j = float(back - right._left.begin()), m = float(right._left.size());
        const ImVec2 start{at.x + size.x, at.y + middle + (float(i) - (n - 1) / 2) * InitObjNetworkNode::LINE_SPACING};
        const ImVec2 end{origin.x + right._pos.x,
                         origin.y + right._pos.y + middle + (j - (m - 1) / 2) * InitObjNetworkNode::LINE_SPACING};
        DrawConnection(list, start, end, tint);
    }
}

}  // namespace

void InitObjNetwork::Draw() {
    const bool stale = std::any_of(_subnetworks.begin(), _subnetworks.end(),
                                   [](const auto& part) { return !part || part->HasNullInitObjRefs(); });
    if (stale) RebuildNetwork();
    int id = 0;
    for (const auto& part : _subnetworks) {
        const ImVec2 origin = ImGui::GetCursorScreenPos();
        const ImVec2 size{std::max(1.0f, part->_pMaxX), std::max(1.0f, part->_pMaxY)};
        ImDrawList& list = *ImGui::GetWindowDrawList();
        list.PushClipRect(origin, {origin.x + size.x, origin.y + size.y}, true);
        for (const InitObjNetworkNode* node : part->_nodes) DrawNode(list, origin, *node, id++);
        list.PopClipRect();
        ImGui::SetCursorScreenPos(origin);
        ImGui::Dummy(size);
    }
}
