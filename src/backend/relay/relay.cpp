/*
 * Passes JSON frames between peers that meet in named sessions, and keeps enough state to bring a
 * late joiner up to date. Receive charges the peer for the frame, decodes it and hands it to a
 * Handler, which changes the State and writes the resulting frames straight to the sinks. A peer
 * enters through Connect and goes out through Handler::Remove, whether it disconnects, falls idle
 * or is dropped. The public calls hold one mutex throughout, so sinks and closers run with it
 * held.
 */
#include "backend/relay/relay.h"

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/number_text.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <unordered_map>
#include <vector>

namespace {

// An object's id carries its spawner's number above these bits, so peers choose ids without asking.
constexpr int kObjectIdBits = 16;

// Spawn fills this by position, so the order of the fields matters. A shared object is owned by
// the session's master: only the master may spawn one, and Leave passes it on with the role.
struct Object {
    std::int64_t id = 0;
    int owner = 0;
    std::string templateName;
    bool shared = false;
    std::vector<std::int32_t> words;
};

// Exists only while it has members: Start adds the first one as it makes the session, and Leave
// erases it with the last. That is why `members.front()` can be read without a check.
struct Session {
    std::string name;
    int maxPlayers = 2;
    bool open = true;
    bool visible = true;
    JsonPtr properties;
    std::vector<Relay::PeerId> members;  // in the order they came
    int master = 0;
    std::vector<Object> objects;  // in the order they were spawned
    double created = 0;
    std::uint64_t order = 0;
};

// `session` is the name of the session the peer is in, empty when in none. `player` and `client`
// stay empty for a peer without an owner, which the per-player and per-address limits then pass
// over.
struct Peer {
    int actor = 0;
    Relay::Sink sink;
    Relay::Closer close;
    double lastHeard = 0;
    double tokens = 0;
    double tokensAt = 0;
    bool inLobby = false;
    std::string session;
    std::string player;
    std::string client;
};

std::string Number(double value) {
    return NumberText::Format(value);
}

// Room names carry the region in upper case.
bool OtherRegion(std::string_view asked, std::string_view own) {
    // No region asked for means this one will do. Otherwise letter case is ignored, so "EU"
    // matches "eu".
    if (asked.empty()) return false;
    if (asked.size() != own.size()) return true;
    for (size_t i = 0; i < asked.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(asked[i])) != std::tolower(static_cast<unsigned char>(own[i])))
            return true;
    return false;
}

void WriteWords(std::string& out, const std::vector<std::int32_t>& words) {
    out += '[';
    for (size_t i = 0; i < words.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(words[i]);
    }
    out += ']';
}

}  // namespace

struct Relay::State {
    std::unordered_map<PeerId, Peer> peers;
    std::map<std::string, Session> sessions;
    // What each player and each address holds, for their limits; only owned peers are counted.
    std::unordered_map<std::string, size_t> peersOfPlayer, peersOfClient, sessionsOfPlayer;
    PeerId nextPeer = 1;
    int nextActor = 1;
    std::uint64_t nextOrder = 1;
};

namespace {

// Made for one public call while the relay's mutex is held, and thrown away after it. `now` is
// read once by the caller, so all the work of that call sees the same time.
class Handler {
public:
    Handler(Relay::State& state, const RelaySettings& settings, double now)
        : _state(state), _settings(settings), _now(now) {}

    void Send(Peer& peer, const std::string& frame) { peer.sink(frame); }

    // Peer ids start at 1, so the default `except` of 0 leaves nobody out.
    void Broadcast(const Session& session, const std::string& frame, Relay::PeerId except = 0) {
        for (Relay::PeerId member : session.members)
            if (member != except)
                if (auto found = _state.peers.find(member); found != _state.peers.end()) Send(found->second, frame);
    }

    std::string Info(const Session& session) const {
        std::string out = "{\"name\":" + Json::Quote(session.name) + ",\"region\":" + Json::Quote(_settings.region);
        out += ",\"open\":" + std::string(session.open ? "true" : "false");
        out += ",\"visible\":" + std::string(session.visible ? "true" : "false");
        out += ",\"players\":" + std::to_string(session.members.size());
        out += ",\"max\":" + std::to_string(session.maxPlayers);
        out += ",\"props\":" + Json::Write(*session.properties) + "}";
        return out;
    }

