#pragma once
// The one text form of numbers and dates in the stored values, the same on every machine.
//
//   - Dates: "03/07/2024 18:05:09" (month, day, four-digit year, 24-hour time to the second) and the short date
//     "03/07/2024". Reading takes either, month first, with one or two digits per field, an optional AM or PM and
//     optional fractions of a second, and also the ISO forms; the result's kind is unspecified.
//   - Numbers: the general form with a given number of significant digits ("0.66", "1E+16", "1E-05"), and a reader
//     that accepts any number style a person might have written: white space, a leading or trailing sign,
//     parentheses for negatives, thousands separators and an exponent.
#include "platform/base/date_time.h"

#include <optional>
#include <string>
#include <string_view>

namespace InvariantText {

std::string FormatDateTime(const DateTime& value);
std::string FormatShortDate(const DateTime& value);
std::optional<DateTime> ParseDateTime(std::string_view text);

std::string FormatGeneral(double value, int significantDigits);
std::optional<double> ParseNumberAnyStyle(std::string_view text);
// The number as plain text ("-1234.5E+3"), ready for any parser, or none when it is no number.
std::optional<std::string> PlainNumber(std::string_view text, bool allowAnyStyle);
// White space, a decimal point, an exponent and thousands separators; no parentheses or trailing sign.
std::optional<double> ParseDecimal(std::string_view text);

// "True" or "False", read in any letter case with white space around it.
std::string FormatBool(bool value);
std::optional<bool> ParseBool(std::string_view text);

}  // namespace InvariantText
