/*
 * Builds instances from named templates, lends them out and takes them back. Initialize creates
 * the records, indexes them by instance address and then feeds them to the object pool, in that
 * order, because each step reads the result of the one before. _instanceDatas owns the records,
 * while the map and the pool hold plain pointers to them, so a record must keep its address for as
 * long as the pool is used. AllocateFromPool takes a free record, or falls back on the configured
 * policy when there is none, and ReturnToPool finds the record again through the map.
 */
#include "ui/pools/template_pool.h"

#include "core/extensions/extension_methods.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "ui/loading/inactive_instance.h"

namespace {

// Tells each callback, from the last found to the first.
template <typename F>
void ForEachCallback(TemplatePool::InstanceData& data, F&& call) {
    // Reading the list builds it if it is missing; entries that are empty or whose component has
    // gone are skipped.
    const auto& callbacks = data._pCallbacks();
    for (auto it = callbacks.rbegin(); it != callbacks.rend(); ++it)
        if (TemplatePool::IPoolCallbacks* callback = it->Get()) call(*callback);
}

}  // namespace

void TemplatePool::InstanceData::CheckCacheCallbacks() {
    if (_callbacks) return;
    // The list exists from here on even with no components, so an instance without callbacks is
    // not searched again on every use.
    _callbacks.emplace();
    _callbacks->reserve(_callbackComponents.size());
    for (size_t i = 0; i < _callbackComponents.size(); ++i) {
        Component* component = _callbackComponents[i].Get();
        auto* callback = dynamic_cast<IPoolCallbacks*>(component);
        if (!callback)
            Log::Error(
                "{}InstanceData.CheckCacheCallbacks: Component[{}]: '{}' does not inherit IPoolComponents "
                "interface",
                LOG_TAG, i, component ? component->Object().Path() : std::string());
        _callbacks->emplace_back(callback);
    }
}

void TemplatePool::OnCreate() {
    if (_initType == EInitializeType::ON_CREATE) Initialize();
}

void TemplatePool::OnStart() {
    if (_initType == EInitializeType::START) Initialize();
}

// Acts only for the manual type; pools of the other types start themselves in OnCreate or OnStart.
void TemplatePool::SafeInitialize() {
    if (_initType == EInitializeType::MANUAL) Initialize();
}

std::string TemplatePool::_pLogTag() const {
    return "[TemplatePool:" + Object().Name() + "] ";
}

bool TemplatePool::_pCanGrow() const {
    return _onInstantiateFailed == EInstantiateFailedPolicy::GROW_BY_ONE ||
           _onInstantiateFailed == EInstantiateFailedPolicy::GROW_BY_ORIG ||
           _onInstantiateFailed == EInstantiateFailedPolicy::GROW_DOUBLE;
}

// Falls back to the pool's own object when no override is set or the override has gone.
SceneObject& TemplatePool::_pInstanceContainerTransform() const {
    if (SceneObject* container = _instanceContainerOverride.Get()) return *container;
    return Object();
}

void TemplatePool::Initialize() {
    // A second call is harmless to instances already handed out, since nothing is built again.
    if (_isInitialized) return;
    CreateInstances();
    PoolInstances();
    if (_isTrackUsage) InitUsageData();
    _isInitialized = true;
}

void TemplatePool::InitUsageData() {
    // Starts at the full free count, so that later allocations can only lower it.
    _usageData = UsageData{_instancePool->FreeCount(), 0};
}

void TemplatePool::ShuffleInstances() {
    ExtensionMethods::Shuffle(_instanceDatas, Random::Shared());
}

void TemplatePool::CreateInstances() {
    _instanceDatas.clear();
    for (const TemplateInfo& info : _templates)
        if (!info._template.empty()) CreateAndAddInstance(info._template, true, info._count);
    // Must come before PoolInstances, which reads the list in order. The shuffle moves only the
    // owning pointers, not the records they point to.
    if (_isShuffleInstances) ShuffleInstances();
    FinalizeInstanceData();
}

