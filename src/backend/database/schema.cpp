// The tables, in the SQL that SQLite and PostgreSQL both speak. Times are whole seconds since 1970 (UTC). Creating
// what exists already changes nothing, so every start runs this.
//
// On SQLite every table is stored by its primary key ("WITHOUT ROWID"), which saves a second tree per table; every
// commit then writes fewer pages, and sign-ins are the commits that the server must make fastest.
#include "backend/database/database.h"

#include <soci/soci.h>

namespace {

constexpr const char* kKeyed = " WITHOUT ROWID";

constexpr const char* kTables[] = {
    // An account. `name` is the unique NAME#digits that players exchange; `social_id` the linked social account.
    "CREATE TABLE IF NOT EXISTS players ("
    " id TEXT PRIMARY KEY,"
    " name TEXT NOT NULL UNIQUE,"
    " social_id TEXT,"
    " created BIGINT NOT NULL)",
    // Most players never link one, and they need no entry here.
    "CREATE UNIQUE INDEX IF NOT EXISTS players_social ON players(social_id) WHERE social_id IS NOT NULL",

    // The sign-in tokens of an account, by their hash only.
    "CREATE TABLE IF NOT EXISTS credentials ("
    " token_hash TEXT PRIMARY KEY,"
    " player TEXT NOT NULL REFERENCES players(id),"
    " created BIGINT NOT NULL)",

    // A friendship (source asked, target accepted), a friend request (source to target) or a block (source blocks
    // target). Two players share at most one row, whichever its direction, except that a block stands alone.
    "CREATE TABLE IF NOT EXISTS relationships ("
    " id TEXT PRIMARY KEY,"
    " source TEXT NOT NULL REFERENCES players(id),"
    " target TEXT NOT NULL REFERENCES players(id),"
    " kind TEXT NOT NULL,"
    " created BIGINT NOT NULL,"
    " UNIQUE (source, target))",
    "CREATE INDEX IF NOT EXISTS relationships_target ON relationships(target)",

    // The last presence each player published, and which server holds its connection.
    "CREATE TABLE IF NOT EXISTS presence ("
    " player TEXT PRIMARY KEY REFERENCES players(id),"
    " availability TEXT NOT NULL,"
    " activity TEXT,"
    " server TEXT NOT NULL,"
    " updated BIGINT NOT NULL)",

    // A leaderboard group: players of one type, duration and end, at most max_users rows.
    "CREATE TABLE IF NOT EXISTS boards ("
    " id TEXT PRIMARY KEY,"
    " type TEXT NOT NULL,"
    " duration TEXT NOT NULL,"
    " ends BIGINT NOT NULL,"
    " max_users INTEGER NOT NULL,"
    " members INTEGER NOT NULL,"
    " created BIGINT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS boards_group ON boards(type, duration, ends)",

    // One row of a board: a player's or a computer's. Computer rows carry their own name.
    "CREATE TABLE IF NOT EXISTS board_rows ("
    " board TEXT NOT NULL REFERENCES boards(id),"
    " uid TEXT NOT NULL,"
    " score BIGINT NOT NULL,"
    " computer INTEGER NOT NULL,"
    " name TEXT,"
    " updated BIGINT NOT NULL,"
    " PRIMARY KEY (board, uid))",
    "CREATE INDEX IF NOT EXISTS board_rows_uid ON board_rows(uid)",

    // Which NAME part holds each look (its confusable skeleton): another NAME that looks the same is refused, so that
    // no player passes for another. Names stored before this table was kept are entered when it is first made.
    "CREATE TABLE IF NOT EXISTS name_looks ("
    " skeleton TEXT PRIMARY KEY,"
    " name TEXT NOT NULL)",

    // The public profile that a leaderboard row shows.
    "CREATE TABLE IF NOT EXISTS board_users ("
    " uid TEXT PRIMARY KEY,"
    " name TEXT NOT NULL,"
    " avatar TEXT NOT NULL,"
    " frame TEXT NOT NULL,"
    " banner TEXT NOT NULL)",
};

}  // namespace

bool Database::CreateTables() {
    return Transact("Database.CreateTables", [this](soci::session& sql) {
        // Servers that start together would otherwise race to create the same table.
        if (_kind == DatabaseKind::PostgreSQL) sql << "SELECT pg_advisory_xact_lock(7140101)";
        for (const std::string statement : kTables) {
            const bool table = statement.starts_with("CREATE TABLE");
            sql << (table && _kind == DatabaseKind::SQLite ? statement + kKeyed : statement);
        }
    });
}
