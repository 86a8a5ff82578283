/*
 * Checks the conversion of world points and boxes to viewport and screen coordinates, the
 * visibility tests built on it, and the drawing of gizmos as single lines. The view tests share
 * one CanvasView whose scale of one pixel a unit lets the expected numbers be worked out by hand.
 * The gizmo test installs a drawer that collects the lines, and must remove it before it ends.
 */
#include "core/extensions/camera_view.h"
#include "core/extensions/extensions_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

namespace X = Extensions;

// A window of 200 x 100 pixels over the canvas from (-100, -50) to (100, 50): one pixel a unit.
CanvasView View() {
    CanvasFrame frame;
    frame.pixelWidth = 200;
    frame.pixelHeight = 100;
    frame.visible = {-100, -50, 200, 100};
    frame.layout = frame.visible;
    // The camera stands 10 units before the canvas, so depth is z + 10: a point at z 0 has depth
    // 10, one at z 5 has 15, and one at z -20 lies behind it.
    return CanvasView(frame, /*distance=*/10, /*farClip=*/100);
}

TEST(CameraView, PointsInViewInFrontAndWithinBorders) {
    const CanvasView view = View();
    EXPECT_EQ(view.WorldToViewportPoint({0, 0, 0}), Vector3(0.5f, 0.5f, 10));
    EXPECT_EQ(view.WorldToScreenPoint({100, 50, 5}), Vector3(200, 100, 15));

    struct Case {
        Vector3 point;
        bool inView, inViewPadded, inFrustrum, inFront;
    };
    // In viewport terms x = 95 is (95 + 100) / 200 = 0.975: below 1, but past the 0.9 left by a 10
    // % border. x = 105 gives 1.025, which the padded limit of 1.1 still takes.
    const Case cases[] = {
        {{0, 0, 0}, true, true, true, true},
        {{95, 0, 0}, true, true, false, true},      // inside, but within the 10 % border
        {{105, 0, 0}, false, true, false, true},    // just outside: only the padded view takes it
        {{100, 0, 0}, false, true, false, true},    // on the edge: the bounds are strict
        {{0, 0, -20}, false, false, false, false},  // behind the camera
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y << "," << c.point.z);
        EXPECT_EQ(X::IsInView(view, c.point), c.inView);
        EXPECT_EQ(X::IsInView(view, c.point, 0.1f), c.inViewPadded);
        EXPECT_EQ(X::IsPointInFrustrum(view, c.point, 0.1f), c.inFrustrum);
        EXPECT_EQ(X::IsInFrontOfCamera(view, c.point), c.inFront);
    }

    EXPECT_TRUE(X::IsOnScreen({100, 50, 0}, &view)) << "the window's edges count";
    EXPECT_FALSE(X::IsOnScreen({101, 0, 0}, &view));
    EXPECT_TRUE(X::IsOnScreen({0, 0, -20}, &view)) << "depth is not tested";
    EXPECT_FALSE(X::IsOnScreen({0, 0, 0}, nullptr));
}

TEST(CameraView, BoxesAgainstTheViewAndOnTheScreen) {
    const CanvasView view = View();
    EXPECT_TRUE(X::AreBoundsInView(view, {{0, 0, 0}, {1, 1, 1}}));
    EXPECT_TRUE(X::AreBoundsInView(view, {{110, 0, 0}, {20, 1, 1}})) << "partly in view";
    // The second vector holds half sizes, so this box spans x from 110 to 150 and misses the edge
    // at 100; the one before it starts at 90.
    EXPECT_FALSE(X::AreBoundsInView(view, {{130, 0, 0}, {20, 1, 1}}));
    EXPECT_FALSE(X::AreBoundsInView(view, {{0, 0, -30}, {1, 1, 1}})) << "before the near plane";
    EXPECT_FALSE(X::AreBoundsInView(view, {{0, 0, 200}, {1, 1, 1}})) << "past the far plane";

    // The centre moves by half the window, 10 + 100 and 20 + 50, and its depth is 10. The extents
    // stay as they were because a unit is a pixel.
    const Bounds screen = X::WorldToScreenBounds(view, {{10, 20, 0}, {5, 10, 2}});
    EXPECT_LT(glm::length(screen.center - Vector3(110, 70, 10)), 1e-3f);
    EXPECT_LT(glm::length(screen.extents - Vector3(5, 10, 2)), 1e-3f);
}

TEST(CameraView, GizmosDrawTheirLinesThroughTheInstalledDrawer) {
    std::vector<std::pair<Vector3, Vector3>> lines;
    X::SetGizmoLineDrawer([&](Vector3 start, Vector3 end) { lines.emplace_back(start, end); });

    X::DrawCircleGizmo({1, 2, 3}, 2, 4);
    ASSERT_EQ(lines.size(), 4u);
    auto near = [](Vector3 a, Vector3 b) { return glm::length(a - b) < 1e-4f; };
    EXPECT_TRUE(near(lines[0].first, {1, 2, 5})) << "angle 0 points along +z";
    EXPECT_TRUE(near(lines[0].second, {3, 2, 3})) << "and grows toward +x";
    EXPECT_TRUE(near(lines[3].second, {1, 2, 5})) << "the circle closes";

    lines.clear();
    // Four segments make steps of 90 degrees. Lines begin at 0 and at 90, both before the end at
    // 100, so the second runs on to 180.
    X::DrawCircleGizmo({0, 0, 0}, 1, 4, 0, 100);
    EXPECT_EQ(lines.size(), 2u) << "a quarter circle, and the line that passes its end";
    lines.clear();
    X::DrawCircleGizmo({0, 0, 0}, 1, 4, 90, 90);
    EXPECT_TRUE(lines.empty());

    lines.clear();
    X::DrawConeGizmo({0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, 90, 2, 4);
    ASSERT_EQ(lines.size(), 8u) << "the rim and a line back to the origin for each of four points";
    // Half of the 90 degree angle is 45, whose tangent is 1, so at distance 2 the rim has radius
    // 2.
    EXPECT_TRUE(near(lines[0].first, {2, 0, 2})) << "a right angle across: the radius equals the distance";
    EXPECT_TRUE(near(lines[1].second, {0, 0, 0}));

    // The drawer holds a reference to the local vector, so it must not stay installed once this
    // test returns.
    X::SetGizmoLineDrawer(nullptr);
    X::DrawCircleGizmo({0, 0, 0}, 1);
    EXPECT_EQ(lines.size(), 8u) << "nothing is drawn without a drawer";
}

}  // namespace
