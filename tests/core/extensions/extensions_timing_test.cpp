/*
 * Checks the Extensions helpers that start delayed calls and routines, and with them some for
 * requests, lists, curves, scenes and components. The timing tests start a call on a host
 * component, step the frame loop by hand and count how often the callback ran, so nothing waits on
 * a real clock. A time scale of 0 tells the helpers that follow real time from those that follow
 * game time.
 */
#include "core/extensions/extensions_timing.h"

#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "support/frames.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

namespace {

// A plain component that owns the timed calls. Tick is the member function the repeating call is
// started and cancelled with.
class Host : public Component {
public:
    int ticks = 0;
    void Tick() { ++ticks; }
};

class TimingExtensions : public FramesTest {
protected:
    // Must stay declared above host, whose initialiser adds a component to it.
    SceneObject& object = SceneObject::Create("Host");
    Host& host = object.AddComponent<Host>();
};

TEST_F(TimingExtensions, RealTimeCallsIgnoreTheTimeScaleAndFrameCallsCountFrames) {
    Frames(1);
    Time::SetScale(0);
    int calls = 0;
    Extensions::Invoke_TimeScaleIndependent(host, [&calls] { ++calls; }, 0.5f);
    // Stops short of the half second. The further 0.1 brings the total to 0.55 and lets the call
    // through.
    RunSeconds(0.45);
    EXPECT_EQ(calls, 0);
    RunSeconds(0.1);
    EXPECT_EQ(calls, 1) << "the game's clock is stopped, the real one is not";
    Extensions::Invoke_TimeScaleIndependent(host, [&calls] { ++calls; }, 0);
    Extensions::Invoke_AfterFrames(host, [&calls] { ++calls; }, 0);
    EXPECT_EQ(calls, 3) << "no wait runs within the call";
    // A wait of two frames leaves the count at 3 after the first frame and raises it to 4 in the
    // second.
    Extensions::Invoke_AfterFrames(host, [&calls] { ++calls; }, 2);
    Frames(1);
    EXPECT_EQ(calls, 3);
    Frames(1);
    EXPECT_EQ(calls, 4);
    Time::SetScale(1);

    // The first tick comes after one interval, not at once: 0.35 seconds hold ticks at 0.1, 0.2
    // and 0.3. Without the cancel, the next 0.3 seconds would add more.
    Extensions::InvokeRepeating(host, &Host::Tick, 0.1f);
    RunSeconds(0.35);
    Extensions::CancelInvoke(host, &Host::Tick);
    RunSeconds(0.3);
    EXPECT_EQ(host.ticks, 3);
}

TEST_F(TimingExtensions, NextFrameCallsNeedAnActiveObjectAndHandlesClear) {
    int calls = 0;
    RoutineHandle next = Extensions::DoOnNextFrame(host, [&calls] { ++calls; });
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(next.IsRunning());
    // Stopping a routine that has already ended is allowed and still clears the handle.
    Extensions::StopRoutine(&host, next);
    EXPECT_FALSE(next);

    RoutineHandle stopped = Extensions::DoOnNextFrame(host, [&calls] { ++calls; });
    Extensions::StopRoutine(&host, stopped);
    object.SetActive(false);
    // An inactive object gets an empty handle and nothing is queued, so switching it on again does
    // not bring the call back. The count stays at 1.
    EXPECT_FALSE(Extensions::DoOnNextFrame(host, [&calls] { ++calls; }));
    object.SetActive(true);
    Frames(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimingExtensions, AClipPlayedInRealTimeEndsAFrameLater) {
    auto& player = object.AddComponent<ClipPlayer>();
    player.AddClip({.name = "Pop", .length = 1});
    int done = 0;
    Time::SetScale(0);
    Frames(1);
    host.StartRoutine(Extensions::PlayUnscaledTime(&player, "Pop", [&done] { ++done; }));
    int frames = 0;
    // The limit of 200 frames ends the loop if the callback never comes.
    while (!done && frames < 200) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(frames, 61, 1) << "one second of frames, and one more";
    EXPECT_FALSE(player.IsPlaying());
}

TEST(OtherExtensions, PostsFormsEscapesMarkupAndJoinsLists) {
    const HttpRequest post = Extensions::HttpPost("https://example.org/score", {{"name", "Ann B"}, {"score", "7"}});
    EXPECT_EQ(post.method, "POST");
    // A space in a form value is written as %20, not as a plus sign.
    EXPECT_EQ(post.body, "name=Ann%20B&score=7");
    EXPECT_EQ(Extensions::PrintFormatXML("<a>b</a>"), "&lt;a&gt;b&lt;/a&gt;");
    EXPECT_EQ(Extensions::StringJoin(std::vector<int>{1, 2, 3}, ", "), "1, 2, 3");
    // The element type is spelled out because a null pointer gives the compiler nothing to deduce
    // it from.
    EXPECT_EQ(Extensions::StringJoin<int>(nullptr, ", "), "NULL");
    std::vector<int> list{1};
    Extensions::AddExclusive(list, 1);
    Extensions::AddExclusive(list, 2);
    Extensions::Add(list, {3, 4});
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));
    // Keys are pairs of time and value, so the curve runs from 0.5 to 2. A null curve ends at 0.
    const Curve curve({{0.5f, 0}, {2, 1}});
    EXPECT_EQ(Extensions::StartTime(&curve), 0.5f);
    EXPECT_EQ(Extensions::EndTime(&curve), 2);
    EXPECT_EQ(Extensions::EndTime(nullptr), 0);
}

