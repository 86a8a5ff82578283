// Motion utilities: the scale pop, smoothing axis by axis, camera states and blends, picking on a plane and the
// flat grid mesh.
#include "platform/scene/scene_object.h"
#include "support/frames.h"
#include "ui/motion/camera.h"
#include "ui/motion/camera_state.h"
#include "ui/motion/flat_mesh_creator.h"
#include "ui/motion/scale_popper.h"
#include "ui/motion/smoothed_transform.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using EaseType = Easing::EaseType;

class Motion : public FramesTest {};

TEST_F(Motion, APopGrowsToItsScaleShrinksBackAndRemovesItself) {
    SceneObject& badge = SceneObject::Create("Badge");
    badge.SetLocalScale(3);
    int ended = 0;
    float peak = 0;
    // The factor multiplies the object's own scale: 2 on a base of 3 peaks at 6. Rise and fall
    // take 0.3 s together, well within the 30 frames (half a second) below.
    ScalePopper::Pop(badge, 2, 0.1f, 0.2f, EaseType::EaseInSine, EaseType::EaseInSine, [&] { ++ended; });
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        peak = std::max(peak, badge.LocalScale().x);
    }
    // The tolerance is there because a frame need not fall exactly on the top of the pop.
    EXPECT_NEAR(peak, 6, 0.25f) << "twice the base scale at the top";
    // Compared exactly: the end of the pop puts the stored base scale back, so repeated pops
    // cannot make the object drift in size.
    EXPECT_EQ(badge.LocalScale(), Vector3(3));
    EXPECT_EQ(ended, 1);
    // The popper is still attached for the frame in which it ends, so its removal is checked one
    // frame later.
    Frames(1);
    EXPECT_EQ(badge.GetComponent<ScalePopper>(), nullptr) << "the added popper goes again";
}

TEST_F(Motion, APopWithNoRiseStartsAtItsScaleAndARestartKeepsTheCallbacks) {
    SceneObject& badge = SceneObject::Create("Badge");
    auto& popper = badge.AddComponent<ScalePopper>();
    // With no rise time the pop begins at its full scale and goes straight into the fall.
    popper._popTime = 0;
    popper._unpopTime = 0.5f;
    popper._unpopEasing = EaseType::Linear;
    int ended = 0;
    popper.TriggerPop([&] { ++ended; });
    Frames(1);
    // The fall runs linearly from 2 to 1 in 0.5 s. One frame of 1/60 s is 1/30 of that, so the
    // scale has dropped by 1/30.
    EXPECT_NEAR(badge.LocalScale().x, 2 - 1.0f / 30, 0.01f);
    // Called while the first pop is still running: it starts the pop over but keeps the waiting
    // callback, so nothing has been called yet.
    popper.TriggerPop([&] { ++ended; });
    RunSeconds(0.6);
    EXPECT_EQ(ended, 2) << "both calls run at the end of the restarted pop";
    EXPECT_FALSE(popper._pIsPopping());
}

TEST_F(Motion, APopBelowOneShrinksTheObjectAndBringsItBack) {
    SceneObject& badge = SceneObject::Create("Badge");
    badge.SetLocalScale(2);
    int ended = 0;
    float least = 2;
    // A factor of 0.5 on a base of 2 makes the turning point 1, so this pop goes down first and
    // then up.
    ScalePopper::Pop(badge, 0.5f, 0.2f, 0.2f, EaseType::Linear, EaseType::Linear, [&] { ++ended; });
    for (int frame = 0; frame < 40; ++frame) {
        Frames(1);
        least = std::min(least, badge.LocalScale().x);
        EXPECT_GE(badge.LocalScale().x, 1 - 1e-4f) << "never below half the base";
    }
    // The way down covers 1 unit in 12 frames, about 0.083 a frame, so some frame lies within 0.1
    // of the bottom.
    EXPECT_NEAR(least, 1, 0.1f) << "down towards half the base";
    EXPECT_EQ(badge.LocalScale(), Vector3(2));
    EXPECT_EQ(ended, 1);
}

TEST_F(Motion, SmoothingFollowsEachAxisByItsRuleAndAnglesTurnTheShortWay) {
    using Type = SmoothedTransform::ESmoothingType;
    // The number beside the type means something different for each rule: for EXP it is the share
    // of the gap closed per call, for LAMBDA the seconds in which half the gap closes. IGNORE and
    // NO_SMOOTH give the same result whatever it is.
    const SmoothedTransform::SmoothingSpec ignore{Type::IGNORE, 0}, snap{Type::NO_SMOOTH, 0}, exp{Type::EXP, 0.25f},
        halfLife{Type::LAMBDA, 0.5f};
    EXPECT_EQ(SmoothedTransform::SmoothLinear(10, 20, ignore, 0.1f), 10);
    EXPECT_EQ(SmoothedTransform::SmoothLinear(10, 20, snap, 0.1f), 20);
    // A quarter of the gap of 10 is 2.5, giving 12.5; the 0.1 s step plays no part.
    EXPECT_EQ(SmoothedTransform::SmoothLinear(10, 20, exp, 0.1f), 12.5f);
    // Here time does count: after one half-life of 0.5 s, half the gap is left.
    EXPECT_NEAR(SmoothedTransform::SmoothLinear(10, 20, halfLife, 0.5f), 15, 0.01f);
    // From 350 towards 10 through 0, not back through 180.
    const float step = SmoothedTransform::SmoothAngular(350, 10, exp, 0.1f);
    // The short way from 350 to 10 is 20 degrees; a quarter of it is 5, which makes 355, returned
    // as -5. Compare such results as angles, not as plain numbers.
    EXPECT_NEAR(step, -5, 0.01f) << "355 degrees, turned the short way";

    SceneObject& target = SceneObject::Create("Target");
    target.SetPosition({100, 40, 0});
    SceneObject& follower = SceneObject::Create("Follower");
    auto& smoothed = follower.AddComponent<SmoothedTransform>();
    smoothed._positionX = exp;
    smoothed._positionY = ignore;
    smoothed.SetTarget(&target);
    Frames(1);
    // One frame closes a quarter of the 100 between follower and target. On y the target is 40
    // away, but the ignored axis stays where it was.
    EXPECT_NEAR(follower.Position().x, 25, 0.01f);
    EXPECT_EQ(follower.Position().y, 0);
}

