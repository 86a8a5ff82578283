// Hooks that change the tree while the runtime walks it: the cases screens and flows run into.
#include "platform/base/log.h"
#include "platform/scene/scenes.h"
#include "recorder.h"
#include "support/frames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

class Reentrancy : public FramesTest {
protected:
    // Leaves the journal empty, so the next expectation sees just the entries written since this
    // call.
    Journal Take() { return std::exchange(journal, {}); }
    Journal journal;
};

// Runs a given action from one of its hooks.
class Actor : public Component {
public:
    // An unset action is skipped by the hooks below, because calling an empty std::function
    // throws.
    std::function<void()> onCreate, onUpdate, onDestroy;
    void OnCreate() override {
        if (onCreate) onCreate();
    }
    void OnUpdate() override {
        if (onUpdate) onUpdate();
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy();
    }
};

TEST_F(Reentrancy, AnObjectThatDestroysItselfOnCreationGoesAtTheEndOfTheFrame) {
    auto& root = SceneObject::Create("Root");
    // The root stays inactive while the tree is built, so no OnCreate runs before its action is
    // set. SetActive(true) then sets off the creation hooks.
    root.SetActive(false);
    auto& actor = root.AddChild("Authoring").AddComponent<Actor>();
    actor.onCreate = [&actor] { actor.Object().Destroy(); };
    root.AddChild("After").AddComponent<Recorder>(journal, "after");
    Ref<Actor> ref = actor;
    root.SetActive(true);
    // The destroyed object sits before its sibling in the walk, yet the sibling still gets its
    // hooks. The count of one child after the frame shows that only the destroyed one left.
    EXPECT_THAT(Take(), ElementsAre("after.Create", "after.Enable"));
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(root.ChildCount(), 1u);
}

TEST_F(Reentrancy, DeactivatingAParentFromAChildsCreationStopsTheActivation) {
    auto& root = SceneObject::Create("Root");
    root.SetActive(false);
    auto& first = root.AddChild("First").AddComponent<Actor>();
    // Runs in the middle of the root's activation, before the walk has reached the second child.
    first.onCreate = [&root] { root.SetActive(false); };
    root.AddChild("Second").AddComponent<Recorder>(journal, "second");
    root.SetActive(true);
    EXPECT_TRUE(Take().empty()) << "the second child never became active";
    EXPECT_FALSE(root.FindChild("Second")->IsActiveInHierarchy());
    first.onCreate = nullptr;
    root.SetActive(true);
    // Create appears only now, which shows that the interrupted walk had left the second child
    // uncreated rather than created and silent.
    EXPECT_THAT(Take(), ElementsAre("second.Create", "second.Enable"));
}

TEST_F(Reentrancy, DestructionHooksThatDestroyMoreFinishInTheSameFrame) {
    auto& a = SceneObject::Create("A").AddComponent<Actor>();
    auto& b = SceneObject::Create("B");
    b.AddComponent<Recorder>(journal, "b");
    a.onDestroy = [&b] { b.Destroy(); };
    Ref<SceneObject> refB = b;
    // Takes effect at the end of the frame, and that is when the hook asks for the second object's
    // destruction. One frame must finish both, or the reference to B would still be set.
    a.Object().Destroy();
    Frames(1);
    EXPECT_FALSE(refB);
}

// Keeps its object across scenes as soon as it is created, as the single-instance services do.
class Service : public Component {
public:
    // Takes this root out of the list of roots that the activation is walking.
    void OnCreate() override { Scenes::KeepAcrossScenes(Object()); }
};

TEST_F(Reentrancy, RootsAndChildrenMovedAwayDuringActivationSkipNoSibling) {
    Scenes::Register("Services", [this](Scene&) {
        // Audio leaves from index 0, so Settings slides from 1 to 0. A walk that simply went on to
        // index 1 would miss it. Popup and Home repeat the case among the children of Canvas.
        SceneObject::Create("Audio").AddComponent<Service>();
        SceneObject::Create("Settings").AddComponent<Recorder>(journal, "settings");
        auto& canvas = SceneObject::Create("Canvas");
        // A popup moves itself to the top canvas when created.
        canvas.AddChild("Popup").AddComponent<Actor>().onCreate = [] {
            // Found by path in the active scene, because Top is created after this action is
            // assigned.
            auto* top = Scenes::Active().Find("Top");
            Scenes::FindComponent<Actor>(true)->Object().SetParent(top);
        };
        canvas.AddChild("Home").AddComponent<Recorder>(journal, "home");
        SceneObject::Create("Top");
    });
    Scenes::Load("Services");
    EXPECT_THAT(Take(), ElementsAre("settings.Create", "settings.Enable", "home.Create", "home.Enable"));
    EXPECT_EQ(Scenes::Kept().RootCount(), 1u);
    EXPECT_NE(Scenes::Active().Find("Top/Popup"), nullptr);
}

TEST_F(Reentrancy, AnObjectMadeByADestructionHookAtShutdownNeverLives) {
    // Kept across scenes, so its destruction hook runs during the teardown itself, and the object
    // which that hook makes must get no hooks at all.
    auto& owner = SceneObject::Create("Service");
    owner.AddComponent<Actor>().onDestroy = [this] {
        SceneObject::Create("Late popup").AddComponent<Recorder>(journal, "late");
    };
    Scenes::KeepAcrossScenes(owner);
    TearDown();  // the kept scene goes last, when no scene is active any more
    EXPECT_TRUE(Take().empty());
}

Routine LoadThenContinue(Journal* journal) {
    // The load destroys the component that owns this routine while its first step is still
    // running. That step goes on to the next co_await, and the routine is never resumed from
    // there. The journal belongs to the test, so writing to it after the load is still valid.
    Scenes::Load("Next");
    journal->push_back("the step finishes");
    co_await NextFrame();
    journal->push_back("never: the owner is gone");
}

TEST_F(Reentrancy, AComponentOfTheOldSceneCanLoadTheNextOne) {
    Scenes::Register("First", [](Scene&) { SceneObject::Create("Flow").AddComponent<Actor>(); });
    Scenes::Register("Next", [this](Scene&) { SceneObject::Create("Home").AddComponent<Recorder>(journal, "home"); });
    Scenes::Load("First");
    auto* flow = Scenes::FindComponent<Actor>();
    ASSERT_NE(flow, nullptr);
    flow->onUpdate = [flow, this] {
        flow->onUpdate = nullptr;
        flow->StartRoutine(LoadThenContinue(&journal));
    };
    Log::ClearErrors();
    // The first frame runs the load from inside an update. The new scene's object starts and
    // updates in the second frame and updates again in the third, hence one Start and two Updates.
    Frames(3);
    EXPECT_THAT(Take(), ElementsAre("home.Create", "home.Enable", "the step finishes", "home.Start", "home.Update",
                                    "home.LateUpdate", "home.Update", "home.LateUpdate"));
    EXPECT_TRUE(Log::Errors().empty());
    EXPECT_EQ(Scenes::FindComponent<Actor>(), nullptr);
}

}  // namespace
