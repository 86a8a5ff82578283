/*
 * Checks the reversible text scrambling and pins its exact form. Text is taken as 16-bit code
 * units; each has its group number and an offset added and is written as four hex digits. Filler
 * digits are mixed in, the row is reversed, and each digit becomes a letter of a sixteen-letter
 * key. Bad input to unscrambling gives an empty result, while a bad key or setting throws. The
 * offset is shared by the whole process, so a test that changes it has to put it back.
 */
#include "core/encryption/basic_encryption.h"

#include "platform/base/programming_error.h"

#include <gtest/gtest.h>

namespace {

constexpr std::string_view kOtherKey = "zyxwvutsrqponmlk";

// Each character gives four digits, and one filler comes with every three full digits: 4 + 1 = 5,
// 8 + 2 = 10, 12 + 4 = 16.
TEST(BasicEncryption, ScrambledLengthGrowsByAFillerEveryThreeDigits) {
    EXPECT_EQ(BasicEncryption::EncryptImmediateFast("").size(), 0u);
    EXPECT_EQ(BasicEncryption::EncryptImmediateFast("a").size(), 5u);
    EXPECT_EQ(BasicEncryption::EncryptImmediateFast("ab").size(), 10u);
    EXPECT_EQ(BasicEncryption::EncryptImmediateFast("abc").size(), 16u);
}

TEST(BasicEncryption, UnscramblesWhatItScrambledWithAnyKey) {
    // The fourth text mixes characters of two, three and four bytes. The last of them takes two
    // code units, so both halves have to survive the trip.
    const std::string texts[] = {"", "x", "command=saveScore&uid=P1&score=120&add=0",
                                 "caf\xC3\xA9 \xE2\x82\xAC and \xF0\x9F\x83\x8F", std::string(300, 'q')};
    for (const auto& text : texts) {
        // An empty optional selects the default key, so both the default and an explicit key are
        // covered.
        for (auto key : {std::optional<std::string_view>{}, std::optional<std::string_view>{kOtherKey}}) {
            const std::string scrambled = BasicEncryption::EncryptImmediateFast(text, key);
            for (char c : scrambled)
                EXPECT_NE(std::string_view(key ? *key : BasicEncryption::keyDefault()).find(c), std::string_view::npos);
            EXPECT_EQ(BasicEncryption::DecryptImmediateFast(scrambled, key), text);
        }
    }
}

TEST(BasicEncryption, FillerMakesEachScramblingDifferent) {
    // 40 characters make 160 digits and so 53 fillers, enough that two runs do not come out alike
    // by chance.
    const std::string text(40, 'm');
    const std::string first = BasicEncryption::EncryptImmediateFast(text);
    const std::string second = BasicEncryption::EncryptImmediateFast(text);
    EXPECT_NE(first, second);
    EXPECT_EQ(BasicEncryption::DecryptImmediateFast(first), BasicEncryption::DecryptImmediateFast(second));
}

TEST(BasicEncryption, FormIsFixedDigitByDigit) {
    // "A" is code 65; plus group 0 and the offset 418 gives 483 = 01E3. With a filler f before the third digit,
    // S = 0 1 f E 3, reversed 3 E f 1 0, and each digit becomes the key letter of its value.
    const std::string key = "abcdefghijklmnop";
    const std::string scrambled = BasicEncryption::EncryptImmediateFast("A", key);
    ASSERT_EQ(scrambled.size(), 5u);
    // Index 2 holds the filler, which changes from run to run, so the checks step over it.
    // Unscrambling ignores its value, which is why a fixed "a" works there below.
    EXPECT_EQ(scrambled[0], 'd');
    EXPECT_EQ(scrambled[1], 'o');
    EXPECT_EQ(scrambled.substr(3), "ba");
    EXPECT_EQ(BasicEncryption::DecryptImmediateFast("doaba", key), "A");
}

TEST(BasicEncryption, RefusesWhatIsNotTheScrambledForm) {
    EXPECT_FALSE(BasicEncryption::DecryptImmediateFast("abc!e").has_value());
    EXPECT_FALSE(BasicEncryption::DecryptImmediateFast("xvkq").has_value());  // three digits after the filler
    const std::string scrambled = BasicEncryption::EncryptImmediateFast("hello");
    // "hello" scrambles to 26 letters. With one cut off, 25 letters hold 19 digits and 6 fillers,
    // and 19 does not divide into groups of four.
    EXPECT_FALSE(BasicEncryption::DecryptImmediateFast(scrambled.substr(1)).has_value());
}

TEST(BasicEncryption, KeyAlphabetIsSixteenDistinctLowerCaseLetters) {
    EXPECT_TRUE(BasicEncryption::IsEncryptionKeyValid("abcdefghijklmnop"));
    EXPECT_TRUE(BasicEncryption::IsEncryptionKeyValid(BasicEncryption::keyDefault()));
    // In turn: one letter short, one too many, a capital, a digit, and a repeated letter. A repeat
    // would make two digits look the same and could not be undone.
    for (std::string_view bad :
         {"abcdefghijklmno", "abcdefghijklmnopq", "Abcdefghijklmnop", "0bcdefghijklmnop", "abcdefghijklmnoa"})
        EXPECT_FALSE(BasicEncryption::IsEncryptionKeyValid(bad)) << bad;
    EXPECT_THROW(BasicEncryption::EncryptImmediateFast("x", "aaaaaaaaaaaaaaaa"), ProgrammingError);
}

TEST(BasicEncryption, CodeUnitsPastTheLimitAreRefused) {
    // U+FFFF plus the offset passes 65535 already in the first group.
    EXPECT_THROW(BasicEncryption::EncryptImmediateFast("\xEF\xBF\xBF"), ScrambleError);
    EXPECT_FALSE(BasicEncryption::FitsScrambledForm("a\xEF\xBF\xBF"));
    // The group number adds to the code, so long texts need room too: the largest sum here is 97 +
    // 999 + 418 = 1514, far below 65535.
    EXPECT_TRUE(BasicEncryption::FitsScrambledForm(std::string(1000, 'a')));
}

TEST(BasicEncryption, TheOffsetIsASettingThatBothSidesMustShare) {
    EXPECT_EQ(BasicEncryption::Offset(), BasicEncryption::kDefaultOffset);
    const std::string key = "abcdefghijklmnop";
    BasicEncryption::SetOffset(500);
    const std::string scrambled = BasicEncryption::EncryptImmediateFast("A", key);
    EXPECT_EQ(BasicEncryption::DecryptImmediateFast(scrambled, key), "A");
    // 65 + 500 = 565 = 0235: reversed, the form starts with the digits 5 and 3.
    EXPECT_EQ(scrambled.substr(0, 2), "fd");
    BasicEncryption::SetOffset(BasicEncryption::kDefaultOffset);
    // Read with the wrong offset the text does not fail but comes out different: 565 - 418 = 147
    // instead of 65.
    EXPECT_NE(BasicEncryption::DecryptImmediateFast(scrambled, key), "A");
    EXPECT_THROW(BasicEncryption::SetOffset(42), ProgrammingError);
    EXPECT_THROW(BasicEncryption::SetKeyDefault("short"), ProgrammingError);
}

TEST(BasicEncryption, GroupsOfFourDigits) {
    const std::u16string text = u"AB";
    // Group 0 is the last unit: 'B' 66 + 0 + 418 = 484 = 01E4; group 1 is 'A' 65 + 1 + 418 = 01E4 too.
    EXPECT_EQ(BasicEncryption::GetEncryptedHexString(text, 0), "01E4");
    EXPECT_EQ(BasicEncryption::GetEncryptedHexString(text, 1), "01E4");
    EXPECT_EQ(BasicEncryption::GetDecryptedHexString("01E401E4", 0), u'B');
    EXPECT_EQ(BasicEncryption::GetDecryptedHexString("01E401E4", 4), u'A');
    // This variant takes the total length and counts groups from the end: position 0 of 8 is group
    // 1, so 484 - 418 - 1 = 65, and position 4 is group 0, giving 66. The one above counts from
    // the front.
    EXPECT_EQ(BasicEncryption::GetDecryptedHexString2("01E401E4", 8, 0), u'A');
    EXPECT_EQ(BasicEncryption::GetDecryptedHexString2("01E401E4", 8, 4), u'B');
}

}  // namespace