TEST_F(Motion, ACameraBlendEasesBetweenStatesAndCallsBackAtTheEnd) {
    SceneObject& object = SceneObject::Create("Camera");
    auto& camera = object.AddComponent<Camera>();
    // The start state is read from the camera as it stands, while the end state has only its
    // position and field of view set here.
    CameraState start(camera), end;
    end._pPosition({10, 0, 0});
    end._pFieldOfView(30);
    int done = 0;
    CameraBlend blend(camera, start, end, 1, EaseType::Linear, [&] { ++done; });
    blend.Update(0.5f);
    EXPECT_NEAR(object.Position().x, 5, 1e-4f);
    // Halfway to 30 is 45, so the camera's field of view started at 60.
    EXPECT_NEAR(camera._fieldOfView, 45, 1e-4f);
    EXPECT_EQ(done, 0);
    // The two steps add up to the full second; the callback runs within the update that reaches
    // the end.
    blend.Update(0.5f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(object.Position(), Vector3(10, 0, 0));
    CameraState mixed;
    // Without the limit, t = 2 would carry the position on to 20.
    mixed.Lerp(start, end, 2);
    EXPECT_EQ(mixed._pPosition(), Vector3(10, 0, 0)) << "t is held within 0 and 1";
}

// View coordinates run from 0 to 1, so (0.5, 0.5) is the middle. A plane is a normal and an
// offset: up with 0 is the ground, and up with -20 is the level y = 20, above a camera that stands
// at 10 and looks down.
TEST_F(Motion, TheRayThroughTheViewsMiddleMeetsTheGroundAheadOfTheCamera) {
    SceneObject& object = SceneObject::Create("Camera");
    auto& camera = object.AddComponent<Camera>();
    object.SetPosition({0, 10, 0});
    // Looking straight down at the ground plane y = 0.
    object.SetRotation(EulerDegrees(90, 0, 0));
    Vector3 hit;
    ASSERT_TRUE(CameraUtils::ViewToWorldPositionOnPlane(&camera, {0.5f, 0.5f}, Plane({0, 1, 0}, 0), hit));
    EXPECT_NEAR(hit.x, 0, 1e-3f);
    EXPECT_NEAR(hit.y, 0, 1e-3f);
    EXPECT_NEAR(hit.z, 0, 1e-3f);
    // A plane behind the camera is never met; no camera, nothing.
    EXPECT_FALSE(CameraUtils::ViewToWorldPositionOnPlane(&camera, {0.5f, 0.5f}, Plane({0, 1, 0}, -20), hit));
    EXPECT_FALSE(CameraUtils::ViewToWorldPositionOnPlane(nullptr, {0.5f, 0.5f}, Plane({0, 1, 0}, 0), hit));
    EXPECT_EQ(hit, Vector3(0));
}

TEST_F(Motion, AFlatMeshCoversItsSizeInWholeQuads) {
    Vector2 resolution;
    // Quads are one unit wide and their number is rounded up: a width of 2.5 needs 3 and a height
    // of 1 needs 1. That makes 4 by 2 vertices, and 3 quads of 6 indices each.
    const auto mesh = FlatMeshCreator::CreateMesh({._meshSize = {2.5f, 1}}, resolution);
    EXPECT_EQ(resolution, Vector2(3, 1));
    EXPECT_EQ(mesh.vertices.size(), 8u);
    EXPECT_EQ(mesh.indices.size(), 18u);
    // The grid starts at the top left of the centred size, at -2.5 / 2. Three whole quads from
    // there end at 1.75, not at 1.25.
    EXPECT_EQ(mesh.vertices[0], Vector3(-1.25f, 0.5f, 0));
    EXPECT_EQ(mesh.vertices[7], Vector3(1.75f, -0.5f, 0)) << "the grid runs on to the right past the size";
    EXPECT_EQ(mesh.normals[0], Vector3(0, 0, -1));
    EXPECT_EQ(mesh.uvs[4], Vector2(0, 0)) << "the bottom row has v = 0";
    // Vertices run row by row, four to a row, so 4 lies below 0 and 5 below 1. The first quad is
    // the triangles 0, 1, 4 and 1, 5, 4, which share the edge from 1 to 4.
    EXPECT_EQ((std::vector<std::uint32_t>(mesh.indices.begin(), mesh.indices.begin() + 6)),
              (std::vector<std::uint32_t>{0, 1, 4, 1, 5, 4}));
}

}  // namespace
