#pragma once
// Small, escape-free text forms of key-value pairs: "a=1;b=2" (pairs), "a=1;b=2#a=3" (records) and lists of
// objects that describe themselves as pairs, joined by "¬". The group key lists, the save-data buffer and the
// form data of web requests are written in its pairs-only form.
//
//     SimpleDataSerializer serializer(';', ':', "null");
//     std::string text = serializer.SerializePairs(2, [&](int i) { return keys[i]; }, [&](int i) { return values[i];
//     }); serializer.DeserializePairs(text, nullptr, [&](int i, const std::string& key, const NullableText& value)
//     {...});
//
// Nothing is escaped: a key or value holding a separator gives a text that does not read back. A value of none is
// written as the null token, or skipped when the serializer has none; a key of none is always skipped.
#include "core/serialize/nullable_text.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SimpleDataSerializer {
public:
    static constexpr char DEFAULT_RECORD_SEPARATOR = '#';
    static constexpr char DEFAULT_PAIR_SEPARATOR = ';';
    static constexpr char DEFAULT_KEY_VALUE_SEPARATOR = '=';
    static constexpr std::string_view DEFAULT_LIST_SEPARATOR = "\u00AC";
    // The record separator of the pairs-only form, which never splits anything.
    static constexpr char INVALID_SEPARATOR = '\0';
    static constexpr std::string_view LOG_TAG = "[SimpleDataSerializer] ";

    using DSerialize = std::function<NullableText()>;
    using DDeserialize = std::function<void(const NullableText& serializedValue)>;

    // One member of an object that writes itself as pairs.
    struct SerializableProperty {
        SerializableProperty(NullableText key, DSerialize serialize, DDeserialize deserialize)
            : _key(std::move(key)), _serialize(std::move(serialize)), _deserialize(std::move(deserialize)) {}
        NullableText _key;
        DSerialize _serialize;
        DDeserialize _deserialize;
    };

    class ISerializable {
    public:
        virtual ~ISerializable() = default;
        virtual std::vector<SerializableProperty> GetKeySerializableProperties() = 0;
    };

    using GetText = std::function<NullableText(int index)>;
    using GetRecordText = std::function<NullableText(int record, int index)>;
    using SetCount = std::function<void(int count)>;
    using SetRecordCount = std::function<void(int record, int count)>;
    using SetPair = std::function<void(int index, const std::string& key, const NullableText& value)>;
    using SetRecordPair = std::function<void(int record, int index, const std::string& key, const NullableText& value)>;

    SimpleDataSerializer();
    explicit SimpleDataSerializer(NullableText nullValue);
    // The pairs-only form.
    SimpleDataSerializer(char pairSeparator, char keyValueSeparator, NullableText nullValue);
    SimpleDataSerializer(char recordSeparator, char pairSeparator, char keyValueSeparator, NullableText nullValue);

    // For texts that must not reach the log (decrypted form data): a piece that cannot be read is reported by its
    // length alone.
    void KeepPiecesOutOfLog() { _logPieces = false; }

    std::string SerializePairs(int pairCount, const GetText& getKey, const GetText& getValue);
    std::string SerializeRecords(int recordCount, const std::function<int(int record)>& getPairCount,
                                 const GetRecordText& getKey, const GetRecordText& getValue);
    std::string SerializeProperties(const std::vector<SerializableProperty>& properties,
                                    std::optional<char> pairSeparator = std::nullopt,
                                    std::optional<char> keyValueSeparator = std::nullopt);

    // A piece's index is its place in the text: skipped pieces leave gaps, and the count includes them.
    void DeserializePairs(std::string_view data, const SetCount& setPairCount, const SetPair& setPair);
    void DeserializeRecords(std::string_view data, const SetCount& setRecordCount, const SetRecordCount& setPairCount,
                            const SetRecordPair& setPair);
    // Pairs are handed to the properties by position; the keys are not compared.
    void DeserializeProperties(const std::vector<SerializableProperty>& properties, std::string_view data,
                               std::optional<char> pairSeparator = std::nullopt,
                               std::optional<char> keyValueSeparator = std::nullopt);

    static std::string Serialize(ISerializable& obj);
    template <typename T>
    static T Deserialize(std::string_view data) {
        T obj;
        SimpleDataSerializer serializer;
        serializer.DeserializeProperties(obj.GetKeySerializableProperties(), data);
        return obj;
    }

    template <typename T>
    static std::string SerializeList(std::vector<T>& list, std::optional<char> pairSeparator = std::nullopt,
                                     std::optional<char> keyValueSeparator = std::nullopt,
                                     std::optional<std::string_view> listSeparator = std::nullopt) {
        SimpleDataSerializer serializer;
        std::string text;
        for (size_t i = 0; i < list.size(); ++i) {
            if (i > 0) text += listSeparator.value_or(DEFAULT_LIST_SEPARATOR);
            text += serializer.SerializeProperties(list[i].GetKeySerializableProperties(), pairSeparator,
                                                   keyValueSeparator);
        }
        return text;
    }
    template <typename T>
    static std::vector<T> DeserializeList(std::string_view data, std::optional<char> pairSeparator = std::nullopt,
                                          std::optional<char> keyValueSeparator = std::nullopt,
                                          std::optional<std::string_view> listSeparator = std::nullopt) {
        std::vector<T> list;
        if (data.empty()) return list;
        SimpleDataSerializer serializer;
        for (std::string_view piece : Split(data, listSeparator.value_or(DEFAULT_LIST_SEPARATOR))) {
            T& obj = list.emplace_back();
            serializer.DeserializeProperties(obj.GetKeySerializableProperties(), piece, pairSeparator,
                                             keyValueSeparator);
        }
        return list;
    }

    // Every piece between separators, empty ones included.
    static std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
    static std::vector<std::string_view> Split(std::string_view text, char separator) {
        return Split(text, std::string_view(&separator, 1));
    }

private:
    void AppendPairs(int pairCount, const GetText& getKey, const GetText& getValue, char pairSeparator,
                     char keyValueSeparator);
    void ReadPairs(std::string_view data, const SetCount& setPairCount, const SetPair& setPair, char pairSeparator,
                   char keyValueSeparator) const;

    char _recordSeparator;
    char _pairSeparator;
    char _keyValueSeparator;
    NullableText _nullValue;
    std::string _sb;
    bool _logPieces = true;
};
