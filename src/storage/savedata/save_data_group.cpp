/*
 * Stores typed values in a backend and keeps a list of the keys it has written, with their types.
 * Reads and writes go through GetValue and SetValue, which consult that list before they touch the
 * backend. The list is itself saved as a text value under its own key whenever it changes, and is
 * read back after each successful load. Load and Save hand the work to the backend and finish in
 * callbacks, with flags telling what is still under way.
 */
#include "storage/savedata/save_data_group.h"

#include "platform/base/log.h"

using Group = SaveDataGroup;
using EValueType = Group::EValueType;

// Starts on the null parameters and then switches to the wanted ones. The callbacks given to the
// members capture this, so they are tied to the group's address.
Group::SaveDataGroup(std::string groupId, BackendParams params, const std::vector<BackendParams>* backendHistory)
    : _groupId(std::move(groupId)),
      _backendParams(BackendParams::NULL_),
      _keyList(std::make_unique<KeyList>(*this, [this] { OnKeyListChanged(); })),
      _loadJobs([this] { _hasLoaded = false; },
                [this] {
                    // Set before the events, so that subscribers see a loaded group. One-time
                    // subscribers run ahead of the lasting ones.
                    _hasLoaded = true;
                    _OnNextLoaded.RaiseAndClear();
                    _OnLoaded.Raise();
                }),
      _copyFromBackendParams(BackendParams::NULL_),
      _copyToBackendParams(BackendParams::NULL_) {
    if (!backendHistory || backendHistory->empty()) {
        SwitchBackendNow(params);
        return;
    }
    // Earlier backends are queued in the order given and the wanted one last: a history of A and B
    // with parameters C is taken as A, B, C.
    for (const BackendParams& earlier : *backendHistory) QueueBackend(earlier);
    QueueBackend(params);
    TakeNextQueuedBackend();
}

Group::~SaveDataGroup() = default;

// Looks for the two separators only, so an empty key passes.
bool Group::IsValidKey(std::string_view key) {
    return key.find(TYPE_SEPARATOR) == std::string_view::npos && key.find(PAIR_SEPARATOR) == std::string_view::npos;
}

// Throws on a bad key, where SetValue logs it and leaves the store unchanged.
void Group::ValidateKey(std::string_view key) {
    if (!IsValidKey(key)) throw ProgrammingError("Invalid save data key: " + std::string(key));
}

// In a group "shop" the key "level" becomes "shop_level" with prefixes and stays "level" without.
// A value is found again only if it is read with the same setting it was written with.
std::string Group::FullKey(const std::string& key, bool isPrefixKeys) const {
    return isPrefixKeys ? _groupId + "_" + key : key;
}

// While a copy between backends has its own source or target, reads use the source and writes the
// target; otherwise both use the current backend. Parameters and key list are chosen by separate
// tests, so they have to be set and cleared together, or a key from one list would be looked up in
// another backend.
Group::BackendParams& Group::GettingParams() {
    return _copyFromBackendParams._pBackend() ? _copyFromBackendParams : _backendParams;
}
Group::KeyList& Group::GettingKeyList() {
    return _copyFromKeyList ? *_copyFromKeyList : *_keyList;
}
Group::BackendParams& Group::SettingParams() {
    return _copyToBackendParams._pBackend() ? _copyToBackendParams : _backendParams;
}
Group::KeyList& Group::SettingKeyList() {
    return _copyToKeyList ? *_copyToKeyList : *_keyList;
}

// --- Typed values ---

template <typename T, typename Read>
T Group::GetValue(const std::string& key, const T& defaultValue, Read read) {
    BackendParams& params = GettingParams();
    std::shared_ptr<ISaveDataBackend> backend = params._pBackend();
    if (!backend) return defaultValue;
    // The list decides what exists: a value in the backend whose key is not listed gives the
    // default. The type asked for is not compared here with the recorded one.
    auto keyData = GettingKeyList().FindKeyData(key, params);
    if (!keyData) return defaultValue;
    return read(*backend, FullKey(keyData->_key, params._pIsPrefixKeys()), defaultValue);
}

