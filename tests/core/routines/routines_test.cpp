/*
 * Runs background routines, per-frame messages and the lookup of scene objects by name inside an
 * engine that the FramesTest base steps forward through Frames and RunSeconds. Objects that need
 * fields set before they wake are switched off, filled in and switched on again, so that
 * activation sees them complete. Destruction is checked after a frame has run.
 */
#include "core/routines/routine_helper.h"
#include "core/routines/scene_object_reference.h"
#include "core/routines/static_component_messages.h"
#include "platform/scene/scenes.h"
#include "support/frames.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

namespace {

class RoutinesTest : public FramesTest {};

// Adds one to the counter after each quarter-second wait, not each second. It has no end of its
// own, so it stops only from outside, and the counter it points at must stay alive until then.
Routine CountSeconds(int* ticks) {
    for (;;) {
        co_await RoutineHelper::_pWaitForQuarterSecond();
        ++*ticks;
    }
}

TEST_F(RoutinesTest, HelperRoutinesOutliveSceneLoadsUntilEnded) {
    Scenes::Register("First", [](Scene&) {});
    Scenes::Register("Second", [](Scene&) {});
    Scenes::Load("First");
    int ticks = 0;
    RoutineHandle handle = RoutineHelper::_pInstance()->BeginRoutine(CountSeconds(&ticks));
    ASSERT_TRUE(handle.IsRunning());
    RunSeconds(0.26);
    EXPECT_EQ(ticks, 1);
    Scenes::Load("Second");
    // Ticks fall due at 0.25, 0.5 and 0.75 seconds; 0.26 and 0.5 add up to 0.76, which passes the
    // third.
    RunSeconds(0.5);
    EXPECT_EQ(ticks, 3) << "kept across the load";
    RoutineHelper::_pInstance()->EndRoutine(handle);
    RunSeconds(0.5);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(handle.IsRunning());

    // Given an argument, the getter swaps the shared wait. Half a second is then too short for the
    // new one-second wait, so the counter stays at 3.
    RoutineHelper::_pWaitForQuarterSecond(Seconds(1));
    RoutineHelper::_pInstance()->BeginRoutine(CountSeconds(&ticks));
    RunSeconds(0.5);
    EXPECT_EQ(ticks, 3) << "a replaced shared wait is what routines await";
    EXPECT_FALSE(RoutineHelper::_pWaitUntilScreenOverlayAreaIsShowing().has_value());
}

TEST_F(RoutinesTest, MessagesRelayOnceAndEveryFrame) {
    StaticComponentMessages::Init();
    std::vector<std::string> calls;
    auto every = StaticComponentMessages::_OnUpdate.Subscribe([&] { calls.push_back("every"); });
    StaticComponentMessages::_OnNextUpdate.Subscribe([&] {
        calls.push_back("once");
        // Subscribed from within the handler, this one waits for the following frame instead of
        // joining the running one, and is dropped after a single call.
        StaticComponentMessages::_OnNextUpdate.Subscribe([&] { calls.push_back("again"); });
    });
    EXPECT_TRUE(calls.empty());
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "every"}));
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "every", "again", "every", "every"}));
    StaticComponentMessages::_OnUpdate.Unsubscribe(every);
    Frames(1);
    EXPECT_EQ(calls.size(), 5u);
    EXPECT_NE(Scenes::Kept().Find("StaticComponentMessages"), nullptr);
}

struct Marker : Component {};
struct Special : Marker {};

TEST_F(RoutinesTest, ReferencesRegisterByNameAndRefuseDuplicates) {
    LogLines log;
    auto& arrow = SceneObject::Create("Arrow");
    arrow.SetActive(false);
    auto& plain = arrow.AddComponent<Marker>();
    auto& special = arrow.AddComponent<Special>();
    auto& reference = arrow.AddComponent<SceneObjectReference>();
    reference._component = &special;
    arrow.SetActive(true);

    auto& copy = SceneObject::Create("Copy");
    copy.SetActive(false);
    copy.AddComponent<SceneObjectReference>()._nameOverride = "Arrow";
    copy.SetActive(true);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "[SceneObjectReference] Already registered reference named 'Arrow'");

    EXPECT_EQ(SceneObjectReference::FindSceneObject("Arrow"), &arrow) << "the first holder stays";
    EXPECT_EQ(SceneObjectReference::FindComponent<Special>("Arrow"), &special);
    // The plain Marker was added first, yet the component set on the reference wins because it
    // fits the type asked for. In the next lookup it does not fit, and the object's own components
    // supply the answer.
    EXPECT_EQ(SceneObjectReference::FindComponent<Marker>("Arrow"), &special) << "the set component is a Marker";
    EXPECT_EQ(SceneObjectReference::FindComponent<SceneObjectReference>("Arrow"), &reference);
    EXPECT_EQ(SceneObjectReference::FindSceneObject(""), nullptr);
    (void)plain;

    copy.Destroy();
    Frames(1);
    EXPECT_EQ(SceneObjectReference::FindSceneObject("Arrow"), &arrow) << "the refused copy removed only its own";
    EXPECT_TRUE(log.warnings.empty());
    arrow.Destroy();
    Frames(1);
    EXPECT_EQ(SceneObjectReference::FindSceneObject("Arrow"), nullptr);

    Ref<SceneObject> scaffold = SceneObject::Create("Scaffold");
    scaffold->AddComponent<DestroyOnCreate>();
    Frames(1);
    EXPECT_FALSE(scaffold);
}

}  // namespace
