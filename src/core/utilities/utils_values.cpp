// The checks, patterns and run-time parsing of Utils.
#include "core/utilities/utils.h"

#include "core/utilities/text_compare.h"
#include "platform/base/number_text.h"

#include <cctype>
#include <limits>

namespace {

// A static inside a function is made on first use, so a source can be set even while other static
// objects are still being built. It is empty until SetLocalisedTextSource fills it.
Utils::DGetLocalisedText& LocalisedTextSource() {
    static Utils::DGetLocalisedText source;
    return source;
}

// The standard parsers: bool is "True" or "False" in any case with white space around, char exactly one
// character, and integers a sign and decimal digits within the type's range.
bool ParseBool(std::string_view text, bool& out) {
    const std::string_view word = Utils::TrimWhiteSpace(text);
    // Both "false" and unreadable text leave `out` false; only the return value tells them apart.
    out = Utils::EqualsIgnoringCase(word, "true");
    return out || Utils::EqualsIgnoringCase(word, "false");
}

// Nothing is trimmed, so a single space is a valid char, while a character that takes several
// bytes fails.
bool ParseChar(std::string_view text, char& out) {
    out = text.size() == 1 ? text[0] : '\0';
    return text.size() == 1;
}

// Reads through the widest integer of the same signedness and then narrows, so one template serves
// every width. For int8_t the text "200" reads as 200, is above 127 and fails; for uint8_t it
// passes.
template <typename Int>
bool ParseInteger(std::string_view text, Int& out) {
    // Set first, so that each early return leaves zero behind.
    out = Int{};
    // The branches are kept apart because an int64 cannot hold the upper half of the uint64 range,
    // and so that each comparison stays within one signedness.
    if constexpr (std::is_signed_v<Int>) {
        auto value = NumberText::ParseInt64(text);
        if (!value || *value < std::numeric_limits<Int>::min() || *value > std::numeric_limits<Int>::max())
            return false;
        out = static_cast<Int>(*value);
    } else {
        auto value = NumberText::ParseUInt64(text);
        if (!value || *value > std::numeric_limits<Int>::max()) return false;
        out = static_cast<Int>(*value);
    }
    return true;
}

bool ParseFloat(std::string_view text, float& out) {
    const auto value = NumberText::ParseFloat(text);
    out = value.value_or(0.0f);
    return value.has_value();
}

bool ParseDouble(std::string_view text, double& out) {
    const auto value = NumberText::ParseDouble(text);
    out = value.value_or(0.0);
    return value.has_value();
}

// Nothing unless the type is exactly T; then the text parsed with T's parser: the value, or T's zero on failure.
template <typename T>
std::optional<bool> LF_CheckPrimitiveType(const std::type_info& valueType, std::string_view valueStr,
                                          const Utils::DTryParseValue<T>& parse, std::any& valueOut) {
    // The three answers matter to TryParseValue: nullopt means "try the next type", while true and
    // false both mean "this was the type" and end its search.
    if (valueType != typeid(T)) return std::nullopt;
    T value{};
    const bool parsed = parse(valueStr, value);
    valueOut = parsed ? value : T{};
    return parsed;
}

}  // namespace

// The common end of the Assert_IsSet checks. A set value clears an earlier message, so `message`
// reflects the latest check alone; the list is only ever added to, which lets a caller collect the
// failures of many checks.
bool Utils::Detail::Report(bool isSet, std::string_view fieldName, std::optional<std::string>& message,
                           std::vector<std::string>* addMessageToList, std::string_view messagePrefix) {
    if (isSet) {
        message.reset();
        return true;
    }
    message = "\"" + FormatLikeInspectorVariable(fieldName) + "\" is not set";
    // The prefix goes into the list entry only; `message` stays without it.
    if (addMessageToList) addMessageToList->push_back(std::string(messagePrefix) + *message);
    return false;
}

bool Utils::Assert_IsSet(std::string_view value, std::string_view fieldName, std::optional<std::string>& message,
                         std::vector<std::string>* addMessageToList, std::string_view messagePrefix) {
    return Detail::Report(!value.empty(), fieldName, message, addMessageToList, messagePrefix);
}

bool Utils::Assert_IsSet(const Color& value, std::string_view fieldName, std::optional<std::string>& message,
                         std::vector<std::string>* addMessageToList, std::string_view messagePrefix) {
    // The squared length over all four channels decides, so transparent black is unset but opaque
    // black, with a = 1, is set. The limit is about 1e-10, which a lone channel reaches at about
    // 0.00001. Because the comparison is negated, a NaN channel counts as set.
    const float squared = value.r * value.r + value.g * value.g + value.b * value.b + value.a * value.a;
    return Detail::Report(!(squared < 9.9999994e-11f), fieldName, message, addMessageToList, messagePrefix);
}

bool Utils::Assert_LocNodeValid(std::string_view locNode, std::string_view fieldName,
                                std::optional<std::string>& message, std::vector<std::string>* addMessageToList,
                                std::string_view messagePrefix) {
    // An empty node is reported as not set and goes no further, so one call adds at most one
    // message to the list.
    if (!Assert_IsSet(locNode, fieldName, message, addMessageToList, messagePrefix)) return false;
    const DGetLocalisedText& lookup = LocalisedTextSource();
    // With no source installed nothing can be looked up, and any text that is not empty passes.
    // Otherwise the lookup signals an unknown node by returning exactly this marker text.
    if (!lookup || lookup(locNode) != "MISSING_NODE") return true;
    message = "\"" + FormatLikeInspectorVariable(fieldName) + "\" is set to a missing localisation node: \"" +
              std::string(locNode) + "\"";
    if (addMessageToList) addMessageToList->push_back(std::string(messagePrefix) + *message);
    return false;
}

