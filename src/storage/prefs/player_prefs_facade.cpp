/*
 * Passes typed reads and writes to the attached store and keeps the registry of key types in step
 * with them. Each public read, write, delete and save first runs CheckInitialize, which loads the
 * registry if the current store's has not been read yet. A setter writes the value and then calls
 * OnSetKey; a new or changed type opens and closes a job on the counter, whose callback stores the
 * registry through SetString. All of this shares the single FacadeState.
 */
#include "storage/prefs/player_prefs_facade.h"

#include "core/debug_menu/vorn_debug_menu_manager.h"
#include "core/enums/enum_utils.h"
#include "core/json/json_extensions.h"
#include "platform/base/log.h"
#include "platform/store/settings_store.h"
#include "storage/prefs/device_store.h"
#include "storage/prefs/player_prefs_utils.h"
#include "storage/serialize/ordered_dictionary.h"

#include <memory>

using EValueType = PlayerPrefsFacade::EValueType;

namespace {

// The initialised flag and the name map outlive a change of store; the registry and its counter
// belong to one store and are created and dropped together.
struct FacadeState {
    bool _initialised = false;
    std::unique_ptr<EnumUtils::FromStringMap<EValueType>> _valueTypeFromStringMap;
    // The registry, in the order its keys were first registered; none until it is read from the store.
    std::unique_ptr<OrderedDictionary<std::string, EValueType>> _keyData;
    std::unique_ptr<JobCounter> _keyDataChanges;
};

// A function-local static is built at the first call, so the state is ready even for a caller that
// runs during static initialisation.
FacadeState& State() {
    static FacadeState state;
    return state;
}

SettingsStore& Store() {
    return DeviceStore::Get();
}

}  // namespace

void PlayerPrefsFacade::AttachStore(SettingsStore* store) {
    DeviceStore::Attach(store);
    // The registry belongs to the store it was read from.
    State()._keyData.reset();
    // CheckInitializeKeyData tests only the registry and then builds both, so neither may be reset
    // alone.
    State()._keyDataChanges.reset();
}

void PlayerPrefsFacade::CheckInitialize() {
    FacadeState& state = State();
    if (!state._initialised) {
        // Set before the work, so a call that comes back here during the set-up does not start it
        // again.
        state._initialised = true;
        // Has to exist before the registry is loaded, as DeserializeKeyData looks up every type
        // name in it.
        state._valueTypeFromStringMap = std::make_unique<EnumUtils::FromStringMap<EValueType>>(EValueType::NULL_, true);
        CheckInitializeKeyData();
        AddDebugMenu();
    }
    // Does nothing right after the first set-up; it matters after AttachStore, when the flag is
    // still set but the registry is gone.
    CheckInitializeKeyData();
}

void PlayerPrefsFacade::CheckInitializeKeyData() {
    FacadeState& state = State();
    if (state._keyData) return;
    // The empty registry is installed before the text is read, so a missing or unreadable text
    // leaves an empty registry instead of none.
    state._keyData = std::make_unique<OrderedDictionary<std::string, EValueType>>();
    state._keyDataChanges = std::make_unique<JobCounter>([] { OnKeyDataChanged(); });
    std::string serData = Store().GetString(KEY_DATA_KEY);
    if (!serData.empty()) DeserializeKeyData(serData);
}

void PlayerPrefsFacade::AddDebugMenu() {
    auto page = std::make_shared<VornDebugMenu>("PLAYER PREFS FACADE");
    // The page's functions capture nothing and go through the facade, so the page, added once,
    // keeps working when another store is attached.
    page->AddInfoTextFunction([] { return SerializePlayerPrefs(true).value_or(""); }, false);
    page->AddButton(std::make_shared<VornDebugMenuButton>(*page, "DUMP TO LOG", [] { DebugLogPlayerPrefs(); }));
    page->AddButton(std::make_shared<VornDebugMenuButton>(*page, "DUMP TO FILE", [] { DebugDumpPlayerPrefs(); }));
    page->AddButton(std::make_shared<VornDebugMenuButton>(*page, "DELETE ALL", [] { DeleteAll(); }));
    VornDebugMenuManager::RegisterCoreDebugMenu(page);
}

