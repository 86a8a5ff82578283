#pragma once
// Percent-encoding of query values: every byte but the unreserved letters, digits and "-._~" becomes %XX.
// Unescaping also reads "+" as a space, as form data writes it; a malformed escape stays as it is.
#include <string>
#include <string_view>

namespace Url {

std::string Escape(std::string_view text);
std::string Unescape(std::string_view text);

}  // namespace Url
