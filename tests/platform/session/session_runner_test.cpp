// Peers of one relay in this process: the lobby and its lists, sessions by name, objects and their state, remote
// calls and who may send them, the master's hand-over, the session clock, and peers that go silent or misbehave.
#include "support/session_peers.h"

#include <gtest/gtest.h>

namespace {

// A peer that speaks the relay's wire by hand, to send what a runner never would.
struct RawPeer {
    // The two callbacks hold this object's address, so a RawPeer has to stay where it was built
    // until its destructor has run.
    explicit RawPeer(Relay& r) : relay(r) {
        peer = relay.Connect([this](const std::string& frame) { frames.push_back(frame); }, [this] { closed = true; });
    }
    // Runs for a peer the relay has already closed as well, as happens to each of the rubbish
    // senders.
    ~RawPeer() { relay.Disconnect(peer); }
    // Searches the raw text of every frame heard so far, so a part such as "reason":"idle" has to
    // match the relay's spacing exactly.
    bool Heard(std::string_view part) const {
        return std::any_of(frames.begin(), frames.end(), [&](const std::string& f) { return f.find(part) != f.npos; });
    }
    Relay& relay;
    Relay::PeerId peer = 0;
    std::vector<std::string> frames;
    bool closed = false;
};

class RunnerTest : public SessionTest {
protected:
    // Two peers in one session: the host made it, the guest joined it by name.
    void HostAndGuest() {
        host->runner->StartGame(Room("ROOM", SessionStartHow::CreateOnly), host->Record());
        ASSERT_TRUE(Until([&] { return host->runner->IsRunning(); }));
        guest->runner->StartGame(Room("ROOM", SessionStartHow::JoinOnly), guest->Record());
        // Both sides are waited for: the guest may be running before the host has heard of the new
        // player.
        ASSERT_TRUE(Until([&] { return guest->runner->IsRunning() && host->runner->ActivePlayers().size() == 2; }));
    }

