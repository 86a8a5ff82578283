/*
 * Checks how single instances are made, kept, contested and given up: component singletons created
 * on first request, an asset list searched by type, and plain pointer holders. A component
 * singleton lives within one engine run, and whether it may come back in that run after being
 * destroyed depends on its own setting. The static counters in the test types outlast the objects,
 * which lets a test count events after an instance has gone.
 */
#include "core/singletons/asset_singleton.h"
#include "core/singletons/component_singleton.h"
#include "core/singletons/facades.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "support/frames.h"

#include <gtest/gtest.h>

namespace {

struct Counter : VornComponentSingleton<Counter> {
    static inline int initialised = 0;
    void OnInitialise() override { ++initialised; }
};

// May be destroyed and made again, unlike the default. On a conflict it renames the newcomer's
// object, which shows that the hook was handed the later instance.
struct Keeper : VornComponentSingleton<Keeper> {
    Keeper() { _allowBeingDestroyed = true; }
    static inline int conflicts = 0;
    bool OnResolveSingletonConflict(Keeper* newcomer) override {
        ++conflicts;
        newcomer->Object().SetName("Adopted");
        return true;
    }
};

struct Gone : VornComponentSingleton<Gone> {};

struct Manual : VornComponentSingleton<Manual> {
    Manual() { _isAutoInitialise = false; }
};

class Singletons : public FramesTest {};

TEST_F(Singletons, AnInstanceIsMadeOnceAndInitialisedOnce) {
    Counter* counter = Counter::_pInstance();
    ASSERT_NE(counter, nullptr);
    // The object takes the type's qualified name, so moving or renaming Counter changes this text.
    EXPECT_EQ(counter->Object().Name(), "(anonymous namespace)::Counter");
    EXPECT_EQ(Counter::initialised, 1) << "waking and the getter do not both initialise";
    EXPECT_EQ(Counter::_pInstance(), counter);
    EXPECT_TRUE(Counter::_pIsInitialised());

    // A second copy that wakes later is destroyed with its object.
    auto& copy = SceneObject::Create("Copy");
    copy.AddComponent<Counter>();
    Frames(1);
    EXPECT_TRUE(copy.IsDestroyed() || !copy.IsAlive());
    EXPECT_EQ(Counter::_pInstance(), counter);

    // Destroyed for good: the type has no instance for the rest of the run.
    counter->Object().Destroy();
    Frames(1);
    EXPECT_FALSE(Counter::_pExists());
    EXPECT_EQ(Counter::_pInstance(), nullptr);
    EXPECT_EQ(Counter::initialised, 1);
}

// A plain TEST, because it builds its own engines; the end of each block closes one engine before
// the next starts.
TEST(SingletonRuns, AnInstanceDestroyedForGoodInOneEngineIsMadeAgainInTheNext) {
    // Tests of one process each run an engine of their own: one that ended must not leave the next without the
    // instance (the download queue, for one, whose absence let every download run at once).
    {
        Engine engine;
        Gone* gone = Gone::_pInstance();
        ASSERT_NE(gone, nullptr);
        gone->Object().Destroy();
        engine.RunFrame();
        EXPECT_EQ(Gone::_pInstance(), nullptr) << "gone for the rest of its own run";
    }
    {
        Engine engine;
        EXPECT_FALSE(Gone::_pExists());
        Gone* again = Gone::_pInstance();
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(Gone::_pIsInitialised());
        EXPECT_EQ(Gone::_pInstance(), again);
    }
    // Ended with its engine, the instance is gone as well.
    Engine engine;
    EXPECT_FALSE(Gone::_pExists());
    EXPECT_NE(Gone::_pInstance(), nullptr);
}

TEST_F(Singletons, ConflictsCanBeResolvedAndDestroyedInstancesReplaced) {
    auto& first = SceneObject::Create("First");
    Keeper& keeper = first.AddComponent<Keeper>();
    EXPECT_EQ(Keeper::_pInstance(), &keeper) << "the first to wake is the instance";
    auto& second = SceneObject::Create("Second");
    second.AddComponent<Keeper>();
    // The conflict is settled inside AddComponent, before a frame runs.
    EXPECT_EQ(Keeper::conflicts, 1);
    EXPECT_EQ(second.Name(), "Adopted");
    first.Destroy();
    Frames(1);
    EXPECT_NE(Keeper::_pInstance(), nullptr) << "a type that may be destroyed gets a new instance";

    Manual* manual = Manual::_pInstance();
    EXPECT_FALSE(Manual::_pIsInitialised()) << "logged as an error and left uninitialised";
    EXPECT_NE(manual, nullptr);
}

struct Sound : CopyableAsset<Sound> {};
struct Tune : Sound {
    int bars = 8;
};

TEST_F(Singletons, TheRegistryHandsOutTheFirstAssetOfAType) {
    auto& registry = SceneObject::Create("Registry").AddComponent<VornDataAssetReference>();
    auto tune = std::make_shared<Tune>();
    // The empty first entry has to be passed over. The first lookup takes the list out of the
    // component, and the second still finds the asset, so it is kept elsewhere by then.
    registry._dataAssets = {nullptr, tune};
    EXPECT_EQ(VornDataAssetReference::GetDataAsset<Sound>(), tune) << "a base type finds a derived asset";
    EXPECT_EQ(VornDataAssetReference::GetDataAsset<Tune>(), tune);
    EXPECT_TRUE(registry._dataAssets.empty()) << "the list is handed over once";
}

TEST_F(Singletons, HoldersKeepTheirFirstInstance) {
    int a = 1, b = 2;
    Singleton<int> holder;
    EXPECT_TRUE(holder.Set(&a));
    EXPECT_FALSE(holder.Set(&b));
    EXPECT_EQ(holder._pInstance(), &a);
    // Only the pointer held can be unset, so this leaves a in place; assigning null clears the
    // holder without that check.
    EXPECT_FALSE(holder.Unset(&b));
    holder._pInstance(nullptr);
    EXPECT_FALSE(holder._pExists());

    Facades<int>::Register(&a);
    Facades<int>::Register(&b);  // warns and replaces
    EXPECT_EQ(Facades<int>::Instance(), &b);
    // The slot is static and outlives the test, so clearing it also keeps a pointer to the local b
    // from staying behind.
    Facades<int>::Register(nullptr);
    EXPECT_EQ(Facades<int>::Instance(), nullptr);
}

}  // namespace
