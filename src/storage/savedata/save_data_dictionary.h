#pragma once
// A dictionary that persists as one text of the save store. It is a save-data list of key/value pairs, each item
// written as the key's text, the key/value separator and the value's text ("a:1;b:2;"), beside a map that every
// lookup uses. The dictionary's own operations keep both in step: a replaced value keeps its pair's place in the
// text, a new pair goes to its end. Like the list, it writes its text only in a whole-store save and reads it again
// after every whole-store load.
//
//     SaveDataDictionary<std::string, int> _counts{"counts", SerializerUtils::TryParseString,
//     SerializerUtils::TryParseInt}; _counts.Set("stars", 3);
//
// A stored pair that does not parse is logged by the list and dropped; a key stored twice keeps its first value and
// the repeat is logged and dropped. The list's indexed operations act on the pairs alone.
#include "storage/savedata/save_data_list.h"
#include "storage/serialize/dictionary_serializer.h"
#include "storage/serialize/ordered_dictionary.h"

template <typename K, typename V>
class SaveDataDictionary : public SaveDataList<KeyValuePair<K, V>> {
    using Base = SaveDataList<KeyValuePair<K, V>>;

public:
    using Pair = KeyValuePair<K, V>;
    using GroupPtr = typename Base::GroupPtr;
    using const_iterator = typename Base::const_iterator;

    static constexpr char DEFAULT_KEY_VALUE_SEPARATOR = ':';
    static constexpr std::string_view LOG_TAG = "[SaveDataDictionary] ";

    using DKeyToString = std::function<std::string(const K& key)>;
    using DValueToString = std::function<std::string(const V& value)>;
    using DTryParseKey = std::function<bool(std::string_view text, K& key)>;
    using DTryParseValue = std::function<bool(std::string_view text, V& value)>;

    SaveDataDictionary(std::string key, DTryParseKey tryParseKey, DTryParseValue tryParseValue,
                       DKeyToString keyToString = nullptr, DValueToString valueToString = nullptr,
                       char keyValueSeparator = DEFAULT_KEY_VALUE_SEPARATOR,
                       char keyValuePairSeparator = Base::DEFAULT_ITEM_SEPARATOR,
                       std::string nullStr = std::string(Base::DEFAULT_NULL_STR), GroupPtr group = nullptr)
        : Base(std::move(key), keyValuePairSeparator, std::move(nullStr), std::move(group)) {
        Construct(std::move(tryParseKey), std::move(tryParseValue), std::move(keyToString), std::move(valueToString),
                  keyValueSeparator);
    }
    SaveDataDictionary(std::string key, const std::string& groupID, DTryParseKey tryParseKey,
                       DTryParseValue tryParseValue, DKeyToString keyToString = nullptr,
                       DValueToString valueToString = nullptr, char keyValueSeparator = DEFAULT_KEY_VALUE_SEPARATOR,
                       char keyValuePairSeparator = Base::DEFAULT_ITEM_SEPARATOR,
                       std::string nullStr = std::string(Base::DEFAULT_NULL_STR))
        : Base(std::move(key), groupID, keyValuePairSeparator, std::move(nullStr)) {
        Construct(std::move(tryParseKey), std::move(tryParseValue), std::move(keyToString), std::move(valueToString),
                  keyValueSeparator);
    }

    void Delete() override {
        Base::Delete();
        _dictImpl.Clear();
    }
    size_t Count() override {
        Base::CheckInitLoad();
        return _dictImpl.Count();
    }
    bool IsReadOnly() override { return false; }
    // A present key is a programming error, raised before anything changes.
    void Add(const Pair& pair) override {
        Base::CheckInitLoad();
        _dictImpl.Add(pair.first, pair.second);
        Base::Add(pair);
    }
    void Clear() override {
        Base::CheckInitLoad();
        _dictImpl.Clear();
        Base::Clear();
    }
    bool Contains(const Pair& pair) override {
        Base::CheckInitLoad();
        const V* value = _dictImpl.Find(pair.first);
        return value && *value == pair.second;
    }
    void CopyTo(std::span<Pair> array, size_t arrayIndex) override {
        Base::CheckInitLoad();
        Require(arrayIndex + _dictImpl.Count() <= array.size(), "SaveDataDictionary.CopyTo: the array is too short");
        std::copy(_dictImpl.begin(), _dictImpl.end(), array.begin() + static_cast<std::ptrdiff_t>(arrayIndex));
    }
    bool Remove(const Pair& pair) override {
        Base::CheckInitLoad();
        if (!Contains(pair)) return false;
        _dictImpl.Remove(pair.first);
        Base::Remove(pair);
        return true;
    }
    const_iterator begin() override {
        Base::CheckInitLoad();
        return _dictImpl.begin();
    }
    const_iterator end() override {
        Base::CheckInitLoad();
        return _dictImpl.end();
    }

