/*
 * Starts coroutines on a host component, steps the frames by hand and compares the journal that
 * the coroutines and the host write. A routine runs up to its first wait inside StartRoutine, and
 * later steps run in the frame phase that its wait names. The tests also cover the ways a routine
 * ends: by returning, through its handle, with an uncaught error, or when its object is
 * deactivated or destroyed. Taking the journal empties it, so an expectation covers just the steps
 * since the last take.
 */
#include "platform/base/log.h"
#include "platform/scene/async_operation.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "recorder.h"
#include "support/frames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

// Runs the routines that the tests hand it. A loud host notes its updates, so that the order can be seen.
class Host : public Component {
public:
    explicit Host(Journal& journal, bool loud = false) : journal(journal), loud(loud) {}
    void OnUpdate() override {
        // A quiet host leaves the journal to the routines, so most tests can list their entries
        // alone.
        if (loud) journal.push_back("update");
    }
    void OnLateUpdate() override {
        if (loud) journal.push_back("late");
    }
    Journal& journal;
    bool loud;
};

class Routines : public FramesTest {
protected:
    // Shows where the drawing phase falls among the routine steps.
    void NoteDrawing() {
        host.loud = true;
        engine.AddHook(FramePhase::Drawing, "draw", [this] { journal.push_back("draw"); });
    }
    Journal Take() { return std::exchange(journal, {}); }

    // Members are initialised in the order of declaration: the host needs both the journal and the
    // object, so it comes last.
    Journal journal;
    SceneObject& object = SceneObject::Create("Host");
    Host& host = object.AddComponent<Host>(journal);
};

// The parameters live in the coroutine's own frame, so the pointer survives the waits. The journal
// it points to must outlive the routine.
Routine Steps(Journal* journal) {
    journal->push_back("step 1");
    co_await NextFrame();
    journal->push_back("step 2");
    co_await EndOfFrame();
    journal->push_back("step 3");
    co_await NextFrame();
    journal->push_back("step 4");
}

TEST_F(Routines, FirstStepRunsInsideTheStartThenEachWaitResumesInItsPhase) {
    NoteDrawing();
    // Runs and discards one frame first, so that the host's own entries are already regular when
    // the routine starts.
    Frames(1);
    Take();
    RoutineHandle handle = host.StartRoutine(Steps(&journal));
    EXPECT_THAT(Take(), ElementsAre("step 1"));
    EXPECT_TRUE(handle.IsRunning());
    Frames(1);
    // NextFrame resumes between the updates and the late updates, and EndOfFrame after drawing, so
    // two steps fall in one frame. The NextFrame awaited at its end waits for the following frame.
    EXPECT_THAT(Take(), ElementsAre("update", "step 2", "late", "draw", "step 3"));
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("update", "step 4", "late", "draw"));
    EXPECT_FALSE(handle.IsRunning());
}

Routine Timed(Journal* journal, double seconds, bool realtime) {
    if (realtime)
        co_await SecondsRealtime(seconds);
    else
        co_await Seconds(seconds);
    journal->push_back(fmt::format("{}", Time::FrameCount()));
}

TEST_F(Routines, SecondsFollowGameTimeAndSecondsRealtimeIgnoreTheScale) {
    // Both waits have the same length, so the clock is the only difference between them.
    host.StartRoutine(Timed(&journal, 0.5, false));
    host.StartRoutine(Timed(&journal, 0.5, true));
    Time::SetScale(0.5f);
    // At 60 frames a second, 29 frames are about 0.483 s of real time, just short of the 0.5 s
    // wait. Two more make about 0.517 s.
    Frames(29);
    EXPECT_TRUE(Take().empty());
    Frames(2);
    EXPECT_EQ(Take().size(), 1u) << "real time passes whatever the scale, so about frame 30";
    Time::SetScale(0);
    RunSeconds(5);
    EXPECT_TRUE(Take().empty()) << "a stopped clock holds game-time waits";
    // About 0.26 s of the wait passed at half speed; the rest takes about 0.24 s at full speed.
    Time::SetScale(1);
    // The remaining 0.24 s is about 14.5 frames, so 13 are too few and 15 are enough.
    Frames(13);
    EXPECT_TRUE(Take().empty());
    Frames(2);
    EXPECT_EQ(Take().size(), 1u);
}

Routine WaitFor(Journal* journal, const bool* flag) {
    // The flag is read through a pointer, so the routine sees the changes the test makes between
    // frames. While it is true the first wait passes and the second one holds.
    co_await Until([flag] { return *flag; });
    journal->push_back("until");
    co_await While([flag] { return *flag; });
    journal->push_back("while");
}

TEST_F(Routines, UntilAndWhileTestAtOnceAndThenEveryFrame) {
    bool flag = true;
    host.StartRoutine(WaitFor(&journal, &flag));
    EXPECT_THAT(Take(), ElementsAre("until")) << "a condition that already holds does not wait";
    Frames(3);
    Take();
    flag = false;
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("while"));
}

