#pragma once
// The backend's tables, in SQLite or PostgreSQL through SOCI. A service never holds a connection: it hands a unit
// of work to `Transact`, which runs it on a free connection inside one transaction, and turns a database failure into
// false after logging which operation failed. The failure's own text is never logged or returned, since it carries
// the bound values (names, token hashes). Work that only reads goes to `Read`: on SQLite, which writes one
// transaction at a time, it runs on connections of its own beside the writer; PostgreSQL has one pool for both.
//
//     bool done = database.Transact("Accounts.Rename", [&](soci::session& sql) {
//         sql << "UPDATE players SET name = :name WHERE id = :id", soci::use(name), soci::use(id);
//     });
//
// Every statement binds its values; none is built from outside text. PostgreSQL cuts text at a NUL, so the request
// layer refuses text that holds one before it reaches a service.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace soci {
class session;
}
namespace sqlite_api {
struct sqlite3;
}

enum class DatabaseKind { SQLite, PostgreSQL };

class Database {
public:
    // Opens "postgresql://..." (or "postgres://...") or, for anything else, an SQLite file at that path, and creates
    // the tables it lacks. None, logged, when the database cannot be opened. A PostgreSQL address needs a program
    // that links the client (backend/database/postgres_client.h).
    //
    // On SQLite the log of commits is copied back into the database file beside the writer; once it holds
    // `logPages` pages (of 4 KiB) after a commit, the writer finishes the copy itself, so that the log starts again
    // from its beginning and keeps to about that size on the disk.
    static constexpr int kLogPages = 65536;
    static std::unique_ptr<Database> Open(const std::string& address, int logPages = kLogPages);
    ~Database();

    DatabaseKind Kind() const { return _kind; }

    // Runs `work` in one transaction; a throw inside rolls it back. False when the database failed.
    bool Transact(std::string_view operation, const std::function<void(soci::session&)>& work);
    // The same for work that writes nothing; it sees what was committed before it began.
    bool Read(std::string_view operation, const std::function<void(soci::session&)>& work);

    // The connection parameters of a PostgreSQL address as quoted keyword pairs (SOCI mangles the URL form).
    // None when libpq cannot read the address, or when the program links no PostgreSQL client.
    static std::optional<std::string> PostgresParameters(const std::string& address);
    static bool IsPostgresAddress(std::string_view address);

private:
    static constexpr int kPostgresConnections = 8;
    static constexpr int kSqliteReaders = 4;

    // Connections handed out one caller at a time.
    struct Pool {
        std::vector<std::unique_ptr<soci::session>> sessions;
        std::vector<soci::session*> free;
        std::mutex mutex;
        std::condition_variable available;

        void Add(std::unique_ptr<soci::session> session);
        soci::session& Take();
        void Give(soci::session& session);
    };

    explicit Database(DatabaseKind kind);
    bool Use(Pool& pool, std::string_view operation, const std::function<void(soci::session&)>& work);
    bool Run(soci::session& session, std::string_view operation, const std::function<void(soci::session&)>& work);
    bool CreateTables();

    // On SQLite, copies what the writer committed from the log back into the database file on a connection and a
    // thread of its own, a moment after writes, so that the writer does not stop to do it but once the log holds
    // `logPages`.
    struct Checkpointer {
        std::unique_ptr<soci::session> session;
        sqlite_api::sqlite3* writer = nullptr;
        int logPages = 0;
        std::mutex mutex;
        std::condition_variable wake;
        bool written = false;
        bool stopping = false;
        // Held while a checkpoint runs.
        std::mutex copying;
        // Pages left in the log after a pass that start the next at once; the pages copied by the last pass.
        static constexpr int kPagesBehind = 4096;
        int copiedBefore = 0;
        std::thread thread;

        void Run();
        void Written();
        void Committed(int logged);
        ~Checkpointer();
    };

    DatabaseKind _kind;
    Pool _writers;
    Pool _readers;  // empty on PostgreSQL, whose writers read too
    std::unique_ptr<Checkpointer> _checkpointer;
};
