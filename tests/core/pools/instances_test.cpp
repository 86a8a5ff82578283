/*
 * Tests the two users of pooled objects: instance managers, which hand out components, and
 * ObjectSpawner, which places whole scene objects. Both take objects from a template pool or
 * instantiator, are told through events or return values what they got, and send start and end
 * notices to the object and its owner. The fakes write these notices to one shared list, so the
 * tests can compare their exact order. The hard case in both halves is a pool that hands out an
 * object still in use: its old life must be ended before the new one starts, and it must stay
 * listed once. Objects are set up while inactive, because activating them starts initialisation.
 */
#include "core/pools/instance_manager.h"
#include "core/pools/object_spawner.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "support/frames.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Shared by the fakes below and outlives a single test, so SetUp empties it.
std::vector<std::string> calls;

struct Coin : Component, InstanceManager<Coin>::IInstance {
    // The list node is part of the coin and holds the coin's own address, so a coin must stay
    // where it was made.
    PoolListNode<Coin*> node{this};
    // Set by the manager while the coin is handed out and null again once it has ended.
    IObjectDestroyer<Coin>* destroyer = nullptr;
    PoolListNode<Coin*>& _pInstanceListNode() override { return node; }
    void _pInstanceDestroyer(IObjectDestroyer<Coin>* d) override { destroyer = d; }
    void OnInstanceCreated() override { calls.push_back("created " + Object().Name()); }
    void OnDestroyInstance() override { calls.push_back("ended " + Object().Name()); }
};

// A pool of a fixed number of coin objects that hands out the oldest again when all are out.
struct CoinPool : Component, ITemplatePool {
    std::vector<SceneObject*> objects;
    // Kept in the order of handing out, so the front is the oldest. The pointers do not own the
    // objects, which are children of the pool's object.
    std::vector<SceneObject*> out;
    bool reuseOldest = true;
    Event<SceneObject&> allocated, freed;
    void Fill(int count) {
        for (int i = 0; i < count; ++i) {
            auto& object = Object().AddChild("Coin" + std::to_string(i));
            // Coins wait inactive; the pool itself does not activate them when it hands them out.
            object.SetActive(false);
            object.AddComponent<Coin>();
            objects.push_back(&object);
        }
    }
    // Takes the first object that is not out, or else the oldest one out. Returns null when reuse
    // is off or the pool has no objects. The requested position, rotation and parent are ignored.
    SceneObject* AllocateFromPool(std::optional<Vector3>, std::optional<Quaternion>, SceneObject*) override {
        for (SceneObject* object : objects)
            if (std::find(out.begin(), out.end(), object) == out.end()) return HandOut(object);
        if (!reuseOldest || out.empty()) return nullptr;
        // The reused object moves from the front to the back without a freed notice. A listener
        // therefore learns of the reuse only by seeing an allocated notice for an object it still
        // holds.
        SceneObject* oldest = out.front();
        out.erase(out.begin());
        return HandOut(oldest);
    }
    SceneObject* HandOut(SceneObject* object) {
        // Recorded before the notice goes out, so a handler already finds the object among those
        // in use.
        out.push_back(object);
        allocated.Raise(*object);
        return object;
    }
    void ReturnToPool(SceneObject& instance) override {
        // Erasing an object that is not out changes nothing, but the freed notice is raised all
        // the same.
        std::erase(out, &instance);
        freed.Raise(instance);
    }
    void SafeInitialize() override { calls.push_back("pool initialised"); }
    Event<SceneObject&>& _OnSetInstanceStateAllocated() override { return allocated; }
    Event<SceneObject&>& _OnSetInstanceStateFree() override { return freed; }
    bool _pCanReuseInstances() const override { return reuseOldest; }
};

// Makes creating and destroying callable from the tests, and marks its notices with "manager" so
// that their order against the coin's own can be seen.
struct Coins : InstanceManager<Coins, Coin> {
    using InstanceManager<Coins, Coin>::CreateInstance;
    using InstanceManager<Coins, Coin>::DestroyAllInstances;
    void OnInstanceCreated(Coin* coin) override { calls.push_back("manager created " + coin->Object().Name()); }
    void OnDestroyInstance(Coin* coin) override { calls.push_back("manager ended " + coin->Object().Name()); }
};

