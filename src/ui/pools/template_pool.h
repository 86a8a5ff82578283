#pragma once
// Ready-made instances of one or more object templates, so that a screen can show many similar items (list rows,
// flying coins, cards) without building objects while the player looks. The pool builds its instances once, keeps
// the free ones inactive under a container, hands one out on request and takes it back when the user is done.
// When every instance is out it fails, reuses the one out longest, or grows, as configured.
//
//     auto& pool = host.AddComponent<TemplatePool>();
//     pool._templates = {{"CoinFly", 12}};
//     pool._onInstantiateFailed = TemplatePool::EInstantiateFailedPolicy::GROW_BY_ONE;
//     pool.Initialize();
//     SceneObject* coin = pool.AllocateFromPool({}, {}, &flyLayer);
//     ...
//     pool.ReturnToPool(coin);
//
// Components on the instances that implement `TemplatePool::IPoolCallbacks` hear of their instance's creation,
// hand-out and return.
#include "core/pools/instance_manager.h"
#include "core/pools/object_instantiator.h"
#include "core/pools/object_pool.h"
#include "platform/base/event.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TemplatePool : public Component, public ITemplatePool {
public:
    static constexpr const char* LOG_TAG = "[TemplatePool] ";

    QUIBBO_NESTED_ENUM(EInstantiateFailedPolicy, int, FAIL = 0, USE_OLDEST = 1, GROW_BY_ONE = 2, GROW_BY_ORIG = 3,
                       GROW_DOUBLE = 4)

    class IPoolCallbacks {
    public:
        virtual ~IPoolCallbacks() = default;
        virtual void OnInstantiated(TemplatePool& pool) = 0;
        virtual void OnAllocatedFromPool() = 0;
        virtual void OnReturnToPool() = 0;
    };

    struct TemplateInfo {
        std::string _template;  // the template's name
        int _count = 1;
    };

    class InstanceData {
    public:
        Ref<SceneObject> _instance;
        // The template it was built from; empty when it was copied from another instance as the pool grew.
        std::string _template;
        // What the instance is built again from should it be destroyed from outside.
        std::string _source;

        // The instance's components that hear of its hand-out and return, found when it was made. Setting them
        // drops the list of callbacks, which the next use builds again.
        const std::vector<Ref<Component>>& _pCallbackComponents() const { return _callbackComponents; }
        void _pCallbackComponents(std::vector<Ref<Component>> components) {
            _callbackComponents = std::move(components);
            _callbacks.reset();
        }
        // The same components as callbacks, built on first use.
        const std::vector<Ref<IPoolCallbacks>>& _pCallbacks() {
            CheckCacheCallbacks();
            return *_callbacks;
        }
        // Builds the callbacks when they are missing: one entry for each component, empty (with an error) for one
        // that does not hear of the pool.
        void CheckCacheCallbacks();

    private:
        std::vector<Ref<Component>> _callbackComponents;
        std::optional<std::vector<Ref<IPoolCallbacks>>> _callbacks;
    };

    struct UsageData {
        int _minFreeCount = 0;
        int _growCount = 0;
    };

    // --- Settings, before initialisation ---
    EInitializeType _initType = EInitializeType::MANUAL;
    std::vector<TemplateInfo> _templates;
    std::string _instanceName;
    bool _isShuffleInstances = false;
    bool _isCreateOffline = false;
    bool _isEnableDefaultInstanceStateSetting = true;
    Ref<SceneObject> _instanceContainerOverride;
    EInstantiateFailedPolicy _onInstantiateFailed = EInstantiateFailedPolicy::FAIL;
    bool _isGrowOk = false;
    bool _isTrackUsage = false;

    Event<SceneObject&>& _OnSetInstanceStateAllocated() override { return _onAllocated; }
    Event<SceneObject&>& _OnSetInstanceStateFree() override { return _onFree; }
    Event<SceneObject&>& _OnInstanceCreated() { return _onCreated; }

    void Initialize();
    void SafeInitialize() override;
    // Hands out a free instance, placed and parented as asked; none when none is free and the policy fails.
    SceneObject* AllocateFromPool(std::optional<Vector3> position = {}, std::optional<Quaternion> rotation = {},
                                  SceneObject* parent = nullptr) override;
    void ReturnToPool(SceneObject* instance);
    void ReturnToPool(SceneObject& instance) override { ReturnToPool(&instance); }
    void ReturnAllToPool();
    // Shuffles the record list in place; the order of the free list already built stays as it is.
    void ShuffleInstances();
    void ReportUsage() const;
    // Building the instances ahead, into the stored scene, is an authoring step: the running game refuses it.
    bool OfflineCreateInstances();
    bool OfflineDestroyInstances();

    bool _pIsInitialised() const { return _isInitialized; }
    int _pPoolSize() const { return static_cast<int>(_instanceDatas.size()); }
    int _pActiveCount() const { return _instancePool ? _instancePool->ActiveCount() : 0; }
    bool _pCanGrow() const;
    bool _pCanReuseInstances() const override { return _onInstantiateFailed == EInstantiateFailedPolicy::USE_OLDEST; }
    SceneObject& _pInstanceContainerTransform() const;
    std::string _pLogTag() const;
    const std::optional<UsageData>& _pUsageData() const { return _usageData; }

protected:
    void OnCreate() override;
    void OnStart() override;

    using ITemplatePool::CreateInstance;

private:
    void CreateInstances();
    void FinalizeInstanceData();
    void PoolInstances();
    void InitUsageData();
    void CreateAndAddInstance(const std::string& source, bool isTemplate, int count);
    std::unique_ptr<InstanceData> CreateInstance(const std::string& source, bool isTemplate);
    void AddInstanceData(std::unique_ptr<InstanceData> data);
    InstanceData* AllocateInstance();
    InstanceData* AllocateInstanceCore();
    InstanceData* ReallocateOldestInstance();
    InstanceData* GrowAndReallocateInstance();
    void OnGrow();
    InstanceData* GetInstanceData(SceneObject* instance);
    void SetInstanceStateAllocated(SceneObject& instance);
    void SetInstanceStateFree(SceneObject& instance);
    void FreeInstance(InstanceData& data);
    void FreeAllInstances();
    void Rebuild(InstanceData& data);

    std::vector<std::unique_ptr<InstanceData>> _instanceDatas;
    // None until the records are finalised.
    std::optional<std::map<const SceneObject*, InstanceData*>> _instanceDataDict;
    int _origInstanceCount = 0;
    int _growCloneInstanceIdx = 0;
    bool _isInitialized = false;
    std::unique_ptr<ObjectPool<InstanceData*>> _instancePool;
    size_t _allocCounter = 0;
    std::optional<UsageData> _usageData;
    Event<SceneObject&> _onAllocated;
    Event<SceneObject&> _onFree;
    Event<SceneObject&> _onCreated;
};
