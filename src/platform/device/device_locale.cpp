/*
 * Turns a POSIX locale name into a language and region. Get passes the first variable that is set
 * and not empty to FromName, which cuts, checks and cases it.
 */
#include "platform/device/device_locale.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

bool AllLetters(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isalpha(c); });
}

std::string Cased(std::string_view text, bool upper) {
    std::string cased(text);
    for (char& c : cased)
        c = char(upper ? std::toupper(static_cast<unsigned char>(c)) : std::tolower(static_cast<unsigned char>(c)));
    return cased;
}

}  // namespace

std::string DeviceLocale::Tag() const {
    return region.empty() ? language : language + "-" + region;
}

DeviceLocale DeviceLocale::FromName(std::string_view name) {
    // "pt_BR.UTF-8" is cut to "pt_BR", then split into "pt" and "BR". "C" is too short for a
    // language and "POSIX" too long, so both fall to the default, as does the empty name.
    name = name.substr(0, name.find_first_of(".@"));
    std::string_view language = name.substr(0, name.find('_'));
    std::string_view region = language.size() < name.size() ? name.substr(language.size() + 1) : std::string_view();
    if (language.size() < 2 || language.size() > 3 || !AllLetters(language) || !AllLetters(region) ||
        (!region.empty() && region.size() != 2))
        return {"en", "GB"};
    return {Cased(language, false), Cased(region, true)};
}

DeviceLocale DeviceLocale::Get() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return FromName(value);
    return FromName("");
}
