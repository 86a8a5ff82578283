/*
 * Keeps typed values in memory and turns them into one text and back. The setters go through
 * `SetValue`, which stores a type tag beside a variant, and the getters return a held value only
 * when both fit the kind asked for. `Serialize` writes a header and then each key with its tagged
 * value; `Deserialize` undoes this in the same order, header, pairs, then tag and value of each
 * pair. A bad header stops the reading before the old content is touched, while a bad pair is
 * logged and dropped alone. `Load` and `Save` hand the buffer to its handler.
 */
#include "storage/savedata/save_data_buffer.h"

#include "platform/base/log.h"
#include "platform/base/number_text.h"
#include "platform/base/programming_error.h"
#include "storage/serialize/invariant_text.h"

#include <cctype>

using Buffer = SaveDataBuffer;
using EValueTypeID = Buffer::EValueTypeID;
using ESerializeType = Buffer::ESerializeType;

// Both fields keep their defaults, the type `NULL_` and the empty alternative of the variant.
const Buffer::TypeAndValue Buffer::TypeAndValue::NULL_ = {};

namespace {

// A member's name, case-sensitive, or a decimal number (which need not name a member).
template <NamedEnum E>
bool ParseEnumText(std::string_view text, E& value) {
    // The name is tried first, so "INT" and "2" both give `EValueTypeID::INT`.
    if (auto named = EnumParse<E>(text)) {
        value = *named;
        return true;
    }
    // An empty text starts as false and never reaches the number parser. A minus counts only in
    // first place, so "-1" passes this scan and "1-" does not.
    bool digits = !text.empty();
    for (size_t i = 0; i < text.size(); ++i)
        if (!(std::isdigit(static_cast<unsigned char>(text[i])) || (i == 0 && text[i] == '-'))) digits = false;
    auto number = digits ? NumberText::ParseInt(text) : std::nullopt;
    if (!number) return false;
    // The cast does not check membership: "9" succeeds as a value type that no member has. Callers
    // must reject such values themselves.
    value = static_cast<E>(*number);
    return true;
}

}  // namespace

// The handler is kept as a plain pointer and not deleted here, so its owner must keep it alive for
// as long as `Load` or `Save` may be called. The separators given here are the reason
// `EscapeValue` must not let a bare "&" or "=" through.
Buffer::SaveDataBuffer(std::string bufferId, ILoadSaveHandler* loadSaveHandler)
    : _loadSaveHandler(loadSaveHandler), _simpleSerializer('&', '=', "null"), _bufferId(std::move(bufferId)) {}

ISaveDataBackend::ListenerId Buffer::AddAccessibleStateListener(Listener) {
    throw ProgrammingError("SaveDataBuffer is always accessible");
}
void Buffer::RemoveAccessibleStateListener(ListenerId) {
    throw ProgrammingError("SaveDataBuffer is always accessible");
}

void Buffer::Clear() {
    _keyValuePairs.Clear();
}

bool Buffer::HasKey(const std::string& key) {
    return _keyValuePairs.ContainsKey(key);
}

template <typename T>
T Buffer::GetValue(const std::string& key, EValueTypeID type, const T& defaultValue) const {
    const TypeAndValue* held = _keyValuePairs.Find(key);
    // No conversion between kinds takes place: after `SetInt("coins", 250)`, `GetLong("coins", 0)`
    // gives 0, although `HasKey` is true.
    if (!held || held->_type != type) return defaultValue;
    const T* value = std::get_if<T>(&held->_value);
    return value ? *value : defaultValue;
}

bool Buffer::GetBool(const std::string& key, bool defaultValue) {
    return GetValue(key, EValueTypeID::BOOL, defaultValue);
}
std::int32_t Buffer::GetInt(const std::string& key, std::int32_t defaultValue) {
    return GetValue(key, EValueTypeID::INT, defaultValue);
}
std::int64_t Buffer::GetLong(const std::string& key, std::int64_t defaultValue) {
    return GetValue(key, EValueTypeID::LONG, defaultValue);
}
std::uint64_t Buffer::GetULong(const std::string& key, std::uint64_t defaultValue) {
    return GetValue(key, EValueTypeID::ULONG, defaultValue);
}
float Buffer::GetFloat(const std::string& key, float defaultValue) {
    return GetValue(key, EValueTypeID::FLOAT, defaultValue);
}
double Buffer::GetDouble(const std::string& key, double defaultValue) {
    return GetValue(key, EValueTypeID::DOUBLE, defaultValue);
}
// This does not use `GetValue` because `NullableText` is not an alternative of the variant; the
// held form is `std::string`, or `std::monostate` for null.
NullableText Buffer::GetString(const std::string& key, const NullableText& defaultValue) {
    const TypeAndValue* held = _keyValuePairs.Find(key);
    if (!held || held->_type != EValueTypeID::STRING) return defaultValue;
    // For a held null this pointer is null, so the caller gets its own default back, just as for a
    // missing key. Only `HasKey` tells the two apart.
    const std::string* value = std::get_if<std::string>(&held->_value);
    return value ? NullableText(*value) : defaultValue;
}

