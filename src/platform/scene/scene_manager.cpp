/*
 * Builds scenes from registered builders, activates them and tears them down. `Load` runs `Build`
 * and `Activate` in one call, while `LoadAsync` queues a load that `Step` takes through the same
 * two on separate frames. `Release` is the common teardown: objects are killed at once, but their
 * memory is handed to lists of the dead, so references still in use up the call stack hold. The
 * builder registry is shared by all engines of the process; the scenes belong to the current
 * engine's manager.
 */
#include "platform/scene/scene_manager.h"

#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/run_local.h"
#include "platform/scene/scene_object.h"

namespace {

// Registries last for the process; the engine's scenes do not. Registration order is the scenes' order.
std::vector<std::pair<std::string, Scenes::Builder>>& Builders() {
    static std::vector<std::pair<std::string, Scenes::Builder>> builders;
    return builders;
}

// The pointer leads into the registry's vector, so it holds only until the next new name is
// registered.
Scenes::Builder* Registered(std::string_view name) {
    for (auto& [registered, builder] : Builders())
        if (registered == name) return &builder;
    return nullptr;
}

// The hooks around the first scene belong to the run that added them, as the first scene does.
std::vector<std::function<void()>>& BeforeFirst() {
    static RunLocal<std::vector<std::function<void()>>> hooks;
    return hooks.Get();
}

std::vector<std::function<void()>>& AfterFirst() {
    static RunLocal<std::vector<std::function<void()>>> hooks;
    return hooks.Get();
}

void RunHooks(const std::vector<std::function<void()>>& hooks, std::string_view what) {
    // Guarded one by one, so a hook that raises does not keep the later ones from running.
    for (const auto& hook : hooks) Engine::Guard(what, hook);
}

// The progress set between building and activation; a load whose activation is held back stays
// there.
constexpr float kBuiltProgress = 0.9f;

}  // namespace

// The kept scene is held outside `_scenes` and counts as loaded from the start, so a Single load
// never reaches it.
SceneManager::SceneManager() : _kept(std::make_unique<Scene>("Kept")) {
    _kept->_loaded = true;
    EnsureActive();
}

SceneManager::~SceneManager() = default;

void SceneManager::EnsureActive() {
    if (_active) return;
    if (_scenes.empty()) {
        // Before any load, and after the last unload, objects still need somewhere to go.
        _scenes.push_back(std::make_unique<Scene>(""));
        _scenes.back()->_loaded = true;
    }
    // `Unload` looks for a loaded scene before it calls this, so the front of the list is the
    // fallback.
    _active = _scenes.front().get();
}

void SceneManager::SetActive(Scene& scene) {
    Require(scene.IsLoaded() && &scene != _kept.get(), "only a loaded scene can be the active one");
    _active = &scene;
}

const Scenes::Builder* SceneManager::BuilderOf(std::string_view name) const {
    if (const Scenes::Builder* builder = Registered(name)) return builder;
    Log::Error("[Scenes] No scene is registered as \"{}\"", name);
    return nullptr;
}

Scene& SceneManager::Build(std::string_view name, const Scenes::Builder& builder) {
    if (!_firstLoaded) RunHooks(BeforeFirst(), "a hook before the first scene");
    _scenes.push_back(std::make_unique<Scene>(std::string(name)));
    Scene& scene = *_scenes.back();
    // A builder may load another scene, so the outer one is put back afterwards.
    Scene* outer = _building;
    _building = &scene;
    const Scenes::Builder call = builder;  // the builder may register scenes
    // If the builder raises, the error is logged and the scene goes on to activation with whatever
    // was built so far.
    Engine::Guard(fmt::format("the builder of scene \"{}\"", name), [&] { call(scene); });
    _building = outer;
    return scene;
}

