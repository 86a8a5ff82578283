/*
 * Turns typed values into entries of the device's settings store and back. The 64-bit, double and
 * decimal getters hand a small parser to GetStringAsValue, which looks up the key and gives the
 * default when the parser returns false; GetDateTime takes the same steps itself. The setters
 * write to the store but do not flush it.
 */
#include "storage/prefs/player_prefs_utils.h"

#include "platform/base/number_text.h"
#include "storage/serialize/invariant_text.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>

namespace PlayerPrefsUtils {

bool GetBool(const std::string& saveKey, bool defaultValue) {
    return DeviceStore::Get().GetInt(saveKey, defaultValue ? 1 : 0) != 0;
}

void SetBool(const std::string& saveKey, bool value) {
    DeviceStore::Get().SetInt(saveKey, value ? 1 : 0);
}

std::int64_t GetLong(const std::string& saveKey, std::int64_t defaultValue) {
    return GetStringAsValue<std::int64_t>(saveKey, defaultValue, [](std::string_view text, std::int64_t& value) {
        auto parsed = NumberText::ParseInt64(text);
        // The 0 is only a filler: on a false return GetStringAsValue drops value and gives the
        // caller's default.
        value = parsed.value_or(0);
        return parsed.has_value();
    });
}

void SetLong(const std::string& saveKey, std::int64_t value) {
    SetValueAsString(saveKey, std::to_string(value));
}

std::uint64_t GetULong(const std::string& saveKey, std::uint64_t defaultValue) {
    return GetStringAsValue<std::uint64_t>(saveKey, defaultValue, [](std::string_view text, std::uint64_t& value) {
        // Needs the unsigned parser, because texts from 9223372036854775808 to
        // 18446744073709551615 do not fit an int64.
        auto parsed = NumberText::ParseUInt64(text);
        value = parsed.value_or(0);
        return parsed.has_value();
    });
}

void SetULong(const std::string& saveKey, std::uint64_t value) {
    SetValueAsString(saveKey, std::to_string(value));
}

std::string DoubleText(double value) {
    // Fifteen digits do not tell all doubles apart: 0.1 + 0.2 is written as 0.3 and does not read
    // back as the same double.
    return InvariantText::FormatGeneral(value, 15);
}

double GetDouble(const std::string& saveKey, double defaultValue) {
    return GetStringAsValue<double>(saveKey, defaultValue, [](std::string_view text, double& value) {
        auto parsed = InvariantText::ParseNumberAnyStyle(text);
        value = parsed.value_or(0);
        return parsed.has_value();
    });
}

void SetDouble(const std::string& saveKey, double value) {
    DeviceStore::Get().SetString(saveKey, DoubleText(value));
}

std::string DecimalText(Decimal value) {
    return fmt::format("{}", value);
}

Decimal GetDecimal(const std::string& saveKey, Decimal defaultValue) {
    return GetStringAsValue<Decimal>(saveKey, defaultValue, [](std::string_view text, Decimal& value) {
        value = 0;
        auto plain = InvariantText::PlainNumber(text, true);
        if (!plain) return false;
        // strtold sets errno on a range error but never resets it, so an old error left here would
        // reject a good number.
        errno = 0;
        char* end = nullptr;
        value = std::strtold(plain->c_str(), &end);
        // end must reach the end of the text, or a number followed by something else would pass on
        // its front part alone.
        return errno == 0 && end == plain->c_str() + plain->size();
    });
}

void SetDecimal(const std::string& saveKey, Decimal value) {
    DeviceStore::Get().SetString(saveKey, DecimalText(value));
}

DateTime GetDateTime(const std::string& key, const DateTime& defaultValue) {
    SettingsStore& store = DeviceStore::Get();
    if (!store.HasKey(key)) return defaultValue;
    std::string text = store.GetString(key);
    if (text.empty()) return defaultValue;
    return InvariantText::ParseDateTime(text).value_or(defaultValue);
}

void SetDateTime(const std::string& key, const DateTime& value) {
    DeviceStore::Get().SetString(key, InvariantText::FormatDateTime(value));
}

void SetDate(const std::string& key, const DateTime& value) {
    DeviceStore::Get().SetString(key, InvariantText::FormatShortDate(value));
}

void SetValueAsString(const std::string& saveKey, std::string_view text) {
    DeviceStore::Get().SetString(saveKey, text);
}

}  // namespace PlayerPrefsUtils
