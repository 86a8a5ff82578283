// The default save-data backend: the settings store through the key-value facade, so that every save-data key is
// registered with its type.
#include "platform/base/programming_error.h"
#include "platform/store/settings_store.h"
#include "storage/prefs/device_store.h"
#include "storage/prefs/player_prefs_facade.h"
#include "storage/prefs/player_prefs_utils.h"

using Handler = PlayerPrefsFacade::SaveDataHandler;

ISaveDataBackend::ListenerId Handler::Subscribe_pOnAccessibleStateChanged(Listener) {
    throw ProgrammingError("PlayerPrefsFacade is always accessible");
}
void Handler::Unsubscribe_pOnAccessibleStateChanged(ListenerId) {
    throw ProgrammingError("PlayerPrefsFacade is always accessible");
}

bool Handler::HasKey(const std::string& key) {
    return DeviceStore::Get().HasKey(key);
}
bool Handler::GetBool(const std::string& key, bool defaultValue) {
    return PlayerPrefsUtils::GetBool(key, defaultValue);
}
std::int32_t Handler::GetInt(const std::string& key, std::int32_t defaultValue) {
    return DeviceStore::Get().GetInt(key, defaultValue);
}
std::int64_t Handler::GetLong(const std::string& key, std::int64_t defaultValue) {
    return PlayerPrefsUtils::GetLong(key, defaultValue);
}
std::uint64_t Handler::GetULong(const std::string& key, std::uint64_t defaultValue) {
    return PlayerPrefsUtils::GetULong(key, defaultValue);
}
float Handler::GetFloat(const std::string& key, float defaultValue) {
    return DeviceStore::Get().GetFloat(key, defaultValue);
}
double Handler::GetDouble(const std::string& key, double defaultValue) {
    return PlayerPrefsUtils::GetDouble(key, defaultValue);
}
NullableText Handler::GetString(const std::string& key, const NullableText& defaultValue) {
    SettingsStore& store = DeviceStore::Get();
    // The store has no absent text, so an absent default is answered only for an absent key.
    if (!store.HasKey(key)) return defaultValue;
    return store.GetString(key, defaultValue.value_or(""));
}

void Handler::SetBool(const std::string& key, bool value) {
    PlayerPrefsFacade::SetBool(key, value);
}
void Handler::SetInt(const std::string& key, std::int32_t value) {
    PlayerPrefsFacade::SetInt(key, value);
}
void Handler::SetLong(const std::string& key, std::int64_t value) {
    PlayerPrefsFacade::SetLong(key, value);
}
void Handler::SetULong(const std::string& key, std::uint64_t value) {
    PlayerPrefsFacade::SetULong(key, value);
}
void Handler::SetFloat(const std::string& key, float value) {
    PlayerPrefsFacade::SetFloat(key, value);
}
void Handler::SetDouble(const std::string& key, double value) {
    PlayerPrefsFacade::SetDouble(key, value);
}
void Handler::SetString(const std::string& key, const NullableText& value) {
    PlayerPrefsFacade::SetString(key, value.value_or(""));
}
void Handler::DeleteKey(const std::string& key) {
    PlayerPrefsFacade::DeleteKey(key);
}

void Handler::Load(const DOnLoadSaveResult& onResult) {
    if (onResult) onResult(true);
}

void Handler::Save(const DOnLoadSaveResult& onResult) {
    bool saved = PlayerPrefsFacade::Save();
    if (onResult) onResult(saved);
}
