/*
 * Works through the maths helpers with inputs small enough to check by hand: rounding, wrapping,
 * smoothing, springs, angles, turning circles, extents, planes, closest points and a linear
 * equation solver. The helpers are mostly free of state, but the smoothing forms without a time
 * step depend on the current frame, and SimEqSolver is an object that is reused between calls.
 * Functions that may have no answer return false or null, and several also zero their outputs.
 * Edge cases such as parallel lines, zero lengths and NaN sit beside the ordinary ones.
 */
#include "core/maths/math_helper.h"

#include "platform/base/log.h"
#include "platform/base/programming_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Compares each component by itself, so a failure names the axis that is off. The reported line is
// the one in here, not the caller's.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(MathHelper, RoundsToDecimalPlaces) {
    EXPECT_FLOAT_EQ(MathHelper::RoundToPrecision(2.345f, 2), 2.35f);
    // Ties differ by type: the float version rounds halves away from zero, -2.5 to -3, while the
    // double version rounds them to the even neighbour, 2.5 to 2 and 3.5 to 4.
    EXPECT_FLOAT_EQ(MathHelper::RoundToPrecision(-2.5f, 0), -3.0f);
    EXPECT_FLOAT_EQ(MathHelper::RoundToPrecision(2.5f, 0), 3.0f);
    EXPECT_DOUBLE_EQ(MathHelper::RoundToPrecision(2.5, 0), 2.0);
    EXPECT_DOUBLE_EQ(MathHelper::RoundToPrecision(3.5, 0), 4.0);
    EXPECT_DOUBLE_EQ(MathHelper::RoundToPrecision(1.23456, 3), 1.235);
    EXPECT_THROW(MathHelper::RoundToPrecision(1.0f, 10), ProgrammingError);
    EXPECT_THROW(MathHelper::RoundToPrecision(1.0f, -1), ProgrammingError);
    // Too large to scale into an integer: the value is already as round as a float can be.
    EXPECT_EQ(MathHelper::RoundToPrecision(3e9f, 2), 3e9f);
    // NaN has no integer to round to and is passed through, with no exception.
    EXPECT_TRUE(std::isnan(MathHelper::RoundToPrecision(std::nanf(""), 2)));
    EXPECT_TRUE(MathHelper::ApproxEquals(MathHelper::RoundVector3ToPrecision({1.26f, -1.24f, 0}, 1),
                                         Vector3(1.3f, -1.2f, 0), 1e-6f));
}

