/*
 * Implements the text, partial-update and JSON helpers that need no template. The functions keep
 * no changing state and can be called in any order. Texts are handled as UTF-8 and converted only
 * where characters or UTF-16 units matter, and a malformed format surfaces as a
 * `ProgrammingError`.
 */
#include "core/extensions/extension_methods.h"

#include "core/extensions/utf16.h"
#include "platform/base/programming_error.h"

#include <cmath>

namespace ExtensionMethods {

std::string ReverseString(std::string_view s) {
    // Reversing the bytes directly would break characters that take more than one byte in UTF-8.
    std::u32string points = Utf16::CodePoints(s);
    std::reverse(points.begin(), points.end());
    return Utf16::FromCodePoints(points);
}

std::int32_t To32BitKey(std::string_view s) {
    static constexpr std::uint32_t kPrimes[] = {3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 43, 47};
    const std::u16string units = Utf16::FromUtf8(s);
    // Unsigned arithmetic wraps as the key's 32-bit definition does.
    std::uint32_t r = 0;
    for (size_t i = 0; i < units.size(); ++i) {
        // The index stops at 11 so that `k + 1` stays inside the table; from the twelfth unit on,
        // the same two factors are used. For "a" (97) the key is (3 * 97) | (5 * 97) = 291 | 485 =
        // 487.
        const size_t k = std::min<size_t>(i, 11);
        const std::uint32_t c = units[i];
        r = (kPrimes[k] * c + r) | (kPrimes[k + 1] * c);
    }
    return static_cast<std::int32_t>(r);
}

bool TryTrim(std::string_view str, std::string& trimmedString) {
    auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    // The output is written even when the answer is false, so callers can use it either way.
    if (str.empty() || (!space(str.front()) && !space(str.back()))) {
        trimmedString = std::string(str);
        return false;
    }
    // A text of nothing but white space ends with first equal to last, giving an empty text and
    // true.
    size_t first = 0, last = str.size();
    while (first < last && space(str[first])) ++first;
    while (last > first && space(str[last - 1])) --last;
    trimmedString = std::string(str.substr(first, last - first));
    return true;
}

std::string Format(std::string_view format, const std::string& arg0) {
    try {
        // `fmt::runtime` moves the format check from compile time to this call, so a bad format
        // arrives as an exception.
        return fmt::format(fmt::runtime(format), arg0);
    } catch (const fmt::format_error& error) {
        throw ProgrammingError(fmt::format("Format: \"{}\": {}", format, error.what()));
    }
}

std::string Format(std::string_view format, const std::string& arg0, const std::string& arg1) {
    try {
        return fmt::format(fmt::runtime(format), arg0, arg1);
    } catch (const fmt::format_error& error) {
        throw ProgrammingError(fmt::format("Format: \"{}\": {}", format, error.what()));
    }
}

std::string ToStringShorthand(std::int32_t targ) {
    // Negative numbers also leave here, so they are written in full whatever their size.
    if (targ < 10000) return std::to_string(targ);
    struct Step {
        std::int32_t divisor;
        const char* suffix;
    };
    const Step step = targ < 1000000      ? Step{100, "<#88EEFF><size=70%>K"}
                      : targ < 1000000000 ? Step{100000, "<#88EEFF><size=70%>M"}
                                          : Step{100000000, "<#88EEFF><size=70%>B"};
    // q tenths of the unit, shown with at most one decimal. The suffix's tags are left open on purpose: the
    // number is always the last thing in its text.
    const std::int32_t q = targ / step.divisor;
    // 12399 / 100 gives q = 123, so "12" and then ".3"; 1000000 / 100000 gives 10, so "1" with no
    // decimal.
    std::string text = std::to_string(q / 10);
    if (q % 10 != 0) text += "." + std::to_string(q % 10);
    return text + step.suffix;
}

Vector2 Set(Vector2 vector, std::optional<float> x, std::optional<float> y) {
    return {x.value_or(vector.x), y.value_or(vector.y)};
}

Vector3 Set(Vector3 vector, std::optional<float> x, std::optional<float> y, std::optional<float> z) {
    return {x.value_or(vector.x), y.value_or(vector.y), z.value_or(vector.z)};
}

Color Set(Color colour, std::optional<float> a, std::optional<float> r, std::optional<float> g,
          std::optional<float> b) {
    // Alpha comes first among the parameters but last in `Color`.
    return {r.value_or(colour.r), g.value_or(colour.g), b.value_or(colour.b), a.value_or(colour.a)};
}

std::vector<int> ToIntList(const JsonNode& targ) {
    std::vector<int> list;
    list.reserve(targ.Count());
    for (const JsonPtr& element : targ.Elements()) {
        // This must come before the element is dereferenced on the next line.
        Require(element != nullptr, "ToIntList: a null element is not an integer");
        list.push_back(element->Int());
    }
    return list;
}

}  // namespace ExtensionMethods
