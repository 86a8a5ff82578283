/*
 * Adapts the optional-returning parsers to the bool-and-reference shape the list and dictionary
 * serializers take. The output is assigned on failure too, to 0, false or a default DateTime, so a
 * caller's earlier value doesn't survive a failed parse.
 */
#include "storage/serialize/serializer_utils.h"

#include "platform/base/number_text.h"

namespace SerializerUtils {

bool TryParseInt(std::string_view text, int& value) {
    auto parsed = NumberText::ParseInt(text);
    value = parsed.value_or(0);
    return parsed.has_value();
}

bool TryParseLong(std::string_view text, std::int64_t& value) {
    auto parsed = NumberText::ParseInt64(text);
    value = parsed.value_or(0);
    return parsed.has_value();
}

bool TryParseBool(std::string_view text, bool& value) {
    auto parsed = InvariantText::ParseBool(text);
    value = parsed.value_or(false);
    return parsed.has_value();
}

bool TryParseDateTime(std::string_view text, DateTime& value) {
    auto parsed = InvariantText::ParseDateTime(text);
    value = parsed.value_or(DateTime());
    return parsed.has_value();
}

}  // namespace SerializerUtils
