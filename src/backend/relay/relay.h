#pragma once
// The session relay: the meeting place of online matches. It knows sessions by name, their members in the order
// they came, the master, and each networked object with its owner and latest state; it knows no game rule. Every
// request of a peer is forwarded to the others reliably and in one order, stamped with the sender's number, and
// the relay checks who may do what: only an object's owner writes or removes it, only the master spawns shared
// objects and opens, closes or hides the session, and a peer that sends a malformed frame, or floods, is dropped.
//
//     Relay relay({.region = "eu"}, clock);
//     Relay::PeerId peer = relay.Connect([&](const std::string& frame) { socket.Send(frame); },
//                                        [&] { socket.Close(); });
//     relay.Receive(peer, R"({"t":"lobby"})");
//     relay.Sweep();  // now and then: drops peers that have been silent too long
//
// The session clock runs from the session's creation, in real seconds, and is sent with the join and every pong;
// peers work the tick out from it, so a new master simply carries on. The master is the creator, then the member
// who has been there longest; shared objects pass to the new master, and a leaver's own objects despawn.
//
// Thread-safe: the server calls it from its network threads. Sinks and closers are called while the relay holds
// its lock, so they must only queue the frame or the close, never call back into the relay.
#include "backend/relay/relay_wire.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

class Clock;

struct RelaySettings {
    // The region this relay serves; a request naming another is refused.
    std::string region = "eu";
    size_t maxSessions = 5000;
    size_t maxPeers = 20000;
    // What one signed-in player may hold at once (its sockets, and the sessions they are in), and how many sockets
    // one address may open: many players may share an address, so that limit is generous.
    size_t maxPeersPerPlayer = 4;
    size_t maxSessionsPerPlayer = 2;
    size_t maxPeersPerClient = 500;
    size_t maxObjectsPerSession = 32;
    size_t maxObjectsPerMember = 8;
    // A session list names at most this many sessions, the newest first.
    size_t maxListed = 200;
    // A peer that sends nothing for this long is dropped; clients ping every second.
    double idleSeconds = 5;
    // Frames a second for each peer, and how many may come at once.
    double framesPerSecond = 120;
    double frameBurst = 240;
    RelayLimits limits;
};

class Relay {
public:
    using PeerId = std::uint64_t;
    using Sink = std::function<void(const std::string& frame)>;
    using Closer = std::function<void()>;

    Relay(RelaySettings settings, const Clock& clock);
    ~Relay();
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    // Who a peer is: the signed-in player and the address it comes from. A peer without a player (the game's own
    // process, where the only players are its own) is held to no limit of its own.
    struct Owner {
        std::string player;
        std::string client;
    };

    // A new peer, or 0 when the relay is full or the owner holds as many peers as it may: the peer has then been
    // told so with a "closed" frame, and the caller closes the connection.
    PeerId Connect(Sink sink, Closer close, const Owner& owner = {});
    void Receive(PeerId peer, std::string_view frame);
    // The connection ended: the peer leaves its session. Nothing for a peer already gone.
    void Disconnect(PeerId peer);
    // Drops every peer silent for longer than the settings allow.
    void Sweep();

    size_t PeerCount() const;
    size_t SessionCount() const;
    const RelaySettings& Settings() const { return _settings; }

    struct State;

private:
    RelaySettings _settings;
    const Clock& _clock;
    mutable std::mutex _mutex;
    std::unique_ptr<State> _state;
};