bool PlayerPrefsFacade::HasKey(const std::string& key) {
    CheckInitialize();
    return Store().HasKey(key);
}

bool PlayerPrefsFacade::Save() {
    CheckInitialize();
    if (DeviceStore::Flush()) return true;
    Log::Error("{}Save: the store could not be flushed", LOG_TAG);
    return false;
}

// Deleting the registry's own key does not last: removing it from the registry is itself a change,
// which stores the registry and registers the key again.
void PlayerPrefsFacade::DeleteKey(const std::string& key) {
    CheckInitialize();
    Store().DeleteKey(key);
    OnDeleteKey(key);
}

// The store does not end up empty if anything was registered: clearing the registry stores it as
// an empty object, which registers "ppkd", and the final text is {"ppkd":"STRING"}.
void PlayerPrefsFacade::DeleteAll() {
    CheckInitialize();
    Store().DeleteAll();
    OnDeleteAllKeys();
}

std::string PlayerPrefsFacade::GetString(const std::string& key, std::string_view defaultValue) {
    CheckInitialize();
    return Store().GetString(key, defaultValue);
}
float PlayerPrefsFacade::GetFloat(const std::string& key, float defaultValue) {
    CheckInitialize();
    return Store().GetFloat(key, defaultValue);
}
int PlayerPrefsFacade::GetInt(const std::string& key, int defaultValue) {
    CheckInitialize();
    return Store().GetInt(key, defaultValue);
}
// Bool, long, ulong, double and date values are read through PlayerPrefsUtils because their
// setters write through it; both sides must keep using the same stored form.
bool PlayerPrefsFacade::GetBool(const std::string& key, bool defaultValue) {
    CheckInitialize();
    return PlayerPrefsUtils::GetBool(key, defaultValue);
}
std::int64_t PlayerPrefsFacade::GetLong(const std::string& key, std::int64_t defaultValue) {
    CheckInitialize();
    return PlayerPrefsUtils::GetLong(key, defaultValue);
}
std::uint64_t PlayerPrefsFacade::GetULong(const std::string& key, std::uint64_t defaultValue) {
    CheckInitialize();
    return PlayerPrefsUtils::GetULong(key, defaultValue);
}
double PlayerPrefsFacade::GetDouble(const std::string& key, double defaultValue) {
    CheckInitialize();
    return PlayerPrefsUtils::GetDouble(key, defaultValue);
}
DateTime PlayerPrefsFacade::GetDateTime(const std::string& key, const DateTime& defaultValue) {
    CheckInitialize();
    return PlayerPrefsUtils::GetDateTime(key, defaultValue);
}

void PlayerPrefsFacade::SetString(const std::string& key, std::string_view value) {
    CheckInitialize();
    // The value must be written before the key is registered. When OnKeyDataChanged stores the
    // registry for the first time, OnSetKey triggers a nested store of a newer text; in the other
    // order the older text would overwrite it.
    Store().SetString(key, value);
    OnSetKey(key, EValueType::STRING);
}
void PlayerPrefsFacade::SetFloat(const std::string& key, float value) {
    CheckInitialize();
    Store().SetFloat(key, value);
    OnSetKey(key, EValueType::FLOAT);
}
void PlayerPrefsFacade::SetInt(const std::string& key, int value) {
    CheckInitialize();
    Store().SetInt(key, value);
    OnSetKey(key, EValueType::INT);
}
void PlayerPrefsFacade::SetBool(const std::string& key, bool value) {
    CheckInitialize();
    PlayerPrefsUtils::SetBool(key, value);
    OnSetKey(key, EValueType::BOOL);
}
void PlayerPrefsFacade::SetLong(const std::string& key, std::int64_t value) {
    CheckInitialize();
    PlayerPrefsUtils::SetLong(key, value);
    OnSetKey(key, EValueType::LONG);
}
void PlayerPrefsFacade::SetULong(const std::string& key, std::uint64_t value) {
    CheckInitialize();
    PlayerPrefsUtils::SetULong(key, value);
    OnSetKey(key, EValueType::ULONG);
}
void PlayerPrefsFacade::SetDouble(const std::string& key, double value) {
    CheckInitialize();
    PlayerPrefsUtils::SetDouble(key, value);
    OnSetKey(key, EValueType::DOUBLE);
}
void PlayerPrefsFacade::SetDateTime(const std::string& key, const DateTime& value) {
    CheckInitialize();
    PlayerPrefsUtils::SetDateTime(key, value);
    OnSetKey(key, EValueType::DATE_TIME);
}
void PlayerPrefsFacade::SetDate(const std::string& key, const DateTime& value) {
    CheckInitialize();
    PlayerPrefsUtils::SetDate(key, value);
    // There is no separate type for dates, so the key is exported and imported as a DATE_TIME.
    OnSetKey(key, EValueType::DATE_TIME);
}

