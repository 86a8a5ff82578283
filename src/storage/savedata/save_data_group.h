#pragma once
// A save-data group: a named set of typed values kept in one save-data backend. Every persisted value of the game
// lives in one, the global group "global" or a named group the facade makes on request ("TEC", "SAFETIMER",
// "slot2"). Make groups through `SaveDataFacade`; use them through it or through the typed handles.
//
// The group knows the key and the type of each value through its key list, stored in the same backend under
// "SDGKLK" as "coins:INT;SDGKLK:STRING;lastSpin:DATE_TIME" (key, ":", type name, joined by ";"; the list names its
// own key). A named group prefixes its keys in the backend with its id and "_" (TEC_SDGKLK); the global group does
// not. Keys must not hold ":" or ";": a setter logs and refuses such a key.
//
// Values written are in the backend at once and durable after the next save of that backend. A key the backend
// holds but the list does not know is adopted, untyped, by the first lookup.
//
// The group can move to another backend while the game runs (`SetBackend`, or the facade's default changing).
// Switches apply one at a time, oldest first; when the new backend holds nothing for the group, its values are
// copied there, saved, and deleted from the old one (migration). `_pHasLoaded` is false while switches are open.
#include "core/events/auto_event.h"
#include "core/events/job_counter.h"
#include "platform/base/date_time.h"
#include "platform/base/enum.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "storage/savedata/save_data_backend.h"

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class SaveDataGroup : public Tracked {
public:
    QUIBBO_NESTED_ENUM(EValueType, int, UNKNOWN = -1, NULL_ = 0, INT = 1, FLOAT = 2, STRING = 3, BOOL = 4, LONG = 5,
                       ULONG = 6, DOUBLE = 7, DATE_TIME = 8)

    // A row of the value-type table: the type and the name it is stored under.
    struct ValueTypeData {
        EValueType _valueType;
        std::string _serializedTypeId;
        // The first row of this type or name (exact, case-sensitive), or none.
        static const ValueTypeData* Find(EValueType valueType);
        static const ValueTypeData* Find(std::string_view serializedTypeId);
    };

    // One key of the group: as callers give it, as it was stored when the entry was made, and its type (UNKNOWN
    // when the entry was adopted from the backend).
    struct KeyData {
        std::string _key;
        std::string _fullKey;
        EValueType _valueType;
    };

    // Names the group's backend. When following the default, the backend is refreshed from the facade's current
    // default each time it is read.
    class BackendParams {
    public:
        static const BackendParams DEFAULT_GLOBAL;  // follow the default, keys as they are
        static const BackendParams DEFAULT_GROUP;   // follow the default, keys prefixed
        static const BackendParams NO_BACKEND;      // no backend at all
        static const BackendParams NULL_;           // the same as NO_BACKEND: where no backend is in use

        BackendParams() = default;
        static BackendParams DefaultBackend(bool isPrefixKeys);
        static BackendParams NonDefaultBackend(std::shared_ptr<ISaveDataBackend> backend, bool isPrefixKeys);

        const std::shared_ptr<ISaveDataBackend>& _pBackend() const;
        bool _pUseDefaultBackend() const { return _useDefaultBackend; }
        bool _pIsPrefixKeys() const { return _isPrefixKeys; }
        // Stops following the default, keeping the backend last refreshed.
        void SetToNonDefaultBackend() { _useDefaultBackend = false; }
        BackendParams ToNonDefaultBackend() const;
        // The same backend object and prefix flag, after refreshing both; whether they follow is not compared.
        static bool Equals(const BackendParams& a, const BackendParams& b);
        // "default", else the backend's id, else "null".
        std::string ToString() const;

    private:
        BackendParams(std::shared_ptr<ISaveDataBackend> backend, bool useDefaultBackend, bool isPrefixKeys);
        void Refresh() const;

        // Refreshed on every read while following the default.
        mutable std::shared_ptr<ISaveDataBackend> _backend;
        bool _useDefaultBackend = false;
        bool _isPrefixKeys = false;
    };

    // The keys of the group in one backend, in their stored order.
    class KeyList {
    public:
        KeyList(SaveDataGroup& group, std::function<void()> onChanged);
        // The same entries, shared, with a change callback of its own (which may be none).
        KeyList(const KeyList& other, std::function<void()> onChanged);

        size_t Count() const { return _keyDataList.size(); }
        const KeyData& operator[](size_t index) const { return *_keyDataList[index]; }
        auto begin() const { return _keyDataList.begin(); }
        auto end() const { return _keyDataList.end(); }

        // Changes inside a batch write the list once, when the outermost batch closes.
        void BeginChange();
        void EndChange();
        // The keys, less the list's own key when it is there.
        int GetKeyCount(BackendParams params);
        // The entry, or one adopted (untyped) from the backend that `params` name, or none.
        std::shared_ptr<KeyData> FindKeyData(const std::string& key, BackendParams params);
        // The entry with this type: an untyped one takes it; one of another type is logged and replaced.
        std::shared_ptr<KeyData> EnsureKeyData(const std::string& key, EValueType valueType, BackendParams params);
        void RemoveKeyData(const std::string& key);
        void RemoveKeyData(size_t index);
        void RemoveAllKeyData();
        std::string Serialize() const;
        void Deserialize(std::string_view text, BackendParams params);
        // Drops every entry whose value the backend no longer has.
        void Validate(BackendParams params);

    private:
        void Append(std::shared_ptr<KeyData> keyData);

        SaveDataGroup* _group;
        std::vector<std::shared_ptr<KeyData>> _keyDataList;
        std::unordered_map<std::string, std::shared_ptr<KeyData>> _keyDataDict;
        JobCounter _keyListChanges;
    };

    static constexpr std::string_view LIST_KEY = "SDGKLK";
    static constexpr char PAIR_SEPARATOR = ';';
    static constexpr char TYPE_SEPARATOR = ':';
    static constexpr std::string_view LOG_TAG = "[SaveDataGroup] ";

    // The facade makes groups; see `SaveDataFacade::CreateSaveDataGroup`. With a history of earlier backends the
    // group passes through each in turn, so that values travel into the newest.
    SaveDataGroup(std::string groupId, BackendParams params,
                  const std::vector<BackendParams>* backendHistory = nullptr);
    ~SaveDataGroup() override;
    SaveDataGroup(const SaveDataGroup&) = delete;
    SaveDataGroup& operator=(const SaveDataGroup&) = delete;

    // Switches now, or after the switches already under way.
    void SetBackend(const BackendParams& params);
    bool HasKey(const std::string& key);

    bool GetBool(const std::string& key, bool defaultValue);
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue);
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue);
    std::uint64_t GetULong(const std::string& key, std::uint64_t defaultValue);
    float GetFloat(const std::string& key, float defaultValue);
    double GetDouble(const std::string& key, double defaultValue);
    NullableText GetString(const std::string& key, const NullableText& defaultValue);
    DateTime GetDateTime(const std::string& key, const DateTime& defaultValue);

    void SetBool(const std::string& key, bool value);
    void SetInt(const std::string& key, std::int32_t value);
    void SetLong(const std::string& key, std::int64_t value);
    void SetULong(const std::string& key, std::uint64_t value);
    void SetFloat(const std::string& key, float value);
    void SetDouble(const std::string& key, double value);
    void SetString(const std::string& key, const NullableText& value);
    void SetDateTime(const std::string& key, const DateTime& value);

    void DeleteKey(const std::string& key);
    // Every value of the key list, the list itself included.
    void DeleteAll();
    // The keys of the group, its list key not counted.
    void CountKeys(int& count);
    void Save(const DOnLoadSaveResult& onResult);
    // Loads the backend and reads the key list again.
    void Load(const DOnLoadSaveResult& onResult);
    // Writes every value and the key list into another backend; this group stays as it is.
    void CopyTo(std::shared_ptr<ISaveDataBackend> backend, bool isPrefixKeysInCopyToBackend);
    // Overwrites the values of this group's keys with those that another backend holds.
    void CopyFrom(std::shared_ptr<ISaveDataBackend> backend, bool isPrefixKeysInCopyFromBackend);
    // The facade's default backend changed: a group that follows it moves there.
    void OnDefaultBackendChanged();

    // Raises a programming error for a key holding ":" or ";".
    static void ValidateKey(std::string_view key);
    static bool IsValidKey(std::string_view key);

    const std::string& _pGroupId() const { return _groupId; }
    const BackendParams& _pBackendParams() const { return _backendParams; }
    bool _pHasLoaded() const { return _hasLoaded; }
    bool _pIsLoading() const { return _isLoading; }
    bool _pIsSaving() const { return _isSaving; }
    bool _pIsMigrating() const { return _isMigrating; }
    const KeyList& _pKeyList() const { return *_keyList; }
    std::string ToString() const { return "SaveDataGroup:" + _groupId; }

    Event<> _OnSave;               // before each save of the group that has a backend
    Event<bool> _OnSaveResult;     // after each save
    Event<> _OnLoaded;             // each time the backend switches are all done
    OneShotEvent<> _OnNextLoaded;  // once, the next time they are

