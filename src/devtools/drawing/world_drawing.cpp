/*
 * Paints one frame's triangles, lines and floating texts into the GUI's background list,
 * converting each point from canvas units to pixels first.
 */
#include "devtools/drawing/world_drawing.h"

#include "platform/graphics/gui_calls.h"
#include "platform/graphics/immediate_gui.h"
#include "platform/scene/scene_object.h"

namespace {

// Depth is dropped: only x and y decide where a point lands.
Vector2 Pixels(const CanvasFrame& frame, const Vector3& point) {
    return frame.ToPixels({point.x, point.y});
}

}  // namespace

void WorldDrawing::Draw(ImmediateGui& gui, const CanvasFrame& frame, const DebugDraw::Frame& shapes,
                        const std::vector<Ref<DebugFloatingText>>& texts) {
    Gui::DrawList list = Gui::Background();
    // Triangles are added first, then lines, then texts, so later kinds lie over earlier ones.
    for (const DebugDraw::Triangle& t : shapes.triangles)
        list.AddTriangleFilled(Pixels(frame, t.a), Pixels(frame, t.b), Pixels(frame, t.c), t.colour);
    for (const DebugDraw::Line& line : shapes.lines)
        list.AddLine(Pixels(frame, line.start), Pixels(frame, line.end), line.colour, 1.5f);
    // A window 1080 pixels high gives 22.5; below 576 pixels the minimum of 12 applies.
    const float size = std::max(12.0f, float(frame.pixelHeight) / 48);
    auto* font = gui.Font(ImmediateGui::Face::Button, size);
    for (const Ref<DebugFloatingText>& text : texts) {
        const DebugFloatingText* floating = text.Get();
        // A reference may no longer lead to a text, and without a font there is nothing to measure
        // or draw with.
        if (!floating || !font) continue;
        const Vector2 at = Pixels(frame, floating->Object().Position());
        const Vector2 measured = Gui::TextSize(font, size, floating->_pText());
        // Half the measured size is taken off, so the text is centred on its point.
        list.AddText(font, size, {at.x - measured.x / 2, at.y - measured.y / 2}, floating->_pColour(),
                     floating->_pText());
    }
}
