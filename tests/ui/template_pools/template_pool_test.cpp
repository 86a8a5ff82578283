/*
 * Drives a template pool through its calls and checks what comes out, what is called back and what
 * is logged. The fixture registers a "Row" template whose instances carry a recording component,
 * builds a pool on a shared host and names the instances by index, so the log reads "R0 out" or
 * "R0 back". Tests take instances, mostly until none is left, and clear the log just before the
 * call they judge. The last two cover a pool made from a model and the callback list kept in an
 * instance's record.
 */
#include "ui/pools/template_pool.h"

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "support/frames.h"
#include "ui/pools/template_pool_helper.h"

#include <gtest/gtest.h>

namespace {

// Stays silent while log is null, so anything called before MakePool attaches the log is not
// recorded.
struct Listener : Component, TemplatePool::IPoolCallbacks {
    std::vector<std::string>* log = nullptr;
    void Note(const char* what) {
        if (log) log->push_back(Object().Name() + " " + what);
    }
    void OnInstantiated(TemplatePool&) override {}
    void OnAllocatedFromPool() override { Note("out"); }
    void OnReturnToPool() override { Note("back"); }
};

class Pools : public FramesTest {
protected:
    void SetUp() override {
        Templates::Register("Row", [](SceneObject& root) { root.AddComponent<Listener>(); });
    }
    // Templates and policy are set before Initialize, which builds the instances: the loop
    // straight after it already finds their listeners. The numbering runs over the whole host, so
    // a second filled pool on the same host would rename the first one's instances too.
    TemplatePool& MakePool(int count, TemplatePool::EInstantiateFailedPolicy policy) {
        auto& pool = host.AddComponent<TemplatePool>();
        pool._templates = {{"Row", count}};
        pool._onInstantiateFailed = policy;
        pool.Initialize();
        int index = 0;
        for (Listener* listener : host.GetComponentsInChildren<Listener>(true)) {
            listener->Object().SetName("R" + std::to_string(index++));
            listener->log = &log;
        }
        return pool;
    }
    std::vector<std::string> log;
    SceneObject& host = SceneObject::Create("Host");
};

TEST_F(Pools, PoliciesWhenEveryInstanceIsOut) {
    auto& unready = host.AddComponent<TemplatePool>();
    Log::ClearErrors();
    // Initialize was never called here, so the pool answers null and logs why.
    EXPECT_EQ(unready.AllocateFromPool(), nullptr);
    EXPECT_NE(Log::Errors().back().find("Not initialized"), std::string::npos);

    auto& fail = MakePool(3, TemplatePool::EInstantiateFailedPolicy::FAIL);
    for (int i = 0; i < 3; ++i) EXPECT_NE(fail.AllocateFromPool(), nullptr);
    // Three records are all out, so under FAIL the fourth call gives null and nothing is taken
    // back.
    EXPECT_EQ(fail.AllocateFromPool(), nullptr);
}

TEST_F(Pools, UseOldestHandsTheOldestOutAgainWithoutReturningIt) {
    auto& pool = MakePool(3, TemplatePool::EInstantiateFailedPolicy::USE_OLDEST);
    SceneObject* a = pool.AllocateFromPool();
    pool.AllocateFromPool();
    pool.AllocateFromPool();
    EXPECT_TRUE(a->IsActiveSelf());
    log.clear();
    EXPECT_EQ(pool.AllocateFromPool(), a);
    // One entry and no "R0 back" before it: the reused object hears only that it is out again, so
    // a listener must cope with two "out" calls in a row.
    EXPECT_EQ(log, (std::vector<std::string>{"R0 out"}));
}

TEST_F(Pools, GrowDoubleClonesTheRecordsInTurn) {
    auto& pool = MakePool(4, TemplatePool::EInstantiateFailedPolicy::GROW_DOUBLE);
    for (int i = 0; i < 4; ++i) pool.AllocateFromPool();
    SceneObject* grown = pool.AllocateFromPool();
    ASSERT_NE(grown, nullptr);
    // The fifth request finds 4 of 4 out, the pool doubles to 8, and the active count goes from 4
    // to 5.
    EXPECT_EQ(pool._pPoolSize(), 8);
    EXPECT_EQ(pool._pActiveCount(), 5);
    EXPECT_EQ(grown->TemplateName(), "Row");

    // No template is listed, so there is no record to clone and even a growing policy has to
    // answer null.
    auto& empty = host.AddComponent<TemplatePool>();
    empty._onInstantiateFailed = TemplatePool::EInstantiateFailedPolicy::GROW_BY_ORIG;
    empty.Initialize();
    EXPECT_EQ(empty.AllocateFromPool(), nullptr);
}

TEST_F(Pools, ReturnsAndADestroyedInstanceIsNeverHandedOut) {
    auto& pool = MakePool(2, TemplatePool::EInstantiateFailedPolicy::FAIL);
    SceneObject* first = pool.AllocateFromPool();
    log.clear();
    pool.ReturnToPool(first);
    // A second return of the same object still calls it back, but the active count stays at 0 and
    // does not fall to -1.
    pool.ReturnToPool(first);
    EXPECT_EQ(log, (std::vector<std::string>{"R0 back", "R0 back"}));
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_EQ(pool._pActiveCount(), 0);

    auto& stranger = SceneObject::Create("Stranger");
    pool.ReturnToPool(&stranger);
    EXPECT_NE(Log::Errors().back().find("ReturnToPool: Unexpected instance: "), std::string::npos);

    // R1 is destroyed from outside while free: the pool builds it again rather than hand out a dead object.
    SceneObject* second = host.Find("R1");
    ASSERT_NE(second, nullptr);
    second->Destroy();
    Frames(1);
    // Taking both records means one of these calls must meet the destroyed one, whichever order
    // the pool hands them out in.
    SceneObject* a = pool.AllocateFromPool();
    SceneObject* b = pool.AllocateFromPool();
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(a->IsDestroyed());
    EXPECT_FALSE(b->IsDestroyed());
    EXPECT_NE(a, b);
}

TEST_F(Pools, APoolMadeFromAModelKeepsTheListOfWhatIsOut) {
    SceneObject* model = Templates::Instantiate("Row", &host);
    std::vector<Listener*> out;
    TemplatePool& pool = TemplatePoolHelper::CreatePool(*model->GetComponent<Listener>(), host, 2, &out);
    EXPECT_FALSE(model->IsActiveSelf());
    SceneObject* a = pool.AllocateFromPool();
    pool.AllocateFromPool();
    pool.ReturnToPool(a);
    // Two went out and one came back, so the caller's vector holds just the other one's listener.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NE(&out[0]->Object(), a);
    EXPECT_EQ(a->Parent(), &host);  // instances live beside the model
}

}  // namespace

