/*
 * Turns a frame into a PostgreSQL notification and back. Publish joins player id and frame into
 * one payload and sends it over the shared database; Drain splits each payload that arrives and
 * gives it to the hub. The listener keeps a session of its own, which the caller watches through
 * Socket before calling Drain.
 */
#include "backend/realtime/postgres_bus.h"

#include "backend/database/database.h"
#include "backend/database/postgres_client.h"
#include "platform/base/log.h"

#include <soci/soci.h>

namespace {

// Publish spells the same channel name inside its SQL, so the two must change together.
constexpr const char* kChannel = "quibbo_realtime";

}  // namespace

bool PostgresRealtimeBus::Publish(const std::string& playerId, const std::string& frame) {
    // Drain cuts at the first newline, so the frame may hold newlines but the player id may not.
    const std::string payload = playerId + "\n" + frame;
    return _database.Transact("Realtime.Publish", [&](soci::session& sql) {
        sql << "SELECT pg_notify('quibbo_realtime', :payload)", soci::use(payload);
    });
}

std::unique_ptr<PostgresListener> PostgresListener::Open(const std::string& address, RealtimeHub& hub) {
    std::unique_ptr<PostgresListener> listener(new PostgresListener(address, hub));
    if (!listener->Connect()) return nullptr;
    return listener;
}

PostgresListener::PostgresListener(std::string address, RealtimeHub& hub) : _address(std::move(address)), _hub(hub) {}

// Defined here, where soci::session is a complete type, as the unique_ptr needs to delete it.
PostgresListener::~PostgresListener() = default;

bool PostgresListener::Connect() {
    // Dropped first, so a failed attempt leaves no session and Socket answers -1.
    _session.reset();
    auto parameters = Database::PostgresParameters(_address);
    if (!parameters) return false;
    try {
        // A listener is opened only on a database that was opened, which took a linked client.
        auto session = PostgresClient::Linked()->Connect(*parameters);
        *session << fmt::format("LISTEN {}", kChannel);
        // Kept only once LISTEN has succeeded; a LISTEN belongs to its connection, so each new one
        // must repeat it.
        _session = std::move(session);
        return true;
    } catch (const std::exception&) {
        Log::Error("[PostgresListener] Cannot listen for realtime frames");
        return false;
    }
}

int PostgresListener::Socket() const {
    return _session ? PostgresClient::Linked()->Socket(*_session) : -1;
}

void PostgresListener::Drain() {
    const bool up =
        _session && PostgresClient::Linked()->TakeNotifications(*_session, [this](std::string_view payload) {
            const size_t newline = payload.find('\n');
            if (newline != std::string_view::npos)
                _hub.Deliver(std::string(payload.substr(0, newline)), std::string(payload.substr(newline + 1)));
        });
    // One attempt is made per call, and a missing session counts as down, so the next Drain tries
    // again. The socket may differ afterwards and must be asked for anew.
    if (!up) {
        Log::Warning("[PostgresListener] Connection lost; listening again");
        // Frames sent while it was down are lost; clients refresh their lists when they reconnect.
        Connect();
    }
}
