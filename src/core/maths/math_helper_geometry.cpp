// Angles, the turning circle, vectors, transforms and extents of MathHelper.
#include "core/maths/math_helper.h"

#include <cmath>
#include <limits>

namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr float kDegToRad = 0.017453292f;

// The angle between two vectors in degrees, 0 for vectors too short to have one.
float AngleDegrees(Vector3 a, Vector3 b) {
    const float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    // The product of the two lengths is tested before anything is divided by it, so a zero vector
    // gives 0 and not NaN.
    if (denominator < 1e-15f) return 0;
    // Rounding can push the cosine of nearly parallel vectors just past 1, where acos gives NaN,
    // hence the clamp. The angle is unsigned, 0 to 180 degrees.
    return std::acos(std::clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f)) * kRadToDeg;
}

}  // namespace

float MathHelper::GetAngle(Vector3 a, Vector3 b, Vector3 normal) {
    // Both arguments carry the factor |a| × |b|, so a and b need no unit length, but the normal
    // does. From (0,0,1) to (1,0,0) about (0,1,0) the cross product is (0,1,0), and atan2(1, 0)
    // gives +90.
    return std::atan2(glm::dot(normal, glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg;
}

float MathHelper::GetAxisAndAngle(Vector3 fromVecA, Vector3 toVecB, Vector3& axis) {
    const float k = 1 / std::sqrt(glm::dot(fromVecA, fromVecA) * glm::dot(toVecB, toVecB));
    const Vector3 c = glm::cross(fromVecA, toVecB) * k;
    const float s = glm::length(c);
    if (s != 0) {
        axis = c / s;
        // With k applied, s is the sine and the scaled dot product the cosine. atan2 of the pair
        // stays accurate near 0 and π, where acos loses digits.
        return std::atan2(s, glm::dot(fromVecA, toVecB) * k);
    }
    axis = Vector3(1, 0, 0);
    return 0;
}

void MathHelper::GetAxesFromQuaternion(const Quaternion& quat, Vector3& rightOut, Vector3& upOut, Vector3& forwardOut) {
    Rotation3d::AxesOf(quat, rightOut, upOut, forwardOut);
}

Vector3 MathHelper::GetBoxMaxCorner(const Quaternion& boxRot, Vector3 direction) {
    Vector3 right, up, forward;
    Rotation3d::AxesOf(boxRot, right, up, forward);
    auto sign = [&](Vector3 axis) { return glm::dot(direction, axis) >= 0 ? 1.0f : -1.0f; };
    // A direction square to an axis counts as positive, so no component is ever 0. For an
    // unrotated box, direction (-1, 0, 2) gives the corner (-1, 1, 1).
    return {sign(right), sign(up), sign(forward)};
}

void MathHelper::QuaternionToAxisAngleRad(Quaternion q, Vector3& axis, float& angle) {
    // acos and the square root below both need |w| ≤ 1, which a quaternion that has drifted from
    // unit length can break.
    if (std::abs(q.w) > 1) q = q / glm::length(q);
    angle = 2 * std::acos(q.w);
    const float s = std::sqrt(1 - q.w * q.w);
    // s is the sine of half the angle. Near zero rotation the vector part is too short to give a
    // direction, so a fixed unit axis stands in for it.
    axis = s > 1e-4f ? Vector3(q.x, q.y, q.z) / s : Vector3(1, 0, 0);
}

float MathHelper::GetCircleRadius(Vector3 originPosition, const Quaternion& originRotation,
                                  Vector3 destinationPosition) {
    const Vector3 forward = originRotation * Vector3(0, 0, 1);
    const Vector3 d = destinationPosition - originPosition;
    const float theta = AngleDegrees(d, forward) * kDegToRad;
    // A measured angle of 0 makes the sine 0 and the quotient infinite. GetArcDistance and
    // GetMaxSpeed test for that with isfinite.
    return std::abs(glm::length(d) * std::cos(theta) / std::sin(theta));
}

Vector3 MathHelper::GetCircleCenter(Vector3 originPosition, const Quaternion& originRotation,
                                    Vector3 destinationPosition) {
    const float r = GetCircleRadius(originPosition, originRotation, destinationPosition);
    const Vector3 forward = originRotation * Vector3(0, 0, 1);
    const Vector3 up = originRotation * Vector3(0, 1, 0);
    const Vector3 left = originRotation * Vector3(-1, 0, 0);
    const float side = GetAngle(forward, destinationPosition - originPosition, up) >= 0 ? 1.0f : -1.0f;
    return originPosition + left * (side * r);
}

float MathHelper::GetArcDistance(Vector3 originPosition, const Quaternion& originRotation,
                                 Vector3 destinationPosition) {
    const float r = GetCircleRadius(originPosition, originRotation, destinationPosition);
    // This must come before the centre is computed, since an infinite radius would give a centre
    // that is not finite either.
    if (!std::isfinite(r)) return std::numeric_limits<float>::infinity();
    const Vector3 centre = GetCircleCenter(originPosition, originRotation, destinationPosition);
    const float phi = AngleDegrees(originPosition - centre, destinationPosition - centre);
    // phi is in degrees and at most 180, so the result never exceeds half the circumference.
    // Radius 2 and phi 90 give 2 × 6.283 × 90 / 360 = 3.14.
    return r * TAU * phi / 360;
}

float MathHelper::GetCircleRadius(float maxSpeed, float grip, float gravity) {
    // abs lets gravity be passed with either sign. Speed 20, grip 1 and gravity -10 give 400 / 10
    // = 40, which GetMaxSpeed turns back into 20.
    return std::abs(maxSpeed * maxSpeed / (grip * gravity));
}

float MathHelper::GetMaxSpeed(float radius, float grip, float gravity) {
    // An infinite radius would allow infinite speed, so 10000 replaces it. Finite radii above
    // 10000 are not reduced.
    if (!std::isfinite(radius)) radius = 10000;
    return std::sqrt(std::abs(radius * grip * gravity));
}

float MathHelper::GetMaxSpeed(Vector3 originPosition, const Quaternion& originRotation, Vector3 destinationPosition,
                              float destinationSpeed, float grip, float deceleration, float gravity) {
    const float turning =
        GetMaxSpeed(GetCircleRadius(originPosition, originRotation, destinationPosition), grip, gravity);
    const float braking =
        GetArcDistance(originPosition, originRotation, destinationPosition) * deceleration + destinationSpeed;
    // Straight ahead the arc distance is infinite, so with a positive deceleration the turning
    // limit decides. The floor of 1 applies even when both limits are lower.
    return std::max(1.0f, std::min(turning, braking));
}

Vector3 MathHelper::GetArcXZMoveDeltaPos(float startAngle, float arcRadius, float deltaAngle) {
    // This is the straight displacement between two points of the arc. At angle 0 the motion
    // points along +z, and a growing angle bends it towards +x: start 0, radius 2 and delta π/2
    // give (2, 0, 2).
    return {(std::cos(startAngle) - std::cos(startAngle + deltaAngle)) * arcRadius, 0,
            (std::sin(startAngle + deltaAngle) - std::sin(startAngle)) * arcRadius};
}

void MathHelper::CombineTransforms(Vector3 posA, const Quaternion& rotA, Vector3 posB, const Quaternion& rotB,
                                   Vector3& posR, Quaternion& rotR) {
    // B is given in the frame of A, so the order of the arguments matters. posR is computed before
    // rotR is written, so rotR may be the same object as rotA.
    posR = posA + rotA * posB;
    rotR = rotA * rotB;
}

void MathHelper::InvertTransform(Vector3 pos, const Quaternion& rot, Vector3& invPos, Quaternion& invRot) {
    invRot = glm::inverse(rot);
    // Inverting p' = rot × p + pos gives p = invRot × p' - invRot × pos, so the negated position
    // has to be rotated as well.
    invPos = invRot * -pos;
}

Vector3 MathHelper::RotateVector3(Vector3 v, Vector3 axis, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // Rodrigues' formula, which needs a unit axis. Turning (1,0,0) by π/2 about (0,1,0) leaves
    // only the cross term, (0,0,-1).
    return v * c + glm::cross(axis, v) * s + axis * (glm::dot(axis, v) * (1 - c));
}

Vector2 MathHelper::RotateVector2(Vector2 v, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vector2 MathHelper::RotateExtents2(Vector2 e, float angle) {
    const float c = std::abs(std::cos(angle));
    const float s = std::abs(std::sin(angle));
    // The absolute values pick the furthest corner on each axis. Extents (2, 1) become (1, 2) at
    // 90 degrees and about (2.12, 2.12) at 45.
    return {e.x * c + e.y * s, e.x * s + e.y * c};
}

float MathHelper::ExtentInDirection(Vector2 extents, Vector2 direction) {
    return std::abs(extents.x * direction.x) + std::abs(extents.y * direction.y);
}

float MathHelper::ExtentInDirection(Vector3 extents, Vector3 direction) {
    return std::abs(extents.x * direction.x) + std::abs(extents.y * direction.y) + std::abs(extents.z * direction.z);
}

Vector3 MathHelper::GeneratePerpVector3(Vector3 a) {
    const Vector3 abs = glm::abs(a);
    Vector3 reference;
    // The reference is never the axis of the largest component, so it cannot be parallel to a. For
    // (3, 1, 2) it is z, and the cross product (-1, 3, 0) is then normalised.
    if (abs.x > abs.y)
        reference = abs.x > abs.z ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    else
        reference = abs.y > abs.z ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
    const Vector3 p = glm::cross(reference, a);
    const float length = glm::length(p);
    return length > 1e-5f ? p / length : Vector3(0);
}

Vector3 MathHelper::GetUphillVector(Vector3 groundNormal) {
    // Removes from world up its part along the normal, which must have unit length. Normal (0.6,
    // 0.8, 0) leaves (-0.48, 0.36, 0), normalised to (-0.8, 0.6, 0). Level ground leaves nothing
    // and yields the zero vector.
    const Vector3 u = Vector3(0, 1, 0) - groundNormal * groundNormal.y;
    const float length = glm::length(u);
    return length > 1e-5f ? u / length : Vector3(0);
}

Vector3 MathHelper::TransformExtents(const Matrix4& m, Vector3 extents) {
    Vector3 result;
    // glm stores columns: the element of row i and column j is m[j][i].
    for (int i = 0; i < 3; ++i)
        result[i] = std::abs(m[0][i] * extents.x) + std::abs(m[1][i] * extents.y) + std::abs(m[2][i] * extents.z);
    return result;
}

Vector3 MathHelper::InverseTransformExtents(const Matrix4& m, Vector3 extents) {
    Vector3 result;
    // Here j picks a whole column, so each result is the extent of the box along one local axis.
    // For a pure rotation the transpose equals the inverse.
    for (int j = 0; j < 3; ++j)
        result[j] = std::abs(m[j][0] * extents.x) + std::abs(m[j][1] * extents.y) + std::abs(m[j][2] * extents.z);
    return result;
}

Vector3 MathHelper::TransformExtents(const SimpleTransform& tm, Vector3 e) {
    const Vector3 r = tm.right(), u = tm.up(), f = tm.forward();
    return glm::abs(r * e.x) + glm::abs(u * e.y) + glm::abs(f * e.z);
}

Vector3 MathHelper::InverseTransformExtents(const SimpleTransform& tm, Vector3 e) {
    auto sum = [&](Vector3 axis) { return std::abs(axis.x * e.x) + std::abs(axis.y * e.y) + std::abs(axis.z * e.z); };
    return {sum(tm.right()), sum(tm.up()), sum(tm.forward())};
}

Bounds MathHelper::TransformBounds(const Matrix4& m, const Bounds& bounds) {
    // The 1 in w makes the translation act on the centre. The extents are sizes, so only the 3×3
    // block touches them.
    return {Vector3(m * Vector4(bounds.center, 1)), TransformExtents(m, bounds.extents)};
}
