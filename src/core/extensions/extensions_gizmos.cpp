/*
 * Turns circles and cones into straight lines and hands each to one installed drawer function.
 * That drawer is the only shared state: SetGizmoLineDrawer replaces it, and the drawing functions
 * return at once while it is empty. Both circle overloads go through one template and differ only
 * in how they supply the centre.
 */
#include "core/extensions/extensions_geometry.h"

#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

#include <cmath>
#include <numbers>

namespace Extensions {

namespace {

// A function-local static is built on first use, so a drawer can be installed even during static
// initialisation.
DDrawGizmoLine& Drawer() {
    static DDrawGizmoLine drawer;
    return drawer;
}

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180;

template <typename Centre>
void DrawCircle(const Centre& centre, float radius, int numSegments, float angleStart, float angleEnd) {
    const DDrawGizmoLine& draw = Drawer();
    const float start = angleStart * kDegToRad, end = angleEnd * kDegToRad;
    if (!draw || numSegments <= 0 || start >= end) return;
    // The step divides the full circle, not the requested arc. With 8 segments and an arc from 0
    // to 100 degrees, lines start at 0, 45 and 90, and the last ends at 135.
    const float step = kTwoPi / static_cast<float>(numSegments);
    auto point = [&](float a) {
        const Vector3 pos = centre();
        return Vector3(pos.x + radius * std::sin(a), pos.y, pos.z + radius * std::cos(a));
    };
    for (int i = 0;; ++i) {
        // Multiplying by the index avoids the rounding error that repeated adding would build up.
        const float a = start + static_cast<float>(i) * step;
        if (a >= end) break;
        draw(point(a), point(a + step));
    }
}

}  // namespace

void SetGizmoLineDrawer(DDrawGizmoLine drawer) {
    Drawer() = std::move(drawer);
}

void DrawCircleGizmo(Vector3 pos, float radius, int numSegments, float angleStart, float angleEnd) {
    DrawCircle([pos] { return pos; }, radius, numSegments, angleStart, angleEnd);
}

void DrawCircleGizmo(const Component& targ, float radius, int numSegments, float angleStart, float angleEnd) {
    DrawCircle([&targ] { return targ.Object().Position(); }, radius, numSegments, angleStart, angleEnd);
}

void DrawConeGizmo(Vector3 posOrigin, Vector3 forward, Vector3 up, Vector3 right, float angleDeg, float distance,
                   int numSegments) {
    const DDrawGizmoLine& draw = Drawer();
    if (!draw || numSegments <= 0) return;
    // Half the opening angle gives the rim's radius: 90 degrees at a distance of 10 gives tan(45)
    // * 10 = 10.
    const float r = std::tan(angleDeg / 2 * kDegToRad) * distance;
    const Vector3 baseCentre = posOrigin + forward * distance;
    // The rim is a true circle only when right and up are perpendicular and of unit length.
    auto point = [&](float a) { return baseCentre + right * (r * std::cos(a)) + up * (r * std::sin(a)); };
    const float step = kTwoPi / static_cast<float>(numSegments);
    for (int i = 0; i < numSegments; ++i) {
        const float a = static_cast<float>(i) * step;
        draw(point(a), point(a + step));
        draw(point(a), posOrigin);
    }
}

}  // namespace Extensions
