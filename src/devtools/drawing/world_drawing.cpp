#include "devtools/drawing/world_drawing.h"

#include "platform/graphics/immediate_gui.h"
#include "platform/scene/scene_object.h"

#include <imgui.h>

namespace {

ImU32 Colour(const Color& c) {
    return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a});
}

ImVec2 Pixels(const CanvasFrame& frame, const Vector3& point) {
    const Vector2 pixels = frame.ToPixels({point.x, point.y});
    return {pixels.x, pixels.y};
}

}  // namespace

void WorldDrawing::Draw(ImmediateGui& gui, const CanvasFrame& frame, const DebugDraw::Frame& shapes,
                        const std::vector<Ref<DebugFloatingText>>& texts) {
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    for (const DebugDraw::Triangle& t : shapes.triangles)
        list.AddTriangleFilled(Pixels(frame, t.a), Pixels(frame, t.b), Pixels(frame, t.c), Colour(t.colour));
    for (const DebugDraw::Line& line : shapes.lines)
        list.AddLine(Pixels(frame, line.start), Pixels(frame, line.end), Colour(line.colour), 1.5f);
    const float size = std::max(12.0f, float(frame.pixelHeight) / 48);
    ImFont* font = gui.Font(ImmediateGui::Face::Button, size);
    for (const Ref<DebugFloatingText>& text : texts) {
        const DebugFloatingText* floating = text.Get();
        if (!floating || !font) continue;
        const ImVec2 at = Pixels(frame, floating->Object().Position());
        const ImVec2 measured = font->CalcTextSizeA(size, 1e9f, 0, floating->_pText().c_str());
        list.AddText(font, size, {at.x - measured.x / 2, at.y - measured.y / 2}, Colour(floating->_pColour()),
                     floating->_pText().c_str());
    }
}
