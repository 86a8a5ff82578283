// The text, date and size helpers of Utils.
#include "core/utilities/utils.h"

#include "core/extensions/utf16.h"
#include "core/utilities/text_compare.h"
#include "platform/base/log.h"
#include "platform/base/number_text.h"

#include <re2/re2.h>

#include <cctype>
#include <cstdlib>
#include <regex>

namespace {

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "d/M/yyyy", optionally followed by " H:mm" or " H:mm:ss": the British form, read as universal time.
std::optional<DateTime> ParseBritish(std::string_view text) {
    int fields[6] = {0, 0, 0, 0, 0, 0};
    const char separators[] = {'/', '/', ' ', ':', ':'};
    size_t at = 0;
    int count = 0;
    size_t yearDigits = 0;
    while (count < 6) {
        const size_t start = at;
        while (at < text.size() && IsDigit(text[at])) ++at;
        const size_t digits = at - start;
        if (digits == 0 || digits > (count == 2 ? 4u : 2u)) return std::nullopt;
        fields[count] = std::atoi(std::string(text.substr(start, digits)).c_str());
        if (count == 2) yearDigits = digits;
        ++count;
        if (at == text.size()) break;
        if (count == 6 || text[at] != separators[count - 1]) return std::nullopt;
        ++at;
    }
    // A date alone, a date and hours with minutes, or all six fields; the year is written with four digits, so
    // "01/01/0001", which the game writes for its smallest date, reads back.
    if ((count != 3 && count != 5 && count != 6) || yearDigits != 4) return std::nullopt;
    return DateTime::FromCivil(fields[2], fields[1], fields[0], fields[3], fields[4], fields[5], 0, DateTimeKind::Utc);
}

}  // namespace

std::string Utils::FormatLikeInspectorVariable(std::string_view fieldName) {
    while (!fieldName.empty() && fieldName.front() == '_') fieldName.remove_prefix(1);
    std::vector<std::string> words;
    std::string word;
    for (size_t i = 0; i < fieldName.size(); ++i) {
        const char c = fieldName[i];
        if (i > 0) {
            const char p = fieldName[i - 1];
            const bool last = i + 1 == fieldName.size();
            const char n = last ? ' ' : fieldName[i + 1];
            const bool noUnderscore = p != '_' && c != '_' && n != '_';
            const bool digitRun = IsDigit(c) && (IsDigit(p) || IsUpper(p));
            const bool boundary = noUnderscore && !digitRun &&
                                  ((!last && IsUpper(c) && IsLower(n) && !IsDigit(n)) || (IsUpper(c) && IsLower(p)));
            if (boundary) words.push_back(std::exchange(word, {}));
        }
        word += c;
    }
    if (!word.empty()) words.push_back(word);
    std::string text;
    for (std::string& w : words) {
        if (IsLower(w[0])) w[0] = static_cast<char>(w[0] - 'a' + 'A');
        if (!text.empty()) text += ' ';
        text += w;
    }
    return text;
}

std::string Utils::StripTags(std::string_view input) {
    // "." stops at a line break, so a tag never spans lines and a "<" without its ">" on the line stays as text.
    // Read byte by byte: no byte of a longer UTF-8 character is "<", ">" or a line break, so the result is the same
    // for any text, and bytes that are not text at all are passed over like any other.
    static const re2::RE2 tag("</?.*?>", [] {
        re2::RE2::Options options;
        options.set_encoding(re2::RE2::Options::EncodingLatin1);
        return options;
    }());
    std::string text(input);
    re2::RE2::GlobalReplace(&text, tag, "");
    return text;
}

std::string Utils::RemoveNewLines(std::string_view input) {
    std::string text;
    for (size_t i = 0; i < input.size(); ++i) {
        if (input[i] == '\r' && i + 1 < input.size() && input[i + 1] == '\n') continue;
        text += input[i] == '\n' ? ' ' : input[i];
    }
    return text;
}

