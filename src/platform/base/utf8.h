#pragma once
// Code points written as UTF-8, for the places that build text one character at a time.
#include <string>

namespace Utf8 {

// `code` appended to `out` in one to four bytes. Whether it is a character at all (a surrogate, a value past
// U+10FFFF) is the caller's to settle.
void Append(std::string& out, char32_t code);

}  // namespace Utf8
