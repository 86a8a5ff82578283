#pragma once
// The session runner: this device's member of the realtime session layer. It enters the lobby of sessions,
// starts a shared session (creating or joining one by name) or a single-player one that never leaves the
// device, spawns and replicates networked objects, carries remote calls and keeps the session clock. Requests
// complete on a later frame; what happens meanwhile comes through the callbacks, all on the main thread during
// the runner's update.
//
//     runner.AddCallbacks(*this);
//     runner.JoinSessionLobby("", [this](const SessionResult& r) { if (r.ok) ... });
//     runner.StartGame({.sessionName = "SAM37", .playerCount = 2, .properties = props},
//                      [this](const SessionResult& r) { ... });
//     NetworkBehaviour* record = runner.Spawn("NetworkPlayer", [](NetworkBehaviour& b) { ... });
//
// The session clock counts 60 ticks a second from the session's start, in real time whatever the game's time
// scale, above 0 and never falling; a new master carries on from it. On joining, within one frame, the objects
// already there spawn, the local player is reported and the start completes. The runner pings the relay every
// second and takes a relay silent for 5 s as a lost connection, which shuts the runner down with the connection
// time-out. After a shutdown the runner may start again.
#include "platform/scene/async_operation.h"
#include "platform/scene/component.h"
#include "platform/session/session_types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class NetworkBehaviour;
class SessionTransport;
class JsonNode;

namespace SessionWire {
struct Message;
}

class SessionRunner : public Component {
public:
    static constexpr int kTickRate = 60;
    static constexpr double kSilenceSeconds = 5;
    static constexpr double kPingSeconds = 1;

    struct Callbacks {
        virtual ~Callbacks() = default;
        virtual void OnConnectedToServer() {}
        virtual void OnDisconnectedFromServer() {}
        virtual void OnConnectFailed(const std::string& reason) { (void)reason; }
        virtual void OnPlayerJoined(PlayerRef player) { (void)player; }
        virtual void OnPlayerLeft(PlayerRef player) { (void)player; }
        virtual void OnSessionListUpdated(const std::vector<SessionInfo>& sessions) { (void)sessions; }
        virtual void OnShutdown(ShutdownReason reason) { (void)reason; }
        virtual void OnHostMigration() {}
    };
    using Done = std::function<void(const SessionResult& result)>;
    using Fill = std::function<void(NetworkBehaviour& behaviour)>;

    SessionRunner();
    ~SessionRunner() override;

    void AddCallbacks(Callbacks& callbacks);
    void RemoveCallbacks(Callbacks& callbacks);

    // --- Requests ---
    // Enters the lobby of the relay's region, or of `region`; the session list follows at once and on each change.
    void JoinSessionLobby(const std::string& region, Done done);
    void StartGame(StartGameArgs args, Done done);
    // Leaves the session and the relay. Complete once the shutdown callback has run, on a later frame; with
    // `destroyGameObject` the runner's object is destroyed then.
    std::shared_ptr<AsyncOperation> Shutdown(ShutdownReason reason = ShutdownReason::Ok,
                                             bool destroyGameObject = false);
    // The master opens, closes, shows or hides the session; others are ignored.
    void SetSessionOpen(bool open);
    void SetSessionVisible(bool visible);

    // --- State ---
    bool IsRunning() const { return _phase == Phase::InSession; }
    bool IsShutdown() const { return _phase == Phase::Idle || _phase == Phase::ShuttingDown; }
    bool IsConnected() const;
    bool IsInLobby() const { return _phase == Phase::InLobby; }
    bool IsSinglePlayer() const { return _mode == SessionGameMode::Single; }
    // The server of a single-player session, or the master of a shared one.
    bool IsMasterClient() const;
    PlayerRef LocalPlayer() const { return _local; }
    PlayerRef MasterPlayer() const { return _master; }
    // The members of the session, this device's player included, in the order they came.
    const std::vector<PlayerRef>& ActivePlayers() const { return _members; }
    // Zero outside a session.
    int Tick() const { return _tick; }
    double TickInterval() const { return 1.0 / kTickRate; }
    // The session clock in seconds, as this device works it out now.
    double SessionTime() const;
    // None outside a session or a lobby.
    const SessionInfo* Session() const { return IsRunning() ? &_session : nullptr; }
    const LobbyInfo* Lobby() const { return _phase == Phase::InLobby ? &_lobby : nullptr; }
    // Seconds there and back to the relay for this device's own player; 0 for anyone else or when unknown.
    double GetPlayerRtt(PlayerRef player) const;

    // --- Objects ---
    // Builds the template, lets `fill` write its first state, and sends it to the session. Only the master may
    // spawn a shared object. None, logged, outside a session, for a template without a networked behaviour, or
    // over the session's caps.
    NetworkBehaviour* Spawn(const std::string& templateName, const Fill& fill = nullptr, bool shared = false);
    void Despawn(NetworkBehaviour& behaviour);
    NetworkBehaviour* FindObject(std::int64_t id) const;
    std::vector<NetworkBehaviour*> Objects() const;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    friend class NetworkBehaviour;
    enum class Phase { Idle, Connecting, EnteringLobby, InLobby, Starting, InSession, ShuttingDown };

    void Connect();
    void Send(const std::string& frame);
    void Handle(const SessionWire::Message& message);
    void Joined(const SessionWire::Message& message);
    NetworkBehaviour* Materialise(const std::string& templateName, std::int64_t id, PlayerRef owner, bool shared,
                                  const std::vector<std::int32_t>& words);
    void RemoveObject(NetworkBehaviour& behaviour, bool tellRelay);
    void ClearObjects();
    void AdvanceTicks();
    void Flush();
    void Lost(ShutdownReason reason, const std::string& why);
    void FinishShutdown();
    void SendRpc(NetworkBehaviour& behaviour, const std::string& method, bool toOwner, const JsonNode& args);
    template <typename F>
    void Raise(F&& call);

    Phase _phase = Phase::Idle;
    SessionGameMode _mode = SessionGameMode::Shared;
    std::unique_ptr<SessionTransport> _transport;
    std::vector<Callbacks*> _callbacks;
    Done _pending;
    LobbyInfo _lobby;
    SessionInfo _session;
    std::string _pendingRegion;
    StartGameArgs _pendingStart;
    PlayerRef _local = 0;
    PlayerRef _master = 0;
    std::vector<PlayerRef> _members;
    std::vector<Ref<NetworkBehaviour>> _objects;
    int _nextObject = 1;
    // The session clock: the relay's time at a local moment, refined by the quickest ping.
    double _clockOffset = 0;
    double _bestRoundTrip = 1e9;
    double _rtt = 0;
    int _tick = 0;
    std::int64_t _probe = 0;
    double _probeSentAt = 0;
    double _lastPing = 0;
    double _lastHeard = 0;
    ShutdownReason _shutdownReason = ShutdownReason::Ok;
    bool _destroyAfterShutdown = false;
    std::shared_ptr<AsyncOperation> _shutdownOperation;
};
