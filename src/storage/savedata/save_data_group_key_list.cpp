// The value-type table, the backend parameters and the key list of a save-data group.
#include "core/serialize/simple_data_serializer.h"
#include "platform/base/log.h"
#include "storage/savedata/save_data_facade.h"
#include "storage/savedata/save_data_group.h"

#include <array>

using Group = SaveDataGroup;
using EValueType = Group::EValueType;

// --- Value types ---

namespace {

// NULL_ is the one enum value without a row, so looking it up gives null. UNKNOWN does have one,
// which lets an adopted, still untyped entry be written to the stored list and read back from it.
// The array size has to be changed together with the rows. The table is built once, on the first
// call, so the row pointers handed out by both lookups stay valid afterwards.
const std::array<Group::ValueTypeData, 9>& ValueTypes() {
    static const std::array<Group::ValueTypeData, 9> table = {{
        {EValueType::UNKNOWN, "UNKNOWN"},
        {EValueType::INT, "INT"},
        {EValueType::FLOAT, "FLOAT"},
        {EValueType::STRING, "STRING"},
        {EValueType::BOOL, "BOOL"},
        {EValueType::LONG, "LONG"},
        {EValueType::ULONG, "ULONG"},
        {EValueType::DOUBLE, "DOUBLE"},
        {EValueType::DATE_TIME, "DATE_TIME"},
    }};
    return table;
}

// Shared by Serialize and Deserialize, so that both agree on the separators and on the text for
// null.
SimpleDataSerializer& KeyListSerializer() {
    static SimpleDataSerializer serializer(Group::PAIR_SEPARATOR, Group::TYPE_SEPARATOR, "null");
    return serializer;
}

}  // namespace

const Group::ValueTypeData* Group::ValueTypeData::Find(EValueType valueType) {
    for (const ValueTypeData& row : ValueTypes())
        if (row._valueType == valueType) return &row;
    return nullptr;
}

const Group::ValueTypeData* Group::ValueTypeData::Find(std::string_view serializedTypeId) {
    for (const ValueTypeData& row : ValueTypes())
        if (row._serializedTypeId == serializedTypeId) return &row;
    return nullptr;
}

// --- Backend parameters ---

const Group::BackendParams Group::BackendParams::DEFAULT_GLOBAL(nullptr, true, false);
// The null backend is only a starting value here: with the follow flag set, the first read
// replaces it by the facade's default.
const Group::BackendParams Group::BackendParams::DEFAULT_GROUP(nullptr, true, true);
const Group::BackendParams Group::BackendParams::NO_BACKEND(nullptr, false, false);
const Group::BackendParams Group::BackendParams::NULL_(nullptr, false, false);

Group::BackendParams::BackendParams(std::shared_ptr<ISaveDataBackend> backend, bool useDefaultBackend,
                                    bool isPrefixKeys)
    : _backend(std::move(backend)), _useDefaultBackend(useDefaultBackend), _isPrefixKeys(isPrefixKeys) {}

Group::BackendParams Group::BackendParams::DefaultBackend(bool isPrefixKeys) {
    return BackendParams(nullptr, true, isPrefixKeys);
}

Group::BackendParams Group::BackendParams::NonDefaultBackend(std::shared_ptr<ISaveDataBackend> backend,
                                                             bool isPrefixKeys) {
    return BackendParams(std::move(backend), false, isPrefixKeys);
}

// Const because it only renews the mutable pointer. Params that do not follow the default are left
// alone, which is how they keep their backend when the default changes.
void Group::BackendParams::Refresh() const {
    if (_useDefaultBackend) _backend = SaveDataFacade::_pDefaultBackend();
}

// The reference is to the member itself, so a later read of the same object can put another
// backend behind it. Copy the shared pointer if it has to outlast such a read.
const std::shared_ptr<ISaveDataBackend>& Group::BackendParams::_pBackend() const {
    Refresh();
    return _backend;
}

Group::BackendParams Group::BackendParams::ToNonDefaultBackend() const {
    BackendParams copy = *this;
    // Has to come before the flag is cleared: afterwards Refresh does nothing, and the copy would
    // keep the backend last read, or none if it was never read.
    copy.Refresh();
    copy._useDefaultBackend = false;
    return copy;
}

// Params that follow the default equal params that name that same backend directly, if the prefix
// flags match; a switch between the two counts as no switch. Two params without a backend are
// equal too when their flags match.
bool Group::BackendParams::Equals(const BackendParams& a, const BackendParams& b) {
    return a._pBackend() == b._pBackend() && a._isPrefixKeys == b._isPrefixKeys;
}

std::string Group::BackendParams::ToString() const {
    if (_useDefaultBackend) return "default";
    return _backend ? _backend->_pSaveDataBackendId() : "null";
}

// --- The key list ---

Group::KeyList::KeyList(SaveDataGroup& group, std::function<void()> onChanged)
    : _group(&group), _keyListChanges(std::move(onChanged)) {}

// The list and the map are copied but the entries are shared: adding or removing here leaves the
// other list alone, while a type given to a shared entry shows in both. A switch takes its
// snapshot of the old list this way, with no callback, so that adopting a key into the snapshot
// writes nothing.
Group::KeyList::KeyList(const KeyList& other, std::function<void()> onChanged)
    : _group(other._group),
      _keyDataList(other._keyDataList),
      _keyDataDict(other._keyDataDict),
      _keyListChanges(std::move(onChanged)) {}

void Group::KeyList::BeginChange() {
    _keyListChanges.BeginJob();
}

void Group::KeyList::EndChange() {
    _keyListChanges.EndJob();
}

