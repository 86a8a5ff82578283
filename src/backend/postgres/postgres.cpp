// The backend's PostgreSQL client, over libpq and SOCI's PostgreSQL backend.
#include "backend/postgres/postgres.h"

#include "backend/database/postgres_client.h"

#include <libpq-fe.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>

namespace {

// Quotes a value for a libpq keyword pair: single quotes around it, with quote and backslash escaped.
std::string Quoted(std::string_view value) {
    // Backslash escaping follows libpq's keyword form: the value o'k becomes 'o\'k', so a space or
    // quote inside a value cannot end it early.
    std::string quoted = "'";
    for (char c : value) {
        if (c == '\'' || c == '\\') quoted.push_back('\\');
        quoted.push_back(c);
    }
    return quoted + "'";
}

// The cast is unchecked, so the session must have been opened with SOCI's PostgreSQL backend.
PGconn* Connection(soci::session& session) {
    auto* backend = static_cast<soci::postgresql_session_backend*>(session.get_backend());
    return backend ? backend->conn_ : nullptr;
}

class LibpqClient : public PostgresClient {
public:
    std::optional<std::string> Parameters(const std::string& address) const override {
        char* error = nullptr;
        PQconninfoOption* options = PQconninfoParse(address.c_str(), &error);
        if (!options) {
            PQfreemem(error);
            return std::nullopt;
        }
        std::string parameters;
        for (PQconninfoOption* option = options; option->keyword; ++option) {
            // libpq lists each keyword it knows, set or not; leaving out the empty ones lets its
            // own defaults apply. A port of 5433 is written as port='5433'.
            if (!option->val || !*option->val) continue;
            if (!parameters.empty()) parameters += ' ';
            parameters += option->keyword;
            parameters += '=';
            parameters += Quoted(option->val);
        }
        // The option list belongs to libpq and is copied into `parameters` before it is released
        // here.
        PQconninfoFree(options);
        return parameters;
    }

    std::unique_ptr<soci::session> Connect(const std::string& parameters) const override {
        return std::make_unique<soci::session>(soci::postgresql, parameters);
    }

    int Socket(soci::session& session) const override {
        PGconn* connection = Connection(session);
        // A lost connection reads as -1, so a caller never waits on a stale descriptor.
        return connection && PQstatus(connection) == CONNECTION_OK ? PQsocket(connection) : -1;
    }

    bool TakeNotifications(soci::session& session,
                           const std::function<void(std::string_view payload)>& take) const override {
        PGconn* connection = Connection(session);
        // PQnotifies reads nothing from the socket itself; without PQconsumeInput first, waiting
        // notifications would stay unseen.
        if (!connection || PQstatus(connection) != CONNECTION_OK || !PQconsumeInput(connection)) return false;
        while (PGnotify* notice = PQnotifies(connection)) {
            // The payload view points into the notice, which is freed next, so `take` must copy
            // what it keeps.
            take(notice->extra ? notice->extra : "");
            PQfreemem(notice);
        }
        return true;
    }
};

}  // namespace

void Postgres::Link() {
    // Static, so the client outlives this call and a repeated call links the same object.
    static const LibpqClient client;
    PostgresClient::Link(client);
}
