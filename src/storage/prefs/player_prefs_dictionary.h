/*
 * Keeps an ordered dictionary in memory and mirrors it as one text in the settings store. Reads
 * and changes reach the pairs through _pDictImpl, which parses the stored text when there is no
 * copy in memory yet. Set, Add, Clear and Remove edit that copy first and then call OnDictChanged,
 * which serializes the whole dictionary again and writes the text. A new method that edits pairs
 * must end the same way, or its change stays in memory only. Save flushes the store and does no
 * serializing of its own.
 */
#pragma once
// A dictionary kept in one text entry of the device's settings store, in the dictionary form ("1:a;2:b;"),
// rewritten on every change in the order its keys were first added. Read once, at the first use.
//
//     PlayerPrefsDictionary<std::string, int> _best{"best", SerializerUtils::TryParseString,
//     SerializerUtils::TryParseInt}; _best.Set("chapter1", 3);
#include "platform/base/programming_error.h"
#include "storage/prefs/player_prefs_value.h"
#include "storage/serialize/dictionary_serializer.h"

#include <memory>
#include <optional>
#include <span>

template <typename K, typename V>
class PlayerPrefsDictionary {
public:
    using Serializer = DictionarySerializer<K, V>;
    using Pair = KeyValuePair<K, V>;
    // The separators are part of the stored form: text written with one pair of them has to be
    // read with the same pair, so changing a default affects entries already on the device.
    static constexpr char DEFAULT_KEY_VALUE_SEPARATOR = ':';
    static constexpr char DEFAULT_PAIR_SEPARATOR = ';';
    static constexpr std::string_view DEFAULT_NULL_STR = "null";

    PlayerPrefsDictionary(std::string key, typename Serializer::DTryParseKey tryParseKey,
                          typename Serializer::DTryParseValue tryParseValue,
                          typename Serializer::DKeyToString keyToString = nullptr,
                          typename Serializer::DValueToString valueToString = nullptr,
                          char keyValueSeparator = DEFAULT_KEY_VALUE_SEPARATOR,
                          char keyValuePairSeparator = DEFAULT_PAIR_SEPARATOR,
                          std::string nullStr = std::string(DEFAULT_NULL_STR), bool saveOnSet = false)
        : _savedString(std::move(key), StoreValues::GetString, StoreValues::SetString, std::string(), saveOnSet),
          _dictSerializer(std::make_unique<Serializer>(std::move(tryParseKey), std::move(tryParseValue),
                                                       std::move(keyToString), std::move(valueToString),
                                                       keyValueSeparator, keyValuePairSeparator, std::move(nullStr))) {}
    virtual ~PlayerPrefsDictionary() = default;

    bool Save() { return DeviceStore::Flush(); }
    // Leaves an empty dictionary in memory, so the next use does not read the store again. Unlike
    // Clear, which stores the text of an empty dictionary, this removes the entry itself; a later
    // Set writes it anew.
    virtual void Delete() {
        _pDictImpl().Clear();
        _savedString.Delete();
    }

    std::vector<K> Keys() { return _pDictImpl().Keys(); }
    std::vector<V> Values() { return _pDictImpl().Values(); }
    size_t Count() { return _pDictImpl().Count(); }
    bool IsReadOnly() const { return false; }
    // A missing key is a programming error.
    const V& operator[](const K& key) { return _pDictImpl().At(key); }
    bool ContainsKey(const K& key) { return _pDictImpl().ContainsKey(key); }
    bool TryGetValue(const K& key, V& value) { return _pDictImpl().TryGetValue(key, value); }
    bool Contains(const Pair& pair) {
        const V* value = _pDictImpl().Find(pair.first);
        return value && *value == pair.second;
    }
    void CopyTo(std::span<Pair> array, size_t arrayIndex) {
        auto& dict = _pDictImpl();
        // The whole dictionary must fit behind arrayIndex: 3 pairs copied to index 2 need an array
        // of at least 5. Checked before the first pair is copied.
        Require(arrayIndex + dict.Count() <= array.size(), "PlayerPrefsDictionary.CopyTo: the array is too short");
        std::copy(dict.begin(), dict.end(), array.begin() + static_cast<std::ptrdiff_t>(arrayIndex));
    }
    auto begin() { return _pDictImpl().begin(); }
    auto end() { return _pDictImpl().end(); }

    void Set(const K& key, const V& value) {
        _pDictImpl().Set(key, value);
        OnDictChanged();
    }
    // A present key is a programming error, raised before anything changes.
    void Add(const K& key, const V& value) {
        _pDictImpl().Add(key, value);
        OnDictChanged();
    }
    void Add(const Pair& pair) { Add(pair.first, pair.second); }
    void Clear() {
        _pDictImpl().Clear();
        OnDictChanged();
    }
    bool Remove(const K& key) {
        // A missing key leaves the stored text untouched.
        if (!_pDictImpl().Remove(key)) return false;
        OnDictChanged();
        return true;
    }
    // Removes the key only while it still holds the given value: with a=1 stored, removing the
    // pair (a, 2) returns false and keeps the entry.
    bool Remove(const Pair& pair) {
        if (!Contains(pair)) return false;
        return Remove(pair.first);
    }

private:
    std::string _pSavedString() { return _savedString._pValue(); }
    void _pSavedString(const std::string& text) { _savedString._pValue(text); }
    OrderedDictionary<K, V>& _pDictImpl() {
        if (!_dictImpl) Init();
        return *_dictImpl;
    }
    void Init() { _dictImpl = _dictSerializer->DeserializeToDictionary(_pSavedString()); }
    // Costs a pass over all pairs for each change, even when Set stores the value the key already
    // had.
    void OnDictChanged() { _pSavedString(_dictSerializer->Serialize(_pDictImpl())); }

    std::optional<OrderedDictionary<K, V>> _dictImpl;
    PlayerPrefsValue<std::string> _savedString;
    // Held apart: its parse functions name it, so it must not move.
    std::unique_ptr<Serializer> _dictSerializer;
};
