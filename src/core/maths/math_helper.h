#pragma once
// Small numeric and geometric helpers: rounding to decimals, tolerance tests, signed angles, a vehicle's turning
// circle, remapping, frame-rate-independent smoothing, a spring step, position-and-rotation pairs, projections and
// rotations of vectors, box extents, bounds and planes under transforms, closest points and line intersections,
// wrapping into ranges, sign tests and a few checks.
//
//     index = MathHelper::Wrap(index + 1, 0, count);                 // cycles through a menu
//     offset = MathHelper::LambdaApproach(offset, target, 0.1f, dt); // halves the distance every 0.1 s
//
// Angles are radians unless a name says degrees. Coordinates are the scene's (x right, y up, z forward,
// left-handed). A "scene transform" below is anything with the scene object's transform operations; the
// `SimpleTransform` of this folder works everywhere one does.
#include "core/maths/shapes.h"
#include "core/maths/sim_eq_solver.h"
#include "core/maths/simple_transform.h"
#include "platform/base/math.h"
#include "platform/scene/time.h"

#include <array>
#include <bit>
#include <concepts>
#include <string_view>

// What the extents and bounds helpers need of a scene transform.
template <typename T>
concept MatrixTransform = requires(const T& t, Vector3 v) {
    { t.LocalToWorld() } -> std::convertible_to<Matrix4>;
    { t.TransformPoint(v) } -> std::convertible_to<Vector3>;
    { t.InverseTransformPoint(v) } -> std::convertible_to<Vector3>;
};

// What the plane helpers need: points and directions, both ways.
template <typename T>
concept DirectionTransform = requires(const T& t, Vector3 v) {
    { t.TransformPoint(v) } -> std::convertible_to<Vector3>;
    { t.InverseTransformPoint(v) } -> std::convertible_to<Vector3>;
    { t.TransformDirection(v) } -> std::convertible_to<Vector3>;
    { t.InverseTransformDirection(v) } -> std::convertible_to<Vector3>;
};

class MathHelper {
public:
    static constexpr float TAU = 6.2831855f;

    struct ExponentInfo {
        float _exp;
        float _rec;
        ExponentInfo(float exp, float rec) : _exp(exp), _rec(rec) {}
    };
    using SimEqSolver = ::SimEqSolver;

    // --- Rounding and tolerance ---
    // Ties away from zero; `decimalPlaces` is 0 to 9.
    static float RoundToPrecision(float n, int decimalPlaces);
    // Ties to even; `decimalPlaces` is 0 to 15.
    static double RoundToPrecision(double n, int decimalPlaces);
    static Vector3 RoundVector3ToPrecision(Vector3 v, int decimalPlaces);
    static bool ApproxEquals(float a, float b, float tolerance) { return std::abs(a - b) <= tolerance; }
    static bool ApproxEquals(Vector2 a, Vector2 b, float tolerance) { return glm::distance(a, b) <= tolerance; }
    static bool ApproxEquals(Vector3 a, Vector3 b, float tolerance) { return glm::distance(a, b) <= tolerance; }

    // --- Angles and axes ---
    // Degrees from a to b about the normal, signed.
    static float GetAngle(Vector3 a, Vector3 b, Vector3 normal);
    // The angle (radians, 0 to π) and axis that turn one vector towards the other; (1,0,0) and 0 for parallel ones.
    static float GetAxisAndAngle(Vector3 fromVecA, Vector3 toVecB, Vector3& axis);
    static void GetAxesFromQuaternion(const Quaternion& quat, Vector3& rightOut, Vector3& upOut, Vector3& forwardOut);
    // The box-local corner (each component ±1) that lies furthest along a direction.
    static Vector3 GetBoxMaxCorner(const Quaternion& boxRot, Vector3 direction);
    static void QuaternionToAxisAngleRad(Quaternion q, Vector3& axis, float& angle);
    static Quaternion GetRelativeQuaternion(const Quaternion& from, const Quaternion& to) {
        return glm::inverse(from) * to;
    }

    // --- Turning circle of a vehicle at a pose heading for a destination ---
    static float GetCircleRadius(Vector3 originPosition, const Quaternion& originRotation, Vector3 destinationPosition);
    static Vector3 GetCircleCenter(Vector3 originPosition, const Quaternion& originRotation,
                                   Vector3 destinationPosition);
    // +∞ when the destination lies straight ahead.
    static float GetArcDistance(Vector3 originPosition, const Quaternion& originRotation, Vector3 destinationPosition);
    static float GetCircleRadius(float maxSpeed, float grip, float gravity);
    static float GetMaxSpeed(float radius, float grip, float gravity);
    static float GetMaxSpeed(Vector3 originPosition, const Quaternion& originRotation, Vector3 destinationPosition,
                             float destinationSpeed, float grip, float deceleration, float gravity);
    static Vector3 GetArcXZMoveDeltaPos(float startAngle, float arcRadius, float deltaAngle);

