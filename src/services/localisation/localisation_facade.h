#pragma once
// Every text the game shows, in every language it ships, from the built-in table "text/localisation.json".
//
// The facade is the node over the table's "localisation" object. On first use it loads the table, reads the
// shipped languages from "Languages/list" (codes joined by '|'), and picks the language: the stored code override
// when there is one, else the device's locale, served by its nearest shipped relative, else the default (the
// first of English, English_GB, English_US that ships). Remote configuration hands it text patches of the same
// shape, merged over the built-in texts for the rest of the run.
//
//     LocalisationFacade::Instance().GetString("ScreenHome.PlayOnline.Title");
//     LocalisationFacade::_pOnTextRefresh().Subscribe(*this, [this] { Refresh(); });
//
// `_pOnTextRefresh` is raised whenever the texts or the language change. Failures are logged and answered with a
// neutral result; nothing is raised to the caller.
#include "core/events/job_counter.h"
#include "platform/base/describe.h"
#include "platform/base/event.h"
#include "services/localisation/culture_info.h"
#include "services/localisation/language_support.h"
#include "services/localisation/localisation_node.h"
#include "storage/prefs/player_prefs_value.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using VornEngine::Localisation::ELanguage;
using VornEngine::Localisation::LanguageSupport;
using VornEngine::Localisation::SystemLanguage;

class LocalisationFacade : public LocalisationNode {
public:
    static constexpr std::string_view LOG_TAG = "[LocalisationFacade] ";
    static constexpr std::string_view RESOURCE_PATH = "text/localisation.json";
    static constexpr std::string_view LANGUAGE_OVERRIDE_KEY = "LFFL0";
    static constexpr std::string_view LANGUAGE_CODE_OVERRIDE_KEY = "LFFL";

    // Editor data: languages served in place of others ("serve Welsh players English_GB").
    struct LanguageMap {
        struct Pair {
            ELanguage _mapFrom{};
            ELanguage _mapTo{};
            static void Describe(TypeBuilder<Pair>& type);
        };
        std::vector<Pair> _pairs;
        // The target of the first pair from this language; false and 0 when there is none.
        bool TryMapLanguage(ELanguage languageIn, ELanguage& languageOut) const;
        static void Describe(TypeBuilder<LanguageMap>& type);
    };
    struct Settings {
        LanguageMap _languageMap;
        bool TryMapLanguage(ELanguage languageIn, ELanguage& languageOut) const {
            return _languageMap.TryMapLanguage(languageIn, languageOut);
        }
        static void Describe(TypeBuilder<Settings>& type);
    };

    // The one facade, made and loaded on first use; a table that failed to load is tried again at the next use.
    static LocalisationFacade& Instance();
    // Forgets what one game gave the facade: its texts and text patches, the languages read from them, the language
    // chosen and the refresh subscribers. The next use loads the shipped table and chooses again, as a new game does.
    static void ResetStatics();

    // (Re)builds the facade from a parsed document holding a "localisation" object.
    void Initialise(JsonPtr localisationTable);
    // Merges a patch document (the same shape as the table) over the texts; anything but an object is ignored.
    void ApplyPatch(const JsonPtr& patchData);
    // Holds the application of patches until the matching `EndPatches`.
    void BeginPatches() { _patchJobs.BeginJob(); }
    void EndPatches() { _patchJobs.EndJob(); }

    // Each stores or clears an override and re-initialises the facade.
    void SetLanguageCodeOverride(std::string_view languageCode);
    void SetLanguageOverride(ELanguage language);
    void SetNoLanguageOverride();
    // The stored override by member name, read back as a language; none when missing or unknown.
    static std::optional<ELanguage> _pLanguageOverride();

    bool _pHasLanguage() const { return _language.has_value(); }
    ELanguage _pLanguage() const { return _language.value_or(ELanguage{}); }
    // The code of the language in use as the list writes it; "" when there is none or it is not listed.
    std::string _pLanguageCode();
    // The shipped languages in list order, reading the list first if needed; none when the table has no list.
    const std::vector<ELanguage>* _pAvailableLanguages();
    const std::vector<std::string>* _pAvailableLanguageStrs();
    const std::vector<std::string>* _pAvailableLanguageCodes();

    static const std::vector<ELanguage>& _pDefaultLanguages() { return LanguageSupport::_pDefaultLanguages(); }
    // The default chosen from the list, else English.
    static ELanguage _pDefaultLanguage();
    std::string _pDefaultLanguageCode();
    static std::string _pRegionCode();
    static bool TryGetSystemLanguageInfo(std::string& lang, std::string& region);

    const CultureInfo& _pCurrentCultureInfo() const { return _currentCultureInfo; }
    const NumberFormatInfo& _pCurrentNumberFormatInfo() const { return _currentNumberFormatInfo; }
    static bool _pIsRightToLeftLanguage() { return false; }
    static std::string FixRightToLeftText(std::string textIn, [[maybe_unused]] int maxCharsPerLine,
                                          [[maybe_unused]] bool isIgnoreNumbers) {
        return textIn;
    }

    static Event<>& _pOnTextRefresh();
    // The settings asset "LocalisationFacadeSettings"; none when it is missing.
    static const Settings* _pSettings();
    static const std::map<ELanguage, std::string>& CULTURE_CODES();

    // Puts the product's name in place of "{QUIBBO}" and "{Quibbo}".
    static std::string LocaliseQuibbo(std::string text);
    // Whether the player is in one of the regions where the game carries its alternative title. The app fills it
    // in as a game opens, with the content's own test of the device's region; until then the answer is no.
    static std::function<bool()>& IsMarvikLocale();

    // Chooses the language from the system's own language setting; its unknown value leaves no language.
    void SetSystemLanguage(SystemLanguage systemLanguage);
    void SetNoLanguage() { _language.reset(); }

private:
    LocalisationFacade();

    void ApplyPatchData();
    void InitAvailableLanguages();
    void EnsureAvailableLanguages();
    void ForgetAvailableLanguages();
    void SetDefaultLanguage();
    void SetLanguageCode(const std::string& code);
    void SetWantLanguage(ELanguage wantLang);
    std::optional<ELanguage> ValidateLanguage(ELanguage languageIn, const std::vector<ELanguage>* validLanguages);
    void SetLanguage(ELanguage language);
    void SetupCultureInfo();

    // Class-wide: kept across re-initialisation.
    struct Shared {
        JsonPtr _localisationTable;
        JsonPtr _localisationPatchData;
        std::optional<ELanguage> _defaultLanguage;
        PlayerPrefsValue<std::string> _languageOverride{std::string(LANGUAGE_OVERRIDE_KEY), StoreValues::GetString,
                                                        StoreValues::SetString, std::string(), true};
        PlayerPrefsValue<std::string> _languageCodeOverride{std::string(LANGUAGE_CODE_OVERRIDE_KEY),
                                                            StoreValues::GetString, StoreValues::SetString,
                                                            std::string(), true};
    };
    static Shared& Statics();

    JobCounter _patchJobs;
    std::optional<ELanguage> _language;
    std::optional<std::vector<ELanguage>> _availableLanguages;
    std::optional<std::vector<std::string>> _availableLanguageStrs;
    std::optional<std::vector<std::string>> _availableLanguageCodes;
    std::optional<std::map<ELanguage, std::string>> _availableLanguageCodesLookup;
    CultureInfo _currentCultureInfo;
    NumberFormatInfo _currentNumberFormatInfo;
};
