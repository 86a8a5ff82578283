#pragma once
// Helpers around named enumerations: their distinct values, name tests and name parsing, and a prepared
// name-to-value table with a default for names it does not hold.
//
//     EnumUtils::CreateValueArray<eLanguage>({eLanguage::INVALID})   // every distinct value but INVALID
//     EnumUtils::FromStringMap<eKeyType> types(eKeyType::NONE, false);
//     types.Lookup("string")                                         // eKeyType::STRING, whatever the case
#include "platform/base/enum.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace EnumUtils {

namespace detail {
// Parses one member name, a comma list of names (their values or-ed), or an integer; white space around each
// piece is ignored.
std::optional<std::int64_t> ParseEnumText(const EnumTable& table, std::string_view input, bool ignoreCase);
std::string UpperCase(std::string_view text);
}  // namespace detail

// The distinct values in ascending order of their values taken as unsigned (so negative values come last), each
// once, without those in `ignoreValues`.
template <NamedEnum E>
std::vector<E> CreateValueArray(std::span<const E> ignoreValues = {}) {
    std::vector<std::uint64_t> values;
    for (std::int64_t value : EnumTableOf<E>().Values()) {
        auto bits = static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<std::underlying_type_t<E>>>(value));
        if (std::find(values.begin(), values.end(), bits) == values.end() &&
            std::find(ignoreValues.begin(), ignoreValues.end(), static_cast<E>(value)) == ignoreValues.end())
            values.push_back(bits);
    }
    std::sort(values.begin(), values.end());
    std::vector<E> result;
    for (std::uint64_t bits : values) result.push_back(static_cast<E>(bits));
    return result;
}
template <NamedEnum E>
std::vector<E> CreateValueArray(std::initializer_list<E> ignoreValues) {
    return CreateValueArray<E>(std::span<const E>(ignoreValues.begin(), ignoreValues.size()));
}

// Exactly a member's name; numbers do not count.
template <NamedEnum E>
bool EnumHasValue(std::string_view input) {
    return EnumTableOf<E>().ValueOf(input).has_value();
}

// A member name, a comma list of names or an integer within the enumeration's range, case-sensitive.
template <NamedEnum E>
bool ToEnum(std::string_view input, E& enumerator) {
    auto value = detail::ParseEnumText(EnumTableOf<E>(), input, false);
    using U = std::underlying_type_t<E>;
    if (!value || *value < static_cast<std::int64_t>(std::numeric_limits<U>::min()) ||
        (*value > 0 && static_cast<std::uint64_t>(*value) > static_cast<std::uint64_t>(std::numeric_limits<U>::max())))
        return false;
    enumerator = static_cast<E>(*value);
    return true;
}

// A table of the member names, compared exactly or ignoring case, answering a default for other names.
template <NamedEnum EnumType>
class FromStringMap {
public:
    FromStringMap() { Initialize(); }
    explicit FromStringMap(bool isCaseSensitive) : _isCaseSensitive(isCaseSensitive) { Initialize(); }
    explicit FromStringMap(EnumType defaultValue) : _defaultValue(defaultValue) { Initialize(); }
    FromStringMap(EnumType defaultValue, bool isCaseSensitive)
        : _defaultValue(defaultValue), _isCaseSensitive(isCaseSensitive) {
        Initialize();
    }

    EnumType Lookup(std::string_view name) const {
        EnumType value;
        TryLookup(name, value);
        return value;
    }
    bool TryLookup(std::string_view name, EnumType& value) const {
        auto found = _dict.find(_isCaseSensitive ? std::string(name) : detail::UpperCase(name));
        value = found == _dict.end() ? _defaultValue : found->second;
        return found != _dict.end();
    }

private:
    void Initialize() {
        const EnumTable& table = EnumTableOf<EnumType>();
        for (size_t i = 0; i < table.Count(); ++i) {
            std::string name(table.NameAt(i));
            // Names that differ only in case are the enumeration author's error; the first one stays.
            _dict.emplace(_isCaseSensitive ? name : detail::UpperCase(name), static_cast<EnumType>(table.ValueAt(i)));
        }
    }

    std::unordered_map<std::string, EnumType> _dict;
    EnumType _defaultValue{};
    bool _isCaseSensitive = true;
};

}  // namespace EnumUtils

namespace GlobalDefines {

// A member name, comma list or integer, ignoring letter case; the zero value on any failure.
template <NamedEnum T>
T ParseEnum(std::string_view value) {
    auto parsed = EnumUtils::detail::ParseEnumText(EnumTableOf<T>(), value, true);
    return parsed ? static_cast<T>(*parsed) : T{};
}

}  // namespace GlobalDefines