class InstancesTest : public FramesTest {
protected:
    void SetUp() override { calls.clear(); }
    CoinPool& MakePool(int count) {
        auto& pool = SceneObject::Create("Pool").AddComponent<CoinPool>();
        pool.Fill(count);
        return pool;
    }
};

TEST_F(InstancesTest, ManagersTrackInstancesAndEndReusedOnesFirst) {
    CoinPool& pool = MakePool(2);
    auto& object = SceneObject::Create("Coins");
    // The pool has to be set before the manager initialises, which happens on activation and
    // initialises the pool in turn.
    object.SetActive(false);
    auto& coins = object.AddComponent<Coins>();
    coins.SetTemplatePool(&pool);
    object.SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"pool initialised"}));
    EXPECT_EQ(Coins::_pInstance(), &coins);

    Coin* a = coins.CreateInstance();
    Coin* b = coins.CreateInstance();
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->Object().IsActiveSelf()) << "the pool's allocated notice activates the object";
    EXPECT_EQ(a->destroyer, &coins);
    calls.clear();
    // Both coins are out, so the pool gives Coin0 again while the manager still lists it as live.
    Coin* again = coins.CreateInstance();
    EXPECT_EQ(again, a) << "the pool reused the oldest";
    // On ending, the coin is told before the manager; on creation, the manager is told before the
    // coin.
    EXPECT_EQ(calls, (std::vector<std::string>{"ended Coin0", "manager ended Coin0", "manager created Coin0",
                                               "created Coin0"}));
    EXPECT_EQ(coins._pInstances(), (std::vector<Coin*>{b, a})) << "listed once, as the newest";
    EXPECT_EQ(pool.out.size(), 2u) << "the reused object did not go back to the pool";

    // A coin can be ended through the destroyer it was given, without knowing the manager's type.
    b->destroyer->DestroyObject(b);
    EXPECT_FALSE(b->Object().IsActiveSelf());
    EXPECT_EQ(b->destroyer, nullptr);
    coins.DestroyAllInstances();
    EXPECT_TRUE(coins._pInstances().empty());
    EXPECT_TRUE(pool.out.empty());
    // With reuse off, two calls use up both coins and the third gets null.
    pool.reuseOldest = false;
    coins.CreateInstance();
    coins.CreateInstance();
    EXPECT_EQ(coins.CreateInstance(), nullptr) << "the pool refused";

    auto& second = SceneObject::Create("Second");
    second.AddComponent<Coins>();
    // The duplicate goes at the end of a frame, so one has to pass before counting.
    Frames(1);
    EXPECT_EQ(Coins::_pInstance(), &coins);
    EXPECT_EQ(Scenes::FindComponents<Coins>().size(), 1u) << "the second destroyed its own object";
}

