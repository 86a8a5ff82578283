#pragma once
// Whether a text (a player's name, typically) matches any pattern of the profanity list that ships with the game,
// text/bad_word_regexes.txt: one regular expression a line, matched anywhere and in any letter case once every
// white-space character has been taken out of the text, so letters spaced apart are tested as one word.
//
//     int index = -1;
//     if (ProfanityChecker::ContainsProfanity(name, index)) RefuseName();
//
// A missing list blocks no name: each check logs and answers false.
#include <memory>
#include <string_view>

class ProfanityChecker {
public:
    static constexpr std::string_view REGEXES_RESOURCE_PATH = "bad_word_regexes";
    static constexpr std::string_view LOG_TAG = "[ProfanityChecker] ";

    static bool ContainsProfanity(std::string_view text);
    // `index` is the position of the matching pattern among the list's non-empty lines, -1 when none matched.
    static bool ContainsProfanity(std::string_view text, int& index);

    // Checks against the list in this text from now on, in place of the shipped one.
    static void UsePatterns(std::string_view listText);

private:
    struct Patterns;
    static std::unique_ptr<Patterns>& _regexes();
    static void LoadRegexes();
};
