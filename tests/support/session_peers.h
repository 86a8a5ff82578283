#pragma once
// Several session peers in one process, each a runner of its own on one relay: in process, through a link that
// adds delay and jitter, or over a real server's WebSocket. Programs that use it link the app and the server. A peer
// records what its runner reported, and the "Counter" template is a networked object with a number, a text and two
// remote calls.
#include "app/relay_link.h"
#include "backend/relay/relay.h"
#include "platform/base/random.h"
#include "platform/cloud/cloud_realtime.h"
#include "platform/http/http.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/session/network_behaviour.h"
#include "platform/session/session_runner.h"
#include "platform/session/session_transport.h"
#include "support/frames.h"

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class Counter : public NetworkBehaviour {
public:
    static constexpr int kNumber = 0;
    static constexpr int kName = 1;

    int WordCount() const override { return 1 + kTextWords; }
    void Spawned() override {
        RegisterRpc("Rpc_Hit", RpcSources::All, RpcTargets::StateAuthority,
                    [this](const JsonNode& args, PlayerRef sender) { hits.emplace_back(sender, Arg(args)); });
        RegisterRpc("Rpc_Say", RpcSources::StateAuthority, RpcTargets::All,
                    [this](const JsonNode& args, PlayerRef sender) { said.emplace_back(sender, Arg(args)); });
        ++spawned;
    }
    void Despawned() override { ++despawned; }
    void OnNetworkChanged(const std::vector<int>& words) override { changes.push_back(words); }
    void StateAuthorityChanged() override { ++authorityChanges; }
    void FixedUpdateNetwork() override { ++ticks; }

    static int Arg(const JsonNode& args) {
        JsonPtr first = args.Count() ? args.At(0) : nullptr;
        return first && first->IsInt() ? first->Int() : -1;
    }

    int spawned = 0, despawned = 0, authorityChanges = 0, ticks = 0;
    std::vector<std::vector<int>> changes;
    std::vector<std::pair<PlayerRef, int>> hits, said;
};

// Holds every frame each way until its time has come: a fixed delay plus a random part, in order.
class LaggyLink : public SessionTransport {
public:
    LaggyLink(std::unique_ptr<SessionTransport> inner, double delay, double jitter, std::uint32_t seed)
        : _inner(std::move(inner)), _delay(delay), _jitter(jitter), _random(seed) {}

    void Send(std::string frame) override {
        _out.push_back({Due(_lastOut), std::move(frame)});
        Pump();
    }
    void Receive(std::vector<std::string>& frames) override {
        Pump();
        while (!_in.empty() && _in.front().due <= Clock::Current().RealSeconds()) {
            frames.push_back(std::move(_in.front().frame));
            _in.pop_front();
        }
    }
    bool IsOpen() const override { return _inner->IsOpen() || !_in.empty(); }
    std::string Error() const override { return _inner->Error(); }

private:
    struct Held {
        double due;
        std::string frame;
    };
    double Due(double& last) {
        const double due = Clock::Current().RealSeconds() + _delay + _random.NextDouble() * _jitter;
        last = std::max(last, due);
        return last;
    }
    void Pump() {
        const double now = Clock::Current().RealSeconds();
        while (!_out.empty() && _out.front().due <= now) {
            _inner->Send(std::move(_out.front().frame));
            _out.pop_front();
        }
        std::vector<std::string> arrived;
        _inner->Receive(arrived);
        for (std::string& frame : arrived) _in.push_back({Due(_lastIn), std::move(frame)});
    }

    std::unique_ptr<SessionTransport> _inner;
    double _delay, _jitter;
    RandomGenerator _random;
    std::deque<Held> _out, _in;
    double _lastOut = 0, _lastIn = 0;
};

