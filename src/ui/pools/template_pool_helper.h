#pragma once
// Pools built in code.
//
// `TemplatePoolHelper::CreatePool<T>` turns a model item already placed in a screen (built from a template) into a
// growable pool on a host object; the instances live beside the model, which is hidden. With a list, the list
// always holds the T of every instance handed out.
//
// `OnDemandTemplatePool<TPool, TTemplate>` is a pool that makes itself on first use and lives for the run:
//
//     class CoinPool : public OnDemandTemplatePool<CoinPool, FlyingCoin> {
//         std::string _pTemplate() const override { return "FlyingCoin"; }
//     };
//     FlyingCoin* coin = CoinPool::_pInstance()->AllocateFromPoolTyped();
#include "platform/base/type_name.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "ui/pools/template_pool.h"

#include <algorithm>
#include <vector>

namespace TemplatePoolHelper {

template <typename T>
TemplatePool& CreatePool(T& templateComponent, SceneObject& host, int initialCount,
                         std::vector<T*>* allocatedInstances = nullptr) {
    SceneObject& model = templateComponent.Object();
    model.SetActive(false);
    auto& pool = host.AddComponent<TemplatePool>();
    pool._instanceContainerOverride = model.Parent();
    pool._templates = {{model.TemplateName(), initialCount}};
    pool._isGrowOk = true;
    pool._onInstantiateFailed = TemplatePool::EInstantiateFailedPolicy::GROW_BY_ONE;
    if (allocatedInstances) {
        pool._OnSetInstanceStateAllocated().Subscribe(host, [allocatedInstances](SceneObject& instance) {
            if (T* component = instance.GetComponent<T>()) allocatedInstances->push_back(component);
        });
        pool._OnSetInstanceStateFree().Subscribe(host, [allocatedInstances](SceneObject& instance) {
            if (T* component = instance.GetComponent<T>()) std::erase(*allocatedInstances, component);
        });
    }
    pool.Initialize();
    return pool;
}

}  // namespace TemplatePoolHelper

template <typename TPool, typename TTemplate>
class OnDemandTemplatePool : public TemplatePool {
public:
    static constexpr int INIT_POOL_SIZE = 16;

    static TPool* _pInstance() {
        Ref<TPool>& instance = _sInstance();
        if (!instance) {
            SceneObject& object = SceneObject::Create(TypeShortName<TPool>());
            Scenes::KeepAcrossScenes(object);
            instance = &object.AddComponent<TPool>();
        }
        return instance.Get();
    }

    TTemplate* AllocateFromPoolTyped() {
        SceneObject* object = AllocateFromPool();
        return object ? object->GetComponent<TTemplate>() : nullptr;
    }
    TTemplate* InstantiateTyped() { return AllocateFromPoolTyped(); }
    using TemplatePool::ReturnToPool;
    void ReturnToPool(TTemplate* component) {
        if (component) TemplatePool::ReturnToPool(&component->Object());
    }
    void Destroy(TTemplate* component) { ReturnToPool(component); }

protected:
    // The template the pool is made of; empty leaves the pool uninitialised.
    virtual std::string _pTemplate() const = 0;

    void OnCreate() override { InitialiseBase(); }

private:
    void InitialiseBase() {
        const std::string model = _pTemplate();
        if (model.empty()) return;
        _initType = EInitializeType::MANUAL;
        _templates = {{model, INIT_POOL_SIZE}};
        _instanceName = model + " (Clone)";
        _isShuffleInstances = false;
        _isCreateOffline = false;
        _onInstantiateFailed = EInstantiateFailedPolicy::GROW_DOUBLE;
        _isGrowOk = true;
        Initialize();
    }
    static Ref<TPool>& _sInstance() {
        static Ref<TPool> instance;
        return instance;
    }
};