    std::string ObjectJson(const Object& object) const {
        std::string out = "{\"id\":" + std::to_string(object.id) + ",\"owner\":" + std::to_string(object.owner);
        out += ",\"tpl\":" + Json::Quote(object.templateName);
        out += ",\"shared\":" + std::string(object.shared ? "true" : "false") + ",\"words\":";
        WriteWords(out, object.words);
        return out + "}";
    }

    std::string List() const {
        std::vector<const Session*> newest;
        for (const auto& [name, session] : _state.sessions) newest.push_back(&session);
        // Sorted before the cut, so the newest sessions are the ones that stay on a long list.
        // `order` is a counter, which gives sessions made at the same instant a definite order
        // too.
        std::sort(newest.begin(), newest.end(), [](const Session* a, const Session* b) { return a->order > b->order; });
        if (newest.size() > _settings.maxListed) newest.resize(_settings.maxListed);
        std::string out = "{\"t\":\"sessions\",\"list\":[";
        for (size_t i = 0; i < newest.size(); ++i) out += (i ? "," : "") + Info(*newest[i]);
        return out + "]}";
    }

    void ListChanged() {
        bool anyone = false;
        for (auto& [id, peer] : _state.peers) anyone |= peer.inLobby;
        // Building the list visits and sorts all sessions, so it is skipped when nobody in the
        // lobby would read it, and built once for all who do.
        if (!anyone) return;
        const std::string list = List();
        for (auto& [id, peer] : _state.peers)
            if (peer.inLobby) Send(peer, list);
    }

    // The peer leaves its session: its own objects go, and the session passes to the longest member.
    void Leave(Relay::PeerId id, Peer& peer) {
        if (peer.session.empty()) return;
        auto found = _state.sessions.find(peer.session);
        // Cleared only after the lookup above, which needs the name. From here the peer counts as
        // outside, and a second Leave returns at once.
        peer.session.clear();
        if (!peer.player.empty()) Lower(_state.sessionsOfPlayer, peer.player);
        if (found == _state.sessions.end()) return;
        Session& session = found->second;
        // Out of the list before anything is broadcast, so the leaver hears none of the frames
        // below.
        std::erase(session.members, id);
        if (session.members.empty()) {
            // The objects go with the session; no despawn frames are needed, as nobody is left to
            // read them. `session` is dangling after this.
            _state.sessions.erase(found);
            ListChanged();
            return;
        }
        // Shared objects are kept here even when the leaver owns them; they get their new owner
        // below.
        for (auto object = session.objects.begin(); object != session.objects.end();) {
            if (object->owner == peer.actor && !object->shared) {
                Broadcast(session, "{\"t\":\"despawn\",\"id\":" + std::to_string(object->id) + "}");
                object = session.objects.erase(object);
            } else {
                ++object;
            }
        }
        Broadcast(session, "{\"t\":\"member\",\"a\":" + std::to_string(peer.actor) + ",\"joined\":false}");
        if (session.master == peer.actor) {
            // Members stand in order of arrival. With actors 1, 2 and 3 and master 1, the
            // departure of 1 makes 2 the master. `at` holds because Remove calls Leave before it
            // erases a peer.
            session.master = _state.peers.at(session.members.front()).actor;
            Broadcast(session, "{\"t\":\"master\",\"a\":" + std::to_string(session.master) + "}");
            for (Object& object : session.objects)
                if (object.shared && object.owner == peer.actor) {
                    object.owner = session.master;
                    Broadcast(session, "{\"t\":\"owner\",\"id\":" + std::to_string(object.id) +
                                           ",\"owner\":" + std::to_string(object.owner) + "}");
                }
        }
        ListChanged();
    }

    // Counts one fewer for `key`, forgetting it at none.
    static void Lower(std::unordered_map<std::string, size_t>& counts, const std::string& key) {
        // Entries at zero are erased, so the maps do not grow with each player ever seen.
        auto found = counts.find(key);
        if (found != counts.end() && --found->second == 0) counts.erase(found);
    }

