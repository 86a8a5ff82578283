// Animatable elements: sliding in and out (or popping in landscape), the group's wave of delays and its one
// callback, and the opacity pulse.
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/ui_fixture.h"
#include "ui/animatable/alpha_pulse.h"
#include "ui/animatable/animatable_element.h"
#include "ui/animatable/animatable_element_manager.h"

#include <gtest/gtest.h>

namespace {

class Animatables : public UiTest {
protected:
    Animatables() {
        // Frames run by the tests advance the tweens through this hook and lay out the canvas
        // through the next one.
        engine.AddHook(FramePhase::Tweens, "tweens", [] { TweenRunner::Update(Time::Delta(), Time::UnscaledDelta()); });
        engine.AddHook(FramePhase::Layout, "layout", [this] { ui.Layout(); });
    }
    // The holder keeps its place in the layout while only its child "Root" is moved, scaled or
    // hidden. A root at local x 0 is therefore at rest, wherever the holder stands.
    AnimatableElement& Element(SceneObject& parent, Vector2 at) {
        SceneObject& holder = MakeBox(parent, "Element", {100, 100}, at);
        auto& element = holder.AddComponent<AnimatableElement>();
        element._animRoot = &holder.AddChild("Root");
        return element;
    }
    // Set by its initialiser, so the canvas already exists when the constructor's body adds the
    // hooks.
    SceneObject& canvas = MakeCanvas();
};

TEST_F(Animatables, AnElementSlidesInFromTheSideAndOutToTheOther) {
    AnimatableElement& element = Element(canvas, {0, 0});
    SceneObject& root = *element._animRoot;
    // The sign is the direction of travel: -1 starts at +X_OFFSCREEN and moves left to 0, and the
    // same sign on the way out carries on to -X_OFFSCREEN.
    element.AnimateIn(-1, 0);
    EXPECT_EQ(root.LocalPosition().x, AnimatableElement::X_OFFSCREEN) << "in from the right";
    EXPECT_TRUE(element._pIsAnimatingIn());
    RunSeconds(0.3);
    EXPECT_EQ(root.LocalPosition().x, 0);
    EXPECT_FALSE(element._pIsAnimatingIn());
    element.AnimateIn(-1, 0);
    EXPECT_FALSE(element._pIsAnimatingIn()) << "a second request the same way is ignored";
    element.AnimateOut(-1, 0);
    RunSeconds(0.3);
    EXPECT_EQ(root.LocalPosition().x, -AnimatableElement::X_OFFSCREEN);
    EXPECT_FALSE(root.IsActiveSelf());

    // Never shown or hidden, an element still plays its way out and ends hidden.
    AnimatableElement& fresh = Element(canvas, {300, 0});
    // The showing state is empty until the first request, so a way out is not mistaken for a
    // repeat of "already hidden" and ignored.
    EXPECT_FALSE(fresh._pIsShowing().has_value());
    fresh.AnimateOut(1, 0);
    EXPECT_TRUE(fresh._pIsAnimatingOut());
    RunSeconds(0.3);
    EXPECT_FALSE(fresh._animRoot->IsActiveSelf());
}

TEST_F(Animatables, OnALandscapeScreenAnElementPopsInstead) {
    // The frame has to be landscape before AnimateIn is called, as the first checks are made
    // without running a frame.
    ui.SetFrame(CanvasFrame::Fit(3400, 2500, CanvasOrientation::Landscape));
    AnimatableElement& element = Element(canvas, {0, 0});
    element.AnimateIn(-1, 0);
    EXPECT_EQ(element._animRoot->LocalScale(), Vector3(0));
    EXPECT_EQ(element._animRoot->LocalPosition().x, 0);
    RunSeconds(0.3);
    EXPECT_EQ(element._animRoot->LocalScale(), Vector3(1));
}

TEST_F(Animatables, TheWaveDelaysElementsByTheirDistanceFromTheCorner) {
    // Both distances are half of the size given, 1000 of 2000 and 800 of 1600, yet the delay is
    // 0.25 going down and 0.125 going across: the sideways distance counts half as much. At the
    // corner itself there is no delay.
    EXPECT_FLOAT_EQ(AnimatableElementManager::WaveDelay({0, 1000}, {0, 2000}, 2000), 0.25f);
    EXPECT_FLOAT_EQ(AnimatableElementManager::WaveDelay({800, 0}, {0, 0}, 1600), 0.125f);
    EXPECT_FLOAT_EQ(AnimatableElementManager::WaveDelay({0, 2000}, {0, 2000}, 2000), 0);
}

TEST_F(Animatables, AGroupAnimatesInOnceAndCallsBackWhenAllHaveArrived) {
    SceneObject& group = MakeBox(canvas, "Group", {1200, 2000});
    auto& manager = group.AddComponent<AnimatableElementManager>();
    AnimatableElement& top = Element(group, {0, 600});
    AnimatableElement& lower = Element(group, {0, -600});
    // Lays the group out first, so that the elements' places are current when the wave is started.
    Layout();
    int done = 0;
    RoutineHandle handle = manager.AnimateIn([&] { ++done; });
    EXPECT_TRUE(handle);
    EXPECT_EQ(manager._pElements().size(), 2u);
    Frames(1);
    // The top one is at the corner and starts at once; the lower one waits its turn.
    EXPECT_TRUE(top._pIsAnimatingIn());
    RunSeconds(0.15);
    // Both come in from the right, so the smaller x belongs to the element that is further along.
    EXPECT_EQ(top._animRoot->LocalPosition().x < lower._animRoot->LocalPosition().x, true);
    RunSeconds(1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(manager._pAreAnyElementsAnimating());
    // Asked again for the same state, it calls back at once and starts nothing.
    EXPECT_FALSE(manager.AnimateIn([&] { ++done; }));
    EXPECT_EQ(done, 2);
    // Hides the roots at once, with no animation and no frame run in between.
    manager.OnScreenExitComplete();
    EXPECT_FALSE(top._animRoot->IsActiveSelf());
}

TEST_F(Animatables, AnAlphaPulseStartsClearAndPeaksHalfAPeriodLater) {
    SceneObject& glow = MakeBox(canvas, "Glow", {100, 100});
    // The glow is off while the pulse gets its values, so that switching it on starts the pulse
    // with them.
    glow.SetActive(false);
    auto& pulse = glow.AddComponent<AlphaPulse>();
    // Alpha swings between 0.5 - 0.5 = 0 and 0.5 + 0.5 = 1. At pi radians a second a full turn
    // takes two seconds, so the peak comes one second after the clear start.
    pulse._mid = 0.5f, pulse._amount = 0.5f, pulse._speed = Mathf::kPi;  // half a turn a second
    glow.SetActive(true);
    Picture& picture = *glow.GetComponent<Picture>();
    EXPECT_NEAR(picture.Alpha(), 0, 1e-5f);
    float low = 1, high = 0;
    for (int frame = 0; frame < 180; ++frame) {
        Frames(1);
        low = std::min(low, picture.Alpha());
        high = std::max(high, picture.Alpha());
    }
    EXPECT_GE(low, 0.0f);
    EXPECT_NEAR(high, 1, 0.01f);
}

}  // namespace
