#include "backend/database/database.h"

#include "backend/database/postgres_client.h"
#include "platform/base/log.h"

#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>

namespace {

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

sqlite_api::sqlite3* Handle(soci::session& session) {
    return static_cast<soci::sqlite3_session_backend*>(session.get_backend())->conn_;
}

}  // namespace

bool Database::IsPostgresAddress(std::string_view address) {
    return address.starts_with("postgresql://") || address.starts_with("postgres://");
}

std::optional<std::string> Database::PostgresParameters(const std::string& address) {
    const PostgresClient* client = PostgresClient::Linked();
    return client ? client->Parameters(address) : std::nullopt;
}

std::unique_ptr<Database> Database::Open(const std::string& address, int logPages) {
    try {
        if (IsPostgresAddress(address)) {
            const PostgresClient* client = PostgresClient::Linked();
            if (!client) {
                Log::Error("[Database] This program stores in SQLite only and cannot open a PostgreSQL database");
                return nullptr;
            }
            auto parameters = client->Parameters(address);
            if (!parameters) {
                Log::Error("[Database] The PostgreSQL address cannot be read");
                return nullptr;
            }
            std::unique_ptr<Database> database(new Database(DatabaseKind::PostgreSQL));
            // Each request waits on the network for its statements, so several connections serve several at once.
            for (int i = 0; i < kPostgresConnections; ++i) {
                auto session = client->Connect(*parameters);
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
        // SQLite counts every allocation under one lock of its own unless told not to, before its first use; the
        // server's threads would queue on it. (When something in the process used SQLite first, it stays on.)
        [[maybe_unused]] static const bool quiet = sqlite_api::sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
        const std::string parameters = "db=\"" + address + "\" timeout=10";
        std::unique_ptr<Database> database(new Database(DatabaseKind::SQLite));
        // One writer: SQLite writes one transaction at a time whatever the number of connections.
        auto writer = std::make_unique<soci::session>(soci::sqlite3, parameters);
        *writer << "PRAGMA journal_mode = WAL";
        // A killed process loses nothing committed in WAL mode at this level; only a power cut could.
        *writer << "PRAGMA synchronous = NORMAL";
        *writer << "PRAGMA foreign_keys = ON";
        // The indexes that every sign-in writes to (ids, names, token hashes) are spread at random: with a cache of
        // SQLite's usual 2 MiB, a database of 100,000 accounts reads a page from the system for nearly every insert.
        *writer << "PRAGMA cache_size = -65536";
        // The checkpointer below copies the log back into the database beside the writer, which never stops for it.
        // Under a steady stream of writes it never quite catches up, though, and the log starts again from its
        // beginning only once every page in it has been copied: without more, the log would grow for as long as
        // writes kept coming (sign-ins at full speed write 150 MB of it a second).
        // So once the log holds `logPages`, the writer finishes the copy itself, below.
        *writer << "PRAGMA wal_autocheckpoint = 0";
        // A log that grew past that size is cut back to it when it starts again.
        *writer << "PRAGMA journal_size_limit = " << static_cast<long long>(logPages) * 4096;
        sqlite_api::sqlite3* written = Handle(*writer);
        database->_writers.Add(std::move(writer));
        if (!database->CreateTables()) return nullptr;
        for (int i = 0; i < kSqliteReaders; ++i) {
            auto reader = std::make_unique<soci::session>(soci::sqlite3, parameters);
            *reader << "PRAGMA query_only = ON";
            database->_readers.Add(std::move(reader));
        }
        auto checkpointer = std::make_unique<Checkpointer>();
        checkpointer->session = std::make_unique<soci::session>(soci::sqlite3, parameters);
        checkpointer->logPages = logPages;
        checkpointer->writer = written;
        sqlite_api::sqlite3_wal_hook(
            written,
            [](void* self, sqlite_api::sqlite3*, const char*, int logged) {
                static_cast<Checkpointer*>(self)->Committed(logged);
                return SQLITE_OK;
            },
            checkpointer.get());
        checkpointer->thread = std::thread([self = checkpointer.get()] { self->Run(); });
        database->_checkpointer = std::move(checkpointer);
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

void Database::Checkpointer::Written() {
    {
        std::lock_guard lock(mutex);
        written = true;
    }
    wake.notify_one();
}

void Database::Checkpointer::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        // Nothing is done while nothing is written; after writes, at most a few checkpoints a second.
        wake.wait(lock, [this] { return written || stopping; });
        if (stopping) return;
        written = false;
        lock.unlock();
        int busy = 0, logged = 0, copied = 0;
        try {
            // A passive checkpoint copies what no reader still needs, and waits for no one.
            std::lock_guard pass(copying);
            *session << "PRAGMA wal_checkpoint(PASSIVE)", soci::into(busy), soci::into(logged), soci::into(copied);
        } catch (const std::exception&) {
            Log::Warning("[Database] A checkpoint failed; the next one copies what it left");
        }
        lock.lock();
        // While writes come faster than a pass copies them, the next pass starts at once, so that what the writer
        // must copy itself stays small; not when a reader holds the rest, which no pass could copy.
        const bool behind = logged - copied > kPagesBehind && copied > copiedBefore;
        copiedBefore = copied;
        if (behind) {
            written = true;
            continue;
        }
        wake.wait_for(lock, std::chrono::milliseconds(250), [this] { return stopping; });
        if (stopping) return;
    }
}

// On the writer's thread, after each commit. A second checkpoint would be turned away while the checkpointer's runs,
// so the writer waits for that one to end; then it copies what is left and waits for the readers of older pages,
// and its next transaction writes the log from the start. That waits for the disk, which is why it is rare.
void Database::Checkpointer::Committed(int logged) {
    if (logged < logPages) return;
    std::lock_guard pass(copying);
    sqlite_api::sqlite3_wal_checkpoint_v2(writer, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
}

Database::Checkpointer::~Checkpointer() {
    sqlite_api::sqlite3_wal_hook(writer, nullptr, nullptr);
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    if (thread.joinable()) thread.join();
}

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
    const bool done = Use(_writers, operation, work);
    if (done && _checkpointer) _checkpointer->Written();
    return done;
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
        if (PostgresClient::Linked()->Socket(session) < 0) {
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
