/*
 * Turns canvas points into viewport fractions and pixels, and tests points and boxes for
 * visibility. Pixel positions are the viewport fractions scaled by the window's size, so both
 * carry the same depth. The point tests go through these conversions, while the box test uses the
 * view's planes.
 */
#include "core/extensions/camera_view.h"

#include "core/extensions/extensions_geometry.h"
#include "platform/widgets/ui_system.h"

#include <algorithm>

CanvasView CanvasView::Current() {
    // The view keeps its own copy of the frame, so a view already made does not follow later
    // changes.
    if (UiSystem::Exists()) return CanvasView(UiSystem::Current().Frame());
    CanvasFrame unit;
    unit.visible = {0, 0, 1, 1};
    unit.layout = unit.visible;
    return CanvasView(unit);
}

Vector3 CanvasView::WorldToViewportPoint(Vector3 world) const {
    const Rect& visible = _frame.visible;
    // An area without width or height gives 0 instead of dividing by zero. With x from -400 and
    // width 800, world x 200 gives 600 / 800 = 0.75.
    const float x = visible.width != 0 ? (world.x - visible.x) / visible.width : 0;
    const float y = visible.height != 0 ? (world.y - visible.y) / visible.height : 0;
    return {x, y, world.z + _distance};
}

Vector3 CanvasView::WorldToScreenPoint(Vector3 world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    return {viewport.x * static_cast<float>(_frame.pixelWidth), viewport.y * static_cast<float>(_frame.pixelHeight),
            viewport.z};
}

std::array<Plane, 6> CanvasView::ViewPlanes() const {
    const Rect& visible = _frame.visible;
    // Depth 0 lies here: the default distance 100 and far clip 1000 put the planes at z = -100 and
    // z = 900.
    const float nearZ = -_distance;
    return {
        Plane::Through({1, 0, 0}, {visible.x, 0, 0}), Plane::Through({-1, 0, 0}, {visible.x + visible.width, 0, 0}),
        Plane::Through({0, 1, 0}, {0, visible.y, 0}), Plane::Through({0, -1, 0}, {0, visible.y + visible.height, 0}),
        Plane::Through({0, 0, 1}, {0, 0, nearZ}),     Plane::Through({0, 0, -1}, {0, 0, nearZ + _farClip}),
    };
}

namespace Extensions {

bool IsInView(const ICameraView& targ, Vector3 worldPoint, float normPadding) {
    const Vector3 v = targ.WorldToViewportPoint(worldPoint);
    // The comparisons are strict, so without padding a point exactly on an edge fails here but
    // passes `IsOnScreen`.
    return v.z > 0 && v.x > -normPadding && v.x < 1 + normPadding && v.y > -normPadding && v.y < 1 + normPadding;
}

bool IsPointInFrustrum(const ICameraView& targ, Vector3 point, float normBorder) {
    const Vector3 v = targ.WorldToViewportPoint(point);
    return v.x > normBorder && v.x < 1 - normBorder && v.y > normBorder && v.y < 1 - normBorder && v.z > 0;
}

bool IsInFrontOfCamera(const ICameraView& cam, Vector3 pos) {
    return cam.WorldToViewportPoint(pos).z > 0;
}

bool IsOnScreen(Vector3 worldPos, const ICameraView* camera) {
    if (!camera) return false;
    const Vector3 s = camera->WorldToScreenPoint(worldPos);
    const Vector2 size = camera->ScreenSize();
    return s.x >= 0 && s.x <= size.x && s.y >= 0 && s.y <= size.y;
}

bool AreBoundsInView(const ICameraView& targ, const Bounds& bounds) {
    for (const Plane& plane : targ.ViewPlanes()) {
        // The corner of the box farthest along the plane's normal: the box is outside when even that one is.
        const Vector3 farthest = bounds.center + glm::sign(plane.normal) * bounds.extents;
        // Touching a plane still counts. Against a left edge at 0, centre -5 with extent 3 reaches
        // -2 and is out; extent 6 reaches 1 and passes.
        if (glm::dot(plane.normal, farthest) + plane.distance < 0) return false;
    }
    return true;
}

Bounds WorldToScreenBounds(const ICameraView& cam, const Bounds& bounds) {
    Vector3 min = cam.WorldToScreenPoint(bounds.center), max = min;
    ForEachCorner(bounds, [&](Vector3 corner) {
        const Vector3 screen = cam.WorldToScreenPoint(corner);
        min = glm::min(min, screen);
        max = glm::max(max, screen);
    });
    return {(min + max) * 0.5f, (max - min) * 0.5f};
}

}  // namespace Extensions
