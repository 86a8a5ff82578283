#pragma once
// The templated value setters of the remote configuration facade (its header includes this one at its end).
#include "platform/base/log.h"
#include "platform/base/number_text.h"
#include "services/remote_config/remote_config_facade.h"

// Both bounds are allowed values, and a value outside them is refused, not clamped: with a range
// of 0 to 10, 10 is accepted while 11 is logged and the variable stays as it was.
template <typename T>
bool RemoteConfigFacade::SetHelper_CheckSetValue(const std::string& varId, T& variable, const T& newValue,
                                                 const T& minValue, const T& maxValue) {
    auto text = [](const T& value) {
        if constexpr (std::is_floating_point_v<T>)
            return NumberText::Format(value);
        else if constexpr (std::is_signed_v<T>)
            return NumberText::Format(static_cast<std::int64_t>(value));
        else
            return std::to_string(value);
    };
    if (newValue < minValue) {
        Log::Error("{}Invalid value: var='{}', min={}, new={}", LOG_TAG, varId, text(minValue), text(newValue));
        return false;
    }
    if (newValue > maxValue) {
        Log::Error("{}Invalid value: var='{}', max={}, new={}", LOG_TAG, varId, text(maxValue), text(newValue));
        return false;
    }
    return SetHelper_CheckSetValue(variable, newValue);
}

template <typename T>
bool RemoteConfigFacade::SetEnumHelper(const std::string& varId, T& variable, const std::string& valueStr,
                                       const DGetEnumFromString<T>& getEnumFromString) {
    // Parsing works on a copy, so a parser that fails halfway leaves the variable untouched.
    T parsed = variable;
    if (valueStr.empty() || !getEnumFromString || !getEnumFromString(valueStr, parsed)) return false;
    (void)varId;
    return SetHelper_CheckSetEnumValue(variable, parsed);
}

template <NamedEnum T>
bool RemoteConfigFacade::SetEnumHelper(const std::string& varId, T& variable, const std::string& valueStr) {
    return SetEnumHelper<T>(varId, variable, valueStr, [](const std::string& text, T& value) {
        // Names are tried before numbers: for EAndroidNotificationImportance both "high" and "4"
        // give HIGH.
        if (std::optional<T> named = EnumParse<T>(text, true)) {
            value = *named;
            return true;
        }
        if (std::optional<std::int64_t> number = NumberText::ParseInt64(text)) {
            value = static_cast<T>(*number);
            return true;
        }
        return false;
    });
}

template <typename T>
bool RemoteConfigFacade::SetEnumHelper(const std::string& varId, T& variable, JsonPtr valueData,
                                       std::string_view valueKey, const DGetEnumFromString<T>& getEnumFromString) {
    // The lookup replaces the local `valueData` with the value found, so the string test and the
    // read below concern that value, not its container. The lookup must come first. A JSON number
    // is refused here, though the same digits as a string may parse.
    if (!SetHelper_ValidateValueData(varId, valueData, valueKey) || !valueData->IsString()) return false;
    return SetEnumHelper<T>(varId, variable, valueData->String(), getEnumFromString);
}

template <NamedEnum T>
bool RemoteConfigFacade::SetEnumHelper(const std::string& varId, T& variable, JsonPtr valueData,
                                       std::string_view valueKey) {
    if (!SetHelper_ValidateValueData(varId, valueData, valueKey) || !valueData->IsString()) return false;
    return SetEnumHelper<T>(varId, variable, valueData->String());
}

template <typename T>
bool RemoteConfigFacade::SetEnumHelper(const std::string&, T& variable, T value, const DGetEnumFromString<T>&) {
    // The value is already typed, so the parser goes unused and an unset one does no harm.
    return SetHelper_CheckSetEnumValue(variable, value);
}
