// Opening the store's file: checking that it reads, and setting aside one that does not.
#include "platform/base/log.h"
#include "platform/store/settings_store.h"
#include "platform/store/sqlite_statement.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>

namespace fs = std::filesystem;

namespace {

constexpr std::array kCompanions = {"-wal", "-shm"};

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return fs::path(file.string() + std::string(suffix));
}

// Makes the file when absent and lets only its owner read it, before SQLite opens it: SQLite gives its journal
// files the mode of the main file.
bool PrepareFile(const fs::path& file, bool& damaged) {
    bool existed = fs::exists(fs::symlink_status(file));
    int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // A store of ours that was made read-only is still a good store.
    struct stat info{};
    if (fd < 0 && errno == EACCES && lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        info.st_uid == geteuid() && chmod(file.c_str(), 0600) == 0)
        fd = open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        damaged = existed;
        return false;
    }
    fchmod(fd, 0600);
    close(fd);
    for (const char* companion : kCompanions) chmod(WithSuffix(file, companion).c_str(), 0600);
    return true;
}

// The first name beside the file that neither it nor its journals would overwrite.
fs::path SetAsideName(const fs::path& file) {
    for (int attempt = 1;; ++attempt) {
        fs::path name = WithSuffix(file, attempt == 1 ? ".unreadable" : fmt::format(".unreadable-{}", attempt));
        std::error_code ignored;
        bool taken = fs::exists(fs::symlink_status(name, ignored));
        for (const char* companion : kCompanions) taken = taken || fs::exists(WithSuffix(name, companion), ignored);
        if (!taken) return name;
    }
}

bool SetAside(const fs::path& file, std::string& error) {
    fs::path name = SetAsideName(file);
    std::error_code failure;
    fs::rename(file, name, failure);
    if (failure) {
        error =
            fmt::format("the unreadable settings store {} cannot be set aside: {}", file.string(), failure.message());
        return false;
    }
    for (const char* companion : kCompanions) {
        if (fs::exists(WithSuffix(file, companion), failure))
            fs::rename(WithSuffix(file, companion), WithSuffix(name, companion), failure);
    }
    Log::Error("[SettingsStore] The settings store {} could not be read; it was set aside as {} and a fresh one begun",
               file.string(), name.filename().string());
    return true;
}

bool Execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A one-row, one-column pragma's answer, or empty when it fails.
std::string Ask(sqlite3* db, const char* sql) {
    SqliteStatement statement(db, sql);
    return statement && statement.Step() == SQLITE_ROW ? statement.Text(0) : std::string();
}

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::Open(const fs::path& file, std::string& error) {
    auto store = std::make_unique<SettingsStore>();
    store->_file = file;
    bool damaged = false;
    if (store->Load(error, damaged)) return store;
    if (!damaged) return nullptr;
    Log::Warning("[SettingsStore] Reading the settings store {} failed: {}", file.string(), error);
    if (!SetAside(file, error)) return nullptr;

    store = std::make_unique<SettingsStore>();
    store->_file = file;
    if (store->Load(error, damaged)) return store;
    return nullptr;
}

bool SettingsStore::Load(std::string& error, bool& damaged) {
    auto fail = [&](std::string reason) {
        error = fmt::format("the settings store {} cannot be opened: {}", _file.string(), reason);
        if (_db) {
            int code = sqlite3_extended_errcode(_db);
            // Another process holding the file is no sign of damage.
            damaged = damaged || ((code & 0xff) != SQLITE_BUSY && (code & 0xff) != SQLITE_LOCKED);
        }
        sqlite3_close(_db);
        _db = nullptr;
        return false;
    };
    if (!PrepareFile(_file, damaged)) return fail(std::strerror(errno));
    if (sqlite3_open_v2(_file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr) != SQLITE_OK)
        return fail(sqlite3_errmsg(_db));
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, 2000);
    if (Ask(_db, "PRAGMA journal_mode = WAL") != "wal") return fail(sqlite3_errmsg(_db));
    // A flush is whole in the log once it returns, so a process killed at any moment keeps it; the log reaches the
    // disk at its checkpoints. Waiting for the disk at every flush held a frame for a tenth of a second or more on a
    // busy disk, every few seconds, and guarded only against a power cut, after which the file is still whole.
    if (!Execute(_db, "PRAGMA synchronous = NORMAL")) return fail(sqlite3_errmsg(_db));
    if (!Execute(_db,
                 "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                 "value) WITHOUT ROWID"))
        return fail(sqlite3_errmsg(_db));
    if (std::string check = Ask(_db, "PRAGMA quick_check"); check != "ok") {
        damaged = true;
        return fail(check.empty() ? sqlite3_errmsg(_db) : check);
    }

    SqliteStatement rows(_db, "SELECT key, kind, value FROM entries");
    if (!rows) return fail(sqlite3_errmsg(_db));
    int step;
    while ((step = rows.Step()) == SQLITE_ROW) {
        std::string key = rows.Text(0);
        int type = rows.Type(2);
        std::int64_t kind = rows.Integer(1);
        if (kind == 0 && type == SQLITE_INTEGER && rows.Integer(2) >= std::numeric_limits<std::int32_t>::min() &&
            rows.Integer(2) <= std::numeric_limits<std::int32_t>::max()) {
            _values.emplace(std::move(key), static_cast<std::int32_t>(rows.Integer(2)));
        } else if (kind == 1 && type == SQLITE_NULL) {
            _values.emplace(std::move(key), std::numeric_limits<float>::quiet_NaN());
        } else if (kind == 1 && type == SQLITE_FLOAT &&
                   !(std::abs(rows.Real(2)) > std::numeric_limits<float>::max() && std::isfinite(rows.Real(2)))) {
            _values.emplace(std::move(key), static_cast<float>(rows.Real(2)));
        } else if (kind == 2 && type == SQLITE_TEXT) {
            _values.emplace(std::move(key), rows.Text(2));
        } else {
            Log::Warning("[SettingsStore] The settings store skips the key {}, whose value it cannot read", key);
        }
    }
    if (step != SQLITE_DONE) return fail(sqlite3_errmsg(_db));
    return true;
}