    // Forgets the peer and what it held; its closer is handed back, to be called once the peer is gone.
    Relay::Closer Remove(std::unordered_map<Relay::PeerId, Peer>::iterator found) {
        Peer& peer = found->second;
        // Moved out first, because erasing the peer below would destroy it.
        Relay::Closer close = std::move(peer.close);
        Leave(found->first, peer);
        // Mirrors Connect, which raises both counts for an owned peer and neither for the rest.
        if (!peer.player.empty()) {
            Lower(_state.peersOfPlayer, peer.player);
            Lower(_state.peersOfClient, peer.client);
        }
        // Last, since Leave still uses the peer. Any reference to it, and `found` itself, is
        // invalid afterwards.
        _state.peers.erase(found);
        return close;
    }

    void Fail(Peer& peer, const char* type, const std::string& error) {
        // `type` goes into the JSON unquoted and so must be a plain literal; `error` may hold text
        // from the request, such as a region name, and is quoted.
        Send(peer, std::string("{\"t\":\"") + type + "\",\"error\":" + Json::Quote(error) + "}");
    }

    void Handle(Relay::PeerId id, Peer& peer, const RelayRequest& request) {
        using Kind = RelayRequest::Kind;
        // Points into a std::map, whose entries stay put when others come and go. It dies if Leave
        // erases the session, so the Leave case returns without touching it again.
        Session* session = nullptr;
        if (!peer.session.empty())
            if (auto found = _state.sessions.find(peer.session); found != _state.sessions.end())
                session = &found->second;
        switch (request.kind) {
            case Kind::Lobby:
                if (OtherRegion(request.region, _settings.region))
                    return Fail(peer, "lobby_failed", "unknown region " + request.region);
                if (session) return Fail(peer, "lobby_failed", "in a session");
                peer.inLobby = true;
                Send(peer, "{\"t\":\"lobby\",\"name\":\"default\",\"region\":" + Json::Quote(_settings.region) + "}");
                return Send(peer, List());
            case Kind::Start: return Start(id, peer, session, request);
            // The answer is sent even when the peer was in no session, so a repeated leave is
            // harmless.
            case Kind::Leave: Leave(id, peer); return Send(peer, "{\"t\":\"left\"}");
            case Kind::Ping:
                // The time is the session's age: made at 100 and asked at 112.5, it answers 12.5.
                // Joiners get the same measure in their "joined" frame, so members can share one
                // clock. Outside a session it is 0.
                return Send(peer, "{\"t\":\"pong\",\"n\":" + std::to_string(request.id) +
                                      ",\"time\":" + Number(session ? _now - session->created : 0) + "}");
            default: break;
        }
        // The rest needs a session; a request that arrives after its session ended is dropped quietly.
        if (!session) return;
        switch (request.kind) {
            case Kind::Session:
                // Only the master may change the session; anyone else's request is ignored without
                // an answer.
                if (session->master != peer.actor) return;
                if (request.hasOpen) session->open = request.open;
                if (request.hasVisible) session->visible = request.visible;
                // Sent to the master as well, unlike the object frames, which leave out their
                // sender.
                Broadcast(*session, "{\"t\":\"session\",\"session\":" + Info(*session) + "}");
                return ListChanged();
            case Kind::Spawn: return Spawn(id, peer, *session, request);
            case Kind::Despawn: {
                auto object = Find(*session, request.id);
                // Ownership is checked against the relay's own record. Being the master is not
                // enough to remove another member's object.
                if (object == session->objects.end() || object->owner != peer.actor) return;
                session->objects.erase(object);
                return Broadcast(*session, "{\"t\":\"despawn\",\"id\":" + std::to_string(request.id) + "}", id);
            }
            case Kind::State: {
                auto object = Find(*session, request.id);
                if (object == session->objects.end() || object->owner != peer.actor) return;
                std::string out;
                // An estimate that avoids regrowing the string on a frequent frame: a change such
                // as ,[12,-2147483648] takes 17 characters.
                out.reserve(64 + request.changes.size() * 24);
                out += "{\"t\":\"state\",\"id\":";
                out += std::to_string(request.id);
                out += ",\"from\":";
                out += std::to_string(peer.actor);
                out += ",\"w\":[";
                for (size_t i = 0; i < request.changes.size(); ++i) {
                    const auto [index, value] = request.changes[i];
                    // The object grows to reach the index, with zeros between: two words and a
                    // change at index 4 make five words, of which 2 and 3 are 0. The index is used
                    // as a size, so it must not be negative.
                    if (static_cast<size_t>(index) >= object->words.size())
                        object->words.resize(static_cast<size_t>(index) + 1, 0);
                    object->words[static_cast<size_t>(index)] = value;
                    out += i ? ",[" : "[";
                    out += std::to_string(index);
                    out += ',';
                    out += std::to_string(value);
                    out += ']';
                }
                // Only the changes travel. The full words stored above serve those who join later,
                // through ObjectJson.
                return Broadcast(*session, out + "]}", id);
            }
            case Kind::Rpc: {
                auto object = Find(*session, request.id);
                if (object == session->objects.end()) return;
                // `args` is inserted as it stands, so it must already be valid JSON. Any member
                // may call a method on any object; no ownership is asked for.
                const std::string out = "{\"t\":\"rpc\",\"id\":" + std::to_string(request.id) +
                                        ",\"m\":" + Json::Quote(request.method) +
                                        ",\"from\":" + std::to_string(peer.actor) + ",\"a\":" + request.args + "}";
                if (!request.toOwner) return Broadcast(*session, out, id);
                // An owner calling its own object gets nothing back from the relay.
                if (object->owner == peer.actor) return;
                for (Relay::PeerId member : session->members)
                    if (Peer& other = _state.peers.at(member); other.actor == object->owner) return Send(other, out);
                return;
            }
            default: return;
        }
    }

private:
    static std::vector<Object>::iterator Find(Session& session, std::int64_t id) {
        return std::find_if(session.objects.begin(), session.objects.end(),
                            [id](const Object& object) { return object.id == id; });
    }

