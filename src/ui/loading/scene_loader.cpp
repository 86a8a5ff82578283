/*
 * Runs scene loads as attempts, each holding its own copy of what was asked for. LoadLevel checks
 * the name, writes the request into the shared loader's fields and calls AttemptLoadLevel, which
 * copies them into an Attempt and hands it to LoadRoutine or LoadBlocking; both end in PostLoad,
 * which records the scene and calls the completion. _pending points at the newest unfinished
 * attempt, and comparing against it is how an older one learns that it was superseded. The list of
 * loaded names and the loading flag are shared by all loaders.
 */
#include "ui/loading/scene_loader.h"

#include "core/file_helpers/file_helper.h"
#include "platform/base/loaded_assets.h"
#include "platform/base/log.h"
#include "platform/files/folders.h"
#include "platform/scene/run_local.h"
#include "platform/scene/scene_object.h"
#include "ui/screens/screen_loader.h"

#include <algorithm>
#include <filesystem>

// A copy of the request, needed because the loader's own fields may be overwritten by the next
// request while this one still waits for its frames.
struct SceneLoader::Attempt {
    std::string levelName;
    bool additive = false;
    Completion _onLoadCompleteAction;  // the completion of this load, until it is called
};

std::vector<std::string>& SceneLoader::_sLoadedSceneNames() {
    static RunLocal<std::vector<std::string>> names;
    return names.Get();
}

bool& SceneLoader::_isLoadingScene() {
    static RunLocal<bool> loading;
    return loading.Get();
}

std::optional<std::string> SceneLoader::_pLastLoadedSceneName() {
    const auto& names = _sLoadedSceneNames();
    if (names.empty()) return std::nullopt;
    return names.back();
}

