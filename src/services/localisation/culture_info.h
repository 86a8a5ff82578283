#pragma once
// The culture a language formats numbers and dates in: its name (a culture code such as "fr-FR"), its number
// format and its abbreviated month names. The invariant culture has no name, a "." decimal point, "," between
// thousands and English month names.
#include <array>
#include <string>
#include <string_view>

struct NumberFormatInfo {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
};

struct CultureInfo {
    std::string name;
    NumberFormatInfo numberFormat;
    std::array<std::string, 12> abbreviatedMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

    static const CultureInfo& InvariantCulture();
    // The culture of a code ("de-DE"): its number format follows the language part of the code.
    static CultureInfo FromCode(std::string_view code);
    // The culture the process formats in when nobody chose one.
    static const CultureInfo& CurrentCulture() { return InvariantCulture(); }
};
