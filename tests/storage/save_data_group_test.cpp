/*
 * Tests a single SaveDataGroup: the key list it stores, how keys get their types, its events, and
 * how values move when its backend changes. Groups are built directly on a MemoryBackend, so each
 * test can seed raw keys beforehand and compare them afterwards. The backend's flags imitate slow,
 * failing or unreachable storage, and Release or SetAccessible then lets the group go on. The text
 * under SDGKLK decides which values a group knows when it loads, counts, deletes and migrates, so
 * many checks compare it literally, order included.
 */
#include "storage/savedata/save_data_group.h"
#include "memory_backend.h"
#include "storage_fixture.h"

#include <gtest/gtest.h>

namespace {

using Params = SaveDataGroup::BackendParams;

class GroupTest : public StoreTest {
protected:
    // No default backend is set, so the facade's own global group lives in the settings store and
    // leaves `memory` to the groups under test.
    GroupTest() { StartSaveData(); }

    // Construction already loads the group, so anything the load should find must be in the
    // backend beforehand. With `prefix` the raw key is the id, an underscore and the key, as in
    // TEC_coins; without it the bare key is used.
    std::shared_ptr<SaveDataGroup> Make(const std::string& id, const std::shared_ptr<MemoryBackend>& backend,
                                        bool prefix = true) {
        return std::make_shared<SaveDataGroup>(id, Params::NonDefaultBackend(backend, prefix));
    }
    // Reads the raw key past the group. None means that the key is absent, which an empty text
    // would not show.
    static NullableText Text(MemoryBackend& backend, const std::string& key) {
        return backend.GetString(key, std::nullopt);
    }

    std::shared_ptr<MemoryBackend> memory = std::make_shared<MemoryBackend>();
};

}  // namespace

TEST_F(GroupTest, TheKeyListIsStoredBesideTheValuesAndNamesItself) {
    auto group = Make("TEC", memory);
    group->SetInt("coins", 250);
    EXPECT_EQ(memory->GetInt("TEC_coins", 0), 250);
    // Entries stand in order of registration. The first write registers its own key and then the
    // list's, so later keys follow SDGKLK.
    EXPECT_EQ(Text(*memory, "TEC_SDGKLK"), "coins:INT;SDGKLK:STRING");
    group->SetDateTime("lastSpin", *DateTime::FromCivil(2024, 3, 7, 18, 5, 9));
    EXPECT_EQ(Text(*memory, "TEC_SDGKLK"), "coins:INT;SDGKLK:STRING;lastSpin:DATE_TIME");
    EXPECT_EQ(Text(*memory, "TEC_lastSpin"), "03/07/2024 18:05:09");

    // Without a prefix the list sits at the bare SDGKLK, so two groups can share a backend without
    // touching each other's list.
    auto unprefixed = Make("global", memory, false);
    unprefixed->SetBool("music", true);
    EXPECT_EQ(Text(*memory, "SDGKLK"), "music:BOOL;SDGKLK:STRING");
    int count = -1;
    // This counts the TEC group: coins and lastSpin. The list's own entry is left out, and "music"
    // belongs to the other group.
    group->CountKeys(count);
    EXPECT_EQ(count, 2);
}

