/*
 * Checks curves, noise, clip playback, the animator and particles against values that can be
 * worked out by hand. The Clips fixture steps the clip players from a hook in the engine's frame,
 * so a test builds its scene, starts it and lets time pass with Frames or RunSeconds before it
 * looks. In the clip and animator tests, handlers write what they hear into a local list, which
 * shows both the order and the number of calls. Curve and Noise depend on their arguments alone
 * and use no frames.
 */
#include "platform/animation/clip.h"
#include "platform/animation/curve.h"
#include "platform/animation/noise.h"
#include "platform/animation/particles.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/rect_transform.h"
#include "support/frames.h"

#include <gtest/gtest.h>

namespace {

class Clips : public FramesTest {
protected:
    Clips() {
        // Both frame times are read inside the hook, so each frame hands the players its own step.
        engine.AddHook(FramePhase::Tweens, "clips",
                       [] { ClipPlayer::UpdateAll(Time::Delta(), Time::UnscaledDelta()); });
    }
};

TEST(Curve, PassesThroughItsKeysAndWraps) {
    Curve pop({{0, 0}, {0.5f, 1.2f}, {1, 1}});
    EXPECT_FLOAT_EQ(pop.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(pop.Evaluate(0.5f), 1.2f);
    // Past the last key the default wrap holds that key's value: the keys end at time 1, so time 2
    // still gives 1.
    EXPECT_FLOAT_EQ(pop.Evaluate(2), 1);
    Curve line = Curve::Linear(0, 0, 2, 10);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 2.5f);
    Curve loop({{0, 0}, {1, 1}}, Curve::Wrap::PingPong);
    // PingPong runs the second unit of time backwards, so 1.75 mirrors to 2 - 1.75 = 0.25.
    // Comparing two evaluations keeps the check free of the curve's shape between its keys.
    EXPECT_NEAR(loop.Evaluate(1.75f), loop.Evaluate(0.25f), 1e-5);
}

TEST(Noise, StaysInRangeAndMovesSmoothly) {
    // The bounds start at the wrong ends, so the first sample within 0 to 1 replaces both.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 2000; ++i) {
        float x = i * 0.037f, y = i * 0.011f;
        float value = Noise::Perlin(x, y);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        // A step of 0.001 may change the value by less than 0.01, so a jump at a cell's border
        // would show up here.
        EXPECT_LT(std::abs(Noise::Perlin(x + 0.001f, y) - value), 0.01f);
    }
    EXPECT_GE(lowest, 0);
    EXPECT_LE(highest, 1);
    EXPECT_GT(highest - lowest, 0.4f) << "noise that does not vary is no noise";
    EXPECT_EQ(Noise::Perlin(3.3f, 4.4f), Noise::Perlin(3.3f, 4.4f));
}

TEST_F(Clips, EventsAndEndsFireAtTheirTimes) {
    auto& object = SceneObject::Create("Star");
    auto& player = object.AddComponent<ClipPlayer>();
    Clip pop{.name = "Pop", .length = 0.5f};
    // The empty path aims the track at the player's own object, whose scale the checks below read.
    pop.tracks.push_back({"", ClipProperty::Scale, Curve::Linear(0, 0, 0.5f, 1)});
    pop.events.push_back({0.25f, "Ding"});
    player.AddClip(pop);
    std::vector<std::string> heard;
    // Three characters of the scale absorb the frame's rounding: the event at 0.25 s finds the
    // scale at 0.5, or at 0.533 if it falls one frame later, and both read "0.5".
    player.On("Ding", [&] { heard.push_back("ding at " + std::to_string(object.LocalScale().x).substr(0, 3)); });
    player._OnClipEnd.Subscribe(player, [&](const std::string& clip) { heard.push_back(clip + " ended"); });
    EXPECT_FALSE(player.Play("Missing"));
    ASSERT_TRUE(player.Play("Pop"));
    // Play poses the object at time 0 at once, before a frame has run.
    EXPECT_FLOAT_EQ(object.LocalScale().x, 0);
    RunSeconds(0.3);
    RunSeconds(0.3);
    EXPECT_EQ(heard, (std::vector<std::string>{"ding at 0.5", "Pop ended"}));
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FLOAT_EQ(object.LocalScale().x, 1);
}

