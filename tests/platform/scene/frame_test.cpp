/*
 * Checks what a frame of the engine does: how it advances the time values, in which order phases
 * and component hooks run, when delayed calls fire or end, and who hears the application's
 * notices. Time comes from a clock that the tests move by hand, so Advance followed by RunFrame
 * makes a frame of a chosen length, while Frames runs frames of 1/60 second. Errors thrown by
 * hooks end up in the log, so tests that count them clear it first.
 */
#include "platform/base/log.h"
#include "platform/scene/app_listener.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "recorder.h"
#include "support/frames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

class FrameTest : public FramesTest {
protected:
    Journal journal;
};

// Notes the real time it sees at its start.
class StartTime : public Component {
public:
    void OnStart() override { seen = Time::Realtime(); }
    // Below any real time, so a value above 0 also proves that OnStart ran.
    double seen = -1;
};

TEST_F(FrameTest, TimeComesFromTheClockAndTheScaleSlowsOnlyGameTime) {
    EXPECT_EQ(Time::FrameCount(), 0);
    auto& start = SceneObject::Create("A").AddComponent<StartTime>();
    Frames(1);
    EXPECT_GT(start.seen, 0) << "start-up work measures from a real time above 0";
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_FLOAT_EQ(Time::Delta(), 1 / 60.0f);

    Time::SetScale(0.5f);
    // At scale 0.5, 0.1 real seconds become 0.05 seconds of game time. The first frame ran at full
    // scale, so the elapsed game time is 1/60 + 0.05.
    clock->Advance(0.1);
    engine.RunFrame();
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 0.1f);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.05f);
    EXPECT_DOUBLE_EQ(Time::Elapsed(), 1 / 60.0 + 0.05);
    EXPECT_DOUBLE_EQ(Time::UnscaledElapsed(), 1 / 60.0 + 0.1);
    EXPECT_DOUBLE_EQ(Time::Realtime(), 1 / 60.0 + 0.1);
    // The clock moves but no frame runs: Realtime grows by the full second, while the frame's own
    // values stay as they were.
    clock->Advance(1);
    EXPECT_DOUBLE_EQ(Time::Realtime(), 1 / 60.0 + 1.1) << "real time is read when asked";
    EXPECT_DOUBLE_EQ(Time::UnscaledElapsed(), 1 / 60.0 + 0.1) << "frame time holds for the frame";

    EXPECT_THROW(Time::SetScale(-1), ProgrammingError);
    // NaN compares as false with every number, so a check for values below 0 would not catch it by
    // itself.
    EXPECT_THROW(Time::SetScale(NAN), ProgrammingError);
}

// The time spent before the first frame (a window opening, the game loading) is not the first frame's: the first
// screen's animations begin from their start. The frames after it take the real time since the one before.
TEST_F(FrameTest, TheFirstFrameLastsOneFrameHoweverLongTheStartTook) {
    clock->Advance(0.4);
    engine.RunFrame();
    EXPECT_FLOAT_EQ(Time::Delta(), 1 / 60.0f);
    EXPECT_DOUBLE_EQ(Time::UnscaledElapsed(), 1 / 60.0);
    clock->Advance(0.25);
    engine.RunFrame();
    EXPECT_FLOAT_EQ(Time::Delta(), 0.25f);
}

TEST_F(FrameTest, AFirstFrameWithoutRealTimeIsReported) {
    Log::ClearErrors();
    // The clock has not been advanced, so this first frame finds no real time gone by and has to
    // log that.
    engine.RunFrame();
    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_THAT(Log::Errors()[0], ::testing::HasSubstr("did not move before the first frame"));
}

TEST_F(FrameTest, PhasesRunInTheOrderOfTheFrame) {
    // The hooks are added out of order, so the journal shows the order of the phases and not that
    // of registration.
    for (FramePhase phase :
         {FramePhase::Drawing, FramePhase::Layout, FramePhase::Tweens, FramePhase::WebResults, FramePhase::Input})
        engine.AddHook(phase, std::string(EnumName(phase)),
                       [this, phase] { journal.push_back(std::string(EnumName(phase))); });
    auto& object = SceneObject::Create("A");
    object.AddComponent<Recorder>(journal, "a");
    // Drops the create and enable entries written when the component was added, leaving only the
    // frame's own.
    journal.clear();
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("Input", "a.Start", "a.Update", "WebResults", "Tweens", "a.LateUpdate", "Layout",
                                     "Drawing"));
}

TEST_F(FrameTest, HooksAreGuardedAndCanBeRemovedEvenWhileTheyRun) {
    Log::ClearErrors();
    int calls = 0;
    // Captured by reference, because the id is known only once AddHook has returned; the hook runs
    // later and reads the final value.
    Engine::HookId self = 0;
    engine.AddHook(FramePhase::Input, "broken", [] { throw ProgrammingError("no pointer"); });
    self = engine.AddHook(FramePhase::Input, "once", [&] {
        ++calls;
        engine.RemoveHook(self);
    });
    // The broken hook throws in each of the three frames and is logged each time, yet it never
    // keeps the hook after it from running.
    Frames(3);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(Log::Errors().size(), 3u);
    EXPECT_THAT(Log::Errors()[0], ::testing::HasSubstr("broken failed: no pointer"));
}

