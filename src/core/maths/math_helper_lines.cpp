// Closest points, intersections, roots and tangents of MathHelper.
#include "core/maths/math_helper.h"

#include <cmath>

namespace {

// The systems and solvers are made once and shared: the line helpers allocate nothing per call.
struct LineSystems {
    // Each solver is paired with a 2×3 matrix: two equations, with the right-hand side in the
    // third column. Every call overwrites its matrix, so calls to the same helper must not
    // overlap.
    SimEqSolver _sClosestPointOnLinesSolver{2};
    FloatMatrix _sClosestPointOnLinesEqs{2, 3};
    SimEqSolver _sIntersectionOfLinesSolver{2};
    FloatMatrix _sIntersectionOfLinesEqs{2, 3};
};

LineSystems& Systems() {
    static LineSystems systems;
    return systems;
}

bool Solve(SimEqSolver& solver, const FloatMatrix& system, float& coeffA, float& coeffB) {
    // A null result means no unique solution. The values are copied out, so callers keep no
    // pointer into the solver.
    if (const std::vector<float>* solution = solver.Solve(system)) {
        coeffA = (*solution)[0];
        coeffB = (*solution)[1];
        return true;
    }
    coeffA = coeffB = 0;
    return false;
}

template <typename V>
V ClosestOnSegment(V point, V segStart, V segEnd) {
    const float e = glm::dot(point - segEnd, segStart - segEnd);
    const float s = glm::dot(point - segStart, segEnd - segStart);
    // e + s equals the squared segment length, so w is the share of segStart. For (0,0) to (4,0)
    // and point (1,3), e = 12 and s = 4, so w = 0.75 and the result is (1,0). A zero-length
    // segment has e = s = 0 and returns segStart without dividing.
    if (e > 0 && s > 0) {
        const float w = e / (e + s);
        return segStart * w + segEnd * (1 - w);
    }
    return s <= 0 ? segStart : segEnd;
}

}  // namespace

bool MathHelper::ClosestPointOnLine(Vector3 pointA, Vector3 pointB, Vector3 dirB, float& coeffB) {
    const float d = glm::dot(dirB, dirB);
    if (d != 0) {
        // Dividing by the squared length means dirB needs no unit length. The coefficient is not
        // clamped and may be negative.
        coeffB = glm::dot(pointA - pointB, dirB) / d;
        return true;
    }
    coeffB = 0;
    return false;
}

Vector3 MathHelper::ClosestPointOnLineSegment(Vector3 point, Vector3 segStart, Vector3 segEnd) {
    return ClosestOnSegment(point, segStart, segEnd);
}

Vector2 MathHelper::ClosestPointOnLineSegment2D(Vector2 point, Vector2 segStart, Vector2 segEnd) {
    return ClosestOnSegment(point, segStart, segEnd);
}

bool MathHelper::ClosestPointOnLines(Vector3 pointA, Vector3 dirA, Vector3 pointB, Vector3 dirB, float& coeffA,
                                     float& coeffB) {
    LineSystems& systems = Systems();
    FloatMatrix& m = systems._sClosestPointOnLinesEqs;
    // The two rows say that the vector joining the closest points is perpendicular to dirA and to
    // dirB. Parallel lines make the rows dependent, which leaves no unique solution.
    m(0, 0) = glm::dot(dirA, dirA);
    m(0, 1) = -glm::dot(dirA, dirB);
    m(0, 2) = glm::dot(dirA, pointB) - glm::dot(pointA, dirA);
    m(1, 0) = glm::dot(dirA, dirB);
    m(1, 1) = -glm::dot(dirB, dirB);
    m(1, 2) = glm::dot(pointB, dirB) - glm::dot(pointA, dirB);
    return Solve(systems._sClosestPointOnLinesSolver, m, coeffA, coeffB);
}

bool MathHelper::IntersectionOfLines(Vector2 pointA, Vector2 dirA, Vector2 pointB, Vector2 dirB, float& coeffA,
                                     float& coeffB) {
    LineSystems& systems = Systems();
    FloatMatrix& m = systems._sIntersectionOfLinesEqs;
    // One row each for x and y of pointA + coeffA × dirA = pointB + coeffB × dirB. Lines from
    // (0,0) along (1,1) and from (4,0) along (-1,1) give 2 and 2, meeting at (2,2).
    m(0, 0) = dirA.x;
    m(0, 1) = -dirB.x;
    m(0, 2) = pointB.x - pointA.x;
    m(1, 0) = dirA.y;
    m(1, 1) = -dirB.y;
    m(1, 2) = pointB.y - pointA.y;
    return Solve(systems._sIntersectionOfLinesSolver, m, coeffA, coeffB);
}

bool MathHelper::SolveQuadratic(float a, float b, float c, float& r1, float& r2) {
    const float discriminant = b * b - 4 * a * c;
    if (a != 0 && discriminant >= 0) {
        const float root = std::sqrt(discriminant);
        // r1 is the smaller root only for positive a: 1, -5, 6 gives 2 and 3, while -1, 5, -6
        // gives 3 and 2.
        r1 = (-b - root) / (2 * a);
        r2 = (root - b) / (2 * a);
        return true;
    }
    r1 = r2 = 0;
    return false;
}

bool MathHelper::FindConnectingTangent(Vector2 centreA, float radiusA, Vector2 centreB, float radiusB,
                                       Vector2& radialVec) {
    radialVec = Vector2(0);
    const Vector2 d = centreB - centreA;
    const float a = glm::dot(d, d);
    const float r = radiusA - radiusB;
    // The wanted n has unit length and n · d = r, which leaves h as its share across d. The max
    // keeps the root real when the radii differ by more than the centre distance.
    const float h = std::sqrt(std::max(0.0f, a - r * r));
    // a is a squared distance and divides below, so this test must come first. radialVec is
    // already zero by then.
    if (a < 1e-5f) return false;
    // Adding h times (-d.y, d.x) picks the tangent on the left. With d = (4,0) and radii 3 and 1,
    // r = 2 and h = 3.46, so n = (0.5, 0.866).
    Vector2 n((r * d.x - h * d.y) / a, (r * d.y + h * d.x) / a);
    // The component along the longer axis of d is taken again from n · d = r, which loses less.
    if (std::abs(d.x) >= std::abs(d.y))
        n.x = (r - d.y * n.y) / d.x;
    else
        n.y = (r - d.x * n.x) / d.y;
    radialVec = n;
    return true;
}
