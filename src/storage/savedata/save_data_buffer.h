#pragma once
// A save-data backend in memory whose whole content turns into one self-describing text and back:
//
//     SaveDataBuffer:SIMPLE:coins=INT~250&name=STRING~Ann+Lee%21&music=FLOAT~0.66&tut=BOOL~True
//
// Each value is held with its type and reads back only through the getter of that type. Text values are
// URL-escaped, so they may hold anything; keys are written as they are and must hold neither "&" nor "=".
// Loading and saving go to the buffer's load-save handler, which decides where the text lives; a buffer without
// one has nothing to load or save and reports false.
#include "core/serialize/simple_data_serializer.h"
#include "platform/base/enum.h"
#include "storage/savedata/save_data_backend.h"
#include "storage/serialize/ordered_dictionary.h"

#include <string>
#include <variant>

class SaveDataBuffer : public ISaveDataBackend {
public:
    QUIBBO_NESTED_ENUM(EValueTypeID, int, NULL_ = 0, BOOL = 1, INT = 2, LONG = 3, ULONG = 4, FLOAT = 5, DOUBLE = 6,
                       STRING = 7)
    QUIBBO_NESTED_ENUM(ESerializeType, int, NULL_ = 0, SIMPLE = 1, JSON = 2)

    static constexpr std::string_view LOG_TAG = "[SaveDataBuffer] ";
    static constexpr std::string_view SERIALIZED_DATA_HEADER_PREFIX = "SaveDataBuffer:";
    static constexpr char SERIALIZED_DATA_HEADER_TERMINATOR = ':';
    static constexpr std::string_view SERIALIZED_NULL = "null";
    static constexpr char TYPE_VALUE_SEPARATOR = '~';

    // A held value and its type; a held none has no value.
    struct TypeAndValue {
        using Value =
            std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::uint64_t, float, double, std::string>;
        EValueTypeID _type = EValueTypeID::NULL_;
        Value _value;
        static const TypeAndValue NULL_;
    };

    class ILoadSaveHandler {
    public:
        virtual ~ILoadSaveHandler() = default;
        virtual void Load(SaveDataBuffer& buffer, const DOnLoadSaveResult& onResult) = 0;
        virtual void Save(SaveDataBuffer& buffer, const DOnLoadSaveResult& onResult) = 0;
    };

    SaveDataBuffer(std::string bufferId, ILoadSaveHandler* loadSaveHandler);

    const std::string& _pBufferId() const { return _bufferId; }
    void Clear();
    std::string Serialize();
    // Replaces the content from a text; a text with a bad header leaves it as it was.
    void Deserialize(std::string_view serialized);

    std::string _pSaveDataBackendId() const override { return std::string(SERIALIZED_DATA_HEADER_PREFIX) + _bufferId; }
    bool _pIsAccessible() const override { return true; }
    ListenerId AddAccessibleStateListener(Listener listener) override;
    void RemoveAccessibleStateListener(ListenerId id) override;

    bool HasKey(const std::string& key) override;
    bool GetBool(const std::string& key, bool defaultValue) override;
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) override;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) override;
    std::uint64_t GetULong(const std::string& key, std::uint64_t defaultValue) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    double GetDouble(const std::string& key, double defaultValue) override;
    NullableText GetString(const std::string& key, const NullableText& defaultValue) override;
    void SetBool(const std::string& key, bool value) override;
    void SetInt(const std::string& key, std::int32_t value) override;
    void SetLong(const std::string& key, std::int64_t value) override;
    void SetULong(const std::string& key, std::uint64_t value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetDouble(const std::string& key, double value) override;
    void SetString(const std::string& key, const NullableText& value) override;
    void DeleteKey(const std::string& key) override;
    void Load(const DOnLoadSaveResult& onResult) override;
    void Save(const DOnLoadSaveResult& onResult) override;

    // The escaping of text values: a space as "+", letters, digits and ( ) * - . _ ~ as they are, every other
    // byte as "%" and two lower-case hexadecimal digits.
    static std::string EscapeValue(std::string_view text);
    static std::string UnescapeValue(std::string_view text);

private:
    template <typename T>
    T GetValue(const std::string& key, EValueTypeID type, const T& defaultValue) const;
    void SetValue(const std::string& key, TypeAndValue typeAndValue);
    static std::string GetSerializedDataHeader(ESerializeType serializeType);
    static bool ReadSerializedDataHeader(std::string_view serialized, ESerializeType& serializeType,
                                         std::string_view& rest);
    static std::string SerializeTypeAndValue(const TypeAndValue& typeAndValue);
    void DeserializeSimple(std::string_view serialized);
    static bool DeserializeTypeAndValue(const NullableText& typeAndValueStr, TypeAndValue& typeAndValue);

    ILoadSaveHandler* _loadSaveHandler;
    SimpleDataSerializer _simpleSerializer;
    OrderedDictionary<std::string, TypeAndValue> _keyValuePairs;
    std::string _bufferId;
};