namespace {

TEST_F(Pools, CallbacksAreBuiltOnceFromTheComponentsAndAStrangerLeavesAGap) {
    SceneObject& row = SceneObject::Create("Row");
    auto& listener = row.AddComponent<Listener>();
    auto& stranger = row.AddComponent<TemplatePool>();  // a component that does not hear of pools
    TemplatePool::InstanceData data;
    data._pCallbackComponents({Ref<Component>(&listener)});
    ASSERT_EQ(data._pCallbacks().size(), 1u);
    EXPECT_EQ(data._pCallbacks()[0].Get(), &listener);

    Log::ClearErrors();
    data._pCallbackComponents({Ref<Component>(&stranger), Ref<Component>(&listener)});  // drops the built list
    const auto& callbacks = data._pCallbacks();
    ASSERT_EQ(callbacks.size(), 2u);
    // The stranger keeps its place as a null, so callback i still belongs to component i, and code
    // walking the list must allow for nulls.
    EXPECT_EQ(callbacks[0].Get(), nullptr);
    EXPECT_EQ(callbacks[1].Get(), &listener);
    ASSERT_FALSE(Log::Errors().empty());
    EXPECT_NE(Log::Errors().back().find("InstanceData.CheckCacheCallbacks: Component[0]"), std::string::npos);
    EXPECT_NE(Log::Errors().back().find("does not inherit IPoolComponents interface"), std::string::npos);
}

}  // namespace
