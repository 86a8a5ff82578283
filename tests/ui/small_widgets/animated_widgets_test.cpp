// The small animated widgets: the y spin, sprouting copies, the stepping spinner, the clock, the scrolling
// pattern, the two-faced element and the curved row.
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/scene/time.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "support/frames.h"
#include "ui/widgets/animation_helpers.h"
#include "ui/widgets/horizontal_layout_group_curved.h"
#include "ui/widgets/slow_spin_y.h"
#include "ui/widgets/spinning_widgets.h"
#include "ui/widgets/sprout_images.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class AnimatedWidgets : public FramesTest {};

float AngleAboutY(const SceneObject& object) {
    const Vector3 facing = object.LocalRotation() * Vector3(0, 0, 1);
    return std::atan2(facing.x, facing.z) * Mathf::kRadToDeg;
}

TEST_F(AnimatedWidgets, AYSpinSlowsToRestOnItsTargetAfterWholeTurns) {
    SceneObject& coin = SceneObject::Create("Coin");
    auto& spin = coin.AddComponent<SlowSpinY>();
    spin.BeginSlowDown(100, 540, 4);
    EXPECT_TRUE(spin._pIsTappable());
    RunSeconds(3.5);
    EXPECT_FALSE(spin._pIsTappable()) << "a second before the end";
    RunSeconds(1);
    EXPECT_FALSE(spin._pIsSlowingDown());
    EXPECT_NEAR(spin._pAngle(), 1180, 0.01f) << "100 degrees and three turns";
    EXPECT_NEAR(AngleAboutY(coin), 100, 0.05f);
}

TEST_F(AnimatedWidgets, SproutingCopiesTakeTemplatesAndCurvesInTurn) {
    Templates::Register("SparkA", [](SceneObject& copy) {
        copy.AddComponent<RectTransform>();
        copy.AddComponent<Picture>();
    });
    Templates::Register("SparkB", [](SceneObject& copy) { copy.AddComponent<RectTransform>(); });
    SceneObject& host = SceneObject::Create("Sparkles");
    host.SetActive(false);
    auto& sprout = host.AddComponent<SproutImages>();
    sprout._templates = {"SparkA", "SparkB"};
    sprout._numInstances = 5;
    sprout._scaleCurve = Curve({{0, 1}, {1, 2}});
    host.SetActive(true);
    ASSERT_EQ(sprout._pItems().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(sprout._pItems()[i]._image != nullptr, i % 2 == 0) << i;
        EXPECT_FLOAT_EQ(sprout._pItems()[i]._sc, sprout._scaleCurve.Evaluate(0.25f * i));
    }
    // Each grows from nothing to its peak and back over π seconds at speed 1.
    RunSeconds(2);
    for (const SproutImages::SproutItem& item : sprout._pItems()) {
        EXPECT_NEAR(item._rt->Object().LocalScale().x, std::sin(item._t) * item._sc, 1e-4f);
        if (item._image) EXPECT_NEAR(item._image->Alpha(), std::sin(item._t) * item._a, 1e-4f);
    }
}

TEST_F(AnimatedWidgets, TheSpinnerStepsAndTheClockRuns) {
    SceneObject& spinner = SceneObject::Create("Spinner");
    spinner.AddComponent<Spinner>();
    RunSeconds(0.3);
    const double t = Time::Elapsed();
    ASSERT_GE(t, 0.25);
    ASSERT_LT(t, 0.375);
    EXPECT_NEAR(std::remainder(ToEulerDegrees(spinner.LocalRotation()).z + 90, 360.0f), 0, 0.01f)
        << "two 45-degree steps at " << t << " s";

    SceneObject& face = SceneObject::Create("Clock");
    SceneObject& minute = face.AddChild("Minute");
    SceneObject& hour = face.AddChild("Hour");
    auto& clockHands = face.AddComponent<ClockHands>();
    clockHands._minuteHand = &minute.AddComponent<RectTransform>();
    clockHands._hourHand = &hour.AddComponent<RectTransform>();
    clockHands._pTime(3.5f - 2.0f / 60);
    Frames(1);
    EXPECT_NEAR(clockHands._pTime(), 3.5f, 1e-4f);
    EXPECT_NEAR(std::remainder(ToEulerDegrees(minute.LocalRotation()).z - (7.5f - 180), 360.0f), 0, 0.05f);
    EXPECT_NEAR(std::remainder(ToEulerDegrees(hour.LocalRotation()).z + 82.5f, 360.0f), 0, 0.05f);
}

TEST_F(AnimatedWidgets, APatternScrollsAndWrapsAndATurnedElementShowsItsBack) {
    SceneObject& strip = SceneObject::Create("Strip");
    auto& picture = strip.AddComponent<Picture>();
    picture.SetRepeat({2, 1}, {0.9f, 0});
    auto& scroll = strip.AddComponent<UIScrollUV>();
    scroll._image = &picture;
    scroll._uSpeed = 6;  // a tenth of a picture a frame
    Frames(1);
    EXPECT_NEAR(picture.RepeatOffset().x, 0, 1e-4f);
    EXPECT_EQ(picture.RepeatScale(), Vector2(2, 1));

    SceneObject& card = SceneObject::Create("Card");
    auto& sides = card.AddComponent<DoubleSided>();
    sides._sceneObjectFront = &card.AddChild("Front");
    sides._sceneObjectBack = &card.AddChild("Back");
    struct Case {
        float degrees;
        bool front;
    };
    for (Case c : {Case{0, true}, Case{90, true}, Case{120, false}, Case{270, true}, Case{200, false}}) {
        card.SetLocalRotation(glm::angleAxis(c.degrees * Mathf::kDegToRad, Vector3(0, 1, 0)));
        Frames(1);
        EXPECT_EQ(sides._sceneObjectFront->IsActiveSelf(), c.front) << c.degrees;
        EXPECT_EQ(sides._sceneObjectBack->IsActiveSelf(), !c.front) << c.degrees;
    }
}

TEST_F(AnimatedWidgets, ACurvedRowBendsItsChildrenRoundTheCircle) {
    SceneObject& row = SceneObject::Create("Row");
    auto& rect = row.AddComponent<RectTransform>();
    rect.SetPivot({0, 1});
    rect.Resolve({0, 0, 2000, 200});
    auto& curved = row.AddComponent<HorizontalLayoutGroupCurved>();
    SceneObject& child = row.AddChild("Child");
    auto& childRect = child.AddComponent<RectTransform>();
    childRect.SetSizeDelta({0, 100});
    childRect.SetPivot({0, 1});
    // The row puts its child at x 0; offset it to 500 with the padding.
    curved.SetPadding({.left = 500});
    curved.Arrange();
    childRect.Resolve(rect.LocalRect());
    EXPECT_NEAR(child.LocalPosition().x, 499.2f, 0.1f);
    EXPECT_NEAR(child.LocalPosition().y, 25.0f, 0.1f);
    EXPECT_NEAR(ToEulerDegrees(child.LocalRotation()).z, 5.73f, 0.01f);
}

}  // namespace
