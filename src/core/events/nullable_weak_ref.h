#pragma once
// A reference that does not keep its target alive: it reads as none before it is first set, and again once the
// target is gone.
#include "platform/base/ref.h"

#include <optional>

template <typename T>
class NullableWeakRef {
public:
    T* _pTarget() const { return _ref ? _ref->Get() : nullptr; }
    void _pTarget(T* target) {
        if (_ref)
            _ref->Reset(target);
        else
            _ref.emplace(target);
    }

private:
    std::optional<Ref<T>> _ref;
};
