#pragma once
// The settings store: the player's named values, each a 32-bit integer, a 32-bit float or a text, kept in memory
// over one SQLite file.
//
// Setting or deleting a value changes only the memory. Flush() writes every key changed since the last good flush
// (and every deletion) to the file in one transaction, so a process killed at any moment leaves the file as it was
// after one whole flush. A flush that fails, on a full disk say, changes neither the file nor the memory: it logs the
// error, answers false and keeps the changes for the next flush.
//
// A file that cannot be read as a store is set aside beside itself (never overwritten) and a fresh store is begun.
// The file and its companions are readable by their owner only.
//
//     std::string error;
//     auto store = SettingsStore::Open(folder / "settings.db", error);
//     if (!store) return Fail(error);
//     store->SetInt("vibrate", 1);
//     store->Flush();
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

class SettingsStore {
public:
    using Value = std::variant<std::int32_t, float, std::string>;

    // A store in memory only: nothing is read, and a flush writes nothing and succeeds.
    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The store kept in this file, which is made when absent. Gives none, with the reason in `error`, only when
    // the file can neither be used nor set aside.
    static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& file, std::string& error);

    // A value read with another type than it holds reads as the default.
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    // The value under the key, of whichever type, or none.
    const Value* Find(std::string_view key) const;

    void SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void Set(std::string_view key, Value value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Every key, in order of their bytes.
    std::vector<std::string> Keys() const;

    // Writes what changed since the last good flush. True when the file now holds what the memory holds.
    bool Flush();
    bool HasUnflushedChanges() const { return _clearPending || !_changed.empty(); }
    // The file, or empty for a store in memory only.
    const std::filesystem::path& File() const { return _file; }

private:
    bool Load(std::string& error, bool& damaged);
    bool WriteChanges();

    std::map<std::string, Value, std::less<>> _values;
    std::set<std::string, std::less<>> _changed;
    bool _clearPending = false;
    std::filesystem::path _file;
    sqlite3* _db = nullptr;
};