void TemplatePool::FinalizeInstanceData() {
    // Counts what was really built: templates of 3 and 2 give 5, fewer if one failed. Growth uses
    // this number as the length of the pattern it repeats.
    _origInstanceCount = static_cast<int>(_instanceDatas.size());
    _growCloneInstanceIdx = 0;
    _instanceDataDict.emplace();
    for (const auto& data : _instanceDatas) (*_instanceDataDict)[data->_instance.Get()] = data.get();
}

void TemplatePool::PoolInstances() {
    _allocCounter = 0;
    // The records enter the free list in list order; growth later appends its new records the same way.
    _instancePool = std::make_unique<ObjectPool<InstanceData*>>(
        static_cast<std::int32_t>(_instanceDatas.size()), [this] { return _instanceDatas[_allocCounter++].get(); });
}

void TemplatePool::CreateAndAddInstance(const std::string& source, bool isTemplate, int count) {
    if (source.empty()) return;
    for (int i = 0; i < count; ++i) {
        auto data = CreateInstance(source, isTemplate);
        if (!data) {
            Log::Warning("{}Failed to instantiate instance from source '{}'", _pLogTag(), source);
            return;
        }
        AddInstanceData(std::move(data));
    }
}

void TemplatePool::AddInstanceData(std::unique_ptr<InstanceData> data) {
    // During the first build there is no map yet and FinalizeInstanceData fills it; records added
    // by growth are indexed here.
    if (_instanceDataDict) (*_instanceDataDict)[data->_instance.Get()] = data.get();
    _instanceDatas.push_back(std::move(data));
}

std::unique_ptr<TemplatePool::InstanceData> TemplatePool::CreateInstance(const std::string& source, bool isTemplate) {
    SceneObject* clone = InstantiateInactive(source, &_pInstanceContainerTransform(), _instanceName);
    if (!clone) return nullptr;
    auto data = std::make_unique<InstanceData>();
    data->_instance = clone;
    data->_source = source;
    if (isTemplate) data->_template = source;
    // Raised before the components are collected, so a callback component added by a listener is
    // found as well.
    _onCreated.Raise(*clone);
    std::vector<IPoolCallbacks*> callbacks;
    clone->GetComponents(callbacks);
    std::vector<Ref<Component>> components;
    for (IPoolCallbacks* callback : callbacks) components.emplace_back(dynamic_cast<Component*>(callback));
    data->_pCallbackComponents(std::move(components));
    // The record is not in the map yet, so the pool cannot look this instance up during
    // OnInstantiated. The free state is applied afterwards and, with the default setting on,
    // overrides any position or parent the callback chose.
    ForEachCallback(*data, [this](IPoolCallbacks& callback) { callback.OnInstantiated(*this); });
    SetInstanceStateFree(*clone);
    return data;
}

void TemplatePool::Rebuild(InstanceData& data) {
    _instanceDataDict->erase(data._instance.Get());
    auto fresh = CreateInstance(data._source, !data._template.empty());
    if (!fresh) return;
    // Only the instance and its components are taken over; the new record is dropped. The old
    // record keeps its address, so the pool and the list still point to the right one.
    data._instance = fresh->_instance;
    data._pCallbackComponents(fresh->_pCallbackComponents());
    (*_instanceDataDict)[data._instance.Get()] = &data;
}

void TemplatePool::SetInstanceStateAllocated(SceneObject& instance) {
    if (_isEnableDefaultInstanceStateSetting) instance.SetActive(true);
    // Raised after the default change, so listeners see the instance active and have the last
    // word. With the default setting off, they alone decide what being allocated means.
    _onAllocated.Raise(instance);
}

void TemplatePool::SetInstanceStateFree(SceneObject& instance) {
    if (_isEnableDefaultInstanceStateSetting) {
        instance.SetActive(false);
        instance.SetParent(&_pInstanceContainerTransform(), false);
        // Set after the parent, since a local position is relative to the container.
        instance.SetLocalPosition({0, 0, 0});
    }
    _onFree.Raise(instance);
}