TEST_F(GroupTest, AKeyTheBackendHoldsIsAdoptedByTheFirstLookupAndTypedByTheFirstWrite) {
    // Put in the backend before the group exists and without a key list, so loading cannot know of
    // it.
    memory->SetInt("TEC_old", 5);
    auto group = Make("TEC", memory);
    EXPECT_TRUE(group->HasKey("old"));
    EXPECT_EQ(Text(*memory, "TEC_SDGKLK"), "old:UNKNOWN;SDGKLK:STRING");
    // A getter of another kind than the value's is not refused: it asks the backend.
    EXPECT_EQ(group->GetInt("old", 0), 5);
    EXPECT_EQ(group->GetFloat("old", 1.5f), 1.5f);
    // Typing an adopted key is no change of its own: the stored list shows it from the next change on.
    group->SetInt("old", 6);
    EXPECT_EQ(Text(*memory, "TEC_SDGKLK"), "old:UNKNOWN;SDGKLK:STRING");
    group->SetInt("new", 1);
    // This change rewrites the whole list, which is when the INT given to "old" reaches the
    // backend.
    EXPECT_EQ(Text(*memory, "TEC_SDGKLK"), "old:INT;SDGKLK:STRING;new:INT");
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(GroupTest, ATypeChangeIsLoggedOnceAndCarriedOut) {
    auto group = Make("TEC", memory);
    group->SetInt("k", 1);
    // The old entry is removed and a new one added at the end, so "k" moves from before SDGKLK to
    // after it.
    group->SetString("k", std::string("one"));
    EXPECT_EQ(log.errors, std::vector<std::string>{
                              "[SaveDataGroup(TEC)] EnsureKeyData: Value type mismatch for key: k(INT != STRING)"});
    EXPECT_EQ(Text(*memory, "TEC_SDGKLK"), "SDGKLK:STRING;k:STRING");
    EXPECT_EQ(group->GetString("k", std::nullopt), "one");
}

TEST_F(GroupTest, ASetterRefusesAKeyThatWouldBreakTheStoredList) {
    auto group = Make("TEC", memory);
    // In the stored list ':' parts a key from its type and ';' parts the entries. A key "a;b"
    // would read back as a piece "a" and a key "b".
    group->SetInt("a:b", 1);
    group->SetInt("a;b", 1);
    // Not even the key list was written: loading an empty group and refusing a key both leave the
    // backend untouched.
    EXPECT_TRUE(memory->values.empty());
    EXPECT_EQ(log.errors, (std::vector<std::string>{"[SaveDataGroup(TEC)] SetInt: Invalid save data key: a:b",
                                                    "[SaveDataGroup(TEC)] SetInt: Invalid save data key: a;b"}));
    // The setters log and return, whereas ValidateKey itself throws, so direct callers have to be
    // ready for the exception.
    EXPECT_THROW(SaveDataGroup::ValidateKey("x;y"), ProgrammingError);
}

TEST_F(GroupTest, DeleteAllLeavesNothingOfTheGroupInItsBackend) {
    auto group = Make("TEC", memory);
    group->SetInt("a", 1);
    group->SetString("b", std::string("x"));
    // Has no TEC_ prefix, so it is not the group's and has to survive DeleteAll.
    memory->SetInt("other", 3);
    group->DeleteKey("a");
    EXPECT_FALSE(memory->HasKey("TEC_a"));
    EXPECT_EQ(Text(*memory, "TEC_SDGKLK"), "SDGKLK:STRING;b:STRING");
    group->DeleteAll();
    // Only "other" is left: DeleteAll removes the stored list too, not just the values it names.
    EXPECT_EQ(memory->values.size(), 1u);
    int count = -1;
    group->CountKeys(count);
    EXPECT_EQ(count, 0);
}

TEST_F(GroupTest, LoadingDropsWhatTheBackendLostAndPiecesThatDoNotRead) {
    // One piece for each outcome: "a" is kept, "gone" has no value in the backend, "bad" has no
    // colon, "NOPE" is no known type, and "null" reads as no type at all.
    memory->SetString("TEC_SDGKLK", std::string("a:INT;gone:INT;bad;b:NOPE;c:null;SDGKLK:STRING"));
    memory->SetInt("TEC_a", 1);
    memory->SetInt("TEC_c", 1);
    auto group = Make("TEC", memory);
    // The load writes the shortened list back. TEC_c does exist in the backend, but without a
    // readable type its entry is dropped all the same.
    EXPECT_EQ(Text(*memory, "TEC_SDGKLK"), "a:INT;SDGKLK:STRING");
    // A key whose value has vanished is dropped silently, so "gone" adds no message here.
    EXPECT_EQ(
        log.errors,
        (std::vector<std::string>{
            "[SimpleDataSerializer] DeserializeKeyValue: Failed to split key-value: bad, sep=:",
            "[SaveDataGroup(TEC)] DeserializeKeyList: Failed to find value type data for deserialized value "
            "type: NOPE",
            "[SaveDataGroup(TEC)] DeserializeKeyList: Failed to find value type data for deserialized value type: ",
        }));
    // A list that does not name itself still finds its key in the backend.
    memory->SetString("TEC_SDGKLK", std::string("a:INT"));
    bool loaded = false;
    group->Load([&](bool ok) { loaded = ok; });
    EXPECT_TRUE(loaded);
    int count = -1;
    group->CountKeys(count);
    EXPECT_EQ(count, 1);
}

TEST_F(GroupTest, SavingRaisesItsEventsAroundTheResult) {
    auto group = Make("TEC", memory);
    std::vector<std::string> order;
    group->_OnSave.Subscribe([&] { order.push_back("save"); });
    group->_OnSaveResult.Subscribe([&](bool ok) { order.push_back(ok ? "result true" : "result false"); });
    group->Save([&](bool ok) { order.push_back(ok ? "caller true" : "caller false"); });
    // The caller's callback runs before the result event, so subscribers hear the outcome after
    // the caller has handled it.
    EXPECT_EQ(order, (std::vector<std::string>{"save", "caller true", "result true"}));

    order.clear();
    // Without a backend the save fails before it starts: no save event, but the caller and the
    // result event still get their false.
    auto detached = std::make_shared<SaveDataGroup>("slot1", Params::NO_BACKEND);
    detached->_OnSave.Subscribe([&] { order.push_back("save"); });
    detached->_OnSaveResult.Subscribe([&](bool ok) { order.push_back(ok ? "result true" : "result false"); });
    detached->Save([&](bool ok) { order.push_back(ok ? "caller true" : "caller false"); });
    EXPECT_EQ(order, (std::vector<std::string>{"caller false", "result false"}));
    bool loaded = false;
    detached->Load([&](bool ok) { loaded = ok; });
    // Loading without a backend answers true and yet leaves the group unloaded, so the answer
    // alone does not prove that values are available.
    EXPECT_TRUE(loaded);
    EXPECT_FALSE(detached->_pHasLoaded());
    detached->SetInt("x", 1);
    EXPECT_TRUE(HasError(log, "[SaveDataGroup(slot1)] SetInt( x ): No backend"));
    EXPECT_EQ(detached->GetInt("x", 7), 7);
}

// --- Switching and migration ---

TEST_F(GroupTest, ASwitchToAnEmptyBackendMovesTheValuesAndToAFullOneDoesNot) {
    auto group = Make("TEC", memory);
    group->SetInt("coins", 250);
    group->SetString("name", std::string("Ann\nLee"));
    auto next = std::make_shared<MemoryBackend>("Next");
    // The new backend is loaded first. It holds nothing of this group, so the values are copied
    // there and saved before the old ones are deleted.
    group->SetBackend(Params::NonDefaultBackend(next, true));
    EXPECT_TRUE(group->_pHasLoaded());
    EXPECT_EQ(next->GetInt("TEC_coins", 0), 250);
    // A text's line breaks survive the move.
    EXPECT_EQ(Text(*next, "TEC_name"), "Ann\nLee");
    EXPECT_EQ(Text(*next, "TEC_SDGKLK"), "coins:INT;SDGKLK:STRING;name:STRING");
    EXPECT_TRUE(memory->values.empty());
    // One save on each side: the new backend keeps the copies, the old one keeps the deletions.
    // The setters themselves asked for none.
    EXPECT_EQ(next->saves, 1);
    EXPECT_EQ(memory->saves, 1);

    auto full = std::make_shared<MemoryBackend>("Full");
    // A key list with entries makes this backend count as full, so its own values win over the
    // group's.
    full->SetString("TEC_SDGKLK", std::string("other:INT;SDGKLK:STRING"));
    full->SetInt("TEC_other", 1);
    group->SetBackend(Params::NonDefaultBackend(full, true));
    EXPECT_FALSE(full->HasKey("TEC_coins"));
    // Without a migration nothing is deleted either; the values stay behind in the backend the
    // group has left.
    EXPECT_EQ(next->GetInt("TEC_coins", 0), 250);
    EXPECT_EQ(group->GetInt("other", 0), 1);
}

TEST_F(GroupTest, AMigrationDeletesOnlyWhatItCopied) {
    memory->SetString("TEC_SDGKLK", std::string("known:INT;SDGKLK:STRING"));
    memory->SetInt("TEC_known", 1);
    memory->SetInt("TEC_mystery", 2);
    auto group = Make("TEC", memory);
    // The lookup registers the key as UNKNOWN. Without a type it cannot be copied, which makes it
    // the case that must not be lost.
    EXPECT_TRUE(group->HasKey("mystery"));  // adopted, with no type
    auto next = std::make_shared<MemoryBackend>("Next");
    group->SetBackend(Params::NonDefaultBackend(next, true));
    EXPECT_EQ(next->GetInt("TEC_known", 0), 1);
    EXPECT_FALSE(next->HasKey("TEC_mystery"));
    // What could not be moved stays where it was, with the list that names it.
    EXPECT_FALSE(memory->HasKey("TEC_known"));
    EXPECT_EQ(memory->GetInt("TEC_mystery", 0), 2);
    EXPECT_TRUE(memory->HasKey("TEC_SDGKLK"));
}

TEST_F(GroupTest, AFailedSaveOfTheNewBackendDeletesNothing) {
    auto group = Make("TEC", memory);
    group->SetInt("coins", 250);
    auto next = std::make_shared<MemoryBackend>("Next");
    // The copies still arrive in `next`; only its save fails. Deleting from the old backend
    // depends on that save, so both sides hold the value afterwards.
    next->saveSucceeds = false;
    group->SetBackend(Params::NonDefaultBackend(next, true));
    EXPECT_TRUE(HasError(log, "[SaveDataGroup(TEC)] SetBackend.OnMigrateResult: False"));
    EXPECT_EQ(memory->GetInt("TEC_coins", 0), 250);
    EXPECT_EQ(next->GetInt("TEC_coins", 0), 250);
    // The group counts as loaded on the new backend in spite of the failed migration.
    EXPECT_TRUE(group->_pHasLoaded());
}

TEST_F(GroupTest, ValuesTravelAlongTheHistoryIntoTheNewestBackend) {
    auto a = std::make_shared<MemoryBackend>("A");
    auto b = std::make_shared<MemoryBackend>("B");
    auto c = std::make_shared<MemoryBackend>("C");
    a->SetString("TEC_SDGKLK", std::string("coins:INT;SDGKLK:STRING"));
    a->SetInt("TEC_coins", 9);
    // The history runs from oldest to newest. The value starts in `a`, passes through `b` and ends
    // in `c`, and each backend is emptied once its values have moved on.
    std::vector<Params> history = {Params::NonDefaultBackend(a, true), Params::NonDefaultBackend(b, true)};
    SaveDataGroup group("TEC", Params::NonDefaultBackend(c, true), &history);
    EXPECT_EQ(c->GetInt("TEC_coins", 0), 9);
    EXPECT_TRUE(a->values.empty());
    EXPECT_TRUE(b->values.empty());
    EXPECT_EQ(b->loads, 1);
    EXPECT_TRUE(group._pHasLoaded());

    std::vector<Params> same = {Params::NonDefaultBackend(a, true)};
    SaveDataGroup once("X", Params::NonDefaultBackend(a, true), &same);
    // One load from the first group plus one from this one: a history entry equal to the current
    // backend is not loaded a second time.
    EXPECT_EQ(a->loads, 2);
}

TEST_F(GroupTest, SwitchesAskedForDuringALoadWaitAndTheLastOneWins) {
    // Must be set before Make, because the constructor's load is the one that has to stay pending.
    memory->answerLater = true;
    auto group = Make("TEC", memory);
    EXPECT_FALSE(group->_pHasLoaded());
    int loadedEvents = 0, nextLoaded = 0;
    group->_OnLoaded.Subscribe([&] { ++loadedEvents; });
    group->_OnNextLoaded.Subscribe([&] { ++nextLoaded; });
    auto b = std::make_shared<MemoryBackend>("B");
    // All three requests arrive while the first load is pending. The return to `memory` in the
    // middle is overtaken by the last request, so the group ends on B.
    group->SetBackend(Params::NonDefaultBackend(b, true));
    group->SetBackend(Params::NonDefaultBackend(memory, true));
    group->SetBackend(Params::NonDefaultBackend(b, true));
    while (!memory->pending.empty()) memory->Release();
    EXPECT_TRUE(group->_pHasLoaded());
    EXPECT_EQ(group->_pBackendParams().ToString(), "B");
    // Subscribers see one load, for the final state; the load that was overtaken raises no event
    // of its own.
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_EQ(nextLoaded, 1);
}

TEST_F(GroupTest, AFailedLoadDoesNotHoldUpTheSwitchesBehindIt) {
    auto group = Make("TEC", memory);
    group->SetInt("coins", 4);
    auto broken = std::make_shared<MemoryBackend>("Broken");
    broken->loadSucceeds = false;
    // The answer is held back so that the next switch is requested while this one is still under
    // way and has to queue.
    broken->answerLater = true;
    group->SetBackend(Params::NonDefaultBackend(broken, true));
    auto last = std::make_shared<MemoryBackend>("Last");
    group->SetBackend(Params::NonDefaultBackend(last, true));
    broken->Release();
    EXPECT_TRUE(HasError(log, "[SaveDataGroup(TEC)] SetBackend.OnLoadResult: False"));
    // The failed switch left the group where it was, so the next one moves its values on from there.
    EXPECT_EQ(group->_pBackendParams().ToString(), "Last");
    EXPECT_EQ(last->GetInt("TEC_coins", 0), 4);
    EXPECT_FALSE(memory->HasKey("TEC_coins"));
    EXPECT_TRUE(group->_pHasLoaded());
}

TEST_F(GroupTest, AMigrationWaitsForTheOldBackendToBeReachable) {
    auto group = Make("TEC", memory);
    group->SetInt("coins", 3);
    // The values have to be read from the old backend, so while it is unreachable the switch can
    // only be started, not finished.
    memory->accessible = false;
    auto next = std::make_shared<MemoryBackend>("Next");
    group->SetBackend(Params::NonDefaultBackend(next, true));
    EXPECT_TRUE(group->_pIsMigrating());
    EXPECT_FALSE(group->_pHasLoaded());
    // A switch asked for meanwhile waits for it.
    auto last = std::make_shared<MemoryBackend>("Last");
    group->SetBackend(Params::NonDefaultBackend(last, true));
    // Becoming reachable completes the first migration and then the queued switch, so the value
    // goes from `memory` through `next` to `last`.
    memory->SetAccessible(true);
    EXPECT_FALSE(group->_pIsMigrating());
    EXPECT_TRUE(group->_pHasLoaded());
    EXPECT_EQ(last->GetInt("TEC_coins", 0), 3);
    // The group stopped listening once the old backend was available; a listener left here would
    // tie the backend to a group that has moved away.
    EXPECT_TRUE(memory->listeners.empty());
}

TEST_F(GroupTest, CopiesWriteToAnotherBackendOrReadFromIt) {
    auto group = Make("TEC", memory);
    group->SetInt("a", 1);
    group->SetInt("b", 2);
    group->SetDouble("d", 0.1);
    auto other = std::make_shared<MemoryBackend>("Other");
    // The second argument turns the prefix off for the target, so keys and list arrive there as
    // "a" and "SDGKLK". Unlike a switch, the copy leaves the source and the group's backend as
    // they were.
    group->CopyTo(other, false);
    EXPECT_EQ(other->GetInt("a", 0), 1);
    EXPECT_EQ(other->GetDouble("d", 0), 0.1);
    EXPECT_EQ(Text(*other, "SDGKLK"), "a:INT;SDGKLK:STRING;b:INT;d:DOUBLE");
    EXPECT_EQ(memory->GetInt("TEC_a", 0), 1);

    other->SetInt("a", 10);
    other->DeleteKey("b");
    // Only what the other backend holds is taken over: "a" becomes 10, while "b", deleted there,
    // keeps the group's own 2.
    group->CopyFrom(other, false);
    EXPECT_EQ(group->GetInt("a", 0), 10);
    EXPECT_EQ(group->GetInt("b", 0), 2);
}