TEST_F(InstancesTest, InitialisationFollowsTheInitType) {
    LogLines log;
    struct Plain : InstanceManager<Coin> {
        void OnManagerInitialized() override { calls.push_back("initialised"); }
    };
    // The type is set while the object is inactive, since ON_CREATE initialises as soon as it is
    // activated.
    auto make = [](EInitializeType type) -> Plain& {
        auto& object = SceneObject::Create("Manager");
        object.SetActive(false);
        auto& manager = object.AddComponent<Plain>();
        manager._initType = type;
        object.SetActive(true);
        return manager;
    };
    Plain& onCreate = make(EInitializeType::ON_CREATE);
    EXPECT_TRUE(onCreate._pIsInitialized());
    // Calling Initialize by hand is an error for ON_CREATE, whereas MANUAL below depends on it.
    onCreate.Initialize();
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "[InstanceManager] Initialize: Unexpected init type: ON_CREATE");

    Plain& start = make(EInitializeType::START);
    EXPECT_FALSE(start._pIsInitialized());
    Frames(1);
    EXPECT_TRUE(start._pIsInitialized());

    Plain& manual = make(EInitializeType::MANUAL);
    Frames(1);
    EXPECT_FALSE(manual._pIsInitialized());
    manual.Initialize();
    EXPECT_TRUE(manual._pIsInitialized());

    Plain& facade = make(EInitializeType::INIT_FACADE);
    EXPECT_FALSE(facade._pIsInitialized());
    facade.OnStartInitialising();
    EXPECT_TRUE(facade._pIsInitialized());
    EXPECT_EQ(facade.OnUpdateInitialising(), InitialisationState::FINISHED);
    // This manager initialised itself in its first frame, so the call only reports FINISHED. The
    // count of 4 below shows that each of the four managers initialised once.
    start.OnStartInitialising();
    EXPECT_EQ(start._pInitialisationState(), InitialisationState::FINISHED);
    EXPECT_EQ(calls.size(), 4u);
}

// Records its notices, and can take itself out.
struct Bubble : Component, ObjectSpawner::ISpawnObject {
    ObjectSpawner* spawner = nullptr;
    SceneObject& _pSceneObject() override { return Object(); }
    ObjectSpawner* _pSpawner() const override { return spawner; }
    void _pSpawner(ObjectSpawner* s) override { spawner = s; }
    void OnSpawned() override { calls.push_back("spawned " + Object().Name()); }
    void OnDespawn() override { calls.push_back("despawned " + Object().Name()); }
};

// The prefix tells the owner's notices from the object's own in the shared list.
struct Owner : Component, ObjectSpawner::IOwner {
    void OnSpawned(SceneObject& obj) override { calls.push_back("owner spawned " + obj.Name()); }
    void OnDespawn(SceneObject& obj) override { calls.push_back("owner despawned " + obj.Name()); }
};

// Refuses the third point it is asked for.
struct Lanes : Component, ObjectSpawner::ISpawnPoints {
    int asked = 0;
    bool ChooseSpawnPoint(Vector3& position) override {
        // Gives x = 100, then 200, then 300 with a refusal. The position is written even when the
        // answer is false.
        position = {float(++asked) * 100, 0, 0};
        return asked < 3;
    }
};

class SpawnerTest : public InstancesTest {
protected:
    // Fills in the fields before activation, because the spawner checks its setup and logs errors
    // at that moment.
    ObjectSpawner& MakeSpawner(SceneObject* instantiator, SceneObject* points = nullptr, bool logFailures = true) {
        auto& object = SceneObject::Create("Spawner");
        object.SetActive(false);
        auto& spawner = object.AddComponent<ObjectSpawner>();
        auto& owner = object.AddComponent<Owner>();
        spawner._owner = &owner.Object();
        spawner._objectInstantiator = instantiator;
        spawner._defaultSpawnPoints = points;
        spawner._objectContainer = &SceneObject::Create("Container");
        spawner._isFailedSpawnError = logFailures;
        object.SetActive(true);
        return spawner;
    }
};

