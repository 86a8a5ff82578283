#pragma once
// What the view tests need of a camera, and the tests themselves: whether a point or a box is in view, in front of
// the camera or inside its borders, and where a box falls on the screen.
//
//     const CanvasView view = CanvasView::Current();
//     if (Extensions::IsInView(view, marker.Position(), 0.1f)) ShowArrow();
//     Bounds onScreen = Extensions::WorldToScreenBounds(view, box);
//
// `CanvasView` is the game's flat view: it looks along +z at the canvas, over the window's whole visible area.
#include "core/maths/shapes.h"
#include "platform/base/math.h"
#include "platform/graphics/canvas_frame.h"

#include <array>

class ICameraView {
public:
    virtual ~ICameraView() = default;
    // x and y across the view from 0 to 1, from its bottom-left corner; z the distance in front of the camera.
    virtual Vector3 WorldToViewportPoint(Vector3 world) const = 0;
    // x and y in pixels from the window's bottom-left corner; z as above.
    virtual Vector3 WorldToScreenPoint(Vector3 world) const = 0;
    // The planes that bound what the camera sees, normals pointing inwards: left, right, bottom, top, near, far.
    virtual std::array<Plane, 6> ViewPlanes() const = 0;
    // The window's width and height in pixels.
    virtual Vector2 ScreenSize() const = 0;
};

// The canvas seen straight on, from `distance` units in front of it (z = -distance), out to `farClip` units.
class CanvasView : public ICameraView {
public:
    explicit CanvasView(const CanvasFrame& frame, float distance = 100, float farClip = 1000)
        : _frame(frame), _distance(distance), _farClip(farClip) {}
    // Over the running interface's frame; a unit square window when none is running.
    static CanvasView Current();

    Vector3 WorldToViewportPoint(Vector3 world) const override;
    Vector3 WorldToScreenPoint(Vector3 world) const override;
    std::array<Plane, 6> ViewPlanes() const override;
    Vector2 ScreenSize() const override {
        return {static_cast<float>(_frame.pixelWidth), static_cast<float>(_frame.pixelHeight)};
    }

private:
    CanvasFrame _frame;
    float _distance;
    float _farClip;
};

namespace Extensions {

// In front of the camera and inside its view, widened on every side by `normPadding` of the view's size.
bool IsInView(const ICameraView& targ, Vector3 worldPoint, float normPadding = 0);
// In front of the camera and inside its view, narrowed on every side by `normBorder` of the view's size.
bool IsPointInFrustrum(const ICameraView& targ, Vector3 point, float normBorder = 0);
bool IsInFrontOfCamera(const ICameraView& cam, Vector3 pos);
// Whether the point's screen point lies on the window, edges included; false with no camera. Depth is not tested,
// so a point behind the camera may pass.
bool IsOnScreen(Vector3 worldPos, const ICameraView* camera);
// Whether any of the box lies inside all six planes of the view.
bool AreBoundsInView(const ICameraView& targ, const Bounds& bounds);
// The box in screen space around the screen points of the box's centre and its eight corners.
Bounds WorldToScreenBounds(const ICameraView& cam, const Bounds& bounds);

}  // namespace Extensions
