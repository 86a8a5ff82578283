#pragma once
// Places scene objects into the scene and takes them out again through an exchangeable instantiator: it asks the
// instantiator for an object, puts it at a given point or at one a spawn-point provider chooses, under an optional
// container, activates it, records it, and tells an optional owner and the object itself.
//
//     spawner._objectInstantiator = &poolObject;      // settings, before the spawner is created
//     spawner._defaultSpawnPoints = &lanes;
//     spawner.SpawnObjects(5);                         // at points the lanes choose
//     spawner.DespawnAll();
//
// `BasicTemplateInstantiator` clones one template object and destroys the clones. A spawned object can take itself
// out with `SpawnObjectUtils::Despawn`.
#include "core/pools/object_instantiator.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"

#include <functional>
#include <optional>
#include <vector>

class ObjectSpawner : public Component {
public:
    static constexpr const char* LOG_TAG = "[ObjectSpawner] ";

    class IOwner {
    public:
        virtual ~IOwner() = default;
        virtual void OnSpawned(SceneObject& obj) = 0;
        virtual void OnDespawn(SceneObject& obj) = 0;
    };
    class ISpawnObject {
    public:
        virtual ~ISpawnObject() = default;
        virtual SceneObject& _pSceneObject() = 0;
        virtual ObjectSpawner* _pSpawner() const = 0;
        virtual void _pSpawner(ObjectSpawner* spawner) = 0;
        virtual void OnSpawned() = 0;
        virtual void OnDespawn() = 0;
    };
    class ISpawnPoints {
    public:
        virtual ~ISpawnPoints() = default;
        // Moves `position` to the chosen point; false when there is none.
        virtual bool ChooseSpawnPoint(Vector3& position) = 0;
    };
    // Always the same point.
    class SimpleSpawnPoint : public Component, public ISpawnPoints {
    public:
        bool ChooseSpawnPoint(Vector3& position) override {
            position = _pos;
            return true;
        }
        Vector3 _pos{0};
    };
    struct ObjectData {
        Ref<SceneObject> _sceneObject;
        Ref<ISpawnObject> _spawnObject;
        void Clear() {
            _sceneObject.Reset();
            _spawnObject.Reset();
        }
    };

    using DOnSpawned = std::function<void(SceneObject& obj)>;

    // Settings of the object, read when the spawner is created.
    Ref<SceneObject> _owner;
    Ref<SceneObject> _objectInstantiator;
    Ref<SceneObject> _objectContainer;
    Ref<SceneObject> _defaultSpawnPoints;
    bool _isFailedSpawnError = false;

    bool _pIsValid() const { return _objectInstantiatorInt.Get() != nullptr && _objects.has_value(); }

    SceneObject* SpawnObject(Vector3 spawnPos);
    void SpawnObjects(int count, Vector3 spawnPos, const DOnSpawned& onSpawned = {});
    // At points chosen by `spawnPoints`, else by the default provider, else at the spawner's own position.
    void SpawnObjects(int count, ISpawnPoints* spawnPoints = nullptr, const DOnSpawned& onSpawned = {});
    void DespawnObject(SceneObject& obj);
    void DespawnAll();

    // The spawned objects, in order of spawning.
    const std::vector<ObjectData>& _pObjects() const;

protected:
    void OnCreate() override { Compose(); }
    void OnUpdate() override;

private:
    void Compose();
    void Initialize();
    SceneObject* SpawnObjectInt(Vector3 spawnPos, const DOnSpawned& onSpawned);
    void NotifyDespawn(const ObjectData& data);
    ObjectData* FindRecord(const SceneObject& obj);

    Ref<IOwner> _ownerInt;
    Ref<IObjectInstantiator> _objectInstantiatorInt;
    Ref<ISpawnPoints> _defaultSpawnPointsInt;
    std::optional<std::vector<ObjectData>> _objects;
    bool _isCheckRespawn = false;
};

// Clones one template object; its clones are destroyed when taken back.
class BasicTemplateInstantiator : public Component, public IObjectInstantiator {
public:
    Ref<SceneObject> _template;  // a setting

    SceneObject* CreateInstance() override;
    void DestroyInstance(SceneObject* inst) override;
    bool _pCanReuseInstances() const override { return false; }
};

namespace SpawnObjectUtils {
// Takes out an object that is spawned now; nothing for one that is not.
void Despawn(ObjectSpawner::ISpawnObject& spawnObj);
}  // namespace SpawnObjectUtils
