// The JSON export and import of the settings store, and the debug dumps.
#include "core/extensions/utf16.h"
#include "core/json/json_extensions.h"
#include "platform/base/log.h"
#include "platform/files/files.h"
#include "platform/files/folders.h"
#include "platform/store/settings_store.h"
#include "storage/prefs/device_store.h"
#include "storage/prefs/player_prefs_facade.h"
#include "storage/prefs/player_prefs_utils.h"
#include "storage/serialize/invariant_text.h"

#include <cerrno>
#include <cstring>
#include <istream>
#include <iterator>
#include <ostream>
#include <system_error>
#include <vector>

using EValueType = PlayerPrefsFacade::EValueType;

namespace {

// The accepted range runs from STRING (1) to ULONG (8), which leaves out NULL_ (0) and numbers
// outside the enum. A type added to the enum needs this bound raised and a case in both switches
// below, or its keys are skipped.
bool IsExportedType(EValueType type) {
    int value = EnumInt(type);
    return value >= 1 && value <= 8;
}

// The bytes as UTF-8 text, following a byte-order mark when there is one.
std::string DecodeText(const std::string& bytes) {
    // Comparing clamps to the length of the text, so input shorter than the mark simply does not
    // match.
    auto starts = [&](std::string_view mark) { return bytes.compare(0, mark.size(), mark) == 0; };
    if (starts("\xEF\xBB\xBF")) return bytes.substr(3);
    bool little = starts("\xFF\xFE");
    if (!little && !starts("\xFE\xFF")) return bytes;
    std::u16string units;
    // Starts behind the two bytes of the mark and takes two bytes a turn; an odd byte left at the
    // end is dropped. After FF FE, the bytes 41 00 give lo 41 and hi 00, so the unit is 0041, the
    // letter A; after FE FF the same unit is read from 00 41.
    for (size_t at = 2; at + 1 < bytes.size(); at += 2) {
        // The unsigned cast keeps a byte such as E9 from being sign-extended where char is signed,
        // which would overwrite the high byte in the combination below.
        auto lo = static_cast<unsigned char>(bytes[at + (little ? 0 : 1)]);
        auto hi = static_cast<unsigned char>(bytes[at + (little ? 1 : 0)]);
        units += static_cast<char16_t>(hi << 8 | lo);
    }
    return Utf16::ToUtf8(units);
}

}  // namespace

// Walks a copy of the registry and reads each value with the getter of its registered type. The
// registry's own entry is registered as STRING, so it is exported like any other value, and that
// member is what DeserializePlayerPrefs later needs to learn the types.
NullableText PlayerPrefsFacade::SerializePlayerPrefs(bool pretty) {
    CheckInitialize();
    std::vector<std::pair<std::string, EValueType>> keys = KeyDataEntries();
    JsonStreamWriter* writer = Extensions::BeginJson(true, true);
    if (!writer) {
        Log::Error("{}Can not get player prefs string: failed to begin json writing", LOG_TAG);
        return std::nullopt;
    }
    SettingsStore& store = DeviceStore::Get();
    for (const auto& [key, type] : keys) {
        // Must come before the property name is written, since a name without a value would break
        // the JSON object.
        if (!IsExportedType(type)) continue;
        writer->WritePropertyName(key);
        switch (type) {
            case EValueType::FLOAT: writer->Write(static_cast<double>(store.GetFloat(key))); break;
            case EValueType::INT: writer->Write(store.GetInt(key)); break;
            case EValueType::BOOL: writer->Write(PlayerPrefsUtils::GetBool(key, false)); break;
            case EValueType::LONG: writer->Write(PlayerPrefsUtils::GetLong(key, 0)); break;
            case EValueType::ULONG: writer->Write(PlayerPrefsUtils::GetULong(key, 0)); break;
            case EValueType::DOUBLE: writer->Write(PlayerPrefsUtils::GetDouble(key, 0)); break;
            case EValueType::DATE_TIME:
                // Dates travel as invariant text, which the import reads back with ParseDateTime.
                writer->Write(InvariantText::FormatDateTime(PlayerPrefsUtils::GetDateTime(key, DateTime::MinValue())));
                break;
            case EValueType::STRING: writer->Write(store.GetString(key)); break;
            case EValueType::NULL_: break;
        }
    }
    // Ends the document that BeginJson started on the shared writer, so the loop above must not
    // return early.
    std::optional<std::string> text = Extensions::EndJson();
    if (!text || !pretty) return text;
    // The writer's text is parsed again only for the indented form; the compact form is returned
    // as written.
    return Extensions::PrettyPrint(Json::Parse(*text));
}

