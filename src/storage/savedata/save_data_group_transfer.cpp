// Copies between backends. Values travel as lines of text, key|type|value, that live only in memory: read with the
// group's getters from the getting side and written with its setters to the setting side.
#include "core/serialize/simple_data_serializer.h"
#include "platform/base/log.h"
#include "platform/base/number_text.h"
#include "storage/savedata/save_data_group.h"
#include "storage/serialize/invariant_text.h"

using Group = SaveDataGroup;
using EValueType = Group::EValueType;
using BackendParams = Group::BackendParams;

namespace {

// A text value keeps its line breaks across the line-based transfer.
std::string EscapeLines(std::string_view text) {
    // The backslash is doubled so that text which already holds a backslash followed by "n" does
    // not come back as a line break. The "|" needs no escape, because the reader takes everything
    // after the second bar as the value.
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

// Undoes EscapeLines in one pass, taking each backslash together with the character after it;
// replacing the sequences one kind at a time would misread a doubled backslash followed by "n". A
// lone backslash at the very end is kept as it is.
std::string UnescapeLines(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            char next = text[++i];
            out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

void Group::CopyTo(std::shared_ptr<ISaveDataBackend> backend, bool isPrefixKeysInCopyToBackend) {
    // The params serve as the busy mark as well as the target: a backend set here means that a
    // copy is under way.
    if (_copyToBackendParams._pBackend()) {
        Log::Error("{}CopyTo: Already copying to: {}", LogPrefix(), _copyToBackendParams.ToString());
        return;
    }
    _copyToBackendParams = BackendParams::NonDefaultBackend(std::move(backend), isPrefixKeysInCopyToBackend);
    // The whole text is built before the first value is written, so reading never sees a
    // half-written target. The temporary string lives until the call ends, which keeps the view
    // passed to DeserializeTransfer valid. Nothing is saved here; that is left to the caller.
    DeserializeTransfer(SerializeTransfer());
    // Ends the redirection, so that later setters work on the group's own backend again and the
    // next CopyTo gets past the check above.
    _copyToBackendParams = BackendParams::NULL_;
}

// The mirror of CopyTo: the getting side is redirected and the setters write to the group itself.
// A key that the source lacks yields no line, so the group keeps its value for it. Migration sets
// the same params while it reads.
void Group::CopyFrom(std::shared_ptr<ISaveDataBackend> backend, bool isPrefixKeysInCopyFromBackend) {
    if (_copyFromBackendParams._pBackend()) {
        Log::Error("{}CopyFrom: Already copying from: {}", LogPrefix(), _copyFromBackendParams.ToString());
        return;
    }
    _copyFromBackendParams = BackendParams::NonDefaultBackend(std::move(backend), isPrefixKeysInCopyFromBackend);
    DeserializeTransfer(SerializeTransfer());
    _copyFromBackendParams = BackendParams::NULL_;
}

// Gives one line per entry that could be read, such as "coins|INT|120". An entry that fails is
// logged and left out without stopping the others; a migration then finds its key missing from the
// copied set and leaves the value in the old backend.
std::string Group::SerializeTransfer() {
    // A copy of the entries: reading may adopt keys into the list.
    std::vector<std::shared_ptr<KeyData>> entries(GettingKeyList().begin(), GettingKeyList().end());
    std::string text;
    for (size_t i = 0; i < entries.size(); ++i) {
        std::optional<std::string> line = SerializeEntry(*entries[i]);
        if (!line) {
            Log::Error("{}Serialize: Failed to serialize entry: {}: {}", LogPrefix(), i, entries[i]->_key);
            continue;
        }
        text += *line;
        text += '\n';
    }
    return text;
}

std::optional<std::string> Group::SerializeEntry(const KeyData& keyData) {
    // Tests the group's own backend, not the source: a group without one serializes nothing, even
    // when it is copying from another backend.
    if (!_backendParams._pBackend()) return std::nullopt;
    BackendParams& getting = GettingParams();
    std::shared_ptr<ISaveDataBackend> source = getting._pBackend();
    // Looked up again on the getting side, because the type that counts is the one listed there.
    auto found = GettingKeyList().FindKeyData(keyData._key, getting);
    // A key whose value the source lacks is not copied, so that a copy never overwrites a value with a default.
    if (!found || !source || !source->HasKey(FullKey(found->_key, getting._pIsPrefixKeys()))) {
        Log::Info("{}SerializeEntry: Failed to find key: {}", LogPrefix(), keyData._key);
        return std::nullopt;
    }
    // An untyped entry passes this check, since UNKNOWN has a row, and is turned away by
    // GetValueString instead. Such keys are therefore not copied.
    const ValueTypeData* row = ValueTypeData::Find(found->_valueType);
    if (!row) {
        Log::Info("{}SerializeEntry: Failed to find value type data for type: {}", LogPrefix(), found->_valueType);
        return std::nullopt;
    }
    std::optional<std::string> value = GetValueString(found->_key, found->_valueType);
    if (!value) {
        Log::Info("{}SerializeEntry: Failed to get value string for key: {}", LogPrefix(), found->_key);
        return std::nullopt;
    }
    return found->_key + "|" + row->_serializedTypeId + "|" + *value;
}

// Reads through the public getters, which take their values from the getting side. The defaults
// given here are mere fillers, as SerializeEntry has already made sure that the value exists.
std::optional<std::string> Group::GetValueString(const std::string& key, EValueType valueType) {
    switch (valueType) {
        case EValueType::INT: return std::to_string(GetInt(key, 0));
        case EValueType::LONG: return std::to_string(GetLong(key, 0));
        case EValueType::ULONG: return std::to_string(GetULong(key, 0));
        case EValueType::FLOAT: return NumberText::Format(GetFloat(key, 0));
        case EValueType::DOUBLE: return NumberText::Format(GetDouble(key, 0));
        case EValueType::BOOL: return InvariantText::FormatBool(GetBool(key, false));
        case EValueType::DATE_TIME: return InvariantText::FormatDateTime(GetDateTime(key, DateTime::MinValue()));
        case EValueType::STRING: {
            NullableText text = GetString(key, std::nullopt);
            // A null text is reported as having no value, so that it does not arrive on the other
            // side as an empty one.
            if (!text) return std::nullopt;
            return EscapeLines(*text);
        }
        default: Log::Error("{}GetValue: Unexpected value type: {}", LogPrefix(), valueType); return std::nullopt;
    }
}

// Returns the keys whose lines were parsed and passed to a setter. Migration deletes only these
// from the old backend, so a key must not be added for a line that failed.
std::set<std::string> Group::DeserializeTransfer(std::string_view text) {
    std::set<std::string> written;
    KeyList& list = SettingKeyList();
    // One batch around all lines: fifty new keys cause one write of the key list when it closes,
    // not fifty. BeginChange and EndChange must stay paired, or the list would not be written.
    list.BeginChange();
    for (std::string_view line : SimpleDataSerializer::Split(text, '\n')) {
        // Each line ends with a break, so an empty piece can follow the last one; it is not an
        // error.
        if (line.empty()) continue;
        std::string key;
        if (DeserializeEntry(line, key))
            written.insert(key);
        else
            Log::Error("{}Deserialize: Failed to deserialize entry: {}", LogPrefix(), line);
    }
    list.EndChange();
    return written;
}

// Cuts at the first two bars only. In "coins|INT|120" they are at 5 and 9, so the key is the first
// 5 characters, the type the 3 from position 6, and the value all from position 10. In
// "note|STRING|a|b" the value is "a|b". An empty key or type name fails; an empty value is left
// for the type's parser to judge.
bool Group::DeserializeEntry(std::string_view line, std::string& keyOut) {
    auto fail = [&] {
        Log::Error("{}DeserializeEntry: Failed to deserialize entry: {}", LogPrefix(), line);
        return false;
    };
    size_t first = line.find('|');
    if (first == std::string_view::npos || first == 0) {
        Log::Error("{}DeserializeEntry: Failed to find key string in entry: {}", LOG_TAG, line);
        return fail();
    }
    size_t second = line.find('|', first + 1);
    if (second == std::string_view::npos || second == first + 1) {
        Log::Error("{}DeserializeEntry: Failed to find value type string in entry: {}", LOG_TAG, line);
        return fail();
    }
    std::string_view typeName = line.substr(first + 1, second - first - 1);
    const ValueTypeData* row = ValueTypeData::Find(typeName);
    if (!row) {
        Log::Error("{}DeserializeEntry: Failed to find value type: '{}' for entry '{}'", LOG_TAG, typeName, line);
        return fail();
    }
    // Set before the value is parsed, so it can hold a key even when the result is false. Callers
    // should use it only after true.
    keyOut = std::string(line.substr(0, first));
    if (!SetValueFromString(keyOut, row->_valueType, line.substr(second + 1))) return fail();
    return true;
}

// Each case parses first and calls the setter only on success, so text that does not parse leaves
// the target's present value as it was. The setters write to the setting side, which is how one
// routine serves copies in both directions.
bool Group::SetValueFromString(const std::string& key, EValueType valueType, std::string_view valueText) {
    auto failed = [&](std::string_view message) {
        Log::Error("{}{}{}", LogPrefix(), message, valueText);
        return false;
    };
    switch (valueType) {
        case EValueType::INT: {
            auto value = NumberText::ParseInt(valueText);
            if (!value) return failed("SetValue: Failed to parse value as int: ");
            SetInt(key, *value);
            return true;
        }
        case EValueType::FLOAT: {
            auto value = NumberText::ParseFloat(valueText);
            if (!value) return failed("SetValue: Failed to parse value as float: ");
            SetFloat(key, *value);
            return true;
        }
        case EValueType::BOOL: {
            auto value = InvariantText::ParseBool(valueText);
            if (!value) return failed("SetValue: Failed to parse value as bool: ");
            SetBool(key, *value);
            return true;
        }
        case EValueType::LONG: {
            auto value = NumberText::ParseInt64(valueText);
            if (!value) return failed("SetValue: Failed to parse value as long: ");
            SetLong(key, *value);
            return true;
        }
        // Has its own unsigned parser because the upper half of the range, such as
        // 18446744073709551615, does not fit a signed 64-bit number.
        case EValueType::ULONG: {
            auto value = NumberText::ParseUInt64(valueText);
            if (!value) return failed("SetValue: Failed to parse value as ulong: ");
            SetULong(key, *value);
            return true;
        }
        case EValueType::DOUBLE: {
            auto value = NumberText::ParseDouble(valueText);
            if (!value) return failed("SetValue: Failed to parse value as double: ");
            SetDouble(key, *value);
            return true;
        }
        case EValueType::DATE_TIME: {
            auto value = InvariantText::ParseDateTime(valueText);
            if (!value) return failed("SetValue: Failed to parse value as DateTime: ");
            SetDateTime(key, *value);
            return true;
        }
        // Any text is a valid string, so this case has no failure path; it only turns the escapes
        // back into line breaks.
        case EValueType::STRING: SetString(key, UnescapeLines(valueText)); return true;
        // Reached by UNKNOWN, whose name is in the type table and so passes the check in
        // DeserializeEntry.
        default: Log::Error("{}SetValue: Unexpected value type: {}", LogPrefix(), valueType); return false;
    }
}
