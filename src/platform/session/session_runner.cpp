/*
 * Drives one peer's part in a session, from the lobby or a direct start through play to shutdown,
 * as a phase machine stepped by OnUpdate. Each update reads the relay's frames, hands them to
 * Handle, watches the link, runs the due ticks and flushes changed words. Requests only store a
 * callback and send a frame; the answer arrives in a later update and completes them. A
 * single-player game takes the same path with a join message made locally and sends nothing for
 * its objects. Lost and FinishShutdown bring the runner back to idle from where a new start is
 * possible.
 */
#include "platform/session/session_runner.h"

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/programming_error.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/session/network_behaviour.h"
#include "platform/session/session_transport.h"
#include "platform/session/session_wire.h"

#include <algorithm>
#include <cmath>

namespace {

// Per-peer caps, the same as the relay's: a request over them would be refused there.
constexpr size_t kMaxOwnObjects = 8;
constexpr size_t kMaxSessionObjects = 32;
// Ticks run in one frame at most; after a longer stall the clock jumps rather than replays every tick.
constexpr int kMaxTicksPerFrame = 30;

double Now() {
    return Clock::Current().RealSeconds();
}

}  // namespace

SessionRunner::SessionRunner() = default;
SessionRunner::~SessionRunner() = default;

template <typename F>
void SessionRunner::Raise(F&& call) {
    // Works on a copy so that listeners may be added or removed during the round. One removed
    // meanwhile is skipped by the second lookup, and one added meanwhile waits for the next event.
    const std::vector<Callbacks*> listeners = _callbacks;
    for (Callbacks* listener : listeners)
        if (std::find(_callbacks.begin(), _callbacks.end(), listener) != _callbacks.end()) call(*listener);
}

// Adding a listener twice has no effect. Only its address is kept, so a listener must be removed
// before it is destroyed.
void SessionRunner::AddCallbacks(Callbacks& callbacks) {
    if (std::find(_callbacks.begin(), _callbacks.end(), &callbacks) == _callbacks.end())
        _callbacks.push_back(&callbacks);
}

void SessionRunner::RemoveCallbacks(Callbacks& callbacks) {
    std::erase(_callbacks, &callbacks);
}

bool SessionRunner::IsConnected() const {
    return _transport && _transport->IsOpen();
}

bool SessionRunner::IsMasterClient() const {
    return IsRunning() && (IsSinglePlayer() || (_master != 0 && _master == _local));
}

// The offset turns the local clock into the relay's clock; the floor at 0 covers an offset
// estimate that lands slightly before the session's start.
double SessionRunner::SessionTime() const {
    return IsRunning() ? std::max(0.0, Now() + _clockOffset) : 0.0;
}

// Only this peer's own round trip is measured, so any other player reads as 0.
double SessionRunner::GetPlayerRtt(PlayerRef player) const {
    return player != 0 && player == _local ? _rtt : 0.0;
}

void SessionRunner::Connect() {
    // A start from the lobby reuses the lobby's open link.
    if (_transport && _transport->IsOpen()) return;
    _transport = SessionTransports::Connect();
    _lastHeard = Now();
    // Set back by a whole interval, so the first ping is due on the next update instead of one
    // interval later.
    _lastPing = _lastHeard - kPingSeconds;
}

// Without a transport the frame is dropped silently; callers that care check IsConnected first.
void SessionRunner::Send(const std::string& frame) {
    if (_transport) _transport->Send(frame);
}

void SessionRunner::JoinSessionLobby(const std::string& region, Done done) {
    if (_phase != Phase::Idle) {
        if (done) done({false, "the runner is busy"});
        return;
    }
    _mode = SessionGameMode::Shared;
    Connect();
    _phase = Phase::EnteringLobby;
    // Kept until the relay answers, the link is lost or the runner shuts down; each of these takes
    // it out before calling it, so it runs once.
    _pending = std::move(done);
    Send(SessionWire::Lobby(region));
}

void SessionRunner::StartGame(StartGameArgs args, Done done) {
    // Starting is also allowed from the lobby. In neither phase is an earlier callback still
    // waiting, so storing the new one overwrites nothing.
    if (_phase != Phase::Idle && _phase != Phase::InLobby) {
        if (done) done({false, "the runner is busy"});
        return;
    }
    _mode = args.gameMode;
    _pending = std::move(done);
    _pendingStart = std::move(args);
    _phase = Phase::Starting;
    if (_mode == SessionGameMode::Single) return;  // it completes on the next update, on this device alone
    Connect();
    Send(SessionWire::Start(_pendingStart));
}

