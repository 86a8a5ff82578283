#pragma once
// The engine's set of scenes, behind the `Scenes` facade: the loaded scenes, the kept one, the scene being built
// and the queue of asynchronous loads. Only the scene folder uses this header.
#include "platform/scene/scenes.h"

#include <deque>
#include <memory>
#include <vector>

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    // Where an object created with no parent goes. While everything shuts down there may be no active scene; the
    // kept one, unloaded last, takes such an object then.
    Scene& CreationTarget() const { return _building ? *_building : _active ? *_active : *_kept; }
    Scene& Active() const { return *_active; }
    void SetActive(Scene& scene);
    const std::vector<std::unique_ptr<Scene>>& Loaded() const { return _scenes; }
    Scene& Kept() const { return *_kept; }

    Scene* Load(std::string_view name, LoadMode mode);
    std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode);
    void Unload(Scene& scene);
    void KeepAcrossScenes(SceneObject& object);

    // Moves the asynchronous loads on, at the end of the frame.
    void Step();
    // Destroys every scene and its objects, kept ones too.
    void Shutdown();
    void FreeDead() { _dead.clear(); }

private:
    const Scenes::Builder* BuilderOf(std::string_view name) const;
    Scene& Build(std::string_view name, const Scenes::Builder& builder);
    void Activate(Scene& scene, LoadMode mode);
    void Release(Scene& scene);
    void EnsureActive();

    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _kept;
    Scene* _active = nullptr;
    Scene* _building = nullptr;
    bool _firstLoaded = false;
    std::deque<std::shared_ptr<SceneLoad>> _loads;
    std::vector<std::unique_ptr<Scene>> _dead;
};