void SceneManager::Activate(Scene& scene, LoadMode mode) {
    if (mode == LoadMode::Single) {
        // Walks backwards because `Release` erases from the list. The nameless placeholder counts
        // as loaded and goes too; scenes still being built are passed over. The old scenes'
        // destruction hooks thus run before the new scene's objects become active.
        for (size_t i = _scenes.size(); i-- > 0;)
            if (_scenes[i].get() != &scene && _scenes[i]->IsLoaded()) Release(*_scenes[i]);
        _active = &scene;
    }
    // Must come before the walk, since objects are active only in a loaded scene.
    scene._loaded = true;
    if (!_active) _active = &scene;
    SceneObject::Walk(scene._roots, &SceneObject::RefreshActive);
    if (!_firstLoaded) {
        // Set before the hooks run, so a hook that loads a scene does not set them off again.
        _firstLoaded = true;
        RunHooks(AfterFirst(), "a hook after the first scene");
    }
}

Scene* SceneManager::Load(std::string_view name, LoadMode mode) {
    const Scenes::Builder* builder = BuilderOf(name);
    if (!builder) return nullptr;
    Scene& scene = Build(name, *builder);
    Activate(scene, mode);
    return &scene;
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string_view name, LoadMode mode) {
    // An unknown name fails here, with no load queued. The builder is looked up again in `Step`,
    // as the pointer may not last until then.
    if (!BuilderOf(name)) return nullptr;
    auto load = std::make_shared<SceneLoad>(std::string(name), mode);
    _loads.push_back(load);
    return load;
}

void SceneManager::Step() {
    // One step a frame: the front load is built on one frame and activated on a later one.
    if (_loads.empty()) return;
    // A copy, which keeps the load alive after it is popped from the queue.
    std::shared_ptr<SceneLoad> load = _loads.front();
    if (!load->_scene) {
        const Scenes::Builder* builder = BuilderOf(load->_name);
        if (!builder) {  // unregistered since it was asked for: nothing to build
            _loads.pop_front();
            load->Complete();
            return;
        }
        load->_scene = Build(load->_name, *builder);
        load->SetProgress(kBuiltProgress);
        return;
    }
    // A load that may not activate yet stays at the front and holds up every load queued behind
    // it.
    if (!load->_allowActivation) return;
    _loads.pop_front();
    Activate(*load->_scene, load->_mode);
    Engine::Guard("a scene load's completion", [&] { load->Complete(); });
}

void SceneManager::Release(Scene& scene) {
    // Cleared before the objects are killed, so their destruction hooks no longer find this scene
    // among the loaded ones.
    scene._loaded = false;
    // Destruction hooks run now, parents first; the memory goes at the end of the frame.
    SceneObject::Walk(scene._roots, &SceneObject::Kill);
    Engine& engine = Engine::Current();
    for (auto& root : scene._roots) engine._deadObjects.push_back(std::move(root));
    scene._roots.clear();
    scene.Expire();
    // The manager may be left with no active scene here; `Activate` and `Unload` choose the next
    // one after the call.
    if (_active == &scene) _active = nullptr;
    if (_building == &scene) _building = nullptr;
    // The kept scene is not in this list, so releasing it empties it but leaves it owned by
    // `_kept`.
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it != _scenes.end()) {
        _dead.push_back(std::move(*it));
        _scenes.erase(it);
    }
}

void SceneManager::Unload(Scene& scene) {
    Require(&scene != _kept.get(), "the kept scene cannot be unloaded");
    Release(scene);
    // Only matters if the active scene went: with A, B and C loaded and B active, unloading B
    // makes A active. Unloading the last scene brings back the nameless placeholder.
    for (const auto& other : _scenes)
        if (!_active && other->IsLoaded()) _active = other.get();
    EnsureActive();
}