    // Every test gets these two, used or not. Neither counts as a peer of the relay until it
    // starts something: the single-player test expects a PeerCount of 0 with both alive.
    std::unique_ptr<Peer> host = MakePeer("Host");
    std::unique_ptr<Peer> guest = MakePeer("Guest");
};

TEST_F(RunnerTest, TheLobbyListsEverySessionOnEntryAndOnEachChange) {
    guest->runner->JoinSessionLobby("", guest->Record());
    ASSERT_TRUE(Until([&] { return guest->runner->IsInLobby(); }));
    EXPECT_EQ(guest->runner->Lobby()->region, "eu");
    // Entry alone brings one list, empty here. The later waits count on from it: 2 after the
    // session is made, 3 after it is closed.
    ASSERT_EQ(guest->lists.size(), 1u);
    EXPECT_TRUE(guest->lists.back().empty());

    StartGameArgs hidden = Room("HIDDEN");
    // The flag does not keep the session out of the list. It arrives with the entry, and leaving
    // it out of view is up to whoever reads the list.
    hidden.isVisible = false;
    host->runner->StartGame(hidden, host->Record());
    ASSERT_TRUE(Until([&] { return guest->lists.size() == 2; }));
    ASSERT_EQ(guest->lists.back().size(), 1u);
    // Belongs to the second list. The check after closing goes back to lists.back(), because a
    // change brings a new list and leaves this one as it was.
    const SessionInfo& listed = guest->lists.back().front();
    EXPECT_EQ(listed.name, "HIDDEN");
    EXPECT_FALSE(listed.isVisible);
    EXPECT_EQ(listed.playerCount, 1);
    EXPECT_EQ(listed.maxPlayers, 4);
    // The lookup gives a pointer, null when the property is absent, so it is asserted before it is
    // read through.
    ASSERT_NE(FindIntProperty(listed.properties, "MP_GR"), nullptr);
    EXPECT_EQ(*FindIntProperty(listed.properties, "MP_GR"), 1);

    host->runner->SetSessionOpen(false);
    ASSERT_TRUE(Until([&] { return guest->lists.size() == 3; }));
    EXPECT_FALSE(guest->lists.back().front().isOpen);

    // A closed session turns joiners away; leaving the lobby for it keeps the runner usable.
    guest->runner->StartGame(Room("HIDDEN", SessionStartHow::JoinOnly), guest->Record());
    // The same recorder took the lobby's result first, so the refused start is the second entry.
    ASSERT_TRUE(Until([&] { return guest->results.size() == 2; }));
    EXPECT_FALSE(guest->results.back().ok);
    EXPECT_FALSE(guest->runner->IsRunning());
}

TEST_F(RunnerTest, CreatingARoomNeverJoinsAnotherOfTheSameName) {
    HostAndGuest();
    auto third = MakePeer("Third");
    third->runner->StartGame(Room("ROOM", SessionStartHow::CreateOnly), third->Record());
    ASSERT_TRUE(Until([&] { return !third->results.empty(); }));
    EXPECT_FALSE(third->results.back().ok);
    // The failed attempt must leave the running session untouched: still the host and the guest.
    EXPECT_EQ(host->runner->ActivePlayers().size(), 2u);
    // Join-or-create enters it; a fourth is turned away once it is full.
    StartGameArgs small = Room("PAIR", SessionStartHow::JoinOrCreate, 2);
    // The runner whose start was just refused is used again, so a refusal must not leave it stuck.
    third->runner->StartGame(small, third->Record());
    auto fourth = MakePeer("Fourth");
    fourth->runner->StartGame(small, fourth->Record());
    auto fifth = MakePeer("Fifth");
    ASSERT_TRUE(Until([&] { return fourth->runner->IsRunning(); }));
    // Started only once the fourth is running, so that both places of PAIR are taken and the
    // refusal has to fall on the fifth.
    fifth->runner->StartGame(small, fifth->Record());
    ASSERT_TRUE(Until([&] { return !fifth->results.empty(); }));
    EXPECT_FALSE(fifth->results.back().ok);
    EXPECT_EQ(third->runner->ActivePlayers().size(), 2u);
}

TEST_F(RunnerTest, JoiningSpawnsTheObjectsThereAndReportsThePlayersInTheSameFrame) {
    host->runner->StartGame(Room("ROOM"), host->Record());
    ASSERT_TRUE(Until([&] { return host->runner->IsRunning(); }));
    // The callback fills in the first state before the object is announced, so a peer that joins
    // later must find 41 and the name already there when its copy spawns.
    auto* made = static_cast<Counter*>(host->runner->Spawn("Counter", [](NetworkBehaviour& b) {
        b.SetWord(Counter::kNumber, 41);
        b.SetTextWords(Counter::kName, "Zoë the quick");
    }));
    ASSERT_NE(made, nullptr);
    // The owner's own spawn hook has run by the time Spawn returns, with no frame in between.
    EXPECT_EQ(made->spawned, 1);
    // Lets the spawn reach the relay before the guest asks to join, so the object is already part
    // of the session it enters.
    Frames(2);

    // Set inside the result callback on purpose. A check after the wait would also pass if the
    // object or the players turned up some frames later. It stays false if the callback never
    // runs.
    bool sawInOneFrame = false;
    guest->runner->StartGame(Room("ROOM"), [&](const SessionResult& result) {
        Counter* copy = guest->Find(made->ObjectId());
        // The test for a null copy comes before the reads through it. The joined list must hold
        // the host first and then the guest itself, with nobody twice.
        sawInOneFrame =
            result.ok && copy && copy->spawned == 1 && copy->Word(Counter::kNumber) == 41 &&
            copy->TextWords(Counter::kName) == "Zoë the quick" &&
            guest->joined == std::vector<PlayerRef>{host->runner->LocalPlayer(), guest->runner->LocalPlayer()};
    });
    ASSERT_TRUE(Until([&] { return guest->runner->IsRunning(); }));
    EXPECT_TRUE(sawInOneFrame);
    EXPECT_EQ(guest->runner->MasterPlayer(), host->runner->LocalPlayer());
    EXPECT_TRUE(host->runner->IsMasterClient());
    EXPECT_FALSE(guest->runner->IsMasterClient());
}

TEST_F(RunnerTest, OnlyTheOwnerWritesAndHooksRunOnEveryPeerAfterAWholeUpdate) {
    HostAndGuest();
    auto* mine = static_cast<Counter*>(host->runner->Spawn("Counter"));
    ASSERT_TRUE(Until([&] { return guest->Find(mine->ObjectId()); }));
    Counter* theirs = guest->Find(mine->ObjectId());

    mine->SetWord(Counter::kNumber, 7);
    mine->SetTextWords(Counter::kName, "AB");
    EXPECT_TRUE(mine->changes.empty());  // not before the runner's update ends
    ASSERT_TRUE(Until([&] { return !theirs->changes.empty(); }));
    // Two setters were called, yet the hook ran once: changes are gathered and reported together
    // when the update ends.
    ASSERT_EQ(mine->changes.size(), 1u);
    // Four word indexes: one from SetWord, and the other three from writing the two-letter name.
    EXPECT_EQ(mine->changes[0], (std::vector<int>{0, 1, 2, 3}));
    ASSERT_EQ(theirs->changes.size(), 1u);
    EXPECT_EQ(theirs->changes[0], mine->changes[0]);
    EXPECT_EQ(theirs->TextWords(Counter::kName), "AB");

    // Refused on the calling peer by an exception, so a wrong write shows up where it was made.
    EXPECT_THROW(theirs->SetWord(Counter::kNumber, 8), ProgrammingError);
    EXPECT_THROW(guest->runner->Despawn(*theirs), ProgrammingError);

    // A write forged on the wire for someone else's object goes nowhere.
    RawPeer raw(relay);
    // The raw peer joins first, so its forged write comes from a real member of the session and
    // fails on ownership, not for want of a session.
    relay.Receive(raw.peer, R"({"t":"start","name":"ROOM","max":4,"how":"join"})");
    relay.Receive(raw.peer, R"({"t":"state","id":)" + std::to_string(mine->ObjectId()) + R"(,"w":[[0,666]]})");
    // Nothing is expected to happen, so there is no condition to wait for. A few frames give a
    // forwarded write time to show.
    Frames(5);
    EXPECT_EQ(theirs->Word(Counter::kNumber), 7);
    EXPECT_EQ(mine->Word(Counter::kNumber), 7);
}

TEST_F(RunnerTest, RemoteCallsReachTheirReceiversFromTheSendersAllowedToSendThem) {
    HostAndGuest();
    auto* mine = static_cast<Counter*>(host->runner->Spawn("Counter"));
    ASSERT_TRUE(Until([&] { return guest->Find(mine->ObjectId()); }));
    Counter* theirs = guest->Find(mine->ObjectId());

    // Any peer may hit it; only the owner hears that.
    EXPECT_TRUE(theirs->Rpc("Rpc_Hit", Json::Parse("[3]")));
    EXPECT_TRUE(mine->Rpc("Rpc_Hit", Json::Parse("[4]")));  // its own sender is a receiver: at once
    // The guest called first with 3, but that call is still on its way. The host's own 4 ran
    // inside Rpc, so it is the only hit so far.
    EXPECT_EQ(mine->hits, (std::vector<std::pair<PlayerRef, int>>{{host->runner->LocalPlayer(), 4}}));
    // Only the owner may speak, and everybody hears it, the sender at once.
    EXPECT_FALSE(theirs->Rpc("Rpc_Say", Json::Parse("[5]")));
    EXPECT_TRUE(mine->Rpc("Rpc_Say", Json::Parse("[6]")));
    EXPECT_EQ(mine->said.size(), 1u);
    ASSERT_TRUE(Until([&] { return mine->hits.size() == 2 && !theirs->said.empty(); }));
    // The guest's 3 comes second, and the sender recorded with it is the guest, not the owner that
    // received it.
    EXPECT_EQ(mine->hits[1], std::make_pair(guest->runner->LocalPlayer(), 3));
    // The guest sent a hit but is no receiver of one, so its copy records none, not even its own.
    EXPECT_TRUE(theirs->hits.empty());
    EXPECT_EQ(theirs->said, (std::vector<std::pair<PlayerRef, int>>{{host->runner->LocalPlayer(), 6}}));

    // A member forging the owner's call is stamped with its own number, so the receivers drop it.
    RawPeer raw(relay);
    relay.Receive(raw.peer, R"({"t":"start","name":"ROOM","max":4,"how":"join"})");
    relay.Receive(raw.peer, R"({"t":"rpc","id":)" + std::to_string(mine->ObjectId()) +
                                R"(,"m":"Rpc_Say","to":"others","a":[99]})");
    Frames(5);
    // Still just the host's 6; the forged 99 was not added.
    EXPECT_EQ(theirs->said.size(), 1u);
}

TEST_F(RunnerTest, ANewMasterTakesTheSharedObjectsAndTheLeaversOwnGo) {
    HostAndGuest();
    auto* match = static_cast<Counter*>(host->runner->Spawn("Counter", nullptr, true));
    auto* record = static_cast<Counter*>(host->runner->Spawn("Counter"));
    // Refused with a null result where writing another's object throws, so callers have to check
    // what Spawn returns.
    EXPECT_EQ(guest->runner->Spawn("Counter", nullptr, true), nullptr);  // shared objects are the master's
    ASSERT_TRUE(Until([&] { return guest->runner->Objects().size() == 2; }));
    // Ids and the player number are copied while the host still runs; after its shutdown the test
    // looks at the guest's objects alone.
    const std::int64_t matchId = match->ObjectId(), recordId = record->ObjectId();
    Counter* copy = guest->Find(matchId);
    ASSERT_NE(guest->Find(recordId), nullptr);
    // The clock has to be well past its start, or a new master that began again from 0 could still
    // pass the tick check below.
    ASSERT_TRUE(Until([&] { return guest->runner->Tick() > 30; }));
    const int tickBefore = guest->runner->Tick();
    const PlayerRef hostPlayer = host->runner->LocalPlayer();

    host->runner->Shutdown();
    ASSERT_TRUE(Until([&] { return guest->runner->IsMasterClient(); }));
    // The record was the host's own and leaves with it, while the shared match stays.
    EXPECT_EQ(guest->Find(recordId), nullptr);
    // The same pointer, not just the same id: the object is kept and changes hands, so references
    // to it held by game code survive the hand-over.
    ASSERT_EQ(guest->Find(matchId), copy);
    EXPECT_TRUE(copy->HasStateAuthority());
    EXPECT_EQ(copy->authorityChanges, 1);
    EXPECT_EQ(guest->migrations, 1);
    EXPECT_EQ(guest->left, std::vector<PlayerRef>{hostPlayer});
    copy->SetWord(Counter::kNumber, 12);  // the new master writes it now
    Frames(1);
    // Session time must not run backwards when the master changes.
    EXPECT_GE(guest->runner->Tick(), tickBefore);
    ASSERT_EQ(host->shutdowns, std::vector<ShutdownReason>{ShutdownReason::Ok});
    EXPECT_FALSE(host->runner->IsRunning());
}

TEST_F(RunnerTest, TheSessionClockRunsAtSixtyTicksASecondOnEveryPeer) {
    HostAndGuest();
    Frames(120);
    const int hostTick = host->runner->Tick(), guestTick = guest->runner->Tick();
    // Frames spent on starting and joining count too, which puts the tick past the 120 run here.
    EXPECT_GT(hostTick, 120);
    EXPECT_LE(std::abs(hostTick - guestTick), 2);
    RunSeconds(1);
    EXPECT_NEAR(host->runner->Tick() - hostTick, 60, 1);
    auto* counter = static_cast<Counter*>(host->runner->Spawn("Counter"));
    Frames(30);
    // An object's ticks count from its spawn, not from the session's start: about 30 after 30
    // frames, however old the session is.
    EXPECT_NEAR(counter->ticks, 30, 1);
}

TEST_F(RunnerTest, ASilentPeerIsDroppedAfterAboutFiveSeconds) {
    HostAndGuest();
    RawPeer raw(relay);
    // The last thing this peer sends. From here on it is silent, and the idle time runs.
    relay.Receive(raw.peer, R"({"t":"start","name":"ROOM","max":4,"how":"join"})");
    ASSERT_TRUE(Until([&] { return host->runner->ActivePlayers().size() == 3; }));
    // The limit is bracketed: at 4.5 seconds the peer must still be connected, and at 6 it must be
    // gone.
    RunSeconds(4.5);
    EXPECT_FALSE(raw.closed);
    RunSeconds(1.5);
    EXPECT_TRUE(raw.closed);
    EXPECT_TRUE(raw.Heard(R"("reason":"idle")"));
    ASSERT_TRUE(Until([&] { return host->runner->ActivePlayers().size() == 2; }));
    // The runners ping, so they stay.
    RunSeconds(10);
    // Ten more seconds is twice the limit that dropped the raw peer.
    EXPECT_TRUE(guest->runner->IsRunning());
    EXPECT_EQ(relay.PeerCount(), 2u);
}

TEST_F(RunnerTest, APeerSendingRubbishOrFloodingIsDropped) {
    HostAndGuest();
    const char* rubbish[] = {
        "not json",
        "[]",
        R"({"t":"fly"})",
        R"({"t":"state","id":1,"w":[[500,1]]})",
        R"({"t":"state","id":1,"w":[[0,4294967296]]})",
        R"({"t":"start","name":"X","max":99,"how":"join"})",
        R"({"t":"start","name":"X\u0000","max":2,"how":"join"})",
        R"({"t":"spawn","id":1,"tpl":"../x","words":[]})",
        R"({"t":"rpc","id":1,"m":"Rpc_Hit","to":"everyone"})",
    };
    for (const char* frame : rubbish) {
        // A fresh connection for each frame, because the one before has been closed.
        RawPeer raw(relay);
        relay.Receive(raw.peer, frame);
        // Closing happens inside Receive, so no frame has to run before the check.
        EXPECT_TRUE(raw.closed) << frame;
    }
    RawPeer flood(relay);
    // Each ping is well formed, so only their number can be at fault. No frame runs between them,
    // and the bound of 1000 ends the loop if the relay never closes the peer.
    for (int i = 0; i < 1000 && !flood.closed; ++i) relay.Receive(flood.peer, R"({"t":"ping","n":1})");
    EXPECT_TRUE(flood.closed);
    EXPECT_TRUE(flood.Heard("too_many_requests"));
    // The flooding peer is still in scope, so a count of 2 shows that the relay removed it by
    // itself, without waiting for the destructor.
    EXPECT_EQ(relay.PeerCount(), 2u);
    EXPECT_TRUE(host->runner->IsRunning());
}

TEST_F(RunnerTest, ALostRelayShutsTheSessionDownAsATimeOut) {
    HostAndGuest();
    host->runner->Spawn("Counter");
    ASSERT_TRUE(Until([&] { return guest->runner->Objects().size() == 1; }));
    // The relay lets everyone go at once, as a server that stops does.
    relay.Sweep();
    // Time jumps without any frames, so neither runner gets to ping. Ten seconds is past the idle
    // limit, and the next sweep drops both.
    clock->Advance(10);
    relay.Sweep();
    ASSERT_TRUE(Until([&] { return !guest->shutdowns.empty() && !host->shutdowns.empty(); }));
    // A runner that loses its link reports a different reason from one that was told to shut down,
    // which gets Ok.
    EXPECT_EQ(guest->shutdowns.front(), ShutdownReason::CloudTimeout);
    EXPECT_FALSE(guest->runner->IsRunning());
    EXPECT_TRUE(guest->runner->Objects().empty());
}

TEST_F(RunnerTest, ASinglePlayerSessionNeverLeavesTheDevice) {
    host->runner->StartGame({.gameMode = SessionGameMode::Single, .sessionName = "SOLO", .playerCount = 4},
                            host->Record());
    ASSERT_TRUE(Until([&] { return host->runner->IsRunning(); }));
    // The only player is the master, which is what allows the shared spawn below.
    EXPECT_TRUE(host->runner->IsMasterClient());
    auto* counter = static_cast<Counter*>(host->runner->Spawn("Counter", nullptr, true));
    counter->SetWord(Counter::kNumber, 3);
    EXPECT_TRUE(counter->Rpc("Rpc_Say", Json::Parse("[1]")));
    Frames(2);
    // Change hooks and remote calls work as they do in a shared session, though nothing is sent.
    EXPECT_EQ(counter->changes.size(), 1u);
    EXPECT_EQ(counter->said.size(), 1u);
    EXPECT_EQ(relay.PeerCount(), 0u);
    auto done = host->runner->Shutdown();
    // The handle from Shutdown is checked one frame later, so the shutdown may use that frame to
    // finish.
    Frames(1);
    EXPECT_TRUE(done->IsDone());
    EXPECT_EQ(host->shutdowns, std::vector<ShutdownReason>{ShutdownReason::Ok});
}

}  // namespace

