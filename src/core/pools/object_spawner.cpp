#include "core/pools/object_spawner.h"

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"

#include <algorithm>

void ObjectSpawner::Compose() {
    Initialize();
}

void ObjectSpawner::Initialize() {
    if (SceneObject* owner = _owner.Get()) {
        _ownerInt = owner->GetComponent<IOwner>();
        if (!_ownerInt) Log::Error("{}Bad owner", LOG_TAG);
    }
    if (SceneObject* instantiator = _objectInstantiator.Get()) {
        _objectInstantiatorInt = instantiator->GetComponent<IObjectInstantiator>();
        if (!_objectInstantiatorInt) Log::Error("{}Bad object instantiator", LOG_TAG);
    } else {
        Log::Error("{}No object instantiator", LOG_TAG);
    }
    if (SceneObject* points = _defaultSpawnPoints.Get()) {
        _defaultSpawnPointsInt = points->GetComponent<ISpawnPoints>();
        if (!_defaultSpawnPointsInt) Log::Error("{}Bad spawn points", LOG_TAG);
    }
    _objects.emplace();
    if (IObjectInstantiator* instantiator = _objectInstantiatorInt.Get())
        _isCheckRespawn = instantiator->_pCanReuseInstances();
}

void ObjectSpawner::OnUpdate() {
    // Objects that other code destroyed leave without notifications.
    if (_objects) std::erase_if(*_objects, [](const ObjectData& data) { return !data._sceneObject; });
}

const std::vector<ObjectSpawner::ObjectData>& ObjectSpawner::_pObjects() const {
    static const std::vector<ObjectData> none;
    return _objects ? *_objects : none;
}

ObjectSpawner::ObjectData* ObjectSpawner::FindRecord(const SceneObject& obj) {
    if (!_objects) return nullptr;
    for (ObjectData& data : *_objects)
        if (data._sceneObject.Get() == &obj) return &data;
    return nullptr;
}

SceneObject* ObjectSpawner::SpawnObject(Vector3 spawnPos) {
    if (!_pIsValid()) {
        if (_isFailedSpawnError) Log::Warning("{}Cannot spawn objects", LOG_TAG);
        return nullptr;
    }
    return SpawnObjectInt(spawnPos, {});
}

void ObjectSpawner::SpawnObjects(int count, Vector3 spawnPos, const DOnSpawned& onSpawned) {
    if (!_pIsValid()) {
        if (_isFailedSpawnError) Log::Warning("{}Cannot spawn objects", LOG_TAG);
        return;
    }
    for (int i = 0; i < count; ++i) SpawnObjectInt(spawnPos, onSpawned);
}

void ObjectSpawner::SpawnObjects(int count, ISpawnPoints* spawnPoints, const DOnSpawned& onSpawned) {
    if (!_pIsValid()) {
        if (_isFailedSpawnError) Log::Warning("{}Cannot spawn objects", LOG_TAG);
        return;
    }
    if (!spawnPoints) spawnPoints = _defaultSpawnPointsInt.Get();
    for (int i = 0; i < count; ++i) {
        Vector3 position = Object().Position();
        if (spawnPoints && !spawnPoints->ChooseSpawnPoint(position)) {
            if (_isFailedSpawnError) Log::Warning("{}Failed to choose spawn point", LOG_TAG);
            return;
        }
        SpawnObjectInt(position, onSpawned);
    }
}

SceneObject* ObjectSpawner::SpawnObjectInt(Vector3 spawnPos, const DOnSpawned& onSpawned) {
    SceneObject* obj = _objectInstantiatorInt->CreateInstance();
    if (!obj) {
        if (_isFailedSpawnError) Log::Warning("{}Failed to instantiate object", LOG_TAG);
        return nullptr;
    }
    Ref<SceneObject> spawned = obj;
    ObjectData* record = _isCheckRespawn ? FindRecord(*obj) : nullptr;
    if (record) {
        // Handed out again while still spawned: it leaves before it arrives, and keeps its record.
        NotifyDespawn(*record);
    } else {
        _objects->push_back({obj, Ref<ISpawnObject>(obj->GetComponent<ISpawnObject>())});
        record = &_objects->back();
    }
    Ref<ISpawnObject> spawnObject = record->_spawnObject;
    if (SceneObject* container = _objectContainer.Get()) obj->SetParent(container);
    obj->SetPosition(spawnPos);
    obj->SetActive(true);
    if (IOwner* owner = _ownerInt.Get(); owner && spawned) owner->OnSpawned(*obj);
    if (ISpawnObject* component = spawnObject.Get(); component && spawned) {
        component->_pSpawner(this);
        component->OnSpawned();
    }
    if (onSpawned && spawned) onSpawned(*obj);
    return spawned.Get();
}

void ObjectSpawner::NotifyDespawn(const ObjectData& data) {
    SceneObject* obj = data._sceneObject.Get();
    if (!obj) return;
    Ref<SceneObject> alive = obj;
    if (ISpawnObject* component = data._spawnObject.Get()) {
        component->OnDespawn();
        component->_pSpawner(nullptr);
    }
    if (IOwner* owner = _ownerInt.Get(); owner && alive) owner->OnDespawn(*obj);
}

void ObjectSpawner::DespawnObject(SceneObject& obj) {
    if (!_objectInstantiatorInt || !_objects) return;
    auto found = std::find_if(_objects->begin(), _objects->end(),
                              [&obj](const ObjectData& data) { return data._sceneObject.Get() == &obj; });
    if (found == _objects->end()) {
        Log::Warning("{}Cannot despawn object", LOG_TAG);
        return;
    }
    // A copy: the handlers may change the list, which would leave a reference to the record dangling.
    const ObjectData data = *found;  // NOLINT(performance-unnecessary-copy-initialization)
    NotifyDespawn(data);
    // The handlers may have changed the list: the record is looked up again.
    if (ObjectData* record = FindRecord(obj)) _objects->erase(_objects->begin() + (record - _objects->data()));
    if (SceneObject* alive = data._sceneObject.Get()) _objectInstantiatorInt->DestroyInstance(alive);
}

void ObjectSpawner::DespawnAll() {
    if (!_objectInstantiatorInt || !_objects) return;
    const std::vector<ObjectData> records = *_objects;
    for (const ObjectData& data : records) {
        NotifyDespawn(data);
        if (SceneObject* alive = data._sceneObject.Get())
            if (IObjectInstantiator* instantiator = _objectInstantiatorInt.Get()) instantiator->DestroyInstance(alive);
    }
    _objects->clear();
}

SceneObject* BasicTemplateInstantiator::CreateInstance() {
    const SceneObject* original = _template.Get();
    return original ? Templates::Clone(*original) : nullptr;
}

void BasicTemplateInstantiator::DestroyInstance(SceneObject* inst) {
    if (inst) inst->Destroy();
}

void SpawnObjectUtils::Despawn(ObjectSpawner::ISpawnObject& spawnObj) {
    if (ObjectSpawner* spawner = spawnObj._pSpawner()) spawner->DespawnObject(spawnObj._pSceneObject());
}
