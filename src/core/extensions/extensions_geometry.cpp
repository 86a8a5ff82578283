/*
 * Computes distances, cones, colours and box corners from plain values, and walks triangle lists
 * and the scene-object tree. The geometry functions keep no state, while the random ones advance
 * the shared generator. The tree functions recurse through parents or children, so their cost and
 * stack depth grow with the hierarchy. Tag searches fill one static list and return a reference to
 * it, so a caller that needs two results at once must copy the first.
 */
#include "core/extensions/extensions_geometry.h"

#include "core/maths/math_helper.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

#include <fmt/format.h>

#include <cmath>

namespace Extensions {

// The result is squared, so compare it with a squared limit: a range of 5 means a test against 25.
// Height is ignored.
float DistXZSqr(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz;
}

float DistXZSqr(const Component& a, const Component& b) {
    return DistXZSqr(a.Object().Position(), b.Object().Position());
}

float MagnitudeXZ(Vector3 targ) {
    return std::sqrt(SqrMagnitudeXZ(targ));
}

Vector3 WrapAngles(Vector3 v) {
    return MathHelper::WrapAngles(v);
}

// Scale comes first, then rotation, then position. With a scale of 2, no rotation and a position
// of (10, 0, 0), the point (1, 0, 0) becomes (12, 0, 0). The vector form leaves out the position,
// and the direction form the scale as well.
Vector3 LocalTransformPoint(const SceneObject& t, Vector3 p) {
    return t.LocalPosition() + t.LocalRotation() * (p * t.LocalScale());
}

Vector3 LocalTransformVector(const SceneObject& t, Vector3 v) {
    return t.LocalRotation() * (v * t.LocalScale());
}

Vector3 LocalTransformDirection(const SceneObject& t, Vector3 d) {
    return t.LocalRotation() * d;
}

// Angle 0 gives (0, 1), and growing angles turn toward +x, as sine feeds x and cosine feeds y.
Vector2 _pRandomOnUnitCircle() {
    const float a = Random::Value() * 2 * Mathf::kPi;
    return {std::sin(a), std::cos(a)};
}

Vector2 _pRandomInUnitCircle() {
    const float a = Random::Value() * 2 * Mathf::kPi;
    // The square root keeps the density even. Half the radius encloses a quarter of the area, and
    // a draw of 0.25 gives exactly r = 0.5; using the draw directly would crowd points at the
    // centre.
    const float r = std::sqrt(Random::Value());
    return {r * std::sin(a), r * std::cos(a)};
}

Vector3 RandomInUnitCone(Vector3 forward, float angle) {
    const float turn = Random::Value() * 360;
    const float tilt = Random::Value() * angle / 2;
    const Quaternion tilted = glm::angleAxis(tilt * Mathf::kDegToRad, Vector3(1, 0, 0));
    const Quaternion turned = glm::angleAxis(turn * Mathf::kDegToRad, Vector3(0, 1, 0));
    return turned * (tilted * forward);
}

Vector3 ClosestPointOnLine(Vector3 linePointA, Vector3 linePointB, Vector3 referencePoint) {
    const Vector3 line = linePointB - linePointA;
    const float length = glm::length(line);
    // Two points that nearly coincide give a zero direction, so s becomes 0 and linePointA is
    // returned without a division by zero.
    const Vector3 d = length > 0.00001f ? line / length : Vector3(0);
    // The distance along the line from linePointA to the foot of the perpendicular. For a line
    // from (0, 0, 0) to (10, 0, 0) and a reference of (4, 3, 0), s is 4 and the answer (4, 0, 0).
    const float s = glm::dot(referencePoint - linePointA, d);
    if (s <= 0) return linePointA;
    if (s >= length) return linePointB;
    return linePointA + d * s;
}

// A point behind the origin gives the origin and a distance of 0. The direction must have unit
// length, or neither the distance nor the point comes out right.
Vector3 ClosestPointAlongRay(const Ray& ray, Vector3 point, float& distance) {
    distance = std::max(0.0f, glm::dot(point - ray.origin, ray.direction));
    return ray.origin + ray.direction * distance;
}

bool IsPointInsideCone(Vector3 point, Vector3 coneOrigin, Vector3 coneDirection, float maxAngle, float maxDistance) {
    const Vector3 d = point - coneOrigin;
    // Written as a negated "less than" so that a NaN distance is rejected too. A point exactly at
    // maxDistance is outside.
    if (!(glm::dot(d, d) < maxDistance * maxDistance)) return false;
    const float lengths = glm::length(d) * glm::length(coneDirection);
    // The angle is measured from the axis, so a maxAngle of 30 admits a cone 60 degrees across. A
    // point at the cone's origin counts as angle 0, and the clamp keeps rounding from pushing the
    // cosine outside the domain of acos.
    const float angle =
        lengths < 1e-15f ? 0
                         : std::acos(std::clamp(glm::dot(d, coneDirection) / lengths, -1.0f, 1.0f)) * Mathf::kRadToDeg;
    return angle < maxAngle;
}

bool IsInfrontOf(const SceneObject& targ, const SceneObject& other, float distanceOffset) {
    const Vector3 forward = other.Rotation() * Vector3(0, 0, 1);
    return glm::dot(forward, targ.Position() - other.Position()) > distanceOffset;
}

Color Brighten(Color targ, float amount) {
    amount = Mathf::Clamp01(amount);
    // Covers the given share of the way to 1: a channel of 0.2 with an amount of 0.5 becomes 0.6.
    auto toward = [amount](float x) { return x + (1 - x) * amount; };
    return {toward(targ.r), toward(targ.g), toward(targ.b), targ.a};
}

std::string ToRGBHash(Color color) {
    // A channel of 0.5 gives 127, written as 7F. Channels must lie within 0 to 1 to fill exactly
    // two digits.
    auto channel = [](float value) { return static_cast<int>(value * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

Color GetColourFromArray(const std::vector<Color>* colours, float decimalProgress) {
    const Color white{1, 1, 1, 1};
    if (!colours) {
        Log::Warning("Extensions.GetColourFromArray - no colours passed in. ");
        return white;
    }
    const size_t n = colours->size();
    if (n == 0) return white;
    if (n == 1) return (*colours)[0];
    const float s = 1.0f / float(n - 1);
    // f is how far the progress reaches into its own segment. Three colours and a progress of 0.75
    // give s = 0.5 and f = 0.25; the loop stops at the second segment, which blends colours 1 and
    // 2 at f / s = 0.5. A negative progress is clamped to the first colour.
    const float f = std::fmod(decimalProgress, s);
    float end = 0;
    for (size_t i = 0; i + 1 < n; ++i) {
        end += s;
        if (end > decimalProgress) return Color::Lerp((*colours)[i], (*colours)[i + 1], Mathf::Clamp01(f / s));
    }
    return white;
}

// Each corner differs from the one before it in a single coordinate, with the four at +z first.
// The action must be set, as it is called unchecked.
void ForEachCorner(const Bounds& bounds, const std::function<void(Vector3)>& action) {
    const Vector3 c = bounds.center, e = bounds.extents;
    action({c.x + e.x, c.y + e.y, c.z + e.z});
    action({c.x - e.x, c.y + e.y, c.z + e.z});
    action({c.x - e.x, c.y - e.y, c.z + e.z});
    action({c.x + e.x, c.y - e.y, c.z + e.z});
    action({c.x + e.x, c.y - e.y, c.z - e.z});
    action({c.x + e.x, c.y + e.y, c.z - e.z});
    action({c.x - e.x, c.y + e.y, c.z - e.z});
    action({c.x - e.x, c.y - e.y, c.z - e.z});
}

Vector3 TransformExtents(const Matrix4& m, Vector3 extents) {
    return MathHelper::TransformExtents(m, extents);
}

Bounds TransformBounds(const Matrix4& m, const Bounds& bounds) {
    return MathHelper::TransformBounds(m, bounds);
}

void ForEachTriangle(const std::vector<int>* triangles, const DTriangleAction& action) {
    if (!triangles || !action) return;
    // The signed count matters: an empty list makes count - 2 negative and the loop is skipped,
    // where an unsigned size would wrap round. With 7 indices the loop visits 0 and 3 and leaves
    // out the last index.
    const int count = int(triangles->size());
    for (int i = 0; i < count - 2; i += 3) action(i / 3, (*triangles)[i], (*triangles)[i + 1], (*triangles)[i + 2]);
}

int FindTriangle(const std::vector<int>* triangles, const DTriangleMatch& match) {
    if (!triangles || !match) return -1;
    const int count = int(triangles->size());
    for (int i = 0; i < count - 2; i += 3)
        if (match(i / 3, (*triangles)[i], (*triangles)[i + 1], (*triangles)[i + 2])) return i / 3;
    return -1;
}

void SetLayerRecursively(SceneObject& targ, int layer) {
    if (layer < 0 || layer > 31) Log::Info("Layer: {}", layer);
    targ.SetLayer(layer);
    for (size_t i = 0; i < targ.ChildCount(); ++i) {
        SceneObject& child = targ.Child(i);
        child.SetLayer(layer);
        // The child's own layer is already set, so the recursion starts at the grandchildren.
        for (size_t j = 0; j < child.ChildCount(); ++j) SetLayerRecursively(child.Child(j), layer);
    }
}

void SetTagRecursively(SceneObject& targ, const std::string& tag) {
    targ.SetTag(tag);
    for (size_t i = 0; i < targ.ChildCount(); ++i) SetTagRecursively(targ.Child(i), tag);
}

SceneObject* FindChildDeep(const SceneObject& targ, std::string_view name) {
    // A match found from targ itself wins over one that only a search from a deeper object would
    // find.
    if (SceneObject* found = targ.Find(name)) return found;
    for (size_t i = 0; i < targ.ChildCount(); ++i)
        if (SceneObject* found = FindChildDeep(targ.Child(i), name)) return found;
    return nullptr;
}

namespace {

std::vector<SceneObject*>& _dummyTransformList() {
    static std::vector<SceneObject*> list;
    return list;
}

void CollectTagged(SceneObject& object, std::string_view tag, std::vector<SceneObject*>& found) {
    if (object.Tag() == tag) found.push_back(&object);
    for (size_t i = 0; i < object.ChildCount(); ++i) CollectTagged(object.Child(i), tag, found);
}

}  // namespace

const std::vector<SceneObject*>& FindChildrenWithTag(const SceneObject* parent, std::string_view tag) {
    auto& found = _dummyTransformList();
    // Cleared before the null check, so a null parent yields an empty list and not the previous
    // call's objects.
    found.clear();
    if (!parent) {
        Log::Error("FindChildrenWithTag() - Argument \"parent\" is null");
        return found;
    }
    CollectTagged(const_cast<SceneObject&>(*parent), tag, found);
    return found;
}

std::string GetFullName(const SceneObject& gob, char separator) {
    const std::string own = std::string(1, separator) + gob.Name();
    return gob.Parent() ? GetFullName(*gob.Parent(), separator) + own : own;
}

std::string GetFullName(const Component& bhv, char separator) {
    return GetFullName(bhv.Object(), separator);
}

int SafeIndexOf(std::string_view str, std::string_view otherStr, int startIndex) {
    // The start is checked against the size before the subtraction, which would otherwise wrap
    // round. An empty text gives -1 even when otherStr is empty.
    if (startIndex < 0 || size_t(startIndex) >= str.size() || str.size() - size_t(startIndex) < otherStr.size())
        return -1;
    // The index counts from the beginning of str, not from startIndex: "bc" in "abcabc" from 2
    // gives 4.
    const size_t found = str.find(otherStr, size_t(startIndex));
    return found == std::string_view::npos ? -1 : int(found);
}

}  // namespace Extensions
