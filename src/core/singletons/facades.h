#pragma once
// Small holders of one instance.
//
// `Facades<T>`: a slot per type for the one registered facade of that type (the screen facade, localisation).
// `Singleton<T>`: a value that holds at most one instance, set only while empty and cleared only by its holder.
// `EditorPlayModeInstance<T>`: a holder for the authoring tools; inert in the game.
#include "platform/base/log.h"
#include "platform/base/type_name.h"

template <typename T>
class Facades {
public:
    // Replaces any instance already registered, with a warning; none clears the slot.
    static void Register(T* instance) {
        if (instance && Slot()) Log::Warning("Overwritten pre-existing singleton reference for {}", TypeFullName<T>());
        Slot() = instance;
    }
    static T* Instance() { return Slot(); }

private:
    static T*& Slot() {
        static T* instance = nullptr;
        return instance;
    }
};

template <typename T>
class Singleton {
public:
    static bool Set(T*& instanceRef, T* instance) {
        if (!instance || instanceRef) return false;
        instanceRef = instance;
        return true;
    }
    static bool Unset(T*& instanceRef, T* instance) {
        if (!instance || instanceRef != instance) return false;
        instanceRef = nullptr;
        return true;
    }
    bool Set(T* instance) { return Set(_instance, instance); }
    bool Unset(T* instance) { return Unset(_instance, instance); }

    T* _pInstance() const { return _instance; }
    // A value goes through Set (ignored while another is held); none clears the one held.
    void _pInstance(T* value) {
        if (value)
            Set(value);
        else
            Unset(_instance);
    }
    bool _pExists() const { return _instance != nullptr; }

private:
    T* _instance = nullptr;
};

template <typename T>
class EditorPlayModeInstance {
public:
    static constexpr const char* LOG_TAG = "[EditorPlayModeInstance] ";
    // The game never swaps its assets for play-mode copies.
    bool IsDesiredAndReady([[maybe_unused]] const T* normalInstance,
                           [[maybe_unused]] const char* normalInstanceName) const {
        return false;
    }
    T* _pInstance() const { return _instance; }

private:
    T* _instance = nullptr;
    [[maybe_unused]] bool _isCloning = false;
};