// Only asks for the shutdown: the objects are torn down on the next update, so a hook or callback
// may call this while the runner is looping over its objects. Repeated calls before then share one
// operation.
std::shared_ptr<AsyncOperation> SessionRunner::Shutdown(ShutdownReason reason, bool destroyGameObject) {
    if (!_shutdownOperation) _shutdownOperation = std::make_shared<AsyncOperation>();
    std::shared_ptr<AsyncOperation> operation = _shutdownOperation;
    // There is nothing to close, so the operation completes before it is returned. The member is
    // cleared first, so that a later shutdown gets an operation of its own.
    if (_phase == Phase::Idle && !_transport) {
        _shutdownOperation.reset();
        operation->Complete();
        if (destroyGameObject) Object().Destroy();
        return operation;
    }
    // The first call decides the reason and sends the leave message; later calls keep both as they
    // are.
    if (_phase != Phase::ShuttingDown) {
        if (IsConnected()) Send(SessionWire::Leave());
        _phase = Phase::ShuttingDown;
        _shutdownReason = reason;
    }
    // Once one caller has asked for the object to be destroyed, a later call with false does not
    // take that back.
    _destroyAfterShutdown |= destroyGameObject;
    return operation;
}

void SessionRunner::SetSessionOpen(bool open) {
    if (!IsMasterClient() || _session.isOpen == open) return;
    // The local copy changes at once, without waiting for the relay. The frame carries only the
    // flag that changed and leaves the other empty.
    _session.isOpen = open;
    if (!IsSinglePlayer()) Send(SessionWire::SessionFlags(open, std::nullopt));
}

void SessionRunner::SetSessionVisible(bool visible) {
    if (!IsMasterClient() || _session.isVisible == visible) return;
    _session.isVisible = visible;
    if (!IsSinglePlayer()) Send(SessionWire::SessionFlags(std::nullopt, visible));
}

void SessionRunner::OnUpdate() {
    if (_phase == Phase::ShuttingDown) return FinishShutdown();
    if (_phase == Phase::Starting && _mode == SessionGameMode::Single) {
        // Stands in for the relay's answer: the sole player is number 1 and also the master, so
        // Joined needs no separate path for single-player games.
        SessionWire::Message joined;
        joined.sessions.push_back({.name = _pendingStart.sessionName,
                                   .region = _pendingStart.fixedRegion,
                                   .isOpen = false,
                                   .isVisible = false,
                                   .playerCount = 1,
                                   .maxPlayers = _pendingStart.playerCount,
                                   .properties = _pendingStart.properties});
        joined.player = joined.master = 1;
        Joined(joined);
    }
    if (_transport) {
        std::vector<std::string> frames;
        // Read before the link's state is checked, so a closing message that arrived just before
        // the link went down is still handled and gives its own reason.
        _transport->Receive(frames);
        for (const std::string& frame : frames) {
            std::string why;
            std::optional<SessionWire::Message> message = SessionWire::Decode(frame, why);
            if (!message) return Lost(ShutdownReason::Error, "the relay sent a frame that cannot be read: " + why);
            // Any readable frame counts as a sign of life, not only the answer to a ping.
            _lastHeard = Now();
            Handle(*message);
            // Handling a frame can drop the transport, for instance when a start fails; the frames
            // left over belong to the dead link and are ignored.
            if (!_transport) break;
        }
    }
    if (_transport && _phase != Phase::Idle && _phase != Phase::ShuttingDown) {
        const double now = Now();
        if (!_transport->IsOpen()) return Lost(ShutdownReason::ConnectionTimeout, _transport->Error());
        if (now - _lastHeard > kSilenceSeconds) return Lost(ShutdownReason::ConnectionTimeout, "the relay fell silent");
        if (now - _lastPing >= kPingSeconds) {
            // The number lets Handle match the answer to this probe, and the send time is the
            // start of the round trip.
            _lastPing = _probeSentAt = now;
            Send(SessionWire::Ping(++_probe));
        }
    }
    if (IsRunning()) {
        // Ticks run before the flush, so words written in a tick leave in the same update.
        AdvanceTicks();
        Flush();
    }
}