TemplatePool::InstanceData* TemplatePool::AllocateInstanceCore() {
    InstanceData* data = _instancePool->Allocate();
    if (!data) return nullptr;
    // Measured after taking the record: with 12 instances and at most 9 out at once, the minimum
    // ends at 3.
    if (_usageData) _usageData->_minFreeCount = std::min(_usageData->_minFreeCount, _instancePool->FreeCount());
    // An instance destroyed from outside is never handed out: it is built again in its place.
    if (!data->_instance) Rebuild(*data);
    if (SceneObject* instance = data->_instance.Get()) SetInstanceStateAllocated(*instance);
    // The record can still lack an instance if rebuilding failed, which is why AllocateFromPool
    // checks the instance and not just the record.
    return data;
}

TemplatePool::InstanceData* TemplatePool::ReallocateOldestInstance() {
    // Frees the record that has been out longest, so that the allocation below has one to find.
    _instancePool->FreeOldest(1);
    return AllocateInstanceCore();
}

TemplatePool::InstanceData* TemplatePool::GrowAndReallocateInstance() {
    int n = 0;
    // With 4 original instances and 8 now, the pool grows to 9, 12 or 16, depending on the policy.
    switch (_onInstantiateFailed) {
        case EInstantiateFailedPolicy::GROW_BY_ONE: n = 1; break;
        case EInstantiateFailedPolicy::GROW_BY_ORIG: n = _origInstanceCount; break;
        case EInstantiateFailedPolicy::GROW_DOUBLE: n = static_cast<int>(_instanceDatas.size()); break;
        default: return nullptr;
    }
    // An empty pool cannot grow, as there is no record to take a source from.
    if (n <= 0 || _origInstanceCount == 0) return nullptr;
    for (int i = 0; i < n; ++i) {
        // Walks round the original records, so growth keeps the mix of templates: originals A, A,
        // B grown by three add A, A, B. The index persists between calls, so growing by one
        // follows the same pattern.
        InstanceData& model = *_instanceDatas[static_cast<size_t>(_growCloneInstanceIdx)];
        const bool fromTemplate = !model._template.empty();
        const std::string source = model._source;
        auto data = CreateInstance(source, fromTemplate);
        if (!data) {
            Log::Warning("{}Failed to instantiate source '{}'", _pLogTag(), source);
            return nullptr;
        }
        AddInstanceData(std::move(data));
        if (++_growCloneInstanceIdx >= _origInstanceCount) _growCloneInstanceIdx = 0;
    }
    // Enlarged only after all n records are in the list, because the pool fetches the new ones
    // from there.
    _instancePool->Size(_instancePool->Size() + n);
    OnGrow();
    return AllocateInstanceCore();
}

void TemplatePool::OnGrow() {
    // Without usage tracking, growth is neither counted nor warned about. _isGrowOk silences the
    // warning but not the count.
    if (!_usageData) return;
    ++_usageData->_growCount;
    if (!_isGrowOk)
        Log::Warning("{}- Has grown {} times; currSize={}, origSize={}", _pLogTag(), _usageData->_growCount,
                     _instanceDatas.size(), _origInstanceCount);
}

TemplatePool::InstanceData* TemplatePool::AllocateInstance() {
    if (!_isInitialized) {
        Log::Error("{}Not initialized", _pLogTag());
        return nullptr;
    }
    return AllocateInstanceCore();
}

