/*
 * Checks the order in which component hooks run and the moment at which objects and components
 * come and go. Recorders write their hooks into a journal, and a test runs frames and compares
 * what Take returns, so an expectation covers only what happened since the last Take. Creating and
 * enabling happen inside the call that causes them, starting and updating wait for a frame, and
 * destruction waits for the end of one.
 */
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "recorder.h"
#include "support/frames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

class Lifecycle : public FramesTest {
protected:
    Journal journal;
    // Returns what was journalled since the last call.
    Journal Take() { return std::exchange(journal, {}); }
};

TEST_F(Lifecycle, HooksRunInOrderAcrossFrames) {
    auto& object = SceneObject::Create("A");
    object.AddComponent<Recorder>(journal, "a");
    EXPECT_THAT(Take(), ElementsAre("a.Create", "a.Enable"));
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("a.Update", "a.LateUpdate"));
    // Only marks the object: it still gets the updates of one more frame before its disable and
    // destroy hooks run.
    object.Destroy();
    EXPECT_TRUE(Take().empty()) << "destruction waits for the end of the frame";
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("a.Update", "a.LateUpdate", "a.Disable", "a.Destroy"));
}

TEST_F(Lifecycle, ATreeBuiltInactiveIsCreatedWhenActivated) {
    auto& root = SceneObject::Create("Root");
    // Inactive before it has any component, so no hook runs while the tree is being built.
    root.SetActive(false);
    auto& child = root.AddChild("Child");
    root.AddComponent<Recorder>(journal, "root");
    auto& childRecorder = child.AddComponent<Recorder>(journal, "child");
    childRecorder.SetEnabled(false);
    EXPECT_FALSE(child.IsActiveInHierarchy());
    // The child's own flag is untouched; it is inactive only through its parent.
    EXPECT_TRUE(child.IsActiveSelf());
    EXPECT_TRUE(Take().empty());

    root.SetActive(true);
    // A disabled component is created, but not enabled.
    EXPECT_THAT(Take(), ElementsAre("root.Create", "root.Enable", "child.Create"));
    childRecorder.SetEnabled(true);
    EXPECT_THAT(Take(), ElementsAre("child.Enable"));

    root.SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("root.Disable", "child.Disable"));
    root.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("root.Enable", "child.Enable")) << "creation runs once";
}

TEST_F(Lifecycle, StartRunsOnceBeforeTheFirstUpdateEvenAfterReenabling) {
    auto& object = SceneObject::Create("A");
    auto& recorder = object.AddComponent<Recorder>(journal, "a");
    // Disabled before the first frame, so that frame passes without a Start and the hook is still
    // owed when the component is enabled again.
    recorder.SetEnabled(false);
    Frames(1);
    recorder.SetEnabled(true);
    Take();
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
    // After Start has run once, switching off and on yields only Disable and Enable, with no
    // second Start.
    recorder.SetEnabled(false);
    recorder.SetEnabled(true);
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("a.Disable", "a.Enable", "a.Update", "a.LateUpdate"));
}

// Adds a component to its own object from inside an update.
class Spawner : public Component {
public:
    explicit Spawner(Journal& journal) : _journal(journal) {}
    void OnUpdate() override {
        // The new object arrives in the middle of the frame's updates: it is created and enabled
        // at once, but takes no part in the frame until the next one.
        if (!_done) Object().AddChild("Spawned").AddComponent<Recorder>(_journal, "spawned");
        _done = true;
    }

private:
    Journal& _journal;
    bool _done = false;
};

TEST_F(Lifecycle, AComponentAddedDuringAnUpdateStartsOnTheNextFrame) {
    SceneObject::Create("A").AddComponent<Spawner>(journal);
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("spawned.Create", "spawned.Enable"));
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("spawned.Start", "spawned.Update", "spawned.LateUpdate"));
}

TEST_F(Lifecycle, DestructionIsDeferredAndRefsReadNoneAfterwards) {
    auto& parent = SceneObject::Create("Parent");
    auto& child = parent.AddChild("Child");
    auto& recorder = child.AddComponent<Recorder>(journal, "child");
    Ref<SceneObject> childRef = child;
    Ref<Recorder> recorderRef = recorder;
    Frames(1);
    parent.Destroy();
    parent.Destroy();  // twice is once
    EXPECT_TRUE(childRef);
    Take();
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("child.Update", "child.LateUpdate", "child.Disable", "child.Destroy"));
    // The child goes with its parent, and refs to the object and to its component both turn empty.
    // Using one then throws instead of reaching freed memory.
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_THROW(recorderRef->IsEnabled(), ProgrammingError);
}

TEST_F(Lifecycle, DelayedDestructionWaitsForGameTime) {
    auto& object = SceneObject::Create("A");
    Ref<SceneObject> ref = object;
    object.Destroy(0.5);
    // 0.45 seconds falls short of the 0.5 second delay, and the further 0.1 makes 0.55, which is
    // past it.
    RunSeconds(0.45);
    EXPECT_TRUE(ref);
    RunSeconds(0.1);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, RemovingAComponentDestroysOnlyIt) {
    auto& object = SceneObject::Create("A");
    object.AddComponent<Recorder>(journal, "a");
    // True means that there was a component to remove. Once the frame has ended there is none, and
    // the same call returns false.
    EXPECT_TRUE(object.RemoveComponent<Recorder>());
    EXPECT_NE(object.GetComponent<Recorder>(), nullptr) << "found until the end of the frame";
    Frames(1);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_FALSE(object.RemoveComponent<Recorder>());
    EXPECT_FALSE(object.IsDestroyed());
}

// Fails in its update, every frame.
class Faulty : public Component {
public:
    void OnUpdate() override {
        // Using an empty ref throws, which gives the update an error to fail with.
        Ref<SceneObject> none;
        none->SetActive(false);
    }
};

TEST_F(Lifecycle, AnErrorInACallbackIsLoggedAndTheFrameGoesOn) {
    Log::ClearErrors();
    SceneObject::Create("Broken").AddComponent<Faulty>();
    SceneObject::Create("Fine").AddComponent<Recorder>(journal, "fine");
    Frames(2);
    EXPECT_THAT(Take(), ElementsAre("fine.Create", "fine.Enable", "fine.Start", "fine.Update", "fine.LateUpdate",
                                    "fine.Update", "fine.LateUpdate"));
    // Two frames give two errors: the failing component is called again in the next frame, and the
    // other object's hooks run in both.
    ASSERT_EQ(Log::Errors().size(), 2u);
    EXPECT_THAT(Log::Errors()[0], ::testing::HasSubstr("Faulty.OnUpdate on \"Broken\""));
}

}  // namespace