    void Start(Relay::PeerId id, Peer& peer, Session* current, const RelayRequest& request) {
        using How = RelayRequest::How;
        // The refusals all come before the peer or a session is changed, so a failed start leaves
        // the peer where it was, in the lobby if it was there.
        if (current) return Fail(peer, "start_failed", "already in a session");
        if (OtherRegion(request.region, _settings.region))
            return Fail(peer, "start_failed", "unknown region " + request.region);
        if (!peer.player.empty()) {
            auto held = _state.sessionsOfPlayer.find(peer.player);
            if (held != _state.sessionsOfPlayer.end() && held->second >= _settings.maxSessionsPerPlayer)
                return Fail(peer, "start_failed", "too many sessions for one player");
        }
        auto found = _state.sessions.find(request.name);
        if (found == _state.sessions.end()) {
            // Only Join insists that the session exists; any other way of starting makes it when
            // it is missing.
            if (request.how == How::Join) return Fail(peer, "start_failed", "no such session");
            if (_state.sessions.size() >= _settings.maxSessions) return Fail(peer, "start_failed", "too many sessions");
            Session made;
            made.name = request.name;
            made.maxPlayers = request.maxPlayers;
            made.open = request.open;
            made.visible = request.visible;
            made.properties = request.properties;
            // The maker is master from the start, before it is on the member list; it joins that
            // list further down, along the same path as everyone else.
            made.master = peer.actor;
            made.created = _now;
            made.order = _state.nextOrder++;
            found = _state.sessions.emplace(request.name, std::move(made)).first;
        } else {
            // Making a room never lands the player in someone else's of the same name.
            if (request.how == How::Create) return Fail(peer, "start_failed", "a session of that name exists");
            if (!found->second.open) return Fail(peer, "start_failed", "the session is closed");
            if (static_cast<int>(found->second.members.size()) >= found->second.maxPlayers)
                return Fail(peer, "start_failed", "the session is full");
        }
        Session& session = found->second;
        // Cleared before ListChanged runs, so the peer is not sent a lobby list after it has
        // joined.
        peer.inLobby = false;
        peer.session = session.name;
        // Counts peers in sessions, not distinct sessions: two peers of one player in the same
        // session count as two. Leave takes the count back.
        if (!peer.player.empty()) ++_state.sessionsOfPlayer[peer.player];
        // Written before the peer is added, so it names only those already there. If actor 8 joins
        // 3 and 5, it reads members [3,5] and you 8, while Info, called after the addition, says 3
        // players.
        std::string members = "[";
        for (Relay::PeerId member : session.members)
            members += (members.size() > 1 ? "," : "") + std::to_string(_state.peers.at(member).actor);
        members += "]";
        session.members.push_back(id);
        std::string objects = "[";
        for (const Object& object : session.objects) objects += (objects.size() > 1 ? "," : "") + ObjectJson(object);
        objects += "]";
        // Goes out before any later frame of the session, so the peer has the whole state before
        // changes to it arrive.
        Send(peer, "{\"t\":\"joined\",\"session\":" + Info(session) + ",\"you\":" + std::to_string(peer.actor) +
                       ",\"master\":" + std::to_string(session.master) + ",\"time\":" + Number(_now - session.created) +
                       ",\"members\":" + members + ",\"objects\":" + objects + "}");
        Broadcast(session, "{\"t\":\"member\",\"a\":" + std::to_string(peer.actor) + ",\"joined\":true}", id);
        ListChanged();
    }

