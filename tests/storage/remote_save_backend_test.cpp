/*
 * These tests pin how SaveDataBackend_RemoteSaveSerializedBase orders saves and loads, when its
 * local cache stands in for the remote, and what a change of user does to the data. HeldRemote
 * keeps the callback of a remote call until FinishSave or FinishLoad, so a test can look at what
 * has started and what still waits. SignIn plays the user, and RemoteTest records the outcomes in
 * the order in which callers hear them.
 */
#include "storage/savedata/remote_save_backend.h"
#include "storage_fixture.h"

#include <gtest/gtest.h>

namespace {

using Result = SaveDataBackend_RemoteSaveSerializedBase::ELoadSaveResult;

class SignIn : public IReadOnlySignInService {
public:
    std::string _pServiceName() const override { return "Test"; }
    bool _pIsSignedIn() const override { return signedIn; }
    std::string _pUserId() const override { return userId; }
    Event<>& _pOnSignInStateChanged() override { return changed; }
    // Raises the event after both fields are set, so a listener sees the new user. Tests that
    // write signedIn directly change the state without an event, and the backend has to notice it
    // at its next call.
    void SignInAs(std::string id) {
        signedIn = true;
        userId = std::move(id);
        changed.Raise();
    }

    bool signedIn = true;
    std::string userId = "ann";
    Event<> changed;
};

// A remote store that answers when told to, so that the tests can line operations up behind one another.
class HeldRemote : public SaveDataBackend_RemoteSaveSerializedBase {
public:
    HeldRemote(IReadOnlySignInService* signIn, bool cache)
        : SaveDataBackend_RemoteSaveSerializedBase("Cloud Save", signIn, cache) {}

    void FinishSave(bool success) {
        // The callback is taken out and the slot emptied before the call, because finishing one
        // save may start the next at once and fill pendingSave again. Emptying it afterwards would
        // throw that new callback away.
        auto done = std::move(pendingSave);
        pendingSave = nullptr;
        // Only a successful save changes the remote text, and it does so before the callback, so a
        // load started from there already finds it.
        if (success) stored = sent.back();
        done(success);
    }
    void FinishLoad(bool success) {
        auto done = std::move(pendingLoad);
        pendingLoad = nullptr;
        done(success, success ? stored : std::nullopt);
    }

    std::vector<std::string> sent;
    int remoteLoads = 0;
    int clears = 0;
    NullableText stored;
    DOnRemoteSaveImplResult pendingSave;
    DOnRemoteLoadImplResult pendingLoad;

protected:
    void RemoteSaveImpl(const std::string& serializedData, DOnRemoteSaveImplResult onResult) override {
        sent.push_back(serializedData);
        pendingSave = std::move(onResult);
    }
    void RemoteLoadImpl(DOnRemoteLoadImplResult onResult) override {
        ++remoteLoads;
        pendingLoad = std::move(onResult);
    }
    // Counts the calls only; the cached text in the store is removed by the base class.
    void OnClearCache() override { ++clears; }
};

class RemoteTest : public StoreTest {
protected:
    std::vector<std::string> results;
    // Appends a line such as "first ok" or "first failed", so one vector shows both the result and
    // the order of the answers.
    DOnLoadSaveResult Record(std::string name) {
        return [this, name](bool ok) { results.push_back(name + (ok ? " ok" : " failed")); };
    }
    SignIn signIn;
};

}  // namespace

TEST_F(RemoteTest, SavesInFlightMakeLaterOnesWaitAndOnlyTheNewestTextIsSent) {
    HeldRemote remote(&signIn, false);
    remote.SetInt("coins", 1);
    remote.Save(Record("first"));
    remote.SetInt("coins", 2);
    remote.Save(Record("second"));
    remote.SetInt("coins", 3);
    remote.Save(Record("third"));
    remote.SetInt("coins", 4);
    remote.Save(Record("fourth"));
    ASSERT_EQ(remote.sent.size(), 1u);
    // Finishing the first save starts one more with the buffer as it is now, coins 4; the states
    // with 2 and 3 are not sent. The first caller is not answered yet, as its result now hangs on
    // the newer save. That is why it ends as "first failed" although its own text arrived.
    remote.FinishSave(true);
    EXPECT_TRUE(results.empty()) << "everyone waits for the newer save";
    ASSERT_EQ(remote.sent.size(), 2u);
    EXPECT_EQ(remote.sent[1], "SaveDataBuffer:SIMPLE:coins=INT~4");
    remote.FinishSave(false);
    EXPECT_EQ(results, (std::vector<std::string>{"first failed", "second failed", "third failed", "fourth failed"}));
}

TEST_F(RemoteTest, LoadsShareOneRemoteLoadAndWaitBehindASave) {
    HeldRemote remote(&signIn, false);
    remote.stored = "SaveDataBuffer:SIMPLE:coins=INT~9";
    remote.Load(Record("a"));
    // A load asked for while another is running joins it, so one remote answer serves both
    // callers.
    remote.Load(Record("b"));
    EXPECT_EQ(remote.remoteLoads, 1);
    remote.FinishLoad(true);
    EXPECT_EQ(results, (std::vector<std::string>{"a ok", "b ok"}));
    EXPECT_EQ(remote.GetInt("coins", 0), 9);

    results.clear();
    remote.Save(Record("save"));
    // The load has to wait: run beside the save, it could bring back the older text. remoteLoads
    // goes to 2 only once the save has finished.
    remote.Load(Record("load"));
    EXPECT_EQ(remote.remoteLoads, 1);
    remote.FinishSave(true);
    EXPECT_EQ(results, std::vector<std::string>{"save ok"});
    EXPECT_EQ(remote.remoteLoads, 2);
    remote.FinishLoad(true);
    EXPECT_EQ(results, (std::vector<std::string>{"save ok", "load ok"}));
}