// Works in two steps: the text's own registry replaces the one in memory, then each key it lists
// is read from the root with its type and passed to the matching setter. The checks before that
// return without changing anything.
void PlayerPrefsFacade::DeserializePlayerPrefs(std::string_view serialized) {
    CheckInitialize();
    JsonPtr root = Extensions::LoadJson(serialized);
    if (!root) {
        Log::Error("{}DeserializePlayerPrefs: Failed to load json string: {}", LOG_TAG, serialized);
        return;
    }
    if (!root->IsObject()) {
        Log::Error("{}DeserializePlayerPrefs: Unexpected json structure: {}", LOG_TAG, serialized);
        return;
    }
    std::string keyData = Extensions::TryGetString(root, KEY_DATA_KEY);
    if (keyData.empty()) {
        Log::Error("{}DeserializePlayerPrefs: Missing key data: {}", LOG_TAG, serialized);
        return;
    }
    // Relies on CheckInitialize above, which builds the map from type names to types.
    DeserializeKeyData(keyData);
    // Iterates over a copy, as the setters may change the registry. Normally they do not, because
    // each key is already registered with the type being written; the new registry reaches the
    // store when its own entry is set as a STRING here.
    for (const auto& [key, type] : KeyDataEntries()) {
        if (!IsExportedType(type)) continue;
        bool read = false;
        switch (type) {
            case EValueType::FLOAT: {
                float value;
                // The value is uninitialised until the read succeeds, so it may be used only
                // behind this condition; the same holds for the number and bool cases below.
                if ((read = Extensions::TryGetFloatChildValue(root, key, value, false))) SetFloat(key, value);
                break;
            }
            case EValueType::INT: {
                int value;
                if ((read = Extensions::TryGetIntChildValue(root, key, value, true, false, false))) SetInt(key, value);
                break;
            }
            case EValueType::LONG: {
                std::int64_t value;
                if ((read = Extensions::TryGetLongChildValue(root, key, value, true, false, false)))
                    SetLong(key, value);
                break;
            }
            case EValueType::ULONG: {
                std::uint64_t value;
                if ((read = Extensions::TryGetULongChildValue(root, key, value, true, false, false)))
                    SetULong(key, value);
                break;
            }
            case EValueType::BOOL: {
                bool value;
                if ((read = Extensions::TryGetBoolChildValue(root, key, value, false, false))) SetBool(key, value);
                break;
            }
            case EValueType::DOUBLE: {
                double value;
                if ((read = Extensions::TryGetDoubleChildValue(root, key, value, false))) SetDouble(key, value);
                break;
            }
            case EValueType::DATE_TIME: {
                std::string text;
                // Read turns true once the text is found, even if it is no date. Such a key logs
                // the DateTime error alone, not the general one after the switch as well, and
                // keeps its present value.
                if ((read = Extensions::TryGetStringChildValue(root, key, text, false))) {
                    if (auto value = InvariantText::ParseDateTime(text))
                        SetDateTime(key, *value);
                    else
                        Log::Error("{}DeserializePlayerPrefs: Failed to read string as DateTime: {}, {}", LOG_TAG, key,
                                   text);
                }
                break;
            }
            case EValueType::STRING: {
                std::string value;
                if ((read = Extensions::TryGetStringChildValue(root, key, value, false))) SetString(key, value);
                break;
            }
            case EValueType::NULL_: break;
        }
        if (!read) Log::Error("{}DeserializePlayerPrefs: Failed to read key as: {}, {}", LOG_TAG, key, type);
    }
}

void PlayerPrefsFacade::SerializeToStream(std::ostream& toStream) {
    NullableText text = SerializePlayerPrefs(false);
    // A failed export writes nothing, so the stream receives either a whole document or no text.
    if (text) toStream << *text;
    toStream.flush();
}

void PlayerPrefsFacade::DeserializeFromStream(std::istream& fromStream) {
    // The stream buffer iterators take every byte, white space included, which DecodeText needs to
    // see the mark. The extra parentheses keep this line from being parsed as a function
    // declaration.
    std::string bytes((std::istreambuf_iterator<char>(fromStream)), std::istreambuf_iterator<char>());
    DeserializePlayerPrefs(DecodeText(bytes));
}

void PlayerPrefsFacade::DebugLogPlayerPrefs() {
    Log::Info("{}Player prefs:\n{}", LOG_TAG, SerializePlayerPrefs(true).value_or(""));
}

void PlayerPrefsFacade::DebugDumpPlayerPrefs() {
    NullableText text = SerializePlayerPrefs(true);
    if (!text || text->empty()) {
        Log::Error("{}Can not dump player prefs: failed to serialize prefs", LOG_TAG);
        return;
    }
    const std::filesystem::path& folder = Folders::Data();
    std::error_code error;
    // Existence is tested first because create_directories also returns false for a folder that is
    // already there, which would be reported as a failure.
    if (folder.empty() || (!std::filesystem::exists(folder) && !std::filesystem::create_directories(folder, error))) {
        std::string reason = folder.empty() ? "no data folder is open" : error.message();
        Log::Error("{}Can not dump player prefs: failed to create directory '{}': {}", LOG_TAG, folder.string(),
                   reason);
        return;
    }
    std::filesystem::path path = folder / DUMP_FILE_NAME;
    Log::Info("{}Dumping player prefs to '{}'", LOG_TAG, path.string());
    // Cleared so that a failure below does not report an error left by some earlier call; if it is
    // still 0 after the failure, the fixed text is logged instead.
    errno = 0;
    if (!Files::WriteAtomically(path, *text))
        Log::Error("{}Can not dump player prefs: failed to write file '{}': {}", LOG_TAG, path.string(),
                   errno ? std::strerror(errno) : "the file could not be replaced");
}