TEST_F(TimingExtensions, ScenesInTheBuildAndComponentsEnsured) {
    Scenes::Register("Main", [](Scene&) {});
    EXPECT_TRUE(Extensions::IsSceneInBuild("Main"));
    EXPECT_FALSE(Extensions::IsSceneInBuild("M.in")) << "a name is not a pattern";
    EXPECT_FALSE(Extensions::IsSceneInBuild("ain")) << "the whole name after a slash";
    EXPECT_FALSE(Extensions::IsSceneInBuild("Offline"));
    // A lone bracket is an invalid regular expression, so a name has to be matched as plain text.
    EXPECT_FALSE(Extensions::IsSceneInBuild("("));

    // The callback runs only when a component had to be added: not for the host, once for the bare
    // object, and not again on its second call.
    int made = 0;
    Host& ensured = Extensions::EnsureComponent<Host>(object, [&made](Host&) { ++made; });
    EXPECT_EQ(&ensured, &host);
    auto& bare = SceneObject::Create("Bare");
    Extensions::EnsureComponent<Host>(bare, [&made](Host&) { ++made; });
    Extensions::EnsureComponent<Host>(bare, [&made](Host&) { ++made; });
    EXPECT_EQ(made, 1);

    SceneObject* doomed = &bare;
    Ref<SceneObject> watch = bare;
    // Takes the pointer by reference and nulls it at once. The watching reference is checked only
    // after a frame has run.
    Extensions::hardDestroySceneObject(doomed);
    EXPECT_EQ(doomed, nullptr);
    Frames(1);
    EXPECT_FALSE(watch);
}

}  // namespace

namespace {

// A second component type, which the "Blank" template lacks. Its name is part of the error text
// checked below.
class Badge : public Component {};

TEST_F(TimingExtensions, InstantiatesTemplatesForTheirComponent) {
    Templates::Register("Badge", [](SceneObject& root) { root.AddComponent<Badge>(); });
    Templates::Register("Blank", [](SceneObject&) {});
    LogLines log;
    Badge* badge = Extensions::Instantiate<Badge>("Badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_NE(Extensions::Instantiate<Badge>(badge->Object()), badge) << "a new copy";
    EXPECT_EQ(Extensions::Instantiate<Badge>("Blank"), nullptr);
    EXPECT_EQ(log.errors.back(), "Object \"Blank\" does not have component \"Badge\" attached");
    EXPECT_EQ(Extensions::Instantiate<Badge>("Missing"), nullptr);
    // The unknown template name logs one error of its own, on top of the one for the lacking
    // component.
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_NE(Scenes::Active().Find("Blank"), nullptr) << "the copy stays in the scene";
}

}  // namespace