void SessionRunner::OnDestroy() {
    if (IsConnected()) Send(SessionWire::Leave());
    _transport.reset();
    _phase = Phase::Idle;
    // No further update will come to finish the shutdown, so whoever waits on the operation is
    // released here.
    if (_shutdownOperation) _shutdownOperation->Complete();
}

// Works in two stages: the first switch takes messages about the link, the lobby and the start,
// and the second takes session messages, which are ignored unless a session is running. Answers
// that no longer fit the phase are dropped.
void SessionRunner::Handle(const SessionWire::Message& message) {
    using Kind = SessionWire::Message::Kind;
    switch (message.kind) {
        case Kind::Hello: return Raise([](Callbacks& c) { c.OnConnectedToServer(); });
        case Kind::Lobby:
            if (_phase != Phase::EnteringLobby) return;
            _lobby = {message.text, message.region};
            _phase = Phase::InLobby;
            // The phase is set and the callback taken out before it is called, so it may call
            // StartGame at once and store a new callback.
            if (Done done = std::exchange(_pending, nullptr)) done({true, {}});
            return;
        case Kind::LobbyFailed:
        case Kind::StartFailed: {
            const Phase expected = message.kind == Kind::LobbyFailed ? Phase::EnteringLobby : Phase::Starting;
            if (_phase != expected) return;
            _phase = Phase::Idle;
            _transport.reset();
            if (Done done = std::exchange(_pending, nullptr)) done({false, message.text});
            return;
        }
        case Kind::Sessions:
            if (_phase == Phase::InLobby) Raise([&](Callbacks& c) { c.OnSessionListUpdated(message.sessions); });
            return;
        case Kind::Joined:
            if (_phase == Phase::Starting) Joined(message);
            return;
        case Kind::Closed:
            return Lost(message.text == "idle" ? ShutdownReason::CloudTimeout : ShutdownReason::ConnectionRefused,
                        "the relay closed the link: " + message.text);
        case Kind::Pong: {
            // An answer to an older probe would be timed against the latest send and come out too
            // short.
            if (message.id != _probe) return;
            const double now = Now();
            _rtt = now - _probeSentAt;
            if (!IsRunning()) return;
            // The quickest probe says most about the relay's clock; an old best slowly loses its weight.
            _bestRoundTrip *= 1.02;
            // With a best of 0.050 s, the next answers are compared with 0.051 s and then 0.05202
            // s. One of 0.0515 s is passed over first, and one of 0.052 s is then accepted, so the
            // clock can follow a route that has become slower.
            if (_rtt <= _bestRoundTrip) {
                _bestRoundTrip = _rtt;
                // Takes the answer as half a round trip old. With a relay time of 100, a round
                // trip of 0.08 s and a local clock of 40, the offset is 60.04 and session time now
                // reads 100.04.
                _clockOffset = message.time + _rtt / 2 - now;
            }
            return;
        }
        default: break;
    }
    if (!IsRunning()) return;
    switch (message.kind) {
        case Kind::Member:
            if (message.joined) {
                // A member already listed is not announced twice, and below, one not listed is not
                // reported as leaving.
                if (std::find(_members.begin(), _members.end(), message.player) != _members.end()) return;
                _members.push_back(message.player);
                _session.playerCount = static_cast<int>(_members.size());
                return Raise([&](Callbacks& c) { c.OnPlayerJoined(message.player); });
            }
            if (std::find(_members.begin(), _members.end(), message.player) == _members.end()) return;
            std::erase(_members, message.player);
            _session.playerCount = static_cast<int>(_members.size());
            return Raise([&](Callbacks& c) { c.OnPlayerLeft(message.player); });
        case Kind::Master: _master = message.player; return Raise([](Callbacks& c) { c.OnHostMigration(); });
        case Kind::Spawn: {
            const SessionWire::ObjectState& object = message.objects.front();
            // An object already present under this id is kept, and its Spawned hook does not run
            // again.
            if (FindObject(object.id)) return;
            if (NetworkBehaviour* behaviour =
                    Materialise(object.templateName, object.id, object.owner, object.shared, object.words)) {
                behaviour->_spawned = true;
                behaviour->Spawned();
            }
            return;
        }
        case Kind::Despawn:
            // The news came from the relay, so it is not told again.
            if (NetworkBehaviour* behaviour = FindObject(message.id)) RemoveObject(*behaviour, false);
            return;
        case Kind::Owner:
            if (NetworkBehaviour* behaviour = FindObject(message.id)) {
                behaviour->_owner = message.player;
                behaviour->StateAuthorityChanged();
            }
            return;
        case Kind::State: {
            NetworkBehaviour* behaviour = FindObject(message.id);
            // State is accepted only from the object's present owner, which keeps each object to
            // one writer.
            if (!behaviour || message.from != behaviour->_owner) return;
            std::vector<int> changed;
            for (const auto& [index, value] : message.changes) {
                // A word this peer's class does not have is skipped, and the rest of the update
                // still applies.
                if (static_cast<size_t>(index) >= behaviour->_words.size()) continue;
                if (behaviour->_words[static_cast<size_t>(index)] == value) continue;
                behaviour->_words[static_cast<size_t>(index)] = value;
                changed.push_back(index);
            }
            // The hook is promised ascending words, and an update that gives one word two new
            // values in turn would otherwise list it twice.
            std::sort(changed.begin(), changed.end());
            changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
            if (!changed.empty()) behaviour->OnNetworkChanged(changed);
            return;
        }
        case Kind::Rpc:
            if (NetworkBehaviour* behaviour = FindObject(message.id))
                behaviour->Deliver(message.text, *message.args, message.from);
            return;
        case Kind::Session: {
            const SessionInfo& info = message.sessions.front();
            _session.isOpen = info.isOpen;
            _session.isVisible = info.isVisible;
            return;
        }
        default: return;
    }
}

