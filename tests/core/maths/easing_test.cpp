/*
 * Checks the easing curves, the repeating waves built on them and the fades that scale a wave.
 * Ease turns elapsed time and duration into a fraction of the way between two values, and Wave
 * runs that fraction up and down over a number of cycles. Time is not clamped, so results may pass
 * the end value or be no number at all. Floats and vectors keep the overshoot, while colours and
 * rotations stop at their target.
 */
#include "core/maths/easing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using E = Easing::EaseType;

TEST(Easing, CurvesGiveTheirFractionsAtKnownMoments) {
    struct Case {
        E curve;
        float time, duration, expected;
    };
    // At half time EaseIn gives 0.5 squared, 0.25, and EaseOut mirrors it with 0.75. EaseIn at
    // twice its duration gives 2 squared, 4, so time is not cut off at the end. The unknown curve
    // 99 falls back to the straight line, 1/4.
    const Case cases[] = {
        {E::Linear, 1, 2, 0.5f},
        {E::EaseIn, 1, 2, 0.25f},
        {E::EaseInOut, 1, 2, 0.5f},
        {E::EaseOut, 1, 2, 0.75f},
        {E::EaseInSine, 2, 2, 1},
        {E::EaseOutSine, 1, 1, 1},
        {E::EaseInOutSine, 1, 2, 0.5f},
        {E::EaseInExpo, 0, 2, 0},
        {E::EaseOutExpo, 2, 2, 1},
        {E::EaseInOutExpo, 0, 2, 0},
        {E::EaseInOutExpo, 2, 2, 1},
        {E::EaseInOutExpo, 1, 2, 0.5f},
        {E::EaseInCircle, 1, 1, 1},
        {E::EaseOutCircle, 1, 1, 1},
        {E::EaseInOutCircle, 1, 2, 0.5f},
        {E::EaseInElastic, 0, 1, 0},
        {E::EaseInElastic, 1, 1, 1},
        {E::EaseOutElastic, 1, 1, 1},
        {E::EaseInOutElastic, 0, 1, 0},
        {E::EaseInOutElastic, 1, 1, 1},
        {E::EaseInBack, 1, 1, 1},
        {E::EaseOutBack, 1, 2, 1.0877046f},
        {E::EaseInOutBack, 2, 2, 1},
        {E::EaseOutBounce, 1, 1, 1},
        {E::EaseOutBounce, 1, 2, 0.765625f},
        {E::EaseInBounce, 0, 1, 0},
        {E::EaseInOutBounce, 1, 2, 0.5f},
        {E::EaseIn, 2, 1, 4},
        {static_cast<E>(99), 1, 4, 0.25f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Easing::Ease(c.curve, c.time, c.duration, 0.0f, 1.0f), c.expected, 1e-5f)
            << EnumName(c.curve) << " at " << c.time << "/" << c.duration;
}

TEST(Easing, ExactEndsAreExactNotMerelyClose) {
    EXPECT_EQ(Easing::Ease(E::EaseInExpo, 0, 3, 0.0f, 1.0f), 0.0f);  // not 2^-10
    EXPECT_EQ(Easing::Ease(E::EaseOutExpo, 3, 3, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(Easing::Ease(E::EaseInElastic, 3, 3, 0.0f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(Easing::Ease(E::Linear, 1, 2, 10.0f, 20.0f), 15.0f);
}

TEST(Easing, VectorsOvershootWhileColoursAndRotationsClamp) {
    // The curve stands at about 1.0877 here, so z goes past its end value of 3 to about 3.263.
    Vector3 v = Easing::Ease(E::EaseOutBack, 1, 2, Vector3(0), Vector3(1, 2, 3));
    EXPECT_NEAR(v.x, 1.0877f, 1e-4f);
    EXPECT_NEAR(v.z, 3 * 1.0877f, 1e-3f);
    Color c = Easing::Ease(E::EaseOutBack, 1, 2, Color(0, 0, 0, 0), Color(1, 1, 1, 1));
    EXPECT_EQ(c, Color(1, 1, 1, 1));
    Quaternion q = Easing::Ease(E::EaseOutBack, 1, 2, Quaternion(1, 0, 0, 0), EulerDegrees(0, 90, 0));
    // A dot product of 1 between unit quaternions means the same rotation, so the turn stopped at
    // 90 degrees and did not go on to about 98.
    EXPECT_NEAR(glm::dot(q, EulerDegrees(0, 90, 0)), 1.0f, 1e-5f);
}

TEST(Easing, CircleCurvesGiveNoNumberOutsideTheirDomain) {
    // At twice the duration the circle formula takes the root of 1 - 4, which is negative.
    EXPECT_TRUE(std::isnan(Easing::Ease(E::EaseInCircle, 2, 1, 0.0f, 1.0f)));
}

TEST(Easing, WavesRiseToTheMaximumAtEachHalfCycle) {
    // Two cycles in a duration of 4 last 2 each, so the wave climbs for 1 and falls for 1. At 1.5
    // it is halfway down again, 0.5.
    const float expected[] = {0, 1, 0, 1};
    for (int time = 0; time < 4; ++time)
        EXPECT_FLOAT_EQ(Easing::Wave(E::Linear, static_cast<float>(time), 4, 0.0f, 1.0f, 2), expected[time]) << time;
    EXPECT_FLOAT_EQ(Easing::Wave(E::Linear, 1.5f, 4, 0.0f, 1.0f, 2), 0.5f);
    // The wave is at its top, 1, and the fade has 3/4 left, so the product is 0.75.
    EXPECT_FLOAT_EQ(Easing::Wave(E::Linear, 1, 4, 0.0f, 1.0f, 2, Easing::FadeType::Out), 0.75f);
    Vector2 v = Easing::Wave(E::Linear, 1, 4, Vector2(0), Vector2(2, 4), 2);
    EXPECT_EQ(v, Vector2(2, 4));
}

// The first two results are dropped because returning at all is what counts.
TEST(Easing, WavesWithoutACycleLengthStillReturn) {
    // No cycles, or a negative duration: the time stays unreduced, and the call comes back.
    Easing::Wave(E::Linear, 5, 4, 0.0f, 1.0f, 0);
    Easing::Wave(E::Linear, 1, -4, 0.0f, 1.0f, 1);
    // A time far beyond the cycle must not spin for ever.
    float far = Easing::Wave(E::Linear, 1e9f, 0.001f, 0.0f, 1.0f, 1);
    // Floats near 1e9 are 64 apart, far wider than this cycle, so no exact value can be expected,
    // just one within the range.
    EXPECT_GE(far, 0.0f);
    EXPECT_LE(far, 1.0f);
}

TEST(Easing, AFadeMultipliesByItsShareOfTheWay) {
    // InOut rises over the first half and falls over the second: 1/4 of the time is half of the
    // rise, 3/4 is half of the fall.
    EXPECT_FLOAT_EQ(Easing::FadeMultiplier(Easing::FadeType::InOut, 1, 4), 0.5f);
    EXPECT_FLOAT_EQ(Easing::FadeMultiplier(Easing::FadeType::InOut, 3, 4), 0.5f);
    EXPECT_FLOAT_EQ(Easing::FadeMultiplier(Easing::FadeType::In, 1, 4), 0.25f);
    EXPECT_FLOAT_EQ(Easing::FadeMultiplier(Easing::FadeType::Out, 1, 4), 0.75f);
    EXPECT_FLOAT_EQ(Easing::FadeMultiplier(Easing::FadeType::None, 3, 4), 1.0f);
}

TEST(Easing, CurvesAreNamedAsDataNamesThem) {
    EXPECT_EQ(EnumTableOf<E>().Count(), 22u);
    EXPECT_EQ(EnumParse<E>("EaseInOutBounce"), E::EaseInOutBounce);
    // The numbers are fixed as well as the names, so a curve inserted in the middle would fail
    // here.
    EXPECT_EQ(EnumInt(E::EaseInOutBounce), 21);
    EXPECT_EQ(EnumInt(E::EaseOutCircle), 11);
}

}  // namespace
