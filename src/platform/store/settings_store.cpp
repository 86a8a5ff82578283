/*
 * Keeps the values in a map and the keys touched since the last good flush in a set. Setters and
 * deletions change only these two and the clear mark. WriteChanges later looks each noted key up
 * again and writes its present value, or deletes its row if it has none, so several changes to one
 * key cost one write.
 */
#include "platform/store/settings_store.h"

#include "platform/base/log.h"
#include "platform/store/sqlite_statement.h"

#include <sqlite3.h>

namespace {

// The order of the alternatives of SettingsStore::Value, which is also the kind written beside each value.
enum Kind : int { kInt = 0, kFloat = 1, kText = 2 };

// Does not convert: an integer 1 read as a float gives the fallback, as a missing key does.
template <typename T>
T Read(const SettingsStore::Value* value, T fallback) {
    const T* held = value ? std::get_if<T>(value) : nullptr;
    return held ? *held : fallback;
}

bool Execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::~SettingsStore() {
    if (HasUnflushedChanges() && _db)
        Log::Warning("[SettingsStore] The settings store closes with changes that were never flushed");
    // Closing does not flush. For a store in memory only _db is null, which SQLite accepts here.
    sqlite3_close(_db);
}

const SettingsStore::Value* SettingsStore::Find(std::string_view key) const {
    auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t fallback) const {
    return Read(Find(key), fallback);
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    return Read(Find(key), fallback);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto* held = Find(key);
    const auto* text = held ? std::get_if<std::string>(held) : nullptr;
    return text ? *text : std::string(fallback);
}

bool SettingsStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

// Setting an equal value leaves nothing to flush. The type counts too, so integer 1 replaced by
// float 1 is a change. A NaN never equals itself, so setting it again always marks the key.
void SettingsStore::Set(std::string_view key, Value value) {
    auto found = _values.find(key);
    if (found == _values.end()) {
        _values.emplace(std::string(key), std::move(value));
    } else if (found->second != value) {
        found->second = std::move(value);
    } else {
        return;
    }
    _changed.emplace(key);
}

void SettingsStore::DeleteKey(std::string_view key) {
    auto found = _values.find(key);
    if (found == _values.end()) return;
    _values.erase(found);
    // The key stays noted without a value, which is how WriteChanges knows to delete its row.
    _changed.emplace(key);
}

void SettingsStore::DeleteAll() {
    _values.clear();
    // Clearing the table covers the earlier changes. Keys set after this are noted anew and
    // written after the clear, in the same transaction.
    _changed.clear();
    _clearPending = true;
}

std::vector<std::string> SettingsStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_values.size());
    for (const auto& [key, value] : _values) keys.push_back(key);
    return keys;
}

bool SettingsStore::Flush() {
    if (!HasUnflushedChanges()) return true;
    // A failed write returns before the marks are cleared, so the next flush tries them all again.
    // A store without a file only forgets its marks.
    if (_db && !WriteChanges()) return false;
    _changed.clear();
    _clearPending = false;
    return true;
}

bool SettingsStore::WriteChanges() {
    // Logs first, because the rollback would replace SQLite's error message. Autocommit is on when
    // no transaction is open, as after a failed begin, and then there is nothing to roll back.
    auto fail = [this](std::string_view step) {
        Log::Error("[SettingsStore] The settings could not be saved to {} ({}): {}", _file.string(), step,
                   sqlite3_errmsg(_db));
        if (!sqlite3_get_autocommit(_db)) Execute(_db, "ROLLBACK");
        return false;
    };
    // Takes the write lock at once, so another writer is met here and not halfway through the
    // changes.
    if (!Execute(_db, "BEGIN IMMEDIATE")) return fail("begin");
    if (_clearPending && !Execute(_db, "DELETE FROM entries")) return fail("clear");

    SqliteStatement write(_db, "INSERT OR REPLACE INTO entries (key, kind, value) VALUES (?1, ?2, ?3)");
    SqliteStatement erase(_db, "DELETE FROM entries WHERE key = ?1");
    if (!write || !erase) return fail("prepare");
    for (const auto& key : _changed) {
        const Value* value = Find(key);
        SqliteStatement& statement = value ? write : erase;
        // Also clears the old bindings. A NaN binds no third value, and would otherwise be saved
        // with the number or text of the key before it.
        statement.Reset();
        statement.Bind(1, key);
        if (value) {
            statement.Bind(2, static_cast<std::int64_t>(value->index()));
            if (const auto* number = std::get_if<std::int32_t>(value)) statement.Bind(3, std::int64_t{*number});
            if (const auto* text = std::get_if<std::string>(value)) statement.Bind(3, std::string_view(*text));
            // SQLite keeps a NaN as NULL, which the kind column turns back into a NaN.
            if (const auto* real = std::get_if<float>(value); real && !std::isnan(*real))
                statement.Bind(3, double{*real});
        }
        if (statement.Step() != SQLITE_DONE) return fail("write");
    }
    if (!Execute(_db, "COMMIT")) return fail("commit");
    return true;
}
