/*
 * Checks how enumerations declared with QUIBBO_ENUM and QUIBBO_NESTED_ENUM turn into names,
 * numbers and text, and back.
 */
#include "platform/base/enum.h"

#include <gtest/gtest.h>

namespace {

// Counting goes on from the last value given, so the members are -1, 0, 1, 10, 11, 12 and 13.
QUIBBO_ENUM(eSample, int, INVALID = -1, FIRST, SECOND, TENTH = 10, ELEVENTH, NULL_, MAX)

struct Holder {
    QUIBBO_NESTED_ENUM(eState, short, IDLE, WAIT_CLICK = 4, MATCH_FOUND)
};

TEST(Enum, KnowsNamesAndValuesInDeclarationOrder) {
    EXPECT_EQ(EnumName(eSample::INVALID), "INVALID");
    EXPECT_EQ(EnumInt(eSample::ELEVENTH), 11);
    EXPECT_EQ(EnumName(eSample::NULL_), "NULL");  // the underscore that dodges a macro is not printed
    // A value without a member prints as its number.
    EXPECT_EQ(EnumName(static_cast<eSample>(99)), "99");
    EXPECT_EQ(EnumParse<eSample>("TENTH"), eSample::TENTH);
    EXPECT_EQ(EnumParse<eSample>("tenth"), std::nullopt);
    EXPECT_EQ(EnumParse<eSample>("tenth", true), eSample::TENTH);
    EXPECT_EQ(EnumParse<eSample>("NULL"), eSample::NULL_);
    EXPECT_EQ(EnumValues<eSample>().size(), 7u);
    EXPECT_EQ(EnumValues<eSample>().back(), eSample::MAX);
    // 5 lies in the gap between SECOND (1) and TENTH (10), so a check of the two ends alone would
    // not do.
    EXPECT_FALSE(EnumIsDefined(static_cast<eSample>(5)));
}

TEST(Enum, NestedEnumerationsFormatThroughTheirClass) {
    EXPECT_EQ(fmt::format("{} -> {}", Holder::eState::IDLE, Holder::eState::MATCH_FOUND), "IDLE -> MATCH_FOUND");
    EXPECT_EQ(EnumInt(Holder::eState::MATCH_FOUND), 5);
}

}  // namespace
