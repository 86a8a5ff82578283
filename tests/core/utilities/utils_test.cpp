/*
 * Checks the general helpers in Utils: field names and unset-field messages, text clean-up, dates,
 * byte counts, identifiers, wildcards, list matching and parsing into a type chosen at run time.
 * Most tests feed literal inputs and compare exact output, so the spacing, rounding and fallback
 * values here are the contract. Several helpers write their out parameter on failure too, and the
 * tests reuse one variable to show it. The source of localised text is shared state, so the test
 * that sets it also clears it.
 */
#include "core/utilities/utils.h"

#include "platform/base/log.h"
#include "platform/base/number_text.h"

#include <gtest/gtest.h>

namespace {

// Collects each log message while it lives, whatever its level. The listener captures this, so the
// destructor must remove it before the object goes. The vector is declared ahead of id so that it
// exists before the listener is registered.
struct Errors {
    Errors() : id(Log::AddListener([this](LogLevel, std::string_view m) { lines.emplace_back(m); })) {}
    ~Errors() { Log::RemoveListener(id); }
    std::vector<std::string> lines;
    int id;
};

// The values are separate bits, so names can be combined: HEARTS and CLUBS give 1 + 4 = 5.
QUIBBO_ENUM(eTestSuit, int, NONE = 0, HEARTS = 1, SPADES = 2, CLUBS = 4)

struct Icon : Tracked {};

// Leading underscores go, but one inside a name stays, as in "A_b". A run of capitals stays
// together until the capital that starts the next word, so HTMLParser splits before the P. A digit
// stays with the word before it.
TEST(Utils, FieldNamesReadAsWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"_myFieldName", "My Field Name"},
        {"HTMLParser", "HTML Parser"},
        {"myID", "My ID"},
        {"level2Score", "Level2 Score"},
        {"a_b", "A_b"},
        {"__", ""},
        {"_iconSprite", "Icon Sprite"},
        {"x", "X"},
        {"", ""},
    };
    for (const auto& [name, words] : cases) EXPECT_EQ(Utils::FormatLikeInspectorVariable(name), words) << name;
}

TEST(Utils, UnsetFieldsAreReportedReadably) {
    std::optional<std::string> message;
    std::vector<std::string> problems;
    Ref<Icon> none;
    EXPECT_FALSE(Utils::Assert_IsSet(none, "_iconSprite", message));
    EXPECT_EQ(message, "\"Icon Sprite\" is not set");
    auto icon = std::make_unique<Icon>();
    Ref<Icon> set(*icon);
    EXPECT_TRUE(Utils::Assert_IsSet(set, "_iconSprite", message));
    // Success clears the message left by the earlier failure.
    EXPECT_FALSE(message);
    // The Ref was set, but its target is now gone, and that must count as not set.
    icon.reset();
    // The prefix goes in front of the text added to the problem list, so an entry names its owner.
    EXPECT_FALSE(Utils::Assert_IsSet(set, "_iconSprite", message, &problems, "Avatar 3: "));
    EXPECT_EQ(problems, (std::vector<std::string>{"Avatar 3: \"Icon Sprite\" is not set"}));

    EXPECT_FALSE(Utils::Assert_IsSet("", "_title", message));
    EXPECT_TRUE(Utils::Assert_IsSet("x", "_title", message));
    // The all-zero colour counts as unset, while opaque black is a real choice.
    EXPECT_FALSE(Utils::Assert_IsSet(Color(0, 0, 0, 0), "_tint", message));
    EXPECT_TRUE(Utils::Assert_IsSet(Color(0, 0, 0, 1), "_tint", message));

    EXPECT_TRUE(Utils::Assert_LocNodeValid("Shop.Title", "_titleNode", message));  // no table: nothing is missing
    // The source answers MISSING_NODE for an unknown node, and the check takes that reply as the
    // sign of a missing one.
    Utils::SetLocalisedTextSource(
        [](std::string_view node) { return node == "Shop.Title" ? std::string("Shop") : std::string("MISSING_NODE"); });
    EXPECT_TRUE(Utils::Assert_LocNodeValid("Shop.Title", "_titleNode", message));
    EXPECT_FALSE(Utils::Assert_LocNodeValid("Shop.Tilte", "_titleNode", message, &problems));
    EXPECT_EQ(message, R"("Title Node" is set to a missing localisation node: "Shop.Tilte")");
    EXPECT_EQ(problems.back(), *message);
    EXPECT_FALSE(Utils::Assert_LocNodeValid("", "_titleNode", message));
    EXPECT_EQ(message, "\"Title Node\" is not set");
    Utils::SetLocalisedTextSource(nullptr);
}

