/*
 * Checks the rotation maths with cases worked by hand around one quarter turn about Y, which takes
 * forward (0, 0, 1) to (1, 0, 0) and right (1, 0, 0) to (0, 0, -1). Rotation3d is tested through
 * its axes, indexers and quaternion, SimpleTransform adds a position, and TransformRotationWrapper
 * applies the same axis writes to a rotation held by another object. The axes keep forward = right
 * x up, so turning one axis has to turn another with it.
 */
#include "core/maths/rotation3d.h"
#include "core/maths/simple_transform.h"
#include "core/maths/transform_rotation_wrapper.h"

#include "platform/base/programming_error.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Values built from sine and cosine carry rounding error, so each component may be off by 1e-5.
// Exact comparison is kept for results made of whole numbers.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

Quaternion QuarterTurnAboutY() {
    // A quaternion holds half the angle: 45 degrees here gives a turn of 90, with w and y both
    // about 0.7071.
    const float h = std::sin(glm::radians(45.0f));
    return Quaternion(std::cos(glm::radians(45.0f)), 0, h, 0);  // glm takes w first
}

TEST(Rotation3d, IdentityLeavesVectorsAlone) {
    Rotation3d rotation;
    EXPECT_EQ(rotation._pForward(), Vector3(0));  // default-made is all zero, not the identity
    rotation.SetIdentity();
    EXPECT_EQ(rotation._pRight(), Vector3(1, 0, 0));
    EXPECT_EQ(rotation._pUp(), Vector3(0, 1, 0));
    EXPECT_EQ(rotation._pForward(), Vector3(0, 0, 1));
    EXPECT_EQ(rotation.RotateVector({1, 2, 3}), Vector3(1, 2, 3));
    EXPECT_EQ(rotation.InverseRotateVector({1, 2, 3}), Vector3(1, 2, 3));
}

TEST(Rotation3d, QuarterTurnAboutUpTurnsForwardToTheRight) {
    Rotation3d rotation(QuarterTurnAboutY());
    ExpectNear(rotation._pRight(), {0, 0, -1});
    ExpectNear(rotation._pForward(), {1, 0, 0});
    ExpectNear(rotation.RotateVector({0, 0, 1}), {1, 0, 0});
    ExpectNear(rotation.InverseRotateVector({1, 0, 0}), {0, 0, 1});
    // The axes agree with the quaternion's own rotation.
    ExpectNear(rotation.RotateVector({0.3f, -2, 5}), QuarterTurnAboutY() * Vector3(0.3f, -2, 5));
}

TEST(Rotation3d, WritingAnAxisKeepsWhatItCan) {
    Rotation3d rotation;
    rotation.SetIdentity();
    rotation._pForward({0, 0, 2});
    ExpectNear(rotation._pRight(), {1, 0, 0});
    ExpectNear(rotation._pUp(), {0, 1, 0});

    // Right is kept and forward is rebuilt as right x up: (1, 0, 0) x (0, 0, 1) = (0, -1, 0).
    rotation._pUp({0, 0, 1});
    ExpectNear(rotation._pRight(), {1, 0, 0});
    ExpectNear(rotation._pUp(), {0, 0, 1});
    ExpectNear(rotation._pForward(), {0, -1, 0});

    Rotation3d turned;
    turned.SetIdentity();
    // Writing right keeps up instead: (0, 0, -1) x (0, 1, 0) = (1, 0, 0) becomes forward.
    turned._pRight({0, 0, -1});
    ExpectNear(turned._pForward(), {1, 0, 0});
    ExpectNear(turned._pUp(), {0, 1, 0});
}

TEST(Rotation3d, IndexersAndUnnormalisedQuaternions) {
    Rotation3d rotation;
    rotation.SetIdentity();
    EXPECT_EQ(rotation[3], Vector3(0));
    EXPECT_EQ(rotation(2, 2), 1.0f);
    EXPECT_THROW(rotation(0, 3), ProgrammingError);

    // The quaternion is stored and used without normalising. With x = 2, up.y is 1 - 2 * (x * x +
    // z * z) = 1 - 8 = -7, where a unit quaternion would give -1.
    rotation._pQuaternion(Quaternion(0, 2, 0, 0));
    EXPECT_EQ(rotation._pQuaternion(), Quaternion(0, 2, 0, 0));
    EXPECT_EQ(rotation._pUp(), Vector3(0, -7, 0));
}

TEST(SimpleTransform, CarriesPointsAndDirectionsBothWays) {
    SimpleTransform frame({1, 2, 3}, QuarterTurnAboutY());
    // The point is turned first, (0, 0, 1) to (1, 0, 0), and then moved by (1, 2, 3). Directions
    // skip the move.
    ExpectNear(frame.TransformPoint({0, 0, 1}), {2, 2, 3});
    ExpectNear(frame.InverseTransformPoint({2, 2, 3}), {0, 0, 1});
    ExpectNear(frame.TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(frame.InverseTransformDirection({1, 0, 0}), {0, 0, 1});
    ExpectNear(frame[2], {1, 0, 0});
    EXPECT_THROW(frame(1, -1), ProgrammingError);

    frame.SetIdentity();
    EXPECT_EQ(frame.ToString(), "[(1, 0, 0),(0, 1, 0),(0, 0, 1),(0, 0, 0)]");
}

}  // namespace

namespace {

// Stands in for a scene transform: a world rotation that can be read and set.
struct Turntable {
    Quaternion rotation{1, 0, 0, 0};
    Quaternion Rotation() const { return rotation; }
    void SetRotation(Quaternion q) { rotation = q; }
};

TEST(TransformRotationWrapper, ReadsAndWritesTheTransformsRotation) {
    Turntable table;
    TransformRotationWrapper<Turntable> wrapper(table);
    IRotation3D& rotation = wrapper;
    rotation._pForward({1, 0, 0});
    // Read from the table itself, to show that the write went through the wrapper and was not kept
    // in it.
    ExpectNear(table.rotation * Vector3(0, 0, 1), {1, 0, 0});
    ExpectNear(rotation._pRight(), {0, 0, -1});
    rotation._pUp({1, 0, 0});
    ExpectNear(rotation._pUp(), {1, 0, 0});
    ExpectNear(rotation._pForward(), {0, -1, 0});
    rotation._pQuaternion(Quaternion(1, 0, 0, 0));
    EXPECT_EQ(table.rotation, Quaternion(1, 0, 0, 0));
}

}  // namespace
