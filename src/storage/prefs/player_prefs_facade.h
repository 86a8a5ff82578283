#pragma once
// The typed face of the device's settings store. Beside every value it keeps a key-type registry, stored in the
// store itself under "ppkd" as a compact JSON object ({"coins":"INT","ppkd":"STRING"}), which records the type each
// key was last written with. The registry is what lets the whole store be exported to JSON and imported again,
// logged and dumped to a file. Only the setters, the deletes, the export and the import use it: a value written to
// the store by other means is not registered and is not exported.
//
//     PlayerPrefsFacade::AttachStore(&app.Store());      // once, at start-up
//     PlayerPrefsFacade::SetInt("coins", 120);           // also registers coins as INT
//     PlayerPrefsFacade::Save();                         // flushes; false, logged, when the disk refused it
//
// `SaveDataHandler` is the save-data backend over this facade and the default backend of all save data.
#include "core/events/job_counter.h"
#include "platform/base/date_time.h"
#include "platform/base/enum.h"
#include "storage/savedata/save_data_backend_player_prefs.h"

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

class SettingsStore;

class PlayerPrefsFacade {
public:
    QUIBBO_NESTED_ENUM(EValueType, int, NULL_ = 0, STRING = 1, FLOAT = 2, INT = 3, BOOL = 4, LONG = 5, DOUBLE = 6,
                       DATE_TIME = 7, ULONG = 8)

    static constexpr std::string_view LOG_TAG = "[PlayerPrefsFacade] ";
    static constexpr std::string_view KEY_DATA_KEY = "ppkd";
    static constexpr std::string_view DUMP_FILE_NAME = "PlayerPrefsOutput.txt";

    // Works on this store from now on and reads its registry afresh; none detaches.
    static void AttachStore(SettingsStore* store);

    static bool HasKey(const std::string& key);
    // Flushes the store: false, logged, when the disk refused it.
    static bool Save();
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    static std::string GetString(const std::string& key, std::string_view defaultValue = {});
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);
    static std::uint64_t GetULong(const std::string& key, std::uint64_t defaultValue = 0);
    static double GetDouble(const std::string& key, double defaultValue = 0);
    static DateTime GetDateTime(const std::string& key, const DateTime& defaultValue = DateTime::MinValue());

    static void SetString(const std::string& key, std::string_view value);
    static void SetFloat(const std::string& key, float value);
    static void SetInt(const std::string& key, int value);
    static void SetBool(const std::string& key, bool value);
    static void SetLong(const std::string& key, std::int64_t value);
    static void SetULong(const std::string& key, std::uint64_t value);
    static void SetDouble(const std::string& key, double value);
    static void SetDateTime(const std::string& key, const DateTime& value);
    static void SetDate(const std::string& key, const DateTime& value);

    // Every registered value as a JSON object in registry order; none, logged, while the shared JSON writer is busy.
    static NullableText SerializePlayerPrefs(bool pretty);
    // Writes every value that the text's own "ppkd" member lists, with its type; other keys stay as they are.
    static void DeserializePlayerPrefs(std::string_view serialized);
    static void SerializeToStream(std::ostream& toStream);
    static void DeserializeFromStream(std::istream& fromStream);
    static void DebugLogPlayerPrefs();
    // Writes the indented export to "PlayerPrefsOutput.txt" in the persistent data folder.
    static void DebugDumpPlayerPrefs();

    // The save-data backend over the facade: it reads as the plain store backend does, and sends every write and
    // deletion through the facade, so that every save-data key is registered with its type.
    class SaveDataHandler : public SaveDataBackend_PlayerPrefs {
    public:
        std::string _pSaveDataBackendId() const override { return "PlayerPrefsFacade"; }
        ListenerId AddAccessibleStateListener(Listener listener) override;
        void RemoveAccessibleStateListener(ListenerId id) override;

        void SetBool(const std::string& key, bool value) override;
        void SetInt(const std::string& key, std::int32_t value) override;
        void SetLong(const std::string& key, std::int64_t value) override;
        void SetULong(const std::string& key, std::uint64_t value) override;
        void SetFloat(const std::string& key, float value) override;
        void SetDouble(const std::string& key, double value) override;
        void SetString(const std::string& key, const NullableText& value) override;
        void DeleteKey(const std::string& key) override;
        // A flush; false, logged, when the disk refused it.
        void Save(const DOnLoadSaveResult& onResult) override;
    };

private:
    static void CheckInitialize();
    static void CheckInitializeKeyData();
    static void OnSetKey(const std::string& key, EValueType valueType);
    static void OnDeleteKey(const std::string& key);
    static void OnDeleteAllKeys();
    static void BeginKeyDataChange();
    static void EndKeyDataChange();
    static void OnKeyDataChanged();
    static std::string SerializeKeyData();
    static void DeserializeKeyData(const std::string& serData);
    static void AddDebugMenu();
    // A copy of the registry, in its order.
    static std::vector<std::pair<std::string, EValueType>> KeyDataEntries();
};
