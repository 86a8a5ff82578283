/*
 * Exercises the static SaveDataFacade through an in-memory backend: start-up, whole-store saves
 * and loads, the exclusive lock, named groups, a change of default backend, and deletes. The
 * fixture installs its backend before start-up, so values written through the facade can be read
 * back from `memory` under their raw keys. Facade state is static, so a test that needs another
 * starting point calls Shutdown first, then sets a default backend if it wants one, then calls
 * InitOnLoad. The last test has no fixture and triggers saves through the engine's pause and quit
 * notices.
 */
#include "memory_backend.h"
#include "platform/scene/engine.h"
#include "storage_fixture.h"

#include <gtest/gtest.h>

namespace {

using Params = SaveDataGroup::BackendParams;

class FacadeTest : public StoreTest {
protected:
    // The default backend has to be set before start-up; otherwise the global group would begin on
    // the settings store. `memory` is declared below but is already built when this body runs.
    FacadeTest() {
        SaveDataFacade::SetDefaultBackend(memory);
        StartSaveData();
    }
    std::shared_ptr<MemoryBackend> memory = std::make_shared<MemoryBackend>();
};

// Records a callback's answer. An empty `value` means that no answer has come yet, which differs
// from an answer of false.
struct Result {
    std::optional<bool> value;
    int calls = 0;
    // The lambda holds `this`, so the Result must stay in place and alive until the last pending
    // answer has arrived.
    DOnLoadSaveResult Callback() {
        return [this](bool ok) {
            value = ok;
            ++calls;
        };
    }
};

}  // namespace

TEST_F(FacadeTest, StartUpMakesTheGlobalGroupOnTheDefaultBackendAndLoadsTheStore) {
    EXPECT_TRUE(SaveDataFacade::_pHasLoaded());
    SaveDataFacade::SetInt("coins", 5);
    EXPECT_EQ(memory->GetInt("coins", 0), 5);
    EXPECT_EQ(SaveDataFacade::GetInt("coins", 0), 5);
    // The global group is not reachable by its id: the lookup finds named groups.
    EXPECT_EQ(SaveDataFacade::FindSaveDataGroup("global"), nullptr);

    // Without a default set beforehand, the default is the settings store through the key-value facade.
    SaveDataFacade::Shutdown();
    // InitOnLoad makes the group but does not load it. Writes work from here on, while _pHasLoaded
    // stays false until a Load succeeds.
    SaveDataFacade::InitOnLoad();
    SaveDataFacade::SetInt("coins", 7);
    EXPECT_EQ(store.GetInt("coins"), 7);
    // The key list is written before the value, so it is registered first.
    EXPECT_EQ(store.GetString("SDGKLK"), "coins:INT;SDGKLK:STRING");
    EXPECT_EQ(store.GetString("ppkd"), R"({"SDGKLK":"STRING","ppkd":"STRING","coins":"INT"})");
    EXPECT_EQ(SaveDataFacade::_pDefaultBackend()->_pSaveDataBackendId(), "PlayerPrefsFacade");
    EXPECT_FALSE(SaveDataFacade::_pHasLoaded());
}

TEST_F(FacadeTest, AWholeStoreSaveVisitsEveryGroupAndReportsOnce) {
    int onSave = 0;
    SaveDataFacade::_pOnSave().Subscribe([&] { ++onSave; });
    Result result;
    SaveDataFacade::Save(result.Callback());
    EXPECT_EQ(result.value, true);
    EXPECT_EQ(onSave, 1);

    SaveDataFacade::CreateSaveDataGroup("TEC");
    SaveDataFacade::CreateSaveDataGroup("slot1", Params::NO_BACKEND);
    auto later = std::make_shared<MemoryBackend>("Later");
    // With answerLater set, the backend queues its answers until Release is called.
    later->answerLater = true;
    SaveDataFacade::CreateSaveDataGroup("remote", Params::NonDefaultBackend(later, false));
    // Making the group has already started a load. Its queued answer is delivered here, so that
    // the next Release answers the save alone.
    later->Release();
    int savesBefore = memory->saves;
    Result mixed;
    SaveDataFacade::Save(mixed.Callback());
    EXPECT_FALSE(mixed.value) << "the report waits for the slow group";
    later->Release();
    // The group "slot1" has no backend, so its own save reports false, and one false makes the
    // whole result false.
    EXPECT_EQ(mixed.value, false);
    EXPECT_EQ(mixed.calls, 1);
    // Two more saves on one backend: the global group and "TEC" share it and each saves for
    // itself.
    EXPECT_EQ(memory->saves, savesBefore + 2);
}