TEST(Utils, TextsLoseTagsAndLineBreaks) {
    EXPECT_EQ(Utils::StripTags("<b>Big</b> <color=#FF0000>win</color>"), "Big win");
    // Anything from "<" to the next ">" on the same line counts as a tag, so "< b and c >" is cut
    // and the spaces on both sides of it remain.
    EXPECT_EQ(Utils::StripTags("a < b and c > d"), "a  d");
    // Neither "<" is closed on its own line, so nothing is removed.
    EXPECT_EQ(Utils::StripTags("x <\n> y <"), "x <\n> y <");
    EXPECT_EQ(Utils::StripTags("<a\rb>c"), "c") << "only a line feed ends the line";
    EXPECT_EQ(Utils::StripTags("\xFF<b\xFE>x</b>"), "\xFFx") << "bytes that are no text are left as they are";
    // A CR LF pair becomes one space, not two, and a lone CR is kept.
    EXPECT_EQ(Utils::RemoveNewLines("a\r\nb\nc\rd"), "a b c\rd");
}

TEST(Utils, DatesAreUniversalInstants) {
    // All the cases but the last name this instant. An offset is converted, so 13:00+01:00 is
    // 12:00 UTC, and text without a zone is read as UTC. Slashed dates put the day first.
    const DateTime noon = *DateTime::FromCivil(2027, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc);
    const std::pair<const char*, DateTime> cases[] = {
        {"2027-03-01T12:00:00Z", noon},
        {"2027-03-01T13:00:00+01:00", noon},
        {"2027-03-01 12:00:00", noon},
        {"01/03/2027 12:00:00", noon},
        {"1/3/2027 12:00", noon},
        {" 01/03/2027 ", *DateTime::FromCivil(2027, 3, 1, 0, 0, 0, 0, DateTimeKind::Utc)},
    };
    for (const auto& [text, expected] : cases) {
        const DateTime parsed = Utils::ParseDateTime(text);
        EXPECT_EQ(parsed, expected) << text << " gave " << parsed.ToIso();
        EXPECT_EQ(parsed.Kind(), DateTimeKind::Utc) << text;
    }

    Errors errors;
    const DateTime fallback = noon.AddDays(1);
    // Empty text gives the fallback silently, unlike the malformed texts below, which log one line
    // each.
    EXPECT_EQ(Utils::ParseDateTime("", fallback), fallback);
    EXPECT_TRUE(errors.lines.empty());
    // In turn: a day February lacks, a thirteenth month, a word, a two-digit year, and an hour
    // without minutes.
    for (const char* bad : {"31/02/2027", "13/13/2027", "tomorrow", "01/03/27", "01/03/2027 12"})
        EXPECT_EQ(Utils::ParseDateTime(bad, fallback), fallback) << bad;
    ASSERT_EQ(errors.lines.size(), 5u);
    EXPECT_EQ(errors.lines[2],
              "[Utils] Couldn't parse date time string \"tomorrow\" - returning fallback value 2027-03-02T12:00:00Z");

    EXPECT_EQ(Utils::ToStringGB(*DateTime::FromCivil(2027, 3, 1, 9, 5, 7)), "01/03/2027 09:05:07");
    // The smallest date, as the game writes it, reads back.
    EXPECT_EQ(Utils::ParseDateTime(Utils::ToStringGB(DateTime::MinValue()), fallback).Ticks(), 0);
    EXPECT_EQ(Utils::ClampAboveZero(TimeSpan(-5)), TimeSpan::Zero());
    EXPECT_EQ(Utils::ClampAboveZero(TimeSpan(5)), TimeSpan(5));
}

