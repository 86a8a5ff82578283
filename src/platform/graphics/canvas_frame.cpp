/*
 * Scales the canvas so that the minimum area for the orientation fits the window, and converts
 * points between units and pixels with that one scale.
 */
#include "platform/graphics/canvas_frame.h"

#include <algorithm>

namespace {

Rect Centred(float width, float height) {
    return Rect{-width / 2, -height / 2, width, height};
}

}  // namespace

CanvasFrame CanvasFrame::Fit(int pixelWidth, int pixelHeight, CanvasOrientation orientation) {
    CanvasFrame frame;
    // At least one pixel each way keeps the scale above zero, which the divisions below and in
    // ToCanvas need.
    frame.pixelWidth = std::max(pixelWidth, 1);
    frame.pixelHeight = std::max(pixelHeight, 1);
    bool portrait = orientation == CanvasOrientation::Portrait;
    float minWidth = portrait ? 1440.0f : 3400.0f;
    float minHeight = portrait ? 3040.0f : 2500.0f;
    frame.pixelsPerUnit = std::min(frame.pixelWidth / minWidth, frame.pixelHeight / minHeight);
    float width = frame.pixelWidth / frame.pixelsPerUnit;
    float height = frame.pixelHeight / frame.pixelsPerUnit;
    frame.visible = Centred(width, height);
    // A 1920 x 1080 portrait window has the scale 1080 / 3040, shows about 5404 x 3040 units and
    // lays out in 2280 x 3040.
    frame.layout = portrait ? Centred(std::min(width, height * 3 / 4), height) : frame.visible;
    return frame;
}

Vector2 CanvasFrame::ToPixels(Vector2 canvas) const {
    return Vector2{pixelWidth / 2.0f + canvas.x * pixelsPerUnit, pixelHeight / 2.0f - canvas.y * pixelsPerUnit};
}

Vector2 CanvasFrame::ToCanvas(Vector2 pixels) const {
    return Vector2{(pixels.x - pixelWidth / 2.0f) / pixelsPerUnit, (pixelHeight / 2.0f - pixels.y) / pixelsPerUnit};
}
