/*
 * Turns keyed texts into one separated string and back, with callbacks supplying and receiving the
 * texts. The writing methods clear the shared buffer `_sb` and fill it through AppendPairs, so a
 * callback must not serialize through the same object. The reading methods go through ReadPairs,
 * which reports a count and then the pairs by position. Texts are written without escaping: with
 * '=' between key and value, a value "x=y" reads back as three parts and is skipped.
 */
#include "core/serialize/simple_data_serializer.h"

#include "platform/base/log.h"

#include <exception>

SimpleDataSerializer::SimpleDataSerializer()
    : SimpleDataSerializer(DEFAULT_RECORD_SEPARATOR, DEFAULT_PAIR_SEPARATOR, DEFAULT_KEY_VALUE_SEPARATOR,
                           std::nullopt) {}

SimpleDataSerializer::SimpleDataSerializer(NullableText nullValue)
    : SimpleDataSerializer(DEFAULT_RECORD_SEPARATOR, DEFAULT_PAIR_SEPARATOR, DEFAULT_KEY_VALUE_SEPARATOR,
                           std::move(nullValue)) {}

// For pairs alone; INVALID_SEPARATOR fills the record separator's place.
SimpleDataSerializer::SimpleDataSerializer(char pairSeparator, char keyValueSeparator, NullableText nullValue)
    : SimpleDataSerializer(INVALID_SEPARATOR, pairSeparator, keyValueSeparator, std::move(nullValue)) {}

SimpleDataSerializer::SimpleDataSerializer(char recordSeparator, char pairSeparator, char keyValueSeparator,
                                           NullableText nullValue)
    : _recordSeparator(recordSeparator),
      _pairSeparator(pairSeparator),
      _keyValueSeparator(keyValueSeparator),
      _nullValue(std::move(nullValue)) {}

// There is one more piece than separators: "a;b;" gives "a", "b" and "", and an empty text gives
// one empty piece. The pieces are views into `text`, which must outlive them, and an empty
// separator would keep the loop from moving on.
std::vector<std::string_view> SimpleDataSerializer::Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string_view::npos) break;
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

void SimpleDataSerializer::AppendPairs(int pairCount, const GetText& getKey, const GetText& getValue,
                                       char pairSeparator, char keyValueSeparator) {
    if (!getKey || !getValue) return;
    // Separators depend on what was written, not on `i`. Keys a, none, c with values 1, 2, 3 give
    // "a=1;c=3", without a gap, so c reads back at position 1.
    bool written = false;
    for (int i = 0; i < pairCount; ++i) {
        NullableText key = getKey(i);
        if (!key) continue;
        NullableText value = getValue(i);
        // An absent value can be written only if there is a token for it; without one the pair is
        // left out.
        if (!value && !_nullValue) continue;
        if (written) _sb += pairSeparator;
        _sb += *key;
        _sb += keyValueSeparator;
        _sb += value ? *value : *_nullValue;
        written = true;
    }
}

std::string SimpleDataSerializer::SerializePairs(int pairCount, const GetText& getKey, const GetText& getValue) {
    _sb.clear();
    AppendPairs(pairCount, getKey, getValue, _pairSeparator, _keyValueSeparator);
    return _sb;
}

std::string SimpleDataSerializer::SerializeRecords(int recordCount, const std::function<int(int record)>& getPairCount,
                                                   const GetRecordText& getKey, const GetRecordText& getValue) {
    _sb.clear();
    if (!getPairCount || !getKey || !getValue) return _sb;
    for (int r = 0; r < recordCount; ++r) {
        // Records, unlike pairs, keep their place when empty: pair counts of 1, 0 and 1 give
        // "a=1||b=2", read back as three records.
        if (r > 0) _sb += _recordSeparator;
        AppendPairs(
            getPairCount(r), [&](int i) { return getKey(r, i); }, [&](int i) { return getValue(r, i); }, _pairSeparator,
            _keyValueSeparator);
    }
    return _sb;
}

std::string SimpleDataSerializer::SerializeProperties(const std::vector<SerializableProperty>& properties,
                                                      std::optional<char> pairSeparator,
                                                      std::optional<char> keyValueSeparator) {
    _sb.clear();
    // A property without `_serialize` counts as one with an absent value.
    AppendPairs(
        static_cast<int>(properties.size()), [&](int i) { return properties[i]._key; },
        [&](int i) { return properties[i]._serialize ? properties[i]._serialize() : NullableText(); },
        pairSeparator.value_or(_pairSeparator), keyValueSeparator.value_or(_keyValueSeparator));
    return _sb;
}

