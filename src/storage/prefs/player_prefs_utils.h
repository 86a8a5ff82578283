#pragma once
// How the settings store keeps the kinds it does not hold itself. This is what persisted data looks like on the
// device, so every writer of typed values into the store goes through these:
//
//   bool           the int 1 or 0; any non-zero int reads as true
//   long, ulong    text in decimal
//   double         text in the general form with 15 significant digits ("0.1", "1E+16", "1E-05")
//   decimal        its text ("12.5")
//   date-time      "12/20/2026 04:57:10", or "12/20/2026" written by SetDate; whole seconds, no kind
//
// A text that does not read as the kind gives the caller's default, silently.
#include "platform/base/date_time.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace PlayerPrefsUtils {

// The widest decimal number the machine has; the stored text is what matters.
using Decimal = long double;

template <typename T>
using TryParseValue = std::function<bool(std::string_view text, T& value)>;

bool GetBool(const std::string& saveKey, bool defaultValue);
void SetBool(const std::string& saveKey, bool value);
std::int64_t GetLong(const std::string& saveKey, std::int64_t defaultValue);
void SetLong(const std::string& saveKey, std::int64_t value);
std::uint64_t GetULong(const std::string& saveKey, std::uint64_t defaultValue);
void SetULong(const std::string& saveKey, std::uint64_t value);
double GetDouble(const std::string& saveKey, double defaultValue);
void SetDouble(const std::string& saveKey, double value);
Decimal GetDecimal(const std::string& saveKey, Decimal defaultValue);
void SetDecimal(const std::string& saveKey, Decimal value);
DateTime GetDateTime(const std::string& key, const DateTime& defaultValue);
void SetDateTime(const std::string& key, const DateTime& value);
void SetDate(const std::string& key, const DateTime& value);

// The default when the key is absent or its text does not parse.
template <typename T>
T GetStringAsValue(const std::string& saveKey, const T& defaultValue, const TryParseValue<T>& tryParseFunc);
void SetValueAsString(const std::string& saveKey, std::string_view text);

// The texts of the encodings above.
std::string DoubleText(double value);
std::string DecimalText(Decimal value);

}  // namespace PlayerPrefsUtils

// --- implementation ---
#include "platform/store/settings_store.h"
#include "storage/prefs/device_store.h"

template <typename T>
T PlayerPrefsUtils::GetStringAsValue(const std::string& saveKey, const T& defaultValue,
                                     const TryParseValue<T>& tryParseFunc) {
    SettingsStore& store = DeviceStore::Get();
    if (!store.HasKey(saveKey)) return defaultValue;
    T value{};
    if (!tryParseFunc(store.GetString(saveKey), value)) return defaultValue;
    return value;
}
