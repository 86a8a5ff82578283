#pragma once
// The player's language and region, from the environment as the system sets it (LC_ALL, then LC_MESSAGES, then
// LANG: "de_AT.UTF-8" is language "de", region "AT"). With none of them set, or set to "C" or "POSIX", the game
// speaks British English: "en", "GB". A language given without a region has an empty region.
#include <string>
#include <string_view>

struct DeviceLocale {
    std::string language;  // ISO 639 code in lower case: "en"
    std::string region;    // ISO 3166 code in upper case: "GB", or empty

    // "en-GB", or "en" with no region.
    std::string Tag() const;

    // Read from the environment at each call, so that it is the locale the process has now.
    static DeviceLocale Get();
    // The locale that a POSIX locale name ("pt_BR.UTF-8@variant") gives; the default when it names none.
    static DeviceLocale FromName(std::string_view name);
};