// Within this one update: the objects already there spawn, the players are reported, and the start completes.
void SessionRunner::Joined(const SessionWire::Message& message) {
    _session = message.sessions.front();
    _local = message.player;
    _master = message.master;
    _members = message.members;
    // The relay's list names the other members, so this peer adds itself before counting.
    _members.push_back(_local);
    _session.playerCount = static_cast<int>(_members.size());
    // A first estimate from the last known round trip, used until a probe is answered.
    _clockOffset = message.time + _rtt / 2 - Now();
    // So large that the first measured round trip is bound to replace it.
    _bestRoundTrip = 1e9;
    _tick = 0;
    _nextObject = 1;
    // Set before the hooks below, so that they find the session running and may spawn objects or
    // send calls.
    _phase = Phase::InSession;
    for (const SessionWire::ObjectState& object : message.objects)
        if (NetworkBehaviour* behaviour =
                Materialise(object.templateName, object.id, object.owner, object.shared, object.words)) {
            behaviour->_spawned = true;
            // Each object's hook runs before the next object is made, so it must not count on
            // finding those later in the list.
            behaviour->Spawned();
        }
    for (PlayerRef member : message.members) Raise([&](Callbacks& c) { c.OnPlayerJoined(member); });
    Raise([&](Callbacks& c) { c.OnPlayerJoined(_local); });
    if (Done done = std::exchange(_pending, nullptr)) done({true, {}});
    // A fresh probe right away sets the session clock from a measured round trip.
    if (!IsSinglePlayer()) _lastPing = Now() - kPingSeconds;
}

// Builds the object and lists it, but leaves it unspawned: the caller sets _spawned and calls
// Spawned once the state is complete. Gives null when the template is unknown or holds no
// networked component.
NetworkBehaviour* SessionRunner::Materialise(const std::string& templateName, std::int64_t id, PlayerRef owner,
                                             bool shared, const std::vector<std::int32_t>& words) {
    if (!Templates::Exists(templateName)) {
        Log::Warning("[SessionRunner] An object of the unknown template {} is not spawned", templateName);
        return nullptr;
    }
    SceneObject* made = Templates::Instantiate(templateName, &Object());
    NetworkBehaviour* behaviour = made ? made->GetComponent<NetworkBehaviour>() : nullptr;
    if (!behaviour) {
        Log::Error("[SessionRunner] The template {} holds no networked object", templateName);
        if (made) made->Destroy();
        return nullptr;
    }
    behaviour->_runner = this;
    behaviour->_templateName = templateName;
    behaviour->_id = id;
    behaviour->_owner = owner;
    behaviour->_shared = shared;
    // The class decides the size, not the message. With a word count of 4 and 2 words received,
    // the last two stay 0; words beyond the count are ignored.
    behaviour->_words.assign(static_cast<size_t>(std::max(0, behaviour->WordCount())), 0);
    std::copy_n(words.begin(), std::min(words.size(), behaviour->_words.size()), behaviour->_words.begin());
    behaviour->_dirty.assign(behaviour->_words.size(), false);
    _objects.emplace_back(behaviour);
    return behaviour;
}