    void Spawn(Relay::PeerId id, Peer& peer, Session& session, const RelayRequest& request) {
        // With 16 low bits, actor 3 may use ids 196608 to 262143. The check keeps a peer from
        // taking ids in another's range.
        if ((request.id >> kObjectIdBits) != peer.actor) return;
        if (request.shared && session.master != peer.actor) return;
        // An id in use is ignored; replacing the object would leave members with two versions of
        // it.
        if (Find(session, request.id) != session.objects.end()) return;
        // Counts by owner, so shared objects a new master took over count towards its own limit.
        const size_t own = static_cast<size_t>(std::count_if(session.objects.begin(), session.objects.end(),
                                                             [&](const Object& o) { return o.owner == peer.actor; }));
        if (session.objects.size() >= _settings.maxObjectsPerSession || own >= _settings.maxObjectsPerMember) {
            Log::Warning("[Relay] A peer spawned more objects than a session may hold");
            return;
        }
        Object object{request.id, peer.actor, request.templateName, request.shared, request.words};
        // Written out before the move below, which would leave the object without its name and
        // words. The spawner gets no echo.
        Broadcast(session, "{\"t\":\"spawn\",\"object\":" + ObjectJson(object) + "}", id);
        session.objects.push_back(std::move(object));
    }

    Relay::State& _state;
    const RelaySettings& _settings;
    double _now;
};

}  // namespace

Relay::Relay(RelaySettings settings, const Clock& clock)
    : _settings(std::move(settings)), _clock(clock), _state(std::make_unique<State>()) {}

// Defined here because State is complete only in this file, and the unique_ptr needs that to
// delete it.
Relay::~Relay() = default;

