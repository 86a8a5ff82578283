#pragma once
// What the backend needs of PostgreSQL's client library, which only the programs that may serve a shared database
// link: the server and its tests, through `backend_postgres` and its `Postgres::Link()`. The game's backend in its
// own process stores in SQLite alone, and so starts without loading libpq and all that it stands on (Kerberos,
// LDAP, SASL, GnuTLS). Until a program links the client, a PostgreSQL address is refused.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace soci {
class session;
}

class PostgresClient {
public:
    virtual ~PostgresClient() = default;

    // The connection parameters of a "postgresql://" address as quoted keyword pairs (SOCI mangles the URL form).
    // None when libpq cannot read the address.
    virtual std::optional<std::string> Parameters(const std::string& address) const = 0;
    // A new session on those parameters; throws as SOCI does when it cannot connect.
    virtual std::unique_ptr<soci::session> Connect(const std::string& parameters) const = 0;
    // The socket of a session's connection while it is up; -1 once it is lost.
    virtual int Socket(soci::session& session) const = 0;
    // Reads what the server sent and hands on the payload of each notification that waits. False, handing on
    // nothing, when the connection is lost.
    virtual bool TakeNotifications(soci::session& session,
                                   const std::function<void(std::string_view payload)>& take) const = 0;

    // The client that the program linked, or none.
    static const PostgresClient* Linked();
    // Called once by the library that holds the client, before any database is opened.
    static void Link(const PostgresClient& client);
};
