/*
 * Translates language names and codes into ELanguage values and relates the languages to one
 * another through a parent table. The lookup tables are built on first use and then kept; the name
 * index and the families both derive from the enum's own list of values. A text code is split and
 * lowercased, then matched by its first part, with the second part consulted just for English,
 * Chinese, Spanish and Portuguese.
 */
#include "services/localisation/language_support.h"

#include "core/enums/enum_utils.h"
#include "platform/base/log.h"

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>

namespace VornEngine::Localisation {

namespace {

using L = ELanguage;

// Languages whose code picks them whatever region follows.
const std::unordered_map<std::string, ELanguage>& PlainCodes() {
    // Keys are lowercase, as SplitCode produces them, and at most three letters long: a longer
    // first part is cut to two letters before the lookup, so a longer key would never match.
    static const std::unordered_map<std::string, ELanguage> codes = {
        {"ar", L::Arabic},    {"cs", L::Czech},      {"da", L::Danish},
        {"dan", L::Danish},   {"nl", L::Dutch},      {"nld", L::Dutch},
        {"dut", L::Dutch},    {"dum", L::Dutch},     {"fi", L::Finnish},
        {"fr", L::French},    {"fra", L::French},    {"fre", L::French},
        {"de", L::German},    {"deu", L::German},    {"ger", L::German},
        {"gsw", L::German},   {"gmh", L::German},    {"goh", L::German},
        {"gem", L::German},   {"nds", L::German},    {"el", L::Greek},
        {"ell", L::Greek},    {"gre", L::Greek},     {"he", L::Hebrew},
        {"hu", L::Hungarian}, {"is", L::Icelandic},  {"id", L::Indonesian},
        {"it", L::Italian},   {"ita", L::Italian},   {"ja", L::Japanese},
        {"jp", L::Japanese},  {"ko", L::Korean},     {"no", L::Norwegian},
        {"nb", L::Norwegian}, {"nn", L::Norwegian},  {"pl", L::Polish},
        {"ro", L::Romanian},  {"ru", L::Russian},    {"sv", L::Swedish},
        {"th", L::Thai},      {"tr", L::Turkish},    {"uk", L::Ukrainian},
        {"ua", L::Ukrainian}, {"vi", L::Vietnamese}, {"bp", L::Portuguese_Brazil},
        {"hi", L::Hindi},     {"hr", L::Croatian},   {"ms", L::Malay},
        {"fil", L::Filipino}, {"cy", L::Welsh},
    };
    return codes;
}

// Takes a region or a script. The listed regions are settled first, since "hk", "mo", "cn" and
// "my" contain neither letter tested below. After that "hant" and "cht" are Traditional by their
// "t", and "hans" and "chs" Simplified by their "s".
ELanguage Chinese(const std::string& region) {
    if (region.empty()) return L::Chinese;
    if (region == "hk" || region == "mo" || region == "tw") return L::ChineseTraditional;
    if (region == "cn" || region == "my" || region == "sg") return L::ChineseSimplified;
    if (region.find('t') != std::string::npos) return L::ChineseTraditional;
    if (region.find('s') != std::string::npos) return L::ChineseSimplified;
    return L::Chinese;
}

}  // namespace

// Holds the direct parent only. Chains are allowed: Spanish_Mexico leads to Spanish_LatinAmerica,
// which leads to Spanish.
const std::map<ELanguage, ELanguage>& LanguageSupport::PARENT_LANGUAGES() {
    static const std::map<ELanguage, ELanguage> parents = {
        {L::ChineseSimplified, L::Chinese},    {L::ChineseTraditional, L::Chinese},
        {L::English_GB, L::English},           {L::English_US, L::English},
        {L::Spanish_LatinAmerica, L::Spanish}, {L::Spanish_Mexico, L::Spanish_LatinAmerica},
        {L::Portuguese_Brazil, L::Portuguese}, {L::Croatian, L::SerboCroatian},
    };
    return parents;
}

namespace {

using Family = std::shared_ptr<std::vector<ELanguage>>;

// The returned reference points into the vector and may dangle after the next call adds a family,
// so callers copy the shared pointer.
Family& FindOrStart(std::vector<Family>& families, ELanguage language) {
    for (Family& family : families)
        if (family && std::find(family->begin(), family->end(), language) != family->end()) return family;
    families.push_back(std::make_shared<std::vector<ELanguage>>(1, language));
    return families.back();
}

}  // namespace

// Families of two or more, indexed by each member: relatives gathered under the root of their parent chain.
const std::map<ELanguage, Family>& LanguageSupport::LANGUAGE_FAMILIES() {
    static const std::map<ELanguage, Family> index = [] {
        std::vector<Family> families;
        // The order of the enum does not matter, because a family moves as a whole. If
        // Spanish_Mexico comes first, it joins a new family of Spanish_LatinAmerica; when that
        // language's turn comes, both move into the family of Spanish.
        for (ELanguage language : LANGUAGES()) {
            Family own = FindOrStart(families, language);
            auto parent = PARENT_LANGUAGES().find(language);
            if (parent == PARENT_LANGUAGES().end()) continue;
            Family parentFamily = FindOrStart(families, parent->second);
            // Without this test the erase below would drop the one family that both share.
            if (parentFamily == own) continue;
            // The local pointer keeps the member list alive after the vector lets go of it.
            std::erase(families, own);
            for (ELanguage member : *own)
                if (std::find(parentFamily->begin(), parentFamily->end(), member) == parentFamily->end())
                    parentFamily->push_back(member);
        }
        std::map<ELanguage, Family> built;
        for (const Family& family : families) {
            if (!family) {
                Log::Error("{}CreateLanguageFamilies: Unexpected null family", LanguageSupport::LOG_TAG);
                continue;
            }
            if (family->empty()) {
                Log::Error("{}CreateLanguageFamilies: Unexpected empty family", LanguageSupport::LOG_TAG);
                continue;
            }
            // Thai, for example, has no parent or child in the table, so it gets no entry and
            // TryGetLanguageFamily returns false for it.
            if (family->size() < 2) continue;
            // The members share one list rather than holding copies. A failed emplace means that
            // an earlier family already claimed the language.
            for (ELanguage member : *family)
                if (!built.emplace(member, family).second)
                    Log::Error("{}CreateLanguageFamilies: Language in multiple families: {}", LanguageSupport::LOG_TAG,
                               member);
        }
        return built;
    }();
    return index;
}

namespace {

// "zh-Hant_TW" becomes "zh", "hant", "tw". The result has at least one part, which is empty for
// empty input, and only ASCII letters are lowercased, whatever the locale.
std::vector<std::string> SplitCode(std::string_view code) {
    std::vector<std::string> parts(1);
    for (char c : code) {
        if (c == '_' || c == '-')
            parts.emplace_back();
        else
            parts.back() += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return parts;
}

}  // namespace

const std::vector<ELanguage>& LanguageSupport::LANGUAGES() {
    static const std::vector<ELanguage> languages = EnumValues<ELanguage>();
    return languages;
}

const std::map<std::string, ELanguage, std::less<>>& LanguageSupport::LANGUAGES_FROM_NAME() {
    // The transparent comparison lets TryGetLanguageFromName search by string_view without
    // building a string. Names match exactly, including case.
    static const std::map<std::string, ELanguage, std::less<>> names = [] {
        std::map<std::string, ELanguage, std::less<>> built;
        for (ELanguage language : LANGUAGES()) built.emplace(EnumName(language), language);
        return built;
    }();
    return names;
}

const std::vector<SystemLanguage>& LanguageSupport::SYSTEM_LANGUAGES() {
    static const std::vector<SystemLanguage> languages = [] {
        std::vector<SystemLanguage> all = EnumValues<SystemLanguage>();
        // Unknown is removed so that CheckSystemLanguageSupport does not demand a language for it.
        std::erase(all, SystemLanguage::Unknown);
        return all;
    }();
    return languages;
}

const std::vector<ELanguage>& LanguageSupport::DEFAULT_LANGUAGES() {
    static const std::vector<ELanguage> defaults = {L::English, L::English_GB, L::English_US};
    return defaults;
}

const std::vector<ELanguage>& LanguageSupport::_pDefaultLanguages() {
    return DEFAULT_LANGUAGES();
}

bool LanguageSupport::TryGetLanguageFromName(std::string_view langName, ELanguage& lang) {
    auto found = LANGUAGES_FROM_NAME().find(langName);
    // A miss yields the enum's zero value, so rely on the returned bool and not on the output.
    lang = found == LANGUAGES_FROM_NAME().end() ? ELanguage{} : found->second;
    return found != LANGUAGES_FROM_NAME().end();
}

bool LanguageSupport::TryGetParentLanguage(ELanguage langIn, ELanguage& parentLang) {
    auto found = PARENT_LANGUAGES().find(langIn);
    // A miss leaves the output untouched, so a caller can pass one variable for both arguments and
    // climb until false, ending on the root.
    if (found == PARENT_LANGUAGES().end()) return false;
    parentLang = found->second;
    return true;
}

// The pointer leads into the static index and stays valid after the call; on a miss it is null.
bool LanguageSupport::TryGetLanguageFamily(ELanguage langIn, const std::vector<ELanguage>*& langFam) {
    auto found = LANGUAGE_FAMILIES().find(langIn);
    langFam = found == LANGUAGE_FAMILIES().end() ? nullptr : found->second.get();
    return langFam != nullptr;
}

bool LanguageSupport::TryGetLanguageFromCode(std::string_view languageCode, ELanguage& language) {
    language = ELanguage{};
    if (languageCode.empty()) return false;
    return TryGetLanguageFromCode(SplitCode(languageCode), language);
}

// Expects lowercase parts, since the comparisons below are exact. The language is reset first, so
// a failure leaves the zero value here too.
bool LanguageSupport::TryGetLanguageFromCode(const std::vector<std::string>& languageCodeParts, ELanguage& language) {
    language = ELanguage{};
    if (languageCodeParts.empty() || languageCodeParts[0].empty()) return false;
    std::vector<std::string> parts = languageCodeParts;
    // A run-together code ("enus") is read as its language and region.
    if (parts[0].size() > 3) {
        // The tail has to be copied out before the resize cuts it off. "zhhant-tw" becomes "zh",
        // "hant", "tw", while a three-letter code such as "fra" stays whole. Longer words are cut
        // as well: "english" becomes "en" and "glish", which reads as plain English.
        parts.insert(parts.begin() + 1, parts[0].substr(2));
        parts[0].resize(2);
    }
    // Bound only now, because the insert above may move the strings.
    const std::string& code = parts[0];
    const std::string region = parts.size() > 1 ? parts[1] : std::string();
    if (code == "en") {
        // As a region "uk" means Britain; as a language code it is Ukrainian. Other regions, such
        // as "au", fall back to plain English.
        if (region == "gb" || region == "gbx" || region == "uk")
            language = L::English_GB;
        else if (region == "us")
            language = L::English_US;
        else
            language = L::English;
    } else if (code == "zh") {
        language = Chinese(region);
    } else if (code == "es" || code == "spa" || code == "lad") {
        // A region other than Spain or Mexico, such as "ar" or "419", counts as Latin American.
        if (parts.size() < 2 || region == "es")
            language = L::Spanish;
        else if (region == "mx")
            language = L::Spanish_Mexico;
        else
            language = L::Spanish_LatinAmerica;
    } else if (code == "pt" || code == "por") {
        language = region == "br" ? L::Portuguese_Brazil : L::Portuguese;
    } else {
        auto found = PlainCodes().find(code);
        // The region plays no part here: "fr-ca" is French. An unknown code fails whatever follows
        // it.
        if (found == PlainCodes().end()) return false;
        language = found->second;
    }
    return true;
}

// Both enums have to agree on name and number for each system language. A mismatch is only logged,
// and the loop goes on, so one run reports them all.
void LanguageSupport::CheckSystemLanguageSupport() {
    for (SystemLanguage system : SYSTEM_LANGUAGES()) {
        const std::string name = EnumName(system);
        auto language = LANGUAGES_FROM_NAME().find(name);
        if (language == LANGUAGES_FROM_NAME().end())
            Log::Error("{}CheckSystemLanguageSupport: Unsupported system language: {}", LOG_TAG, name);
        else if (EnumInt(language->second) != EnumInt(system))
            Log::Error("{}CheckSystemLanguageSupport: Unexpected language value: {}, expected {}, found {}", LOG_TAG,
                       name, EnumInt(system), EnumInt(language->second));
    }
}

}  // namespace VornEngine::Localisation
