/*
 * Scrambles text into letters of a 16-letter key and back. Encryption takes the UTF-16 units from
 * last to first, adds position and offset to each, writes four base-16 digits per unit, mixes in
 * random filler, reverses the whole and swaps each digit for a key letter. Decryption undoes these
 * steps in the opposite order. The default key and the offset are process-wide settings, so a text
 * can be read back only under the key and offset it was made with.
 */
#include "core/encryption/basic_encryption.h"

#include "core/extensions/utf16.h"
#include "platform/base/programming_error.h"

#include <algorithm>
#include <random>

namespace {

std::string_view KeyOrDefault(std::optional<std::string_view> keyOverride) {
    // Without an override the view points into the stored default key, so it must not be used
    // after SetKeyDefault replaces that string.
    return keyOverride ? *keyOverride : std::string_view(BasicEncryption::keyDefault());
}

std::string& KeySetting() {
    static std::string key(BasicEncryption::kDefaultKey);
    return key;
}

int& OffsetSetting() {
    static int offset = BasicEncryption::kDefaultOffset;
    return offset;
}

}  // namespace

const std::string& BasicEncryption::keyDefault() {
    return KeySetting();
}

void BasicEncryption::SetKeyDefault(std::string key) {
    // The message never holds the key: it is a setting kept out of the log.
    Require(IsEncryptionKeyValid(key), "[BasicEncryption] a key alphabet is 16 distinct lower-case letters");
    KeySetting() = std::move(key);
}

int BasicEncryption::Offset() {
    return OffsetSetting();
}

void BasicEncryption::SetOffset(int offset) {
    Require(offset >= 100 && offset <= 999, "[BasicEncryption] the offset is a positive number of three digits");
    OffsetSetting() = offset;
}

std::string BasicEncryption::GetEncryptedHexString(std::u16string_view input, int idx) {
    Require(idx >= 0 && static_cast<size_t>(idx) < input.size(), "[BasicEncryption] no such group");
    // Here idx counts units from the end. With offset 100, "AB" gives 66 + 0 + 100 = 166 for group
    // 0 and 65 + 1 + 100 = 166 for group 1, so neighbouring letters can share a code.
    const size_t value = input[input.size() - 1 - static_cast<size_t>(idx)] + static_cast<size_t>(idx) + Offset();
    // Four base-16 digits hold at most 0xFFFF; a larger sum would lose its top part and could not
    // be undone.
    if (value >= 0x10000) throw ScrambleError("[BasicEncryption] text too long to scramble");
    std::string digits;
    for (int shift = 12; shift >= 0; shift -= 4) digits.push_back(bases[(value >> shift) & 0xF]);
    return digits;
}

char16_t BasicEncryption::GetDecryptedHexString(std::string_view input, int idx) {
    Require(idx >= 0 && static_cast<size_t>(idx) + 4 <= input.size(), "[BasicEncryption] no such group");
    unsigned value = 0;
    for (size_t k = 0; k < 4; ++k) {
        const size_t digit = bases.find(input[static_cast<size_t>(idx) + k]);
        if (digit == std::string_view::npos) throw ScrambleError("[BasicEncryption] not a scrambled text");
        value = value * 16 + static_cast<unsigned>(digit);
    }
    // Unlike in GetEncryptedHexString, idx is a digit position, so idx / 4 is the group number.
    // The value 166 at position 4 with offset 100 gives 166 - 1 - 100 = 65, "A". The mask keeps a
    // subtraction that wraps below zero within 16 bits.
    return static_cast<char16_t>((value - static_cast<unsigned>(idx / 4) - static_cast<unsigned>(Offset())) & 0xFFFF);
}

char16_t BasicEncryption::GetDecryptedHexString2(std::string_view buffer, int charCount, int idx) {
    // Here idx is a digit distance from the end. With charCount 8, idx 0 reads position 4, the
    // last group, which holds the first character of the text.
    return GetDecryptedHexString(buffer.substr(0, static_cast<size_t>(charCount)), charCount - 4 - idx);
}