TEST_F(RemoteTest, ASaveWaitsWhileSignedOutAndANewerSaveSupersedesIt) {
    HeldRemote remote(&signIn, false);
    remote.SetInt("coins", 1);
    // The field is written directly and no event is raised, so the backend must check the sign-in
    // state itself on the next call.
    signIn.signedIn = false;
    // Signed out the data has no user: it is set for nobody, so signing in empties it again.
    remote.SetInt("coins", 1);
    remote.Save(Record("waiting"));
    EXPECT_TRUE(remote.sent.empty());
    EXPECT_TRUE(results.empty());

    signIn.signedIn = true;
    // The first write after signing in finds data that belongs to no user. It empties the buffer
    // and fails the waiting save, so coins 1 cannot end up in ann's remote data.
    remote.SetInt("coins", 5);
    EXPECT_EQ(results, std::vector<std::string>{"waiting failed"}) << "the waiting text belonged to nobody";
    remote.Save(Record("newer"));
    remote.FinishSave(true);
    EXPECT_EQ(remote.sent, std::vector<std::string>{"SaveDataBuffer:SIMPLE:coins=INT~5"});
    EXPECT_EQ(results, (std::vector<std::string>{"waiting failed", "newer ok"}));
}

TEST_F(RemoteTest, AFailedLoadFallsBackToTheCacheOnlyWhenItHoldsText) {
    HeldRemote remote(&signIn, true);
    remote.SetInt("coins", 3);
    remote.Save(Record("save"));
    // The cache key is a prefix plus the service name with its space turned into an underscore.
    // The text is written and flushed when Save is called, before the remote has answered.
    EXPECT_EQ(store.GetString("SDBRSSLC_Cloud_Save"), "SaveDataBuffer:SIMPLE:coins=INT~3");
    EXPECT_FALSE(store.HasUnflushedChanges());
    remote.FinishSave(false);
    EXPECT_EQ(results, std::vector<std::string>{"save ok"}) << "the cache stood in";

    remote.SetInt("coins", 4);
    // The buffer holds 4 but the cache still has the 3 from the last save. When the remote load
    // fails, the cached text replaces the buffer and the unsaved 4 is gone.
    remote.Load(Record("load"));
    remote.FinishLoad(false);
    EXPECT_EQ(remote.GetInt("coins", 0), 3);

    // Without a cache there is nothing to fall back on: the load fails and the buffer keeps its 4.
    HeldRemote bare(&signIn, false);
    bare.SetInt("coins", 4);
    results.clear();
    bare.Load(Record("load"));
    bare.FinishLoad(false);
    EXPECT_EQ(results, std::vector<std::string>{"load failed"});
    EXPECT_EQ(bare.GetInt("coins", 0), 4);

    // A cache with no text is no stand-in: the buffer stays and the load fails.
    signIn.SignInAs("bo");
    remote.SetInt("coins", 6);
    EXPECT_FALSE(store.HasKey("SDBRSSLC_Cloud_Save"));
    results.clear();
    remote.Load(Record("load"));
    remote.FinishLoad(false);
    EXPECT_EQ(results, std::vector<std::string>{"load failed"});
    EXPECT_EQ(remote.GetInt("coins", 0), 6);
}

TEST_F(RemoteTest, AnotherPlayerEmptiesTheBufferAndTheCache) {
    HeldRemote remote(&signIn, true);
    // The first write ties the buffer to "ann". Going from no user to a user counts as a change,
    // hence the one clear before any sign-in event.
    remote.SetInt("coins", 3);
    EXPECT_EQ(remote.clears, 1) << "the first user of the run clears too";
    remote.Save(nullptr);
    remote.FinishSave(true);
    signIn.SignInAs("bo");
    EXPECT_FALSE(remote.HasKey("coins"));
    EXPECT_FALSE(store.HasKey("SDBRSSLC_Cloud_Save"));
    EXPECT_EQ(remote.clears, 2);

    // With no sign-in service the backend is accessible and that cannot change, so subscribing
    // throws.
    HeldRemote alone(nullptr, false);
    EXPECT_TRUE(alone._pIsAccessible());
    EXPECT_THROW(alone._pOnAccessibleStateChanged().Subscribe([] {}), ProgrammingError);
    int heard = 0;
    auto id = remote._pOnAccessibleStateChanged().Subscribe([&] { ++heard; });
    signIn.SignInAs("cy");
    // After this the sign-in of "di" must go unheard, which keeps the count at 1, the one call for
    // "cy".
    remote._pOnAccessibleStateChanged().Unsubscribe(id);
    signIn.SignInAs("di");
    EXPECT_EQ(heard, 1);
}