TEST(MathHelper, WrapsIntoRanges) {
    // The lower bound belongs to the range and the upper does not: -1 in 0 to 5 gives 4, and 1
    // wraps to 0 further down. An empty range returns its bound, where a plain remainder would
    // divide by zero.
    EXPECT_EQ(MathHelper::Wrap(-1, 0, 5), 4);
    EXPECT_EQ(MathHelper::Wrap(12, 0, 5), 2);
    EXPECT_EQ(MathHelper::Wrap(7, 7, 7), 7);
    EXPECT_EQ(MathHelper::Wrap(-7, -3, 3), -1);
    EXPECT_FLOAT_EQ(MathHelper::Wrap(-0.5f, 0.0f, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(MathHelper::Wrap(370.0f, 0.0f, 360.0f), 10.0f);
    EXPECT_EQ(MathHelper::Wrap01(1.0f), 0.0f);
    // Negative zero equals zero in a comparison, so the sign bit has to be looked at directly.
    EXPECT_FALSE(std::signbit(MathHelper::Wrap01(-0.0f)));
    EXPECT_FLOAT_EQ(MathHelper::Wrap01(-0.25f), 0.75f);
    // Angles land in -180 up to but not including 180, hence 180 itself becomes -180 and 540 - 720
    // does too.
    EXPECT_EQ(MathHelper::WrapAngles({180, -190, 540}), Vector3(-180, 170, -180));
}

TEST(MathHelper, SidesAndRanges) {
    EXPECT_TRUE(MathHelper::SameSideOfZero(-1, -2));
    // Zero lies on neither side, so both this and the opposite question answer false for 0 and 2.
    EXPECT_FALSE(MathHelper::SameSideOfZero(0, 2));
    EXPECT_TRUE(MathHelper::OppositeSidesOfZero(-1, 2));
    EXPECT_FALSE(MathHelper::OppositeSidesOfZero(0, 2));
    EXPECT_FALSE(MathHelper::IsInOpenRange(1, 1, 2));
    EXPECT_TRUE(MathHelper::IsInClosedRange(1, 1, 2));
    EXPECT_FALSE(MathHelper::IsBetween01(1));
}

TEST(MathHelper, SmoothsIndependentlyOfTheFrameRate) {
    // A smoothing value of 0 jumps straight to the target, a value of 1 over a step of 1 covers
    // half the distance, and a negative step leaves the value where it was.
    EXPECT_FLOAT_EQ(MathHelper::LambdaApproach(0.0f, 10.0f, 0.0f, 0.016f), 10.0f);
    EXPECT_FLOAT_EQ(MathHelper::LambdaApproach(0.0f, 10.0f, 1.0f, 1.0f), 5.0f);
    EXPECT_FLOAT_EQ(MathHelper::LambdaApproach(3.0f, 10.0f, 1.0f, -1.0f), 3.0f);
    EXPECT_FLOAT_EQ(MathHelper::LambdaDecay(1, 1), 0.5f);
    EXPECT_FLOAT_EQ(MathHelper::LambdaDecay(8.0f, 1.0f, 1.0f), 4.0f);
    // Two half-steps land where one whole step does.
    const float once = MathHelper::LambdaApproach(0.0f, 1.0f, 0.3f, 0.2f);
    const float twice =
        MathHelper::LambdaApproach(MathHelper::LambdaApproach(0.0f, 1.0f, 0.3f, 0.1f), 1.0f, 0.3f, 0.1f);
    // The shares of distance left over multiply, so splitting a step changes nothing beyond
    // rounding. This is what makes the result independent of the frame rate.
    EXPECT_NEAR(once, twice, 1e-6f);
    EXPECT_EQ(MathHelper::LambdaApproach(Vector3(0), Vector3(2, 4, 6), 1, 1), Vector3(1, 2, 3));
    const Quaternion half = MathHelper::LambdaApproach(Quaternion(1, 0, 0, 0), EulerDegrees(0, 90, 0), 1, 1);
    // The blended rotation must still have unit length to be a rotation; half of 90 degrees is 45.
    EXPECT_NEAR(glm::length(half), 1.0f, 1e-6f);
    EXPECT_NEAR(glm::degrees(glm::angle(half)), 45.0f, 1e-3f);

    // Before the first frame a frame lasts nothing, so the frame's forms stay put.
    EXPECT_EQ(MathHelper::LambdaApproach(2.0f, 10.0f, 1.0f), 2.0f);
    EXPECT_EQ(MathHelper::EaseTowards(Vector2(1), Vector2(5), 1.0f), Vector2(1));

    float value = 0;
    // The pointer form changes the variable in place, here with an explicit step in place of the
    // frame's.
    MathHelper::EaseTowards(&value, 10.0f, 1.0f, 0.1f);
    EXPECT_NEAR(value, 10 * 0.6852006f * 0.1f, 1e-5f);
}

TEST(MathHelper, SpringStepConservesWhatItShould) {
    float pos = 1, vel = 0;
    const float change = MathHelper::StepSpring(pos, vel, 4, 0, 0, 1, 0.1f);
    // The pull is -4 at position 1, so a step of 0.1 moves by half of 4 times 0.01, to 0.98, and
    // leaves a speed of -0.4.
    EXPECT_FLOAT_EQ(pos, 1 - 0.5f * 4 * 0.01f);
    EXPECT_FLOAT_EQ(vel, -0.4f);
    const float before = 0.5f * 4 * 1;
    const float after = 0.5f * 4 * pos * pos + 0.5f * vel * vel;
    // The return value is the energy gained in the step: from 2 to 1.9208 + 0.08, about 0.0008.
    EXPECT_FLOAT_EQ(change, after - before);
}

TEST(MathHelper, SignedAnglesFollowTheLeftHandedFrame) {
    // x cross z points along -y, so measured about +y the angle is negative; swapping the two
    // vectors flips the sign.
    EXPECT_FLOAT_EQ(MathHelper::GetAngle({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), -90.0f);
    EXPECT_FLOAT_EQ(MathHelper::GetAngle({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 90.0f);
    Vector3 axis;
    // Opposed vectors have a zero cross product and so give no axis. The result is then angle 0
    // with the x axis, the same axis the identity rotation gets below.
    EXPECT_EQ(MathHelper::GetAxisAndAngle({1, 0, 0}, {-2, 0, 0}, axis), 0.0f);
    EXPECT_EQ(axis, Vector3(1, 0, 0));
    // The lengths 2 and 3 do not affect the angle.
    EXPECT_FLOAT_EQ(MathHelper::GetAxisAndAngle({2, 0, 0}, {0, 3, 0}, axis), Mathf::kPi / 2);
    ExpectNear(axis, {0, 0, 1});

    float angle;
    MathHelper::QuaternionToAxisAngleRad(glm::angleAxis(1.0f, Vector3(0, 1, 0)), axis, angle);
    EXPECT_NEAR(angle, 1.0f, 1e-5f);
    ExpectNear(axis, {0, 1, 0});
    MathHelper::QuaternionToAxisAngleRad(Quaternion(1, 0, 0, 0), axis, angle);
    EXPECT_EQ(axis, Vector3(1, 0, 0));

    const Quaternion from = EulerDegrees(0, 30, 0), to = EulerDegrees(0, 100, 0);
    const Quaternion relative = MathHelper::GetRelativeQuaternion(from, to);
    // A quaternion and its negative are the same rotation, hence the absolute value. The relative
    // rotation is applied on the right of the first.
    EXPECT_NEAR(std::abs(glm::dot(from * relative, to)), 1.0f, 1e-5f);
    // Each component picks a corner by its sign, and zero counts as positive.
    EXPECT_EQ(MathHelper::GetBoxMaxCorner(Quaternion(1, 0, 0, 0), {-1, 0, 3}), Vector3(-1, 1, 1));
}

TEST(MathHelper, TurningCircleStraightAheadHasNoTurn) {
    const Quaternion facing(1, 0, 0, 0);
    // Straight ahead the circle has no finite radius, so callers must expect infinity from both
    // radius and arc length.
    EXPECT_TRUE(std::isinf(MathHelper::GetCircleRadius(Vector3(0), facing, {0, 0, 10})));
    EXPECT_TRUE(std::isinf(MathHelper::GetArcDistance(Vector3(0), facing, {0, 0, 10})));
    // The radius is limited to 10000 before the root is taken, which keeps the speed finite. A NaN
    // radius gets the same limit: the root of 10000 is 100.
    EXPECT_FLOAT_EQ(MathHelper::GetMaxSpeed(Vector3(0), facing, {0, 0, 10}, 3, 0.5f, 2, 9.8f),
                    std::sqrt(10000 * 0.5f * 9.8f));
    EXPECT_FLOAT_EQ(MathHelper::GetMaxSpeed(std::numeric_limits<float>::quiet_NaN(), 1, 1), 100.0f);
    // Speed squared over grip times gravity: 100 / (0.5 * 10) = 20.
    EXPECT_FLOAT_EQ(MathHelper::GetCircleRadius(10.0f, 0.5f, 10.0f), 20.0f);
    // A destination off to one side puts the centre on a side axis of the vehicle.
    const Vector3 centre = MathHelper::GetCircleCenter(Vector3(0), facing, {10, 0, 10});
    EXPECT_NEAR(centre.y, 0, 1e-5f);
    EXPECT_NEAR(centre.z, 0, 1e-5f);
    // A quarter turn of radius 2 ends 2 to the side and 2 ahead.
    ExpectNear(MathHelper::GetArcXZMoveDeltaPos(0, 2, Mathf::kPi / 2), {2, 0, 2});
}

TEST(MathHelper, VectorsAndExtents) {
    ExpectNear(MathHelper::RotateVector3({1, 0, 0}, {0, 0, 1}, Mathf::kPi / 2), {0, 1, 0});
    const Vector2 turned = MathHelper::RotateVector2({1, 0}, Mathf::kPi / 2);
    EXPECT_NEAR(turned.x, 0, 1e-6f);
    EXPECT_NEAR(turned.y, 1, 1e-6f);
    // Extents are half sizes and stay positive: a quarter turn swaps them and does not make one
    // negative.
    const Vector2 box = MathHelper::RotateExtents2({2, 1}, Mathf::kPi / 2);
    EXPECT_NEAR(box.x, 1, 1e-6f);
    EXPECT_NEAR(box.y, 2, 1e-6f);
    // Absolute values are summed, 1 + 2 + 0 = 3; a plain dot product would give 1.
    EXPECT_EQ(MathHelper::ExtentInDirection(Vector3(1, 2, 3), Vector3(-1, 1, 0)), 3.0f);
    // Projecting keeps the part along the normal and clipping keeps the rest, so the two results
    // add up to the input.
    EXPECT_EQ(MathHelper::ProjectVector3({3, 4, 0}, {1, 0, 0}), Vector3(3, 0, 0));
    EXPECT_EQ(MathHelper::ClipVector3({3, 4, 0}, {1, 0, 0}), Vector3(0, 4, 0));
    // A zero vector has no perpendicular and gives zero back, not NaN.
    EXPECT_EQ(MathHelper::GeneratePerpVector3({0, 0, 0}), Vector3(0));
    EXPECT_EQ(MathHelper::GeneratePerpVector3({0, 0, 5}), Vector3(1, 0, 0));
    EXPECT_FLOAT_EQ(glm::dot(MathHelper::GeneratePerpVector3({1, 2, 3}), Vector3(1, 2, 3)), 0.0f);
    EXPECT_EQ(MathHelper::TripleProduct({1, 0, 0}, {0, 1, 0}, {1, 0, 0}),
              glm::cross(Vector3(1, 0, 0), glm::cross(Vector3(0, 1, 0), Vector3(1, 0, 0))));
    // Level ground has no uphill direction. A normal leaning towards +x means the ground rises
    // towards -x.
    EXPECT_EQ(MathHelper::GetUphillVector({0, 1, 0}), Vector3(0));
    ExpectNear(MathHelper::GetUphillVector(glm::normalize(Vector3(1, 1, 0))), glm::normalize(Vector3(-1, 1, 0)));
    EXPECT_EQ(MathHelper::Vector2Cross({1, 0}, {0, 1}), 1.0f);
    EXPECT_EQ(MathHelper::Vector2Perp({1, 2}), Vector2(-2, 1));

    const SimpleTransform quarter(Vector3(5, 0, 0), EulerDegrees(0, 90, 0));
    // Extents ignore the position of 5 and just swap x and z for the quarter turn. The bounds'
    // centre does move: (0, 0, 1) turns to (1, 0, 0), and adding 5 gives 6.
    ExpectNear(MathHelper::TransformExtents(quarter, {1, 2, 3}), {3, 2, 1});
    ExpectNear(MathHelper::InverseTransformExtents(quarter, {3, 2, 1}), {1, 2, 3});
    const Bounds moved = MathHelper::TransformBounds(quarter, {{0, 0, 1}, {1, 2, 3}});
    ExpectNear(moved.center, {6, 0, 0});
    const Matrix4 scale = glm::scale(Matrix4(1), Vector3(2, 3, 4));
    ExpectNear(MathHelper::TransformExtents(scale, {1, 1, 1}), {2, 3, 4});
    // The matrix translates first and scales afterwards, so the shift of 1 becomes 2.
    ExpectNear(MathHelper::TransformBounds(glm::translate(scale, Vector3(1, 0, 0)), {{0, 0, 0}, {1, 1, 1}}).center,
               {2, 0, 0});
}

TEST(MathHelper, PlanesMoveWithTheirTransform) {
    // y = 2: normal up, distance −2, so the plane's nearest point to the origin is (0, 2, 0).
    const Plane floor({0, 1, 0}, -2);
    const SimpleTransform lifted(Vector3(0, 3, 0), Quaternion(1, 0, 0, 0));
    const Plane moved = MathHelper::TransformPlane(&lifted, floor);
    ExpectNear(moved.normal, {0, 1, 0});
    // Points satisfy normal · p + distance = 0, so raising the plane from y = 2 to y = 5 makes the
    // distance more negative.
    EXPECT_FLOAT_EQ(moved.distance, -5.0f);
    const Plane back = MathHelper::InverseTransformPlane(&lifted, moved);
    EXPECT_FLOAT_EQ(back.distance, -2.0f);

    const SimpleTransform turned(Vector3(1, 0, 0), EulerDegrees(0, 0, 90));
    const Plane wall = MathHelper::TransformPlane(&turned, floor);
    // Every point of the carried plane is a carried point of the original.
    const Vector3 onFloor(4, 2, -1);
    EXPECT_NEAR(glm::dot(wall.normal, turned.TransformPoint(onFloor)) + wall.distance, 0, 1e-5f);
    // No transform means the plane is returned unchanged. The type must be spelled out because it
    // cannot be deduced from nullptr.
    EXPECT_EQ(MathHelper::TransformPlane<SimpleTransform>(nullptr, floor).distance, -2.0f);
}

TEST(MathHelper, ClosestPointsAndIntersections) {
    float a, b;
    // Each line is a point and a direction, and a and b are the multiples of those directions: (0,
    // 0) + 2 * (1, 0) equals (2, -1) + 1 * (0, 1).
    EXPECT_TRUE(MathHelper::IntersectionOfLines({0, 0}, {1, 0}, {2, -1}, {0, 1}, a, b));
    EXPECT_FLOAT_EQ(a, 2);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_FALSE(MathHelper::IntersectionOfLines({0, 0}, {1, 0}, {2, -1}, {2, 0}, a, b));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);

    // These lines do not meet: the nearest points are (3, 0, 0) and (3, 1, 0), one apart, and the
    // call still succeeds. It fails for parallel lines alone.
    EXPECT_TRUE(MathHelper::ClosestPointOnLines({0, 0, 0}, {1, 0, 0}, {3, 1, 5}, {0, 0, 1}, a, b));
    EXPECT_NEAR(a, 3, 1e-5f);
    EXPECT_NEAR(b, -5, 1e-5f);
    EXPECT_FALSE(MathHelper::ClosestPointOnLines({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 0, 0}, a, b));

    EXPECT_TRUE(MathHelper::ClosestPointOnLine({1, 5, 0}, {0, 0, 0}, {2, 0, 0}, b));
    // b is a fraction of the line's length, not a distance: 1 out of 2.
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FALSE(MathHelper::ClosestPointOnLine({1, 5, 0}, {0, 0, 0}, {0, 0, 0}, b));
    EXPECT_EQ(b, 0);

    // The nearest point is held between the ends, and a segment of no length gives its single
    // point.
    EXPECT_EQ(MathHelper::ClosestPointOnLineSegment({5, 1, 0}, {0, 0, 0}, {2, 0, 0}), Vector3(2, 0, 0));
    EXPECT_EQ(MathHelper::ClosestPointOnLineSegment({-5, 1, 0}, {0, 0, 0}, {2, 0, 0}), Vector3(0, 0, 0));
    EXPECT_EQ(MathHelper::ClosestPointOnLineSegment({1, 7, 0}, {0, 0, 0}, {2, 0, 0}), Vector3(1, 0, 0));
    EXPECT_EQ(MathHelper::ClosestPointOnLineSegment2D({1, 1}, {3, 3}, {3, 3}), Vector2(3, 3));

    float r1, r2;
    EXPECT_TRUE(MathHelper::SolveQuadratic(1, -3, 2, r1, r2));
    // The roots come back in ascending order. A leading coefficient of 0 is refused, as is an
    // equation without real roots.
    EXPECT_FLOAT_EQ(r1, 1);
    EXPECT_FLOAT_EQ(r2, 2);
    EXPECT_FALSE(MathHelper::SolveQuadratic(0, 1, 1, r1, r2));
    EXPECT_EQ(r1, 0);
    EXPECT_FALSE(MathHelper::SolveQuadratic(1, 0, 1, r1, r2));

    Vector2 radial;
    EXPECT_TRUE(MathHelper::FindConnectingTangent({0, 0}, 1, {10, 0}, 1, radial));
    // With equal radii the tangent runs parallel to the line of centres, so the radial is
    // perpendicular to it. Circles sharing a centre have no common tangent.
    EXPECT_EQ(radial, Vector2(0, 1));
    EXPECT_FALSE(MathHelper::FindConnectingTangent({1, 1}, 1, {1, 1}, 2, radial));
    EXPECT_EQ(radial, Vector2(0));
}

TEST(SimEqSolver, PivotsOnTheLargestElementAndKeepsTheUnknownsInOrder) {
    // x + 2y + 3z = 14, 2x + y + z = 7, 3x + 2y + 9z = 34: the largest element, 9, sits in the last row and the
    // last unknown, so elimination starts there.
    FloatMatrix m(3, 4);
    const float cells[3][4] = {{1, 2, 3, 14}, {2, 1, 1, 7}, {3, 2, 9, 34}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) m(i, j) = cells[i][j];
    SimEqSolver solver;
    // The result is a pointer to const that is not freed here; it is read before the solver is
    // used again.
    const std::vector<float>* x = solver.Solve(m);
    ASSERT_NE(x, nullptr);
    // Putting 1, 2, 3 back in gives 1 + 4 + 9 = 14, 2 + 2 + 3 = 7 and 3 + 4 + 27 = 34.
    EXPECT_NEAR((*x)[0], 1, 1e-5f);
    EXPECT_NEAR((*x)[1], 2, 1e-5f);
    EXPECT_NEAR((*x)[2], 3, 1e-5f);
    EXPECT_EQ(m(2, 2), 9);  // the input is not changed

    FloatMatrix singular(2, 3);
    singular(0, 0) = 1, singular(0, 1) = 2, singular(0, 2) = 3;
    singular(1, 0) = 2, singular(1, 1) = 4, singular(1, 2) = 6;
    // The second row is twice the first, so there is no single solution.
    EXPECT_EQ(solver.Solve(singular), nullptr);
}

TEST(MathHelper, ChecksForNoNumberOnlyLog) {
    std::vector<std::string> messages;
    const int id = Log::AddListener([&](LogLevel, std::string_view message) { messages.emplace_back(message); });
    MathHelper::CheckNan(1.0f, "fine");
    MathHelper::CheckNan(Vector3(0, std::numeric_limits<float>::infinity(), 0), "speed");
    // The listener captures a local vector by reference, so it must go before an ASSERT can leave
    // the function.
    Log::RemoveListener(id);
    ASSERT_EQ(messages.size(), 1u);
    // Infinity is reported under the same NaN wording, and the message names the component at
    // fault.
    EXPECT_EQ(messages[0], "NaN: vec.y: speed");

    const Vector3 direction = MathHelper::RandomOnUnitCircle();
    // The direction is random, so just its length and its plane can be checked.
    EXPECT_NEAR(glm::length(direction), 1, 1e-5f);
    EXPECT_EQ(direction.z, 0);
}

}  // namespace
