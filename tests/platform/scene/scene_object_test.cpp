/*
 * Builds small trees and checks what they answer about order, paths, active state, components and
 * transforms. No frame is run: a change to the tree must show in the very next question. Positions
 * and scales are compared within a tolerance, because the matrix arithmetic behind them rounds.
 */
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "support/frames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

namespace {

using SceneObjectTest = FramesTest;

// Not derived from Component, so a lookup by this type has to find the components that also
// implement it.
struct Clickable {
    virtual ~Clickable() = default;
    virtual int Id() const = 0;
};

class Button : public Component, public Clickable {
public:
    explicit Button(int id) : _id(id) {}
    int Id() const override { return _id; }

private:
    int _id;
};

class Label : public Component {};

// Lists the names by sibling index, so a whole order can be compared at once.
std::vector<std::string> Names(const SceneObject& parent) {
    std::vector<std::string> names;
    for (size_t i = 0; i < parent.ChildCount(); ++i) names.push_back(parent.Child(i).Name());
    return names;
}

TEST_F(SceneObjectTest, ChildrenKeepTheirOrderAndAreFoundByPath) {
    auto& root = SceneObject::Create("Canvas");
    auto& panel = root.AddChild("Panel");
    for (const char* name : {"A", "B", "C", "D"}) panel.AddChild(name);
    // D goes first, giving D A B C. Then A, at index 1, moves to 2, giving D B A C: the index
    // given is the place it holds after the move.
    panel.Child(3).SetAsFirstSibling();
    panel.Child(1).SetSiblingIndex(2);
    EXPECT_THAT(Names(panel), ::testing::ElementsAre("D", "B", "A", "C"));
    panel.Child(0).SetAsLastSibling();
    EXPECT_THAT(Names(panel), ::testing::ElementsAre("B", "A", "C", "D"));
    EXPECT_EQ(panel.FindChild("C")->SiblingIndex(), 2);

    // A path is relative to the object searched from and leaves out that object's own name. A
    // search from the scene starts with the name of a root, as Path does.
    EXPECT_EQ(root.Find("Panel/C"), panel.FindChild("C"));
    EXPECT_EQ(root.Find("Panel/Z"), nullptr);
    EXPECT_EQ(Scenes::Active().Find("Canvas/Panel/D"), panel.FindChild("D"));
    EXPECT_EQ(panel.FindChild("A")->Path(), "Canvas/Panel/A");
    EXPECT_EQ(&panel.FindChild("A")->Root(), &root);
    EXPECT_EQ(panel.GetScene(), &Scenes::Active());
    // The panel is a descendant of the root, so this would close the tree into a loop. It is
    // refused with an exception.
    EXPECT_THROW(root.SetParent(&panel), ProgrammingError);
}

TEST_F(SceneObjectTest, ActiveInHierarchyFollowsEveryAncestor) {
    auto& a = SceneObject::Create("A");
    auto& b = a.AddChild("B");
    auto& c = b.AddChild("C");
    b.SetActive(false);
    EXPECT_TRUE(a.IsActiveInHierarchy());
    EXPECT_FALSE(c.IsActiveInHierarchy());
    // An inactive ancestor leaves the object's own flag alone, which is why a move to an active
    // parent is enough to activate it.
    EXPECT_TRUE(c.IsActiveSelf());
    // Moving under an active parent activates it.
    c.SetParent(&a);
    EXPECT_TRUE(c.IsActiveInHierarchy());
    a.SetActive(false);
    EXPECT_FALSE(c.IsActiveInHierarchy());
}

TEST_F(SceneObjectTest, ComponentsAreFoundByClassOrInterfaceOnSelfChildrenAndParents) {
    auto& root = SceneObject::Create("Root");
    auto& hidden = root.AddChild("Hidden");
    auto& shown = root.AddChild("Shown");
    auto& leaf = shown.AddChild("Leaf");
    hidden.AddComponent<Button>(1);
    shown.AddComponent<Button>(2);
    leaf.AddComponent<Button>(3);
    root.AddComponent<Label>();
    // Hidden is the first child, so whether inactive objects count decides which button a search
    // from the root meets first: 1 or 2.
    hidden.SetActive(false);

    EXPECT_EQ(root.GetComponent<Button>(), nullptr);
    ASSERT_NE(root.GetComponentInChildren<Clickable>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Clickable>()->Id(), 2) << "inactive objects are skipped";
    EXPECT_EQ(root.GetComponentInChildren<Clickable>(true)->Id(), 1);
    std::vector<int> ids;
    for (auto* clickable : root.GetComponentsInChildren<Clickable>(true)) ids.push_back(clickable->Id());
    // Inactive objects included, the results come in tree order: siblings by index, and a parent
    // before its child.
    EXPECT_THAT(ids, ::testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(root.GetComponentsInChildren<Clickable>().size(), 2u);
    EXPECT_EQ(leaf.GetComponentInParent<Label>(), root.GetComponent<Label>());
    // The search upwards begins with the object itself, so the leaf's own button wins over number
    // 2 on its parent.
    EXPECT_EQ(leaf.GetComponentInParent<Button>()->Id(), 3);
    EXPECT_EQ(leaf.GetComponent<Label>(), nullptr);
}

TEST_F(SceneObjectTest, TheWorldMatrixFollowsEveryAncestor) {
    auto& parent = SceneObject::Create("Parent");
    auto& child = parent.AddChild("Child");
    parent.SetLocalPosition({100, 0, 0});
    parent.SetLocalRotation(EulerDegrees(0, 0, 90));
    parent.SetLocalScale(2);
    child.SetLocalPosition({10, 0, 0});
    // The parent scales (10, 0, 0) to (20, 0, 0), turns it by 90 degrees to (0, 20, 0) and moves
    // it by 100 to (100, 20, 0).
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.Position(), Vector3(100, 20, 0), 1e-4f)));
    // Read after Position has been asked for, so the child's matrix is already worked out when the
    // parent moves.
    const auto version = child.TransformVersion();
    parent.SetLocalPosition({0, 0, 0});  // the cached child matrix must follow
    EXPECT_GT(child.TransformVersion(), version);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.Position(), Vector3(0, 20, 0), 1e-4f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.LossyScale(), Vector3(2, 2, 2), 1e-4f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.InverseTransformPoint(child.Position()), Vector3(0), 1e-4f)));

    // Sets the world position, and the local one has to be solved through the parent. With its
    // quarter turn and scale of 2, (5, 5, 0) is (2.5, -2.5, 0) locally.
    child.SetPosition({5, 5, 0});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.Position(), Vector3(5, 5, 0), 1e-4f)));
}

TEST_F(SceneObjectTest, ReparentingKeepsTheWorldPlaceOrTheLocalOne) {
    auto& from = SceneObject::Create("From");
    auto& to = SceneObject::Create("To");
    from.SetLocalPosition({100, 100, 0});
    to.SetLocalPosition({-50, 0, 0});
    to.SetLocalScale(0.5f);
    auto& moved = from.AddChild("Moved");
    moved.SetLocalPosition({10, 0, 0});
    // By default the world place is kept: 100 + 10 gives x = 110. Under a parent scaled by 0.5 the
    // local scale must become 2 for the world scale to stay 1.
    moved.SetParent(&to);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(moved.Position(), Vector3(110, 100, 0), 1e-3f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(moved.LocalScale(), Vector3(2, 2, 2), 1e-4f)));
    // With false the local values are kept instead, and the object moves in the world. They are
    // those solved under the last parent: (110 + 50) / 0.5 = 320 and 100 / 0.5 = 200.
    moved.SetParent(&from, false);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(moved.LocalPosition(), Vector3(320, 200, 0), 1e-3f)));
    EXPECT_EQ(&moved.Root(), &from);
}

}  // namespace
