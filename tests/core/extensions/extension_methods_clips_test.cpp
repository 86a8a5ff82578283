/*
 * Checks the helpers that put a ClipPlayer on a clip's first or last frame or restart it. The
 * fixture gives one object a clip that changes its scale, and a hook in the Tweens phase advances
 * the players whenever a test runs frames. Without frames no clip time passes, so the tests can
 * expect exact values right after a call.
 */
#include "core/extensions/extension_methods_scene.h"

#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "support/frames.h"

#include <gtest/gtest.h>

namespace {

namespace EM = ExtensionMethods;

class ClipsTest : public FramesTest {
protected:
    ClipsTest() {
        // Scale runs from 1 to 3 over the clip's whole length of 0.5, so the first frame shows as
        // 1 and the last as 3.
        grow.tracks.push_back({"", ClipProperty::Scale, Curve({{0, 1}, {0.5f, 3}})});
        player.AddClip(grow);
        engine.AddHook(FramePhase::Tweens, "clips",
                       [] { ClipPlayer::UpdateAll(Time::Delta(), Time::UnscaledDelta()); });
    }
    Clip grow{.name = "Grow", .length = 0.5f};
    SceneObject& object = SceneObject::Create("Star");
    ClipPlayer& player = object.AddComponent<ClipPlayer>();
};

TEST_F(ClipsTest, FirstAndLastFramesShowStopped) {
    player.Play("Grow");
    // A scale of 2 matches neither end of the clip, so a later 1 or 3 must have come from the
    // helper.
    object.SetLocalScale(2);
    EM::SetToLastFrameOfAnim(player, "Grow");
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FLOAT_EQ(object.LocalScale().x, 3);
    EM::SetToFirstFrameOfAnim(player, "Grow");
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FLOAT_EQ(object.LocalScale().x, 1);
    object.SetLocalScale(2);
    EM::SetToFirstFrame(player, &grow);
    EXPECT_FLOAT_EQ(object.LocalScale().x, 1);
}

TEST_F(ClipsTest, RewindAndPlayStartsAgain) {
    EM::RewindAndPlay(player, &grow);
    EXPECT_TRUE(player.IsPlaying("Grow"));
    Frames(10);
    EXPECT_GT(player.NormalizedTime(), 0.2f);
    EM::RewindAndPlay(player, "Grow");
    EXPECT_TRUE(player.IsPlaying("Grow"));
    EXPECT_EQ(player.NormalizedTime(), 0);
}

TEST_F(ClipsTest, WithoutANameNothingHappens) {
    object.SetLocalScale(2);
    EM::SetToFirstFrameOfAnim(player);
    EM::SetToLastFrameOfAnim(player, "Missing");
    EM::RewindAndPlay(player);
    EM::RewindAndPlay(player, static_cast<const Clip*>(nullptr));
    EM::SetToFirstFrame(player);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FLOAT_EQ(object.LocalScale().x, 2);
}

}  // namespace
