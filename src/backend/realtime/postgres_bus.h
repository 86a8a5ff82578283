#pragma once
// Realtime frames between servers that share one PostgreSQL database. A frame for a player is sent as a NOTIFY on
// one channel, with the player's id in front; every server LISTENs on that channel over a connection of its own
// and hands the frames of its connected players to its hub. PostgreSQL carries payloads under 8000 bytes, which is
// why a bus names its largest frame.
#include "backend/realtime/realtime_hub.h"

#include <memory>
#include <string>

class Database;

namespace soci {
class session;
}

class PostgresRealtimeBus : public RealtimeBus {
public:
    explicit PostgresRealtimeBus(Database& database) : _database(database) {}
    bool Publish(const std::string& playerId, const std::string& frame) override;
    size_t MaxFrame() const override { return 7000; }

private:
    Database& _database;
};

class PostgresListener {
public:
    // None, logged, when the connection cannot be opened.
    static std::unique_ptr<PostgresListener> Open(const std::string& address, RealtimeHub& hub);
    ~PostgresListener();

    // Readable when notifications wait; -1 while the connection is down.
    int Socket() const;
    // Hands every waiting frame to the hub; opens the connection again when it was lost.
    void Drain();

private:
    PostgresListener(std::string address, RealtimeHub& hub);
    bool Connect();

    std::string _address;
    RealtimeHub& _hub;
    std::unique_ptr<soci::session> _session;
};