private:
    friend class KeyList;

    std::string LogPrefix() const { return "[SaveDataGroup(" + _groupId + ")] "; }
    std::string FullKey(const std::string& key, bool isPrefixKeys) const;
    BackendParams& GettingParams();
    KeyList& GettingKeyList();
    BackendParams& SettingParams();
    KeyList& SettingKeyList();
    template <typename T, typename Read>
    T GetValue(const std::string& key, const T& defaultValue, Read read);
    template <typename Write>
    void SetValue(std::string_view operation, const std::string& key, EValueType valueType, Write write);
    void OnKeyListChanged();
    void ReadKeyList();
    // Runs `call` only while the group lives: backends may answer after it is gone.
    template <typename F>
    auto WhileAlive(F call) {
        return [alive = std::weak_ptr<bool>(AliveToken()), call = std::move(call)](auto&&... args) {
            auto token = alive.lock();
            if (token && *token) call(std::forward<decltype(args)>(args)...);
        };
    }

    // Backend switches and migration.
    void QueueBackend(const BackendParams& params);
    void TakeNextQueuedBackend();
    void SwitchBackendNow(const BackendParams& params);
    void OnSwitchLoaded(bool success, BackendParams previous, BackendParams oldParams,
                        std::shared_ptr<KeyList> oldList);
    void FinishSwitch();
    void MigrateFrom(std::shared_ptr<KeyList> oldList, BackendParams oldParams, DOnLoadSaveResult onResult);
    void MigrateWhenAccessible(std::shared_ptr<KeyList> oldList, BackendParams oldParams, DOnLoadSaveResult onResult);
    void EndMigration(bool success, const DOnLoadSaveResult& onResult);

    // The in-memory transfer text of copies and migrations: key|type|value lines.
    std::string SerializeTransfer();
    std::optional<std::string> SerializeEntry(const KeyData& keyData);
    std::optional<std::string> GetValueString(const std::string& key, EValueType valueType);
    // The keys it wrote.
    std::set<std::string> DeserializeTransfer(std::string_view text);
    bool DeserializeEntry(std::string_view line, std::string& keyOut);
    bool SetValueFromString(const std::string& key, EValueType valueType, std::string_view valueText);

    std::string _groupId;
    BackendParams _backendParams;
    std::deque<BackendParams> _backendParamsQueue;
    std::unique_ptr<KeyList> _keyList;
    JobCounter _loadJobs;
    BackendParams _copyFromBackendParams;
    BackendParams _copyToBackendParams;
    std::shared_ptr<KeyList> _copyFromKeyList;
    std::shared_ptr<KeyList> _copyToKeyList;
    bool _isLoading = false;
    bool _isSaving = false;
    bool _isMigrating = false;
    bool _hasLoaded = false;
    // From a switch's start to its finish, so that a second switch waits for it.
    bool _isSwitching = false;
};