    // A missing key is a programming error.
    const V& operator[](const K& key) {
        Base::CheckInitLoad();
        return _dictImpl.At(key);
    }
    void Set(const K& key, const V& value) {
        Base::CheckInitLoad();
        bool isNew = _dictImpl.Set(key, value);
        for (size_t i = 0; i < Base::Count(); ++i)
            if (Base::operator[](i).first == key) Base::SetAt(i, Pair(key, value));
        if (isNew) Base::Add(Pair(key, value));
    }
    std::vector<K> Keys() {
        Base::CheckInitLoad();
        return _dictImpl.Keys();
    }
    std::vector<V> Values() {
        Base::CheckInitLoad();
        return _dictImpl.Values();
    }
    bool ContainsKey(const K& key) {
        Base::CheckInitLoad();
        return _dictImpl.ContainsKey(key);
    }
    void Add(const K& key, const V& value) { Add(Pair(key, value)); }
    bool Remove(const K& key) {
        Base::CheckInitLoad();
        const V* value = _dictImpl.Find(key);
        if (!value) return false;
        Pair old(key, *value);
        _dictImpl.Remove(key);
        Base::Remove(old);
        return true;
    }
    bool TryGetValue(const K& key, V& value) {
        Base::CheckInitLoad();
        return _dictImpl.TryGetValue(key, value);
    }

private:
    void Construct(DTryParseKey tryParseKey, DTryParseValue tryParseValue, DKeyToString keyToString,
                   DValueToString valueToString, char keyValueSeparator) {
        Base::SetItemStringFunctions(
            [this](std::string_view text, Pair& pair) { return TryParseKeyValuePair(text, pair); },
            [this](const Pair& pair) { return KeyValuePairToString(pair); });
        _keyValueSeparator = keyValueSeparator;
        _keyToString = std::move(keyToString);
        _valueToString = std::move(valueToString);
        _tryParseKey = std::move(tryParseKey);
        _tryParseValue = std::move(tryParseValue);
    }

    // A pair that did not parse (the list has logged it) and a repeated key are dropped, and the rest loads.
    void AddLoadedItem(const Pair& pair, bool parsed) override {
        if (!parsed) return;
        if (_dictImpl.TryAdd(pair.first, pair.second)) {
            Base::Add(pair);
            return;
        }
        Log::Error("{}LoadList: Dropped a repeated key: {}", LOG_TAG, KeyValuePairToString(pair));
    }

    bool TryParseKeyValuePair(std::string_view text, Pair& pair) const {
        pair = Pair{};
        if (text.empty()) return false;
        size_t at = text.find(_keyValueSeparator);
        if (at == std::string_view::npos) return false;
        K key{};
        if (!_tryParseKey(text.substr(0, at), key)) return false;
        V value{};
        if (!_tryParseValue(text.substr(at + 1), value)) return false;
        pair = Pair(std::move(key), std::move(value));
        return true;
    }

    std::string KeyValuePairToString(const Pair& pair) const {
        std::string text = _keyToString ? _keyToString(pair.first) : TextForm::OrNull(pair.first, Base::_pNullStr());
        text += _keyValueSeparator;
        text += _valueToString ? _valueToString(pair.second) : TextForm::OrNull(pair.second, Base::_pNullStr());
        return text;
    }

    OrderedDictionary<K, V> _dictImpl;
    char _keyValueSeparator = DEFAULT_KEY_VALUE_SEPARATOR;
    DKeyToString _keyToString;
    DValueToString _valueToString;
    DTryParseKey _tryParseKey;
    DTryParseValue _tryParseValue;
};
