#pragma once
// A component: behaviour attached to a scene object. Derive from it and override the hooks you need:
//
//     OnCreate      once, when the object is first active in the hierarchy (also for a disabled component)
//     OnEnable      each time the component becomes enabled on an active object
//     OnStart       once, before its first update; pending starts run at the start of the next frame
//     OnUpdate      every frame while enabled on an active object, then OnLateUpdate after the routines
//     OnDisable     each time that stops holding
//     OnDestroy     once, at destruction, when OnCreate has run
//
// Each hook runs guarded: an error raised inside is logged with the component's class and path, and the frame
// goes on. A component also owns its routines (stopped when its object is deactivated or it is destroyed) and
// its delayed calls (dropped when it is destroyed).
#include "platform/base/ref.h"
#include "platform/scene/routine.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

class SceneObject;

namespace component_detail {

// Where the class or interface T sits inside one most-derived component class, found once for each T. All objects
// of one most-derived class share a layout, so the distance from their Component part to their T part is the same;
// a dynamic_cast on every lookup would compare type names and cost most of a frame's budget.
class CastTable {
public:
    static constexpr std::ptrdiff_t kNone = std::numeric_limits<std::ptrdiff_t>::min();
    static constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::max();

    // Each class or interface asked for gets the next number, so that a table is read by index.
    template <typename T>
    static size_t Index() {
        static const size_t index = NextIndex();
        return index;
    }
    std::ptrdiff_t Find(size_t index) const { return index < _offsets.size() ? _offsets[index] : kUnknown; }
    void Add(size_t index, std::ptrdiff_t offset) {
        if (index >= _offsets.size()) _offsets.resize(index + 1, kUnknown);
        _offsets[index] = offset;
    }

private:
    static size_t NextIndex() {
        static size_t next = 0;
        return next++;
    }
    std::vector<std::ptrdiff_t> _offsets;
};

template <typename T>
CastTable& CastTableOf() {
    static CastTable table;
    return table;
}

}  // namespace component_detail

class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    SceneObject& Object() const { return *_object; }
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled on an object that is active in the hierarchy: the state in which it updates.
    bool IsActiveAndEnabled() const { return _live; }
    // Destroys this component at the end of the frame, or once `delaySeconds` of game time passed.
    void Destroy(double delaySeconds = 0);
    bool IsDestroyed() const { return _destroyed; }

    // This component as a class or interface it implements, or none: a dynamic_cast that remembers its answers.
    template <typename T>
    T* As();

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // --- Routines ---
    // Runs the routine's first step at once; later steps follow the waits it awaits. A routine can only start on
    // an object active in the hierarchy: otherwise nothing runs and the handle is empty.
    template <typename T>
    RoutineHandle StartRoutine(Task<T> routine);
    void StopRoutine(RoutineHandle& routine);
    void StopAllRoutines();

    // --- Delayed calls, in game time ---
    // A method of this component's class, so that it can be cancelled by name:
    //     Invoke(&Spawner::Spawn, 2);  InvokeRepeating(&Spawner::Spawn, 1, 0.5);  CancelInvoke(&Spawner::Spawn);
    template <typename C>
    void Invoke(void (C::*method)(), double seconds);
    template <typename C>
    void InvokeRepeating(void (C::*method)(), double first, double every);
    template <typename C>
    void CancelInvoke(void (C::*method)());
    template <typename C>
    bool IsInvoking(void (C::*method)()) const;
    // Any callable; cancelled only by CancelInvoke() or the component's end.
    void Invoke(std::function<void()> call, double seconds);
    // Cancels every pending delayed call of this component.
    void CancelInvoke();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Engine;
    friend class RoutineRunner;

    // Identifies a method without a name: the bytes of its member pointer.
    using MethodKey = std::array<unsigned char, 16>;
    template <typename C>
    static MethodKey KeyOf(void (C::*method)()) {
        static_assert(sizeof(method) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(method));
        return key;
    }
    template <typename C>
    C& Self(void (C::*)()) {
        auto* self = dynamic_cast<C*>(this);
        Require(self != nullptr, "a delayed call names a method of another class");
        return *self;
    }
    void Schedule(std::function<void()> call, double first, double every, const MethodKey* key);
    void Unschedule(const MethodKey* key);
    bool Scheduled(const MethodKey& key) const;
    RoutineHandle Launch(std::coroutine_handle<> frame, routine_detail::PromiseBase& promise);

    // Makes the hooks follow the component's state: enabled, object active, not destroyed.
    void RefreshLive();
    void Create();
    void Kill();
    const char* HookName() const;

    SceneObject* _object = nullptr;
    component_detail::CastTable* _casts = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _destroyRequested = false;
    bool _destroyed = false;
    int _startSlot = -1;
    int _updateSlot = -1;
    int _routineCount = 0;
    int _timerCount = 0;
};

#include "platform/scene/scene_object.h"

template <typename T>
T* Component::As() {
    using component_detail::CastTable;
    if constexpr (std::is_base_of_v<T, Component>) {
        return this;
    } else {
        if (!_casts) return dynamic_cast<T*>(this);
        const size_t key = CastTable::Index<T>();
        std::ptrdiff_t offset = _casts->Find(key);
        if (offset == CastTable::kUnknown) {
            T* cast = dynamic_cast<T*>(this);
            offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(this) : CastTable::kNone;
            _casts->Add(key, offset);
        }
        return offset == CastTable::kNone ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(this) + offset);
    }
}

template <typename T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _object->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _object->GetComponentInParent<T>(includeInactive);
}

template <typename T>
RoutineHandle Component::StartRoutine(Task<T> routine) {
    auto frame = routine.Release();
    Require(static_cast<bool>(frame), "started an empty routine");
    return Launch(frame, frame.promise());
}

template <typename C>
void Component::Invoke(void (C::*method)(), double seconds) {
    C& self = Self(method);
    const MethodKey key = KeyOf(method);
    Schedule([&self, method] { (self.*method)(); }, seconds, 0, &key);
}

template <typename C>
void Component::InvokeRepeating(void (C::*method)(), double first, double every) {
    Require(every > 0, "a repeating call needs a positive interval");
    C& self = Self(method);
    const MethodKey key = KeyOf(method);
    Schedule([&self, method] { (self.*method)(); }, first, every, &key);
}

template <typename C>
void Component::CancelInvoke(void (C::*method)()) {
    const MethodKey key = KeyOf(method);
    Unschedule(&key);
}

template <typename C>
bool Component::IsInvoking(void (C::*method)()) const {
    return Scheduled(KeyOf(method));
}