void SimpleDataSerializer::ReadPairs(std::string_view data, const SetCount& setPairCount, const SetPair& setPair,
                                     char pairSeparator, char keyValueSeparator) const {
    // Split would make one empty piece of this, and the count would be 1 instead of 0.
    if (data.empty()) {
        if (setPairCount) setPairCount(0);
        return;
    }
    std::vector<std::string_view> pieces = Split(data, pairSeparator);
    // The count comes first, so the receiver can make room. It takes in empty and malformed
    // pieces, for which no pair follows: "a=1;;b=2" reports 3 and then sets positions 0 and 2.
    if (setPairCount) setPairCount(static_cast<int>(pieces.size()));
    for (size_t i = 0; i < pieces.size(); ++i) {
        std::string_view piece = pieces[i];
        if (piece.empty()) continue;
        std::vector<std::string_view> parts = Split(piece, keyValueSeparator);
        // "a=" passes with an empty value; "a" and "a=b=c" are logged and skipped, and reading
        // goes on.
        if (parts.size() != 2) {
            if (_logPieces)
                Log::Error("{}DeserializeKeyValue: Failed to split key-value: {}, sep={}", LOG_TAG, piece,
                           keyValueSeparator);
            else
                Log::Error("{}DeserializeKeyValue: Failed to split a key-value of {} bytes, sep={}", LOG_TAG,
                           piece.size(), keyValueSeparator);
            continue;
        }
        NullableText value;
        // The token reads back as absent, so a real value that equals it does too.
        if (!_nullValue || parts[1] != *_nullValue) value = std::string(parts[1]);
        setPair(static_cast<int>(i), std::string(parts[0]), value);
    }
}

void SimpleDataSerializer::DeserializePairs(std::string_view data, const SetCount& setPairCount,
                                            const SetPair& setPair) {
    ReadPairs(data, setPairCount, setPair, _pairSeparator, _keyValueSeparator);
}

void SimpleDataSerializer::DeserializeRecords(std::string_view data, const SetCount& setRecordCount,
                                              const SetRecordCount& setPairCount, const SetRecordPair& setPair) {
    if (data.empty()) {
        if (setRecordCount) setRecordCount(0);
        return;
    }
    std::vector<std::string_view> records = Split(data, _recordSeparator);
    if (setRecordCount) setRecordCount(static_cast<int>(records.size()));
    for (size_t r = 0; r < records.size(); ++r) {
        int record = static_cast<int>(r);
        SetCount count;
        // Without a callback `count` stays empty, and ReadPairs skips it; a wrapper would call an
        // empty function.
        if (setPairCount) count = [&](int n) { setPairCount(record, n); };
        ReadPairs(
            records[r], count,
            [&](int i, const std::string& key, const NullableText& value) { setPair(record, i, key, value); },
            _pairSeparator, _keyValueSeparator);
    }
}

// Pairs are matched to properties by position and the stored key is ignored, so the list must keep
// the order it was saved in.
void SimpleDataSerializer::DeserializeProperties(const std::vector<SerializableProperty>& properties,
                                                 std::string_view data, std::optional<char> pairSeparator,
                                                 std::optional<char> keyValueSeparator) {
    ReadPairs(
        data, nullptr,
        [&](int i, const std::string&, const NullableText& value) {
            // Pairs beyond the last property have nowhere to go.
            if (i >= static_cast<int>(properties.size())) return;
            const SerializableProperty& property = properties[i];
            if (!property._deserialize) return;
            // A property that throws is logged and the remaining pairs are still read.
            try {
                property._deserialize(value);
            } catch (const std::exception& exception) {
                Log::Error(
                    "{} An exception was thrown in SerializableProperty._deserialize(): key = \"{}\", serialized "
                    "value = \"{}\". The exception was:",
                    LOG_TAG, property._key.value_or(""), value.value_or(""));
                Log::Error("{} {}", LOG_TAG, exception.what());
            }
        },
        pairSeparator.value_or(_pairSeparator), keyValueSeparator.value_or(_keyValueSeparator));
}

std::string SimpleDataSerializer::Serialize(ISerializable& obj) {
    // The default serializer has no token for absent values, so properties that yield none are
    // left out of the text.
    SimpleDataSerializer serializer;
    return serializer.SerializeProperties(obj.GetKeySerializableProperties());
}