// The tag and the variant's alternative must agree, since `GetValue` checks both. A pair that
// disagrees would read back as the default without any log line.
void Buffer::SetValue(const std::string& key, TypeAndValue typeAndValue) {
    _keyValuePairs.Set(key, std::move(typeAndValue));
}

void Buffer::SetBool(const std::string& key, bool value) {
    SetValue(key, {EValueTypeID::BOOL, value});
}
void Buffer::SetInt(const std::string& key, std::int32_t value) {
    SetValue(key, {EValueTypeID::INT, value});
}
void Buffer::SetLong(const std::string& key, std::int64_t value) {
    SetValue(key, {EValueTypeID::LONG, value});
}
void Buffer::SetULong(const std::string& key, std::uint64_t value) {
    SetValue(key, {EValueTypeID::ULONG, value});
}
void Buffer::SetFloat(const std::string& key, float value) {
    SetValue(key, {EValueTypeID::FLOAT, value});
}
void Buffer::SetDouble(const std::string& key, double value) {
    SetValue(key, {EValueTypeID::DOUBLE, value});
}
void Buffer::SetString(const std::string& key, const NullableText& value) {
    if (value)
        SetValue(key, {EValueTypeID::STRING, *value});
    else
        SetValue(key, {EValueTypeID::STRING, std::monostate()});
}

void Buffer::DeleteKey(const std::string& key) {
    _keyValuePairs.Remove(key);
}

void Buffer::Load(const DOnLoadSaveResult& onResult) {
    // With a handler, the duty to report passes to it together with the callback. Without one the
    // content stays as it is.
    if (_loadSaveHandler)
        _loadSaveHandler->Load(*this, onResult);
    else if (onResult)
        onResult(false);
}

void Buffer::Save(const DOnLoadSaveResult& onResult) {
    if (_loadSaveHandler)
        _loadSaveHandler->Save(*this, onResult);
    else if (onResult)
        onResult(false);
}

// --- The text ---

