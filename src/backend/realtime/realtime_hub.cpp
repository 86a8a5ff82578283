/*
 * Keeps two indexes under one mutex: connections by id, which own the sinks, and ids by player,
 * which Deliver uses to find them. Attach and Detach change both within one lock, so an id found
 * by player also has its connection.
 */
#include "backend/realtime/realtime_hub.h"

#include <vector>

RealtimeHub::ConnectionId RealtimeHub::Attach(const std::string& playerId, RealtimeSink sink) {
    std::lock_guard lock(_mutex);
    const ConnectionId id = _next++;
    _connections.emplace(id, Connection{playerId, std::move(sink)});
    _byPlayer.emplace(playerId, id);
    return id;
}

bool RealtimeHub::Detach(ConnectionId connection, std::string* playerId) {
    std::lock_guard lock(_mutex);
    auto found = _connections.find(connection);
    if (found == _connections.end()) return false;
    // Copied because erasing the connection destroys the string, which is still needed to find the
    // player's entry.
    const std::string player = found->second.playerId;
    _connections.erase(found);
    auto [begin, end] = _byPlayer.equal_range(player);
    for (auto it = begin; it != end; ++it) {
        if (it->second == connection) {
            _byPlayer.erase(it);
            break;
        }
    }
    if (playerId) *playerId = player;
    // An id already detached returned false above, so only one call reports the player's last
    // connection gone.
    return _byPlayer.count(player) == 0;
}

void RealtimeHub::Deliver(const std::string& playerId, const std::string& frame) {
    // The sinks are called outside the lock: one may detach itself or publish in turn.
    std::vector<RealtimeSink> sinks;
    {
        std::lock_guard lock(_mutex);
        auto [begin, end] = _byPlayer.equal_range(playerId);
        for (auto it = begin; it != end; ++it) sinks.push_back(_connections.at(it->second).sink);
    }
    // These are copies, so a sink may still be called just after another thread detached its
    // connection.
    for (auto& sink : sinks) sink(frame);
}

bool RealtimeHub::IsConnected(const std::string& playerId) const {
    std::lock_guard lock(_mutex);
    return _byPlayer.count(playerId) > 0;
}

size_t RealtimeHub::ConnectionCount() const {
    std::lock_guard lock(_mutex);
    return _connections.size();
}
