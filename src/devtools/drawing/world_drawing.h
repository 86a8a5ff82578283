#pragma once
// Draws a frame's debug shapes and floating texts over the game, from canvas units to the window's pixels.
#include "devtools/drawing/debug_draw.h"
#include "devtools/drawing/debug_floating_text.h"
#include "platform/graphics/canvas_frame.h"

#include <vector>

class ImmediateGui;

namespace WorldDrawing {

void Draw(ImmediateGui& gui, const CanvasFrame& frame, const DebugDraw::Frame& shapes,
          const std::vector<Ref<DebugFloatingText>>& texts);

}  // namespace WorldDrawing
