#pragma once
// The reversible text scrambler. It turns a text into a longer string of lower-case letters and back, to keep values
// out of casual sight (the leaderboard queries travel scrambled in one parameter, a season record keeps two numbers
// scrambled). It is not encryption in any strong sense: anyone with the key alphabet and the offset reads it.
//
//     std::string x = BasicEncryption::EncryptImmediateFast("command=getLeaderboard&leaderboard=abc");
//     std::optional<std::string> query = BasicEncryption::DecryptImmediateFast(x);
//
// The scrambled form is shared with the leaderboard server and with records already stored, so the key alphabet
// and the offset must be the same on every side. Both are settings with documented defaults (`kDefaultKey`,
// `kDefaultOffset`) that the app may replace at start-up; neither is ever logged. Text is UTF-8; the scrambler
// works on its UTF-16 code units, so a character outside the basic plane takes two groups. Each unit, plus its
// group number and the offset, must stay below 65536: a longer text raises a `ScrambleError`.
//
// Besides the immediate pair, the shared instance (`Instance()`, a component on an object kept across scenes)
// spreads the same work over frames, `CHARACTER_THRESHOLD` items a frame, and reports through a callback. One such
// run at a time: a request while busy is logged and answered at once with the unchanged input. Every run answers
// exactly once.
#include "platform/scene/component.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// A text too long for the scrambled form.
class ScrambleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BasicEncryption : public Component {
public:
    using ReturnFunction = std::function<void(const std::string& returnString)>;

    // The digit alphabet: upper-case hexadecimal, a digit's value is its index.
    static constexpr std::string_view bases = "0123456789ABCDEF";
    // The slice of a frame-spread pass, and the longest text the form-data flow scrambles at once.
    static constexpr int CHARACTER_THRESHOLD = 200;
    // The defaults of the two settings.
    static constexpr std::string_view kDefaultKey = "xvkqmtgrwabdnpcs";
    static constexpr int kDefaultOffset = 418;

    // The key alphabet used when a caller names none: 16 distinct lower-case letters, letter i standing for the
    // digit of value i.
    static const std::string& keyDefault();
    static void SetKeyDefault(std::string key);
    // Added to every code unit before it is written as four digits: a positive number of three digits.
    static int Offset();
    static void SetOffset(int offset);

    // Scrambles `input` with `keyOverride`, or the default key alphabet. The filler digits are random, so the same
    // text scrambles differently each time; every result unscrambles to the same text.
    static std::string EncryptImmediateFast(std::string_view input, std::optional<std::string_view> keyOverride = {});
    // The exact inverse with the same key alphabet. None when `input` is not in the scrambled form (a character that
    // is neither a key letter nor a digit, or a digit count that is not a whole number of groups).
    static std::optional<std::string> DecryptImmediateFast(std::string_view input,
                                                           std::optional<std::string_view> keyOverride = {});
    // True only for exactly 16 characters, each a lower-case letter a to z, no two alike.
    static bool IsEncryptionKeyValid(std::string_view key);
    // Whether every code unit of the text, plus its group number and the offset, stays within four digits.
    static bool FitsScrambledForm(std::string_view input);

    // The four digits of group `idx`: the code unit `idx` from the end, plus `idx` and the offset.
    static std::string GetEncryptedHexString(std::u16string_view input, int idx);
    // The code unit of the four-digit group that starts at digit `idx` of a digit string.
    static char16_t GetDecryptedHexString(std::string_view input, int idx);
    // The code unit of the group that ends `idx` digits before the end of the first `charCount` digits.
    static char16_t GetDecryptedHexString2(std::string_view buffer, int charCount, int idx);

    // --- The shared instance ---
    // Made on first use, on an object named "BasicEncryption" kept across scenes; needs the engine.
    static BasicEncryption& Instance();

    // The same as `EncryptImmediateFast` with the default key alphabet.
    std::string encryptImmediate(std::string_view input) const;
    // Frame-spread scrambling and unscrambling with the default key alphabet; the result goes to the callback. A
    // text that cannot be scrambled, or is not in the scrambled form, is logged and answered with the empty text.
    void encrypt(std::string input, ReturnFunction returnOnEncryptionComplete);
    void decrypt(std::string input, ReturnFunction returnOnDecryptionComplete);
    bool _pIsBusy() const { return _isBusy; }

    // The routines behind them: each ends by calling the stored completion callback.
    Routine Encrypt(std::string input);
    Routine Decrypt(std::string input);
    void encrpytionComplete(const std::string& returnString);
    void decrpytionComplete(const std::string& returnString);

    ReturnFunction returnOnEncryptionComplete;
    ReturnFunction returnOnDecryptionComplete;

private:
    static char RandomDigit();

    bool _isBusy = false;
};
