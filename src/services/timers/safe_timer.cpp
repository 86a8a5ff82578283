#include "services/timers/safe_timer.h"

#include "core/utilities/utils.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "services/lifecycle/app_open_close_events.h"
#include "storage/savedata/save_data_facade.h"

#include <algorithm>

namespace {

SaveDataGroup* Group() {
    return SaveDataFacade::FindOrCreateSaveDataGroup(std::string(SafeTimer::GROUP_ID)).get();
}

Ref<SafeTimer::Updater>& UpdaterInstance() {
    static Ref<SafeTimer::Updater> instance;
    return instance;
}

}  // namespace

std::vector<SafeTimer*>& SafeTimer::_timers() {
    static std::vector<SafeTimer*> timers;
    return timers;
}

bool& SafeTimer::_wasAppJustResumed() {
    static bool resumed = false;
    return resumed;
}

// PENDING: SaveDataValue
SafeTimer::SafeTimer(std::string timerID, bool paused, bool pauseForPopups, eTickDirection tickDirection)
    : _timerID(std::move(timerID)),
      _key(Utils::MakeSafeIDStr(_timerID, -1)),
      _pauseForPopups(pauseForPopups),
      _tickDirectionDeltaTimeMultiplier(tickDirection == eTickDirection::UP ? 1 : -1) {
    if (!SaveDataFacade::HasKey(_key + "_PAUSED", Group())) SaveDataFacade::SetBool(_key + "_PAUSED", paused, Group());
    _timers().push_back(this);
}

SafeTimer::~SafeTimer() {
    std::erase(_timers(), this);
}

float SafeTimer::_pSavedTime() const {
    return SaveDataFacade::GetFloat(_key, 0, Group());
}

void SafeTimer::_pSavedTime(float seconds) {
    SaveDataFacade::SetFloat(_key, seconds, Group());
}

bool SafeTimer::_pIsPaused() const {
    return SaveDataFacade::GetBool(_key + "_PAUSED", false, Group());
}

void SafeTimer::SetPaused(bool paused) {
    SaveDataFacade::SetBool(_key + "_PAUSED", paused, Group());
}

float SafeTimer::_pTimeSecs() const {
    return std::max(0.0f, _pSavedTime() + _timeAddedSinceSave);
}

void SafeTimer::AddTime(float dt) {
    _timeAddedSinceSave = std::max(_timeAddedSinceSave + dt, -_pSavedTime());
}

void SafeTimer::ResetTime() {
    _pSavedTime(0);
    _timeAddedSinceSave = 0;
}

void SafeTimer::Reset(bool andPause) {
    ResetTime();
    SetPaused(andPause);
}

void SafeTimer::SaveTime() {
    _pSavedTime(_pTimeSecs());
    _timeAddedSinceSave = 0;
}

void SafeTimer::StaticInit() {
    AppOpenCloseEvents::_pOnAppOpen().Subscribe(&SafeTimer::OnAppOpen);
    AppOpenCloseEvents::_pOnAppClose().Subscribe([] {});
    SaveDataFacade::_pOnSave().Subscribe(&SafeTimer::OnSave);
    SceneObject::Create("SafeTimersUpdater").AddComponent<Updater>();
}

void SafeTimer::StaticUpdate(float dt) {
    if (_wasAppJustResumed()) {
        _wasAppJustResumed() = false;
        return;
    }
    for (SafeTimer* timer : std::vector(_timers()))
        if (!timer->_pIsPaused()) timer->AddTime(static_cast<float>(timer->_tickDirectionDeltaTimeMultiplier) * dt);
}

void SafeTimer::OnAppOpen() {
    _wasAppJustResumed() = true;
    if (!AppOpenCloseEvents::_pClosedForPopup()) return;
    const auto away = static_cast<float>(AppOpenCloseEvents::_pAppClosedTimeSpan().TotalSeconds());
    for (SafeTimer* timer : std::vector(_timers()))
        if (!timer->_pauseForPopups && !timer->_pIsPaused())
            timer->AddTime(static_cast<float>(timer->_tickDirectionDeltaTimeMultiplier) * away);
}

void SafeTimer::OnSave() {
    for (SafeTimer* timer : std::vector(_timers())) timer->SaveTime();
}

void SafeTimer::Updater::OnCreate() {
    if (UpdaterInstance() && UpdaterInstance().Get() != this) {
        Log::Error("[SafeTimer] Updater: Singleton instance already exists");
        Destroy();
        return;
    }
    UpdaterInstance() = Ref<Updater>(this);
    Scenes::KeepAcrossScenes(Object());
}

void SafeTimer::Updater::OnUpdate() {
    if (UpdaterInstance().Get() == this) StaticUpdate(Time::UnscaledDelta());
}

void SafeTimer::Updater::OnDestroy() {
    if (UpdaterInstance().Get() == this) UpdaterInstance() = Ref<Updater>();
}
