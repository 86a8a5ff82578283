#pragma once
// The default text of an item in the list and dictionary texts: integers in decimal, "True" or "False", floats in
// their shortest exact form, dates as "03/07/2024 18:05:09", an enumeration's member name and texts as they are.
// Only a `NullableText` can be absent; an absent item is written as the caller's null token.
#include "core/serialize/nullable_text.h"
#include "platform/base/date_time.h"
#include "platform/base/enum.h"
#include "platform/base/number_text.h"
#include "storage/serialize/invariant_text.h"

#include <fmt/format.h>

#include <string>
#include <type_traits>

namespace TextForm {

template <typename T>
bool IsAbsent(const T& value) {
    if constexpr (std::is_same_v<T, NullableText>) {
        return !value.has_value();
    } else {
        (void)value;
        return false;
    }
}

template <typename T>
std::string Of(const T& value) {
    if constexpr (std::is_same_v<T, NullableText>) {
        return value.value_or("");
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return InvariantText::FormatBool(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return NumberText::Format(value);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return InvariantText::FormatDateTime(value);
    } else if constexpr (NamedEnum<T>) {
        return EnumName(value);
    } else if constexpr (fmt::is_formattable<T>::value) {
        return fmt::format("{}", value);
    } else {
        // Items without a text form of their own always come with a function that makes one.
        (void)value;
        return {};
    }
}

// The item's own text, or `nullStr` when it is absent.
template <typename T>
std::string OrNull(const T& value, const std::string& nullStr) {
    return IsAbsent(value) ? nullStr : Of(value);
}

}  // namespace TextForm