// So that a clip begun at another's end may go on from where the frame's time reached.
TEST_F(Clips, TheHandlersOfAClipsEndHearHowFarTheFrameRanPastIt) {
    auto& player = SceneObject::Create("Logo").AddComponent<ClipPlayer>();
    Clip intro{.name = "Intro", .length = 0.5f};
    intro.events.push_back({0.5f, "Landed"});
    player.AddClip(intro);
    std::vector<float> heard;
    player.On("Landed", [&] { heard.push_back(player.Overrun()); });
    player._OnClipEnd.Subscribe(player, [&](const std::string&) { heard.push_back(player.Overrun()); });
    ASSERT_TRUE(player.Play("Intro"));
    Frames(1);
    EXPECT_EQ(player.Overrun(), 0);
    // A long frame: 1/60 s in, it runs on 0.5 s and a frame more.
    clock->Advance(0.5);
    Frames(1);
    ASSERT_EQ(heard.size(), 2u);
    // The clip has had 1/60 s, then 0.5 s and 1/60 s: less its length of 0.5 s, that leaves two
    // frames. The event sits at the clip's very end, so its handler hears the same overrun.
    // Outside the handlers the overrun reads 0.
    EXPECT_NEAR(heard[0], 2 * kFrame, 1e-4);
    EXPECT_NEAR(heard[1], 2 * kFrame, 1e-4);
    EXPECT_EQ(player.Overrun(), 0);
}

TEST_F(Clips, AnAnimatorFollowsItsParameters) {
    auto& object = SceneObject::Create("Quibby");
    auto& player = object.AddComponent<ClipPlayer>();
    player.AddClip({.name = "Idle", .length = 1, .loop = true});
    player.AddClip({.name = "Cheer", .length = 0.5f});
    auto& animator = object.AddComponent<Animator>();
    animator.AddState("Idle", "Idle");
    animator.AddState("Cheer", "Cheer");
    animator.AddTransition("Idle", "Cheer", "happy", true);
    // The last argument makes this transition wait for Cheer's clip to end, even when its
    // condition already holds. The one from Idle leaves in the next frame.
    animator.AddTransition("Cheer", "Idle", "happy", false, true);
    std::vector<std::string> left;
    animator._OnStateExited.Subscribe(animator, [&](const std::string& state) { left.push_back(state); });
    Frames(2);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    animator.SetBool("happy", true);
    Frames(1);
    EXPECT_TRUE(player.IsPlaying("Cheer"));
    animator.SetBool("happy", false);
    Frames(1);
    EXPECT_EQ(animator.CurrentState(), "Cheer") << "waits for the clip to play through";
    // 0.6 s outlasts the 0.5 s of Cheer, so the waiting transition is taken.
    RunSeconds(0.6);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(left, (std::vector<std::string>{"Idle", "Cheer"}));
}

TEST_F(Clips, ParticlesBurstLiveTheirLivesAndGo) {
    auto& object = SceneObject::Create("Sparks");
    object.AddComponent<RectTransform>();
    auto& sparks = object.AddComponent<ParticleSystem>();
    auto& settings = sparks.Settings();
    settings.loop = false;
    settings.duration = 0.5f;
    // The burst gives 12 at time 0 and the rate adds up to 20 * 0.5 = 10 more, 22 in all, so the
    // limit of 20 can come into play.
    settings.bursts = {{0, 12}};
    settings.ratePerSecond = 20;
    settings.lifetime = {0.4f, 0.6f};
    settings.maxParticles = 20;
    sparks.Play();
    Frames(1);
    EXPECT_GE(sparks.ParticleCount(), 12);
    RunSeconds(0.5);
    EXPECT_LE(sparks.ParticleCount(), 20) << "never more than the most allowed";
    EXPECT_FALSE(sparks.IsEmitting());
    // Emission ends at 0.5 s and the longest life is 0.6 s, so the last particle is gone by 1.1 s;
    // about 1.2 s have passed after this run.
    RunSeconds(0.7);
    EXPECT_EQ(sparks.ParticleCount(), 0);
    EXPECT_FALSE(sparks.IsPlaying());
}

}  // namespace
