#pragma once
// Whether this is the first launch of the install, and when and with which version that first launch was. Decided
// once a run, when the app loads; the first launch reads true for the whole of its run.
#include "platform/base/describe.h"
#include "storage/prefs/player_prefs_utils.h"
#include "storage/prefs/player_prefs_value.h"

#include <optional>
#include <string>
#include <string_view>

class FirstLaunchChecker {
public:
    static constexpr std::string_view HAS_DONE_FIRST_LAUNCH_KEY = "FLC_HDFL", FIRST_LAUNCH_TIME_KEY = "FLC_FiLaTi",
                                      FIRST_LAUNCH_VERSION_KEY = "FLC_FiLaVe";

    // The asset "FirstLaunchCheckerSettings": a key whose presence in the store marks an install launched before.
    struct Settings {
        std::string _altCheckPlayerPrefsKey;
        static void Describe(TypeBuilder<Settings>& type) {
            type.Field("_altCheckPlayerPrefsKey", &Settings::_altCheckPlayerPrefsKey);
        }
    };

    static bool _pIsFirstLaunch();
    static std::string _pFirstLaunchTime();
    static std::string _pFirstLaunchVersion();
    // Once, before the first scene; later calls change nothing.
    static void CheckSetFirstLaunchValue();

private:
    struct State {
        std::optional<bool> _isFirstLaunch;
        PlayerPrefsValue<bool> _hasDoneFirstLaunch{std::string(HAS_DONE_FIRST_LAUNCH_KEY), PlayerPrefsUtils::GetBool,
                                                   PlayerPrefsUtils::SetBool, false};
        PlayerPrefsValue<std::string> _firstLaunchTime{std::string(FIRST_LAUNCH_TIME_KEY), StoreValues::GetString,
                                                       StoreValues::SetString, std::string()};
        PlayerPrefsValue<std::string> _firstLaunchVersion{std::string(FIRST_LAUNCH_VERSION_KEY), StoreValues::GetString,
                                                          StoreValues::SetString, std::string()};
    };
    static State& Statics();
};
