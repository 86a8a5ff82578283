/*
 * Checks that numbers become text and are read back the same way whatever the locale, and that URL
 * escaping can be undone. The expected strings pin rounding, exponents and grouping, and what
 * counts as a number at all.
 */
#include "platform/base/number_text.h"
#include "platform/base/url.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(NumberText, FormatsWithoutLocale) {
    EXPECT_EQ(NumberText::Format(0.1), "0.1");
    EXPECT_EQ(NumberText::Format(2.0), "2");
    EXPECT_EQ(NumberText::Format(1e20), "1E+20");
    // Formatted as a float; widened to double first, it would show the digits of 0.10000000149.
    EXPECT_EQ(NumberText::Format(0.1f), "0.1");
    EXPECT_EQ(NumberText::Format(std::nan("")), "NaN");
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. 1.005 gives 1.00 because the
    // nearest double lies just below it.
    EXPECT_EQ(NumberText::Fixed(2.5, 0), "3");
    EXPECT_EQ(NumberText::Fixed(1.005, 2), "1.00");
    EXPECT_EQ(NumberText::Fixed(-2.5, 0), "-3");
    EXPECT_EQ(NumberText::Fixed(0.125, 2), "0.13");
    // A result that rounds to zero loses its minus sign.
    EXPECT_EQ(NumberText::Fixed(-0.001, 2), "0.00");
    EXPECT_EQ(NumberText::Grouped(2450), "2,450");
    EXPECT_EQ(NumberText::Grouped(-1000000), "-1,000,000");
    EXPECT_EQ(NumberText::Grouped(999), "999");
}

TEST(NumberText, ANumberIsReadOnlyWhenTheWholeTextIsOne) {
    EXPECT_EQ(NumberText::ParseInt(" 42 "), 42);
    EXPECT_EQ(NumberText::ParseInt("+7"), 7);
    EXPECT_EQ(NumberText::ParseInt("-7"), -7);
    // The last one is a single step past the largest int, so overflow is refused and not wrapped.
    for (const char* bad : {"", " ", "4 2", "42x", "++1", "1,000", "2147483648"})
        EXPECT_FALSE(NumberText::ParseInt(bad)) << bad;
    EXPECT_EQ(NumberText::ParseInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(NumberText::ParseUInt64("-1"));
    EXPECT_DOUBLE_EQ(*NumberText::ParseDouble("1.5E+3"), 1500);
    EXPECT_TRUE(std::isinf(*NumberText::ParseDouble("-Infinity")));
    EXPECT_FALSE(NumberText::ParseDouble("1.5.2"));
}

TEST(Url, EscapesQueryValuesBothWays) {
    EXPECT_EQ(Url::Escape("a b&c=d/é~"), "a%20b%26c%3Dd%2F%C3%A9~");
    // A plus reads as a space, and an escape that is cut short or not hexadecimal stays as it was
    // written.
    EXPECT_EQ(Url::Unescape("a%20b+c%3d%zz%4"), "a b c=%zz%4");
    EXPECT_EQ(Url::Unescape(Url::Escape("name#123;x:y")), "name#123;x:y");
}

}  // namespace
