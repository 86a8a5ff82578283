/*
 * Converts text between UTF-8, UTF-16 units and code points. Both readers of UTF-8 loop over one
 * decoder, which checks a sequence and moves the caller's offset past it; the writers substitute
 * U+FFFD for values that are not characters. Nothing here fails or throws on bad text, and no
 * state is kept between calls.
 */
#include "core/extensions/utf16.h"

#include "platform/base/utf8.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point that starts at `at`, moving `at` past it.
char32_t Decode(std::string_view text, size_t& at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int length;
    char32_t code;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07;
    } else {
        ++at;
        return kReplacement;
    }
    // A sequence cut off by the end of the text consumes one byte, so the bytes left are read
    // again: E2 82 at the end gives two U+FFFD.
    if (at + static_cast<size_t>(length) > text.size()) {
        ++at;
        return kReplacement;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + static_cast<size_t>(i));
        if ((next & 0xC0) != 0x80) {
            ++at;
            return kReplacement;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x02, 0x82, 0x20AC.
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // The table is indexed by sequence length, so E0 80 80 (code 0, below 0x800) is refused.
    if (code < kSmallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
        ++at;
        return kReplacement;
    }
    at += static_cast<size_t>(length);
    return code;
}

}  // namespace

std::u32string Utf16::CodePoints(std::string_view text) {
    std::u32string points;
    for (size_t at = 0; at < text.size();) points += Decode(text, at);
    return points;
}

std::string Utf16::FromCodePoints(std::u32string_view points) {
    std::string text;
    for (char32_t code : points)
        Utf8::Append(text, code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ? kReplacement : code);
    return text;
}

std::u16string Utf16::FromUtf8(std::string_view text) {
    std::u16string units;
    for (size_t at = 0; at < text.size();) {
        const char32_t code = Decode(text, at);
        if (code < 0x10000) {
            units += static_cast<char16_t>(code);
        } else {
            // U+1F600 leaves 0xF600 after the subtraction, giving the units D83D and DE00.
            units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
    }
    return units;
}

std::string Utf16::ToUtf8(std::u16string_view units) {
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            Utf8::Append(text, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            // The low half was used with the high one; without this step it would be read again as
            // unpaired.
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            Utf8::Append(text, kReplacement);
        } else {
            Utf8::Append(text, unit);
        }
    }
    return text;
}
