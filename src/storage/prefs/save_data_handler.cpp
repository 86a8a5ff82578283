// The default save-data backend: the settings store read directly and written through the key-value facade.
#include "platform/base/programming_error.h"
#include "storage/prefs/device_store.h"
#include "storage/prefs/player_prefs_facade.h"

using Handler = PlayerPrefsFacade::SaveDataHandler;

ISaveDataBackend::ListenerId Handler::AddAccessibleStateListener(Listener) {
    throw ProgrammingError("PlayerPrefsFacade is always accessible");
}
void Handler::RemoveAccessibleStateListener(ListenerId) {
    throw ProgrammingError("PlayerPrefsFacade is always accessible");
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

void Handler::Save(const DOnLoadSaveResult& onResult) {
    // A group's own save: the store is flushed as it stands, without a second whole save.
    DeviceStore::WholeSaveScope scope;
    bool saved = PlayerPrefsFacade::Save();
    if (onResult) onResult(saved);
}
