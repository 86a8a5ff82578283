#include "core/enums/enum_utils.h"

#include "platform/base/number_text.h"

namespace EnumUtils::detail {

namespace {

std::string_view Trimmed(std::string_view text) {
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

std::optional<std::int64_t> ParseEnumText(const EnumTable& table, std::string_view input, bool ignoreCase) {
    std::string_view text = Trimmed(input);
    if (text.empty()) return std::nullopt;
    if (std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '-' || text.front() == '+')
        return NumberText::ParseInt64(text);
    std::int64_t combined = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        std::string_view name = Trimmed(text.substr(start, comma - start));
        auto value = ignoreCase ? table.ValueOfIgnoringCase(name) : table.ValueOf(name);
        if (!value) return std::nullopt;
        combined |= *value;
        start = comma + 1;
    }
    return combined;
}

}  // namespace EnumUtils::detail