Relay::PeerId Relay::Connect(Sink sink, Closer close, const Owner& owner) {
    std::lock_guard lock(_mutex);
    auto holds = [](const std::unordered_map<std::string, size_t>& counts, const std::string& key, size_t limit) {
        auto found = counts.find(key);
        return found != counts.end() && found->second >= limit;
    };
    // Without a player only the overall limit on peers applies.
    const bool owned = !owner.player.empty();
    if (_state->peers.size() >= _settings.maxPeers ||
        (owned && (holds(_state->peersOfPlayer, owner.player, _settings.maxPeersPerPlayer) ||
                   holds(_state->peersOfClient, owner.client, _settings.maxPeersPerClient)))) {
        // The refused sink gets the reason and is not kept; 0 is never a real peer id, so the
        // caller can tell.
        sink("{\"t\":\"closed\",\"reason\":\"too_many_connections\"}");
        return 0;
    }
    const PeerId id = _state->nextPeer++;
    Peer& peer = _state->peers[id];
    // The actor number is what other peers see, while the peer id stays between the relay and its
    // caller. Below 2^30, shifted by 16 bits, it needs at most 46 bits of an object's id.
    peer.actor = _state->nextActor++;
    // Actor numbers sit above an object's own bits in its id; they start again long before they could overflow.
    if (_state->nextActor >= (1 << 30)) _state->nextActor = 1;
    peer.sink = std::move(sink);
    peer.close = std::move(close);
    if (owned) {
        peer.player = owner.player;
        peer.client = owner.client;
        ++_state->peersOfPlayer[owner.player];
        ++_state->peersOfClient[owner.client];
    }
    peer.lastHeard = peer.tokensAt = _clock.RealSeconds();
    // Starts with a full allowance, so the burst of frames after connecting is not held against
    // the peer.
    peer.tokens = _settings.frameBurst;
    // Sent before Connect returns, so the sink must be able to take a frame before its caller
    // knows the id.
    peer.sink("{\"t\":\"hello\",\"a\":" + std::to_string(peer.actor) + ",\"region\":" + Json::Quote(_settings.region) +
              "}");
    return id;
}

void Relay::Receive(PeerId id, std::string_view frame) {
    std::lock_guard lock(_mutex);
    auto found = _state->peers.find(id);
    if (found == _state->peers.end()) return;
    Peer& peer = found->second;
    const double now = _clock.RealSeconds();
    peer.lastHeard = now;
    Handler handler(*_state, _settings, now);
    // Each use returns from Receive at once, because `peer` and `found` are invalid after Remove.
    // The reason is sent first, while the sink still exists.
    auto drop = [&](const std::string& reason) {
        Log::Warning("[Relay] Dropping a peer: {}", reason);
        handler.Send(peer, "{\"t\":\"closed\",\"reason\":" + Json::Quote(reason) + "}");
        if (Closer close = handler.Remove(found)) close();
    };
    // A token bucket: time refills it, up to the burst. At 20 frames a second with a burst of 40,
    // a peer at 5 tokens that waits half a second has 15, and 14 after this frame. A rate of 0
    // turns the limit off.
    peer.tokens = std::min(_settings.frameBurst, peer.tokens + (now - peer.tokensAt) * _settings.framesPerSecond);
    peer.tokensAt = now;
    if (_settings.framesPerSecond > 0) {
        if (peer.tokens < 1) return drop("too_many_requests");
        peer.tokens -= 1;
    }
    std::string why;
    std::optional<RelayRequest> request = DecodeRelayRequest(frame, _settings.limits, why);
    // A frame that cannot be decoded costs the peer its connection, unlike a well-formed request
    // it is not entitled to, which is refused or ignored.
    if (!request) return drop(why);
    handler.Handle(id, peer, *request);
}

void Relay::Disconnect(PeerId id) {
    std::lock_guard lock(_mutex);
    auto found = _state->peers.find(id);
    if (found == _state->peers.end()) return;
    // The closer that Remove hands back is not called, as the caller is already reporting the
    // connection gone.
    Handler(*_state, _settings, _clock.RealSeconds()).Remove(found);
}

void Relay::Sweep() {
    std::lock_guard lock(_mutex);
    const double now = _clock.RealSeconds();
    Handler handler(*_state, _settings, now);
    for (auto peer = _state->peers.begin(); peer != _state->peers.end();) {
        // Any frame counts as a sign of life, a ping included, and exactly `idleSeconds` of
        // silence is still allowed.
        if (now - peer->second.lastHeard <= _settings.idleSeconds) {
            ++peer;
            continue;
        }
        handler.Send(peer->second, "{\"t\":\"closed\",\"reason\":\"idle\"}");
        // The iterator steps on before the erase; erasing from an unordered_map invalidates only
        // the erased entry, so the walk can continue.
        Closer close = handler.Remove(peer++);
        if (close) close();
    }
}

size_t Relay::PeerCount() const {
    std::lock_guard lock(_mutex);
    return _state->peers.size();
}

size_t Relay::SessionCount() const {
    std::lock_guard lock(_mutex);
    return _state->sessions.size();
}
