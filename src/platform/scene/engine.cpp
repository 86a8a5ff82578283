/*
 * Runs the game's frame as a fixed sequence of passes in `RunFrame`. Components enter the start
 * and update lists through `QueueStart` and `AddUpdate` and remember their slot, so `Forget` can
 * blank an entry without shifting the others. Hooks and timers are likewise marked first and
 * erased after their pass, because the code being run may change the list. Destruction is queued
 * and carried out last, so a component asked to go stays live through the rest of the frame. One
 * engine exists at a time, and components reach it through `Current`.
 */
#include "platform/scene/engine.h"

#include "platform/base/log.h"
#include "platform/base/type_name.h"
#include "platform/scene/app_listener.h"
#include "platform/scene/component.h"
#include "platform/scene/routine_runner.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/time.h"

namespace {

Engine*& CurrentEngine() {
    static Engine* engine = nullptr;
    return engine;
}

std::uint64_t& EnginesMade() {
    // Not lowered when an engine ends, so each engine in the process has its own run number, the
    // first being 1.
    static std::uint64_t made = 0;
    return made;
}

std::string ClassName(const Component& component) {
    return TypeNameOf(component);
}

}  // namespace

Engine::Engine() : _hooks(static_cast<size_t>(FramePhase::MAX)) {
    Require(!CurrentEngine(), "a process runs one engine at a time");
    CurrentEngine() = this;
    ++EnginesMade();
    Time::Reset();
    _routines = std::make_unique<RoutineRunner>();
    _scenes = std::make_unique<SceneManager>();
}

Engine::~Engine() {
    // The order matters: a dying component stops its routines and leaves the lists through
    // `Current`, so the scenes and the dead go first, the routine runner after them, and the
    // current engine is cleared last.
    _scenes->Shutdown();
    _deadObjects.clear();
    _deadComponents.clear();
    _scenes.reset();
    _routines.reset();
    CurrentEngine() = nullptr;
}

Engine& Engine::Current() {
    Require(CurrentEngine() != nullptr, "no engine is running");
    return *CurrentEngine();
}

std::uint64_t Engine::RunNumber() {
    return EnginesMade();
}

bool Engine::Exists() {
    return CurrentEngine() != nullptr;
}

void Engine::RunFrame() {
    Time::BeginFrame();
    RunHooks(FramePhase::Input);
    // Starts follow input, so a component enabled by an input hook starts and updates in this
    // frame; one first enabled during the updates starts in the next.
    RunStarts();
    RunUpdates(false);
    RunHooks(FramePhase::WebResults);
    RunTimers();
    _routines->RunPass(false);
    RunHooks(FramePhase::Tweens);
    RunUpdates(true);
    RunHooks(FramePhase::Layout);
    RunHooks(FramePhase::Drawing);
    _routines->RunPass(true);
    _scenes->Step();
    RunDestruction();
}

Engine::HookId Engine::AddHook(FramePhase phase, std::string name, std::function<void()> hook) {
    Require(phase >= FramePhase::Input && phase < FramePhase::MAX, "a hook needs a frame phase");
    Require(static_cast<bool>(hook), "added an empty hook");
    const HookId id = ++_lastHook;
    _hooks[static_cast<size_t>(phase)].push_back({id, std::move(name), std::move(hook)});
    return id;
}

void Engine::RemoveHook(HookId id) {
    // Marked, not erased: the phase may be running, even this very hook. It goes when its phase next ends.
    for (auto& phase : _hooks)
        for (auto& hook : phase)
            if (hook.id == id) hook.removed = true;
}

void Engine::RunHooks(FramePhase phase) {
    auto& hooks = _hooks[static_cast<size_t>(phase)];
    for (size_t i = 0; i < hooks.size(); ++i)
        if (!hooks[i].removed) Guard(hooks[i].name, [&hook = hooks[i]] { hook.call(); });
    std::erase_if(hooks, [](const Hook& hook) { return hook.removed; });
}

