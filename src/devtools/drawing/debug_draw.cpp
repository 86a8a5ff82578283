/*
 * Line shapes work out their end points here and hand them to DrawLine, which passes them to the
 * selected line function; both functions append to the frame's line list. A line shape holds a
 * Scope while it draws, so the calls nested in it count as one top-level call and share its line
 * function. The filled triangle and quad skip that path: they need CheckMaterial to succeed, take
 * their colour through Shade and write straight to the frame. The selection, the material, the
 * corner buffer and the frame live in the one State behind S(). Nothing here empties the frame.
 */
#include "devtools/drawing/debug_draw.h"

#include "core/debug_menu/developer_switch.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr Vector3 kRight{1, 0, 0}, kUp{0, 1, 0}, kForward{0, 0, 1};

// Shapes default to an empty function, and calling an empty std::function throws, so the test has
// to come first.
Vector3 Mapped(const DebugDraw::TransformPointFn& fn, const Vector3& point) {
    return fn ? fn(point) : point;
}

bool Finite(float value) {
    return std::isfinite(value);
}

}  // namespace

// Built on first use, so a call during static initialisation elsewhere still finds a constructed
// state.
DebugDraw::State& DebugDraw::S() {
    static State state;
    return state;
}

DebugDraw::Frame& DebugDraw::_pFrame() {
    return S().frame;
}

void DebugDraw::_OnEnd() {
    State& s = S();
    // Compares the depth before the decrement. A DrawLine inside DrawBox ends at depth 2 and
    // leaves the override alone; the box itself ends at depth 1 and clears it. Without the count,
    // the first edge would use up the override and the other eleven would fall back to the
    // default.
    if (s._drawLineOverrideLock-- <= 1) {
        s._overrideDrawLineFunc = EDrawLineFunc::Null;
        s._drawLineOverrideLock = 0;
    }
}

void DebugDraw::_setOverrideDrawLineFunc(EDrawLineFunc value) {
    State& s = S();
    // The first choice wins until a top-level call has used it up; a second one is dropped with a
    // warning. Null gets past this test, so it can cancel a pending choice.
    if (value != EDrawLineFunc::Null && s._overrideDrawLineFunc != EDrawLineFunc::Null) {
        Log::Warning("Override draw-line function already set");
        return;
    }
    s._overrideDrawLineFunc = value;
}

DebugDraw::DDrawLineFunc DebugDraw::_drawLineFunc() {
    State& s = S();
    const EDrawLineFunc chosen =
        s._overrideDrawLineFunc != EDrawLineFunc::Null ? s._overrideDrawLineFunc : s._defaultDrawLineFunc;
    // The enum value is the array index, so the order of _drawLineFuncs must follow EDrawLineFunc.
    // The Null slot holds a null pointer, which DrawLine tests for.
    return s._drawLineFuncs[size_t(chosen)];
}

void DebugDraw::DrawLine_Debug(const Vector3& start, const Vector3& end, const Color& colour) {
    if (DeveloperSwitch::IsOn()) S().frame.lines.push_back({start, end, colour});
}

void DebugDraw::DrawLine_Gizmos(const Vector3& start, const Vector3& end, const Color& colour) {
    State& s = S();
    // The colour is stored even while the developer tools are off; only the line itself depends on
    // the switch.
    s.gizmoColour = colour;
    if (DeveloperSwitch::IsOn()) s.frame.lines.push_back({start, end, s.gizmoColour});
}

bool DebugDraw::CheckMaterial() {
    if (!DeveloperSwitch::IsOn()) return false;
    State& s = S();
    // A failed search leaves the pointer null, so the next call searches again; a shader once
    // found is kept, and the material is made from it once.
    if (!s._shader) s._shader = Shader::Find(Shader::kDebugDraw);
    if (!s._shader) return false;
    if (!s._material) s._material.emplace(*s._shader);
    return true;
}

// Dereferences the material without a test, so CheckMaterial must have returned true first. The
// one material is shared, and a later call overwrites its colour; shapes therefore store the
// returned copy.
Color DebugDraw::Shade(const Color& colour) {
    static const int colourId = Shader::PropertyToID("_Color");
    Material& material = *S()._material;
    material.SetColor(colourId, colour);
    return material.GetColor(colourId);
}

