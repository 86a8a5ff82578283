/*
 * Checks the Extensions helpers for vectors, colours, index lists, strings and scene trees. The
 * first three tests are mostly calls on literal values, with a log recorder where a warning is
 * expected. The last one builds a three-level tree on the frame fixture and reuses it throughout,
 * so its steps depend on order: tags and layers set early decide what the later searches find.
 */
#include "core/extensions/extensions_geometry.h"

#include "platform/scene/scene_object.h"
#include "support/frames.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

namespace {

namespace X = Extensions;

// Compares by component with a small tolerance, since results that went through a rotation are not
// exact.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(GeometryExtensions, VectorsAndClosestPoints) {
    EXPECT_EQ(X::SetY(Vector3(1, 2, 3), 9), Vector3(1, 9, 3));
    EXPECT_EQ(X::XYtoXZ(Vector2(1, 2)), Vector3(1, 0, 2));
    // Height is ignored and no root is taken: 3 * 3 + 4 * 4 = 25.
    EXPECT_EQ(X::DistXZSqr({0, 5, 0}, {3, -5, 4}), 25);
    EXPECT_EQ(X::MagnitudeXZ({3, 7, 4}), 5);
    EXPECT_TRUE(std::isinf(X::Divide({1, 1}, {0, 1}).x));

    const Vector3 a{1, 1, 1};
    // Projecting onto a segment divides by its squared length, which is zero here, so the end
    // point itself has to come back and not a NaN.
    EXPECT_EQ(X::ClosestPointOnLine(a, a, {5, 5, 5}), a) << "a segment of no length";
    EXPECT_EQ(X::ClosestPointOnLine({0, 0, 0}, {10, 0, 0}, {4, 3, 0}), Vector3(4, 0, 0));
    EXPECT_EQ(X::ClosestPointOnLine({0, 0, 0}, {10, 0, 0}, {14, 3, 0}), Vector3(10, 0, 0));
    // Starts at -1 so that the 0 expected below proves the call wrote it.
    float distance = -1;
    EXPECT_EQ(X::ClosestPointAlongRay({}, {0, 2, -3}, distance), Vector3(0));
    EXPECT_EQ(distance, 0) << "behind the origin";
    // This point is about 11 degrees off the axis and 5.1 away, so it passes. The next is 45
    // degrees off and fails on the angle, and the third lies on the axis at exactly the limit.
    EXPECT_TRUE(X::IsPointInsideCone({0, 1, 5}, {0, 0, 0}, {0, 0, 1}, 30, 10));
    EXPECT_FALSE(X::IsPointInsideCone({0, 5, 5}, {0, 0, 0}, {0, 0, 1}, 30, 10));
    EXPECT_FALSE(X::IsPointInsideCone({0, 0, 10}, {0, 0, 0}, {0, 0, 1}, 30, 10)) << "the distance is a strict bound";

    for (int i = 0; i < 50; ++i) {
        EXPECT_NEAR(glm::length(X::_pRandomOnUnitCircle()), 1, 1e-5f);
        EXPECT_LE(glm::length(X::_pRandomInUnitCircle()), 1.00001f);
        // The tilt is about world X and the turn about world Y, so the cone stands around an upward forward.
        const Vector3 cone = X::RandomInUnitCone({0, 1, 0}, 40);
        // The 40 is the full opening angle, so no direction may tilt more than 20 degrees from the
        // axis. The clamp keeps a rounding error just above 1 from turning acos into NaN.
        EXPECT_LE(std::acos(std::clamp(cone.y, -1.0f, 1.0f)) * Mathf::kRadToDeg, 20.001f);
    }
}

