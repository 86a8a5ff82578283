#pragma once
// The open realtime connections of this server, by player. A connection is anything that can take a text frame: a
// WebSocket in the server, a callback in the game's own process. Services never write to connections directly;
// they publish through a `RealtimeBus`, which reaches the players wherever they are connected.
//
// Thread-safe: the server attaches, detaches and delivers from its network threads.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

using RealtimeSink = std::function<void(const std::string& frame)>;

class RealtimeHub {
public:
    using ConnectionId = std::uint64_t;

    ConnectionId Attach(const std::string& playerId, RealtimeSink sink);
    // Forgets a connection. True when it was the player's last one here.
    bool Detach(ConnectionId connection, std::string* playerId = nullptr);

    // Hands the frame to every connection of the player on this server.
    void Deliver(const std::string& playerId, const std::string& frame);

    bool IsConnected(const std::string& playerId) const;
    size_t ConnectionCount() const;

private:
    struct Connection {
        std::string playerId;
        RealtimeSink sink;
    };

    mutable std::mutex _mutex;
    ConnectionId _next = 1;
    std::unordered_map<ConnectionId, Connection> _connections;
    std::unordered_multimap<std::string, ConnectionId> _byPlayer;
};

// How a frame reaches a player. On its own a server delivers to its own hub; servers that share PostgreSQL pass
// frames through it, so a player connected to another server receives them too.
class RealtimeBus {
public:
    virtual ~RealtimeBus() = default;
    // False when the frame could not be sent (the database failed); the caller reports it.
    virtual bool Publish(const std::string& playerId, const std::string& frame) = 0;
    // The largest frame the bus carries.
    virtual size_t MaxFrame() const = 0;
};

class LocalRealtimeBus : public RealtimeBus {
public:
    explicit LocalRealtimeBus(RealtimeHub& hub) : _hub(hub) {}
    bool Publish(const std::string& playerId, const std::string& frame) override {
        _hub.Deliver(playerId, frame);
        return true;
    }
    size_t MaxFrame() const override { return 7000; }

private:
    RealtimeHub& _hub;
};