TEST(Utils, ByteCountsAsText) {
    const std::int64_t tb = 1024LL * 1024 * 1024 * 1024;
    EXPECT_EQ(Utils::MemSizeToString(0), "0.0 B");
    // The unit changes at 1024, so 1023 is still shown in bytes.
    EXPECT_EQ(Utils::MemSizeToString(1023), "1023.0 B");
    EXPECT_EQ(Utils::MemSizeToString(1536), "1.5 KB");
    EXPECT_EQ(Utils::MemSizeToString(-2048), "-2.0 KB");
    // TB is the largest unit, so 5 * 1024 TB is not scaled further.
    EXPECT_EQ(Utils::MemSizeToString(tb * 1024 * 5), "5120.0 TB");
    // The 3 is the width of the unit, so "KB" gets one trailing space.
    EXPECT_EQ(Utils::MemSizeToString(1536, "0.0", 3), "1.5 KB ");
    EXPECT_EQ(Utils::MemSizeToString(1024 * 1024 * 3, "0.##"), "3 MB");
    EXPECT_EQ(Utils::MemSizeToString(1100, "0.00"), "1.07 KB");
    // 1536 / 1024 is 1.5, which rounds up to 2 when no decimals are shown.
    EXPECT_EQ(Utils::MemSizeToString(1536, "0"), "2 KB");
}

TEST(Utils, ASafeIdentifierKeepsLettersDigitsAndUnderscoresOnly) {
    // The limit counts characters of the result: "a" and the replaced space use up both.
    EXPECT_EQ(Utils::MakeSafeIDStr("a b-c", 2), "a_");
    EXPECT_EQ(Utils::MakeSafeIDStr(""), "");
    // The two bytes of the accented letter become one underscore and "/../" gives four more, five
    // in all.
    EXPECT_EQ(Utils::MakeSafeIDStr("caf\xC3\xA9/../x"), "caf_____x");
    EXPECT_EQ(Utils::MakeSafeIDStr("a\xF0\x9F\x8E\x89"
                                   "b"),
              "a__b")
        << "one \"_\" for each half of a character beyond the first plane";
    EXPECT_EQ(Utils::MakeSafeIDStr("ok_1", 0), "");

    std::optional<std::string> id;
    EXPECT_TRUE(Utils::TryConvertWordsToID("my item 2", id, true, true));
    EXPECT_EQ(id, "MYITEM2");
    EXPECT_TRUE(Utils::TryConvertWordsToID("my item 2", id));
    EXPECT_EQ(id, "my_item_2");
    // Spaces alone leave nothing to build an ID from, and the ID from the call before is cleared.
    EXPECT_FALSE(Utils::TryConvertWordsToID("   ", id, true));
    EXPECT_FALSE(id);
    EXPECT_FALSE(Utils::TryConvertWordsToID("", id));
}

