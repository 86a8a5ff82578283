/*
 * Tests scene loads started through DefaultSceneLoader's static calls and through a SceneLoader
 * component. They follow which request wins, when each completion runs and what the record of
 * loaded scenes says. An asynchronous load needs frames to finish, while a superseded, needless or
 * failed bundle load answers its completion within a call. The return value tells whether a load
 * was started, not whether the scene is in.
 */
#include "ui/loading/scene_loader.h"

#include "platform/base/loaded_assets.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "support/frames.h"

#include <gtest/gtest.h>

namespace {

class SceneLoading : public FramesTest {
protected:
    void SetUp() override {
        // Two empty scenes are enough, since the tests look at names and order only. Any other
        // name, such as "Nowhere", is unknown to the build.
        for (const char* name : {"Main", "Offline"}) Scenes::Register(name, [](Scene&) {});
        Log::ClearErrors();
    }
};

TEST_F(SceneLoading, OnlyBuiltInScenesLoadAndTheLastRequestWins) {
    EXPECT_FALSE(DefaultSceneLoader::ReloadLevel());  // nothing loaded yet
    EXPECT_NE(Log::Errors().back().find("sceneName is null or empty"), std::string::npos);
    bool called = false;
    // An unknown scene returns false and its completion never runs. A scene already loaded also
    // returns false, but does run it, as the end of this test shows.
    EXPECT_FALSE(DefaultSceneLoader::LoadLevel("Nowhere", true, false, false, [&] { called = true; }));
    EXPECT_NE(Log::Errors().back().find("Scene \"Nowhere\" is not in build settings"), std::string::npos);
    EXPECT_FALSE(called);

    std::vector<std::string> order;
    EXPECT_TRUE(DefaultSceneLoader::LoadLevel("Main", true, false, false, [&] { order.push_back("Main"); }));
    // The second request displaces the first while that is still loading. "Main" is told during
    // this call, before any frame, and "Offline" only once its own load is done.
    EXPECT_TRUE(DefaultSceneLoader::LoadLevel("Offline", true, false, false, [&] { order.push_back("Offline"); }));
    EXPECT_EQ(order, (std::vector<std::string>{"Main"}));  // superseded: told at once
    for (int i = 0; i < 10; ++i) Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"Main", "Offline"}));
    // The first routine recorded its own scene; the second its own, last.
    EXPECT_EQ(SceneLoader::_pLastLoadedSceneName(), std::optional<std::string>("Offline"));
    EXPECT_EQ(Scenes::Active().Name(), "Offline");

    // Already loaded, no reload: nothing loads and the completion comes at once.
    bool again = false;
    EXPECT_FALSE(DefaultSceneLoader::LoadLevel("Offline", true, false, false, [&] { again = true; }));
    EXPECT_TRUE(again);
}

TEST_F(SceneLoading, AdditiveLoadsKeepTheListAndABundleThatIsMissingCompletesAsNotLoaded) {
    // With false as the second argument the load finishes within the call, so the checks below
    // need no frames.
    DefaultSceneLoader::LoadLevel("Main", false);
    DefaultSceneLoader::LoadLevel("Offline", false, true);
    EXPECT_TRUE(SceneLoader::IsSceneLoaded("Main"));
    EXPECT_TRUE(SceneLoader::IsSceneLoadedLast("Offline"));
    // "Main" is already in the list; the last argument forces it to load again, which moves it to
    // the end.
    DefaultSceneLoader::LoadLevel("Main", false, true, true);
    EXPECT_TRUE(SceneLoader::IsSceneLoadedLast("Main"));

    auto& loader = SceneObject::Create("Loader").AddComponent<SceneLoader>();
    loader.levelName = "Bundled";
    loader.assetbundle = true;
    // An optional tells a completion that never ran (empty) from one that ran and reported false.
    std::optional<bool> loaded;
    EXPECT_FALSE(loader.AttemptLoadLevel([&](bool ok) { loaded = ok; }));
    EXPECT_EQ(loaded, std::optional<bool>(false));
}

// A request for a scene that is already in starts nothing, yet it still has to cancel the load
// under way, or "Main" would arrive later and replace the scene asked for last.
TEST_F(SceneLoading, ALoadSupersededByASceneAlreadyInLeavesNoLoadRunning) {
    DefaultSceneLoader::LoadLevel("Offline", false);
    EXPECT_TRUE(DefaultSceneLoader::LoadLevel("Main"));
    EXPECT_TRUE(SceneLoader::_pIsLoadingScene());
    bool told = false;
    EXPECT_FALSE(DefaultSceneLoader::LoadLevel("Offline", true, false, false, [&] { told = true; }));
    EXPECT_TRUE(told);
    // Enough frames for "Main" to arrive if its load had not been dropped.
    Frames(5);
    EXPECT_FALSE(SceneLoader::_pIsLoadingScene());
    EXPECT_TRUE(SceneLoader::IsSceneLoadedLast("Offline"));
}

TEST_F(SceneLoading, ALoadThatClearsResourcesReleasesThemBeforeItCompletes) {
    int released = 0;
    // The unloader stands for cached resources: it counts how often the loader asks for them to be
    // let go.
    const int unloader = LoadedAssets::AddUnloader([&] { ++released; });
    for (const bool async : {false, true}) {
        released = 0;
        SceneObject& object = SceneObject::Create("Loader");
        // Inactive while the component is added, so that its startup flag is already false when it
        // is first enabled.
        object.SetActive(false);
        auto& loader = object.AddComponent<SceneLoader>();
        loader._isStartupStep = false;
        object.SetActive(true);
        // Each pass names a different scene, so the second is not answered as already loaded.
        loader.levelName = async ? "Offline" : "Main";
        loader.loadAsync = async;
        loader._isClearResourcesOnLoadComplete = true;
        // Starting at -1 separates a completion that never ran from one that ran before the
        // release, which would record 0.
        int releasedAtCompletion = -1;
        EXPECT_TRUE(loader.AttemptLoadLevel([&](bool) { releasedAtCompletion = released; }));
        RunSeconds(0.5);
        EXPECT_EQ(releasedAtCompletion, 1) << async;
        // Still 1 after half a second: the release happens once per load, not again after the
        // completion.
        EXPECT_EQ(released, 1) << async;
    }
    // The unloader refers to a local counter, so it must be removed before the test returns.
    LoadedAssets::RemoveUnloader(unloader);
}

}  // namespace
