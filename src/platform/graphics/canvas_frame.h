#pragma once
// How the canvas of units sits in the window. The canvas is y-up with its origin at the window's centre. A portrait
// game always shows at least 1440 x 3040 units and a landscape one 3400 x 2500: the window shows more along the
// axis it has to spare. A portrait game lays out in at most a 3:4 column, so on a wide window its screens stay a
// column while the background fills the rest.
#include "platform/base/math.h"

enum class CanvasOrientation { Portrait, Landscape };

struct CanvasFrame {
    int pixelWidth = 1;
    int pixelHeight = 1;
    float pixelsPerUnit = 1;
    Rect visible;  // the whole window, in units
    Rect layout;   // where screens lay out: the visible area, narrowed to 3:4 for a wide portrait window

    static CanvasFrame Fit(int pixelWidth, int pixelHeight, CanvasOrientation orientation);

    // Pixels count from the window's top-left corner, downwards.
    Vector2 ToPixels(Vector2 canvas) const;
    Vector2 ToCanvas(Vector2 pixels) const;
};
