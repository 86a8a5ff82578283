#pragma once
// A save-data backend straight on the device's settings store, without the key-type registry of the default
// backend (`PlayerPrefsFacade::SaveDataHandler`). Nothing in the game makes one; it can be given to a group or
// made the default backend. Bools, 64-bit integers and doubles are kept as `PlayerPrefsUtils` encodes them.
// `Load` has nothing to do; `Save` is a flush, reported false when the disk refused it.
#include "storage/savedata/save_data_backend.h"

class SaveDataBackend_PlayerPrefs : public ISaveDataBackend {
public:
    std::string _pSaveDataBackendId() const override { return "PlayerPrefs"; }
    bool _pIsAccessible() const override { return true; }
    ListenerId AddAccessibleStateListener(Listener listener) override;
    void RemoveAccessibleStateListener(ListenerId id) override;

    bool HasKey(const std::string& key) override;
    bool GetBool(const std::string& key, bool defaultValue) override;
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) override;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) override;
    std::uint64_t GetULong(const std::string& key, std::uint64_t defaultValue) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    double GetDouble(const std::string& key, double defaultValue) override;
    NullableText GetString(const std::string& key, const NullableText& defaultValue) override;
    void SetBool(const std::string& key, bool value) override;
    void SetInt(const std::string& key, std::int32_t value) override;
    void SetLong(const std::string& key, std::int64_t value) override;
    void SetULong(const std::string& key, std::uint64_t value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetDouble(const std::string& key, double value) override;
    void SetString(const std::string& key, const NullableText& value) override;
    void DeleteKey(const std::string& key) override;
    void Load(const DOnLoadSaveResult& onResult) override;
    void Save(const DOnLoadSaveResult& onResult) override;
};
