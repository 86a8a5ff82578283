#include "backend/database/database.h"

#include "platform/base/log.h"

#include <libpq-fe.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>

namespace {

// Quotes a value for a libpq keyword pair: single quotes around it, with quote and backslash escaped.
std::string Quoted(std::string_view value) {
    std::string quoted = "'";
    for (char c : value) {
        if (c == '\'' || c == '\\') quoted.push_back('\\');
        quoted.push_back(c);
    }
    return quoted + "'";
}

const char* CategoryName(soci::soci_error::error_category category) {
    switch (category) {
        case soci::soci_error::connection_error: return "connection";
        case soci::soci_error::invalid_statement: return "statement";
        case soci::soci_error::no_privilege: return "privilege";
        case soci::soci_error::no_data: return "no data";
        case soci::soci_error::constraint_violation: return "constraint";
        case soci::soci_error::unknown_transaction_state: return "transaction state";
        case soci::soci_error::system_error: return "system";
        default: return "unknown";
    }
}

// Settings of every PostgreSQL connection: no notices in the log, and no statement that hangs a request for long.
void Prepare(soci::session& session) {
    session << "SET client_min_messages TO WARNING";
    session << "SET statement_timeout TO 10000";
}

}  // namespace

bool Database::IsPostgresAddress(std::string_view address) {
    return address.starts_with("postgresql://") || address.starts_with("postgres://");
}

std::optional<std::string> Database::PostgresParameters(const std::string& address) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(address.c_str(), &error);
    if (!options) {
        PQfreemem(error);
        return std::nullopt;
    }
    std::string parameters;
    for (PQconninfoOption* option = options; option->keyword; ++option) {
        if (!option->val || !*option->val) continue;
        if (!parameters.empty()) parameters += ' ';
        parameters += option->keyword;
        parameters += '=';
        parameters += Quoted(option->val);
    }
    PQconninfoFree(options);
    return parameters;
}

std::unique_ptr<Database> Database::Open(const std::string& address) {
    try {
        if (IsPostgresAddress(address)) {
            auto parameters = PostgresParameters(address);
            if (!parameters) {
                Log::Error("[Database] The PostgreSQL address cannot be read");
                return nullptr;
            }
            std::unique_ptr<Database> database(new Database(DatabaseKind::PostgreSQL));
            // Each request waits on the network for its statements, so several connections serve several at once.
            for (int i = 0; i < kPostgresConnections; ++i) {
                auto session = std::make_unique<soci::session>(soci::postgresql, *parameters);
                Prepare(*session);
                database->_writers.Add(std::move(session));
            }
            if (!database->CreateTables()) return nullptr;
            return database;
        }

        // SOCI reads the file name between double quotes, and has no escape for one inside.
        if (address.empty() || address.find('"') != std::string::npos) {
            Log::Error("[Database] An SQLite file name may not hold a double quote");
            return nullptr;
        }
        const std::string parameters = "db=\"" + address + "\" timeout=10";
        std::unique_ptr<Database> database(new Database(DatabaseKind::SQLite));
        // One writer: SQLite writes one transaction at a time whatever the number of connections.
        auto writer = std::make_unique<soci::session>(soci::sqlite3, parameters);
        *writer << "PRAGMA journal_mode = WAL";
        // A killed process loses nothing committed in WAL mode at this level; only a power cut could.
        *writer << "PRAGMA synchronous = NORMAL";
        *writer << "PRAGMA foreign_keys = ON";
        database->_writers.Add(std::move(writer));
        if (!database->CreateTables()) return nullptr;
        for (int i = 0; i < kSqliteReaders; ++i) {
            auto reader = std::make_unique<soci::session>(soci::sqlite3, parameters);
            *reader << "PRAGMA query_only = ON";
            database->_readers.Add(std::move(reader));
        }
        return database;
    } catch (const soci::soci_error& error) {
        Log::Error("[Database] Cannot open the database ({} failure)", CategoryName(error.get_error_category()));
    } catch (const std::exception&) {
        Log::Error("[Database] Cannot open the database");
    }
    return nullptr;
}

Database::Database(DatabaseKind kind) : _kind(kind) {}

Database::~Database() = default;

void Database::Pool::Add(std::unique_ptr<soci::session> session) {
    free.push_back(session.get());
    sessions.push_back(std::move(session));
}

soci::session& Database::Pool::Take() {
    std::unique_lock lock(mutex);
    available.wait(lock, [this] { return !free.empty(); });
    soci::session* session = free.back();
    free.pop_back();
    return *session;
}

void Database::Pool::Give(soci::session& session) {
    {
        std::lock_guard lock(mutex);
        free.push_back(&session);
    }
    available.notify_one();
}

bool Database::Transact(std::string_view operation, const std::function<void(soci::session&)>& work) {
    return Use(_writers, operation, work);
}

bool Database::Read(std::string_view operation, const std::function<void(soci::session&)>& work) {
    return Use(_readers.sessions.empty() ? _writers : _readers, operation, work);
}

bool Database::Use(Pool& pool, std::string_view operation, const std::function<void(soci::session&)>& work) {
    soci::session& session = pool.Take();
    const bool done = Run(session, operation, work);
    pool.Give(session);
    return done;
}

bool Database::Run(soci::session& session, std::string_view operation,
                   const std::function<void(soci::session&)>& work) {
    try {
        soci::transaction transaction(session);
        work(session);
        transaction.commit();
        return true;
    } catch (const soci::soci_error& error) {
        Log::Error("[Database] {} failed ({} failure)", operation, CategoryName(error.get_error_category()));
    } catch (const std::exception&) {
        Log::Error("[Database] {} failed", operation);
    }
    // A lost PostgreSQL connection is opened again for the next caller.
    if (_kind == DatabaseKind::PostgreSQL) {
        auto* backend = static_cast<soci::postgresql_session_backend*>(session.get_backend());
        if (!backend || PQstatus(backend->conn_) != CONNECTION_OK) {
            try {
                session.reconnect();
                Prepare(session);
                Log::Warning("[Database] Reconnected to PostgreSQL");
            } catch (const std::exception&) {
                Log::Error("[Database] Cannot reconnect to PostgreSQL");
            }
        }
    }
    return false;
}
