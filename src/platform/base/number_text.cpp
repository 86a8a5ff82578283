/*
 * Converts numbers to text and back without regard to the locale, through to_chars and from_chars.
 * Parsing is all or nothing: spaces around the number are trimmed, and whatever is left over or
 * out of range gives no value instead of a partial one. JSON reading and writing both rely on
 * these forms.
 */
#include "platform/base/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

std::string_view Trim(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    text = Trim(text);
    // from_chars does not accept a leading plus, so one is taken off here; a second one is refused
    // on the next line.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // must be checked too: "12abc" would otherwise pass as 12.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <typename T>
std::string Shortest(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // Writes the fewest digits that read back to the same value of type T. That is why float has
    // its own instance: 0.1f gives "0.1", but widened to double it would give
    // "0.10000000149011612".
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, end);
    // The exponent is written as readers of the stored forms expect it: "1E+20", "1E-07".
    if (auto e = text.find('e'); e != std::string::npos) text[e] = 'E';
    return text;
}

}  // namespace

namespace NumberText {

std::string Format(std::int64_t value) {
    return std::to_string(value);
}
std::string Format(double value) {
    return Shortest(value);
}
std::string Format(float value) {
    return Shortest(value);
}

std::string Fixed(double value, int decimals) {
    if (!std::isfinite(value)) return Shortest(value);
    decimals = std::clamp(decimals, 0, 15);
    double scale = std::pow(10.0, decimals);
    // std::round takes halves away from zero, so 2.5 with no decimals becomes "3"; to_chars alone
    // would give "2".
    double rounded = std::round(value * scale) / scale;
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, decimals);
    std::string text(buffer, end);
    // Drops the sign of a result that rounded to zero: -0.004 with two decimals comes out as
    // "-0.00" and is returned as "0.00". "-0.50" has another digit and keeps its sign.
    if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-') text.erase(0, 1);
    return text;
}

std::string Grouped(std::int64_t value) {
    std::string digits = std::to_string(value);
    size_t first = digits.front() == '-' ? 1 : 0;
    // Works from the right, so an inserted comma does not shift the positions still to come:
    // 1234567 becomes "1234,567", then "1,234,567". Stopping at first keeps a comma from following
    // the sign, so -123 stays "-123".
    for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > static_cast<std::ptrdiff_t>(first);
         at -= 3)
        digits.insert(static_cast<size_t>(at), 1, ',');
    return digits;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}
std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}
std::optional<std::uint64_t> ParseUInt64(std::string_view text) {
    // Any leading minus is refused, even in "-0".
    if (Trim(text).starts_with('-')) return std::nullopt;
    return ParseWhole<std::uint64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    text = Trim(text);
    // These are the spellings Shortest writes, so a formatted NaN or infinity can be read back.
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity" || text == "+Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for a double, such as "1E+400", gives no value rather than infinity.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    auto value = ParseDouble(text);
    if (!value) return std::nullopt;
    return static_cast<float>(*value);
}

}  // namespace NumberText
