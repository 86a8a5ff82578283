// The value setters of the remote configuration: looking a value up, converting it and setting it in range.
#include "platform/base/log.h"
#include "platform/base/number_text.h"
#include "services/remote_config/remote_config_facade.h"

#include <cmath>
#include <limits>

namespace {

// Widens a number of any of the three kinds tested here to double; a string such as "5" gives
// nullopt, since nothing is parsed. An Int fits a double exactly, but a Long beyond 2^53 may be
// rounded. The pointer is dereferenced unchecked, so callers run SetHelper_ValidateValueData
// first.
std::optional<double> NumberOf(const JsonPtr& value) {
    if (value->IsInt()) return value->Int();
    if (value->IsLong()) return static_cast<double>(value->Long());
    if (value->IsDouble()) return value->Double();
    return std::nullopt;
}

// A double inside [low, high], never NaN, as the integer it truncates to.
template <typename T>
std::optional<T> Truncated(double value, double low, double high) {
    // The limits are tested before the cast because converting a double that doesn't fit the
    // integer type is undefined behaviour in C++. NaN needs its own test: both comparisons with it
    // are false, so it would slip through. A value outside the limits is refused, not clamped.
    if (std::isnan(value) || value < low || value > high) return std::nullopt;
    return static_cast<T>(value);
}

}  // namespace

// Searches an array that stands in for a map, such as
// [{"Key":"a","Value":1},{"Key":"b","Value":2}], where "b" finds 2. The scan is linear and the
// first matching entry wins, so a later duplicate has no effect. A wrong container, an empty key
// or no match gives null.
JsonPtr RemoteConfigFacade::GetKeyValueArrayValue(const JsonPtr& keyValueArray, std::string_view key) {
    if (!keyValueArray || !keyValueArray->IsArray() || key.empty()) return nullptr;
    for (const JsonPtr& element : keyValueArray->Elements()) {
        // Malformed entries are passed over without a log, so one bad element doesn't hide the
        // good ones after it.
        if (!element || !element->IsObject()) continue;
        JsonPtr name = element->Get("Key");
        if (name && name->IsString() && name->String() == key) return element->Get("Value");
    }
    return nullptr;
}

// Narrows valueData to the value that a setter should convert. With an empty valueKey the node
// itself is the value; otherwise the key is looked up in an object or in a Key/Value array. The
// pointer is replaced in place and may be null after a false return, so a caller may dereference
// it only when this returns true.
bool RemoteConfigFacade::SetHelper_ValidateValueData(const std::string& varId, JsonPtr& valueData,
                                                     std::string_view valueKey) {
    if (!valueData) return false;
    if (valueKey.empty()) return true;
    if (valueData->IsObject()) {
        valueData = valueData->Get(valueKey);
    } else if (valueData->IsArray()) {
        valueData = GetKeyValueArrayValue(valueData, valueKey);
    } else {
        // Only a node of the wrong kind is logged. A missing key returns false silently, so a
        // configuration that leaves out a value causes no error.
        Log::Error("{}SetHelper_ValidateValueData: '{}' expected a JSON object, found {}", LOG_TAG, varId,
                   EnumName(valueData->Type()));
        return false;
    }
    return valueData != nullptr;
}

bool RemoteConfigFacade::SetHelper_CheckSetStringValue(std::optional<std::string>& variable,
                                                       const std::optional<std::string>& newValue) {
    return SetHelper_CheckSetValue(variable, newValue);
}

// The JSON overload takes valueData by value, so the narrowing above changes this copy and not the
// caller's pointer. Only a JSON boolean is accepted: 1 or "true" returns false and leaves the
// variable alone.
bool RemoteConfigFacade::SetBoolHelper(const std::string& varId, bool& variable, JsonPtr valueData,
                                       std::string_view valueKey) {
    if (!SetHelper_ValidateValueData(varId, valueData, valueKey) || !valueData->IsBoolean()) return false;
    return SetHelper_CheckSetValue(variable, valueData->Bool());
}
bool RemoteConfigFacade::SetBoolHelper(const std::string&, bool& variable, bool newValue) {
    return SetHelper_CheckSetValue(variable, newValue);
}