namespace {

// Up to 300 ms each way, in order: every call arrives once and in the order it was sent, and every peer ends
// with the state the owner wrote.
TEST_F(RunnerTest, DelayAndJitterKeepEveryFrameAndItsOrder) {
    // A fixed 50 ms plus as much as 250 ms that varies makes the 300 ms above. The peers are made
    // after this is set; the fixture's host and guest take no part.
    delay = 0.05;
    jitter = 0.25;
    std::vector<std::unique_ptr<Peer>> peers;
    for (int i = 0; i < 4; ++i) peers.push_back(MakePeer("Peer" + std::to_string(i)));
    peers[0]->runner->StartGame(Room("LAG"), peers[0]->Record());
    ASSERT_TRUE(Until([&] { return peers[0]->runner->IsRunning(); }));
    // Spawned by the first peer before the others join, so it owns the board: it receives every
    // hit and is the one that may speak.
    auto* board = static_cast<Counter*>(peers[0]->runner->Spawn("Counter", nullptr, true));
    for (int i = 1; i < 4; ++i)
        peers[static_cast<size_t>(i)]->runner->StartGame(Room("LAG"), peers[static_cast<size_t>(i)]->Record());
    // Calls start only when every peer has its copy, since the loop below uses what Find returns
    // without a check.
    ASSERT_TRUE(Until(
        [&] { return std::all_of(peers.begin(), peers.end(), [&](auto& p) { return p->Find(board->ObjectId()); }); }));
    for (int round = 0; round < 20; ++round) {
        for (size_t i = 1; i < peers.size(); ++i)
            peers[i]->Find(board->ObjectId())->Rpc("Rpc_Hit", Json::Parse("[" + std::to_string(round) + "]"));
        board->Rpc("Rpc_Say", Json::Parse("[" + std::to_string(round) + "]"));
        board->SetWord(Counter::kNumber, round + 1);
        // Three frames are about 50 ms at sixty a second, far less than the longest delay, so
        // frames of several rounds are under way together and could overtake each other if order
        // were not kept.
        Frames(3);
    }
    ASSERT_TRUE(Until([&] {
        // Three peers times 20 rounds make 60 hits at the owner. Each copy must hear 20 calls, and
        // the last number written is 19 + 1 = 20.
        return board->hits.size() == 60 && std::all_of(peers.begin(), peers.end(), [&](auto& p) {
                   Counter* copy = p->Find(board->ObjectId());
                   return copy->said.size() == 20 && copy->Word(Counter::kNumber) == 20;
               });
    }));
    for (size_t i = 1; i < peers.size(); ++i) {
        std::vector<int> fromPeer;
        // Order is promised for each sender alone. Hits of different peers may mix freely, so they
        // are sorted out by sender before the check.
        for (const auto& [sender, value] : board->hits)
            if (sender == peers[i]->runner->LocalPlayer()) fromPeer.push_back(value);
        ASSERT_EQ(fromPeer.size(), 20u);
        EXPECT_TRUE(std::is_sorted(fromPeer.begin(), fromPeer.end()));
        const std::vector<std::pair<PlayerRef, int>>& said = peers[i]->Find(board->ObjectId())->said;
        for (int round = 0; round < 20; ++round) EXPECT_EQ(said[static_cast<size_t>(round)].second, round);
    }
    // Twelve ticks are a fifth of a second, a wider margin than the 2 ticks allowed when nothing
    // is delayed.
    EXPECT_LE(std::abs(peers[0]->runner->Tick() - peers[3]->runner->Tick()), 12);
}

}  // namespace
