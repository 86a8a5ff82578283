#pragma once
// The languages the text table can serve, and how a locale code becomes one of them.
//
// `ELanguage` numbers 0 to 41 as the system's own language setting does (where 42 means unknown); the values from
// 1000 are regional variants and further languages. `LanguageSupport` turns locale codes ("en-GB", "pt_BR",
// "zh-Hant-TW", "enus") and member names into languages, and knows each regional variant's parent and the families
// of related languages that can stand in for one another when the wanted one is not shipped.
//
//     ELanguage language;
//     if (LanguageSupport::TryGetLanguageFromCode("en_AU", language)) ...   // English
//     LanguageSupport::TryGetLanguageFamily(ELanguage::Spanish_Mexico, family)  // Spanish, Spanish_LatinAmerica, ...
#include "platform/base/enum.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace VornEngine::Localisation {

QUIBBO_ENUM(ELanguage, int, Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5,
            Chinese = 6, Czech = 7, Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13,
            French = 14, German = 15, Greek = 16, Hebrew = 17, Hungarian = 18, Icelandic = 19, Indonesian = 20,
            Italian = 21, Japanese = 22, Korean = 23, Latvian = 24, Lithuanian = 25, Norwegian = 26, Polish = 27,
            Portuguese = 28, Romanian = 29, Russian = 30, SerboCroatian = 31, Slovak = 32, Slovenian = 33, Spanish = 34,
            Swedish = 35, Thai = 36, Turkish = 37, Ukrainian = 38, Vietnamese = 39, ChineseSimplified = 40,
            ChineseTraditional = 41, English_GB = 1000, English_US = 1001, Spanish_LatinAmerica = 1002,
            Spanish_Mexico = 1003, Portuguese_Brazil = 1004, Hindi = 1005, Croatian = 1006, Malay = 1007,
            Filipino = 1008, Welsh = 1009)

// The system's own language setting, as it numbers its languages; `ELanguage` shares the numbers 0 to 41.
QUIBBO_ENUM(SystemLanguage, int, Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5,
            Chinese = 6, Czech = 7, Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13,
            French = 14, German = 15, Greek = 16, Hebrew = 17, Hungarian = 18, Icelandic = 19, Indonesian = 20,
            Italian = 21, Japanese = 22, Korean = 23, Latvian = 24, Lithuanian = 25, Norwegian = 26, Polish = 27,
            Portuguese = 28, Romanian = 29, Russian = 30, SerboCroatian = 31, Slovak = 32, Slovenian = 33, Spanish = 34,
            Swedish = 35, Thai = 36, Turkish = 37, Ukrainian = 38, Vietnamese = 39, ChineseSimplified = 40,
            ChineseTraditional = 41, Unknown = 42)

class LanguageSupport {
public:
    static constexpr std::string_view LOG_TAG = "[LanguageSupport] ";

    // English, English_GB, English_US, in this order.
    static const std::vector<ELanguage>& _pDefaultLanguages();

    // Exactly a member's name ("English_GB"); false and the value 0 otherwise.
    static bool TryGetLanguageFromName(std::string_view langName, ELanguage& lang);
    static bool TryGetParentLanguage(ELanguage langIn, ELanguage& parentLang);
    // The family in its fixed order; false for a language that has no relatives.
    static bool TryGetLanguageFamily(ELanguage langIn, const std::vector<ELanguage>*& langFam);
    // A locale code in any case, its parts joined by '-' or '_'; false and the value 0 when not recognised.
    static bool TryGetLanguageFromCode(std::string_view languageCode, ELanguage& language);
    // The same for a code already split into parts, taken as given (no lower-casing).
    static bool TryGetLanguageFromCode(const std::vector<std::string>& languageCodeParts, ELanguage& language);

    // Logs an error for any system language whose name or number the enumeration does not match.
    static void CheckSystemLanguageSupport();

private:
    // Built once, on first use.
    static const std::vector<ELanguage>& LANGUAGES();  // every member, in declaration order
    static const std::map<std::string, ELanguage, std::less<>>& LANGUAGES_FROM_NAME();
    static const std::vector<SystemLanguage>& SYSTEM_LANGUAGES();  // all but the unknown one
    static const std::vector<ELanguage>& DEFAULT_LANGUAGES();
    static const std::map<ELanguage, ELanguage>& PARENT_LANGUAGES();
    static const std::map<ELanguage, std::shared_ptr<std::vector<ELanguage>>>& LANGUAGE_FAMILIES();
};

}  // namespace VornEngine::Localisation
