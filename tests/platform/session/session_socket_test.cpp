// Peers on a real server's WebSocket, on the real clock: the same relay behind a socket.
#include "backend/accounts/accounts.h"
#include "backend/backend.h"
#include "server/server.h"
#include "support/session_peers.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

class SocketTest : public SessionTest {
protected:
    SocketTest() {
        Clock::Install(realClock);
        backend = Backend::Open({.database = (folder / "backend.sqlite").string()}, *realClock);
        server = std::make_unique<Server>(*backend, ServerSettings{.stopOnSignals = false});
        EXPECT_TRUE(server->Start());
        thread = std::thread([this] { server->Run(); });
        url = "http://127.0.0.1:" + std::to_string(server->Port()) + "/";
    }
    ~SocketTest() override {
        server->Stop();
        thread.join();
    }
    // Each link is a player of its own, signed in as the server asks of every session socket.
    std::unique_ptr<SessionTransport> Link() override {
        return SessionTransports::OpenWebSocket(url, backend->AccountsService().SignInAnonymously().value.token);
    }

    std::shared_ptr<SystemClock> realClock = std::make_shared<SystemClock>();
    TempFolder folder;
    std::unique_ptr<Backend> backend;
    std::unique_ptr<Server> server;
    std::thread thread;
    std::string url;
};

TEST_F(SocketTest, PeersMeetPlayAndPartOverTheServer) {
    auto host = MakePeer("Host"), guest = MakePeer("Guest");
    guest->runner->JoinSessionLobby("", guest->Record());
    ASSERT_TRUE(Wait([&] { return guest->runner->IsInLobby(); }));
    host->runner->StartGame(Room("NET", SessionStartHow::CreateOnly, 2), host->Record());
    ASSERT_TRUE(Wait([&] { return !guest->lists.empty() && !guest->lists.back().empty(); }));
    guest->runner->StartGame(Room(guest->lists.back().front().name, SessionStartHow::JoinOnly, 2), guest->Record());
    ASSERT_TRUE(Wait([&] { return guest->runner->IsRunning() && host->runner->ActivePlayers().size() == 2; }));

    auto* match = static_cast<Counter*>(host->runner->Spawn("Counter", nullptr, true));
    ASSERT_TRUE(Wait([&] { return guest->Find(match->ObjectId()); }));
    Counter* copy = guest->Find(match->ObjectId());
    copy->Rpc("Rpc_Hit", Json::Parse("[1]"));
    ASSERT_TRUE(Wait([&] { return match->hits.size() == 1; }));
    match->SetWord(Counter::kNumber, 5);
    ASSERT_TRUE(Wait([&] { return copy->Word(Counter::kNumber) == 5; }));
    // Real time on a busy machine: each clock is set from its own probes, a few ticks apart at most.
    EXPECT_LE(std::abs(host->runner->Tick() - guest->runner->Tick()), 12);
    EXPECT_GT(guest->runner->GetPlayerRtt(guest->runner->LocalPlayer()), 0.0);

    // The master goes: the guest carries the match on.
    host->runner->Shutdown();
    ASSERT_TRUE(Wait([&] { return guest->runner->IsMasterClient(); }));
    EXPECT_TRUE(copy->HasStateAuthority());

    // The server stops: the guest's session ends, never hangs.
    server->Stop();
    ASSERT_TRUE(Wait([&] { return !guest->shutdowns.empty(); }, 8));
    EXPECT_FALSE(guest->runner->IsRunning());
}

}  // namespace
