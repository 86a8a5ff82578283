/*
 * Checks a word filter that holds one process-wide list of regular expressions, matches text
 * regardless of case and spacing, and can report the index of the pattern that matched. Two tests
 * swap in small lists of their own and put the built-in one back through a scope guard, because
 * the last test uses whichever list is loaded.
 */
#include "services/settings/profanity_checker.h"
#include "support/log_lines.h"

#include "platform/files/files.h"

#include <gtest/gtest.h>

namespace {

// A list given to the checker stays for the rest of the process: the shipped one comes back when this goes.
struct ShippedListAfter {
    ~ShippedListAfter() {
        ProfanityChecker::UsePatterns(Files::Read(FileRoot::BuiltIn, "text/bad_word_regexes.txt").value_or(""));
    }
};

}  // namespace

TEST(ProfanityChecker, ReadsOnePatternALineAndTheLaterMatchWins) {
    ShippedListAfter shipped;
    // Carriage returns are dropped and the blank line takes no index, so "ab+c" is pattern 0 and
    // "x[yz]" is pattern 1.
    ProfanityChecker::UsePatterns("ab+c\r\n\r\nx[yz]\n");
    int index = 7;
    EXPECT_FALSE(ProfanityChecker::ContainsProfanity("", index));
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(ProfanityChecker::ContainsProfanity("Mr X Z", index));
    EXPECT_EQ(index, 1);
    // Without its blanks and in lower case this is "abbc", which "ab+c" matches.
    EXPECT_TRUE(ProfanityChecker::ContainsProfanity("a b\tB  c", index));
    EXPECT_EQ(index, 0);
    // Both patterns match here, "abc" by 0 and "xy" by 1, and the higher index is reported.
    EXPECT_TRUE(ProfanityChecker::ContainsProfanity("abcxy", index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(ProfanityChecker::ContainsProfanity("Quibby", index));
    EXPECT_EQ(index, -1);
}

TEST(ProfanityChecker, ABlankListMatchesNothingQuietly) {
    ShippedListAfter shipped;
    LogLines log;
    // If a blank line became an empty pattern, it would match any text.
    ProfanityChecker::UsePatterns("\n\r\n\n");
    EXPECT_FALSE(ProfanityChecker::ContainsProfanity("anything"));
    EXPECT_TRUE(log.errors.empty());
}

TEST(ProfanityChecker, TheShippedListCatchesSpacedOutWordsInAnyCase) {
    int index = -1;
    EXPECT_TRUE(ProfanityChecker::ContainsProfanity("Sh 1 T Head", index));
    EXPECT_GE(index, 0);
    // U+00A0 is the no-break space, which must be skipped like an ordinary one.
    EXPECT_TRUE(ProfanityChecker::ContainsProfanity("F\u00a0U C K"));
    for (const char* name : {"Quibby", "Pat", "Ashley", "Cocktail", "Dickens"})
        EXPECT_FALSE(ProfanityChecker::ContainsProfanity(name)) << name;
}
