#include "services/launch/first_launch_checker.h"

#include "core/singletons/asset_singleton.h"
#include "services/launch/app_info.h"
#include "services/time/internet_time.h"
#include "storage/prefs/player_prefs_facade.h"

namespace {

class FirstLaunchCheckerSettings
    : public ResourceLoadedSettings<FirstLaunchCheckerSettings, FirstLaunchChecker::Settings> {};

}  // namespace

std::optional<bool>& FirstLaunchChecker::_isFirstLaunch() {
    static std::optional<bool> first;
    return first;
}

// PENDING: PlayerPrefsValue
void FirstLaunchChecker::CheckSetFirstLaunchValue() {
    if (_isFirstLaunch()) return;
    bool launchedBefore = PlayerPrefsFacade::GetBool(std::string(HAS_DONE_FIRST_LAUNCH_KEY));
    if (const Settings* settings = FirstLaunchCheckerSettings::GetSettings("FirstLaunchCheckerSettings");
        settings && !settings->_altCheckPlayerPrefsKey.empty() &&
        PlayerPrefsFacade::HasKey(settings->_altCheckPlayerPrefsKey))
        launchedBefore = true;
    _isFirstLaunch() = !launchedBefore;
    if (launchedBefore) return;
    PlayerPrefsFacade::SetBool(std::string(HAS_DONE_FIRST_LAUNCH_KEY), true);
    PlayerPrefsFacade::SetString(std::string(FIRST_LAUNCH_TIME_KEY),
                                 InternetTime::_pDeviceNowLocal().Format("dd/MM/yyyy HH:mm:ss"));
    PlayerPrefsFacade::SetString(std::string(FIRST_LAUNCH_VERSION_KEY), AppVersionFacade::_pAppVersionString());
}

bool FirstLaunchChecker::_pIsFirstLaunch() {
    CheckSetFirstLaunchValue();
    return *_isFirstLaunch();
}

std::string FirstLaunchChecker::_pFirstLaunchTime() {
    CheckSetFirstLaunchValue();
    return PlayerPrefsFacade::GetString(std::string(FIRST_LAUNCH_TIME_KEY));
}

std::string FirstLaunchChecker::_pFirstLaunchVersion() {
    CheckSetFirstLaunchValue();
    return PlayerPrefsFacade::GetString(std::string(FIRST_LAUNCH_VERSION_KEY));
}