template <typename Write>
void Group::SetValue(std::string_view operation, const std::string& key, EValueType valueType, Write write) {
    if (!IsValidKey(key)) {
        // The stored key list has no escaping: such a key would corrupt it.
        Log::Error("{}{}: Invalid save data key: {}", LogPrefix(), operation, key);
        return;
    }
    BackendParams& params = SettingParams();
    std::shared_ptr<ISaveDataBackend> backend = params._pBackend();
    if (!backend) {
        Log::Error("{}{}( {} ): No backend", LogPrefix(), operation, key);
        return;
    }
    // The key is listed before its value is written. A new key can run OnKeyListChanged, which
    // comes back into SetValue to store the list, so this method has to bear being entered again.
    auto keyData = SettingKeyList().EnsureKeyData(key, valueType, params);
    write(*backend, FullKey(keyData->_key, SettingParams()._pIsPrefixKeys()));
}

bool Group::GetBool(const std::string& key, bool defaultValue) {
    return GetValue(key, defaultValue,
                    [](ISaveDataBackend& b, const std::string& k, bool d) { return b.GetBool(k, d); });
}
std::int32_t Group::GetInt(const std::string& key, std::int32_t defaultValue) {
    return GetValue(key, defaultValue,
                    [](ISaveDataBackend& b, const std::string& k, std::int32_t d) { return b.GetInt(k, d); });
}
std::int64_t Group::GetLong(const std::string& key, std::int64_t defaultValue) {
    return GetValue(key, defaultValue,
                    [](ISaveDataBackend& b, const std::string& k, std::int64_t d) { return b.GetLong(k, d); });
}
std::uint64_t Group::GetULong(const std::string& key, std::uint64_t defaultValue) {
    return GetValue(key, defaultValue,
                    [](ISaveDataBackend& b, const std::string& k, std::uint64_t d) { return b.GetULong(k, d); });
}
float Group::GetFloat(const std::string& key, float defaultValue) {
    return GetValue(key, defaultValue,
                    [](ISaveDataBackend& b, const std::string& k, float d) { return b.GetFloat(k, d); });
}
double Group::GetDouble(const std::string& key, double defaultValue) {
    return GetValue(key, defaultValue,
                    [](ISaveDataBackend& b, const std::string& k, double d) { return b.GetDouble(k, d); });
}
NullableText Group::GetString(const std::string& key, const NullableText& defaultValue) {
    return GetValue(key, defaultValue,
                    [](ISaveDataBackend& b, const std::string& k, const NullableText& d) { return b.GetString(k, d); });
}
DateTime Group::GetDateTime(const std::string& key, const DateTime& defaultValue) {
    // Dates go through the extension helpers, not through a method of the backend itself.
    return GetValue(key, defaultValue, [](ISaveDataBackend& b, const std::string& k, const DateTime& d) {
        return SaveDataBackendExtensions::GetDateTime(b, k, d);
    });
}

// The setters' lambdas capture the value by reference, which holds because SetValue calls them
// before it returns or not at all.
void Group::SetBool(const std::string& key, bool value) {
    SetValue("SetBool", key, EValueType::BOOL, [&](ISaveDataBackend& b, const std::string& k) { b.SetBool(k, value); });
}
void Group::SetInt(const std::string& key, std::int32_t value) {
    SetValue("SetInt", key, EValueType::INT, [&](ISaveDataBackend& b, const std::string& k) { b.SetInt(k, value); });
}
void Group::SetLong(const std::string& key, std::int64_t value) {
    SetValue("SetLong", key, EValueType::LONG, [&](ISaveDataBackend& b, const std::string& k) { b.SetLong(k, value); });
}
void Group::SetULong(const std::string& key, std::uint64_t value) {
    SetValue("SetULong", key, EValueType::ULONG,
             [&](ISaveDataBackend& b, const std::string& k) { b.SetULong(k, value); });
}
void Group::SetFloat(const std::string& key, float value) {
    SetValue("SetFloat", key, EValueType::FLOAT,
             [&](ISaveDataBackend& b, const std::string& k) { b.SetFloat(k, value); });
}
void Group::SetDouble(const std::string& key, double value) {
    SetValue("SetDouble", key, EValueType::DOUBLE,
             [&](ISaveDataBackend& b, const std::string& k) { b.SetDouble(k, value); });
}
void Group::SetString(const std::string& key, const NullableText& value) {
    SetValue("SetString", key, EValueType::STRING,
             [&](ISaveDataBackend& b, const std::string& k) { b.SetString(k, value); });
}
void Group::SetDateTime(const std::string& key, const DateTime& value) {
    SetValue("SetDateTime", key, EValueType::DATE_TIME,
             [&](ISaveDataBackend& b, const std::string& k) { SaveDataBackendExtensions::SetDateTime(b, k, value); });
}

// --- Keys ---

