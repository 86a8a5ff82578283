#pragma once
// A settings store in memory for the facade's overrides, the device's locale, and the log collected while the
// test runs. The facade starts each test afresh, as a new game finds it, and the alternative title is off again
// after each.
#include "platform/base/log.h"
#include "platform/store/settings_store.h"
#include "services/localisation/localisation_facade.h"
#include "storage/prefs/player_prefs_facade.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

class LocalisationEnvironment {
public:
    explicit LocalisationEnvironment(const char* deviceLocale = "en_GB.UTF-8") {
        setenv("LC_ALL", deviceLocale, 1);
        Log::SetMinimumLevel(LogLevel::Warning);
        PlayerPrefsFacade::AttachStore(&store);
        LocalisationFacade::ResetStatics();
    }
    ~LocalisationEnvironment() {
        LocalisationFacade::ResetStatics();
        LocalisationFacade::IsMarvikLocale() = nullptr;
        PlayerPrefsFacade::AttachStore(nullptr);
    }
    // A table with this language list and a few entries.
    static JsonPtr Table(std::string_view list) {
        return Json::Parse(fmt::format(R"({{"localisation": {{
            "Languages": {{"list": "{}"}},
            "Shop": {{
                "Title": {{"EN-GB": "Shop", "FR": "Boutique"}},
                "Empty": {{"EN-GB": "Nothing here", "FR": ""}},
                "OnlyEnglish": {{"EN-GB": "Only English"}},
                "Brand": {{"EN-GB": "{{QUIBBO}} and {{Quibbo}}"}}
            }}
        }}}})",
                                       list));
    }

    LocalisationEnvironment(const LocalisationEnvironment&) = delete;
    LocalisationEnvironment& operator=(const LocalisationEnvironment&) = delete;

    bool Logged(std::string_view line) const {
        return std::find(log.warnings.begin(), log.warnings.end(), line) != log.warnings.end() ||
               std::find(log.errors.begin(), log.errors.end(), line) != log.errors.end();
    }

    SettingsStore store;
    LogLines log;
};

class LocalisationTest : public ::testing::Test, public LocalisationEnvironment {
protected:
    explicit LocalisationTest(const char* deviceLocale = "en_GB.UTF-8") : LocalisationEnvironment(deviceLocale) {}
};