TEST_F(FacadeTest, ALoadInWhichAGroupFailsLeavesTheStoreUnloaded) {
    // The fixture has already loaded the store, so it is restarted without a load to see whether a
    // failed one leaves it unloaded.
    SaveDataFacade::Shutdown();
    SaveDataFacade::SetDefaultBackend(memory);
    SaveDataFacade::InitOnLoad();
    auto broken = std::make_shared<MemoryBackend>("Broken");
    SaveDataFacade::CreateSaveDataGroup("B", Params::NonDefaultBackend(broken, true));
    // Failure is switched on after the group was made, so its own first load passes and the
    // whole-store load is the one that fails.
    broken->loadSucceeds = false;
    int onLoaded = 0;
    SaveDataFacade::_pOnLoaded().Subscribe([&] { ++onLoaded; });
    Result result;
    SaveDataFacade::Load(result.Callback());
    EXPECT_EQ(result.value, false);
    EXPECT_FALSE(SaveDataFacade::_pHasLoaded());
    EXPECT_EQ(onLoaded, 0);
    broken->loadSucceeds = true;
    // The same load succeeds once the backend recovers: a failure does not block later attempts,
    // and the loaded event is raised for the success alone.
    SaveDataFacade::Load(result.Callback());
    EXPECT_TRUE(SaveDataFacade::_pHasLoaded());
    EXPECT_EQ(onLoaded, 1);
}

TEST_F(FacadeTest, TheLockRefusesWritesFromEveryoneAndLetsItsHolderLoad) {
    // The lock knows its holder by address, so two plain locals serve as two accessors.
    int holder = 0, other = 0;
    EXPECT_TRUE(SaveDataFacade::RequestExclusiveAccess(&holder));
    // Asking again as the holder succeeds; a null accessor is refused even though it competes with
    // nobody's address.
    EXPECT_TRUE(SaveDataFacade::RequestExclusiveAccess(&holder));
    EXPECT_FALSE(SaveDataFacade::RequestExclusiveAccess(&other));
    EXPECT_FALSE(SaveDataFacade::RequestExclusiveAccess(nullptr));

    // SetInt takes no accessor, so a held lock refuses it for everyone, the holder included.
    SaveDataFacade::SetInt("coins", 5);
    EXPECT_FALSE(memory->HasKey("coins"));
    EXPECT_EQ(CountErrors(log, "[SaveDataFacade] SetInt: Save data is locked!"), 1);
    int onSave = 0;
    SaveDataFacade::_pOnSave().Subscribe([&] { ++onSave; });
    Result saved;
    SaveDataFacade::Save(saved.Callback());
    EXPECT_EQ(saved.value, false);
    EXPECT_EQ(onSave, 0);
    // While locked, both ways of making a group return null, so callers have to check the pointer.
    EXPECT_EQ(SaveDataFacade::CreateSaveDataGroup("TEC"), nullptr);
    EXPECT_EQ(SaveDataFacade::FindOrCreateSaveDataGroup("TEC"), nullptr);

    Result byOther, byHolder;
    SaveDataFacade::Load(&other, byOther.Callback());
    EXPECT_EQ(byOther.value, false);
    EXPECT_TRUE(HasError(log, "[SaveDataFacade] Load: Save data is locked to another accessor"));
    SaveDataFacade::Load(&holder, byHolder.Callback());
    EXPECT_EQ(byHolder.value, true);

    EXPECT_FALSE(SaveDataFacade::ReleaseExclusiveAccess(&other));
    EXPECT_TRUE(SaveDataFacade::ReleaseExclusiveAccess(&holder));
    // Once the lock is free, a release by someone who never held it also returns true: the answer
    // tells whether the store is unlocked, not who unlocked it.
    EXPECT_TRUE(SaveDataFacade::ReleaseExclusiveAccess(&other));
    Result unlocked;
    // The overload with an accessor demands a held lock. After the release even the former holder
    // is turned away.
    SaveDataFacade::Load(&holder, unlocked.Callback());
    EXPECT_EQ(unlocked.value, false);
    EXPECT_TRUE(HasError(log, "[SaveDataFacade] Load: Save data is not locked!"));
}

TEST_F(FacadeTest, NamedGroupsAreMadeOnceAndSwitchedWhenAskedWithOtherParameters) {
    auto tec = SaveDataFacade::CreateSaveDataGroup("TEC");
    tec->SetInt("a", 1);
    EXPECT_EQ(memory->GetInt("TEC_a", 0), 1);
    auto other = std::make_shared<MemoryBackend>("Other");
    // Create on a taken id returns the existing group and ignores the new parameters, logging an
    // error. FindOrCreate below applies them instead.
    EXPECT_EQ(SaveDataFacade::CreateSaveDataGroup("TEC", Params::NonDefaultBackend(other, true)), tec);
    EXPECT_TRUE(HasError(log, "[SaveDataFacade] CreateSaveDataGroup: Group already exists:TEC"));
    EXPECT_EQ(tec->_pBackendParams().ToString(), "default");

    int created = 0;
    // The group exists, so the creation callback stays silent, but the differing parameters switch
    // its backend and carry TEC_a over to `other`.
    EXPECT_EQ(SaveDataFacade::FindOrCreateSaveDataGroup("TEC", Params::NonDefaultBackend(other, true), nullptr,
                                                        [&](const auto&) { ++created; }),
              tec);
    EXPECT_EQ(created, 0);
    EXPECT_EQ(tec->_pBackendParams().ToString(), "Other");
    EXPECT_EQ(other->GetInt("TEC_a", 0), 1);

    SaveDataFacade::FindOrCreateSaveDataGroup("NEW", [&](const auto&) { ++created; });
    EXPECT_EQ(created, 1);

    EXPECT_EQ(SaveDataFacade::FindSaveDataGroup("TEC"), tec);
    SaveDataFacade::DeleteSaveDataGroup("TEC");
    EXPECT_EQ(SaveDataFacade::FindSaveDataGroup("TEC"), nullptr);
    EXPECT_FALSE(other->HasKey("TEC_a"));
    auto fresh = SaveDataFacade::CreateSaveDataGroup("TEC");
    // `tec` still keeps the deleted group alive, so a new group cannot reuse its address and the
    // comparison is meaningful.
    EXPECT_NE(fresh, tec);
    EXPECT_EQ(SaveDataFacade::FindSaveDataGroup("TEC"), fresh);
}