int DebugDraw::SegmentCount(float radius, float arcLength) {
    // A zero, negative or broken arc would give no end of segments: such a circle gets the fewest.
    if (!(arcLength > 0) || !Finite(radius) || !Finite(arcLength)) return 4;
    // Radius 120 with arc length 20: 754 / 20 = 37.7, so 38 segments. The clamp works on the
    // double, before the conversion, because a huge quotient would not fit an int.
    const double count = std::ceil(double(std::abs(radius)) * kTwoPi / arcLength);
    return int(std::clamp(count, 4.0, 4096.0));
}

void DebugDraw::DrawLine(const Vector3& start, const Vector3& end, const Color& colour) {
    Scope scope;
    if (DDrawLineFunc draw = _drawLineFunc()) draw(start, end, colour);
}

void DebugDraw::DrawTransform(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Scope scope;
    const Vector3 right = rotation * kRight, up = rotation * kUp;
    DrawLine(position, position + right * scale.x, {1, 0, 0, 1});
    DrawLine(position, position + up * scale.y, {0, 1, 0, 1});
    // The third axis is the cross product of the other two, which for a unit rotation equals the
    // rotated forward axis. A negative scale turns an axis line round.
    DrawLine(position, position + glm::cross(right, up) * scale.z, {0, 0, 1, 1});
}

void DebugDraw::DrawPlane(const Vector3& pos, const Vector3& normal, float size, const Color& colour,
                          std::optional<Vector3> fwdHint, float res) {
    Scope scope;
    const Vector3 forward = fwdHint.value_or(kForward);
    // a and b span the plane, with b being the hint flattened into it. Normal (0,1,0) and hint
    // (0,0,1) give a = (1,0,0), b = (0,0,1). A normal parallel to the hint gives a zero cross
    // product and draws nothing, so a plane facing along z needs its own fwdHint.
    Vector3 a = glm::cross(normal, forward);
    if (glm::length(normal) == 0 || glm::length(a) == 0) return;
    a = glm::normalize(a);
    Vector3 b = glm::cross(a, normal);
    if (glm::length(b) == 0) return;
    b = glm::normalize(b);
    // A spacing of 0 would never reach the far edge.
    if (!(res > 0) || !Finite(size) || !Finite(res)) return;
    // Truncating to whole steps puts a grid line through pos, at the price of an off-centre grid
    // when half the size is no multiple of the spacing: size 5, res 1 runs from -2 to 3.
    const float lo = -std::trunc(size / 2 / res) * res, hi = lo + size;
    // The small addend keeps the last line when rounding leaves the quotient just under a whole
    // number. The cap bounds the work for a tiny spacing, and a negative size gives negative
    // steps, so neither loop runs.
    const int steps = int(std::min(10000.0f, std::floor((hi - lo) / res + 1e-4f)));
    for (int i = 0; i <= steps; ++i) {
        const float d = lo + float(i) * res;
        DrawLine(pos + a * d + b * lo, pos + a * d + b * hi, colour);
    }
    for (int i = 0; i <= steps; ++i) {
        const float e = lo + float(i) * res;
        DrawLine(pos + a * lo + b * e, pos + a * hi + b * e, colour);
    }
}

void DebugDraw::DrawPlane(const Vector3& pos, const Vector3& normal, float distance, float size, const Color& colour,
                          std::optional<Vector3> fwdHint, float res) {
    Scope scope;
    // Slides pos along the normal onto the plane where dot(p, normal) equals distance. With normal
    // (0,1,0), distance 2 and pos (3,7,2), the grid centres on (3,2,2). This holds for a unit
    // normal only.
    DrawPlane(pos - normal * (glm::dot(pos, normal) - distance), normal, size, colour, fwdHint, res);
}

void DebugDraw::DrawPlane4(const Vector3& pos, const Vector4& plane, float size, const Color& colour,
                           std::optional<Vector3> fwdHint, float res) {
    Scope scope;
    // The four numbers mean x*px + y*py + z*pz + w = 0, hence the changed sign: (0,1,0,-2) is the
    // plane at height 2.
    DrawPlane(pos, Vector3(plane.x, plane.y, plane.z), -plane.w, size, colour, fwdHint, res);
}