void Engine::RunStarts() {
    // Starts queued by a start run in this same pass.
    for (size_t i = 0; i < _starts.size(); ++i) {
        Component* component = _starts[i];
        if (!component) continue;
        _starts[i] = nullptr;
        // The slot is released and the component joins the updates before OnStart runs. If OnStart
        // disables it, `Forget` then finds the update entry and removes it.
        component->_startSlot = -1;
        component->_started = true;
        AddUpdate(*component);
        Guard(*component, "OnStart", [component] { component->OnStart(); });
    }
    _starts.clear();
}

void Engine::RunUpdates(bool late) {
    // Gaps left by components that stopped are closed once a frame, so closing a screen of many objects costs
    // one pass and not one per object.
    if (!late) Compact();
    ++_updating;
    // The count is fixed up front: a component re-enabled during OnUpdate waits until the next
    // frame for its own, but the late pass counts again and reaches it in this frame.
    const size_t count = _updates.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = _updates[i];
        if (!component) continue;
        if (late)
            Guard(*component, "OnLateUpdate", [component] { component->OnLateUpdate(); });
        else
            Guard(*component, "OnUpdate", [component] { component->OnUpdate(); });
    }
    --_updating;
}

void Engine::RunTimers() {
    ++_timing;
    const double now = Time::Elapsed();
    // Calls scheduled by a running call lie beyond this count and wait for the next frame, even
    // with a delay of 0.
    const size_t count = _timers.size();
    for (size_t i = 0; i < count; ++i) {
        Timer& timer = _timers[i];
        if (!timer.owner || timer.due > now) continue;
        Component& owner = *timer.owner;
        if (timer.every > 0) {
            // The interval is added to the due time, not to now, so the rhythm does not drift. A
            // late timer catches up one call per frame: due at 1.0 every 0.5, with now at 2.2, it
            // runs once and is then due at 1.5.
            timer.due += timer.every;
            Guard(owner, "a delayed call", [&timer] { timer.call(); });
        } else {
            // The entry is given up before the call runs, so inside it `IsInvoking` no longer
            // counts this one, and the method may schedule itself again.
            auto call = std::move(timer.call);
            timer.owner = nullptr;
            --owner._timerCount;
            Guard(owner, "a delayed call", [&call] { call(); });
        }
    }
    --_timing;
    // Only the outermost pass erases, so the indices of an enclosing one stay valid.
    if (_timing == 0) std::erase_if(_timers, [](const Timer& timer) { return !timer.owner; });
}

void Engine::CancelTimers(Component& owner, const std::array<unsigned char, 16>* key) {
    for (auto& timer : _timers) {
        // Without a key every timer of the owner matches; with one, calls scheduled from a plain
        // callable are passed over.
        if (timer.owner != &owner || (key && (!timer.named || timer.key != *key))) continue;
        // The call itself stays until the list is compacted: it may be the one running now.
        timer.owner = nullptr;
        --owner._timerCount;
    }
}

void Engine::QueueStart(Component& component) {
    // The slot is the entry's index, so entries may not shift while components hold slots.
    component._startSlot = static_cast<int>(_starts.size());
    _starts.push_back(&component);
}

void Engine::AddUpdate(Component& component) {
    // A second entry would run the component's update twice in a frame.
    if (component._updateSlot >= 0) return;
    component._updateSlot = static_cast<int>(_updates.size());
    _updates.push_back(&component);
}

void Engine::Forget(Component& component) {
    // Blanked, not erased: a pass may be walking the list, and erasing would shift the slots of
    // later components.
    if (component._startSlot >= 0) _starts[component._startSlot] = nullptr;
    if (component._updateSlot >= 0) {
        _updates[component._updateSlot] = nullptr;
        _updatesHaveGaps = true;
    }
    component._startSlot = -1;
    component._updateSlot = -1;
}

void Engine::Compact() {
    // Never during an update pass, whose loop counts on stable indices. Closing gaps keeps the
    // order, and each survivor's slot is rewritten: with A, a gap and B, B's slot goes from 2 to
    // 1.
    if (_updating > 0 || !_updatesHaveGaps) return;
    std::erase(_updates, nullptr);
    for (size_t i = 0; i < _updates.size(); ++i) _updates[i]->_updateSlot = static_cast<int>(i);
    _updatesHaveGaps = false;
}