SceneObject* TemplatePool::AllocateFromPool(std::optional<Vector3> position, std::optional<Quaternion> rotation,
                                            SceneObject* parent) {
    InstanceData* data = AllocateInstance();
    // The policies apply only to a pool that has run out; one that is not initialised has logged
    // an error and returns null.
    if (!data && _isInitialized) {
        if (_pCanReuseInstances())
            data = ReallocateOldestInstance();
        else if (_pCanGrow())
            data = GrowAndReallocateInstance();
    }
    SceneObject* instance = data ? data->_instance.Get() : nullptr;
    if (!instance) return nullptr;
    if (position) instance->SetPosition(*position);
    if (rotation) instance->SetRotation(*rotation);
    if (parent) {
        // Moving to another parent while keeping the place in the world may change the local
        // scale, so it is saved and put back. Under a parent scaled to 0.5, a scale of 1 would
        // otherwise become 2.
        const Vector3 scale = instance->LocalScale();
        instance->SetParent(parent, true);
        instance->SetLocalScale(scale);
    }
    instance->SetAsLastSibling();
    // Called last, when the instance is already placed and parented.
    ForEachCallback(*data, [](IPoolCallbacks& callback) { callback.OnAllocatedFromPool(); });
    return instance;
}

TemplatePool::InstanceData* TemplatePool::GetInstanceData(SceneObject* instance) {
    if (!instance) return nullptr;
    if (!_instanceDataDict) {
        Log::Error("{}GetInstanceData: No instance data dict", LOG_TAG);
        return nullptr;
    }
    auto found = _instanceDataDict->find(instance);
    if (found == _instanceDataDict->end()) return nullptr;
    // The map is keyed by address: an instance destroyed from outside may have left its address to a stranger.
    return found->second->_instance.Get() == instance ? found->second : nullptr;
}

void TemplatePool::FreeInstance(InstanceData& data) {
    // The record is freed even when its instance has been destroyed, so that it can be allocated
    // again and rebuilt then.
    if (SceneObject* instance = data._instance.Get(); instance && !instance->IsDestroyed())
        SetInstanceStateFree(*instance);
    _instancePool->Free(&data);
}

void TemplatePool::ReturnToPool(SceneObject* instance) {
    InstanceData* data = GetInstanceData(instance);
    if (!data) {
        Log::Error("{}ReturnToPool: Unexpected instance: {}", LOG_TAG, instance ? instance->Path() : "");
        return;
    }
    // Runs before the instance is freed, so the components can still read its position and parent
    // from when it was in use.
    ForEachCallback(*data, [](IPoolCallbacks& callback) { callback.OnReturnToPool(); });
    FreeInstance(*data);
}

void TemplatePool::ReturnAllToPool() {
    // Before initialisation there is no pool, and so nothing to return.
    if (!_instancePool) return;
    // Tells all the instances first and frees them afterwards, so no callback runs after another
    // instance has already been reset by this call.
    for (InstanceData* data : _instancePool->ActiveObjects())
        ForEachCallback(*data, [](IPoolCallbacks& callback) { callback.OnReturnToPool(); });
    FreeAllInstances();
}

void TemplatePool::FreeAllInstances() {
    for (InstanceData* data : _instancePool->ActiveObjects())
        if (SceneObject* instance = data->_instance.Get()) SetInstanceStateFree(*instance);
    // Comes after the loop, which still needs the list of active records.
    _instancePool->FreeAll();
}

void TemplatePool::ReportUsage() const {
    // Reports only when usage is tracked and there are instances. Growth is checked first, as it
    // shows the original size was too small whatever the lowest free count says.
    if (!_usageData || _instanceDatas.empty()) return;
    if (static_cast<int>(_instanceDatas.size()) > _origInstanceCount)
        Log::Info("{}- Has grown {} times; currSize={}, origSize={}", _pLogTag(), _usageData->_growCount,
                  _instanceDatas.size(), _origInstanceCount);
    else if (_usageData->_minFreeCount <= 0)
        Log::Info("{}- Has Used ALL Allocations, Consider Raising", _pLogTag());
    else
        Log::Info("{}- Has NOT Used Some Allocations: {}", _pLogTag(), _usageData->_minFreeCount);
}

// Like its counterpart below, this only logs and returns false; no instance is touched.
bool TemplatePool::OfflineCreateInstances() {
    Log::Error("{}Offline create not allowed when playing", _pLogTag());
    return false;
}

bool TemplatePool::OfflineDestroyInstances() {
    Log::Error("{}Offline destroy not allowed when playing", _pLogTag());
    return false;
}