void DebugDraw::Corners(const Vector3& centre, const Vector3& halfSize, const SceneObject* tm) {
    Vector3 origin = centre, right = kRight, up = kUp, forward = kForward, half = halfSize;
    if (tm) {
        origin = tm->TransformPoint(centre);
        const Quaternion rotation = tm->Rotation();
        right = rotation * kRight;
        up = rotation * kUp;
        forward = rotation * kForward;
        half *= tm->LossyScale();
    }
    // The bits of k choose the sides: 4 for +x, 2 for +y, 1 for +z, so corner 5 is +x, -y, +z. The
    // edge and face tables of DrawBox and DrawStar depend on this numbering.
    for (int k = 0; k < 8; ++k)
        S()._vertexBuffer[size_t(k)] = origin + (k & 4 ? right : -right) * half.x + (k & 2 ? up : -up) * half.y +
                                       (k & 1 ? forward : -forward) * half.z;
}

void DebugDraw::DrawBox(const Vector3& centre, const Vector3& extents, const Color& colour, const SceneObject* tm) {
    Scope scope;
    Corners(centre, extents, tm);
    const auto& v = S()._vertexBuffer;
    // Two corners share an edge when their numbers differ in one bit: the first four pairs run
    // along z, the next four along y, the last four along x.
    static constexpr int kEdges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                          {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (const auto& edge : kEdges) DrawLine(v[size_t(edge[0])], v[size_t(edge[1])], colour);
}

void DebugDraw::DrawStar(const Vector3& pos, float innerRadius, float outerRadius, const Color& colour,
                         const SceneObject* tm) {
    Scope scope;
    Corners(pos, Vector3(innerRadius), tm);
    Vector3 origin = pos, right = kRight, up = kUp, forward = kForward, scale{1, 1, 1};
    if (tm) {
        origin = tm->TransformPoint(pos);
        right = tm->Rotation() * kRight;
        up = tm->Rotation() * kUp;
        forward = tm->Rotation() * kForward;
        scale = tm->LossyScale();
    }
    const Vector3 tips[6] = {origin - right * outerRadius * scale.x,   origin + right * outerRadius * scale.x,
                             origin - up * outerRadius * scale.y,      origin + up * outerRadius * scale.y,
                             origin - forward * outerRadius * scale.z, origin + forward * outerRadius * scale.z};
    // Row i lists the four corners of the cube face that tip i stands over, so it must keep the
    // order of tips: -x, +x, -y, +y, -z, +z.
    static constexpr int kCorners[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 4, 5},
                                           {2, 3, 6, 7}, {0, 2, 4, 6}, {1, 3, 5, 7}};
    const auto corners = S()._vertexBuffer;
    for (int tip = 0; tip < 6; ++tip)
        for (int corner : kCorners[tip]) DrawLine(corners[size_t(corner)], tips[tip], colour);
}

void DebugDraw::DrawRectangleXZ(const Vector3& c, float width, float height, const Color& colour,
                                const TransformPointFn& fn) {
    Scope scope;
    // Only the corners are mapped; the sides stay straight between them even if fn bends space.
    const Vector3 p0 = Mapped(fn, {c.x - width / 2, c.y, c.z - height / 2});
    const Vector3 p1 = Mapped(fn, {c.x - width / 2, c.y, c.z + height / 2});
    const Vector3 p2 = Mapped(fn, {c.x + width / 2, c.y, c.z + height / 2});
    const Vector3 p3 = Mapped(fn, {c.x + width / 2, c.y, c.z - height / 2});
    DrawLine(p0, p1, colour);
    DrawLine(p1, p2, colour);
    DrawLine(p2, p3, colour);
    DrawLine(p3, p0, colour);
}

