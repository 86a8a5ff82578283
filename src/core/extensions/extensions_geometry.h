#pragma once
// The Extensions helpers on vectors, colours, boxes, triangle lists and the scene-object tree. All are pure but the
// tree operations and the random ones, which draw from the shared generator.
//
//     Vector3 raised = Extensions::SetY(position, 120);
//     std::string hash = Extensions::ToRGBHash(colour);               // "#FF7F00"
//     std::string path = Extensions::GetFullName(object);             // "/Canvas/Home/Play"
#include "core/maths/shapes.h"
#include "platform/base/math.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class Component;
class SceneObject;

namespace Extensions {

// A half-line from its origin along a unit direction.
struct Ray {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};
};

// --- Vectors ---
inline Vector2 XZtoXY(Vector3 targ) {
    return {targ.x, targ.z};
}
inline Vector3 XYtoXZ(Vector3 targ) {
    return {targ.x, 0, targ.y};
}
inline Vector3 XYtoXZ(Vector2 targ) {
    return {targ.x, 0, targ.y};
}
float DistXZSqr(Vector3 a, Vector3 b);
float DistXZSqr(const Component& a, const Component& b);
inline float SqrMagnitudeXZ(Vector3 targ) {
    return targ.x * targ.x + targ.z * targ.z;
}
float MagnitudeXZ(Vector3 targ);
inline Vector2 SetX(Vector2 targ, float x) {
    return {x, targ.y};
}
inline Vector3 SetX(Vector3 targ, float x) {
    return {x, targ.y, targ.z};
}
inline Vector2 SetY(Vector2 targ, float y) {
    return {targ.x, y};
}
inline Vector3 SetY(Vector3 targ, float y) {
    return {targ.x, y, targ.z};
}
inline Vector3 SetZ(Vector3 targ, float z) {
    return {targ.x, targ.y, z};
}
inline Vector2 Divide(Vector2 targ, Vector2 other) {
    return {targ.x / other.x, targ.y / other.y};
}
inline Vector2 Multiply(Vector2 targ, Vector2 other) {
    return {targ.x * other.x, targ.y * other.y};
}
// x, y and z in that order.
inline std::array<float, 3> AsEnumerable(Vector3 a) {
    return {a.x, a.y, a.z};
}
// Each angle wrapped into [-180, 180).
Vector3 WrapAngles(Vector3 v);
// A point of the object's local space in its parent's space.
Vector3 LocalTransformPoint(const SceneObject& t, Vector3 p);
Vector3 LocalTransformVector(const SceneObject& t, Vector3 v);
Vector3 LocalTransformDirection(const SceneObject& t, Vector3 d);
Vector2 _pRandomOnUnitCircle();
// Uniform over the unit disc.
Vector2 _pRandomInUnitCircle();
// `forward` tilted by up to half of `angle` degrees about the world X axis, then turned about the world Y axis.
Vector3 RandomInUnitCone(Vector3 forward, float angle);
// The point of the segment nearest the reference.
Vector3 ClosestPointOnLine(Vector3 linePointA, Vector3 linePointB, Vector3 referencePoint);
Vector3 ClosestPointAlongRay(const Ray& ray, Vector3 point, float& distance);
bool IsPointInsideCone(Vector3 point, Vector3 coneOrigin, Vector3 coneDirection, float maxAngle, float maxDistance);
// Whether targ lies more than `distanceOffset` ahead of other, along other's forward direction.
bool IsInfrontOf(const SceneObject& targ, const SceneObject& other, float distanceOffset = 0);

// --- Colours ---
inline Color SetAlpha(Color targ, float alpha) {
    return {targ.r, targ.g, targ.b, alpha};
}
// r, g and b moved toward white by `amount` (0 to 1).
Color Brighten(Color targ, float amount);
inline Color SubtractRGB(Color targ, float val) {
    return {targ.r - val, targ.g - val, targ.b - val, targ.a};
}
// "#RRGGBB" in upper-case hexadecimal, each channel times 255 cut toward zero; alpha left out.
std::string ToRGBHash(Color color);
// A colour along equally spaced stops; white without stops, and at a progress of 1 or more.
Color GetColourFromArray(const std::vector<Color>* colours, float decimalProgress);

// --- Boxes ---
void ForEachCorner(const Bounds& bounds, const std::function<void(Vector3)>& action);
Vector3 TransformExtents(const Matrix4& m, Vector3 extents);
Bounds TransformBounds(const Matrix4& m, const Bounds& bounds);

// --- Triangles: three vertex indices each; a trailing incomplete one is skipped ---
using DTriangleAction = std::function<void(int triangle, int first, int second, int third)>;
using DTriangleMatch = std::function<bool(int triangle, int first, int second, int third)>;
void ForEachTriangle(const std::vector<int>* triangles, const DTriangleAction& action);
// The number of the first matching triangle, or -1.
int FindTriangle(const std::vector<int>* triangles, const DTriangleMatch& match);

// --- The scene-object tree ---
// Inactive descendants too. A layer outside 0 to 31 is noted in the log and set all the same.
void SetLayerRecursively(SceneObject& targ, int layer);
void SetTagRecursively(SceneObject& targ, const std::string& tag);
// By name or path, below targ and then below each child in turn; none when nothing matches.
SceneObject* FindChildDeep(const SceneObject& targ, std::string_view name);
// Parent and every descendant with the tag, depth first. The answer is one shared list that the next call refills.
const std::vector<SceneObject*>& FindChildrenWithTag(const SceneObject* parent, std::string_view tag);
// "/Root/Child/Leaf".
std::string GetFullName(const SceneObject& gob, char separator = '/');
std::string GetFullName(const Component& bhv, char separator = '/');
// Whether Type is one of Target's base classes; Target itself does not count.
template <typename Target, typename Type>
constexpr bool Is() {
    return std::is_base_of_v<Type, Target> && !std::is_same_v<Type, Target>;
}
// -1 for a start outside the text or when fewer characters than `otherStr` remain.
int SafeIndexOf(std::string_view str, std::string_view otherStr, int startIndex);
inline bool SafeContains(std::string_view str, std::string_view otherStr, int startIndex) {
    return SafeIndexOf(str, otherStr, startIndex) >= 0;
}

// --- Gizmos: debug lines, seen only while the developer tools draw them ---
// Where the gizmo drawers send their lines; installed with the developer tools. With none, nothing is drawn.
using DDrawGizmoLine = std::function<void(Vector3 start, Vector3 end)>;
void SetGizmoLineDrawer(DDrawGizmoLine drawer);
// Lines around a circle in the horizontal (x, z) plane through pos, from angleStart to angleEnd degrees; 0 points
// along +z and the angle grows toward +x. The last line may pass angleEnd by less than a step.
void DrawCircleGizmo(Vector3 pos, float radius, int numSegments = 100, float angleStart = 0, float angleEnd = 360);
// The same around the object's position, read again for every line.
void DrawCircleGizmo(const Component& targ, float radius, int numSegments = 100, float angleStart = 0,
                     float angleEnd = 360);
// A cone of angleDeg degrees across, from posOrigin along forward to a base `distance` away: the base's rim, and a
// line from each point of the rim back to the origin.
void DrawConeGizmo(Vector3 posOrigin, Vector3 forward, Vector3 up, Vector3 right, float angleDeg, float distance,
                   int numSegments = 20);

}  // namespace Extensions
