#include "core/enums/enum_utils.h"

#include "core/utilities/text_compare.h"
#include "platform/base/number_text.h"

namespace EnumUtils::detail {

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

std::optional<std::int64_t> ParseEnumText(const EnumTable& table, std::string_view input, bool ignoreCase) {
    std::string_view text = Utils::TrimWhiteSpace(input);
    if (text.empty()) return std::nullopt;
    if (std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '-' || text.front() == '+')
        return NumberText::ParseInt64(text);
    std::int64_t combined = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        std::string_view name = Utils::TrimWhiteSpace(text.substr(start, comma - start));
        auto value = ignoreCase ? table.ValueOfIgnoringCase(name) : table.ValueOf(name);
        if (!value) return std::nullopt;
        combined |= *value;
        start = comma + 1;
    }
    return combined;
}

}  // namespace EnumUtils::detail
