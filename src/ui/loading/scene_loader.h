#pragma once
// Changing scene. `DefaultSceneLoader` is the one entry point: it checks the name against the scenes built into
// the app and drives one persistent `SceneLoader`, which loads a scene by name, blocking or over several frames,
// replacing the open scenes or adding to them, records which scenes it loaded and calls back once the new scene
// is in. A `SceneLoader` placed in a scene can also be a step of the start-up graph.
//
//     DefaultSceneLoader::LoadLevel("Offline", true, false, true, [](bool loaded) { ... }, true);
//
// One completion is pending at a time: a newer attempt calls the older one with false at once.
#include "core/startup/initialisation.h"
#include "platform/scene/scenes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SceneLoader : public InitialisationObject {
public:
    using Completion = std::function<void(bool loaded)>;
    static constexpr int DELAY_FRAMES = 2;
    static constexpr bool DO_DEBUG = true;

    std::string levelName;
    bool assetbundle = false;
    bool forceLoadIfAlreadyLoaded = false;
    bool loadAdditively = false;
    bool loadAsync = true;
    bool _isClearResourcesOnLoadComplete = false;
    bool _dontDestroyOnLoad = true;
    // A loader of the scene's own start-up takes part in it; the one that serves requests later does not, or its
    // start would issue the request it holds a second time and supersede it.
    bool _isStartupStep = true;

    // True when a load was started.
    bool AttemptLoadLevel(Completion onLoadComplete);

    bool isLoading() const { return levelLoader && !levelLoader->IsDone(); }
    float _pLoadingProgress() const { return levelLoader ? levelLoader->Progress() : 0; }
    static std::optional<std::string> _pLastLoadedSceneName();
    static bool _pIsLoadingScene() { return _isLoadingScene(); }
    static bool IsSceneLoaded(const std::string& name);
    static bool IsSceneLoadedLast(const std::string& name);
    static const char* GetPlatformFolder() { return "Android"; }

protected:
    void OnCreate() override;
    void startInitialising() override;

private:
    struct Attempt;
    Routine LoadRoutine(std::shared_ptr<Attempt> attempt);
    void LoadBlocking(const std::shared_ptr<Attempt>& attempt);
    void PostLoad(const std::shared_ptr<Attempt>& attempt);
    void Verbose(const std::string& message) const;
    static std::vector<std::string>& _sLoadedSceneNames();
    static bool& _isLoadingScene();
    static void AddLoadedScene(const std::string& name);
    static void SetLoadedScene(const std::string& name);

    int _delayFrames = DELAY_FRAMES;
    std::shared_ptr<SceneLoad> levelLoader;
    std::shared_ptr<Attempt> _pending;
};

class DefaultSceneLoader {
public:
    static bool LoadLevel(const std::string& sceneName, bool isAsync = true, bool isAdditive = false,
                          bool isReload = false, std::function<void()> onComplete = {}, bool isWaitForSceneInit = false,
                          bool isIgnoreScreenFlowInit = false);
    static bool ClearScene(bool isAsync = true, std::function<void()> onComplete = {});
    static bool ReloadLevel(std::function<void()> onComplete = {}, bool isWaitForSceneInit = false,
                            bool isIgnoreScreenFlowInit = false);

private:
    static SceneLoader& Instance();
    // The scenes the game is built with, in their order, taken once on first use.
    static const std::vector<std::string>& _scenesInBuildSettings();
};
