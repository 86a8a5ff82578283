/*
 * Decides whether an earlier launch left a mark in the store and, if none did, writes the mark
 * together with the time and version. Each public getter runs the check first, so callers may ask
 * in any order. The answer sits in run-local state, apart from the stored flag, which is already
 * true by the end of a first launch.
 */
#include "services/launch/first_launch_checker.h"

#include "core/singletons/asset_singleton.h"
#include "platform/scene/run_local.h"
#include "services/launch/app_info.h"
#include "services/time/internet_time.h"
#include "storage/prefs/player_prefs_facade.h"

namespace {

class FirstLaunchCheckerSettings
    : public ResourceLoadedSettings<FirstLaunchCheckerSettings, FirstLaunchChecker::Settings> {};

}  // namespace

FirstLaunchChecker::State& FirstLaunchChecker::Statics() {
    static RunLocal<State> state;
    return state.Get();
}

void FirstLaunchChecker::CheckSetFirstLaunchValue() {
    State& state = Statics();
    if (state._isFirstLaunch) return;
    bool launchedBefore = state._hasDoneFirstLaunch._pValue();
    // An install that holds this key counts as launched before. Nothing is written in that case,
    // so the next run has to find the key again.
    if (const Settings* settings = FirstLaunchCheckerSettings::GetSettings("FirstLaunchCheckerSettings");
        settings && !settings->_altCheckPlayerPrefsKey.empty() &&
        PlayerPrefsFacade::HasKey(settings->_altCheckPlayerPrefsKey))
        launchedBefore = true;
    // Set before the stored flag changes; later calls return early on it.
    state._isFirstLaunch = !launchedBefore;
    if (launchedBefore) return;
    state._hasDoneFirstLaunch._pValue(true);
    // The device's culture is British English's until the first scene sets the invariant one.
    state._firstLaunchTime._pValue(InternetTime::_pDeviceNowLocal().Format("dd/MM/yyyy HH:mm:ss"));
    state._firstLaunchVersion._pValue(AppVersionFacade::_pAppVersionString());
}

bool FirstLaunchChecker::_pIsFirstLaunch() {
    CheckSetFirstLaunchValue();
    return *Statics()._isFirstLaunch;
}

std::string FirstLaunchChecker::_pFirstLaunchTime() {
    CheckSetFirstLaunchValue();
    return Statics()._firstLaunchTime._pValue();
}

std::string FirstLaunchChecker::_pFirstLaunchVersion() {
    CheckSetFirstLaunchValue();
    return Statics()._firstLaunchVersion._pValue();
}