void Engine::QueueDestroy(SceneObject* object, Component* component, double delay) {
    if (delay > 0) {
        _delayedDestroys.push_back({object, component, Time::Elapsed() + delay});
    } else if (object) {
        _destroyObjects.push_back(object);
    } else {
        _destroyComponents.push_back(component);
    }
}

void Engine::RunDestruction() {
    const double now = Time::Elapsed();
    // Delayed requests that are due join the immediate ones, so both take the same path below.
    std::erase_if(_delayedDestroys, [&](const DelayedDestroy& delayed) {
        if (delayed.due > now) return false;
        if (delayed.object) _destroyObjects.push_back(delayed.object);
        if (delayed.component) _destroyComponents.push_back(delayed.component);
        return true;
    });
    // Destruction hooks may destroy more; all of it goes in this frame.
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        // Walked by index with a fresh size each time, because `Kill` runs hooks that may append
        // to this list.
        for (size_t i = 0; i < _destroyObjects.size(); ++i) {
            SceneObject* object = _destroyObjects[i].Get();
            // Something queued twice, or already gone along with its parent, is skipped here.
            if (!object || object->_destroyed) continue;
            object->Kill();
            _deadObjects.push_back(object->Detach());
        }
        _destroyObjects.clear();
        for (size_t i = 0; i < _destroyComponents.size(); ++i) {
            Component* component = _destroyComponents[i].Get();
            if (!component || component->_destroyed) continue;
            component->Kill();
            auto& owned = component->_object->_components;
            auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == component; });
            // Ownership moves to the dead list, so the component's memory lasts until all the
            // hooks of this destruction have run.
            _deadComponents.push_back(std::move(*it));
            owned.erase(it);
        }
        _destroyComponents.clear();
    }
    _deadComponents.clear();
    _deadObjects.clear();
    _scenes->FreeDead();
}

template <typename Listener, typename... Args>
void Engine::Broadcast(void (Listener::*notice)(Args...), Args... args) {
    // Listeners are gathered before any is told, since a notice may create, destroy or disable
    // components. Those created meanwhile do not hear this notice.
    std::vector<Listener*> listeners;
    auto collect = [&](const Scene& scene) {
        for (size_t i = 0; i < scene.RootCount(); ++i) scene.Root(i).GetComponentsInChildren(listeners);
    };
    collect(_scenes->Kept());
    for (const auto& scene : _scenes->Loaded()) collect(*scene);
    std::vector<Ref<Component>> targets;
    for (Listener* listener : listeners)
        if (auto* component = dynamic_cast<Component*>(listener); component && component->IsActiveAndEnabled())
            targets.emplace_back(component);
    // Checked again just before the call: an earlier listener may have destroyed or disabled this
    // one, and the reference reveals the first case.
    for (const auto& target : targets)
        if (Component* component = target.Get(); component && component->IsActiveAndEnabled())
            Guard(*component, "an app notice", [&] { (dynamic_cast<Listener*>(component)->*notice)(args...); });
}

void Engine::NotifyPause(bool paused) {
    Broadcast(&AppListener::OnAppPause, paused);
    Guard("the pause event", [&] { _OnPause.Raise(paused); });
}

void Engine::NotifyFocus(bool focused) {
    Broadcast(&AppListener::OnAppFocus, focused);
    Guard("the focus event", [&] { _OnFocus.Raise(focused); });
}

void Engine::NotifyQuit() {
    Broadcast(&AppListener::OnAppQuit);
    Guard("the quit event", [&] { _OnQuit.Raise(); });
}

// Reporting runs inside a guard, so it must not raise in turn: a log that fails (out of memory) stays silent.
void Engine::ReportFailure(std::string_view where, const char* what) noexcept {
    try {
        Log::Error("[Engine] {} failed: {}", where, what);
    } catch (...) {
    }
}

void Engine::ReportFailure(const Component& component, const char* hook, const char* what) noexcept {
    // The class name and path are built inside the try as well, because an exception leaving a
    // noexcept function would end the process.
    try {
        Log::Error("[Engine] {}.{} on \"{}\" failed: {}", ClassName(component), hook, component.Object().Path(), what);
    } catch (...) {
    }
}