TEST_F(SpawnerTest, ClonesTemplatesAtChosenPointsUntilThePointsRunOut) {
    Templates::Register("Bubble", [](SceneObject& root) { root.AddComponent<Bubble>(); });
    SceneObject* original = Templates::Instantiate("Bubble");
    auto& instantiator = SceneObject::Create("Maker").AddComponent<BasicTemplateInstantiator>();
    // The instantiator clones this live object, so the clones carry a Bubble and its name.
    instantiator._template = original;
    auto& lanes = SceneObject::Create("Lanes").AddComponent<Lanes>();
    LogLines log;
    ObjectSpawner& spawner = MakeSpawner(&instantiator.Object(), &lanes.Object());
    EXPECT_TRUE(spawner._pIsValid());

    int told = 0;
    // No position is given, so each object asks Lanes for one. The third request is refused and
    // ends the whole batch: two objects, and one warning instead of three.
    spawner.SpawnObjects(5, nullptr, [&told](SceneObject&) { ++told; });
    EXPECT_EQ(told, 2);
    ASSERT_EQ(spawner._pObjects().size(), 2u);
    SceneObject& second = *spawner._pObjects()[1]._sceneObject;
    EXPECT_EQ(second.Position(), Vector3(200, 0, 0));
    EXPECT_EQ(second.Parent()->Name(), "Container");
    EXPECT_EQ(log.warnings, (std::vector<std::string>{"[ObjectSpawner] Failed to choose spawn point"}));

    calls.clear();
    // Goes through the spawner that the bubble remembers. The object is told first, then the
    // owner.
    SpawnObjectUtils::Despawn(*second.GetComponent<Bubble>());
    EXPECT_EQ(calls, (std::vector<std::string>{"despawned Bubble", "owner despawned Bubble"}));
    EXPECT_EQ(spawner._pObjects().size(), 1u);
    // The original was not spawned by this spawner, so the call warns and leaves the records
    // alone.
    spawner.DespawnObject(*original);
    EXPECT_EQ(log.warnings.back(), "[ObjectSpawner] Cannot despawn object");

    // Destroyed by other code: dropped on the next frame, without notices.
    calls.clear();
    spawner._pObjects()[0]._sceneObject->Destroy();
    Frames(2);  // gone at the end of the first frame, dropped in the second
    EXPECT_TRUE(spawner._pObjects().empty());
    EXPECT_TRUE(calls.empty());

    instantiator._template.Reset();
    EXPECT_EQ(spawner.SpawnObject({}), nullptr);
    EXPECT_EQ(log.warnings.back(), "[ObjectSpawner] Failed to instantiate object");
}

TEST_F(SpawnerTest, AReusedLiveObjectIsDespawnedFirstAndRecordedOnce) {
    CoinPool& pool = MakePool(2);
    for (SceneObject* object : pool.objects) object->AddComponent<Bubble>();
    ObjectSpawner& spawner = MakeSpawner(&pool.Object());
    spawner.SpawnObjects(2, Vector3(5, 0, 0));
    calls.clear();
    // Coin0 is still spawned when the pool hands it out again. It gets its despawn notices first,
    // then the spawn notices, and its record is replaced instead of doubled.
    SceneObject* reused = spawner.SpawnObject({1, 2, 3});
    EXPECT_EQ(reused, pool.objects[0]);
    EXPECT_EQ(calls, (std::vector<std::string>{"despawned Coin0", "owner despawned Coin0", "owner spawned Coin0",
                                               "spawned Coin0"}));
    EXPECT_EQ(spawner._pObjects().size(), 2u);
    spawner.DespawnAll();
    EXPECT_TRUE(spawner._pObjects().empty());
    EXPECT_TRUE(pool.out.empty());
}

TEST_F(SpawnerTest, ABadSetupIsReportedAndSpawnsNothing) {
    LogLines log;
    auto& bare = SceneObject::Create("Bare");
    // The object exists but carries neither an instantiator nor spawn points, and each lack is
    // reported separately.
    ObjectSpawner& spawner = MakeSpawner(&bare, &bare);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"[ObjectSpawner] Bad object instantiator",
                                                    "[ObjectSpawner] Bad spawn points"}));
    EXPECT_FALSE(spawner._pIsValid());
    // Three objects are asked for, but an invalid spawner gives up at once with a single warning.
    spawner.SpawnObjects(3);
    EXPECT_EQ(log.warnings, (std::vector<std::string>{"[ObjectSpawner] Cannot spawn objects"}));
    // The flag silences failed spawns but not setup errors. Null spawn points raise no error,
    // unlike a null instantiator.
    MakeSpawner(nullptr, nullptr, false).SpawnObject({});
    EXPECT_EQ(log.errors.back(), "[ObjectSpawner] No object instantiator");
    EXPECT_EQ(log.warnings.size(), 1u) << "failures go unlogged when the spawner is told so";
}

}  // namespace
