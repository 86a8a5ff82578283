/*
 * Turns time spans and large numbers into display text and holds the helpers too long for the
 * header. Seconds become a TimeSpan first and then take the same path as spans, where FillDigits
 * puts the numbers into one of the header's formats. Large numbers are scaled by powers of 1000
 * and joined with a coloured suffix. The only state that changes is the pair of cached day texts.
 */
#include "content/config/global_defines.h"

#include "content/config/content_text.h"
#include "platform/base/number_text.h"

#include <fmt/format.h>

#include <cmath>

namespace {

// Fills the digit places "{0:D2}" of a display format with zero-padded numbers.
std::string FillDigits(std::string_view format, std::initializer_list<int> values) {
    // A value's position in the list is its place number. Both widths are tried for it, so 5 turns
    // "{0:D1}" into "5" and "{0:D2}" into "05"; a longer number such as 125 is not cut.
    std::string text(format);
    int index = 0;
    for (int value : values) {
        for (int width = 1; width <= 2; ++width) {
            const std::string place = fmt::format("{{{}:D{}}}", index, width);
            text = ContentText::ReplaceAll(text, place, fmt::format("{:0{}}", value, width));
        }
        ++index;
    }
    return text;
}

// The day texts are looked up once and kept for the rest of the run.
std::string& DayText(bool plural) {
    static std::string _dayStringSingular, _dayStringPlural;
    std::string& cached = plural ? _dayStringPlural : _dayStringSingular;
    // An empty text counts as not yet looked up, so the lookup is repeated on the next call until
    // it yields something.
    if (cached.empty()) cached = ContentText::Localised(plural ? "TimeSpan.Days" : "TimeSpan.Day");
    return cached;
}

TimeSpan SpanOfSeconds(float seconds) {
    // NaN and the infinities have no length in time, so they become a zero span before the
    // conversion.
    if (!std::isfinite(seconds)) return TimeSpan::Zero();
    return TimeSpan::FromSeconds(seconds);
}

// "{0:N0}": a whole number with group separators; "{0:0.##}": up to two decimals.
std::string NumberPattern(double value, bool whole) {
    if (whole) {
        // Halves round upwards: 2.5 gives 3 and -2.5 gives -2.
        std::string digits = fmt::format("{:.0f}", std::floor(value + 0.5));
        std::string grouped;
        const size_t start = digits[0] == '-' ? 1 : 0;
        for (size_t i = 0; i < digits.size(); ++i) {
            // A comma goes in where a multiple of three digits is left: 1234567 becomes
            // "1,234,567". Comparing with start keeps one from following the minus sign, so -123
            // stays "-123".
            if (i > start && (digits.size() - i) % 3 == 0) grouped += ',';
            grouped += digits[i];
        }
        return grouped;
    }
    std::string text = fmt::format("{:.2f}", value);
    while (text.back() == '0') text.pop_back();
    // The zeros are stripped only as far as the point, so 100.00 ends as "100" and 1.50 as "1.5".
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string ColourDigits(const Color& colour) {
    // Clamping keeps each channel within two hex digits; 0.5 becomes 127.5, rounds to 128 and
    // prints as "80".
    auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", channel(colour.r), channel(colour.g), channel(colour.b),
                       channel(colour.a));
}

}  // namespace

const std::array<std::string_view, 24>& GlobalDefines::_doubleToStringValueAppends() {
    static const std::array<std::string_view, 24> appends = {"",   "K",  "M",  "B",  "T",  "Q",  "aa", "ab",
                                                             "ac", "ad", "ae", "af", "ag", "ah", "ai", "aj",
                                                             "ak", "al", "am", "an", "ao", "ap", "aq", "ar"};
    return appends;
}

int GlobalDefines::GetIndexOfPowerUp(std::string_view name) {
    for (size_t i = 0; i < POWERUPNAMES.size(); ++i)
        if (POWERUPNAMES[i] == name) return static_cast<int>(i);
    return -1;
}

std::string GlobalDefines::TimeSpanToFormattedTimeString(const TimeSpan& span) {
    // From one day on the hours and smaller parts are dropped, and exactly one day picks the
    // singular text.
    if (span.Days() > 0) return ContentText::ReplaceAll(DayText(span.Days() != 1), "{0}", std::to_string(span.Days()));
    return FillDigits(TIMESPAN_DIGITAL_HMS2, {span.Hours(), span.Minutes(), span.Seconds()});
}

std::string GlobalDefines::SecondsToFormattedTimeString(float seconds) {
    return TimeSpanToFormattedTimeString(SpanOfSeconds(seconds));
}

std::string GlobalDefines::TimeSpanToFormattedTimeStringDigital(const TimeSpan& span) {
    if (span.Hours() <= 0) return FillDigits(TIMESPAN_DIGITAL_MS, {span.Minutes(), span.Seconds()});
    return FillDigits(TIMESPAN_DIGITAL_HMS, {span.Hours(), span.Minutes(), span.Seconds()});
}

std::string GlobalDefines::SecondsToFormattedTimeStringDigital(float seconds) {
    return TimeSpanToFormattedTimeStringDigital(SpanOfSeconds(seconds));
}

std::string GlobalDefines::DoubleToFormattedString(double value, const Color& colour, std::string* builder) {
    const auto& appends = _doubleToStringValueAppends();
    for (size_t i = 0; i < appends.size(); ++i) {
        const double divisor = std::pow(1000.0, static_cast<double>(i));
        // Moves on until the value is below the next step: 1500 fails at index 0, then gives 1.5
        // with "K" at index 1. Negative values stop at index 0 and get no suffix.
        if (value >= divisor * 1000.0) continue;
        const std::string number = NumberPattern(value / divisor, value < 1000);
        if (builder) {
            *builder += number;
            *builder += "<#" + ColourDigits(colour) + ">" + std::string(appends[i]);
            return {};
        }
        return number + "<#" + ColourDigits(colour) + ">" + std::string(appends[i]) + "</color>";
    }
    // Reached from 1e72 upwards, a thousand times the step of the last suffix, 1000 to the power
    // of 23.
    return "MAXIMUM";
}

std::string GlobalDefines::RemoveSpaces(std::string_view text) {
    std::string result;
    for (char c : text)
        if (c != ' ') result += c;
    return result;
}

bool GlobalDefines::IsApproximately(float a, float b, float tolerance) {
    return std::fabs(a - b) < tolerance;
}

bool GlobalDefines::IsApproximately(const Vector3& a, const Vector3& b, float tolerance) {
    return IsApproximately(a.x, b.x, tolerance) && IsApproximately(a.y, b.y, tolerance) &&
           IsApproximately(a.z, b.z, tolerance);
}