// Gives its value one frame after it is awaited: from 41 comes 42.
Task<int> Count(int from) {
    co_await NextFrame();
    co_return from + 1;
}

Task<int> Fail() {
    co_await NextFrame();
    throw ProgrammingError("no such card");
}

Routine Outer(Journal* journal) {
    const int value = co_await Count(41);
    journal->push_back(fmt::format("got {}", value));
    try {
        co_await Fail();
    } catch (const ProgrammingError& error) {
        journal->push_back(error.what());
    }
    co_await Fail();  // not caught: the routine ends with a logged error
    journal->push_back("never");
}

TEST_F(Routines, AwaitingATaskGivesItsValueOrRaisesItsError) {
    Log::ClearErrors();
    RoutineHandle handle = host.StartRoutine(Outer(&journal));
    // Each awaited task takes one frame: the first gives 42, the second throws the error that is
    // caught, and the third throws the one that ends the routine. Fewer frames would leave the
    // handle running.
    Frames(3);
    EXPECT_THAT(Take(), ElementsAre("got 42", "no such card"));
    EXPECT_FALSE(handle.IsRunning());
    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_THAT(Log::Errors()[0], ::testing::HasSubstr("no such card"));
}

// The name is taken by value, so the coroutine keeps its own copy after the caller's temporary
// string is gone.
Routine Forever(Journal* journal, std::string name) {
    for (;;) {
        journal->push_back(name);
        co_await NextFrame();
    }
}

TEST_F(Routines, RoutinesStopWithTheirObjectButNotWithADisabledComponent) {
    RoutineHandle handle = host.StartRoutine(Forever(&journal, "tick"));
    host.SetEnabled(false);
    Frames(1);
    // One entry comes from the first step inside StartRoutine and one from the frame after the
    // component was disabled.
    EXPECT_THAT(Take(), ElementsAre("tick", "tick"));
    object.SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    Frames(1);
    EXPECT_TRUE(Take().empty());
    // An inactive object starts nothing.
    EXPECT_FALSE(host.StartRoutine(Forever(&journal, "again")).IsRunning());
    EXPECT_TRUE(Take().empty());
}

TEST_F(Routines, RoutinesStopWithTheirOwnersDestruction) {
    auto& other = SceneObject::Create("Other").AddComponent<Host>(journal);
    RoutineHandle handle = other.StartRoutine(Forever(&journal, "tick"));
    // Destruction waits for the end of the frame, so the routine still gets its step in that
    // frame, which is the second tick.
    other.Object().Destroy();
    Frames(1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(Take(), ElementsAre("tick", "tick"));
    Frames(1);
    EXPECT_TRUE(Take().empty());
}

Routine StopsItself(Journal* journal, RoutineHandle* self) {
    journal->push_back("before");
    co_await NextFrame();
    // Stopping from inside does not cut the running step short. It runs on to the next co_await
    // and is not resumed after that.
    self->Stop();
    journal->push_back("finishes its step");
    co_await NextFrame();
    journal->push_back("never");
}

Routine AwaitsHandle(Journal* journal, RoutineHandle* other) {
    co_await *other;
    journal->push_back("other ended");
}

TEST_F(Routines, AHandleStopsARoutineEvenFromInsideAndCanBeAwaited) {
    // Passed by pointer because the handle is assigned only when StartRoutine returns, after the
    // first step has run. The routine first reads it a frame later.
    RoutineHandle self;
    self = host.StartRoutine(StopsItself(&journal, &self));
    // A stopped routine counts as ended, so this awaiter is released although the other never
    // reached its last line.
    host.StartRoutine(AwaitsHandle(&journal, &self));
    Frames(3);
    EXPECT_THAT(Take(), ElementsAre("before", "finishes its step", "other ended"));
}

// The shared pointer in the coroutine's frame keeps the operation alive during the wait.
Routine AwaitOperation(Journal* journal, std::shared_ptr<AsyncOperation> operation) {
    co_await *operation;
    journal->push_back(fmt::format("done at {}", Time::FrameCount()));
}

TEST_F(Routines, AnAsynchronousOperationResumesItsAwaiterOnTheNextRoutinePass) {
    auto operation = std::make_shared<AsyncOperation>();
    int heard = 0;
    operation->WhenDone(host, [&] { ++heard; });
    host.StartRoutine(AwaitOperation(&journal, operation));
    Frames(2);
    operation->SetProgress(0.5f);
    EXPECT_FLOAT_EQ(operation->Progress(), 0.5f);
    operation->Complete();
    // A second completion does nothing: the subscriber has been called once, not twice.
    operation->Complete();
    EXPECT_EQ(heard, 1);
    operation->WhenDone(host, [&] { ++heard; });
    EXPECT_EQ(heard, 2) << "a late subscriber to a finished operation is called at once";
    // The operation completed between frames 2 and 3. Subscribers heard it inside Complete, but
    // the routine resumes only in frame 3.
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("done at 3"));
}

}  // namespace