void SceneManager::KeepAcrossScenes(SceneObject& object) {
    // The whole tree moves, even when `object` is a child deep inside it.
    SceneObject& root = object.Root();
    Scene* scene = root.GetScene();
    Require(scene != nullptr, "an object being built cannot be kept; keep it once attached");
    Require(!root._destroyed, "a destroyed object cannot be kept");
    if (scene == _kept.get()) return;
    auto owned = root.Detach();
    root._scene = _kept.get();
    _kept->_roots.push_back(std::move(owned));
    // The root may come from a scene still being built and now sits in a loaded one, so its active
    // state is worked out again.
    root.RefreshActive();
}

void SceneManager::Shutdown() {
    // Queued loads are dropped without being completed. The kept objects go last, after those of
    // the other scenes.
    _loads.clear();
    while (!_scenes.empty()) Release(*_scenes.back());
    Release(*_kept);
    _active = nullptr;
}

Scene::~Scene() = default;

SceneObject* Scene::Find(std::string_view path) const {
    // "Canvas/Home/Play" splits into "Canvas", matched against the roots, and "Home/Play",
    // searched below that root. Only the first root of that name is tried, even if the rest of the
    // path is not found there.
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : _roots)
        if (root->Name() == first)
            return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
    return nullptr;
}

SceneManager& Scenes::Manager() {
    return *Engine::Current()._scenes;
}

// Registering a name again replaces its builder and keeps its place in the order.
void Scenes::Register(std::string name, Builder builder) {
    Require(static_cast<bool>(builder), "registered a scene with no builder");
    if (Scenes::Builder* registered = Registered(name))
        *registered = std::move(builder);
    else
        Builders().emplace_back(std::move(name), std::move(builder));
}

bool Scenes::IsRegistered(std::string_view name) {
    return Registered(name) != nullptr;
}

std::vector<std::string> Scenes::RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& entry : Builders()) names.push_back(entry.first);
    return names;
}

std::vector<SceneObject*> Scenes::Roots() {
    std::vector<SceneObject*> roots;
    auto add = [&](const Scene& scene) {
        for (size_t i = 0; i < scene.RootCount(); ++i) roots.push_back(&scene.Root(i));
    };
    for (const auto& scene : Manager().Loaded())
        if (scene->IsLoaded()) add(*scene);
    add(Manager().Kept());
    return roots;
}
// These hooks are read only until the first scene has been activated; one added later in the run
// is not called.
void Scenes::RunBeforeFirstScene(std::function<void()> hook) {
    BeforeFirst().push_back(std::move(hook));
}
void Scenes::RunAfterFirstScene(std::function<void()> hook) {
    AfterFirst().push_back(std::move(hook));
}
Scene* Scenes::Load(std::string_view name, LoadMode mode) {
    return Manager().Load(name, mode);
}
std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name, LoadMode mode) {
    return Manager().LoadAsync(name, mode);
}
void Scenes::Unload(Scene& scene) {
    Manager().Unload(scene);
}
Scene& Scenes::Active() {
    return Manager().Active();
}
void Scenes::SetActive(Scene& scene) {
    Manager().SetActive(scene);
}

// Scenes that are still being built are on the list too, not yet loaded.
size_t Scenes::LoadedCount() {
    return std::ranges::count_if(Manager().Loaded(), [](const auto& scene) { return scene->IsLoaded(); });
}

Scene& Scenes::Loaded(size_t index) {
    // The index counts loaded scenes only: with loaded, building, loaded, index 1 gives the third,
    // because `index--` is not reached for the one being built.
    for (const auto& scene : Manager().Loaded())
        if (scene->IsLoaded() && index-- == 0) return *scene;
    throw ProgrammingError("a scene index is out of range");
}

// When a scene is loaded twice under one name, the earlier one is returned. The kept scene is not
// searched.
Scene* Scenes::Find(std::string_view name) {
    for (const auto& scene : Manager().Loaded())
        if (scene->IsLoaded() && scene->Name() == name) return scene.get();
    return nullptr;
}

void Scenes::KeepAcrossScenes(SceneObject& object) {
    Manager().KeepAcrossScenes(object);
}
Scene& Scenes::Kept() {
    return Manager().Kept();
}