bool SceneLoader::IsSceneLoaded(const std::string& name) {
    const auto& names = _sLoadedSceneNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Before any recorded load the left side is empty, which equals no name, not even "".
bool SceneLoader::IsSceneLoadedLast(const std::string& name) {
    return _pLastLoadedSceneName() == name;
}

// The list runs from oldest to newest load without duplicates: adding "A" to {"A", "B"} gives
// {"B", "A"}, so back() is the last one loaded.
void SceneLoader::AddLoadedScene(const std::string& name) {
    auto& names = _sLoadedSceneNames();
    if (!names.empty() && names.back() == name) return;
    std::erase(names, name);
    names.push_back(name);
}

void SceneLoader::SetLoadedScene(const std::string& name) {
    _sLoadedSceneNames() = {name};
}

void SceneLoader::Verbose(const std::string& message) const {
    if constexpr (DO_DEBUG) Log::Info("[SceneLoader] {}", message);
}

void SceneLoader::OnCreate() {
    if (_dontDestroyOnLoad) Scenes::KeepAcrossScenes(Object());
    if (_isStartupStep) InitialisationObject::OnCreate();
}

void SceneLoader::startInitialising() {
    // Set before the attempt, because a blocking load calls the completion inside it and FINISHED
    // would then be overwritten. The step finishes whether or not the scene loaded.
    _currentState = InitialisationState::INITIALISING;
    if (!AttemptLoadLevel([this](bool) { _currentState = InitialisationState::FINISHED; }))
        _currentState = InitialisationState::FINISHED;
}

bool SceneLoader::AttemptLoadLevel(Completion onLoadComplete) {
    Verbose("Attempting to load level [" + levelName + "]");
    _delayFrames = DELAY_FRAMES;
    // The older attempt is taken out of _pending, and its completion out of the attempt, before
    // the call, so code run by that completion cannot trigger it a second time.
    if (std::shared_ptr<Attempt> older = std::exchange(_pending, nullptr); older && older->_onLoadCompleteAction) {
        Completion superseded = std::move(older->_onLoadCompleteAction);
        older->_onLoadCompleteAction = nullptr;
        superseded(false);
    }
    auto attempt = std::make_shared<Attempt>(Attempt{levelName, loadAdditively, std::move(onLoadComplete)});
    _pending = attempt;
    if (IsSceneLoaded(levelName) && !forceLoadIfAlreadyLoaded) {
        // Cleared before the call: a completion that asks for another load would otherwise find
        // this attempt pending and be called again with false. The completion gets true, since the
        // scene is in, while the return value says that no load was started.
        _pending = nullptr;
        if (attempt->_onLoadCompleteAction) attempt->_onLoadCompleteAction(true);
        return false;
    }
    if (!assetbundle) {
        if (loadAsync)
            StartRoutine(LoadRoutine(attempt));
        else
            LoadBlocking(attempt);
        return true;
    }
    // Every scene of this game is built by code: there is no bundle format to read a scene from. A bundle that is
    // missing, or that cannot be read, completes as not loaded.
    const std::string file = std::string(GetPlatformFolder()) + "/" + levelName + ".assetbundle";
    const auto builtIn = Folders::BuiltIn() / file;
    const auto persistent = Folders::Data() / file;
    std::error_code ignored;
    if (!std::filesystem::exists(builtIn, ignored) && !std::filesystem::exists(persistent, ignored))
        Verbose("Unable to find scene bundle at path [" + builtIn.string() + "]");
    else {
        const auto& path = std::filesystem::exists(builtIn, ignored) ? builtIn : persistent;
        Verbose("Retrieving [" + FileHelper::AddLocalFileUrlScheme(path.string()) + "]");
        Verbose("Unable to download: " + path.string());
    }
    _pending = nullptr;
    if (attempt->_onLoadCompleteAction) attempt->_onLoadCompleteAction(false);
    return false;
}

Routine SceneLoader::LoadRoutine(std::shared_ptr<Attempt> attempt) {
    _isLoadingScene() = true;
    // With DELAY_FRAMES at 2, a lone attempt waits for two ends of frame. The counter belongs to
    // the loader, so a newer attempt sets it back to 2 for a routine still waiting.
    while (_delayFrames >= 1) {
        --_delayFrames;
        co_await EndOfFrame();
    }
    // Superseded before its load began: the newer attempt's scene is the one wanted, and this one's caller has
    // already been told it did not load. A newer attempt that loads nothing (its scene was in already) leaves no
    // load running.
    if (_pending != attempt) {
        if (!_pending) _isLoadingScene() = false;
        co_return;
    }
    Verbose((attempt->additive ? "Loading scene additively: " : "Loading scene now: ") + attempt->levelName);
    levelLoader = Scenes::LoadAsync(attempt->levelName, attempt->additive ? LoadMode::Additive : LoadMode::Single);
    if (levelLoader) co_await *levelLoader;
    if (_isClearResourcesOnLoadComplete) {
        // The release is done when the call returns; the short wait lets the frame settle after it.
        LoadedAssets::UnloadUnused();
        co_await Seconds(0.1);
    }
    PostLoad(attempt);
    levelLoader.reset();
}

void SceneLoader::LoadBlocking(const std::shared_ptr<Attempt>& attempt) {
    _isLoadingScene() = true;
    Verbose((attempt->additive ? "Loading scene additively: " : "Loading scene now: ") + attempt->levelName);
    Scenes::Load(attempt->levelName, attempt->additive ? LoadMode::Additive : LoadMode::Single);
    if (_isClearResourcesOnLoadComplete) LoadedAssets::UnloadUnused();
    PostLoad(attempt);
}

void SceneLoader::PostLoad(const std::shared_ptr<Attempt>& attempt) {
    // The load records the scene it loaded, whatever was asked for since.
    if (attempt->additive)
        AddLoadedScene(attempt->levelName);
    else
        SetLoadedScene(attempt->levelName);
    Verbose("Scene loading complete. Current level name [" + Scenes::Active().Name() + "]");
    // The list and the flag are settled before the completion runs, so it sees the new scene as
    // loaded, and the flag of a load it starts is not cleared afterwards.
    _isLoadingScene() = false;
    // A newer attempt has its own completion, which its own load will call.
    if (_pending != attempt) return;
    _pending = nullptr;
    if (attempt->_onLoadCompleteAction) {
        Completion completion = std::move(attempt->_onLoadCompleteAction);
        attempt->_onLoadCompleteAction = nullptr;
        completion(true);
    }
}

// --- DefaultSceneLoader ---

SceneLoader& DefaultSceneLoader::Instance() {
    static Ref<SceneLoader> loader;
    if (!loader) {
        SceneObject& object = SceneObject::Create("DefaultSceneLoader");
        // Kept inactive until _isStartupStep is false, because OnCreate reads it when the object
        // is activated.
        object.SetActive(false);
        Scenes::KeepAcrossScenes(object);
        loader = &object.AddComponent<SceneLoader>();
        loader->_isStartupStep = false;
        object.SetActive(true);
    }
    return *loader;
}

// An empty or unknown name returns false without calling onComplete. A scene that is already
// loaded also returns false, but onComplete has then been called.
bool DefaultSceneLoader::LoadLevel(const std::string& sceneName, bool isAsync, bool isAdditive, bool isReload,
                                   std::function<void()> onComplete, bool isWaitForSceneInit,
                                   bool isIgnoreScreenFlowInit) {
    if (sceneName.empty()) {
        Log::Error("[DefaultSceneLoader] LoadLevel() - sceneName is null or empty");
        return false;
    }
    const std::vector<std::string>& builtIn = _scenesInBuildSettings();
    if (std::find(builtIn.begin(), builtIn.end(), sceneName) == builtIn.end()) {
        Log::Error("[DefaultSceneLoader] LoadLevel() - Scene \"{}\" is not in build settings", sceneName);
        return false;
    }
    SceneLoader& loader = Instance();
    loader.levelName = sceneName;
    loader.assetbundle = false;
    loader.forceLoadIfAlreadyLoaded = isReload;
    loader.loadAdditively = isAdditive;
    loader.loadAsync = isAsync;
    if (isIgnoreScreenFlowInit) ScreenFlowInit::DisableAll(loader);
    Ref<SceneLoader> requester(&loader);
    // Runs after a failed or superseded load too, so the screen flow disabled above is enabled
    // again. It may run long after this call, so the loader is looked up again, and onComplete is
    // called even if it is gone.
    auto finish = [requester, isIgnoreScreenFlowInit, onComplete] {
        if (isIgnoreScreenFlowInit)
            if (SceneLoader* self = requester.Get()) ScreenFlowInit::ReenableAll(*self);
        if (onComplete) onComplete();
    };
    return loader.AttemptLoadLevel([isWaitForSceneInit, finish](bool success) {
        InitialisationFacade* graph = InitialisationFacade::_pExists() ? InitialisationFacade::_pInstance() : nullptr;
        // Only a successful load with an unfinished graph waits for the graph's signal; otherwise
        // finish runs at once.
        if (isWaitForSceneInit && success && graph && !graph->_pHasFinished()) {
            graph->_pOnFinished().Subscribe(*graph, finish);
            return;
        }
        finish();
    });
}

// A scene registered after the first use of this list is refused by LoadLevel.
const std::vector<std::string>& DefaultSceneLoader::_scenesInBuildSettings() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> registered;
        for (const auto& name : Scenes::RegisteredNames()) registered.emplace_back(name);
        return registered;
    }();
    return names;
}

bool DefaultSceneLoader::ClearScene(bool isAsync, std::function<void()> onComplete) {
    return LoadLevel("Empty", isAsync, false, false, std::move(onComplete));
}

// The scene counts as loaded already, so the reload flag is what makes it load again. It replaces
// all open scenes: with {"A", "B"} recorded, only "B" remains. With nothing recorded the name is
// empty, and LoadLevel logs an error and returns false.
bool DefaultSceneLoader::ReloadLevel(std::function<void()> onComplete, bool isWaitForSceneInit,
                                     bool isIgnoreScreenFlowInit) {
    return LoadLevel(SceneLoader::_pLastLoadedSceneName().value_or(""), true, false, true, std::move(onComplete),
                     isWaitForSceneInit, isIgnoreScreenFlowInit);
}
