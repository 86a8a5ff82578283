#pragma once
// Parse functions for the list and dictionary texts.
#include "storage/serialize/invariant_text.h"

#include <string>
#include <string_view>

namespace SerializerUtils {

// Every text is itself.
inline bool TryParseString(std::string_view strIn, std::string& strOut) {
    strOut = std::string(strIn);
    return true;
}

// The standard parses: integers with white space and a sign, "True"/"False" in any case, the stored date forms.
bool TryParseInt(std::string_view text, int& value);
bool TryParseLong(std::string_view text, std::int64_t& value);
bool TryParseBool(std::string_view text, bool& value);
bool TryParseDateTime(std::string_view text, DateTime& value);

}  // namespace SerializerUtils