void DebugDraw::DrawCircle(const Vector3& c, float radius, float arcLength, const Color& colour,
                           const TransformPointFn& fn) {
    Scope scope;
    const int n = SegmentCount(radius, arcLength);
    Vector3 previous = Mapped(fn, {c.x + radius, c.y, c.z});
    // Counts up to and including n, where the angle is a full turn, so the last segment closes the
    // circle.
    for (int i = 1; i <= n; ++i) {
        const float a = float(i) * kTwoPi / float(n);
        const Vector3 next = Mapped(fn, {c.x + std::cos(a) * radius, c.y + std::sin(a) * radius, c.z});
        DrawLine(previous, next, colour);
        previous = next;
    }
}

void DebugDraw::DrawCircleXZ(const Vector3& c, float radius, float arcLength, const Color& colour,
                             const TransformPointFn& fn) {
    Scope scope;
    const int n = SegmentCount(radius, arcLength);
    Vector3 previous = Mapped(fn, {c.x, c.y, c.z + radius});
    for (int i = 1; i <= n; ++i) {
        const float a = float(i) * kTwoPi / float(n);
        const Vector3 next = Mapped(fn, {c.x + std::sin(a) * radius, c.y, c.z + std::cos(a) * radius});
        DrawLine(previous, next, colour);
        previous = next;
    }
}

void DebugDraw::DrawCylinder(const Vector3& c, float radius, float height, float arcLength, const Color& colour,
                             const TransformPointFn& fn) {
    Scope scope;
    const int n = SegmentCount(radius, arcLength);
    const float bottom = c.y - height / 2, top = bottom + height;
    // Height is centred on c.y: c.y = 10 and height 4 give rings at 8 and 12. Each step adds one
    // piece of both rings and one upright.
    auto at = [&](float a, float y) { return Mapped(fn, {c.x + std::sin(a) * radius, y, c.z + std::cos(a) * radius}); };
    Vector3 lastBottom = at(0, bottom), lastTop = at(0, top);
    for (int i = 1; i <= n; ++i) {
        const float a = float(i) * kTwoPi / float(n);
        const Vector3 nextBottom = at(a, bottom), nextTop = at(a, top);
        DrawLine(lastBottom, nextBottom, colour);
        DrawLine(lastTop, nextTop, colour);
        DrawLine(lastBottom, lastTop, colour);
        lastBottom = nextBottom;
        lastTop = nextTop;
    }
}

void DebugDraw::DrawTriImmediate(const Vector3& v0, const Vector3& v1, const Vector3& v2, const Color& faceColour,
                                 const Color& edgeColour, const TransformPointFn& fn) {
    if (!CheckMaterial()) return;
    const Vector3 a = Mapped(fn, v0), b = Mapped(fn, v1), c = Mapped(fn, v2);
    Frame& frame = S().frame;
    // The immediate shapes open no Scope, so a pending line-function override neither affects them
    // nor is used up. An alpha of 0 leaves out the face or the edges.
    if (faceColour.a > 0) frame.triangles.push_back({a, b, c, Shade(faceColour)});
    if (edgeColour.a > 0) {
        const Color edge = Shade(edgeColour);
        frame.lines.push_back({a, b, edge});
        frame.lines.push_back({b, c, edge});
        frame.lines.push_back({c, a, edge});
    }
}

void DebugDraw::DrawQuadImmediate(const Vector3& v0, const Vector3& v1, const Vector3& v2, const Vector3& v3,
                                  const Color& faceColour, const Color& edgeColour, const TransformPointFn& fn) {
    if (!CheckMaterial()) return;
    const Vector3 a = Mapped(fn, v0), b = Mapped(fn, v1), c = Mapped(fn, v2), d = Mapped(fn, v3);
    Frame& frame = S().frame;
    if (faceColour.a > 0) {
        const Color face = Shade(faceColour);
        // Both triangles share the diagonal a-c, so the corners must come in order around the
        // outline. The edges below leave the diagonal out.
        frame.triangles.push_back({a, b, c, face});
        frame.triangles.push_back({a, c, d, face});
    }
    if (edgeColour.a > 0) {
        const Color edge = Shade(edgeColour);
        for (const auto& [from, to] : {std::pair{a, b}, {b, c}, {c, d}, {d, a}})
            frame.lines.push_back({from, to, edge});
    }
}
