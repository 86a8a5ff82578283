/*
 * Builds, loads, patches and resets the one text facade. Instance reads the built-in table and
 * passes it to Initialise, which lays the gathered patches over it, settles the default language
 * and then picks the language in use. The table, the patches, the default and the stored overrides
 * sit in Statics and outlast a re-initialisation, while the merged texts and the language list
 * belong to the instance and are rebuilt. Patches must go in before the default and the language
 * are chosen, because a patch can change the list of shipped languages.
 */
#include "services/localisation/localisation_facade.h"

#include "core/json/json_extensions.h"
#include "core/singletons/asset_singleton.h"
#include "core/singletons/facades.h"
#include "platform/base/log.h"
#include "platform/device/device_locale.h"
#include "platform/files/files.h"

#include <algorithm>

namespace {

class LocalisationFacadeSettings
    : public ResourceLoadedSettings<LocalisationFacadeSettings, LocalisationFacade::Settings> {};

// The search resumes behind the inserted text, so a replacement that contains the placeholder is
// not replaced again. The placeholder must not be empty, since an empty one matches at every
// position and the loop would never end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

void LocalisationFacade::LanguageMap::Pair::Describe(TypeBuilder<Pair>& type) {
    type.Field("_mapFrom", &Pair::_mapFrom);
    type.Field("_mapTo", &Pair::_mapTo);
}

void LocalisationFacade::LanguageMap::Describe(TypeBuilder<LanguageMap>& type) {
    type.Field("_pairs", &LanguageMap::_pairs);
}

void LocalisationFacade::Settings::Describe(TypeBuilder<Settings>& type) {
    type.Field("_languageMap", &Settings::_languageMap);
}

// Pairs are tried in stored order, so with Welsh to English_GB ahead of Welsh to English the
// answer is English_GB.
bool LocalisationFacade::LanguageMap::TryMapLanguage(ELanguage languageIn, ELanguage& languageOut) const {
    for (const Pair& pair : _pairs)
        if (pair._mapFrom == languageIn) {
            languageOut = pair._mapTo;
            return true;
        }
    // The value 0 is also Afrikaans, so callers have to go by the returned bool and not by the
    // value.
    languageOut = ELanguage{};
    return false;
}

// The callback keeps a bare pointer to this object, which stays valid because the single instance
// is never deleted.
LocalisationFacade::LocalisationFacade() : _patchJobs([this] { ApplyPatchData(); }) {}

LocalisationFacade::Shared& LocalisationFacade::Statics() {
    static Shared shared;
    return shared;
}

Event<>& LocalisationFacade::_pOnTextRefresh() {
    static Event<> event;
    return event;
}

// Empty until it is assigned, and calling an empty std::function throws, so test it before the
// call as LocaliseQuibbo does.
std::function<bool()>& LocalisationFacade::IsMarvikLocale() {
    static std::function<bool()> test;
    return test;
}

const LocalisationFacade::Settings* LocalisationFacade::_pSettings() {
    return LocalisationFacadeSettings::GetSettings("LocalisationFacadeSettings");
}

namespace {

// Lives for the whole process, so that nothing outlives the texts it reads; a new game resets it instead.
LocalisationFacade*& MadeInstance() {
    static LocalisationFacade* instance = nullptr;
    return instance;
}

}  // namespace

LocalisationFacade& LocalisationFacade::Instance() {
    LocalisationFacade*& instance = MadeInstance();
    if (!instance) {
        instance = new LocalisationFacade();
        Facades<LocalisationFacade>::Register(instance);
    }
    // Checked apart from the pointer because ResetStatics drops the texts but keeps the object.
    // The same address is then loaded again, and the registration above runs just once.
    if (!instance->_localisation) {
        if (auto text = Files::Read(FileRoot::BuiltIn, RESOURCE_PATH))
            if (JsonPtr document = Extensions::LoadJson(*text); Extensions::TryGet(document, "localisation"))
                instance->Initialise(document);
    }
    return *instance;
}

void LocalisationFacade::ResetStatics() {
    Shared& shared = Statics();
    shared._localisationTable.reset();
    shared._localisationPatchData.reset();
    shared._defaultLanguage.reset();
    _pOnTextRefresh().Clear();
    // Goes through MadeInstance, since Instance would create and load a facade merely to clear it.
    if (LocalisationFacade* facade = MadeInstance()) {
        // A new counter forgets jobs the last game began and did not end, which would otherwise
        // hold back the next game's patches.
        facade->_patchJobs = JobCounter([facade] { facade->ApplyPatchData(); });
        facade->_localisation.reset();
        facade->_language.reset();
        facade->ForgetAvailableLanguages();
        facade->_currentCultureInfo = {};
        facade->_currentNumberFormatInfo = {};
    }
}

// The stored code override comes before the device's locale. When neither leads to a language,
// SetLanguageCode leaves none and the default steps in at the end.
void LocalisationFacade::Initialise(JsonPtr localisationTable) {
    Shared& shared = Statics();
    shared._localisationTable = localisationTable;
    // Set before anything below can raise the refresh event, so a subscriber that calls Instance
    // meanwhile does not start a second load.
    _localisation = Extensions::TryGet(localisationTable, "localisation");
    ForgetAvailableLanguages();
    ApplyPatchData();
    // ApplyPatchData has already chosen the default if there was a patch. Without one, a default
    // from an earlier initialisation is kept.
    if (!shared._defaultLanguage) SetDefaultLanguage();
    std::string code = shared._languageCodeOverride._pValue();
    if (code.empty()) code = DeviceLocale::Get().Tag();
    SetLanguageCode(code);
    if (!_language) _language = _pDefaultLanguage();
}

// Patches pile up in Statics instead of going straight into the texts, so a later Initialise,
// which starts from the table again, can lay them all over it once more.
void LocalisationFacade::ApplyPatch(const JsonPtr& patchData) {
    if (!patchData || !patchData->IsObject()) return;
    // A lone patch is applied at the EndJob below. Between BeginPatches and EndPatches the count
    // stays above zero, so three patches lead to one merge and one refresh, at EndPatches.
    _patchJobs.BeginJob();
    Shared& shared = Statics();
    shared._localisationPatchData =
        Extensions::MergeJsonObjects(shared._localisationPatchData, Extensions::TryGet(patchData, "localisation"));
    _patchJobs.EndJob();
}

void LocalisationFacade::ApplyPatchData() {
    const JsonPtr& patch = Statics()._localisationPatchData;
    if (!patch) return;
    _localisation = Extensions::MergeJsonObjects(_localisation, patch);
    // The patch may carry a new "Languages/list", so the parsed list is dropped before
    // SetDefaultLanguage reads it again. The language in use is not chosen anew here; Initialise
    // does that.
    ForgetAvailableLanguages();
    SetDefaultLanguage();
    _pOnTextRefresh().Raise();
}

// An empty code removes the stored value, so the device's locale decides again. The two kinds of
// override exclude each other: storing one deletes the other.
void LocalisationFacade::SetLanguageCodeOverride(std::string_view languageCode) {
    Shared& shared = Statics();
    shared._languageOverride.Delete();
    if (languageCode.empty())
        shared._languageCodeOverride.Delete();
    else
        shared._languageCodeOverride._pValue(std::string(languageCode));
    Initialise(shared._localisationTable);
}

void LocalisationFacade::SetLanguageOverride(ELanguage language) {
    Shared& shared = Statics();
    shared._languageCodeOverride.Delete();
    // Stored by member name, not by number, so renaming an ELanguage member makes an override
    // saved under the old name unreadable.
    shared._languageOverride._pValue(EnumName(language));
    Initialise(shared._localisationTable);
}

void LocalisationFacade::SetNoLanguageOverride() {
    Shared& shared = Statics();
    shared._languageCodeOverride.Delete();
    shared._languageOverride.Delete();
    Initialise(shared._localisationTable);
}

std::optional<ELanguage> LocalisationFacade::_pLanguageOverride() {
    ELanguage language;
    if (!LanguageSupport::TryGetLanguageFromName(Statics()._languageOverride._pValue(), language)) return std::nullopt;
    return language;
}

std::string LocalisationFacade::LocaliseQuibbo(std::string text) {
    if (text.empty()) return text;
    // The first call fetches the stored test and the second pair of brackets runs it.
    const bool alternative = IsMarvikLocale() && IsMarvikLocale()();
    // Both spellings are replaced, so that no text ever shows a placeholder.
    ReplaceAll(text, "{QUIBBO}", alternative ? "MARVIK!" : "QUIBBO");
    ReplaceAll(text, "{Quibbo}", alternative ? "Marvik!" : "Quibbo");
    return text;
}

ELanguage LocalisationFacade::_pDefaultLanguage() {
    // The argument of value_or is evaluated even when a default is set, so the list must never be
    // empty.
    return Statics()._defaultLanguage.value_or(_pDefaultLanguages().front());
}

std::string LocalisationFacade::_pRegionCode() {
    return DeviceLocale::Get().region;
}

// Both outputs are filled even when the answer is false: a locale with language "en" and no region
// gives "en", "" and false.
bool LocalisationFacade::TryGetSystemLanguageInfo(std::string& lang, std::string& region) {
    lang = DeviceLocale::Get().language;
    region = DeviceLocale::Get().region;
    return !lang.empty() && !region.empty();
}

// Chooses the culture for formatting, not the key under which texts are stored, which comes from
// the shipped list. Each ELanguage member has a row; a new member without one would get the
// invariant culture and a logged error in SetupCultureInfo.
const std::map<ELanguage, std::string>& LocalisationFacade::CULTURE_CODES() {
    using L = ELanguage;
    static const std::map<ELanguage, std::string> codes = {
        {L::Afrikaans, "af-ZA"},
        {L::Arabic, "ar-EG"},
        {L::Basque, "eu-ES"},
        {L::Belarusian, "be-BY"},
        {L::Bulgarian, "bg-BG"},
        {L::Catalan, "ca-ES"},
        {L::Chinese, "zh-CN"},
        {L::Czech, "cs-CZ"},
        {L::Danish, "da-DK"},
        {L::Dutch, "nl-NL"},
        {L::English, "en-GB"},
        {L::Estonian, "et-EE"},
        {L::Faroese, "fo-FO"},
        {L::Finnish, "fi-FI"},
        {L::French, "fr-FR"},
        {L::German, "de-DE"},
        {L::Greek, "el-GR"},
        {L::Hebrew, "he-IL"},
        {L::Hungarian, "hu-HU"},
        {L::Icelandic, "is-IS"},
        {L::Indonesian, "id-ID"},
        {L::Italian, "it-IT"},
        {L::Japanese, "ja-JP"},
        {L::Korean, "ko-KR"},
        {L::Latvian, "lv-LV"},
        {L::Lithuanian, "lt-LT"},
        {L::Norwegian, "nn-NO"},
        {L::Polish, "pl-PL"},
        {L::Portuguese, "pt-PT"},
        {L::Romanian, "ro-RO"},
        {L::Russian, "ru-RU"},
        {L::SerboCroatian, "sr-Latn-RS"},
        {L::Slovak, "sk-SK"},
        {L::Slovenian, "sl-SI"},
        {L::Spanish, "es-ES"},
        {L::Swedish, "sv-SE"},
        {L::Thai, "th-TH"},
        {L::Turkish, "tr-TR"},
        {L::Ukrainian, "uk-UA"},
        {L::Vietnamese, "vi-VN"},
        {L::ChineseSimplified, "zh-CN"},
        {L::ChineseTraditional, "zh-TW"},
        {L::English_GB, "en-GB"},
        {L::English_US, "en-US"},
        {L::Spanish_LatinAmerica, "es-AR"},
        {L::Spanish_Mexico, "es-MX"},
        {L::Portuguese_Brazil, "pt-BR"},
        {L::Hindi, "hi-IN"},
        {L::Croatian, "hr-HR"},
        {L::Malay, "ms-MY"},
        {L::Filipino, "fil-PH"},
        {L::Welsh, "cy-GB"},
    };
    return codes;
}
