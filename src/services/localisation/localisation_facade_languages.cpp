// How the facade reads its shipped languages and chooses the one in use.
#include "core/json/json_extensions.h"
#include "core/utilities/utils.h"
#include "platform/base/log.h"
#include "services/localisation/localisation_facade.h"

#include <algorithm>

namespace {

// Gives one part more than there are separators, so "fr||de" becomes "fr", "" and "de", and the
// index in a warning matches the place in the list. Empty text gives one empty part, which is why
// the caller handles an empty list itself.
std::vector<std::string> SplitKeepingEmpty(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

}  // namespace

// The four are set and cleared together, because EnsureAvailableLanguages looks at the first alone
// to decide whether to read the list.
void LocalisationFacade::ForgetAvailableLanguages() {
    _availableLanguages.reset();
    _availableLanguageStrs.reset();
    _availableLanguageCodes.reset();
    _availableLanguageCodesLookup.reset();
}

void LocalisationFacade::EnsureAvailableLanguages() {
    if (!_availableLanguages) InitAvailableLanguages();
}

void LocalisationFacade::InitAvailableLanguages() {
    ForgetAvailableLanguages();
    JsonPtr list = Extensions::JsonAtPath(_localisation, "Languages/list");
    // No list leaves the members unset, so the getters return null and the next call looks again.
    // An empty string gives empty lists instead, which ValidateLanguage treats differently.
    if (!list || !list->IsString()) return;
    std::vector<std::pair<std::string, ELanguage>> parsed;
    const std::vector<std::string> parts =
        list->String().empty() ? std::vector<std::string>{} : SplitKeepingEmpty(list->String(), '|');
    // A bad entry is skipped with a warning and the rest still count: "fr|fr||de" keeps fr and de
    // and warns at indexes 1 and 2. Two codes for one language keep the first, so each language
    // has exactly one code.
    for (size_t index = 0; index < parts.size(); ++index) {
        const std::string& code = parts[index];
        ELanguage language;
        if (code.empty()) {
            Log::Warning("{}TryParseLanguageStrings: Null or empty input language at idx: {}", LOG_TAG, index);
        } else if (std::any_of(parsed.begin(), parsed.end(), [&](const auto& entry) { return entry.first == code; })) {
            Log::Warning("{}TryParseLanguageStrings: Duplicate input language: {}", LOG_TAG, code);
        } else if (!LanguageSupport::TryGetLanguageFromCode(code, language)) {
            Log::Warning("{}TryParseLanguageStrings: Unexpected input language: {}", LOG_TAG, code);
        } else if (std::any_of(parsed.begin(), parsed.end(),
                               [&](const auto& entry) { return entry.second == language; })) {
            Log::Warning("{}TryParseLanguageStrings: Duplicate output language: {}", LOG_TAG, language);
        } else {
            parsed.emplace_back(code, language);
        }
    }
    _availableLanguages.emplace();
    _availableLanguageStrs.emplace();
    _availableLanguageCodes.emplace();
    _availableLanguageCodesLookup.emplace();
    // Filled in step, so the same index means the same language in all three lists.
    for (const auto& [code, language] : parsed) {
        _availableLanguages->push_back(language);
        _availableLanguageStrs->push_back(EnumName(language));
        _availableLanguageCodes->push_back(code);
        _availableLanguageCodesLookup->emplace(language, code);
    }
}

// The pointer leads into this object and holds only until the list is forgotten, which a patch or
// a re-initialisation does; do not keep it.
const std::vector<ELanguage>* LocalisationFacade::_pAvailableLanguages() {
    EnsureAvailableLanguages();
    return _availableLanguages ? &*_availableLanguages : nullptr;
}

const std::vector<std::string>* LocalisationFacade::_pAvailableLanguageStrs() {
    EnsureAvailableLanguages();
    return _availableLanguageStrs ? &*_availableLanguageStrs : nullptr;
}

const std::vector<std::string>* LocalisationFacade::_pAvailableLanguageCodes() {
    EnsureAvailableLanguages();
    return _availableLanguageCodes ? &*_availableLanguageCodes : nullptr;
}

// GetString uses this as the key into each text entry, so the spelling in the list has to match
// the keys in the table.
std::string LocalisationFacade::_pLanguageCode() {
    if (!_language) return "";
    EnsureAvailableLanguages();
    if (!_availableLanguageCodesLookup) return "";
    auto found = _availableLanguageCodesLookup->find(*_language);
    return found == _availableLanguageCodesLookup->end() ? "" : found->second;
}

std::string LocalisationFacade::_pDefaultLanguageCode() {
    EnsureAvailableLanguages();
    if (!_availableLanguageCodesLookup) return "";
    auto found = _availableLanguageCodesLookup->find(_pDefaultLanguage());
    return found == _availableLanguageCodesLookup->end() ? "" : found->second;
}

// The order of preference comes from the defaults, not from the shipped list: if English_US is
// listed ahead of English_GB and English is absent, English_GB is chosen.
void LocalisationFacade::SetDefaultLanguage() {
    ELanguage language;
    const std::vector<ELanguage>* available = _pAvailableLanguages();
    if (available && Utils::TryGetCommonListElement(_pDefaultLanguages(), *available, language)) {
        Statics()._defaultLanguage = language;
        return;
    }
    Log::Warning("{}SetDefaultLanguage: Failed to set a valid default language", LOG_TAG);
    // With the value cleared, _pDefaultLanguage answers English.
    Statics()._defaultLanguage.reset();
}

// Both failures clear the language instead of keeping the old one, which lets Initialise see the
// gap and put in the default.
void LocalisationFacade::SetLanguageCode(const std::string& code) {
    if (code.empty()) return SetNoLanguage();
    ELanguage language;
    if (!LanguageSupport::TryGetLanguageFromCode(code, language)) {
        Log::Warning("{}SetLanguageCode: Unexpected language code: {}", LOG_TAG, code);
        return SetNoLanguage();
    }
    SetWantLanguage(language);
}

void LocalisationFacade::SetSystemLanguage(SystemLanguage systemLanguage) {
    if (systemLanguage == SystemLanguage::Unknown) {
        Log::Warning("{}GetLanguageCode: Unknown system language", LOG_TAG);
        return SetNoLanguage();
    }
    // The cast relies on both enumerations sharing the numbers 0 to 41. Unknown is 42, which
    // ELanguage does not have, so it must be turned away first.
    SetWantLanguage(static_cast<ELanguage>(EnumInt(systemLanguage)));
}

void LocalisationFacade::SetWantLanguage(ELanguage wantLang) {
    std::optional<ELanguage> language = ValidateLanguage(wantLang, _pAvailableLanguages());
    if (!language) {
        Log::Warning("{}SetWantLanguage: No valid language for: {}", LOG_TAG, wantLang);
        return SetNoLanguage();
    }
    SetLanguage(*language);
}

// Tries the language itself, then the editor's map, then the parent, then the family, and stops at
// the first answer. Null means there is no list to check against and lets the language through,
// while an empty list matches nothing.
std::optional<ELanguage> LocalisationFacade::ValidateLanguage(ELanguage languageIn,
                                                              const std::vector<ELanguage>* validLanguages) {
    if (!validLanguages ||
        std::find(validLanguages->begin(), validLanguages->end(), languageIn) != validLanguages->end())
        return languageIn;
    ELanguage related;
    if (const Settings* settings = _pSettings(); settings && settings->TryMapLanguage(languageIn, related))
        return related;
    // The parent goes through all the steps again, and its result is final even when it is none.
    // Parent links must not form a circle, or this would not end.
    if (LanguageSupport::TryGetParentLanguage(languageIn, related)) return ValidateLanguage(related, validLanguages);
    const std::vector<ELanguage>* family = nullptr;
    if (LanguageSupport::TryGetLanguageFamily(languageIn, family))
        for (ELanguage member : *family)
            if (std::find(validLanguages->begin(), validLanguages->end(), member) != validLanguages->end())
                return member;
    return std::nullopt;
}

void LocalisationFacade::SetLanguage(ELanguage language) {
    // Choosing the current language again raises no refresh.
    if (_language == language) return;
    const std::vector<ELanguage>* available = _pAvailableLanguages();
    if (!available) {
        Log::Warning("{}SetLanguage: No available languages", LOG_TAG);
        return;
    }
    if (std::find(available->begin(), available->end(), language) == available->end()) {
        Log::Warning("{}SetLanguage: Language not available: {}", LOG_TAG, language);
        return;
    }
    // SetupCultureInfo reads _language, so it is set first; the event comes last, so subscribers
    // find the new language and its number format together.
    _language = language;
    SetupCultureInfo();
    _pOnTextRefresh().Raise();
}

void LocalisationFacade::SetupCultureInfo() {
    Log::Info("{}SetupCultureInfo", LOG_TAG);
    // Starting from the invariant culture means that each path that finds no code ends with a
    // usable one.
    _currentCultureInfo = CultureInfo::InvariantCulture();
    if (!_language) {
        Log::Info("{}SetupCultureInfo: No language set", LOG_TAG);
    } else {
        const std::string name = EnumName(*_language);
        Log::Info("{}SetupCultureInfo: Language={}", LOG_TAG, name);
        auto found = CULTURE_CODES().find(*_language);
        if (found == CULTURE_CODES().end())
            Log::Error("{}TryGetCultureFromLanguage: : Unexpected language: {}", LOG_TAG, name);
        if (found == CULTURE_CODES().end() || found->second.empty()) {
            Log::Warning("{}SetupCultureInfo: Failed to get culture from language: {}", LOG_TAG, name);
        } else {
            Log::Info("{}SetupCultureInfo: Culture code={}", LOG_TAG, found->second);
            _currentCultureInfo = CultureInfo::FromCode(found->second);
            Log::Info("{}SetupCultureInfo: Culture info={}", LOG_TAG, _currentCultureInfo.name);
        }
    }
    // Copied after the culture is settled, so the two always belong together.
    _currentNumberFormatInfo = _currentCultureInfo.numberFormat;
}