bool RemoteConfigFacade::SetIntHelper(const std::string& varId, int& variable, JsonPtr valueData,
                                      std::string_view valueKey, int minValue, int maxValue) {
    if (!SetHelper_ValidateValueData(varId, valueData, valueKey)) return false;
    std::optional<double> number = NumberOf(valueData);
    // The fraction is dropped towards zero before minValue and maxValue come into play: 3.9 goes
    // on as 3 and -3.9 as -3. A number too large for an int, such as 3000000000, becomes nullopt
    // instead of wrapping.
    std::optional<int> value = number ? Truncated<int>(*number, INT32_MIN, INT32_MAX) : std::nullopt;
    return value && SetIntHelper(varId, variable, *value, minValue, maxValue);
}
bool RemoteConfigFacade::SetIntHelper(const std::string& varId, int& variable, int newValue, int minValue,
                                      int maxValue) {
    return SetHelper_CheckSetValue(varId, variable, newValue, minValue, maxValue);
}

bool RemoteConfigFacade::SetLongHelper(const std::string& varId, std::int64_t& variable, JsonPtr valueData,
                                       std::string_view valueKey, std::int64_t minValue, std::int64_t maxValue) {
    if (!SetHelper_ValidateValueData(varId, valueData, valueKey)) return false;
    std::optional<std::int64_t> value;
    // Integers skip NumberOf here, because a trip through double would alter large ones:
    // 9007199254740993 would come back as 9007199254740992. Only a value stored as a double goes
    // through Truncated.
    if (valueData->IsInt() || valueData->IsLong())
        value = valueData->IsInt() ? valueData->Int() : valueData->Long();
    else if (valueData->IsDouble())
        value = Truncated<std::int64_t>(valueData->Double(), -9.2233720368547748e18, 9.2233720368547748e18 - 1024);
    // The test of value comes first so that an empty optional is never dereferenced; the typed
    // overload then applies the caller's limits.
    return value && SetLongHelper(varId, variable, *value, minValue, maxValue);
}
bool RemoteConfigFacade::SetLongHelper(const std::string& varId, std::int64_t& variable, std::int64_t newValue,
                                       std::int64_t minValue, std::int64_t maxValue) {
    return SetHelper_CheckSetValue(varId, variable, newValue, minValue, maxValue);
}

bool RemoteConfigFacade::SetULongHelper(const std::string& varId, std::uint64_t& variable, JsonPtr valueData,
                                        std::string_view valueKey, std::uint64_t minValue, std::uint64_t maxValue) {
    if (!SetHelper_ValidateValueData(varId, valueData, valueKey)) return false;
    // The double branch accepts 0 up to a limit just under 2^64. The limit has to stay below 2^64
    // itself, which a double can hold but a uint64_t can't. A negative fraction such as -0.5 is
    // refused before truncation could turn it into 0.
    std::optional<std::uint64_t> value;
    if (valueData->IsInt() || valueData->IsLong())
        value = static_cast<std::uint64_t>(valueData->IsInt() ? valueData->Int() : valueData->Long());
    else if (valueData->IsDouble())
        value = Truncated<std::uint64_t>(valueData->Double(), 0, 1.8446744073709550e19);
    return value && SetULongHelper(varId, variable, *value, minValue, maxValue);
}
bool RemoteConfigFacade::SetULongHelper(const std::string& varId, std::uint64_t& variable, std::uint64_t newValue,
                                        std::uint64_t minValue, std::uint64_t maxValue) {
    return SetHelper_CheckSetValue(varId, variable, newValue, minValue, maxValue);
}

bool RemoteConfigFacade::SetFloatHelper(const std::string& varId, float& variable, JsonPtr valueData,
                                        std::string_view valueKey, float minValue, float maxValue) {
    if (!SetHelper_ValidateValueData(varId, valueData, valueKey)) return false;
    std::optional<double> number = NumberOf(valueData);
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Compared as doubles before narrowing, because casting a finite double beyond the float range
    // is undefined. The two comparisons also refuse both infinities. A value within range may
    // still be rounded to the nearest float.
    if (!number || std::isnan(*number) || *number < -kLargest || *number > kLargest) return false;
    return SetFloatHelper(varId, variable, static_cast<float>(*number), minValue, maxValue);
}
bool RemoteConfigFacade::SetFloatHelper(const std::string& varId, float& variable, float newValue, float minValue,
                                        float maxValue) {
    return SetHelper_CheckSetValue(varId, variable, newValue, minValue, maxValue);
}