// Does not look for duplicates. Callers have already looked the key up or removed it; otherwise
// the map would hold the new entry and the list both.
void Group::KeyList::Append(std::shared_ptr<KeyData> keyData) {
    BeginChange();
    // Comes before the push, which moves the pointer away and leaves keyData empty.
    _keyDataDict[keyData->_key] = keyData;
    _keyDataList.push_back(std::move(keyData));
    EndChange();
}

int Group::KeyList::GetKeyCount(BackendParams params) {
    int count = static_cast<int>(_keyDataList.size());
    if (FindKeyData(std::string(LIST_KEY), params)) --count;
    return count;
}

// A listed key is returned without asking the backend, so a result does not prove that the value
// still exists. Only an unlisted key is checked there, and adopting it lengthens the list and
// counts as a change: code that walks the list while looking keys up should walk a copy.
std::shared_ptr<Group::KeyData> Group::KeyList::FindKeyData(const std::string& key, BackendParams params) {
    auto found = _keyDataDict.find(key);
    if (found != _keyDataDict.end()) return found->second;
    // This reference is into the by-value params of this call, so no other reader can change the
    // backend behind it.
    const auto& backend = params._pBackend();
    if (!backend) return nullptr;
    std::string fullKey = _group->FullKey(key, params._pIsPrefixKeys());
    if (!backend->HasKey(fullKey)) return nullptr;
    auto keyData = std::make_shared<KeyData>(KeyData{key, fullKey, EValueType::UNKNOWN});
    Append(keyData);
    return keyData;
}

// Makes the entry even when the backend holds no value yet, as for a key about to be written for
// the first time.
std::shared_ptr<Group::KeyData> Group::KeyList::EnsureKeyData(const std::string& key, EValueType valueType,
                                                              BackendParams params) {
    if (auto keyData = FindKeyData(key, params)) {
        if (keyData->_valueType == EValueType::UNKNOWN) {
            keyData->_valueType = valueType;
            return keyData;
        }
        if (keyData->_valueType == valueType) return keyData;
        Log::Error("{}EnsureKeyData: Value type mismatch for key: {}({} != {})", _group->LogPrefix(), key,
                   keyData->_valueType, valueType);
        // Only the entry goes; the stored value is not touched here. The replacement is appended,
        // so the key moves to the end of the list order. Asking for FLOAT where "coins" is INT
        // leaves one "coins" entry, last and of type FLOAT.
        RemoveKeyData(key);
    }
    auto keyData = std::make_shared<KeyData>(KeyData{key, _group->FullKey(key, params._pIsPrefixKeys()), valueType});
    Append(keyData);
    return keyData;
}

void Group::KeyList::RemoveKeyData(const std::string& key) {
    auto found = _keyDataDict.find(key);
    if (found == _keyDataDict.end()) return;
    BeginChange();
    // The list still owns the entry at this point, so a key argument that refers to the entry's
    // own text stays valid for the search below. The loop stops straight after erasing, when that
    // text may be gone.
    _keyDataDict.erase(found);
    for (auto at = _keyDataList.begin(); at != _keyDataList.end(); ++at) {
        if ((*at)->_key == key) {
            _keyDataList.erase(at);
            break;
        }
    }
    EndChange();
}

void Group::KeyList::RemoveKeyData(size_t index) {
    if (index >= _keyDataList.size()) return;
    BeginChange();
    // The map goes first because its key is read from the list entry, which the next line removes.
    _keyDataDict.erase(_keyDataList[index]->_key);
    _keyDataList.erase(_keyDataList.begin() + static_cast<std::ptrdiff_t>(index));
    EndChange();
}

void Group::KeyList::RemoveAllKeyData() {
    // An empty list returns before opening a batch, so clearing it again reports no change.
    if (_keyDataList.empty()) return;
    BeginChange();
    _keyDataList.clear();
    _keyDataDict.clear();
    EndChange();
}

std::string Group::KeyList::Serialize() const {
    return KeyListSerializer().SerializePairs(
        static_cast<int>(_keyDataList.size()), [&](int i) { return NullableText(_keyDataList[i]->_key); },
        [&](int i) -> NullableText {
            const ValueTypeData* row = ValueTypeData::Find(_keyDataList[i]->_valueType);
            if (row) return row->_serializedTypeId;
            Log::Error("{}SerializeKeyList: Failed to find value type data for value type: {}", _group->LogPrefix(),
                       _keyDataList[i]->_valueType);
            return std::nullopt;
        });
}

// Adds to the entries already present and does not clear them. Pairs with a missing or unknown
// type name are logged and skipped while the rest are still read. If a key comes twice with
// different types the later one wins: "coins:INT;coins:FLOAT" ends as FLOAT.
void Group::KeyList::Deserialize(std::string_view text, BackendParams params) {
    KeyListSerializer().DeserializePairs(text, nullptr, [&](int, const std::string& key, const NullableText& typeText) {
        const ValueTypeData* row = typeText ? ValueTypeData::Find(*typeText) : nullptr;
        if (!row) {
            Log::Error("{}DeserializeKeyList: Failed to find value type data for deserialized value type: {}",
                       _group->LogPrefix(), typeText.value_or(""));
            return;
        }
        // The text holds bare keys, so the full key is built anew from the prefix flag of these
        // params.
        EnsureKeyData(key, row->_valueType, params);
    });
}

void Group::KeyList::Validate(BackendParams params) {
    const auto& backend = params._pBackend();
    // Without a backend nothing can be checked, so all entries are kept rather than dropped.
    if (!backend) return;
    for (size_t i = _keyDataList.size(); i-- > 0;) {
        // Walked from the end so that removals leave the rest in place; the order of what stays is kept.
        if (!backend->HasKey(_keyDataList[i]->_fullKey)) RemoveKeyData(i);
    }
}
