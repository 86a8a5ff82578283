#pragma once
// Loading scenes by name. `app/` registers a builder for each scene; a load builds it and activates it:
//
//     Scenes::Register("Offline", [](Scene&) { BuildOfflineScene(); });
//     Scenes::Load("Offline");                                  // at once: the old scenes go, the new one is live
//     auto load = Scenes::LoadAsync("Online", LoadMode::Additive); // over the next frames, with progress
//
// A single load unloads every scene but the kept one, whose objects live across loads (`KeepAcrossScenes`).
// Objects created with no parent go to the scene being built, else to the active scene; before any load the
// active scene is an unnamed empty one.
#include "platform/base/enum.h"
#include "platform/scene/async_operation.h"
#include "platform/scene/scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SceneManager;
class SceneObject;

QUIBBO_ENUM(LoadMode, int, Single, Additive)

// A scene load in progress. Building takes it to 0.9; activation, on a later frame, completes it.
class SceneLoad : public AsyncOperation {
public:
    SceneLoad(std::string name, LoadMode mode) : _name(std::move(name)), _mode(mode) {}

    const std::string& SceneName() const { return _name; }
    LoadMode Mode() const { return _mode; }
    // The scene once built; none before.
    Scene* GetScene() const { return _scene.Get(); }
    // While false, a built scene waits at 0.9 and does not activate.
    bool AllowActivation() const { return _allowActivation; }
    void SetAllowActivation(bool allow) { _allowActivation = allow; }

private:
    friend class SceneManager;
    std::string _name;
    LoadMode _mode;
    Ref<Scene> _scene;
    bool _allowActivation = true;
};

class Scenes {
public:
    using Builder = std::function<void(Scene&)>;

    // The registry of builders lasts for the process: register before the first load.
    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    // The registered names, in the order they were first registered.
    static std::vector<std::string> RegisteredNames();
    // Hooks run once, just before the engine's first scene is built and just after it is activated. They are the
    // running engine's: the next engine of the process runs only those added under it.
    static void RunBeforeFirstScene(std::function<void()> hook);
    static void RunAfterFirstScene(std::function<void()> hook);

    // Builds and activates the scene within the call: its objects are created and enabled on return, their
    // starts are pending. None, with an error logged, for a name that is not registered.
    static Scene* Load(std::string_view name, LoadMode mode = LoadMode::Single);
    // Builds the scene at the end of this frame and activates it at the end of a later one. None, with an error
    // logged, for a name that is not registered. Loads run one after another, in the order asked.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    // Destroys the scene's objects at once (their hooks run now, their memory goes at the end of the frame).
    static void Unload(Scene& scene);

    static Scene& Active();
    static void SetActive(Scene& scene);
    // The loaded scenes in load order, without the kept one.
    static size_t LoadedCount();
    static Scene& Loaded(size_t index);
    // The first loaded scene of that name, or none.
    static Scene* Find(std::string_view name);

    // Moves the root of the object's tree to the kept scene, which no load unloads.
    static void KeepAcrossScenes(SceneObject& object);
    static Scene& Kept();

    // The first component that is a T in the loaded scenes, then the kept one; inactive objects only with
    // `includeInactive`. It walks every object: keep what it finds.
    template <typename T>
    static T* FindComponent(bool includeInactive = false);
    template <typename T>
    static std::vector<T*> FindComponents(bool includeInactive = false);
    // Every root of the loaded scenes, then of the kept one.
    static std::vector<SceneObject*> Roots();

private:
    static SceneManager& Manager();
};

#include "platform/scene/scene_object.h"

template <typename T>
T* Scenes::FindComponent(bool includeInactive) {
    for (SceneObject* root : Roots())
        if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <typename T>
std::vector<T*> Scenes::FindComponents(bool includeInactive) {
    std::vector<T*> found;
    for (SceneObject* root : Roots()) root->GetComponentsInChildren(found, includeInactive);
    return found;
}