struct Peer : SessionRunner::Callbacks {
    explicit Peer(std::string name) {
        object = &SceneObject::Create(std::move(name));
        runner = &object->AddComponent<SessionRunner>();
        runner->AddCallbacks(*this);
    }
    void OnPlayerJoined(PlayerRef player) override { joined.push_back(player); }
    void OnPlayerLeft(PlayerRef player) override { left.push_back(player); }
    void OnSessionListUpdated(const std::vector<SessionInfo>& sessions) override { lists.push_back(sessions); }
    void OnShutdown(ShutdownReason reason) override { shutdowns.push_back(reason); }
    void OnHostMigration() override { ++migrations; }
    void OnDisconnectedFromServer() override { ++disconnects; }

    SessionRunner::Done Record() {
        return [this](const SessionResult& result) { results.push_back(result); };
    }
    Counter* Find(std::int64_t id) const { return dynamic_cast<Counter*>(runner->FindObject(id)); }

    SceneObject* object = nullptr;
    SessionRunner* runner = nullptr;
    std::vector<PlayerRef> joined, left;
    std::vector<std::vector<SessionInfo>> lists;
    std::vector<ShutdownReason> shutdowns;
    std::vector<SessionResult> results;
    int migrations = 0, disconnects = 0;
};

class SessionTest : public FramesTest {
protected:
    SessionTest() {
        Templates::Register("Counter", [](SceneObject& root) { root.AddComponent<Counter>(); });
        SessionTransports::SetConnector([this] { return Link(); });
    }
    ~SessionTest() override { SessionTransports::SetConnector({}); }

    virtual std::unique_ptr<SessionTransport> Link() {
        auto link = std::make_unique<RelayLink>(relay);
        if (delay <= 0 && jitter <= 0) return link;
        return std::make_unique<LaggyLink>(std::move(link), delay, jitter, seed++);
    }

    std::unique_ptr<Peer> MakePeer(std::string name) { return std::make_unique<Peer>(std::move(name)); }
    // Steps frames until the condition holds, for at most `seconds`.
    bool Until(const std::function<bool()>& condition, double seconds = 5) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }
    // Steps real frames a few milliseconds apart, the web and realtime polls with them, until the condition holds,
    // for at most `seconds`: for peers on a real server, whose sockets keep real time.
    bool Wait(const std::function<bool()>& condition, double seconds = 5) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            engine.RunFrame();
            Http::Poll();
            CloudRealtime::Poll();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
        return false;
    }
    // The shortest whole match over a relay: the host makes a room of two, the guest finds it in the lobby and joins,
    // and a call crosses from the guest to the host's shared object. `wait` steps until its condition holds.
    void MeetAndCall(const std::string& room, const std::function<bool(const std::function<bool()>&)>& wait) {
        auto host = MakePeer("Host"), guest = MakePeer("Guest");
        guest->runner->JoinSessionLobby("", guest->Record());
        ASSERT_TRUE(wait([&] { return guest->runner->IsInLobby(); }));
        host->runner->StartGame(Room(room, SessionStartHow::CreateOnly, 2), host->Record());
        ASSERT_TRUE(wait([&] { return !guest->lists.empty() && !guest->lists.back().empty(); }));
        guest->runner->StartGame(Room(guest->lists.back().front().name, SessionStartHow::JoinOnly, 2), guest->Record());
        ASSERT_TRUE(wait([&] { return guest->runner->IsRunning() && host->runner->ActivePlayers().size() == 2; }));
        auto* match = static_cast<Counter*>(host->runner->Spawn("Counter", nullptr, true));
        ASSERT_TRUE(wait([&] { return guest->Find(match->ObjectId()); }));
        guest->Find(match->ObjectId())->Rpc("Rpc_Hit", Json::Parse("[1]"));
        ASSERT_TRUE(wait([&] { return match->hits.size() == 1; }));
    }

    static StartGameArgs Room(std::string name, SessionStartHow how = SessionStartHow::JoinOrCreate, int max = 4) {
        return {.how = how, .sessionName = std::move(name), .playerCount = max, .properties = {{"MP_GR", 1}}};
    }

    Relay relay{RelaySettings{}, *clock};
    double delay = 0, jitter = 0;
    std::uint32_t seed = 1;
};