TEST(Utils, AWildcardPatternMatchesItsPartsInOrder) {
    // A trailing wildcard gives an empty last part, which lets the text end in anything.
    EXPECT_EQ(Utils::GetWildcardPatternParts("a*b*"), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(Utils::GetWildcardPatternParts("ab"), (std::vector<std::string>{"ab"}));
    EXPECT_TRUE(Utils::TextMatchesWildcardPattern("axxbyyc", "a*b*c"));
    EXPECT_FALSE(Utils::TextMatchesWildcardPattern("ab", "a*c"));
    EXPECT_TRUE(Utils::TextMatchesWildcardPattern("anything", "*"));
    EXPECT_TRUE(Utils::TextMatchesWildcardPattern("level_12", "level_*"));
    // The last part comes after the others, and a pattern with no wildcard is the whole text.
    EXPECT_FALSE(Utils::TextMatchesWildcardPattern("abc", "ab*bc"));
    // The text both starts and ends with "aba", but without a wildcard the lengths must agree too.
    EXPECT_FALSE(Utils::TextMatchesWildcardPattern("abaXaba", "aba"));
    EXPECT_TRUE(Utils::TextMatchesWildcardPattern("aba", "aba"));
    // An empty list of parts matches nothing.
    EXPECT_FALSE(Utils::TextMatchesWildcardPattern("x", std::vector<std::string>{}));
    EXPECT_TRUE(Utils::TextMatchesWildcardPattern("a-b", "a#b", '#'));
    // Once "#" is the wildcard, "*" is an ordinary character.
    EXPECT_FALSE(Utils::TextMatchesWildcardPattern("a-b", "a*b", '#'));
    EXPECT_TRUE(Utils::TextMatchesWildcardPattern("a-b", "a#", '#'));
}

TEST(Utils, CommonElementsFollowTheFirstList) {
    int common = -1;
    // 3 is not in the second list, so 1 is the answer, although the second list starts with 2.
    EXPECT_TRUE(Utils::TryGetCommonListElement(std::vector<int>{3, 1, 2}, std::vector<int>{2, 1}, common));
    EXPECT_EQ(common, 1);
    EXPECT_FALSE(Utils::TryGetCommonListElement(std::vector<int>{3}, std::vector<int>{2}, common));
    // Failure resets the result to 0 and does not leave the earlier 1.
    EXPECT_EQ(common, 0);
}

TEST(Utils, ValuesOfATypeKnownAtRunTime) {
    std::any value;
    EXPECT_TRUE(Utils::TryParseValue(&typeid(std::int32_t), "12", value));
    EXPECT_EQ(std::any_cast<std::int32_t>(value), 12);
    // Text that does not parse still stores the type's default, here 0, so the cast below has an
    // int to read.
    EXPECT_FALSE(Utils::TryParseValue(&typeid(std::int32_t), "x", value));
    EXPECT_EQ(std::any_cast<std::int32_t>(value), 0);
    // 256 is one above what a uint8 holds; the next two calls use the lowest int8 and the highest
    // uint64.
    EXPECT_FALSE(Utils::TryParseValue(&typeid(std::uint8_t), "256", value));
    EXPECT_TRUE(Utils::TryParseValue(&typeid(std::int8_t), "-128", value));
    EXPECT_EQ(std::any_cast<std::int8_t>(value), -128);
    EXPECT_TRUE(Utils::TryParseValue(&typeid(std::uint64_t), "18446744073709551615", value));
    EXPECT_TRUE(Utils::TryParseValue(&typeid(bool), " tRUE ", value));
    EXPECT_TRUE(std::any_cast<bool>(value));
    EXPECT_FALSE(Utils::TryParseValue(&typeid(bool), "yes", value));
    EXPECT_FALSE(std::any_cast<bool>(value));
    EXPECT_TRUE(Utils::TryParseValue(&typeid(char), "q", value));
    EXPECT_EQ(std::any_cast<char>(value), 'q');
    EXPECT_FALSE(Utils::TryParseValue(&typeid(char), "qq", value));
    EXPECT_TRUE(Utils::TryParseValue(&typeid(double), "2.5E3", value));
    EXPECT_EQ(std::any_cast<double>(value), 2500.0);
    EXPECT_TRUE(Utils::TryParseValue(&typeid(float), "-0.25", value));
    EXPECT_EQ(std::any_cast<float>(value), -0.25f);
    EXPECT_TRUE(Utils::TryParseValue(&typeid(std::string), "", value));
    EXPECT_EQ(std::any_cast<std::string>(value), "");
    // Empty text is a valid string, but for a number it fails and leaves the any with no value at
    // all.
    EXPECT_FALSE(Utils::TryParseValue(&typeid(std::int32_t), "", value));
    EXPECT_FALSE(value.has_value());
    EXPECT_FALSE(Utils::TryParseValue(&typeid(Icon), "1", value));
    EXPECT_FALSE(Utils::TryParseValue(nullptr, "1", value));

    eTestSuit suit = eTestSuit::NONE;
    EXPECT_TRUE(Utils::TryParseValue("SPADES", suit));
    EXPECT_EQ(suit, eTestSuit::SPADES);
    // Names joined by a comma are combined into one value, 1 | 4 = 5.
    EXPECT_TRUE(Utils::TryParseValue("HEARTS, CLUBS", suit));
    EXPECT_EQ(EnumInt(suit), 5);
    EXPECT_TRUE(Utils::TryParseValue("2", suit));
    EXPECT_EQ(suit, eTestSuit::SPADES);
    EXPECT_FALSE(Utils::TryParseValue("spades", suit));
}

}  // namespace
