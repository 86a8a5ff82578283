#pragma once
// The reversible text scrambler. It turns a text into a longer string of lower-case letters and back, to keep values
// out of casual sight (the leaderboard queries travel scrambled in one parameter, a season record keeps two numbers
// scrambled). It is not encryption in any strong sense: anyone with the key alphabet reads it.
//
//     std::string x = BasicEncryption::EncryptImmediateFast("command=getLeaderboard&leaderboard=abc");
//     std::optional<std::string> query = BasicEncryption::DecryptImmediateFast(x);
//
// The scrambled form is shared with the leaderboard server and with records already stored, so the key alphabet
// and the offset must be the same on every side. Text is UTF-8; the scrambler works on its UTF-16 code units, so a
// character outside the basic plane takes two groups. Each unit, plus its group number and the offset, must stay
// below 65536.
#include <optional>
#include <string>
#include <string_view>

class BasicEncryption {
public:
    // The digit alphabet: upper-case hexadecimal, a digit's value is its index.
    static constexpr std::string_view bases = "0123456789ABCDEF";
    // Added to every code unit before it is written as four digits.
    static constexpr int kOffset = 418;

    // The key alphabet used when a caller names none: 16 distinct lower-case letters, letter i standing for the
    // digit of value i. It is a setting of the system; every side that reads or writes the form must agree on it.
    static const std::string& keyDefault();
    static void SetKeyDefault(std::string key);

    // Scrambles `input` with `keyOverride`, or the default key alphabet. The filler digits are random, so the same
    // text scrambles differently each time; every result unscrambles to the same text. A code unit that would pass
    // the limit is a programming error.
    static std::string EncryptImmediateFast(std::string_view input, std::optional<std::string_view> keyOverride = {});

    // The exact inverse with the same key alphabet. None when `input` is not in the scrambled form (a character that
    // is neither a key letter nor a digit, or a digit count that is not a whole number of groups).
    static std::optional<std::string> DecryptImmediateFast(std::string_view input,
                                                           std::optional<std::string_view> keyOverride = {});

    // True only for exactly 16 characters, each a lower-case letter a to z, no two alike.
    static bool IsEncryptionKeyValid(std::string_view key);
};