std::string Buffer::EscapeValue(std::string_view text) {
    // Lower-case digits fix the written form, "%3d" and not "%3D"; `UnescapeValue` reads both.
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (char c : text) {
        // Going through `unsigned char` keeps bytes from 0x80 up non-negative, which both
        // `std::isalnum` and the shift below rely on. The byte 0xC3 gives 12 and 3, so it is
        // written as "%c3".
        auto byte = static_cast<unsigned char>(c);
        if (byte == ' ') {
            out += '+';
        } else if (std::isalnum(byte) || byte == '(' || byte == ')' || byte == '*' || byte == '-' || byte == '.' ||
                   byte == '_' || byte == '~') {
            out += c;
        } else {
            // A literal "+" lands here and becomes "%2b", which leaves a bare "+" free to mean a
            // space. In the same way "%" becomes "%25", "&" becomes "%26" and "=" becomes "%3d".
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

std::string Buffer::UnescapeValue(std::string_view text) {
    auto hexDigit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size()) {
            // For "%21" the digits are 2 and 1, and 2 << 4 | 1 is 33, the "!" character. If either
            // is not a hexadecimal digit, the whole group of three becomes one "?".
            int hi = hexDigit(text[i + 1]), lo = hexDigit(text[i + 2]);
            out += hi < 0 || lo < 0 ? '?' : static_cast<char>(hi << 4 | lo);
            // Skips the two digits; the loop's own step moves past the percent sign.
            i += 2;
        } else {
            // A "%" with fewer than two characters after it also ends here and is kept as it
            // stands, so "50%" stays "50%".
            out += text[i];
        }
    }
    return out;
}

std::string Buffer::GetSerializedDataHeader(ESerializeType serializeType) {
    return std::string(SERIALIZED_DATA_HEADER_PREFIX) + EnumName(serializeType) + SERIALIZED_DATA_HEADER_TERMINATOR;
}

std::string Buffer::SerializeTypeAndValue(const TypeAndValue& typeAndValue) {
    std::string text = EnumName(typeAndValue._type) + TYPE_VALUE_SEPARATOR;
    const auto& value = typeAndValue._value;
    // A null text keeps its type in front and is written as "STRING~null", which
    // `DeserializeTypeAndValue` turns back into a held null.
    if (std::holds_alternative<std::monostate>(value)) return text + std::string(SERIALIZED_NULL);
    if (auto* s = std::get_if<std::string>(&value)) return text + EscapeValue(*s);
    if (auto* b = std::get_if<bool>(&value)) return text + InvariantText::FormatBool(*b);
    if (auto* i = std::get_if<std::int32_t>(&value)) return text + std::to_string(*i);
    if (auto* l = std::get_if<std::int64_t>(&value)) return text + std::to_string(*l);
    if (auto* u = std::get_if<std::uint64_t>(&value)) return text + std::to_string(*u);
    if (auto* f = std::get_if<float>(&value)) return text + InvariantText::FormatGeneral(*f, 7);
    // The other alternatives have returned by now, so the variant holds a double. A new
    // alternative in `Value` needs its own branch above, or `std::get` throws here.
    return text + InvariantText::FormatGeneral(std::get<double>(value), 15);
}

std::string Buffer::Serialize() {
    // Both callbacks below index this same list, which keeps each key with its own value.
    const auto& pairs = _keyValuePairs.Pairs();
    return GetSerializedDataHeader(ESerializeType::SIMPLE) +
           _simpleSerializer.SerializePairs(
               static_cast<int>(pairs.size()), [&](int i) { return NullableText(pairs[i].first); },
               [&](int i) { return NullableText(SerializeTypeAndValue(pairs[i].second)); });
}

bool Buffer::ReadSerializedDataHeader(std::string_view serialized, ESerializeType& serializeType,
                                      std::string_view& rest) {
    if (!serialized.starts_with(SERIALIZED_DATA_HEADER_PREFIX)) {
        Log::Error("{}StripSerializedDataHeader: Failed to find start of data header: {}", LOG_TAG, serialized);
        return false;
    }
    // The search starts behind the prefix because the prefix itself ends in the terminator. In
    // "SaveDataBuffer:SIMPLE:coins=INT~250" it starts at 15 and finds 21, so the type text is the
    // 6 characters between and `rest` begins at 22.
    size_t end = serialized.find(SERIALIZED_DATA_HEADER_TERMINATOR, SERIALIZED_DATA_HEADER_PREFIX.size());
    if (end == std::string_view::npos) {
        Log::Error("{}StripSerializedDataHeader: Failed to find end of data header: {}", LOG_TAG, serialized);
        return false;
    }
    std::string_view typeText =
        serialized.substr(SERIALIZED_DATA_HEADER_PREFIX.size(), end - SERIALIZED_DATA_HEADER_PREFIX.size());
    if (!ParseEnumText(typeText, serializeType)) {
        Log::Error("{}StripSerializedDataHeader: Failed to parse serialize type: {}", LOG_TAG, typeText);
        return false;
    }
    // `rest` is a view into the caller's text, which must stay alive until the pairs have been
    // read.
    rest = serialized.substr(end + 1);
    return true;
}

void Buffer::Deserialize(std::string_view serialized) {
    ESerializeType serializeType = ESerializeType::NULL_;
    std::string_view rest;
    if (!ReadSerializedDataHeader(serialized, serializeType, rest)) {
        Log::Error("{}Deserialize: Failed to read data header", LOG_TAG);
        return;
    }
    // Type texts such as "JSON" or the number "9" get through the header reader and are turned
    // away here, before anything is cleared.
    if (serializeType != ESerializeType::SIMPLE) {
        Log::Error("{}Deserialize: Unexpected serialized type: {}", LOG_TAG, serializeType);
        return;
    }
    DeserializeSimple(rest);
}

void Buffer::DeserializeSimple(std::string_view serialized) {
    _simpleSerializer.DeserializePairs(
        serialized, [&](int) { _keyValuePairs.Clear(); },
        [&](int, const std::string& key, const NullableText& valueText) {
            TypeAndValue typeAndValue;
            // The null token of the pairs reads as none; here it is an ordinary value text.
            NullableText text = valueText ? valueText : NullableText(std::string(SERIALIZED_NULL));
            // A failure skips only this pair; the callback returns normally and the pairs already
            // set stay.
            if (DeserializeTypeAndValue(text, typeAndValue)) {
                SetValue(key, std::move(typeAndValue));
            } else {
                Log::Error("{}DeserializeSimple.setPair: Failed to deserialize typeAndValueStr for key: '{}', key={}",
                           LOG_TAG, text.value_or(""), key);
            }
        });
}

bool Buffer::DeserializeTypeAndValue(const NullableText& typeAndValueStr, TypeAndValue& typeAndValue) {
    // Resetting first means that a caller who gets false finds the null value and not something
    // left from earlier.
    typeAndValue = TypeAndValue::NULL_;
    if (!typeAndValueStr || typeAndValueStr->empty()) {
        Log::Error("{}DeserializeTypeAndValue: Null or empty typeAndValueStr", LOG_TAG);
        return false;
    }
    std::string_view text = *typeAndValueStr;
    // Only the first separator splits. `EscapeValue` leaves "~" as it is, so "STRING~a~b" must
    // give the type "STRING" and the value "a~b".
    size_t at = text.find(TYPE_VALUE_SEPARATOR);
    // Without a separator `at` is `npos`, and the whole text is taken as the type.
    std::string_view typeText = text.substr(0, at);
    EValueTypeID type = EValueTypeID::NULL_;
    if (!ParseEnumText(typeText, type)) {
        Log::Error("{}DeserializeTypeAndValue: Failed to parse type string: {}", LOG_TAG, typeText);
        return false;
    }
    if (at == std::string_view::npos) {
        // A bare "STRING" is read as an empty text; the other kinds have no value that could stand
        // for nothing.
        if (type == EValueTypeID::STRING) {
            typeAndValue = {type, std::string()};
            return true;
        }
        Log::Error("{}DeserializeTypeAndValue: Unexpected no value string for type: {}", LOG_TAG, type);
        return false;
    }
    std::string_view valueText = text.substr(at + 1);
    // Texts are handled before the checks below because an empty value is valid for them:
    // "STRING~" gives an empty text, while "INT~" is refused.
    if (type == EValueTypeID::STRING) {
        if (valueText == SERIALIZED_NULL)
            typeAndValue = {type, std::monostate()};
        else
            typeAndValue = {type, UnescapeValue(valueText)};
        return true;
    }
    // This catches numbers that `ParseEnumText` cast without a check, as in "9~1". A number that
    // names a member is accepted, so "2~250" reads as the int 250.
    if (!EnumIsDefined(type) || type == EValueTypeID::NULL_) {
        Log::Error("{}DeserializeTypeAndValue: Unexpected value type: {}", LOG_TAG, type);
        return false;
    }
    if (valueText.empty()) {
        Log::Error("{}DeserializeTypeAndValue: Null or empty valueStr", LOG_TAG);
        return false;
    }
    // Lets each case log its message with the offending text and leave in one statement;
    // `typeAndValue` still holds the null value then.
    auto failed = [&](std::string_view message) {
        Log::Error("{}{}{}", LOG_TAG, message, valueText);
        return false;
    };
    switch (type) {
        case EValueTypeID::BOOL: {
            auto value = InvariantText::ParseBool(valueText);
            if (!value) return failed("DeserializeTypeAndValue: Failed to parse bool value string: ");
            typeAndValue = {type, *value};
            return true;
        }
        case EValueTypeID::INT: {
            auto value = NumberText::ParseInt(valueText);
            if (!value) return failed("DeserializeTypeAndValue: Failed to parse int value string: ");
            typeAndValue = {type, *value};
            return true;
        }
        case EValueTypeID::LONG: {
            auto value = NumberText::ParseInt64(valueText);
            if (!value) return failed("DeserializeTypeAndValue: Failed to parse long value string: ");
            typeAndValue = {type, *value};
            return true;
        }
        case EValueTypeID::ULONG: {
            auto value = NumberText::ParseUInt64(valueText);
            if (!value) return failed("DeserializeTypeAndValue: Failed to parse ulong value string: ");
            typeAndValue = {type, *value};
            return true;
        }
        case EValueTypeID::FLOAT: {
            auto value = InvariantText::ParseDecimal(valueText);
            if (!value) return failed("DeserializeTypeAndValue: Failed to parse float value string: ");
            // The cast selects the float alternative of the variant. Without it a double would be
            // held under the `FLOAT` tag, and `GetFloat` would find no float and return its
            // default.
            typeAndValue = {type, static_cast<float>(*value)};
            return true;
        }
        case EValueTypeID::DOUBLE: {
            auto value = InvariantText::ParseDecimal(valueText);
            if (!value) return failed("DeserializeTypeAndValue: Failed to parse double value string: ");
            typeAndValue = {type, *value};
            return true;
        }
        // The checks above leave only kinds that have a case, so this is reached only if a new
        // member is added to the enum without one.
        default: return false;
    }
}
