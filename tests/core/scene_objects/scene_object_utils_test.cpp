/*
 * Checks finding, detaching and adding children by component type, where each helper reports
 * success as a bool and hands the child back through a reference. The root is built anew for each
 * test, and the search looks at direct children, not deeper.
 */
#include "core/scene_objects/scene_object_utils.h"

#include "platform/scene/templates.h"
#include "support/frames.h"

#include <gtest/gtest.h>

namespace {

namespace Utils = VornEngine::SceneObjectUtils;

struct Panel : Component {};

class SceneObjectUtilsTest : public FramesTest {
protected:
    SceneObject& root = SceneObject::Create("Root");
    const ComponentType panel = ComponentType::Of<Panel>();
};

TEST_F(SceneObjectUtilsTest, FindsOnlyDirectChildrenInOrder) {
    // Starts out non-null so that the failed search is seen to clear it. The Panel sits on a
    // grandchild, since AddChild returns the new child.
    SceneObject* found = &root;
    root.AddChild("Plain").AddChild("Grandchild").AddComponent<Panel>();
    EXPECT_FALSE(Utils::TryFindChildObject(&root, panel, found));
    EXPECT_EQ(found, nullptr);
    auto& first = root.AddChild("First");
    first.AddComponent<Panel>();
    root.AddChild("Second").AddComponent<Panel>();
    EXPECT_TRUE(Utils::TryFindChildObject(&root, panel, found));
    EXPECT_EQ(found, &first);
    EXPECT_FALSE(Utils::TryFindChildObject(nullptr, panel, found));
    EXPECT_FALSE(Utils::TryFindChildObject(&root, {}, found));

    root.SetLocalPosition({10, 0, 0});
    first.SetLocalPosition({5, 0, 0});
    EXPECT_TRUE(Utils::TryRemoveChildObject(&root, panel, found));
    EXPECT_EQ(found, &first);
    EXPECT_EQ(first.Parent(), nullptr);
    EXPECT_EQ(first.Position(), Vector3(15, 0, 0)) << "detached in place";
    // The object carries a Panel itself but has no child with one. Having nothing to remove counts
    // as success, with null handed back.
    EXPECT_TRUE(Utils::TryRemoveChildObject(&first, panel, found));
    EXPECT_EQ(found, nullptr);
}

TEST_F(SceneObjectUtilsTest, AddsNewOrTemplatedChildren) {
    SceneObject* child = nullptr;
    EXPECT_TRUE(Utils::TryAddChildObject(&root, panel, "", "Panel", true, child));
    SceneObject* again = nullptr;
    EXPECT_TRUE(Utils::TryAddChildObject(&root, panel, "", "Panel", true, again));
    EXPECT_EQ(again, child) << "the one there is kept";
    EXPECT_TRUE(Utils::TryAddChildObject(&root, panel, "", "Panel", false, again));
    EXPECT_NE(again, child);
    EXPECT_EQ(root.ChildCount(), 2u);

    Templates::Register("Badge", [](SceneObject& badge) { badge.SetLocalPosition({0, 40, 0}); });
    // With the flag false a third child is made although others are there. It takes the name Gold
    // but keeps the template's local position (0, 40, 0).
    EXPECT_TRUE(Utils::TryAddChildObject(&root, panel, "Badge", "Gold", false, child));
    EXPECT_EQ(child->Name(), "Gold");
    EXPECT_EQ(child->Parent(), &root);
    EXPECT_EQ(child->LocalPosition(), Vector3(0, 40, 0));
    EXPECT_FALSE(Utils::TryInstantiateTemplateResource("Missing", "X", &root, child));
    EXPECT_EQ(child, nullptr);
    EXPECT_EQ(root.ChildCount(), 3u);
}

}  // namespace