TEST_F(FacadeTest, ANewDefaultBackendTakesTheValuesOfEveryGroupThatFollowsIt) {
    SaveDataFacade::SetInt("coins", 5);
    auto tec = SaveDataFacade::CreateSaveDataGroup("TEC");
    tec->SetString("name", std::string("Ann"));
    auto own = std::make_shared<MemoryBackend>("Own");
    auto mine = SaveDataFacade::CreateSaveDataGroup("MINE", Params::NonDefaultBackend(own, true));
    mine->SetInt("x", 1);

    int loadsBefore = memory->loads;
    // Setting the backend that is already the default starts no load and no migration.
    SaveDataFacade::SetDefaultBackend(memory);
    EXPECT_EQ(memory->loads, loadsBefore);

    auto next = std::make_shared<MemoryBackend>("Next");
    SaveDataFacade::SetDefaultBackend(next);
    EXPECT_EQ(next->GetInt("coins", 0), 5);
    EXPECT_EQ(next->GetString("TEC_name", std::nullopt), "Ann");
    EXPECT_EQ(next->GetString("TEC_SDGKLK", std::nullopt), "name:STRING;SDGKLK:STRING");
    // The old backend is emptied completely, key lists included, because both groups on it
    // followed the default.
    EXPECT_TRUE(memory->values.empty());
    EXPECT_EQ(own->GetInt("MINE_x", 0), 1);
    // The group still says "default" rather than "Next": it records that it follows the default,
    // not which backend that is, so a later change would move it again.
    EXPECT_EQ(tec->_pBackendParams().ToString(), "default");
}

TEST_F(FacadeTest, CountsAndDeletesSpanEveryGroup) {
    SaveDataFacade::SetInt("a", 1);
    auto tec = SaveDataFacade::CreateSaveDataGroup("TEC");
    tec->SetInt("b", 1);
    tec->SetInt("c", 1);
    int count = 0;
    SaveDataFacade::CountKeys(count);
    EXPECT_EQ(count, 3);
    // The count is assigned, not added to: 3 for "a", "b" and "c" together, then 2 for TEC alone.
    // The key lists' own entries are not counted.
    SaveDataFacade::CountKeys(count, tec.get());
    EXPECT_EQ(count, 2);
    SaveDataFacade::DeleteKey("a");
    // DeleteAll removes the values and key lists but keeps the groups registered, so pointers to
    // them stay valid.
    SaveDataFacade::DeleteAll();
    EXPECT_TRUE(memory->values.empty());
    EXPECT_EQ(SaveDataFacade::FindSaveDataGroup("TEC"), tec);
}

TEST(SaveDataFacadeStartUp, TheAppsPauseAndQuitSaveTheWholeStore) {
    SettingsStore store;
    PlayerPrefsFacade::AttachStore(&store);
    auto memory = std::make_shared<MemoryBackend>();
    {
        Engine engine;
        SaveDataFacade::SetDefaultBackend(memory);
        SaveDataFacade::InitOnLoad();
        SaveDataFacade::RuntimeInitOnLoad();
        int onSave = 0;
        SaveDataFacade::_pOnSave().Subscribe([&] { ++onSave; });
        // Pausing and quitting save, resuming does not, so the three notices give two saves.
        engine.NotifyPause(true);
        engine.NotifyPause(false);
        engine.NotifyQuit();
        EXPECT_EQ(onSave, 2);
        EXPECT_EQ(memory->saves, 2);
        SaveDataFacade::Shutdown();
        // After Shutdown the engine's quit notice must no longer reach the facade, so the number
        // of saves stays at 2.
        engine.NotifyQuit();
        EXPECT_EQ(memory->saves, 2);
    }
    // The facade holds a raw pointer to the local `store`, so it is detached before the store goes
    // out of scope.
    PlayerPrefsFacade::AttachStore(nullptr);
}
