// The small animated widgets: the y spin, sprouting copies, the stepping spinner, the clock, the scrolling
// pattern, the two-faced element, the curved row and the picture that makes room for its outline.
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "support/frames.h"
#include "support/log_lines.h"
#include "ui/widgets/animation_helpers.h"
#include "ui/widgets/horizontal_layout_group_curved.h"
#include "ui/widgets/image_extruded.h"
#include "ui/widgets/slow_spin_y.h"
#include "ui/widgets/spinning_widgets.h"
#include "ui/widgets/sprout_images.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class AnimatedWidgets : public FramesTest {};

// Turns the forward axis by the object's rotation and reads its heading in the xz plane. A turn of
// 100 degrees gives (sin 100, 0, cos 100) and so 100 again. Whole turns drop out and results lie
// between -180 and 180, so 1180 degrees also reads as 100.
float AngleAboutY(const SceneObject& object) {
    const Vector3 facing = object.LocalRotation() * Vector3(0, 0, 1);
    return std::atan2(facing.x, facing.z) * Mathf::kRadToDeg;
}

TEST_F(AnimatedWidgets, AYSpinSlowsToRestOnItsTargetAfterWholeTurns) {
    SceneObject& coin = SceneObject::Create("Coin");
    auto& spin = coin.AddComponent<SlowSpinY>();
    // With the speed falling evenly from 540 degrees a second to nothing, four seconds cover 540 *
    // 4 / 2 = 1080 degrees, which is three whole turns. The 100 degrees to the target make 1180,
    // and at a mean 270 a second that takes about 4.37 seconds. So 3.5 seconds falls within the
    // last second, and 4.5 is past the end.
    spin.BeginSlowDown(100, 540, 4);
    EXPECT_TRUE(spin._pIsTappable());
    RunSeconds(3.5);
    EXPECT_FALSE(spin._pIsTappable()) << "a second before the end";
    RunSeconds(1);
    EXPECT_FALSE(spin._pIsSlowingDown());
    EXPECT_NEAR(spin._pAngle(), 1180, 0.01f) << "100 degrees and three turns";
    EXPECT_NEAR(AngleAboutY(coin), 100, 0.05f);
}

TEST_F(AnimatedWidgets, ASpinStartsFromTheTransformsAngleAndKeepsTheOtherAxes) {
    struct Case {
        bool aboutY;
        Vector3 start;  // Euler degrees the element is turned to before the spin
    };
    // The plain spin turns about z and starts from 30 there; the other turns about y and also
    // starts from 30. Both therefore have 70 degrees to go, and the same times and speed serve for
    // both.
    for (const Case& c : {Case{false, {20, 10, 30}}, Case{true, {15, 30, 25}}}) {
        SceneObject& element = SceneObject::Create("Element");
        element.SetLocalRotation(EulerDegrees(c.start));
        SlowSpin& spin = c.aboutY ? element.AddComponent<SlowSpinY>() : element.AddComponent<SlowSpin>();
        // The mean speed is 140 / 2 = 70 degrees a second. A spin that started from 0 instead of
        // the transform's 30 would need about 1.43 seconds and still be turning at the check after
        // 1.05.
        spin.BeginSlowDown(100, 140, 0);  // 70 degrees from where the transform stands: one second
        RunSeconds(0.5);
        const Vector3 midway = ToEulerDegrees(element.LocalRotation());
        EXPECT_NEAR(midway.x, c.start.x, 0.05f) << c.aboutY;
        // Besides x, the axis that must hold still is z for the y spin and y for the z spin.
        EXPECT_NEAR(c.aboutY ? midway.z : midway.y, c.aboutY ? c.start.z : c.start.y, 0.05f) << c.aboutY;
        RunSeconds(0.55);
        EXPECT_FALSE(spin._pIsSlowingDown()) << "from 30 degrees the 70 left take a second";
        EXPECT_NEAR(spin._pAngle(), 100, 0.01f);
        const Vector3 end = ToEulerDegrees(element.LocalRotation());
        EXPECT_NEAR(c.aboutY ? end.y : end.z, 100, 0.05f) << c.aboutY;
        EXPECT_NEAR(end.x, c.start.x, 0.05f) << c.aboutY;
        element.Destroy();
    }
}

TEST_F(AnimatedWidgets, SproutingCopiesTakeTemplatesAndCurvesInTurn) {
    Templates::Register("SparkA", [](SceneObject& copy) {
        copy.AddComponent<RectTransform>();
        copy.AddComponent<Picture>();
    });
    Templates::Register("SparkB", [](SceneObject& copy) { copy.AddComponent<RectTransform>(); });
    SceneObject& host = SceneObject::Create("Sparkles");
    // Kept inactive until the templates, count and curve are set, because the copies are made from
    // them on activation.
    host.SetActive(false);
    auto& sprout = host.AddComponent<SproutImages>();
    sprout._templates = {"SparkA", "SparkB"};
    sprout._numInstances = 5;
    sprout._scaleCurve = Curve({{0, 1}, {1, 2}});
    host.SetActive(true);
    ASSERT_EQ(sprout._pItems().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        // Two templates taken in turn put SparkA at 0, 2 and 4 and SparkB at 1 and 3. SparkB has
        // no Picture, so its items carry a null image, which the fade has to allow for.
        EXPECT_EQ(sprout._pItems()[i]._image != nullptr, i % 2 == 0) << i;
        // Five copies are spread over the whole curve at 0, 0.25, 0.5, 0.75 and 1, so the first
        // has scale 1 and the last scale 2.
        EXPECT_FLOAT_EQ(sprout._pItems()[i]._sc, sprout._scaleCurve.Evaluate(0.25f * i));
    }
    // Each grows from nothing to its peak and back over π seconds at speed 1.
    RunSeconds(2);
    for (const SproutImages::SproutItem& item : sprout._pItems()) {
        // Items keep their own time, so the expected size is worked out from each item's _t and
        // peak rather than from the two seconds run.
        EXPECT_NEAR(item._rt->Object().LocalScale().x, std::sin(item._t) * item._sc, 1e-4f);
        if (item._image) EXPECT_NEAR(item._image->Alpha(), std::sin(item._t) * item._a, 1e-4f);
    }
}