// Replaces the source for all later checks; passing an empty function turns the lookup off again.
void Utils::SetLocalisedTextSource(DGetLocalisedText source) {
    LocalisedTextSource() = std::move(source);
}

// Gives one part more than there are wildcards, keeping empty ones: "a*b*" becomes "a", "b" and
// "". An empty pattern gives one empty part, so the result is never empty.
std::vector<std::string> Utils::GetWildcardPatternParts(std::string_view pattern, char wildcard) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = pattern.find(wildcard); at != std::string_view::npos; at = pattern.find(wildcard, start)) {
        parts.emplace_back(pattern.substr(start, at - start));
        start = at + 1;
    }
    parts.emplace_back(pattern.substr(start));
    return parts;
}

// The first part is tied to the start of the text, the last to its end, and those between must
// follow in order without overlapping. A list with no parts matches nothing.
bool Utils::TextMatchesWildcardPattern(std::string_view text, const std::vector<std::string>& patternParts) {
    if (patternParts.empty() || !text.starts_with(patternParts.front())) return false;
    // Without a wildcard the pattern is the whole text.
    if (patternParts.size() == 1) return text == patternParts.front();
    size_t pos = patternParts.front().size();
    // Taking the leftmost find leaves the most text for the parts that follow, so no earlier
    // choice ever has to be undone. An empty part, from two wildcards side by side, is found at
    // `pos` and moves nothing.
    for (size_t i = 1; i + 1 < patternParts.size(); ++i) {
        const size_t found = text.find(patternParts[i], pos);
        if (found == std::string_view::npos) return false;
        pos = found + patternParts[i].size();
    }
    // The last part may not overlap what the earlier parts matched.
    const std::string& last = patternParts.back();
    // For "ab*ba" and the text "aba", `pos` is 2 and the last part needs 2 more, but the text has
    // only 3 characters, so it fails although it ends with "ba".
    return text.size() >= pos + last.size() && text.ends_with(last);
}

bool Utils::TextMatchesWildcardPattern(std::string_view text, std::string_view pattern, char wildcard) {
    return TextMatchesWildcardPattern(text, GetWildcardPatternParts(pattern, wildcard));
}

// On success `valueOut` holds exactly the type asked for, so std::any_cast must name that same
// type.
bool Utils::TryParseValue(const std::type_info* valueType, std::string_view valueStr, std::any& valueOut) {
    valueOut.reset();
    if (!valueType) return false;
    const std::type_info& type = *valueType;
    // Comes before the test for empty text because an empty string is a valid string value.
    if (type == typeid(std::string)) {
        valueOut = std::string(valueStr);
        return true;
    }
    // This failure leaves `valueOut` without a value, whereas text that a parser rejects leaves
    // the type's zero in it.
    if (valueStr.empty()) return false;
    // In this order; the first type that matches ends the search.
    std::optional<bool> parsed;
    // `!parsed` asks whether an answer exists, not whether it is true, so a failed parse also
    // stops the later lines.
    if (!parsed) parsed = LF_CheckPrimitiveType<bool>(type, valueStr, ParseBool, valueOut);
    if (!parsed) parsed = LF_CheckPrimitiveType<char>(type, valueStr, ParseChar, valueOut);
    if (!parsed) parsed = LF_CheckPrimitiveType<std::uint8_t>(type, valueStr, ParseInteger<std::uint8_t>, valueOut);
    if (!parsed) parsed = LF_CheckPrimitiveType<std::int8_t>(type, valueStr, ParseInteger<std::int8_t>, valueOut);
    if (!parsed) parsed = LF_CheckPrimitiveType<std::int16_t>(type, valueStr, ParseInteger<std::int16_t>, valueOut);
    if (!parsed) parsed = LF_CheckPrimitiveType<std::uint16_t>(type, valueStr, ParseInteger<std::uint16_t>, valueOut);
    if (!parsed) parsed = LF_CheckPrimitiveType<std::int32_t>(type, valueStr, ParseInteger<std::int32_t>, valueOut);
    if (!parsed) parsed = LF_CheckPrimitiveType<std::uint32_t>(type, valueStr, ParseInteger<std::uint32_t>, valueOut);
    if (!parsed) parsed = LF_CheckPrimitiveType<std::int64_t>(type, valueStr, ParseInteger<std::int64_t>, valueOut);
    if (!parsed) parsed = LF_CheckPrimitiveType<std::uint64_t>(type, valueStr, ParseInteger<std::uint64_t>, valueOut);
    if (!parsed) parsed = LF_CheckPrimitiveType<float>(type, valueStr, ParseFloat, valueOut);
    if (!parsed) parsed = LF_CheckPrimitiveType<double>(type, valueStr, ParseDouble, valueOut);
    // A type outside the list was never answered for, which counts as failure with `valueOut`
    // still empty.
    return parsed.value_or(false);
}

// Accepts a number or a comma-separated list of names. With names worth 1 and 4, "A, B" gives 5.
bool Utils::TryParseValue(const EnumTable& valueType, std::string_view valueStr, std::int64_t& valueOut) {
    valueOut = 0;
    const std::string_view text = Utils::TrimWhiteSpace(valueStr);
    if (text.empty()) return false;
    // A number is taken as it is, without asking the table whether a name has that value.
    if (auto number = NumberText::ParseInt64(text)) {
        valueOut = *number;
        return true;
    }
    // Several names join as flags.
    std::int64_t combined = 0;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // For the last name npos is passed on as the length, which substr reads as "to the end".
        const std::string_view name =
            Utils::TrimWhiteSpace(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        auto value = valueType.ValueOf(name);
        // One unknown name fails the whole text; the bits gathered so far are only in `combined`,
        // so `valueOut` stays 0.
        if (!value) return false;
        combined |= *value;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    valueOut = combined;
    return true;
}
