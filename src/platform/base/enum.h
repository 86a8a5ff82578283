#pragma once
// Enumerations that know their names. One macro declares the enumeration and its table:
//
//     QUIBBO_ENUM(eGameMode, int, INVALID = -1, STORY, LOCAL_2P, MAX)
//
//     EnumName(eGameMode::STORY)               // "STORY"
//     EnumParse<eGameMode>("LOCAL_2P")         // eGameMode::LOCAL_2P
//     fmt::format("{}", eGameMode::STORY)      // "STORY"
//
// Inside a class, use QUIBBO_NESTED_ENUM, which makes the table a hidden friend of the class. A member whose name is
// a C++ keyword or macro takes a trailing underscore (NULL_) and prints without it. A value that no member has
// prints as its number.
#include "platform/base/enum_each.h"

#include <fmt/format.h>

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The names and values of one enumeration, in declaration order.
class EnumTable {
public:
    EnumTable(std::string_view typeName, std::string_view declaration, std::vector<std::int64_t> values);

    std::string_view TypeName() const { return _typeName; }
    size_t Count() const { return _values.size(); }
    std::string_view NameAt(size_t index) const { return _names[index]; }
    std::int64_t ValueAt(size_t index) const { return _values[index]; }
    std::span<const std::int64_t> Values() const { return _values; }

    // The first member with this value, or none.
    std::optional<std::string_view> NameOf(std::int64_t value) const;
    // Exact, case-sensitive match of a member's printed name.
    std::optional<std::int64_t> ValueOf(std::string_view name) const;
    std::optional<std::int64_t> ValueOfIgnoringCase(std::string_view name) const;

private:
    std::string _typeName;
    std::vector<std::string> _names;
    std::vector<std::int64_t> _values;
};

// Reads the value of a member spelt `Enum::NAME = 5` as the member itself: the assignment is swallowed.
template <typename E>
struct EnumValueCatcher {
    E value;
    constexpr EnumValueCatcher(E value) : value(value) {}
    template <typename Any>
    constexpr EnumValueCatcher operator=(Any) const {
        return *this;
    }
    constexpr operator std::int64_t() const { return static_cast<std::int64_t>(value); }
};

#define QUIBBO_ENUM_VALUE_(Name, member) static_cast<std::int64_t>((::EnumValueCatcher<Name>)Name::member),

#define QUIBBO_ENUM_TABLE_(Name, ...)                                                                              \
    static const ::EnumTable table(#Name, #__VA_ARGS__,                                                            \
                                   std::vector<std::int64_t>{QUIBBO_EACH(QUIBBO_ENUM_VALUE_, Name, __VA_ARGS__)}); \
    return table;

#define QUIBBO_ENUM(Name, Underlying, ...)                           \
    enum class Name : Underlying { __VA_ARGS__ };                    \
    [[maybe_unused]] inline const ::EnumTable& DescribeEnum(Name*) { \
        QUIBBO_ENUM_TABLE_(Name, __VA_ARGS__)                        \
    }

#define QUIBBO_NESTED_ENUM(Name, Underlying, ...)                    \
    enum class Name : Underlying { __VA_ARGS__ };                    \
    [[maybe_unused]] friend const ::EnumTable& DescribeEnum(Name*) { \
        QUIBBO_ENUM_TABLE_(Name, __VA_ARGS__)                        \
    }

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E* e) {
    { DescribeEnum(e) } -> std::same_as<const EnumTable&>;
};

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    return DescribeEnum(static_cast<E*>(nullptr));
}

// The member's name, or its number when no member has this value.
template <NamedEnum E>
std::string EnumName(E value) {
    auto name = EnumTableOf<E>().NameOf(static_cast<std::int64_t>(value));
    return name ? std::string(*name) : std::to_string(static_cast<std::int64_t>(value));
}

template <NamedEnum E>
std::optional<E> EnumParse(std::string_view name, bool ignoreCase = false) {
    const EnumTable& table = EnumTableOf<E>();
    auto value = ignoreCase ? table.ValueOfIgnoringCase(name) : table.ValueOf(name);
    if (!value) return std::nullopt;
    return static_cast<E>(*value);
}

// Every member in declaration order, INVALID and MAX included.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (std::int64_t value : EnumTableOf<E>().Values()) values.push_back(static_cast<E>(value));
    return values;
}

template <NamedEnum E>
bool EnumIsDefined(E value) {
    return EnumTableOf<E>().NameOf(static_cast<std::int64_t>(value)).has_value();
}

template <NamedEnum E>
constexpr auto EnumInt(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

template <NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, format_context& context) const {
        return fmt::formatter<std::string_view>::format(EnumName(value), context);
    }
};