TEST_F(AnimatedWidgets, TheSpinnerStepsAndTheClockRuns) {
    SceneObject& spinner = SceneObject::Create("Spinner");
    spinner.AddComponent<Spinner>();
    RunSeconds(0.3);
    const double t = Time::Elapsed();
    // The expected angle holds only between 0.25 and 0.375 seconds, the stretch after the second
    // step and before the third. These asserts stop the test if the clock lies outside it, where
    // the angle would mean nothing.
    ASSERT_GE(t, 0.25);
    ASSERT_LT(t, 0.375);
    // The remainder folds the difference into -180 to 180, so -90 and 270 degrees count as the
    // same position.
    EXPECT_NEAR(std::remainder(ToEulerDegrees(spinner.LocalRotation()).z + 90, 360.0f), 0, 0.01f)
        << "two 45-degree steps at " << t << " s";

    SceneObject& face = SceneObject::Create("Clock");
    SceneObject& minute = face.AddChild("Minute");
    SceneObject& hour = face.AddChild("Hour");
    auto& clockHands = face.AddComponent<ClockHands>();
    clockHands._minuteHand = &minute.AddComponent<RectTransform>();
    clockHands._hourHand = &hour.AddComponent<RectTransform>();
    // One frame moves this clock on by 2/60, so starting that much short of 3.5 lands it on 3.5.
    // The minute hand is then expected at -172.5 degrees and the hour hand at -82.5, give or take
    // whole turns.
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
    // From 0.9, a tenth more reaches 1, which has to wrap to 0. The repeat scale must come through
    // the scroll unchanged.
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
    // At 90 and 270 degrees the card is edge-on and counts as showing its front. The order matters
    // as well: 120, 270 and 200 each reverse what the case before left, so switching is tested
    // both ways.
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
    // There is no canvas to lay the row out, so its rectangle is given by hand. The child is
    // likewise resolved by hand after Arrange, before its position is read.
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
    // The three values fit a circle of radius 5000: 500 / 5000 is 0.1 radian, or 5.73 degrees.
    // Then 5000 * sin 0.1 gives 499.17 across, and 5000 * (1 - cos 0.1) gives 24.98 up.
    EXPECT_NEAR(child.LocalPosition().x, 499.2f, 0.1f);
    EXPECT_NEAR(child.LocalPosition().y, 25.0f, 0.1f);
    EXPECT_NEAR(ToEulerDegrees(child.LocalRotation()).z, 5.73f, 0.01f);
}

TEST_F(AnimatedWidgets, AnExtrudedPictureReachesOutByItsOutlinesWidthOnTheCanvasAndOnlyAsOneQuad) {
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    SceneObject& host = canvas.AddChild("Symbol");
    host.AddComponent<RectTransform>().Centre({100, 100});
    host.SetLocalScale(Vector3(2, 4, 1));
    auto& symbol = host.AddComponent<ImageExtruded>();
    Frames(1);
    const auto near = [](Vector2 a, Vector2 b) { return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f; };
    EXPECT_TRUE(near(symbol.Extrusion()[2], {0, 0})) << "no outline, no reach";

    // 30 units on the canvas are 15 of the picture's own across (scale 2) and 7.5 up (scale 4).
    symbol.SetOutline(30, Color::White());
    const std::array<Vector2, 4> reach = symbol.Extrusion();
    // Reach is a fraction of the picture's size, here 100 by 100, so 15 and 7.5 units become 0.15
    // and 0.075. Corners run from bottom left to top left, top right and bottom right.
    const Vector2 expected[] = {{-0.15f, -0.075f}, {-0.15f, 0.075f}, {0.15f, 0.075f}, {0.15f, -0.075f}};
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(near(reach[i], expected[i])) << i;

    // With no width on the canvas there is no scale to divide the outline by, so the reach must
    // fall back to zero. The scale is put back afterwards, so that the next zero can come from
    // slicing alone.
    host.SetLocalScale(Vector3(0, 4, 1));
    EXPECT_TRUE(near(symbol.Extrusion()[2], {0, 0})) << "a flattened picture";
    host.SetLocalScale(Vector3(2, 4, 1));

    LogLines log;
    symbol.SetSliced({10, 10, 10, 10});
    EXPECT_TRUE(near(symbol.Extrusion()[2], {0, 0}));
    // The result is dropped on purpose: this second call is there to show that the error is not
    // logged again.
    symbol.Extrusion();
    ASSERT_EQ(log.errors.size(), 1u) << "told once";
    EXPECT_NE(log.errors[0].find("ImageExtruded can't handle a mesh with != 4 verts: currentVertCount = 16"),
              std::string::npos)
        << log.errors[0];
}

}  // namespace