    // --- Interpolation, smoothing and integration ---
    // The straight line through (x1, y1) and (x2, y2) at x; not clamped.
    static float Lerp(float x1, float y1, float x2, float y2, float x) { return (y2 - y1) / (x2 - x1) * (x - x1) + y1; }
    static double Lerp(double x1, double y1, double x2, double y2, double x) {
        return (y2 - y1) / (x2 - x1) * (x - x1) + y1;
    }
    static Vector2 LerpVector2(float x1, Vector2 y1, float x2, Vector2 y2, float x) {
        return y1 + (x - x1) * ((y2 - y1) / (x2 - x1));
    }
    static Vector3 LerpVector3(float x1, Vector3 y1, float x2, Vector3 y2, float x) {
        return y1 + (x - x1) * ((y2 - y1) / (x2 - x1));
    }
    // The fraction of the way covered in dt when half the remaining way takes `lambda` seconds.
    static float LambdaDecay(float lambda, float dt);
    static float LambdaDecay(float value, float lambda, float dt) { return value * LambdaDecay(lambda, dt); }
    static float LambdaApproach(float value, float target, float lambda, float dt);
    static Vector2 LambdaApproach(Vector2 value, Vector2 target, float lambda, float dt);
    static Vector3 LambdaApproach(Vector3 value, Vector3 target, float lambda, float dt);
    static Quaternion LambdaApproach(const Quaternion& value, const Quaternion& target, float lambda, float dt);
    // Without a step: over this frame's game time.
    template <typename T>
    static T LambdaApproach(const T& value, const T& target, float lambda) {
        return LambdaApproach(value, target, lambda, Time::Delta());
    }
    // A cheaper approach: the power of one half replaced by its tangent at zero, so only for small steps.
    static float EaseTowards(float value, float to, float lambda, float dt) {
        return value + (to - value) * (1 - HalfToPowerApprox(dt / lambda));
    }
    static Vector2 EaseTowards(Vector2 value, Vector2 to, float lambda, float dt) {
        return value + (to - value) * (1 - HalfToPowerApprox(dt / lambda));
    }
    static Vector3 EaseTowards(Vector3 value, Vector3 to, float lambda, float dt) {
        return value + (to - value) * (1 - HalfToPowerApprox(dt / lambda));
    }
    template <typename T>
    static void EaseTowards(T* value, T to, float lambda, float dt) {
        *value = EaseTowards(*value, to, lambda, dt);
    }
    template <typename T>
    static T EaseTowards(T value, T to, float lambda) {
        return EaseTowards(value, to, lambda, Time::Delta());
    }
    template <typename T>
    static void EaseTowards(T* value, T to, float lambda) {
        *value = EaseTowards(*value, to, lambda, Time::Delta());
    }
    // One step of a damped spring pushed by an outside force; returns the change of its energy.
    static float StepSpring(float& pos, float& vel, float spring, float damping, float extForce, float mass, float dt);
    static float Square(float n) { return n * n; }

    // --- Transforms, vectors and planes ---
    static void CombineTransforms(Vector3 posA, const Quaternion& rotA, Vector3 posB, const Quaternion& rotB,
                                  Vector3& posR, Quaternion& rotR);
    static void InvertTransform(Vector3 pos, const Quaternion& rot, Vector3& invPos, Quaternion& invRot);
    // The axis is taken to be of unit length.
    static Vector3 ProjectVector3(Vector3 v, Vector3 axis) { return axis * glm::dot(v, axis); }
    static Vector2 ProjectVector2(Vector2 v, Vector2 axis) { return axis * glm::dot(v, axis); }
    static Vector3 ClipVector3(Vector3 v, Vector3 axis) { return v - axis * glm::dot(v, axis); }
    static Vector2 ClipVector2(Vector2 v, Vector2 axis) { return v - axis * glm::dot(v, axis); }
    static Vector3 RotateVector3(Vector3 v, Vector3 axis, float angle);
    static Vector2 RotateVector2(Vector2 v, float angle);
    // Half the size of the box that holds a box of these extents once rotated.
    static Vector2 RotateExtents2(Vector2 e, float angle);
    static float ExtentInDirection(Vector2 extents, Vector2 direction);
    static float ExtentInDirection(Vector3 extents, Vector3 direction);
    static float Vector2Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
    static Vector2 Vector2Perp(Vector2 a) { return {-a.y, a.x}; }
    // A unit vector across `a`, or the zero vector for a vector too short to have a direction.
    static Vector3 GeneratePerpVector3(Vector3 a);
    static Vector3 TripleProduct(Vector3 a, Vector3 b, Vector3 c) { return b * glm::dot(a, c) - c * glm::dot(a, b); }
    static Vector3 GetUphillVector(Vector3 groundNormal);

    // The plane carried by a transform (none: unchanged).
    template <DirectionTransform T>
    static Plane TransformPlane(const T* tm, const Plane& plane) {
        if (!tm) return plane;
        return Plane::Through(tm->TransformDirection(plane.normal), tm->TransformPoint(plane.ClosestToOrigin()));
    }
    template <DirectionTransform T>
    static Plane InverseTransformPlane(const T* tm, const Plane& plane) {
        if (!tm) return plane;
        return Plane::Through(tm->InverseTransformDirection(plane.normal),
                              tm->InverseTransformPoint(plane.ClosestToOrigin()));
    }

