#pragma once
// What the backend accepts as a piece of outside text: nothing with control characters (a NUL above all, which
// PostgreSQL would cut the text at), and nothing longer than its limit in bytes.
#include <string_view>

namespace TextRules {

inline bool IsClean(std::string_view text, size_t maxBytes) {
    if (text.size() > maxBytes) return false;
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

// Ids, types and durations: 1 to `maxBytes` letters, digits, "-" and "_".
inline bool IsId(std::string_view text, size_t maxBytes = 64) {
    if (text.empty() || text.size() > maxBytes) return false;
    for (char c : text) {
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

}  // namespace TextRules