bool Group::HasKey(const std::string& key) {
    return _keyList->FindKeyData(key, _backendParams) != nullptr;
}

void Group::DeleteKey(const std::string& key) {
    std::shared_ptr<ISaveDataBackend> backend = _backendParams._pBackend();
    if (!backend) return;
    auto keyData = _keyList->FindKeyData(key, _backendParams);
    if (!keyData) return;
    // The value goes first, while the list entry still supplies its full key.
    backend->DeleteKey(keyData->_fullKey);
    _keyList->RemoveKeyData(key);
}

void Group::DeleteAll() {
    if (std::shared_ptr<ISaveDataBackend> backend = _backendParams._pBackend()) {
        bool isPrefixKeys = _backendParams._pIsPrefixKeys();
        // Only listed keys are deleted, so entries that other groups keep in the same backend
        // stay. The list has to be emptied after this loop, which needs its entries.
        for (const auto& keyData : *_keyList) backend->DeleteKey(FullKey(keyData->_key, isPrefixKeys));
    }
    _keyList->RemoveAllKeyData();
}

void Group::CountKeys(int& count) {
    count = _keyList->GetKeyCount(_backendParams);
}

void Group::OnKeyListChanged() {
    std::string text = _keyList->Serialize();
    // Storing an empty text would put the list key back into a list that has just been emptied.
    if (text.empty()) return;
    SetString(std::string(LIST_KEY), text);
    // The first write adds the list key itself to the list, and that nested change writes the longer text first;
    // write it again so that the text just written, which lacks the list key, does not stay.
    std::string after = _keyList->Serialize();
    // For a first key "a" the nested call stores "a" and the list key, then the outer write puts
    // back "a" alone, and this stores both again. On later changes the list key is already listed,
    // the texts match and one write is enough.
    if (after != text) SetString(std::string(LIST_KEY), after);
}

void Group::ReadKeyList() {
    // The old entries are dropped before anything is read, so without a backend or a stored text
    // the group ends up with an empty list.
    _keyList = std::make_unique<KeyList>(*this, [this] { OnKeyListChanged(); });
    std::shared_ptr<ISaveDataBackend> backend = _backendParams._pBackend();
    if (!backend) return;
    // Asks the backend directly: GetString would look for the list key in the list, which is still
    // empty here, and return the default.
    NullableText text =
        backend->GetString(FullKey(std::string(LIST_KEY), _backendParams._pIsPrefixKeys()), std::nullopt);
    if (!text || text->empty()) return;
    // Reading and validating count as one change, so the stored list is not rewritten from a
    // half-read one.
    _keyList->BeginChange();
    _keyList->Deserialize(*text, _backendParams);
    _keyList->Validate(_backendParams);
    _keyList->EndChange();
}

// --- Load and save ---

void Group::Load(const DOnLoadSaveResult& onResult) {
    auto onLoaded = WhileAlive([this, onResult](bool success) {
        // Cleared before the caller's callback, which may start another load. The check at the end
        // then sees that load and leaves the queued switch to it.
        _isLoading = false;
        if (success) {
            // The keys are read before the caller is told, so its callback can already get values.
            // A failed load keeps the previous list.
            ReadKeyList();
        } else {
            Log::Error("{}Load.OnResult: False", LogPrefix());
        }
        if (onResult) onResult(success);
        // A switch asked for while a plain load was under way waits for it; start it now.
        if (!_isSwitching && !_isLoading) TakeNextQueuedBackend();
    });
    std::shared_ptr<ISaveDataBackend> backend = _backendParams._pBackend();
    // With no backend a load succeeds with an empty list, whereas Save reports failure.
    if (!backend) {
        onLoaded(true);
        return;
    }
    // Set before the call, because a backend may answer inside it; set afterwards, the flag would
    // stay true with no load running.
    _isLoading = true;
    backend->Load(onLoaded);
}

void Group::Save(const DOnLoadSaveResult& onResult) {
    std::shared_ptr<ISaveDataBackend> backend = _backendParams._pBackend();
    if (!backend) {
        _isSaving = false;
        if (onResult) onResult(false);
        _OnSaveResult.Raise(false);
        return;
    }
    // Lets subscribers put their last values into the group before the backend saves. It is not
    // raised when there is no backend.
    _OnSave.Raise();
    _isSaving = true;
    backend->Save(WhileAlive([this, onResult](bool success) {
        _isSaving = false;
        // The caller that asked for the save hears the result before the subscribers do.
        if (onResult) onResult(success);
        _OnSaveResult.Raise(success);
    }));
}