    // --- Extents and bounds: a transformed box is the axis-aligned box that holds it ---
    static Vector3 TransformExtents(const Matrix4& m, Vector3 extents);
    static Vector3 TransformExtents(const SimpleTransform& tm, Vector3 extents);
    template <MatrixTransform T>
    static Vector3 TransformExtents(const T& tm, Vector3 extents) {
        return TransformExtents(Matrix4(tm.LocalToWorld()), extents);
    }
    static Vector3 InverseTransformExtents(const SimpleTransform& tm, Vector3 extents);
    // With the transposed block of the local-to-world matrix, not its inverse.
    static Vector3 InverseTransformExtents(const Matrix4& m, Vector3 extents);
    template <MatrixTransform T>
    static Vector3 InverseTransformExtents(const T& tm, Vector3 extents) {
        return InverseTransformExtents(Matrix4(tm.LocalToWorld()), extents);
    }
    static Bounds TransformBounds(const Matrix4& m, const Bounds& bounds);
    static Bounds TransformBounds(const SimpleTransform& tm, const Bounds& bounds) {
        return {tm.TransformPoint(bounds.center), TransformExtents(tm, bounds.extents)};
    }
    template <MatrixTransform T>
    static Bounds TransformBounds(const T& tm, const Bounds& bounds) {
        return {tm.TransformPoint(bounds.center), TransformExtents(tm, bounds.extents)};
    }
    static Bounds InverseTransformBounds(const SimpleTransform& tm, const Bounds& bounds) {
        return {tm.InverseTransformPoint(bounds.center), InverseTransformExtents(tm, bounds.extents)};
    }
    template <MatrixTransform T>
    static Bounds InverseTransformBounds(const T& tm, const Bounds& bounds) {
        return {tm.InverseTransformPoint(bounds.center), InverseTransformExtents(tm, bounds.extents)};
    }

    // --- Closest points and intersections ---
    // The closest point of line B to pointA is pointB + coeffB × dirB; false (coeffB 0) for a zero direction.
    static bool ClosestPointOnLine(Vector3 pointA, Vector3 pointB, Vector3 dirB, float& coeffB);
    static Vector3 ClosestPointOnLineSegment(Vector3 point, Vector3 segStart, Vector3 segEnd);
    static Vector2 ClosestPointOnLineSegment2D(Vector2 point, Vector2 segStart, Vector2 segEnd);
    // The mutually closest points pointA + coeffA × dirA and pointB + coeffB × dirB; false (both 0) for parallel
    // lines. Shares its working system with every caller: copy the coefficients before the next call.
    static bool ClosestPointOnLines(Vector3 pointA, Vector3 dirA, Vector3 pointB, Vector3 dirB, float& coeffA,
                                    float& coeffB);
    static bool IntersectionOfLines(Vector2 pointA, Vector2 dirA, Vector2 pointB, Vector2 dirB, float& coeffA,
                                    float& coeffB);
    static bool SolveQuadratic(float a, float b, float c, float& r1, float& r2);
    // The unit vector from the centres to where the line touching both circles, on the left of A to B, touches
    // them. False when the centres coincide.
    static bool FindConnectingTangent(Vector2 centreA, float radiusA, Vector2 centreB, float radiusB,
                                      Vector2& radialVec);

    // --- Ranges, wrapping and signs ---
    static float Wrap(float val, float closedMin, float openMax);
    static int Wrap(int val, int closedMin, int openMax);
    static float Wrap01(float val);
    // Each angle into [−180, 180).
    static Vector3 WrapAngles(Vector3 angles);
    static bool IsInOpenRange(float val, float min, float max) { return min < val && val < max; }
    static bool IsInClosedRange(float val, float min, float max) { return min <= val && val <= max; }
    static bool IsBetween01(float val) { return 0 < val && val < 1; }
    // Zero lies on neither side.
    static bool SameSideOfZero(float a, float b) { return (a < 0 && b < 0) || (a > 0 && b > 0); }
    static bool OppositeSidesOfZero(float a, float b) { return (a < 0 && b > 0) || (a > 0 && b < 0); }

    // --- Other ---
    static Vector3 RandomOnUnitCircle();
    // Logs an error when the number is not a finite number; never stops the caller.
    static void CheckNan(float num, std::string_view message = {});
    static void CheckNan(Vector2 vec, std::string_view message = {});
    static void CheckNan(Vector3 vec, std::string_view message = {});

private:
    static float HalfToPowerApprox(float p) { return 1 + _halfToPowerGradient * p; }

    // The slope at zero of the straight line that stands in for 0.5^p: about −0.6852006.
    static constexpr float _halfToPowerGradient = std::bit_cast<float>(0xBF2F694Fu);
    static const std::array<ExponentInfo, 10>& _exponents();
};