// --- The key-type registry ---

void PlayerPrefsFacade::OnSetKey(const std::string& key, EValueType valueType) {
    CheckInitializeKeyData();
    const EValueType* known = State()._keyData->Find(key);
    if (known && *known == valueType) return;
    BeginKeyDataChange();
    State()._keyData->Set(key, valueType);
    EndKeyDataChange();
}

void PlayerPrefsFacade::OnDeleteKey(const std::string& key) {
    CheckInitializeKeyData();
    if (!State()._keyData->ContainsKey(key)) return;
    BeginKeyDataChange();
    State()._keyData->Remove(key);
    EndKeyDataChange();
}

void PlayerPrefsFacade::OnDeleteAllKeys() {
    CheckInitializeKeyData();
    if (State()._keyData->Empty()) return;
    BeginKeyDataChange();
    State()._keyData->Clear();
    EndKeyDataChange();
}

// The edit of the registry belongs between this call and EndKeyDataChange, so that the callback
// serializes the finished state.
void PlayerPrefsFacade::BeginKeyDataChange() {
    State()._keyDataChanges->BeginJob();
}

void PlayerPrefsFacade::EndKeyDataChange() {
    State()._keyDataChanges->EndJob();
}

// With an empty registry, SetInt on coins first stores {"coins":"INT"}, then the nested change
// stores {"coins":"INT","ppkd":"STRING"}; the third registration finds the type known and stops.
void PlayerPrefsFacade::OnKeyDataChanged() {
    // Storing registers "ppkd" itself the first time, which is a nested change that stores the registry again.
    SetString(std::string(KEY_DATA_KEY), SerializeKeyData());
}

std::string PlayerPrefsFacade::SerializeKeyData() {
    // A writer of its own: the shared one may hold another document, and the registry must never be blanked.
    JsonStreamWriter writer(/*prettyPrint=*/false, /*validate=*/true);
    writer.WriteObjectStart();
    for (const auto& [key, type] : *State()._keyData) {
        writer.WritePropertyName(key);
        // The enumerator's name is the stored form, so renaming one breaks the match with
        // registries already on devices.
        writer.Write(EnumName(type));
    }
    writer.WriteObjectEnd();
    return writer.Text();
}

// Replaces the registry in memory only; the store is not written here. Used both for the store's
// own text and for the one inside an import.
void PlayerPrefsFacade::DeserializeKeyData(const std::string& serData) {
    JsonPtr root = Extensions::LoadJson(serData);
    if (!root) {
        Log::Error("{}Can not deserialize key data: failed to load json string: {}", LOG_TAG, serData);
        return;
    }
    if (!root->IsObject()) {
        Log::Error("{}Can not deserialize key data: unexpected json type: type={}, json={}", LOG_TAG, root->Type(),
                   serData);
        return;
    }
    // Filled aside and swapped in at the end, so the failures above leave the present registry as
    // it was. Members that are not strings are skipped.
    auto keyData = std::make_unique<OrderedDictionary<std::string, EValueType>>();
    for (const auto& [key, value] : root->Members())
        if (value && value->IsString()) keyData->Set(key, State()._valueTypeFromStringMap->Lookup(value->String()));
    State()._keyData = std::move(keyData);
}

std::vector<std::pair<std::string, EValueType>> PlayerPrefsFacade::KeyDataEntries() {
    CheckInitializeKeyData();
    return State()._keyData->Pairs();
}
