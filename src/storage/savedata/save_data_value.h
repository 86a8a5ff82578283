#pragma once
// One typed value of the save store under one key of one group, read through the save-data facade:
//
//     SaveDataValue<std::int32_t> _coins{"coins", SaveDataFacade::GetInt, SaveDataFacade::SetInt, 0};
//     int coins = _coins._pValue();        // the first read caches; a missing key is written with the default
//     _coins._pValue(coins + 5);           // written only when it differs from the cached value
//
// The handle is a small value that its owner keeps in one place: copies have caches of their own. It raises no
// events and does not hear the facade's loads, so a value cached before a whole-store load keeps what it had; a
// value cached, or a group found, before the facade shut down is read or found again from the next store.
// With save-on-set, every write that changes something and every `Delete` ends with a whole-store save.
//
// A handle made with a group id looks the group up (making it when needed) at its first use. While the facade
// cannot give the group (it makes none while locked), the handle reads the default without caching it and writes
// nothing, rather than touch the global group by mistake.
#include "platform/base/log.h"
#include "storage/savedata/save_data_facade.h"
#include "storage/serialize/value_equality.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

template <typename T>
class SaveDataValue {
public:
    static constexpr std::string_view LOG_TAG = "[SaveDataValue] ";

    using DGetDefaultValue = std::function<T()>;
    using DGetValue = std::function<T(const std::string& key, const T& defaultValue, SaveDataGroup* group)>;
    using DSetValue = std::function<void(const std::string& key, const T& value, SaveDataGroup* group)>;
    using GroupPtr = std::shared_ptr<SaveDataGroup>;

    // A group of none is the global group.
    SaveDataValue(std::string key, DGetValue getValue, DSetValue setValue, T defaultValue, GroupPtr group = nullptr,
                  bool saveOnSet = false)
        : _group(std::move(group)),
          _defaultValue(std::move(defaultValue)),
          _key(std::move(key)),
          _getValue(std::move(getValue)),
          _setValue(std::move(setValue)),
          _saveOnSet(saveOnSet) {}
    SaveDataValue(std::string key, DGetValue getValue, DSetValue setValue, T defaultValue, const std::string& groupID,
                  bool saveOnSet = false)
        : SaveDataValue(std::move(key), std::move(getValue), std::move(setValue), std::move(defaultValue), GroupPtr(),
                        saveOnSet) {
        _groupID = groupID;
    }
    SaveDataValue(std::string key, DGetValue getValue, DSetValue setValue, DGetDefaultValue getDefaultValue,
                  GroupPtr group = nullptr, bool saveOnSet = false)
        : SaveDataValue(std::move(key), std::move(getValue), std::move(setValue), T{}, std::move(group), saveOnSet) {
        _getDefaultValue = std::move(getDefaultValue);
    }
    SaveDataValue(std::string key, DGetValue getValue, DSetValue setValue, DGetDefaultValue getDefaultValue,
                  const std::string& groupID, bool saveOnSet = false)
        : SaveDataValue(std::move(key), std::move(getValue), std::move(setValue), T{}, GroupPtr(), saveOnSet) {
        _groupID = groupID;
        _getDefaultValue = std::move(getDefaultValue);
    }

    // Reading fills the cache, and writes the default into the store when the key is missing.
    T _pValue() {
        ForgetAnEarlierStore();
        if (_hasValue) return _value;
        const std::optional<SaveDataGroup*> resolved = _pGroup();
        if (!resolved) return _pDefaultValue();
        SaveDataGroup* group = *resolved;
        if (SaveDataFacade::HasKey(_key, group)) {
            _value = _getValue(_key, _pDefaultValue(), group);
            _hasValue = true;
        } else {
            _value = _pDefaultValue();
            _hasValue = true;
            _setValue(_key, _value, group);
        }
        return _value;
    }

    void _pValue(const T& value) {
        ForgetAnEarlierStore();
        if (_hasValue && ValueEquality::Equals(_value, value)) return;
        const std::optional<SaveDataGroup*> group = _pGroup();
        if (!group) return;
        _value = value;
        _hasValue = true;
        _setValue(_key, value, *group);
        CheckSaveOnSet();
    }

    // Forgets the value and removes the key; the next read writes the default again.
    void Delete() {
        ForgetAnEarlierStore();
        _value = T{};
        _hasValue = false;
        const std::optional<SaveDataGroup*> group = _pGroup();
        if (!group) return;
        SaveDataFacade::DeleteKey(_key, *group);
        CheckSaveOnSet();
    }

    const std::string& _pKey() const { return _key; }

private:
    void ForgetAnEarlierStore() {
        const std::uint64_t session = SaveDataFacade::_pSession();
        if (session == _session) return;
        _session = session;
        _hasValue = false;
        if (!_groupID.empty()) _group.reset();
    }

    T _pDefaultValue() const { return _getDefaultValue ? _getDefaultValue() : _defaultValue; }

    // The group to use (none for the global one), resolved from its id on first use; no answer at all while the id
    // names a group that the facade cannot give.
    std::optional<SaveDataGroup*> _pGroup() {
        if (!_group && !_groupID.empty()) {
            _group = SaveDataFacade::FindOrCreateSaveDataGroup(_groupID);
            if (!_group) {
                Log::Error("{}Group is not available: {}", LOG_TAG, _groupID);
                return std::nullopt;
            }
        }
        return _group.get();
    }

    void CheckSaveOnSet() {
        if (_saveOnSet) SaveDataFacade::Save();
    }

    std::string _groupID;
    GroupPtr _group;
    T _value{};
    T _defaultValue{};
    std::string _key;
    DGetValue _getValue;
    DSetValue _setValue;
    DGetDefaultValue _getDefaultValue;
    bool _hasValue = false;
    bool _saveOnSet = false;
    std::uint64_t _session = 0;  // of the store the cache and the group were read from
};
