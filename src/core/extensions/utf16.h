#pragma once
// Text is UTF-8 everywhere, but a few stored forms and keys are defined over UTF-16 code units. These convert
// between the two. Malformed UTF-8 reads as U+FFFD; an unpaired surrogate writes as U+FFFD.
#include <string>
#include <string_view>

namespace Utf16 {

std::u16string FromUtf8(std::string_view text);
std::string ToUtf8(std::u16string_view units);
// The code points of a UTF-8 text, each malformed byte read as U+FFFD.
std::u32string CodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view points);

}  // namespace Utf16
