#include "backend/realtime/postgres_bus.h"

#include "backend/database/database.h"
#include "platform/base/log.h"

#include <libpq-fe.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>

namespace {

constexpr const char* kChannel = "quibbo_realtime";

PGconn* Connection(soci::session* session) {
    if (!session) return nullptr;
    auto* backend = static_cast<soci::postgresql_session_backend*>(session->get_backend());
    return backend ? backend->conn_ : nullptr;
}

}  // namespace

bool PostgresRealtimeBus::Publish(const std::string& playerId, const std::string& frame) {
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

PostgresListener::~PostgresListener() = default;

bool PostgresListener::Connect() {
    _session.reset();
    auto parameters = Database::PostgresParameters(_address);
    if (!parameters) return false;
    try {
        auto session = std::make_unique<soci::session>(soci::postgresql, *parameters);
        *session << fmt::format("LISTEN {}", kChannel);
        _session = std::move(session);
        return true;
    } catch (const std::exception&) {
        Log::Error("[PostgresListener] Cannot listen for realtime frames");
        return false;
    }
}

int PostgresListener::Socket() const {
    PGconn* connection = Connection(_session.get());
    return connection && PQstatus(connection) == CONNECTION_OK ? PQsocket(connection) : -1;
}

void PostgresListener::Drain() {
    PGconn* connection = Connection(_session.get());
    if (!connection || PQstatus(connection) != CONNECTION_OK || !PQconsumeInput(connection)) {
        Log::Warning("[PostgresListener] Connection lost; listening again");
        // Frames sent while it was down are lost; clients refresh their lists when they reconnect.
        Connect();
        return;
    }
    while (PGnotify* notice = PQnotifies(connection)) {
        const std::string_view payload(notice->extra ? notice->extra : "");
        const size_t newline = payload.find('\n');
        if (newline != std::string_view::npos)
            _hub.Deliver(std::string(payload.substr(0, newline)), std::string(payload.substr(newline + 1)));
        PQfreemem(notice);
    }
}
