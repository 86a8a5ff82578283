// The profile's scene component: the session start, the start-up job, the daily-spin check and the full reset.
#include "content/collections/collection_datas.h"
#include "content/config/global_defines.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/content_hooks.h"
#include "content/profile/profile_values.h"
#include "platform/base/log.h"
#include "platform/base/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "services/identity/user_tracking_facade.h"
#include "services/lifecycle/app_session_events.h"
#include "storage/prefs/player_prefs_facade.h"
#include "storage/savedata/save_data_facade.h"

namespace {

// The reference is built on first use, so no other file's static set-up can reach it too early.
Ref<ControllerPlayerProfile>& Instance() {
    static Ref<ControllerPlayerProfile> instance;
    return instance;
}

}  // namespace

ControllerPlayerProfile* ControllerPlayerProfile::_pInstance() {
    return Instance().Get();
}

void ControllerPlayerProfile::OnCreate() {
    // This test comes first so that a duplicate leaves before it starts a second session,
    // subscribes or begins its own daily-spin polling.
    if (_pInstance()) {
        Log::Warning("{}controller already exists, deleting this duplicate: {}", LOG_TAG, Object().Name());
        Object().Destroy();
        return;
    }
    Instance() = this;
    Scenes::KeepAcrossScenes(Object());
    SessionStart();
    _OnPlayerNameChanged().Subscribe(
        *this, [](const std::string& name) { ContentHooks::Report(&ContentHooks::onPlayerNameChanged, name); });
    InvokeRepeating(&ControllerPlayerProfile::CheckDailySpinReady, 0, 1);
}

void ControllerPlayerProfile::OnDestroy() {
    // A duplicate destroyed by OnCreate also ends here; without the comparison it would clear the
    // registered controller.
    if (Instance().Get() == this) Instance().Reset();
}

void ControllerPlayerProfile::OnStartInitialising() {
    _initState = _pPlayerSetup() ? InitialisationState::FINISHED : InitialisationState::INITIALISING;
}

InitialisationState ControllerPlayerProfile::OnUpdateInitialising() {
    if (_pPlayerSetup()) _initState = InitialisationState::FINISHED;
    return _initState;
}

void ControllerPlayerProfile::CheckDailySpinReady() {
    // The event marks the change from not ready to ready: polls reading no, yes, yes, no, yes
    // raise it twice.
    if (_pIsDailySpinReady() && !_wasDailySpinReady) _OnDailySpinReady().Raise();
    // Readiness is read again after the raise, so a spin used up by a subscriber is already seen
    // here and the next one is announced again.
    _wasDailySpinReady = _pIsDailySpinReady();
}

void ControllerPlayerProfile::OnEndSession() {
    ContentHooks::Report(&ContentHooks::onSessionTime, _pSessionTime(), _pTotalSessionTime());
}

float ControllerPlayerProfile::_pSessionTime() {
    return AppSessionEvents::_pThisSessionLength();
}

float ControllerPlayerProfile::_pTotalSessionTime() {
    return AppSessionEvents::_pAllSessionsLength();
}

void ControllerPlayerProfile::PlayerSetup() {
    _pPlayerSetup(true);
    if (_pPlayerAge() <= 17) UserTrackingFacade::SetUserConsentDenied();
    SaveUserToLeaderboards();
}

int ControllerPlayerProfile::_pPlayerAge() {
    DateTime now = ProfileTime::NowUtc();
    DateTime born = _pPlayerDoB();
    // Born 20 June 2010, on 10 March 2027: the years give 17, but the birth date is later than 10
    // March 2010, so the age becomes 16.
    int age = now.Year() - born.Year();
    // Not yet this year's birthday.
    if (born.Date() > now.AddYears(-age)) --age;
    return age;
}

bool ControllerPlayerProfile::_pIsPlayerAdult() {
    return _pPlayerAge() >= GlobalDefines::AdultAge();
}

// The order matters: both stores are emptied before the cached values go, and the optional session
// start comes last so that it begins from the cleared state. The collections are skipped when the
// game data holds none.
void ControllerPlayerProfile::ResetAll(bool withSessionStart) {
    SaveDataFacade::DeleteAll();
    PlayerPrefsFacade::DeleteAll();
    // What is held in memory would be written back at the next save, so it goes with the keys.
    ForgetCachedValues();
    ControllerPermissions::ReloadMask();
    if (const CollectionDatas* collections = GameData::_pCollections()) collections->ResetProgress();
    ContentHooks::Report(&ContentHooks::resetLessons);
    if (withSessionStart) SessionStart();
}
