#pragma once
// Weak handles. Anything that may be destroyed while others still name it derives from `Tracked`; others hold a
// `Ref<T>` to it, which reads as none once the target has expired. Using a none reference raises a programming
// error instead of touching freed memory.
//
//     Ref<Card> card = ...;
//     if (card) card->Flip();          // checked use
//     card->Flip();                    // raises ProgrammingError when the card is gone
#include "platform/base/programming_error.h"

#include <concepts>
#include <memory>
#include <type_traits>

class Tracked {
public:
    Tracked() = default;
    // A copy is a new thing with a life of its own.
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() {
        if (_alive) *_alive = false;
    }

    bool IsAlive() const { return !_alive || *_alive; }
    // The token that every handle to this object shares; it turns false when the object expires. It is made the
    // first time a handle asks for it: most objects of a scene are never named by one, and pay nothing for it.
    const std::shared_ptr<bool>& AliveToken() const {
        if (!_alive) _alive = std::make_shared<bool>(true);
        return _alive;
    }

protected:
    // Makes every handle read as none before the memory goes, as the scene does when it destroys an object at
    // the end of a frame.
    void Expire() {
        if (_alive)
            *_alive = false;
        else
            _alive = ExpiredToken();
    }

private:
    // The token of every object that expired before any handle asked for one.
    static const std::shared_ptr<bool>& ExpiredToken() {
        static const std::shared_ptr<bool> expired = std::make_shared<bool>(false);
        return expired;
    }

    mutable std::shared_ptr<bool> _alive;
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }
    template <typename U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _target(other._target), _alive(other._alive) {}

    T* Get() const { return _alive && *_alive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    void Reset(T* target = nullptr) {
        _target = target;
        _alive.reset();
        if (!target) return;
        const Tracked* tracked;
        if constexpr (std::derived_from<T, Tracked>) {
            tracked = target;
        } else {
            tracked = dynamic_cast<const Tracked*>(target);
        }
        Require(tracked != nullptr, "a Ref can only name a Tracked object");
        _alive = tracked->AliveToken();
    }

    // Two handles are equal when they name the same live target, or are both none.
    template <typename U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

    template <typename U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

private:
    template <typename U>
    friend class Ref;

    T& Checked() const {
        T* target = Get();
        if (!target) throw ProgrammingError("used a reference whose target is none or destroyed");
        return *target;
    }

    T* _target = nullptr;
    std::shared_ptr<bool> _alive;
};
