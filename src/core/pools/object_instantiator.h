#pragma once
// What makes and ends the objects of a spawner or an instance manager.
//
// `IObjectInstantiator`: hands out a scene object and takes it back. A pool may hand out again an object that is
// still out (`_pCanReuseInstances`).
// `ITemplatePool`: the screen framework's template pool, as the library sees it: it hands out pooled instances of
// one template and tells who listens when one is marked allocated or free. The pool itself lives with the screens.
// `IObjectDestroyer<ObjectT>`: what an object asks to end it.
#include "platform/base/event.h"
#include "platform/base/math.h"

#include <optional>

class SceneObject;

class IObjectInstantiator {
public:
    virtual ~IObjectInstantiator() = default;
    virtual SceneObject* CreateInstance() = 0;
    virtual void DestroyInstance(SceneObject* inst) = 0;
    virtual bool _pCanReuseInstances() const = 0;
};

class ITemplatePool : public IObjectInstantiator {
public:
    // A free instance placed as asked (keeping its local scale) and moved last among its siblings; none when the
    // pool's failure policy refuses.
    virtual SceneObject* AllocateFromPool(std::optional<Vector3> position = {}, std::optional<Quaternion> rotation = {},
                                          SceneObject* parent = nullptr) = 0;
    // An object that is not one of the pool's instances is logged and ignored.
    virtual void ReturnToPool(SceneObject& instance) = 0;
    // Initialises a pool that is set to be initialised by hand; otherwise nothing.
    virtual void SafeInitialize() = 0;
    virtual Event<SceneObject&>& _OnSetInstanceStateAllocated() = 0;
    virtual Event<SceneObject&>& _OnSetInstanceStateFree() = 0;

    SceneObject* CreateInstance() override { return AllocateFromPool(); }
    void DestroyInstance(SceneObject* inst) override {
        if (inst) ReturnToPool(*inst);
    }
};

template <typename ObjectT>
class IObjectDestroyer {
public:
    virtual ~IObjectDestroyer() = default;
    virtual void DestroyObject(ObjectT* obj) = 0;
};
