/*
 * Checks that a seed fixes the numbers drawn and that every kind of range keeps to its ends.
 */
#include "platform/base/random.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(Random, TheSameSeedDrawsTheSameNumbersEverywhere) {
    // Peers compute decks from a shared seed, so these values are part of the wire protocol: never change them.
    RandomGenerator generator(42);
    std::array<int, 6> drawn{};
    for (int& value : drawn) value = generator.Range(0, 100);
    RandomGenerator again(7);
    // Starts from another seed on purpose: seeding again must leave nothing of the old state
    // behind.
    again.Seed(42);
    for (int value : drawn) EXPECT_EQ(again.Range(0, 100), value);
    EXPECT_EQ(drawn, (std::array<int, 6>{66, 12, 11, 81, 7, 2}));
}

TEST(Random, RangesStayWithinTheirEnds) {
    RandomGenerator generator(1);
    std::array<int, 7> counts{};
    // 70000 draws over the seven values -3 to 3 should give about 10000 each; the fixed seed makes
    // the counts the same on every run.
    for (int i = 0; i < 70000; ++i) {
        int value = generator.Range(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        ++counts[value + 3];
    }
    for (int count : counts) EXPECT_NEAR(count, 10000, 500);
    // An empty or reversed range gives its first argument.
    EXPECT_EQ(generator.Range(5, 5), 5);
    EXPECT_EQ(generator.Range(5, 2), 5);
    EXPECT_EQ(generator.Range(INT32_MIN, INT32_MIN + 1), INT32_MIN);
    for (int i = 0; i < 1000; ++i) {
        float f = generator.Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        // The upper end is allowed for floats, unlike for ints.
        ASSERT_LE(f, 2.0f);
        double d = generator.NextDouble();
        ASSERT_LT(d, 1.0);
    }
    EXPECT_NEAR(glm::length(Random::OnUnitSphere(generator)), 1.0f, 1e-5f);
}

}  // namespace
