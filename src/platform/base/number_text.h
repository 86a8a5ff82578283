#pragma once
// Numbers to text and back, the same on every machine: no locale is ever consulted. Parsing accepts surrounding
// white space and a leading sign, and nothing else (no thousands separators, no trailing junk).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace NumberText {

std::string Format(std::int64_t value);
// The shortest text that reads back as the same double: "0.1", "2", "1E+20", "NaN", "Infinity", "-Infinity".
std::string Format(double value);
std::string Format(float value);
// A fixed number of decimals, rounded half away from zero: Fixed(2.5, 0) == "3". The value rounded is the double
// itself, so Fixed(1.005, 2) == "1.00" (1.005 is stored as a little less).
std::string Fixed(double value, int decimals);
// Thousands grouped with commas, as players read them: "2,450", "-1,000,000".
std::string Grouped(std::int64_t value);

std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<std::uint64_t> ParseUInt64(std::string_view text);
// Decimal and exponent forms, and the texts that Format writes for NaN and the infinities.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace NumberText
