/*
 * Pins the small helpers of GlobalDefines: index and validity lookups, clock texts with their
 * spacing tags, and abbreviated numbers. Expected strings are written out with their rich-text
 * tags, so a change to a tag's width or order fails here.
 */
#include "content/config/global_defines.h"

#include <gtest/gtest.h>

TEST(GlobalDefines, PowerUpNamesPassesAndMarkers) {
    // Names match by exact case; an unknown name gives -1.
    EXPECT_EQ(GlobalDefines::GetIndexOfPowerUp("HAMMER"), 1);
    EXPECT_EQ(GlobalDefines::GetIndexOfPowerUp("hammer"), -1);
    // The index steps up between 9 and 10, and a negative input gives 0 instead of a negative
    // index.
    EXPECT_EQ(GlobalDefines::GetPassIndex(9), 0);
    EXPECT_EQ(GlobalDefines::GetPassIndex(10), 1);
    EXPECT_EQ(GlobalDefines::GetPassIndex(-1), 0);
    EXPECT_FALSE(GlobalDefines::IsValidId(-1));
    EXPECT_TRUE(GlobalDefines::IsValidId(0));
    EXPECT_FALSE(GlobalDefines::IsValidString("INVALID"));
    EXPECT_FALSE(GlobalDefines::IsValidFloat(98989896.0f));
}

TEST(GlobalDefines, ClockTextsShowTheirDigits) {
    // 86399 seconds, one short of a full day, so every field shows its largest value.
    const TimeSpan almostADay = TimeSpan::FromSeconds(23 * 3600 + 59 * 60 + 59);
    EXPECT_EQ(GlobalDefines::TimeSpanToFormattedTimeString(almostADay),
              "<mspace=0.6em>23<mspace=0.25em>:<mspace=0.6em>59<mspace=0.25em>:<mspace=0.6em>59");
    // 3909 = 3600 + 5 * 60 + 9, which shows that each field is padded to two digits.
    EXPECT_EQ(GlobalDefines::TimeSpanToFormattedTimeString(TimeSpan::FromSeconds(3909)),
              "<mspace=0.6em>01<mspace=0.25em>:<mspace=0.6em>05<mspace=0.25em>:<mspace=0.6em>09");
    // A day and two hours shows only the two hours.
    EXPECT_EQ(GlobalDefines::TimeSpanToFormattedTimeStringDigital(TimeSpan::FromHours(26)),
              "<mspace=0.6em>2<mspace=0.25em>:<mspace=0.6em>00<mspace=0.25em>:<mspace=0.6em>00");
    // With no hours to show, the text starts at the unpadded minute, and this variant closes its
    // mspace tag.
    EXPECT_EQ(GlobalDefines::SecondsToFormattedTimeStringDigital(65),
              "<mspace=0.6em>1<mspace=0.25em>:<mspace=0.6em>05</mspace>");
}

TEST(GlobalDefines, LargeNumbersAreAbbreviatedWithAColouredSuffix) {
    const Color white(1, 1, 1, 1);
    // Below 1000 the suffix is empty, yet its colour tags are still written.
    EXPECT_EQ(GlobalDefines::DoubleToFormattedString(999, white), "999<#FFFFFFFF></color>");
    EXPECT_EQ(GlobalDefines::DoubleToFormattedString(1500, white), "1.5<#FFFFFFFF>K</color>");
    EXPECT_EQ(GlobalDefines::DoubleToFormattedString(1000000, white), "1<#FFFFFFFF>M</color>");
    // Too large for any suffix: a fixed word comes back without colour tags.
    EXPECT_EQ(GlobalDefines::DoubleToFormattedString(1e75, white), "MAXIMUM");
    // Given a builder, the text is appended after what it already holds and the return value is
    // empty. The colour tag stays open in this form.
    std::string builder = "=";
    EXPECT_EQ(GlobalDefines::DoubleToFormattedString(2500000, Color(1, 0, 0, 1), &builder), "");
    EXPECT_EQ(builder, "=2.5<#FF0000FF>M");
}
