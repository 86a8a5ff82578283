/*
 * Keeps a component's hooks, routines and delayed calls in step with its state. `SetEnabled`,
 * `Kill` and the scene object's changes meet in `RefreshLive`, which compares the wanted state
 * with `_live` and acts only on a difference. The engine's lists hold plain pointers to
 * components, so leaving them is part of going out of use.
 */
#include "platform/scene/component.h"

#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/routine_runner.h"
#include "platform/scene/time.h"

Component::~Component() {
    // A component may outlive the engine; there are then no lists left to leave.
    if (!Engine::Exists()) return;
    Engine& engine = Engine::Current();
    if (_routineCount > 0) engine._routines->StopAll(*this);
    if (_timerCount > 0) engine.CancelTimers(*this, nullptr);
    engine.Forget(*this);
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    RefreshLive();
}

void Component::Destroy(double delaySeconds) {
    // Only an immediate request sets the flag, so a component waiting on a delayed destruction can
    // still be destroyed sooner.
    if (_destroyed || (_destroyRequested && delaySeconds <= 0)) return;
    if (delaySeconds <= 0) _destroyRequested = true;
    Engine::Current().QueueDestroy(nullptr, this, delaySeconds);
}

void Component::Create() {
    // Set before the hook, so that `Kill` runs OnDestroy even when OnCreate failed.
    _created = true;
    Engine::Guard(*this, "OnCreate", [this] { OnCreate(); });
}

void Component::RefreshLive() {
    const bool live = _created && _enabled && !_destroyed && _object->_activeInHierarchy;
    if (live == _live) return;
    // Stored before the hooks run, so a nested `SetEnabled` compares against the new state.
    _live = live;
    Engine& engine = Engine::Current();
    if (live) {
        Engine::Guard(*this, "OnEnable", [this] { OnEnable(); });
        if (!_live) return;  // it disabled itself, and the nested call has run OnDisable
        if (_started)
            engine.AddUpdate(*this);
        else if (_startSlot < 0)
            engine.QueueStart(*this);
    } else {
        // This also withdraws a pending start. `_started` stays false, so enabling again queues it
        // anew.
        engine.Forget(*this);
        Engine::Guard(*this, "OnDisable", [this] { OnDisable(); });
    }
}

void Component::Kill() {
    if (_destroyed) return;
    _destroyed = true;
    if (_object) ++_object->_componentsVersion;
    // With `_destroyed` set, a live component gets its OnDisable here, ahead of OnDestroy.
    RefreshLive();
    StopAllRoutines();
    CancelInvoke();
    if (_created) Engine::Guard(*this, "OnDestroy", [this] { OnDestroy(); });
    // Whatever the destruction hook started goes too.
    StopAllRoutines();
    CancelInvoke();
    Expire();
}

RoutineHandle Component::Launch(std::coroutine_handle<> frame, routine_detail::PromiseBase& promise) {
    if (_destroyed || !_object->_activeInHierarchy) {
        Log::Warning("[Routine] \"{}\" is inactive or destroyed: a routine of it does not start", _object->Path());
        // `StartRoutine` gave up ownership of the frame, so a refused one has to be freed here.
        frame.destroy();
        return {};
    }
    return RoutineHandle(Engine::Current()._routines->Start(*this, frame, promise));
}

void Component::StopRoutine(RoutineHandle& routine) {
    routine.Stop();
}

void Component::StopAllRoutines() {
    if (_routineCount > 0) Engine::Current()._routines->StopAll(*this);
}

void Component::Schedule(std::function<void()> call, double first, double every, const MethodKey* key) {
    Require(static_cast<bool>(call), "scheduled an empty call");
    Require(!_destroyed, "scheduled a call on a destroyed component");
    Engine& engine = Engine::Current();
    // An interval of 0 means a single call, and a negative delay counts as 0. `_timerCount` must
    // match the entries that name this owner, since cancelling and `Scheduled` skip the search
    // when it is 0.
    engine._timers.push_back({this, std::move(call), key ? *key : MethodKey{}, key != nullptr,
                              Time::Elapsed() + std::max(0.0, first), every});
    ++_timerCount;
}

void Component::Invoke(std::function<void()> call, double seconds) {
    Schedule(std::move(call), seconds, 0, nullptr);
}

void Component::CancelInvoke() {
    if (_timerCount > 0) Engine::Current().CancelTimers(*this, nullptr);
}

void Component::Unschedule(const MethodKey* key) {
    if (_timerCount > 0) Engine::Current().CancelTimers(*this, key);
}

bool Component::Scheduled(const MethodKey& key) const {
    if (_timerCount == 0) return false;
    for (const auto& timer : Engine::Current()._timers)
        if (timer.owner == this && timer.named && timer.key == key) return true;
    return false;
}
