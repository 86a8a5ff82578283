#include "core/encryption/basic_encryption.h"

#include "platform/base/programming_error.h"

#include <algorithm>
#include <random>

namespace {

constexpr std::string_view kBuiltInKey = "xvkqmtgrwabdnpcs";
constexpr char32_t kReplacement = 0xFFFD;

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next >> 6) == 2;
            code = (code << 6) | (next & 0x3F);
        }
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!valid || code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) {
            units.push_back(static_cast<char16_t>(kReplacement));
            ++i;
            continue;
        }
        i += length;
        if (code < 0x10000) {
            units.push_back(static_cast<char16_t>(code));
        } else {
            code -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        }
    }
    return units;
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

std::string ToUtf8(const std::u16string& units) {
    std::string text;
    text.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] < 0xE000) {
            AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit < 0xE000) {
            AppendUtf8(text, kReplacement);
        } else {
            AppendUtf8(text, unit);
        }
    }
    return text;
}

std::string_view KeyOrDefault(std::optional<std::string_view> keyOverride) {
    return keyOverride ? *keyOverride : std::string_view(BasicEncryption::keyDefault());
}

}  // namespace

const std::string& BasicEncryption::keyDefault() {
    static std::string key(kBuiltInKey);
    return key;
}

void BasicEncryption::SetKeyDefault(std::string key) {
    Require(IsEncryptionKeyValid(key), "[BasicEncryption] a key alphabet is 16 distinct lower-case letters");
    const_cast<std::string&>(keyDefault()) = std::move(key);
}

std::string BasicEncryption::EncryptImmediateFast(std::string_view input, std::optional<std::string_view> keyOverride) {
    const std::string_view key = KeyOrDefault(keyOverride);
    Require(IsEncryptionKeyValid(key), "[BasicEncryption] invalid key alphabet");
    const std::u16string units = ToUtf16(input);
    const size_t length = units.size();

    // Four digits a group; group g holds the g-th unit counted from the end.
    std::string digits;
    digits.reserve(length * 4);
    for (size_t g = 0; g < length; ++g) {
        const size_t value = units[length - 1 - g] + g + kOffset;
        Require(value < 0x10000, "[BasicEncryption] text too long to scramble");
        for (int shift = 12; shift >= 0; shift -= 4) digits.push_back(bases[(value >> shift) & 0xF]);
    }

    // A random filler digit goes in front of every digit whose index leaves 2 when divided by 3.
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> digit(0, 15);
    std::string spread;
    spread.reserve(digits.size() + digits.size() / 3);
    for (size_t k = 0; k < digits.size(); ++k) {
        if (k % 3 == 2) spread.push_back(bases[digit(generator)]);
        spread.push_back(digits[k]);
    }

    std::reverse(spread.begin(), spread.end());
    for (char& c : spread) c = key[bases.find(c)];
    return spread;
}

std::optional<std::string> BasicEncryption::DecryptImmediateFast(std::string_view input,
                                                                 std::optional<std::string_view> keyOverride) {
    const std::string_view key = KeyOrDefault(keyOverride);
    if (!IsEncryptionKeyValid(key)) return std::nullopt;

    std::string text(input);
    for (char& c : text) {
        const size_t index = key.find(c);
        if (index != std::string_view::npos) c = bases[index];
    }
    std::reverse(text.begin(), text.end());

    std::string digits;
    digits.reserve(text.size());
    for (size_t p = 0; p < text.size(); ++p)
        if (p % 4 != 2) digits.push_back(text[p]);
    if (digits.size() % 4 != 0) return std::nullopt;

    const size_t groups = digits.size() / 4;
    std::u16string units(groups, u'\0');
    for (size_t q = 0; q < groups; ++q) {
        unsigned value = 0;
        for (size_t k = 0; k < 4; ++k) {
            const size_t digit = bases.find(digits[q * 4 + k]);
            if (digit == std::string_view::npos) return std::nullopt;
            value = value * 16 + static_cast<unsigned>(digit);
        }
        units[groups - 1 - q] = static_cast<char16_t>((value - q - kOffset) & 0xFFFF);
    }
    return ToUtf8(units);
}

bool BasicEncryption::IsEncryptionKeyValid(std::string_view key) {
    if (key.size() != 16) return false;
    bool seen[26] = {};
    for (char c : key) {
        if (c < 'a' || c > 'z' || seen[c - 'a']) return false;
        seen[c - 'a'] = true;
    }
    return true;
}
