#pragma once
// Two small geometric values that the maths helpers take and give: an axis-aligned box and a plane.
#include "platform/base/math.h"

// An axis-aligned box by its centre and its extents (half its size).
struct Bounds {
    Vector3 center{0};
    Vector3 extents{0};

    Vector3 Size() const { return extents * 2.0f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    bool operator==(const Bounds&) const = default;
};

// The points p with normal · p + distance = 0; the normal has unit length.
struct Plane {
    Vector3 normal{0};
    float distance = 0;

    Plane() = default;
    Plane(Vector3 normal, float distance) : normal(normal), distance(distance) {}
    // The plane through a point: the normal is normalised first.
    static Plane Through(Vector3 normal, Vector3 point) {
        const Vector3 n = glm::length(normal) > 0 ? glm::normalize(normal) : Vector3(0);
        return {n, -glm::dot(n, point)};
    }
    // The point of the plane nearest the origin.
    Vector3 ClosestToOrigin() const { return -normal * distance; }
};
