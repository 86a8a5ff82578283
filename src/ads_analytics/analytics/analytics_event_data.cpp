/*
 * Holds event parameters as an ordered list of key and value pairs, and converts single values to
 * and from text. ToText and TypeName give the two strings that describe a value, and TryParse
 * rebuilds the value from them. Set, Remove and SetDictData look keys up one by one, so a key
 * occurs once and keeps its first position when its value changes.
 */
#include "ads_analytics/analytics/analytics_event_data.h"

#include "platform/base/number_text.h"

#include <algorithm>

namespace AnalyticsValues {
std::string ToText(const AnalyticsValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(const std::string& text) const { return text; }
        // Widened to 64 bits so that both whole-number types share one formatter.
        std::string operator()(std::int32_t number) const { return NumberText::Format(std::int64_t(number)); }
        std::string operator()(bool flag) const { return flag ? "True" : "False"; }
        // Always with ".", whatever the device's language, so that the stored queue reads back anywhere.
        std::string operator()(float number) const { return NumberText::Format(number); }
        std::string operator()(double number) const { return NumberText::Format(number); }
        std::string operator()(std::int64_t number) const { return NumberText::Format(number); }
    };
    return std::visit(Visitor{}, value);
}

namespace {
// The closed set of stored type names, in the order of the value's alternatives.
constexpr std::string_view kTypeNames[] = {
    "", "System.String", "System.Int32", "System.Boolean", "System.Single", "System.Double", "System.Int64"};
}  // namespace

std::string TypeName(const AnalyticsValue& value) {
    // The variant's index picks the name: an int32 is alternative 2 and gives "System.Int32". A
    // change to the order of the alternatives must be made in the table too.
    return std::string(kTypeNames[value.index()]);
}

// The value is written only on success, so a failed parse leaves the caller's old one in place.
// None does not read back: its type name is empty and falls through to false.
bool TryParse(std::string_view typeName, std::string_view text, AnalyticsValue& value) {
    if (typeName == "System.String") {
        value = std::string(text);
        return true;
    }
    if (typeName == "System.Boolean") {
        if (text == "True" || text == "true")
            value = true;
        else if (text == "False" || text == "false")
            value = false;
        else
            return false;
        return true;
    }
    if (typeName == "System.Int32") {
        auto number = NumberText::ParseInt(text);
        if (number) value = std::int32_t(*number);
        return number.has_value();
    }
    if (typeName == "System.Int64") {
        auto number = NumberText::ParseInt64(text);
        if (number) value = *number;
        return number.has_value();
    }
    if (typeName == "System.Single") {
        auto number = NumberText::ParseFloat(text);
        if (number) value = *number;
        return number.has_value();
    }
    if (typeName == "System.Double") {
        auto number = NumberText::ParseDouble(text);
        if (number) value = *number;
        return number.has_value();
    }
    return false;
}
}  // namespace AnalyticsValues

AnalyticsEventData::AnalyticsEventData(std::initializer_list<Entry> entries) {
    // Going through Set settles repeated keys: A=1, B=2, A=3 ends as A=3, B=2, with the last value
    // in the first position.
    for (const Entry& entry : entries) Set(entry.first, entry.second);
}

const AnalyticsValue* AnalyticsEventData::Find(std::string_view key) const {
    auto found = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& entry) { return entry.first == key; });
    // The pointer leads into the vector, so it must not be kept across a Set that adds a key or a
    // Remove.
    return found == _entries.end() ? nullptr : &found->second;
}

void AnalyticsEventData::Set(std::string_view key, AnalyticsValue value) {
    for (Entry& entry : _entries)
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    _entries.emplace_back(std::string(key), std::move(value));
}

bool AnalyticsEventData::Remove(std::string_view key) {
    return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
}

bool AnalyticsEventData::SetDictData(std::string_view key, const AnalyticsValue& value) {
    const AnalyticsValue* held = Find(key);
    if (!held) {
        if (AnalyticsValues::IsNone(value)) return false;
        Set(key, value);
        return true;
    }
    if (AnalyticsValues::IsNone(value)) return Remove(key);
    // Equality includes the type: an int32 3 and an int64 3 are different alternatives, so
    // replacing one with the other counts as a change.
    if (*held == value) return false;
    Set(key, value);
    return true;
}