bool BasicEncryption::FitsScrambledForm(std::string_view input) {
    const std::u16string units = Utf16::FromUtf8(input);
    for (size_t g = 0; g < units.size(); ++g)
        if (units[units.size() - 1 - g] + g + static_cast<size_t>(Offset()) >= 0x10000) return false;
    return true;
}

char BasicEncryption::RandomDigit() {
    // Filler needs no reproducible sequence, so it comes from a generator of its own rather than the shared one.
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> digit(0, 15);
    return bases[static_cast<size_t>(digit(generator))];
}

std::string BasicEncryption::encryptImmediate(std::string_view input) const {
    return EncryptImmediateFast(input);
}

std::string BasicEncryption::EncryptImmediateFast(std::string_view input, std::optional<std::string_view> keyOverride) {
    const std::string_view key = KeyOrDefault(keyOverride);
    Require(IsEncryptionKeyValid(key), "[BasicEncryption] invalid key alphabet");
    const std::u16string units = Utf16::FromUtf8(input);
    const size_t length = units.size();

    // Four digits a group; group g holds the g-th unit counted from the end.
    std::string digits;
    digits.reserve(length * 4);
    for (size_t g = 0; g < length; ++g) digits += GetEncryptedHexString(units, static_cast<int>(g));

    // A random filler digit goes in front of every digit whose index leaves 2 when divided by 3.
    std::string spread;
    spread.reserve(digits.size() + digits.size() / 3);
    for (size_t k = 0; k < digits.size(); ++k) {
        // Digits d0 to d7 become d0 d1 r d2 d3 d4 r d5 d6 d7, with r the filler. Filler thus sits
        // at the positions that leave 2 when divided by 4, which is how decryption finds it.
        if (k % 3 == 2) spread.push_back(RandomDigit());
        spread.push_back(digits[k]);
    }

    std::reverse(spread.begin(), spread.end());
    // The lookup cannot fail, since both the digits and the filler are drawn from bases.
    for (char& c : spread) c = key[bases.find(c)];
    return spread;
}

std::optional<std::string> BasicEncryption::DecryptImmediateFast(std::string_view input,
                                                                 std::optional<std::string_view> keyOverride) {
    const std::string_view key = KeyOrDefault(keyOverride);
    // A bad key gives no result here, whereas encryption treats it as a programming error.
    if (!IsEncryptionKeyValid(key)) return std::nullopt;

    std::string text(input);
    for (char& c : text) {
        const size_t index = key.find(c);
        // A character outside the key stays as it is; the check against bases further down decides
        // whether the digits are usable.
        if (index != std::string_view::npos) c = bases[index];
    }
    // The reversal must come before the filler is dropped, because filler positions are counted
    // from the unreversed start.
    std::reverse(text.begin(), text.end());

    std::string digits;
    digits.reserve(text.size());
    for (size_t p = 0; p < text.size(); ++p)
        if (p % 4 != 2) digits.push_back(text[p]);
    if (digits.size() % 4 != 0) return std::nullopt;

    // Checked before decoding, so that GetDecryptedHexString does not throw on a foreign character
    // and bad input ends as an empty optional.
    if (digits.find_first_not_of(bases) != std::string::npos) return std::nullopt;
    const size_t groups = digits.size() / 4;
    std::u16string units(groups, u'\0');
    // Group q holds the q-th unit from the end, so it is stored counting back from the last place.
    for (size_t q = 0; q < groups; ++q) units[groups - 1 - q] = GetDecryptedHexString(digits, static_cast<int>(q * 4));
    return Utf16::ToUtf8(units);
}

bool BasicEncryption::IsEncryptionKeyValid(std::string_view key) {
    if (key.size() != 16) return false;
    bool seen[26] = {};
    for (char c : key) {
        // The range test comes first because it guards the index into seen. Distinct letters are
        // needed for the swap to be reversible.
        if (c < 'a' || c > 'z' || seen[c - 'a']) return false;
        seen[c - 'a'] = true;
    }
    return true;
}
