/*
 * Checks easing curves, single tweens, sequences, loops and killing by sampling objects while
 * simulated time runs. The Tweening fixture updates TweenRunner from a hook in each frame, so a
 * tween made in a test moves only as RunSeconds or Frames passes. The runner is reached through
 * static calls and shared by the tests, which is why the fixture empties it at the end. Linear
 * easing is set where a value is read midway, so that the expected number is a plain fraction.
 */
#include "platform/animation/ease.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "support/frames.h"

#include <gtest/gtest.h>

namespace {

class Tweening : public FramesTest {
protected:
    Tweening() {
        engine.AddHook(FramePhase::Tweens, "tweens", [] { TweenRunner::Update(Time::Delta(), Time::UnscaledDelta()); });
    }
    // Tweens can outlive a test: the scaled call in the last test is still waiting when its body
    // returns, and its callback refers to a local of that body. Killing them here keeps such
    // callbacks from running in a later test.
    ~Tweening() override { TweenRunner::KillAll(); }
};

TEST(Ease, EveryCurveRunsFromZeroToOne) {
    for (Ease ease : EnumValues<Ease>()) {
        EXPECT_NEAR(EaseValue(ease, 0), 0, 1e-4) << EnumName(ease);
        EXPECT_NEAR(EaseValue(ease, 1), 1, 1e-4) << EnumName(ease);
        // An input past the end is held at 1, so a frame that overshoots a tween's duration still
        // lands on its end value.
        EXPECT_NEAR(EaseValue(ease, 2), 1, 1e-4) << "clamped: " << EnumName(ease);
    }
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0) << "Back overshoots backwards first";
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1);
    EXPECT_FLOAT_EQ(EaseValue(Ease::Linear, 0.25f), 0.25f);
}

TEST_F(Tweening, AMoveReachesItsEndOnTimeAndThenCompletes) {
    auto& card = SceneObject::Create("Card");
    int completed = 0;
    Tweens::LocalMove(card, {0, 600, 0}, 0.5).SetEase(Ease::Linear).SetDelay(0.25).OnComplete([&] { ++completed; });
    RunSeconds(0.25 + 0.25);
    // After 0.5 s the delay has taken 0.25 s and the move is half done: 600 / 2 = 300. One frame
    // moves the card 600 / 30 = 20, so the tolerance of 25 allows for one frame.
    EXPECT_NEAR(card.LocalPosition().y, 300, 25);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(card.LocalPosition().y, 600);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(TweenRunner::ActiveCount(), 0);
}

TEST_F(Tweening, ATweenDiesWithItsTargetAndCanBeKilledByTargetOrId) {
    auto* doomed = &SceneObject::Create("Doomed");
    auto& kept = SceneObject::Create("Kept");
    int killed = 0, completed = 0;
    Tweens::Scale(*doomed, 2, 1).OnKill([&] { ++killed; });
    Tweens::Scale(kept, 2, 1).SetId("grow").OnComplete([&] { ++completed; });
    Tweens::LocalMove(kept, {5, 0, 0}, 1);
    RunSeconds(0.2);
    doomed->Destroy();
    RunSeconds(0.1);  // the object goes at the end of a frame, its tween at the next update
    EXPECT_EQ(killed, 1);
    EXPECT_TRUE(Tweens::IsTweening(kept));
    // Kill returns how many tweens it ended. The id matches the scale tween alone, so the move on
    // the same object goes on, and killing by target then finds just that one.
    EXPECT_EQ(Tweens::Kill("grow", true), 1);
    EXPECT_EQ(completed, 1) << "killing with completion completes";
    EXPECT_FLOAT_EQ(kept.LocalScale().x, 2);
    EXPECT_EQ(Tweens::Kill(kept), 1);
    EXPECT_FALSE(Tweens::IsTweening(kept));
    float x = kept.LocalPosition().x;
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(kept.LocalPosition().x, x) << "a killed tween moves nothing";
}

TEST_F(Tweening, SequencesRunInOrderAndCallBackAtTheirTimes) {
    auto& object = SceneObject::Create("Star");
    std::vector<std::string> calls;
    auto& sequence = Tweens::MakeSequence();
    sequence.Append(Tweens::Scale(object, 1.5f, 0.2).SetEase(Ease::Linear));
    sequence.AppendCallback([&] { calls.push_back("popped"); });
    sequence.Append(Tweens::Scale(object, 1.0f, 0.2).SetEase(Ease::Linear));
    // Join starts the move together with the tween appended last, at 0.2 s. It lasts 0.4 s and so
    // outlasts that tween: the sequence ends at 0.2 + 0.4 = 0.6 s, not at 0.4 s.
    sequence.Join(Tweens::LocalMove(object, {0, 100, 0}, 0.4).SetEase(Ease::Linear));
    sequence.OnComplete([&] { calls.push_back("done"); });
    EXPECT_DOUBLE_EQ(sequence.Duration(), 0.6);
    RunSeconds(0.1);
    EXPECT_NEAR(object.LocalScale().x, 1.25f, 0.05f);
    EXPECT_FLOAT_EQ(object.LocalPosition().y, 0) << "the joined move has not begun";
    RunSeconds(0.2);
    EXPECT_EQ(calls, std::vector<std::string>{"popped"});
    RunSeconds(0.4);
    EXPECT_FLOAT_EQ(object.LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(object.LocalPosition().y, 100);
    EXPECT_EQ(calls, (std::vector<std::string>{"popped", "done"}));
}

TEST_F(Tweening, LoopsPunchesAndUnscaledTime) {
    auto& object = SceneObject::Create("Pip");
    int steps = 0;
    Tweens::LocalMove(object, {100, 0, 0}, 0.5).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnStepComplete([&] {
        ++steps;
    });
    RunSeconds(0.75);
    // At 0.75 s the second leg is half done, going from 100 back to 0. Each leg counts as a step,
    // so two loops give two steps.
    EXPECT_NEAR(object.LocalPosition().x, 50, 5) << "on its way back";
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(object.LocalPosition().x, 0);
    EXPECT_EQ(steps, 2);

    auto& button = SceneObject::Create("Button");
    Tweens::PunchScale(button, {0.2f, 0.2f, 0}, 0.3);
    Frames(1);
    EXPECT_GT(button.LocalScale().x, 1.05f) << "swings out first";
    RunSeconds(0.4);
    EXPECT_EQ(button.LocalScale(), Vector3(1)) << "a punch ends where it began";

    Time::SetScale(0);
    int called = 0;
    Tweens::DelayedCall(0.2, [&] { ++called; }).SetUnscaled(true);
    // Adding 10 tells the two calls apart: 1 means the unscaled one alone, 11 would mean both.
    Tweens::DelayedCall(0.2, [&] { called += 10; });
    RunSeconds(0.5);
    EXPECT_EQ(called, 1) << "paused game time holds the scaled call only";
    // The time scale is static state and would otherwise stay at zero for whatever runs next.
    Time::SetScale(1);
}

}  // namespace