TEST(GeometryExtensions, ColoursAndTriangles) {
    // Channels are cut to whole bytes and alpha is left out: 0.5 * 255 = 127.5 becomes 7F, and
    // below 0.999 * 255 = 254.7 becomes FE.
    EXPECT_EQ(X::ToRGBHash({1, 0.5f, 0, 0.2f}), "#FF7F00");
    EXPECT_EQ(X::ToRGBHash({0.999f, 0, 0.01f}), "#FE0002");
    const Color b = X::Brighten({0.5f, 0, 1, 0.3f}, 2);
    EXPECT_EQ(b, Color(1, 1, 1, 0.3f)) << "the amount is clamped to 1";

    const std::vector<Color> stops{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    // Three stops make two spans, so 0.25 * 2 = 0.5 lands halfway between red and green.
    const Color quarter = X::GetColourFromArray(&stops, 0.25f);
    EXPECT_NEAR(quarter.r, 0.5f, 1e-5f);
    EXPECT_NEAR(quarter.g, 0.5f, 1e-5f);
    EXPECT_EQ(X::GetColourFromArray(&stops, 1), Color(1, 1, 1, 1)) << "past the last stop";
    EXPECT_EQ(X::GetColourFromArray(&stops, -0.2f), stops[0]);
    LogLines log;
    EXPECT_EQ(X::GetColourFromArray(nullptr, 0.5f), Color(1, 1, 1, 1));
    EXPECT_EQ(log.warnings, (std::vector<std::string>{"Extensions.GetColourFromArray - no colours passed in. "}));

    // Seven indices hold two whole triangles, and the odd one at the end is not visited.
    const std::vector<int> seven{0, 1, 2, 2, 1, 3, 9};
    std::vector<int> seen;
    X::ForEachTriangle(&seven, [&seen](int t, int, int, int) { seen.push_back(t); });
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    EXPECT_EQ(X::FindTriangle(&seven, [](int, int a, int, int) { return a == 2; }), 1);
    EXPECT_EQ(X::FindTriangle(nullptr, [](int, int, int, int) { return true; }), -1);

    int corners = 0;
    X::ForEachCorner({{0, 0, 0}, {1, 2, 3}}, [&corners](Vector3 c) {
        // The corner at index 2 pins the order of the visits. It also shows that the second vector
        // holds half sizes, as the corner reaches the full 1, 2 and 3 from the centre.
        if (corners++ == 2) EXPECT_EQ(c, Vector3(-1, -2, 3));
    });
    EXPECT_EQ(corners, 8);
}

TEST(GeometryExtensions, TextsAndTypes) {
    EXPECT_EQ(X::SafeIndexOf("abc", "bc", 2), -1) << "one character remains";
    EXPECT_EQ(X::SafeIndexOf("abc", "bc", 1), 1);
    // A start equal to the length is accepted and finds nothing.
    EXPECT_EQ(X::SafeIndexOf("abc", "a", 3), -1);
    EXPECT_FALSE(X::SafeContains("abc", "x", -1));
    struct A {};
    struct B : A {};
    EXPECT_TRUE((X::Is<B, A>()));
    // A type does not count as derived from itself, unlike with std::is_base_of.
    EXPECT_FALSE((X::Is<A, A>()));
}

class TreeExtensions : public FramesTest {};

TEST_F(TreeExtensions, TreeWalksPathsAndLocalTransforms) {
    auto& root = SceneObject::Create("Root");
    auto& child = root.AddChild("Child");
    auto& leaf = child.AddChild("Leaf");
    // The leaf is switched off so that the searches below also prove they reach inactive objects.
    leaf.SetActive(false);
    EXPECT_EQ(X::GetFullName(root), "/Root");
    EXPECT_EQ(X::GetFullName(leaf, '.'), ".Root.Child.Leaf");
    EXPECT_EQ(X::FindChildDeep(root, "Leaf"), &leaf);
    EXPECT_EQ(X::FindChildDeep(root, "Missing"), nullptr);

    LogLines log;
    X::SetLayerRecursively(root, 40);
    EXPECT_EQ(leaf.Layer(), 40) << "noted, and applied all the same";
    X::SetTagRecursively(child, "Gem");
    // This is a reference to a list that each successful search refills, so a caller must use or
    // copy the result before searching again. The search for "Top" below changes gems too, and
    // shows that the parent itself can match.
    const auto& gems = X::FindChildrenWithTag(&root, "Gem");
    EXPECT_EQ(gems, (std::vector<SceneObject*>{&child, &leaf}));
    root.SetTag("Top");
    X::FindChildrenWithTag(&root, "Top");
    EXPECT_EQ(gems, (std::vector<SceneObject*>{&root})) << "one shared list";
    X::FindChildrenWithTag(nullptr, "Top");
    EXPECT_EQ(log.errors, (std::vector<std::string>{"FindChildrenWithTag() - Argument \"parent\" is null"}));

    child.SetLocalPosition({10, 0, 0});
    child.SetLocalRotation(glm::angleAxis(Mathf::kPi / 2, Vector3(0, 0, 1)));
    child.SetLocalScale(Vector3(2, 1, 1));
    // Scaled first, then turned a quarter about z, then moved: (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0).
    ExpectNear(X::LocalTransformPoint(child, {1, 0, 0}), {10, 2, 0});
    // A vector is scaled and turned but not moved. A direction, on the next line, is only turned,
    // so its length stays 1.
    ExpectNear(X::LocalTransformVector(child, {1, 0, 0}), {0, 2, 0});
    ExpectNear(X::LocalTransformDirection(child, {1, 0, 0}), {0, 1, 0});
    EXPECT_TRUE(X::IsInfrontOf(leaf, root, -1));
}

}  // namespace
