#pragma once
// One typed value in one entry of the device's settings store, outside the save-data groups: read once and then
// cached, written through on change, optionally flushing the store on every write. Its key is not registered with
// the key-value facade, so the JSON export leaves it out.
//
//     PlayerPrefsValue<int> _launches{"launches", StoreValues::GetInt, StoreValues::SetInt, 0, /*saveOnSet=*/true};
//     _launches._pValue(_launches._pValue() + 1);
//
// Reading a missing key gives the default and writes nothing. A write of the value already cached is skipped; a
// write before any read never is. A value cached from a store that has since been replaced is read again from the
// one attached now. The handle is a value: copies cache apart.
#include "core/serialize/nullable_text.h"
#include "platform/store/settings_store.h"
#include "storage/prefs/device_store.h"
#include "storage/serialize/value_equality.h"

#include <functional>
#include <string>

template <typename T>
class PlayerPrefsValue {
public:
    using DGetValue = std::function<T(const std::string& key, const T& defaultValue)>;
    using DSetValue = std::function<void(const std::string& key, const T& value)>;
    using DGetDefaultValue = std::function<T()>;

    PlayerPrefsValue(std::string key, DGetValue getValue, DSetValue setValue, T defaultValue, bool saveOnSet = false)
        : _defaultValue(std::move(defaultValue)),
          _key(std::move(key)),
          _getValue(std::move(getValue)),
          _setValue(std::move(setValue)),
          _saveOnSet(saveOnSet) {}
    PlayerPrefsValue(std::string key, DGetValue getValue, DSetValue setValue, DGetDefaultValue getDefaultValue,
                     bool saveOnSet = false)
        : PlayerPrefsValue(std::move(key), std::move(getValue), std::move(setValue), T{}, saveOnSet) {
        _getDefaultValue = std::move(getDefaultValue);
    }

    T _pValue() {
        if (_pCached()) return _value;
        _value = DeviceStore::Get().HasKey(_key) ? _getValue(_key, _pDefaultValue()) : _pDefaultValue();
        _hasValue = true;
        _cachedAt = DeviceStore::Attachments();
        return _value;
    }

    void _pValue(const T& value) {
        if (_pCached() && ValueEquality::Equals(_value, value)) return;
        _value = value;
        _hasValue = true;
        _cachedAt = DeviceStore::Attachments();
        _setValue(_key, value);
        if (_saveOnSet) DeviceStore::Flush();
    }

    // Forgets the cache and deletes the entry.
    void Delete() {
        _value = T{};
        _hasValue = false;
        DeviceStore::Get().DeleteKey(_key);
        if (_saveOnSet) DeviceStore::Flush();
    }

    const std::string& _pKey() const { return _key; }

private:
    T _pDefaultValue() const { return _getDefaultValue ? _getDefaultValue() : _defaultValue; }
    bool _pCached() const { return _hasValue && _cachedAt == DeviceStore::Attachments(); }

    T _value{};
    T _defaultValue{};
    std::string _key;
    DGetValue _getValue;
    DSetValue _setValue;
    DGetDefaultValue _getDefaultValue;
    bool _hasValue = false;
    int _cachedAt = 0;  // the store's attachment that the cached value came from
    bool _saveOnSet = false;
};

// The store's own get and set pairs, for the values it holds natively.
namespace StoreValues {

inline int GetInt(const std::string& key, const int& defaultValue) {
    return DeviceStore::Get().GetInt(key, defaultValue);
}
inline void SetInt(const std::string& key, const int& value) {
    DeviceStore::Get().SetInt(key, value);
}
inline float GetFloat(const std::string& key, const float& defaultValue) {
    return DeviceStore::Get().GetFloat(key, defaultValue);
}
inline void SetFloat(const std::string& key, const float& value) {
    DeviceStore::Get().SetFloat(key, value);
}
inline std::string GetString(const std::string& key, const std::string& defaultValue) {
    return DeviceStore::Get().GetString(key, defaultValue);
}
inline void SetString(const std::string& key, const std::string& value) {
    DeviceStore::Get().SetString(key, value);
}
// A text that may be absent: the store keeps none as no entry at all.
inline NullableText GetNullableString(const std::string& key, const NullableText& defaultValue) {
    SettingsStore& store = DeviceStore::Get();
    if (!store.HasKey(key)) return defaultValue;
    return store.GetString(key);
}
inline void SetNullableString(const std::string& key, const NullableText& value) {
    if (value)
        DeviceStore::Get().SetString(key, *value);
    else
        DeviceStore::Get().DeleteKey(key);
}

}  // namespace StoreValues
