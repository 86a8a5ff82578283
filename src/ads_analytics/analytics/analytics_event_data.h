#pragma once
// One analytics event's parameters, and the global data that goes with every event: fixed text keys to plain
// values, kept in the order they were set. A value may be none; global data never holds one, since setting none
// removes the key.
//
//     AnalyticsEventData data;
//     data.Set("Level", 12);
//     data.Set("Mode", std::string("STORY"));
//     if (const AnalyticsValue* level = data.Find("Level")) ...
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

using AnalyticsValue = std::variant<std::monostate, std::string, std::int32_t, bool, float, double, std::int64_t>;

namespace AnalyticsValues {
inline bool IsNone(const AnalyticsValue& value) {
    return std::holds_alternative<std::monostate>(value);
}
// The value as text for logs: "True", "3", "0.5"; empty for none.
std::string ToText(const AnalyticsValue& value);
// The stored type name of a value: "System.Int32" and the like; empty for none.
std::string TypeName(const AnalyticsValue& value);
// The value of a stored type name and text; false for a type name outside the known set, or text that does not
// read as that type.
bool TryParse(std::string_view typeName, std::string_view text, AnalyticsValue& value);
}  // namespace AnalyticsValues

class AnalyticsEventData {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsEventData() = default;
    AnalyticsEventData(std::initializer_list<Entry> entries);

    const AnalyticsValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Adds the key at the back, or replaces its value in place.
    void Set(std::string_view key, AnalyticsValue value);
    template <typename T>
        requires std::is_convertible_v<T, AnalyticsValue> && (!std::is_same_v<std::decay_t<T>, AnalyticsValue>)
    void Set(std::string_view key, T&& value) {
        Set(key, AnalyticsValue(std::forward<T>(value)));
    }
    void Set(std::string_view key, const char* text) { Set(key, AnalyticsValue(std::string(text))); }
    bool Remove(std::string_view key);

    // The merge rule: none removes a present key and adds nothing; an equal value changes nothing. True when the
    // map changed.
    bool SetDictData(std::string_view key, const AnalyticsValue& value);

    const std::vector<Entry>& Entries() const { return _entries; }
    size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    bool operator==(const AnalyticsEventData&) const = default;

private:
    std::vector<Entry> _entries;
};
