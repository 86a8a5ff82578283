/*
 * Reads and writes dates, numbers and booleans in one fixed text form. Date reading walks an index
 * through the text with small helpers that move it only past what they accept, so optional parts
 * can be tried in turn. Number reading first reduces the accepted styles to a plain text and then
 * leaves the conversion to NumberText. Text that doesn't fit gives an empty optional.
 */
#include "storage/serialize/invariant_text.h"

#include "core/reflect/boxed.h"
#include "platform/base/number_text.h"

#include <cctype>

namespace InvariantText {

namespace {

// The casts to unsigned char matter here and below: the character functions are undefined for
// negative char values, which bytes of non-ASCII text can have.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Reads 1 to `maxDigits` digits at `at`.
bool ReadNumber(std::string_view text, size_t& at, int maxDigits, int& value) {
    size_t start = at;
    value = 0;
    // The digit limit also keeps the int from overflowing; callers ask for four digits at most.
    while (at < text.size() && at - start < static_cast<size_t>(maxDigits) &&
           std::isdigit(static_cast<unsigned char>(text[at])))
        value = value * 10 + (text[at++] - '0');
    return at > start;
}

bool Expect(std::string_view text, size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

void SkipSpaces(std::string_view text, size_t& at) {
    while (at < text.size() && text[at] == ' ') ++at;
}

// Expects text already trimmed at the front. The year is taken as written, so "3/7/24" means year
// 24, not 2024.
std::optional<DateTime> ParseMonthFirst(std::string_view text) {
    size_t at = 0;
    int month, day, year;
    if (!ReadNumber(text, at, 2, month) || !Expect(text, at, '/') || !ReadNumber(text, at, 2, day) ||
        !Expect(text, at, '/') || !ReadNumber(text, at, 4, year))
        return std::nullopt;
    int hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    SkipSpaces(text, at);
    // A date alone skips this block and keeps midnight.
    if (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
        if (!ReadNumber(text, at, 2, hour) || !Expect(text, at, ':') || !ReadNumber(text, at, 2, minute))
            return std::nullopt;
        if (Expect(text, at, ':')) {
            if (!ReadNumber(text, at, 2, second)) return std::nullopt;
            if (Expect(text, at, '.')) {
                std::int64_t scale = TimeSpan::kTicksPerSecond;
                size_t start = at;
                // Each digit is worth a tenth of the one before: ".25" adds two tenths and five
                // hundredths of a second in ticks. Digits finer than a tick add nothing, since the
                // scale has reached 0.
                while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
                    scale /= 10;
                    fraction += (text[at++] - '0') * scale;
                }
                if (at == start) return std::nullopt;
            }
        }
        SkipSpaces(text, at);
        std::string_view rest = text.substr(at);
        if (EqualsIgnoringCase(rest, "AM") || EqualsIgnoringCase(rest, "PM")) {
            // With AM or PM the hour must be 1 to 12. The remainder turns 12 into 0 before PM adds
            // 12: 12 AM is 0, 12 PM is 12 and 6 PM is 18.
            if (hour < 1 || hour > 12) return std::nullopt;
            hour = hour % 12 + (EqualsIgnoringCase(rest, "PM") ? 12 : 0);
            at = text.size();
        }
    }
    // Leftover text fails the whole parse, so "03/07/2024 18:05 x" is no date.
    if (at != text.size()) return std::nullopt;
    auto value = DateTime::FromCivil(year, month, day, hour, minute, second);
    if (!value) return std::nullopt;
    return value->Add(TimeSpan(fraction));
}

}  // namespace

std::string FormatDateTime(const DateTime& value) {
    return value.Format("MM/dd/yyyy HH:mm:ss");
}

std::string FormatShortDate(const DateTime& value) {
    return value.Format("MM/dd/yyyy");
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    // ISO text such as "2024-03-07" fails here at the first missing slash and falls through to the
    // ISO parser.
    if (auto value = ParseMonthFirst(text)) return value;
    if (auto value = DateTime::ParseIso(text)) return value->WithKind(DateTimeKind::Unspecified);
    return std::nullopt;
}

std::string FormatGeneral(double value, int significantDigits) {
    return GeneralNumberText(value, significantDigits);
}

// With any style allowed, "(1,234.5)" becomes "-1234.5" and "5-" becomes "-5".
std::optional<std::string> PlainNumber(std::string_view text, bool allowAnyStyle) {
    std::string_view body = Trim(text);
    bool negative = false;
    if (allowAnyStyle) {
        if (body.size() >= 2 && body.front() == '(' && body.back() == ')') {
            negative = true;
            body = Trim(body.substr(1, body.size() - 2));
        }
        if (!body.empty() && (body.back() == '-' || body.back() == '+')) {
            // Only one mark may make the number negative: "(5-)" stops here, and "(-5)" or "-5-"
            // at the leading sign check below.
            if (negative) return std::nullopt;
            negative = body.back() == '-';
            body = Trim(body.substr(0, body.size() - 1));
        }
        // The invariant culture's currency sign.
        constexpr std::string_view kCurrency = "\u00A4";
        if (body.starts_with(kCurrency)) body = Trim(body.substr(kCurrency.size()));
        if (body.ends_with(kCurrency)) body = Trim(body.substr(0, body.size() - kCurrency.size()));
        if (negative && !body.empty() && (body.front() == '-' || body.front() == '+')) return std::nullopt;
    }
    std::string plain = negative ? "-" : "";
    // Commas are dropped wherever they stand, with no check of the grouping, so "1,5" reads as 15.
    for (char c : body)
        if (c != ',') plain += c;
    // The double only tests the text. The digits are returned as they are, so a long integer loses
    // no precision here.
    if (plain.empty() || !NumberText::ParseDouble(plain)) return std::nullopt;
    return plain;
}

std::optional<double> ParseDecimal(std::string_view text) {
    auto plain = PlainNumber(text, false);
    if (!plain) return std::nullopt;
    return NumberText::ParseDouble(*plain);
}

std::optional<double> ParseNumberAnyStyle(std::string_view text) {
    auto plain = PlainNumber(text, true);
    if (!plain) return std::nullopt;
    return NumberText::ParseDouble(*plain);
}

std::string FormatBool(bool value) {
    return value ? "True" : "False";
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoringCase(text, "True")) return true;
    if (EqualsIgnoringCase(text, "False")) return false;
    return std::nullopt;
}

}  // namespace InvariantText
