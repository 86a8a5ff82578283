#pragma once
// A component that makes and tracks the live instances of one component type, taking their objects from a template
// pool. `InstanceManager<InstanceT>` is the plain manager; `InstanceManager<SingletonT, InstanceT>` is also the one
// live manager of its type.
//
//     class Coin : public Component, public InstanceManager<Coin>::IInstance { ... };
//     class CoinManager : public InstanceManager<CoinManager, Coin> {
//       public:
//         Coin* Drop() { return CreateInstance(); }
//     };
//
// The manager initialises when it is created, before its first frame, on `Initialize()`, or as a start-up step,
// as `_initType` says. Each instance holds its own list node, so ending one needs no search.
#include "core/pools/object_instantiator.h"
#include "core/pools/pool_list.h"
#include "core/startup/initialisation.h"
#include "platform/base/enum.h"
#include "platform/base/log.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

#include <vector>

QUIBBO_ENUM(EInitializeType, int, ON_CREATE = 0, START = 1, MANUAL = 2, INIT_FACADE = 3)

template <typename... Ts>
class InstanceManager;

template <typename InstanceT>
class InstanceManager<InstanceT>
    : public Component, public IObjectDestroyer<InstanceT>, public InitialisationProxy::ITarget {
public:
    class IInstance {
    public:
        virtual ~IInstance() = default;
        // The instance's own node, holding the instance.
        virtual PoolListNode<InstanceT*>& _pInstanceListNode() = 0;
        // Who can end the instance; none once it has ended.
        virtual void _pInstanceDestroyer(IObjectDestroyer<InstanceT>* destroyer) = 0;
        virtual void OnInstanceCreated() = 0;
        virtual void OnDestroyInstance() = 0;
    };

    // Settings of the object.
    EInitializeType _initType = EInitializeType::ON_CREATE;

    // The live instances, oldest first.
    std::vector<InstanceT*> _pInstances() const {
        std::vector<InstanceT*> instances;
        for (auto* node = _activeList.First(); node; node = node->Next()) instances.push_back(node->Value());
        return instances;
    }
    const PoolList<InstanceT*>& _pInstanceList() const { return _activeList; }

    void SetTemplatePool(ITemplatePool* newTemplatePool) {
        if (_templatePool.Get() == newTemplatePool) return;
        _templatePool = newTemplatePool;
        if (_isInitialized) HookUpTemplatePool();
    }
    ITemplatePool* _pTemplatePool() const { return _templatePool.Get(); }
    bool _pIsInitialized() const { return _isInitialized; }

    void Initialize() {
        if (_initType != EInitializeType::MANUAL) {
            Log::Error("[InstanceManager] Initialize: Unexpected init type: {}", _initType);
            return;
        }
        _Initialize();
    }

    void DestroyObject(InstanceT* inst) override { DestroyInstance(inst); }

    InitialisationState _pInitialisationState() const override { return _initState; }
    void _pInitialisationState(InitialisationState state) override { _initState = state; }
    void OnStartInitialising() override {
        if (_initType == EInitializeType::INIT_FACADE) {
            _initState = InitialisationState::INITIALISING;
            _Initialize();
        }
        _initState = InitialisationState::FINISHED;
    }
    InitialisationState OnUpdateInitialising() override { return _initState; }

protected:
    void OnCreate() override {
        if (_initType == EInitializeType::ON_CREATE) _Initialize();
    }
    void OnStart() override {
        if (_initType == EInitializeType::START) _Initialize();
    }

    virtual void OnInitializeManager() {}
    virtual void OnManagerInitialized() {}
    virtual void OnInstanceCreated(InstanceT* /*inst*/) {}
    virtual void OnDestroyInstance(InstanceT* /*inst*/) {}
    virtual void OnSetInstanceStateAllocated(InstanceT* inst) { inst->Object().SetActive(true); }
    virtual void OnSetInstanceStateFree(InstanceT* inst) { inst->Object().SetActive(false); }

    // None when the pool refuses or its object has no InstanceT.
    InstanceT* CreateInstance() {
        ITemplatePool* pool = _templatePool.Get();
        SceneObject* object = pool ? pool->AllocateFromPool() : nullptr;
        InstanceT* inst = object ? object->GetComponent<InstanceT>() : nullptr;
        if (!inst) return nullptr;
        auto& node = inst->_pInstanceListNode();
        // A pool that reuses its oldest instance hands out one that is still live: it ends here first, but its
        // object stays out of the pool, since it has just been handed out again.
        if (_activeList.Contains(node)) EndInstance(inst);
        _activeList.AddLast(node);
        inst->_pInstanceDestroyer(this);
        OnInstanceCreated(inst);
        inst->OnInstanceCreated();
        return inst;
    }
    // An instance that this manager does not hold is ignored.
    void DestroyInstance(InstanceT* inst) {
        if (!inst || !_activeList.Contains(inst->_pInstanceListNode())) return;
        EndInstance(inst);
        if (ITemplatePool* pool = _templatePool.Get()) pool->ReturnToPool(inst->Object());
    }
    void DestroyAllInstances() {
        for (auto* node = _activeList.First(); node;) {
            auto* next = node->Next();
            DestroyInstance(node->Value());
            node = next;
        }
    }

private:
    void _Initialize() {
        if (_isInitialized) return;
        OnInitializeManager();
        HookUpTemplatePool();
        _isInitialized = true;
        OnManagerInitialized();
    }
    void HookUpTemplatePool() {
        ITemplatePool* pool = _templatePool.Get();
        if (!pool) return;
        pool->_OnSetInstanceStateAllocated().Subscribe(*this, [this](SceneObject& object) {
            if (auto* inst = object.GetComponent<InstanceT>()) OnSetInstanceStateAllocated(inst);
        });
        pool->_OnSetInstanceStateFree().Subscribe(*this, [this](SceneObject& object) {
            if (auto* inst = object.GetComponent<InstanceT>()) OnSetInstanceStateFree(inst);
        });
        pool->SafeInitialize();
    }
    void EndInstance(InstanceT* inst) {
        inst->OnDestroyInstance();
        OnDestroyInstance(inst);
        _activeList.Remove(inst->_pInstanceListNode());
        inst->_pInstanceDestroyer(nullptr);
    }

    Ref<ITemplatePool> _templatePool;
    bool _isInitialized = false;
    PoolList<InstanceT*> _activeList;
    InitialisationState _initState = InitialisationState::WAITING_TO_START;
};

template <typename SingletonT, typename InstanceT>
class InstanceManager<SingletonT, InstanceT> : public InstanceManager<InstanceT> {
public:
    // The live manager of this type, or none.
    static SingletonT* _pInstance() { return Instance().Get(); }

protected:
    void OnCreate() override {
        if (Instance()) {
            this->Object().Destroy();
            return;
        }
        Instance() = static_cast<SingletonT*>(this);
        InstanceManager<InstanceT>::OnCreate();
    }
    void OnDestroy() override {
        if (Instance().Get() == static_cast<SingletonT*>(this)) Instance().Reset();
        InstanceManager<InstanceT>::OnDestroy();
    }

private:
    static Ref<SingletonT>& Instance() {
        static Ref<SingletonT> instance;
        return instance;
    }
};