bool RemoteConfigFacade::SetDoubleHelper(const std::string& varId, double& variable, JsonPtr valueData,
                                         std::string_view valueKey, double minValue, double maxValue) {
    if (!SetHelper_ValidateValueData(varId, valueData, valueKey)) return false;
    // Nothing is narrowed here, so no type limit is tested, but a Long beyond 2^53 can lose its
    // lowest digits on the way through NumberOf.
    std::optional<double> number = NumberOf(valueData);
    return number && SetDoubleHelper(varId, variable, *number, minValue, maxValue);
}
bool RemoteConfigFacade::SetDoubleHelper(const std::string& varId, double& variable, double newValue, double minValue,
                                         double maxValue) {
    return SetHelper_CheckSetValue(varId, variable, newValue, minValue, maxValue);
}

// A JSON string is taken as it is. Any other kind is refused unless allowNonString is set, and is
// then turned into text, so a number 5 arrives as "5".
bool RemoteConfigFacade::SetStringHelper(const std::string& varId, std::optional<std::string>& variable,
                                         JsonPtr valueData, std::string_view valueKey, bool allowNonString) {
    if (!SetHelper_ValidateValueData(varId, valueData, valueKey)) return false;
    if (valueData->IsString()) return SetHelper_CheckSetStringValue(variable, valueData->String());
    if (!allowNonString) return false;
    std::string text;
    // Booleans are written with a capital, "True" or "False", unlike JSON's own lower-case words,
    // so code that compares the text must expect that form. Kinds not named in these branches,
    // such as objects and arrays, are stored as their JSON text.
    if (valueData->IsBoolean())
        text = valueData->Bool() ? "True" : "False";
    else if (valueData->IsInt())
        text = NumberText::Format(std::int64_t{valueData->Int()});
    else if (valueData->IsLong())
        text = NumberText::Format(valueData->Long());
    else if (valueData->IsDouble())
        text = NumberText::Format(valueData->Double());
    else
        text = Json::Write(*valueData);
    return SetHelper_CheckSetStringValue(variable, text);
}
bool RemoteConfigFacade::SetStringHelper(const std::string&, std::optional<std::string>& variable,
                                         std::optional<std::string> newValue) {
    return SetHelper_CheckSetStringValue(variable, newValue);
}

// Calls onProcessElement with each index and element in order and returns true if at least one
// call did. Elements are handed over without a null or kind check, which is left to the callback.
bool RemoteConfigFacade::ProcessArrayHelper(const JsonPtr& arrayData,
                                            const DOnProcessArrayElement<int>& onProcessElement) {
    if (!arrayData || !arrayData->IsArray() || arrayData->Count() == 0 || !onProcessElement) return false;
    bool changed = false;
    // The callback stands to the left of || on purpose: with changed first, short-circuiting would
    // skip every element after the first that returned true.
    for (size_t i = 0; i < arrayData->Count(); ++i)
        changed = onProcessElement(static_cast<int>(i), arrayData->At(i)) || changed;
    return changed;
}

// The keyed form passes each element's own id instead of its index. Given
// [{"id":"x","data":{...}}] with keys "id" and "data", the callback gets "x" and the inner object.
// Ids aren't checked for duplicates, so a repeated one is processed again.
bool RemoteConfigFacade::ProcessArrayHelper(const JsonPtr& arrayData, std::string_view elementIdKey,
                                            std::string_view elementDataKey,
                                            const DOnProcessArrayElement<std::string>& onProcessElement) {
    if (!arrayData || !arrayData->IsArray() || elementIdKey.empty() || !onProcessElement) return false;
    bool changed = false;
    for (const JsonPtr& element : arrayData->Elements()) {
        if (!element || !element->IsObject()) continue;
        JsonPtr id = element->Get(elementIdKey);
        // An id must be a non-empty string; a numeric id is logged and skipped, and the loop goes
        // on with the next element.
        if (!id || !id->IsString() || id->String().empty()) {
            Log::Error("{}[IterateArrayHelper] Null or empty elementId", LOG_TAG);
            continue;
        }
        // With an empty elementDataKey the callback receives the whole element, id included.
        JsonPtr data = element;
        if (!elementDataKey.empty()) {
            data = element->Get(elementDataKey);
            if (!data) {
                Log::Error("{}[IterateArrayHelper] Failed to find elementDataKey: {}", LOG_TAG, elementDataKey);
                continue;
            }
        }
        changed = onProcessElement(id->String(), data) || changed;
    }
    return changed;
}