NetworkBehaviour* SessionRunner::Spawn(const std::string& templateName, const Fill& fill, bool shared) {
    if (!IsRunning()) {
        Log::Warning("[SessionRunner] {} cannot be spawned outside a session", templateName);
        return nullptr;
    }
    if (shared && !IsMasterClient()) {
        Log::Warning("[SessionRunner] Only the master spawns the shared {}", templateName);
        return nullptr;
    }
    const std::vector<NetworkBehaviour*> objects = Objects();
    // Counted from the objects alive now, so a despawn makes room again.
    const auto own = static_cast<size_t>(
        std::count_if(objects.begin(), objects.end(), [&](NetworkBehaviour* b) { return b->_owner == _local; }));
    if (own >= kMaxOwnObjects || objects.size() >= kMaxSessionObjects) {
        Log::Warning("[SessionRunner] {} would pass the session's cap on objects", templateName);
        return nullptr;
    }
    std::int64_t id = 0;
    do {
        // The player number fills the high bits and a counter the low ones, so two peers cannot
        // pick the same id. The counter skips 0 and wraps: if there were 4 low bits, 15 would be
        // followed by 1. The loop passes over ids still in use after a wrap.
        id = (static_cast<std::int64_t>(_local) << SessionWire::kObjectIdBits) | _nextObject;
        _nextObject = _nextObject % ((1 << SessionWire::kObjectIdBits) - 1) + 1;
    } while (FindObject(id));
    NetworkBehaviour* behaviour = Materialise(templateName, id, _local, shared, {});
    if (!behaviour) return nullptr;
    // Opens the words to the fill while the object still counts as unspawned, so a remote call
    // made from the fill is refused.
    behaviour->_filling = true;
    if (fill) fill(*behaviour);
    behaviour->_filling = false;
    // The spawn message carries the whole row of words, so the marks left by the fill are thrown
    // away rather than sent again by the next flush.
    behaviour->TakeChanges();
    // Sent before the Spawned hook, so that calls or changes made there reach the other peers
    // after the object itself.
    if (!IsSinglePlayer()) Send(SessionWire::Spawn({id, _local, templateName, shared, behaviour->_words}));
    behaviour->_spawned = true;
    behaviour->Spawned();
    return behaviour;
}

void SessionRunner::Despawn(NetworkBehaviour& behaviour) {
    Require(behaviour.HasStateAuthority(), "an object is despawned by a peer that does not own it");
    RemoveObject(behaviour, true);
}

NetworkBehaviour* SessionRunner::FindObject(std::int64_t id) const {
    for (const Ref<NetworkBehaviour>& object : _objects)
        if (NetworkBehaviour* behaviour = object.Get(); behaviour && behaviour->_id == id) return behaviour;
    return nullptr;
}

// A snapshot, so hooks may spawn or despawn while a caller loops over it. An object removed
// meanwhile is still in the list, which is why the loops test _spawned.
std::vector<NetworkBehaviour*> SessionRunner::Objects() const {
    std::vector<NetworkBehaviour*> out;
    for (const Ref<NetworkBehaviour>& object : _objects)
        if (NetworkBehaviour* behaviour = object.Get()) out.push_back(behaviour);
    return out;
}

void SessionRunner::RemoveObject(NetworkBehaviour& behaviour, bool tellRelay) {
    if (tellRelay && !IsSinglePlayer()) Send(SessionWire::Despawn(behaviour._id));
    // Taken off the list before its hook runs, so a lookup from the hook no longer finds it.
    std::erase_if(_objects, [&](const Ref<NetworkBehaviour>& object) { return object.Get() == &behaviour; });
    const bool wasSpawned = behaviour._spawned;
    // Cleared before the hook, so Despawned must not read or write words: the check in
    // RequireSpawned would fail. The runner is still reachable there and is let go only
    // afterwards.
    behaviour._spawned = false;
    if (wasSpawned) behaviour.Despawned();
    behaviour._runner.Reset();
    behaviour.Object().Destroy();
}