DateTime Utils::ParseDateTime(std::string_view input, DateTime fallback) {
    if (input.empty()) return fallback;
    const std::string_view trimmed = TrimWhiteSpace(input);
    // Callers compare the result with the universal clock, so it stays universal time rather than local.
    if (auto iso = DateTime::ParseIso(trimmed)) return iso->WithKind(DateTimeKind::Utc);
    if (auto british = ParseBritish(trimmed)) return *british;
    Log::Error("[Utils] Couldn't parse date time string \"{}\" - returning fallback value {}", input, fallback.ToIso());
    return fallback;
}

std::string Utils::ToStringGB(const DateTime& targ) {
    return targ.Format(_gbCulture.generalDateTimePattern);
}

TimeSpan Utils::ClampAboveZero(TimeSpan targ) {
    return targ < TimeSpan::Zero() ? TimeSpan::Zero() : targ;
}

std::string Utils::MemSizeToString(std::int64_t bytes, std::string_view numberFormat, int minSuffixLength) {
    double v = static_cast<float>(bytes < 0 ? -static_cast<double>(bytes) : static_cast<double>(bytes));
    size_t i = 0;
    while (v >= 1024 && i < _fileSizeSuffixes.size() - 1) {
        ++i;
        v /= 1024;
    }
    const size_t point = numberFormat.find('.');
    const std::string_view fraction = point == std::string_view::npos ? "" : numberFormat.substr(point + 1);
    std::string number = NumberText::Fixed(bytes < 0 ? -v : v, static_cast<int>(fraction.size()));
    // Optional places ("#") give up their trailing zeros, and the point when nothing follows it.
    for (size_t k = fraction.size(); k > 0 && fraction[k - 1] == '#' && number.back() == '0'; --k) number.pop_back();
    if (!number.empty() && number.back() == '.') number.pop_back();
    std::string suffix = _fileSizeSuffixes[i];
    if (minSuffixLength > 0 && static_cast<int>(suffix.size()) < minSuffixLength)
        suffix.append(static_cast<size_t>(minSuffixLength) - suffix.size(), ' ');
    return number + " " + suffix;
}

namespace Utils {
namespace {
struct MakeSafeIDStrVars {
    // Matched against UTF-16 units, one wide character each, as the stored ids were made: a character beyond the
    // first plane becomes two "_".
    static const std::wregex& _invalidCharRegex() {
        static const std::wregex regex(L"[^a-zA-Z0-9_]");
        return regex;
    }
};
}  // namespace
}  // namespace Utils

std::string Utils::MakeSafeIDStr(std::string_view unsafeIDStr, int maxLength) {
    if (unsafeIDStr.empty()) return {};
    const std::u16string units = Utf16::FromUtf8(unsafeIDStr);
    const std::wstring wide(units.begin(), units.end());
    const std::wstring safe = std::regex_replace(wide, MakeSafeIDStrVars::_invalidCharRegex(), L"_");
    // Only a-z, A-Z, 0-9 and _ are left.
    std::string id(safe.begin(), safe.end());
    if (maxLength >= 0 && static_cast<size_t>(maxLength) < id.size()) id.resize(static_cast<size_t>(maxLength));
    return id;
}

bool Utils::TryConvertWordsToID(std::string_view words, std::optional<std::string>& idOut, bool closeSpaces,
                                bool upperCaseFirst, bool /*upperCaseRest*/) {
    idOut.reset();
    if (words.empty()) return false;
    std::u16string units = Utf16::FromUtf8(words);
    if (closeSpaces) std::erase(units, u' ');
    if (units.empty()) return false;
    std::string id;
    for (char16_t unit : units) {
        const char c = unit < 0x80 ? static_cast<char>(unit) : '\0';
        if (IsLower(c))
            id += upperCaseFirst ? static_cast<char>(c - 'a' + 'A') : c;
        else if (IsUpper(c) || IsDigit(c))
            id += c;
        else
            id += '_';
    }
    idOut = id;
    return true;
}