// Calls `Tick` on a timer and counts.
class Ticker : public Component {
public:
    void Tick() {
        // Counting starts at 1, so the default stopAt of -1 is never met and the timer goes on.
        if (++ticks == stopAt) CancelInvoke(&Ticker::Tick);
    }
    void Other() { ++others; }
    int ticks = 0;
    int others = 0;
    int stopAt = -1;
};

TEST_F(FrameTest, DelayedCallsRunInGameTimeAndCancelByMethod) {
    auto& ticker = SceneObject::Create("A").AddComponent<Ticker>();
    ticker.Invoke(&Ticker::Other, 0.5);
    ticker.InvokeRepeating(&Ticker::Tick, 0.1, 0.2);
    EXPECT_TRUE(ticker.IsInvoking(&Ticker::Tick));
    RunSeconds(0.55);
    EXPECT_EQ(ticker.ticks, 3);  // at 0.1, 0.3, 0.5
    EXPECT_EQ(ticker.others, 1);
    EXPECT_FALSE(ticker.IsInvoking(&Ticker::Other));
    ticker.CancelInvoke(&Ticker::Tick);
    RunSeconds(1);
    EXPECT_EQ(ticker.ticks, 3);

    int anonymous = 0;
    ticker.Invoke([&] { ++anonymous; }, 0.1);
    // With no delay and an interval of 0.1, the 0.15 seconds below hold two ticks, at 0 and 0.1,
    // which brings the count from 3 to 5.
    ticker.InvokeRepeating(&Ticker::Tick, 0, 0.1);
    ticker.Object().SetActive(false);
    RunSeconds(0.15);
    EXPECT_EQ(anonymous, 1) << "delayed calls go on while the object is inactive";
    EXPECT_EQ(ticker.ticks, 5);
    // An interval of 0 would leave the next call due for ever at the same moment, so it is
    // refused.
    EXPECT_THROW(ticker.InvokeRepeating(&Ticker::Tick, 0, 0), ProgrammingError);
}

TEST_F(FrameTest, ARepeatingCallCanCancelItself) {
    auto& ticker = SceneObject::Create("A").AddComponent<Ticker>();
    ticker.stopAt = 2;
    ticker.InvokeRepeating(&Ticker::Tick, 0, 0.1);
    // One second has room for about ten ticks; a count of 2 shows that cancelling from inside the
    // call takes effect.
    RunSeconds(1);
    EXPECT_EQ(ticker.ticks, 2);
}

TEST_F(FrameTest, DelayedCallsEndWithTheirOwner) {
    int calls = 0;
    auto& ticker = SceneObject::Create("A").AddComponent<Ticker>();
    ticker.Invoke([&] { ++calls; }, 0.5);
    // The owner is gone at the end of the next frame, long before the call is due at 0.5 seconds.
    ticker.Object().Destroy();
    RunSeconds(1);
    EXPECT_EQ(calls, 0);
}

// Hears the application's notices.
class Listener : public Component, public AppListener {
public:
    explicit Listener(Journal& journal) : _journal(journal) {}
    void OnAppPause(bool paused) override { _journal.push_back(paused ? "pause" : "resume"); }
    void OnAppFocus(bool focused) override { _journal.push_back(focused ? "focus" : "blur"); }
    void OnAppQuit() override { _journal.push_back("quit"); }

private:
    Journal& _journal;
};

TEST_F(FrameTest, AppNoticesReachLiveListenersAndTheEvents) {
    SceneObject::Create("On").AddComponent<Listener>(journal);
    SceneObject::Create("Off").AddComponent<Listener>(journal).SetEnabled(false);
    auto& kept = SceneObject::Create("Kept");
    kept.AddComponent<Listener>(journal);
    // An object kept across scenes must go on hearing notices like one that belongs to the current
    // scene.
    Scenes::KeepAcrossScenes(kept);
    Journal events;
    engine._OnPause.Subscribe([&](bool paused) { events.push_back(paused ? "pause" : "resume"); });
    engine._OnQuit.Subscribe([&] { events.push_back("quit"); });
    engine.NotifyPause(true);
    engine.NotifyPause(false);
    engine.NotifyFocus(false);
    engine.NotifyQuit();
    // Two of the three listeners are enabled, so each of the four notices appears twice. The
    // engine's events have no subscriber for focus here, which is why the list below has no blur.
    EXPECT_THAT(journal, ElementsAre("pause", "pause", "resume", "resume", "blur", "blur", "quit", "quit"));
    EXPECT_THAT(events, ElementsAre("pause", "resume", "quit"));
}

}  // namespace