void SessionRunner::ClearObjects() {
    for (NetworkBehaviour* behaviour : Objects()) RemoveObject(*behaviour, false);
    _objects.clear();
}

void SessionRunner::AdvanceTicks() {
    const double seconds = SessionTime();
    // Ticks are numbered from 1: at a rate of 30, for example, 0.5 s gives tick 16. The cap keeps
    // the value within an int.
    const int target = static_cast<int>(std::min(std::floor(seconds * kTickRate), 2.0e9)) + 1;
    // A new clock estimate can move session time back; ticks then wait until it catches up, and no
    // number runs twice.
    if (target <= _tick) return;
    // The first update of a session runs one tick, the current one, however old the session is.
    // Later, from tick 100 to a target of 150, the counter jumps to 120 and ticks 121 to 150 run.
    int steps = _tick == 0 ? 1 : std::min(target - _tick, kMaxTicksPerFrame);
    _tick = target - steps;
    while (steps-- > 0) {
        ++_tick;
        for (NetworkBehaviour* behaviour : Objects())
            if (behaviour->_spawned) behaviour->FixedUpdateNetwork();
        // A hook may have shut the session down, and the remaining ticks must not run then.
        if (!IsRunning()) return;
    }
}

void SessionRunner::Flush() {
    for (NetworkBehaviour* behaviour : Objects()) {
        if (!behaviour->_spawned) continue;
        // Taken before the hook below runs, so words the object writes in its own hook wait for
        // the next flush.
        std::vector<std::pair<int, std::int32_t>> changes = behaviour->TakeChanges();
        if (changes.empty()) continue;
        if (!IsSinglePlayer()) Send(SessionWire::State(behaviour->_id, changes));
        std::vector<int> words;
        for (const auto& change : changes) words.push_back(change.first);
        behaviour->OnNetworkChanged(words);
    }
}

void SessionRunner::SendRpc(NetworkBehaviour& behaviour, const std::string& method, bool toOwner,
                            const JsonNode& args) {
    // Words written before the call go first, so a receiver sees the state the sender saw when it called.
    if (std::vector<std::pair<int, std::int32_t>> changes = behaviour.TakeChanges(); !changes.empty()) {
        Send(SessionWire::State(behaviour._id, changes));
        // Marked again so that the flush still runs the writer's own change hook. The words are
        // then sent a second time, but receivers skip values they already hold.
        for (const auto& change : changes) behaviour._dirty[static_cast<size_t>(change.first)] = true;
    }
    Send(SessionWire::Rpc(behaviour._id, method, toOwner, args));
}

// What follows depends on the phase: a waiting request fails with the reason, a lobby reports the
// disconnect, and a running session is shut down at once. During a shutdown only the transport
// goes, and the next update finishes the work.
void SessionRunner::Lost(ShutdownReason reason, const std::string& why) {
    Log::Warning("[SessionRunner] {}", why);
    const Phase was = _phase;
    _transport.reset();
    if (was == Phase::EnteringLobby || was == Phase::Starting) {
        _phase = Phase::Idle;
        if (Done done = std::exchange(_pending, nullptr)) done({false, why});
        return;
    }
    if (was == Phase::InLobby) {
        _phase = Phase::Idle;
        return Raise([](Callbacks& c) { c.OnDisconnectedFromServer(); });
    }
    if (was == Phase::InSession) {
        _shutdownReason = reason;
        FinishShutdown();
    }
}

// All state is back to idle before anyone is told, so the start callback or a listener may begin a
// new session from inside its call.
void SessionRunner::FinishShutdown() {
    ClearObjects();
    _transport.reset();
    _phase = Phase::Idle;
    _members.clear();
    _local = _master = 0;
    _tick = 0;
    if (Done done = std::exchange(_pending, nullptr)) done({false, "the runner shut down"});
    // Copied and reset first, since a listener may ask for another shutdown with its own reason.
    const ShutdownReason reason = _shutdownReason;
    _shutdownReason = ShutdownReason::Ok;
    Raise([&](Callbacks& c) { c.OnShutdown(reason); });
    if (std::shared_ptr<AsyncOperation> operation = std::exchange(_shutdownOperation, nullptr)) operation->Complete();
    // Comes last because it destroys the object that holds this runner.
    if (std::exchange(_destroyAfterShutdown, false)) Object().Destroy();
}
