#pragma once
// The base of every single-instance scene component: facades, controllers and services. `_pInstance()` finds the
// one instance, or makes it (from a template named after the class, else on a new object named after it), and
// initialises it once; a second copy that wakes later is offered to the instance to resolve, and destroyed when
// the instance does not take it.
//
//     class ControllerRound : public VornComponentSingleton<ControllerRound> {
//       protected:
//         void OnInitialise() override { ... }
//     };
//     if (auto* round = ControllerRound::_pInstance()) round->StartRound();
//
// A derived class that overrides OnCreate or OnDestroy calls the base first.
#include "platform/base/log.h"
#include "platform/base/ref.h"
#include "platform/base/type_name.h"
#include "platform/scene/component.h"
#include "platform/scene/run_local.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/scene/templates.h"

template <typename T>
class VornComponentSingleton : public Component {
public:
    // The instance: found, made or none (once it was destroyed for good).
    static T* _pInstance();
    static bool _pExists() { return State()._instance.Get() != nullptr; }
    static bool _pIsInitialised() { return _pExists() && State()._hasBeenInitialised; }

protected:
    virtual void OnInitialise() {}
    // A newcomer woke while this is the instance. True when the override dealt with it; false has its whole
    // object destroyed.
    virtual bool OnResolveSingletonConflict(T* /*newInstance*/) { return false; }
    // Runs OnInitialise and marks the instance initialised; callers test `_pIsInitialised()` first.
    void Initialise();

    void OnCreate() override;
    void OnDestroy() override;

    // Set by the scene that holds the object.
    bool _keepAcrossSceneLoads = true;
    bool _isAutoInitialise = true;
    bool _allowBeingDestroyed = false;

private:
    struct Statics {
        Ref<T> _instance;
        const void* identity = nullptr;  // the instance's address, known even while it is being destroyed
        bool _hasBeenInitialised = false;
        // Destroyed while it could not be: the type has no instance for the rest of the run.
        bool _hasBeenFinalDestroyed = false;
    };
    // A new engine is a new run: an instance the last one destroyed for good does not keep this one from making its
    // own.
    static Statics& State() {
        static RunLocal<Statics> statics;
        return statics.Get();
    }
    T& Self() { return static_cast<T&>(*this); }
};

template <typename T>
T* VornComponentSingleton<T>::_pInstance() {
    Statics& state = State();
    if (state._hasBeenFinalDestroyed) return nullptr;
    if (T* instance = state._instance.Get()) return instance;
    T* made = Scenes::FindComponent<T>();
    if (!made && Templates::Exists(TypeShortName<T>()))
        if (SceneObject* clone = Templates::Instantiate(TypeShortName<T>())) made = clone->GetComponent<T>();
    if (!made) made = &SceneObject::Create(TypeFullName<T>()).template AddComponent<T>();
    // Waking may already have made it the instance and initialised it.
    if (!state._instance) {
        state._instance = made;
        state.identity = made;
    }
    if (T* instance = state._instance.Get(); instance && !state._hasBeenInitialised) {
        if (instance->_isAutoInitialise)
            instance->Initialise();
        else
            Log::Error("{} was not initialised before it's instance was accessed!", TypeFullName<T>());
    }
    return state._instance.Get();
}

template <typename T>
void VornComponentSingleton<T>::Initialise() {
    OnInitialise();
    State()._hasBeenInitialised = true;
}

template <typename T>
void VornComponentSingleton<T>::OnCreate() {
    Statics& state = State();
    if (_keepAcrossSceneLoads) Scenes::KeepAcrossScenes(Object());
    T* instance = state._instance.Get();
    if (!instance && !state._hasBeenFinalDestroyed) {
        state._instance = &Self();
        state.identity = this;
        if (_isAutoInitialise && !state._hasBeenInitialised) Initialise();
    } else if (instance && instance != &Self()) {
        if (!instance->OnResolveSingletonConflict(&Self())) Object().Destroy();
    }
}

template <typename T>
void VornComponentSingleton<T>::OnDestroy() {
    Statics& state = State();
    if (state.identity != this) return;
    state._instance.Reset();
    state.identity = nullptr;
    state._hasBeenFinalDestroyed = !_allowBeingDestroyed;
    state._hasBeenInitialised = false;
}
