/*
 * Passes typed reads and writes straight to the device's settings store: ints, floats and texts
 * through `DeviceStore`, the other kinds through `PlayerPrefsUtils`. The class keeps no values of
 * its own, so its instances all work on the store that `DeviceStore` returns. `Load` and `Save`
 * both report before they return.
 */
#include "storage/savedata/save_data_backend_player_prefs.h"

#include "platform/base/programming_error.h"
#include "platform/store/settings_store.h"
#include "storage/prefs/device_store.h"
#include "storage/prefs/player_prefs_utils.h"

using Backend = SaveDataBackend_PlayerPrefs;

// Both halves throw, so code that takes any backend must look at `_pIsAccessible` before it
// subscribes.
ISaveDataBackend::ListenerId Backend::AddAccessibleStateListener(Listener) {
    throw ProgrammingError("PlayerPrefs is always accessible");
}
void Backend::RemoveAccessibleStateListener(ListenerId) {
    throw ProgrammingError("PlayerPrefs is always accessible");
}

bool Backend::HasKey(const std::string& key) {
    return DeviceStore::Get().HasKey(key);
}
bool Backend::GetBool(const std::string& key, bool defaultValue) {
    return PlayerPrefsUtils::GetBool(key, defaultValue);
}
std::int32_t Backend::GetInt(const std::string& key, std::int32_t defaultValue) {
    return DeviceStore::Get().GetInt(key, defaultValue);
}
std::int64_t Backend::GetLong(const std::string& key, std::int64_t defaultValue) {
    return PlayerPrefsUtils::GetLong(key, defaultValue);
}
std::uint64_t Backend::GetULong(const std::string& key, std::uint64_t defaultValue) {
    return PlayerPrefsUtils::GetULong(key, defaultValue);
}
float Backend::GetFloat(const std::string& key, float defaultValue) {
    return DeviceStore::Get().GetFloat(key, defaultValue);
}
double Backend::GetDouble(const std::string& key, double defaultValue) {
    return PlayerPrefsUtils::GetDouble(key, defaultValue);
}
NullableText Backend::GetString(const std::string& key, const NullableText& defaultValue) {
    SettingsStore& store = DeviceStore::Get();
    // The store's getter gives a plain text and cannot express null, so the key is checked first
    // to let a null default through unchanged.
    if (!store.HasKey(key)) return defaultValue;
    return store.GetString(key, defaultValue.value_or(""));
}

void Backend::SetBool(const std::string& key, bool value) {
    PlayerPrefsUtils::SetBool(key, value);
}
void Backend::SetInt(const std::string& key, std::int32_t value) {
    DeviceStore::Get().SetInt(key, value);
}
void Backend::SetLong(const std::string& key, std::int64_t value) {
    PlayerPrefsUtils::SetLong(key, value);
}
void Backend::SetULong(const std::string& key, std::uint64_t value) {
    PlayerPrefsUtils::SetULong(key, value);
}
void Backend::SetFloat(const std::string& key, float value) {
    DeviceStore::Get().SetFloat(key, value);
}
void Backend::SetDouble(const std::string& key, double value) {
    PlayerPrefsUtils::SetDouble(key, value);
}
void Backend::SetString(const std::string& key, const NullableText& value) {
    // Null is written as an empty text, so on reading the two can no longer be told apart.
    DeviceStore::Get().SetString(key, value.value_or(""));
}
void Backend::DeleteKey(const std::string& key) {
    DeviceStore::Get().DeleteKey(key);
}

void Backend::Load(const DOnLoadSaveResult& onResult) {
    // Getters read the store on each call, so there is no copy to fill here.
    if (onResult) onResult(true);
}

void Backend::Save(const DOnLoadSaveResult& onResult) {
    // A group's own save: the store is flushed as it stands, without a second whole save.
    DeviceStore::WholeSaveScope scope;
    // The flush has to come after `scope` is opened. The scope closes only when the method ends,
    // so the callback runs inside it too.
    bool saved = DeviceStore::Flush();
    if (onResult) onResult(saved);
}
