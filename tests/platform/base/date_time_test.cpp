/*
 * Checks dates, their text forms and the clock, mostly by building a date and comparing its ISO
 * text. Building and parsing give an empty result for input that names no real date, so tests look
 * for a value before they use it where failure matters. The last test swaps the clock that
 * Clock::Current returns for a hand-driven one and must put it back.
 */
#include "platform/base/date_time.h"
#include "platform/base/clock.h"

#include <gtest/gtest.h>

namespace {

TEST(DateTime, CivilFieldsRoundTripAcrossTheCalendar) {
    struct Case {
        int y, m, d, h, mi, s;
        DayOfWeek weekday;
    };
    // The cases take in both ends of the range, years 1 and 9999, and 29 February 2000, a leap day
    // because 2000 divides by 400.
    for (Case c : {Case{1, 1, 1, 0, 0, 0, DayOfWeek::Monday}, Case{1970, 1, 1, 0, 0, 0, DayOfWeek::Thursday},
                   Case{2000, 2, 29, 23, 59, 59, DayOfWeek::Tuesday}, Case{2026, 12, 28, 18, 45, 0, DayOfWeek::Monday},
                   Case{9999, 12, 31, 23, 59, 59, DayOfWeek::Friday}}) {
        auto date = DateTime::FromCivil(c.y, c.m, c.d, c.h, c.mi, c.s);
        ASSERT_TRUE(date);
        EXPECT_EQ(date->Year(), c.y);
        EXPECT_EQ(date->Month(), c.m);
        EXPECT_EQ(date->Day(), c.d);
        EXPECT_EQ(date->Hour(), c.h);
        EXPECT_EQ(date->Second(), c.s);
        EXPECT_EQ(date->DayOfWeek(), c.weekday) << c.y;
    }
    EXPECT_EQ(DateTime::FromCivil(1970, 1, 1)->Ticks(), DateTime::kUnixEpochTicks);
    EXPECT_FALSE(DateTime::FromCivil(2027, 2, 29));
    EXPECT_FALSE(DateTime::FromCivil(2027, 13, 1));
}

TEST(DateTime, IsoTextReadsAndWritesUniversalTime) {
    auto noon = DateTime::ParseIso("2027-03-01T12:00:00Z");
    ASSERT_TRUE(noon);
    EXPECT_EQ(noon->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(noon->ToIso(), "2027-03-01T12:00:00Z");
    // The offset is taken off to reach universal time: 13:30 less 1:30 is 12:00.
    EXPECT_EQ(DateTime::ParseIso("2027-03-01T13:30:00+01:30")->ToIso(), "2027-03-01T12:00:00Z");
    // A fraction is written with seven digits, and left out when it is zero.
    EXPECT_EQ(DateTime::ParseIso("2027-03-01T12:00:00.25Z")->ToIso(), "2027-03-01T12:00:00.2500000Z");
    EXPECT_EQ(DateTime::ParseIso("2027-03-01")->Kind(), DateTimeKind::Unspecified);
    // In turn: no text, a month of one digit, a day its month lacks, an hour past 23, and text
    // after the end.
    for (const char* bad : {"", "2027-3-1", "2027-02-30", "2027-03-01T25:00:00Z", "2027-03-01T12:00:00Zjunk"})
        EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
}

TEST(DateTime, HttpDatesAndCustomFormats) {
    auto date = DateTime::ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT");
    ASSERT_TRUE(date);
    EXPECT_EQ(date->ToIso(), "1994-11-06T08:49:37Z");
    EXPECT_EQ(date->ToHttpDate(), "Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_FALSE(DateTime::ParseHttpDate("06 Nov 1994 08:49:37"));
    EXPECT_EQ(date->Format("dd/MM/yyyy HH:mm:ss"), "06/11/1994 08:49:37");
    // Quoted text is copied as it stands, and case matters: M is the month, m the minute.
    EXPECT_EQ(date->Format("d MMM yy, h:mm tt 'at' dddd"), "6 Nov 94, 8:49 AM at Sunday");
}

TEST(DateTime, MonthArithmeticKeepsToTheMonthsEnd) {
    auto jan31 = *DateTime::FromCivil(2028, 1, 31, 10);
    // February 2028 has 29 days, so day 31 is cut to 29; the hour stays.
    EXPECT_EQ(jan31.AddMonths(1).ToIso(), "2028-02-29T10:00:00");
    EXPECT_EQ(jan31.AddMonths(-1).ToIso(), "2027-12-31T10:00:00");
    EXPECT_EQ(jan31.AddYears(-5000).Ticks(), 0);  // clamped, never wrapped
    EXPECT_EQ((jan31.AddDays(1.5) - jan31).TotalHours(), 36);
    EXPECT_EQ(jan31.Date().ToIso(), "2028-01-31T00:00:00");
}

TEST(Clock, ManualClockMovesOnlyWhenTold) {
    auto clock = std::make_shared<ManualClock>(*DateTime::ParseIso("2027-03-01T12:00:00Z"), TimeSpan::FromHours(1));
    Clock::Install(clock);
    EXPECT_EQ(Clock::Current().LocalNow().Hour(), 13);
    clock->Advance(90);
    EXPECT_EQ(Clock::Current().UtcNow().ToIso(), "2027-03-01T12:01:30Z");
    EXPECT_DOUBLE_EQ(Clock::Current().RealSeconds(), 90);
    clock->Advance(-5);
    // A step backwards leaves the elapsed seconds at 90.
    EXPECT_DOUBLE_EQ(Clock::Current().RealSeconds(), 90);
    // Installing null brings back a running clock, so later tests do not inherit the manual one.
    Clock::Install(nullptr);
    EXPECT_GT(Clock::Current().UtcNow().Year(), 2020);
}

}  // namespace
