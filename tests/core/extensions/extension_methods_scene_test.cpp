/*
 * Checks the scene helpers for partial position and scale changes, alpha, bounds in another
 * object's space, and delayed actions. The fixture offers an object with a Host component, on
 * which the delayed actions run, and collects logged errors through a listener for as long as the
 * test lasts. Time moves on just when a test runs frames or seconds, so the run counts show
 * exactly when an action fired.
 */
#include "core/extensions/extension_methods_scene.h"

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "support/frames.h"

#include <gtest/gtest.h>

namespace {

namespace EM = ExtensionMethods;

class Host : public Component {};

// A graphic that draws nothing.
class PlainGraphic : public Graphic {
public:
    void Draw(DrawContext&) override {}
};

class SceneExtensions : public FramesTest {
protected:
    SceneObject& object = SceneObject::Create("Host");
    Host& host = object.AddComponent<Host>();
    std::vector<std::string> errors;
    // The listener captures this and writes to errors, so TearDown has to remove it before the
    // fixture is destroyed.
    int listener = Log::AddListener([this](LogLevel level, std::string_view m) {
        if (level == LogLevel::Error) errors.emplace_back(m);
    });
    void TearDown() override {
        Log::RemoveListener(listener);
        FramesTest::TearDown();
    }
};

TEST_F(SceneExtensions, PartialMovesAndScales) {
    object.SetLocalPosition({1, 2, 3});
    // An empty argument keeps that coordinate: x stays 1, y becomes 7, and z, left out altogether,
    // stays 3.
    EM::SetLocalPosition(object, {}, 7.0f);
    EXPECT_EQ(object.LocalPosition(), Vector3(1, 7, 3));
    EM::SetLocalScale(object, 2.0f, {}, 4.0f);
    EXPECT_EQ(object.LocalScale(), Vector3(2, 1, 4));
    auto& rect = object.AddChild("Panel").AddComponent<RectTransform>();
    rect.SetAnchoredPosition({10, 20});
    EM::SetAnchoredPosition(rect, {}, -5.0f);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(10, -5));

    auto& label = rect.Object().AddChild("Title").AddComponent<Label>();
    EM::SetTextAndRebuildParentLayout(label, "Quests");
    EXPECT_EQ(label.Text(), "Quests");
}

TEST_F(SceneExtensions, AlphaIsWrittenOnlyWhenItChanges) {
    auto& image = object.AddComponent<PlainGraphic>();
    image.SetColor(Color(0.2f, 0.4f, 0.6f, 1));
    EM::SetAlpha(image, 0.5f);
    EXPECT_EQ(image.GetColor(), Color(0.2f, 0.4f, 0.6f, 0.5f));
    // As a float this sum still differs from 0.5, so a plain test for equality would write it; the
    // helper must compare with a tolerance.
    EM::SetAlpha(image, 0.5f + 1e-7f);
    EXPECT_EQ(image.GetColor().a, 0.5f);  // too small a change to write
}

TEST_F(SceneExtensions, BoundsOfARectangleInAnotherSpace) {
    auto& rect = SceneObject::Create("Card").AddComponent<RectTransform>();
    rect.ResolveAsRoot(Rect{100, 200, 40, 60});
    SceneObject& target = SceneObject::Create("Board");
    target.SetLocalPosition({100, 100, 0});
    // The rectangle's centre is (100 + 20, 200 + 30) = (120, 230). Seen from the board at (100,
    // 100) that is (20, 130), with half sizes of 20 and 30.
    const Bounds box = EM::TransformBoundsTo(&rect, target);
    EXPECT_NEAR(box.center.x, 20, 1e-4f);
    EXPECT_NEAR(box.center.y, 130, 1e-4f);
    EXPECT_NEAR(box.extents.x, 20, 1e-4f);
    EXPECT_NEAR(box.extents.y, 30, 1e-4f);
    EXPECT_EQ(EM::TransformBoundsTo(nullptr, target), Bounds{});
}

TEST_F(SceneExtensions, DelayedActionsRunOnTheComponentsTime) {
    int runs = 0;
    // Nothing is left to wait for after a delay of 0, so the returned handle is empty.
    EXPECT_FALSE(EM::DoWithDelay(host, [&] { ++runs; }, 0));
    EXPECT_EQ(runs, 1);  // a delay of nothing runs before returning

    auto handle = EM::DoWithDelay(host, [&] { ++runs; }, 0.5f);
    EXPECT_TRUE(handle);
    // The delay of 0.5 s is bracketed: nothing has happened after 0.4 s, and the action has run by
    // 0.6 s.
    RunSeconds(0.4);
    EXPECT_EQ(runs, 1);
    RunSeconds(0.2);
    EXPECT_EQ(runs, 2);

    EM::DoAtEndOfFrame(host, [&] { ++runs; });
    EXPECT_EQ(runs, 2);
    Frames(1);
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SceneExtensions, AnInactiveTargetRunsAtOnceAndADeactivatedOneNever) {
    int runs = 0;
    // Started while the object is active, this routine waits, and the deactivation below ends it
    // for good.
    EM::DoWithDelay(host, [&] { ++runs; }, 1);
    object.SetActive(false);
    // On an inactive object both calls run their action before returning, which adds 10 and 100.
    // The distinct amounts show in the total of 110 that the first routine added nothing.
    EM::DoWithDelay(host, [&] { runs += 10; }, 1);
    EM::DoAtEndOfFrame(host, [&] { runs += 100; });
    EXPECT_EQ(runs, 110);
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "DoWithDelay() - target component is not active - invoking action immediately",
                          "DoAtEndOfFrame() - target component is not active - invoking action immediately"}));
    object.SetActive(true);
    RunSeconds(1.5);
    EXPECT_EQ(runs, 110);  // the first routine ended with the deactivation
}

}  // namespace
