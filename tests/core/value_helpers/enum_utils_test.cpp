/*
 * Checks the enum helpers, which list values, convert names and numbers and look names up with a
 * default, and then StringSetAttribute, which gets its strings by calling a stored function. The
 * small enums supply the awkward cases: a shared value, a negative value and combinable flags.
 */
#include "core/enums/enum_utils.h"
#include "core/enums/string_attributes.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

namespace {

QUIBBO_ENUM(eShared, int, A = 1, B = 1, C = -1, D = 0)
QUIBBO_ENUM(eColour, int, Red, Blue)
QUIBBO_ENUM(eFlags, int, NONE = 0, ONE = 1, TWO = 2, FOUR = 4)

TEST(EnumUtils, ValueArraysAreDistinctAndInUnsignedOrder) {
    // A and B are both 1, so one entry stands for them. C is -1, which as an unsigned number is
    // the largest, so it comes last.
    EXPECT_EQ(EnumUtils::CreateValueArray<eShared>(), (std::vector<eShared>{eShared::D, eShared::A, eShared::C}));
    EXPECT_EQ(EnumUtils::CreateValueArray<eShared>({eShared::D}), (std::vector<eShared>{eShared::A, eShared::C}));
}

TEST(EnumUtils, NamesAndNumbers) {
    eFlags flags{};
    EXPECT_TRUE(EnumUtils::ToEnum(" ONE , FOUR ", flags));
    EXPECT_EQ(static_cast<int>(flags), 5);
    EXPECT_TRUE(EnumUtils::ToEnum("3", flags));
    EXPECT_EQ(static_cast<int>(flags), 3);
    // "3" converts, as ONE and TWO together, but no declared member has that value.
    EXPECT_FALSE(EnumUtils::EnumHasValue<eFlags>("3"));
    EXPECT_TRUE(EnumUtils::EnumHasValue<eFlags>("TWO"));
    EXPECT_FALSE(EnumUtils::EnumHasValue<eFlags>("two"));
    // One bad part fails the whole text, as does a number too large for an int.
    for (const char* bad : {"", "two", "ONE,", "9999999999", "ONE, SIX"})
        EXPECT_FALSE(EnumUtils::ToEnum(bad, flags)) << bad;

    // ParseEnum ignores case and falls back to Red, the value 0, for empty or unknown text.
    EXPECT_EQ(GlobalDefines::ParseEnum<eColour>("blue"), eColour::Blue);
    EXPECT_EQ(GlobalDefines::ParseEnum<eColour>(""), eColour::Red);
    EXPECT_EQ(GlobalDefines::ParseEnum<eColour>("green"), eColour::Red);
}

TEST(EnumUtils, StringMapsWithDefaults) {
    // The false turns off case matching; Blue is the answer for unknown names.
    EnumUtils::FromStringMap<eColour> loose(eColour::Blue, false);
    for (const char* name : {"red", "RED", "Red"}) EXPECT_EQ(loose.Lookup(name), eColour::Red) << name;
    EXPECT_EQ(loose.Lookup("green"), eColour::Blue);
    EnumUtils::FromStringMap<eColour> strict(eColour::Blue);
    EXPECT_EQ(strict.Lookup("red"), eColour::Blue);
    eColour value = eColour::Red;
    EXPECT_FALSE(strict.TryLookup("green", value));
    // A failed lookup overwrites the value with the map's default.
    EXPECT_EQ(value, eColour::Blue);
    EXPECT_TRUE(strict.TryLookup("Red", value));
    EXPECT_EQ(value, eColour::Red);
}

StringSetAttribute::StringSet Sizes(int count) {
    std::vector<std::string> sizes;
    for (int i = 0; i < count; ++i) sizes.push_back(std::to_string(i));
    return sizes;
}
// Returns no set at all, which is different from an empty one.
StringSetAttribute::StringSet Nothing() {
    return std::nullopt;
}

TEST(StringSetAttribute, CallsItsFunctionWithTheKeptParameters) {
    StringSetAttribute sizes("Tests", "Sizes", &Sizes, 3);
    EXPECT_EQ(*sizes._pStringSet(), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_FALSE(StringSetAttribute("Tests", "Nothing", &Nothing)._pStringSet());
    LogLines log;
    // The null pointer is typed because a bare nullptr carries no signature for the constructor to
    // work with.
    StringSetAttribute::StringSet (*missing)() = nullptr;
    EXPECT_THROW(StringSetAttribute("Tests", "Missing", missing), ProgrammingError);
    EXPECT_EQ(log.errors,
              std::vector<std::string>{"[StringSetAttribute] Invalid getStringSetMethod 'Missing' in type 'Tests'"});
    EXPECT_TRUE(ValidateStringAttribute(true)._trim);
}

}  // namespace
