/*
 * Turns a dictionary into list text and back by treating it as a list of pairs. Writing hands the
 * stored pairs to the list base, which calls back into this class for the text of each one.
 * Reading runs the other way: the base cuts the text at the pair separator, and each piece is then
 * split into key and value here. Because the pair cut comes first, a pair separator inside a key
 * or value breaks the pair apart.
 */
#pragma once
// A dictionary as one list text: each pair is the key's text, the key-value separator and the value's text
// ("1:a;2:b;"). A value text may hold the key-value separator itself: only the first one splits.
//
//     DictionarySerializer<int, std::string> serializer(SerializerUtils::TryParseInt, SerializerUtils::TryParseString);
//     serializer.DeserializeToDictionary("1:a:b;")   // {1 -> "a:b"}
#include "storage/serialize/list_serializer.h"
#include "storage/serialize/ordered_dictionary.h"

template <typename K, typename V>
using KeyValuePair = std::pair<K, V>;

template <typename K, typename V>
class DictionarySerializer : public ListSerializer<KeyValuePair<K, V>> {
    using Base = ListSerializer<KeyValuePair<K, V>>;

public:
    static constexpr char DEFAULT_KEY_VALUE_SEPARATOR = ':';

    using DKeyToString = std::function<std::string(const K& key)>;
    using DValueToString = std::function<std::string(const V& value)>;
    using DTryParseKey = std::function<bool(std::string_view str, K& key)>;
    using DTryParseValue = std::function<bool(std::string_view str, V& value)>;

    // The two separators must differ, or the pair cut would also part each key from its value. A
    // parse function left empty makes every pair fail on reading, while writing still works.
    DictionarySerializer(DTryParseKey tryParseKey, DTryParseValue tryParseValue, DKeyToString keyToString = nullptr,
                         DValueToString valueToString = nullptr, char keyValueSeparator = DEFAULT_KEY_VALUE_SEPARATOR,
                         char keyValuePairSeparator = Base::DEFAULT_ITEM_SEPARATOR,
                         std::string nullStr = std::string(Base::DEFAULT_NULL_STR))
        : Base(keyValuePairSeparator, std::move(nullStr)),
          _keyValueSeparator(keyValueSeparator),
          _keyToString(std::move(keyToString)),
          _valueToString(std::move(valueToString)),
          _tryParseKey(std::move(tryParseKey)),
          _tryParseValue(std::move(tryParseValue)) {
        // Set in the body because the functions capture `this` and use the members initialised
        // above; until here the base has no item functions.
        Base::SetItemStringFunctions(
            [this](std::string_view str, KeyValuePair<K, V>& pair) { return TryParseKeyValuePair(str, pair); },
            [this](const KeyValuePair<K, V>& pair) { return KeyValuePairToString(pair); });
    }
    // The functions above name this object.
    DictionarySerializer(const DictionarySerializer&) = delete;
    DictionarySerializer& operator=(const DictionarySerializer&) = delete;

    std::string Serialize(const OrderedDictionary<K, V>& dict) { return Base::Serialize(dict.Pairs()); }

    // A key read twice keeps its first value; the reading goes on.
    void DeserializeToDictionary(std::string_view serialized, OrderedDictionary<K, V>& dict) {
        // A piece that fails to parse arrives as a default pair and takes part like any other.
        // With int keys and string values, "1:a;x;2:b;" gives 1 -> "a", 0 -> "" and 2 -> "b", and
        // a later "0:c" would lose to the 0 already there.
        Base::DeserializeToContainer(
            serialized, [&] { dict.Clear(); },
            [&](KeyValuePair<K, V> pair) { dict.TryAdd(std::move(pair.first), std::move(pair.second)); });
    }
    OrderedDictionary<K, V> DeserializeToDictionary(std::string_view serialized) {
        OrderedDictionary<K, V> dict;
        DeserializeToDictionary(serialized, dict);
        return dict;
    }

private:
    // Nothing is escaped, so a key text must not hold the key-value separator: key "a:b" with
    // value "c" is written "a:b:c" and read back as key "a", value "b:c".
    std::string KeyValuePairToString(const KeyValuePair<K, V>& pair) const {
        std::string text = _keyToString ? _keyToString(pair.first) : TextForm::OrNull(pair.first, Base::_pNullStr());
        text += _keyValueSeparator;
        text += _valueToString ? _valueToString(pair.second) : TextForm::OrNull(pair.second, Base::_pNullStr());
        return text;
    }

    bool TryParseKeyValuePair(std::string_view str, KeyValuePair<K, V>& pair) const {
        pair = {};
        size_t at = str.find(_keyValueSeparator);
        if (str.empty() || at == std::string_view::npos) return false;
        K key{};
        V value{};
        // Key and value are parsed into locals, so the caller's pair stays at its defaults unless
        // both succeed. An empty side, as in "1:", still goes to its parse function, which
        // decides.
        if (!_tryParseKey || !_tryParseKey(str.substr(0, at), key)) return false;
        if (!_tryParseValue || !_tryParseValue(str.substr(at + 1), value)) return false;
        pair = {std::move(key), std::move(value)};
        return true;
    }

    char _keyValueSeparator;
    DKeyToString _keyToString;
    DValueToString _valueToString;
    DTryParseKey _tryParseKey;
    DTryParseValue _tryParseValue;
};
