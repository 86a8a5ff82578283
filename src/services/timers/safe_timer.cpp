/*
 * Adds up running time for the live timers and folds it into the save data. Each timer enters a
 * shared list when made and leaves it when destroyed; the app-open, save and per-frame handlers
 * walk that list. A timer's value is its saved time plus the time added since, and `OnSave` merges
 * the two, so a frame's update changes only memory. Nothing moves by itself until `StaticInit` has
 * run.
 */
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

SafeTimer::SafeTimer(std::string timerID, bool paused, bool pauseForPopups, eTickDirection tickDirection)
    : _timerID(std::move(timerID)),
      _pauseForPopups(pauseForPopups),
      _savedTime(Utils::MakeSafeIDStr(_timerID, -1), SaveDataFacade::GetFloat, SaveDataFacade::SetFloat, 0.0f,
                 std::string(GROUP_ID)),
      _isPaused(Utils::MakeSafeIDStr(_timerID, -1) + "_PAUSED", SaveDataFacade::GetBool, SaveDataFacade::SetBool,
                paused, std::string(GROUP_ID)),
      _tickDirectionDeltaTimeMultiplier(tickDirection == eTickDirection::UP ? 1 : -1) {
    _timers().push_back(this);
}

SafeTimer::~SafeTimer() {
    std::erase(_timers(), this);
}

bool SafeTimer::_pIsPaused() const {
    return _isPaused._pValue();
}

void SafeTimer::SetPaused(bool paused) {
    _isPaused._pValue(paused);
}

float SafeTimer::_pTimeSecs() const {
    return std::max(0.0f, _pSavedTime() + _timeAddedSinceSave);
}

void SafeTimer::AddTime(float dt) {
    // Holds the sum at 0 or above: with 90 saved, adding -100 stores -90, not -100. Otherwise a
    // countdown would build up a debt that later added time had to pay off first.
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
    // The unsaved part is cleared only after it has been merged: 30 saved and 12 added become 42
    // and 0.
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
    // Drops the first frame after an app open, as its delta may cover the time away, which
    // `OnAppOpen` has already added to the timers that should get it.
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
    // A duplicate may still get a frame before it is gone; without this test the running timers
    // would move twice in it.
    if (UpdaterInstance().Get() == this) StaticUpdate(Time::UnscaledDelta());
}

void SafeTimer::Updater::OnDestroy() {
    // A duplicate that destroys itself must not clear the reference to the live one.
    if (UpdaterInstance().Get() == this) UpdaterInstance() = Ref<Updater>();
}
