#pragma once
// The engine runs the frame. A process makes one (the game, or a test) and calls `RunFrame` once a frame:
//
//     input · pending starts · updates · web results · delayed calls and routines · tweens and clips ·
//     late updates · layout · drawing · end-of-frame routines · scene loads · destruction
//
// The scene knows nothing of input, the web, motion, layout or drawing: those pieces plug in as hooks on the
// phases named below, run in the order they were added. Every hook and every component callback is guarded: an
// error raised inside is logged and the frame goes on with the next one.
//
//     engine.AddHook(FramePhase::Layout, "layout", [] { Layout::Run(); });
#include "platform/base/enum.h"
#include "platform/base/event.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Component;
class RoutineRunner;
class SceneManager;
class SceneObject;

QUIBBO_ENUM(FramePhase, int, Input, WebResults, Tweens, Layout, Drawing, MAX)

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process; a programming error when there is none.
    static Engine& Current();
    static bool Exists();
    // Counts the engines this process has made, the running one included: each engine is a run of its own, and
    // what a run decided for itself (a single instance gone for good) does not bind the next.
    static std::uint64_t RunNumber();

    void RunFrame();

    using HookId = std::uint64_t;
    HookId AddHook(FramePhase phase, std::string name, std::function<void()> hook);
    void RemoveHook(HookId id);

    // The application's notices, passed to every live component that implements `AppListener` and raised on
    // the events below: pause (minimised) and resume, focus gained and lost, and quit.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();
    Event<bool> _OnPause;
    Event<bool> _OnFocus;
    Event<> _OnQuit;

    // Runs `call`, and logs instead of passing on whatever it raises. `where` names the callback in the log.
    template <typename F>
    static bool Guard(std::string_view where, F&& call) noexcept;
    template <typename F>
    static bool Guard(const Component& component, const char* hook, F&& call) noexcept;

private:
    friend class Component;
    friend class SceneObject;
    friend class SceneManager;
    friend class Scenes;
    friend class Templates;
    friend class RoutineRunner;
    friend class Time;

    struct Hook {
        HookId id;
        std::string name;
        std::function<void()> call;
        bool removed = false;
    };
    struct Timer {
        Component* owner;  // none once cancelled
        std::function<void()> call;
        std::array<unsigned char, 16> key;
        bool named;
        double due;
        double every;  // 0 for a single call
    };
    struct DelayedDestroy {
        Ref<SceneObject> object;
        Ref<Component> component;
        double due;
    };

    static void ReportFailure(std::string_view where, const char* what) noexcept;
    static void ReportFailure(const Component& component, const char* hook, const char* what) noexcept;

    void RunHooks(FramePhase phase);
    void RunStarts();
    void RunUpdates(bool late);
    void RunTimers();
    void RunDestruction();
    void Compact();

    void QueueStart(Component& component);
    void AddUpdate(Component& component);
    void Forget(Component& component);
    void QueueDestroy(SceneObject* object, Component* component, double delay);
    void CancelTimers(Component& owner, const std::array<unsigned char, 16>* key);
    template <typename Listener, typename... Args>
    void Broadcast(void (Listener::*notice)(Args...), Args... args);

    std::vector<std::deque<Hook>> _hooks;  // deques, so that a hook may add hooks while its phase runs
    HookId _lastHook = 0;
    std::vector<Component*> _starts;
    std::vector<Component*> _updates;
    int _updating = 0;
    bool _updatesHaveGaps = false;
    std::deque<Timer> _timers;  // a deque, so that a call may add timers while the list is walked
    int _timing = 0;
    std::vector<Ref<SceneObject>> _destroyObjects;
    std::vector<Ref<Component>> _destroyComponents;
    std::vector<std::unique_ptr<SceneObject>> _deadObjects;
    std::vector<std::unique_ptr<Component>> _deadComponents;
    std::vector<DelayedDestroy> _delayedDestroys;
    std::unique_ptr<RoutineRunner> _routines;
    std::unique_ptr<SceneManager> _scenes;
};

template <typename F>
bool Engine::Guard(std::string_view where, F&& call) noexcept {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        ReportFailure(where, error.what());
    } catch (...) {
        ReportFailure(where, "an unknown error");
    }
    return false;
}

template <typename F>
bool Engine::Guard(const Component& component, const char* hook, F&& call) noexcept {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        ReportFailure(component, hook, error.what());
    } catch (...) {
        ReportFailure(component, hook, "an unknown error");
    }
    return false;
}
