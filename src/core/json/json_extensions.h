#pragma once
// Operations over the JSON value tree that every reader of configuration, records and web replies goes through.
//
//   - Lookups by key, by slash path ("a/b.c") and by data path ("levels[2].name"). A missing key, an absent child
//     or a node of the wrong kind gives none; only the data-path lookup logs, and only on a wrong kind.
//   - Readers with a default (`TryGetInt`: the child must be exactly an Int node) and converting readers
//     (`TryGetIntValue`: with opt-in conversions from doubles, text and booleans). A failed reader clears its
//     result and answers false; none of them raises.
//   - `LoadJson`, which never raises: malformed text is logged and gives none.
//   - One shared text writer, opened with `BeginJson` and closed with `EndJson` around one document at a time.
//   - Deep copy, merging objects, removal and search in arrays, conversion into a dictionary, a debug listing.
#include "core/expose/data_path.h"
#include "platform/base/enum.h"
#include "platform/base/json.h"
#include "platform/base/number_text.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Extensions {

// Begins the messages of the JSON lookups and the parser.
inline constexpr std::string_view LOG_TAG = "[JsonExtensions] ";

// --- Lookups ---
JsonPtr TryGet(const JsonPtr& data, std::string_view key);
JsonPtr TryGet(const JsonPtr& data, std::string_view key, JsonNodeType type);
JsonPtr TryGet(const JsonPtr& data, const IDataPathReadOnly& path);
JsonPtr TryGet(const JsonPtr& data, const IDataPathReadOnly& path, JsonNodeType type);
// Every "." counts as "/"; the pieces between are keys, empty ones included.
JsonPtr JsonAtPath(const JsonPtr& root, std::string_view path);
JsonPtr JsonAtPath(const JsonPtr& root, std::span<const std::string> nodes, size_t startIndex);

// --- Readers with a default: the child must be of exactly this kind ---
std::string TryGetString(const JsonPtr& data, std::string_view key, std::string_view defaultValue = {});
int TryGetInt(const JsonPtr& data, std::string_view key, int defaultValue = 0);
double TryGetDouble(const JsonPtr& data, std::string_view key, double defaultValue = 0.0);
bool TryGetBool(const JsonPtr& data, std::string_view key, bool defaultValue = false);

// --- Converting readers, on the node itself ---
bool TryGetStringValue(const JsonPtr& data, std::string& result, bool allowNonString = false);
bool TryGetBoolValue(const JsonPtr& data, bool& result, bool allowString = false, bool allowInt = false);
bool TryGetIntValue(const JsonPtr& data, int& result, bool allowDouble = true, bool allowString = false,
                    bool allowBool = false);
bool TryGetLongValue(const JsonPtr& data, std::int64_t& result, bool allowDouble = true, bool allowString = false,
                     bool allowBool = false);
bool TryGetULongValue(const JsonPtr& data, std::uint64_t& result, bool allowDouble = true, bool allowString = false,
                      bool allowBool = false);
bool TryGetFloatValue(const JsonPtr& data, float& result, bool allowString = false);
bool TryGetDoubleValue(const JsonPtr& data, double& result, bool allowString = false);

// --- The same on the child `childKey` of an object; a missing or absent child fails ---
bool TryGetStringChildValue(const JsonPtr& parentData, std::string_view childKey, std::string& result,
                            bool allowNonString = false);
bool TryGetBoolChildValue(const JsonPtr& parentData, std::string_view childKey, bool& result, bool allowString = false,
                          bool allowInt = false);
bool TryGetIntChildValue(const JsonPtr& parentData, std::string_view childKey, int& result, bool allowDouble = true,
                         bool allowString = false, bool allowBool = false);
bool TryGetLongChildValue(const JsonPtr& parentData, std::string_view childKey, std::int64_t& result,
                          bool allowDouble = true, bool allowString = false, bool allowBool = false);
bool TryGetULongChildValue(const JsonPtr& parentData, std::string_view childKey, std::uint64_t& result,
                           bool allowDouble = true, bool allowString = false, bool allowBool = false);
bool TryGetFloatChildValue(const JsonPtr& parentData, std::string_view childKey, float& result,
                           bool allowString = false);
bool TryGetDoubleChildValue(const JsonPtr& parentData, std::string_view childKey, double& result,
                            bool allowString = false);

// --- Parsing and text ---
// None for empty or malformed text, and for a document that loads no object member.
JsonPtr LoadJson(std::string_view json);
// Indented text, written independently of the shared writer.
std::string PrettyPrint(const JsonPtr& data);
// One line per node, depth first: its kind right-aligned in 14 characters; the title line first when given.
std::string ToDebug(const JsonPtr& data, std::optional<std::string_view> title = std::nullopt);

using SafeJsonErrorHandler = std::function<void(std::string_view message)>;
// Compact text, or the empty text on any problem (an absent member or element anywhere, the shared writer busy).
std::string SafeToJson(const JsonPtr& jd, const SafeJsonErrorHandler& errorHandler = nullptr);

// Called with the node of the level that found a problem; its answer is the level's result.
using JsonWriteErrorHandler = std::function<bool(const JsonPtr& node, std::string_view message)>;
bool WriteJsonData(JsonStreamWriter& writer, const JsonPtr& jd, const JsonWriteErrorHandler& errorHandler = nullptr);

// --- The shared writer: one document at a time, for the whole process ---
// None, logged, while a document is open.
JsonStreamWriter* BeginJson(bool isBeginObject = true, bool isWantValidate = true);
// The document's text; none, logged, when none is open.
std::optional<std::string> EndJson();

// --- Writing values ---
// By type: bool, a decimal (long double), double, int32, int64 and uint64 as themselves, text as a string, an
// enumeration by its name, and anything else (floats, other integer widths) as its text form in a string.
template <typename T>
void WriteValue(JsonStreamWriter& writer, const T& value) {
    using V = std::decay_t<T>;
    if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, long double> || std::is_same_v<V, double> ||
                  std::is_same_v<V, int> || std::is_same_v<V, std::int64_t> || std::is_same_v<V, std::uint64_t>) {
        writer.Write(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        writer.Write(std::string_view(value));
    } else if constexpr (NamedEnum<V>) {
        writer.Write(EnumName(value));
    } else if constexpr (std::is_same_v<V, float>) {
        writer.Write(NumberText::Format(value));
    } else if constexpr (std::is_integral_v<V>) {
        writer.Write(std::to_string(value));
    } else {
        writer.Write(fmt::format("{}", value));
    }
}

template <typename T>
void WriteValue(JsonStreamWriter& writer, std::string_view propertyName, const T& value) {
    writer.WritePropertyName(propertyName);
    WriteValue(writer, value);
}

template <typename T>
void WriteArray(JsonStreamWriter& writer, std::string_view propertyName, const std::vector<T>& values) {
    writer.WritePropertyName(propertyName);
    writer.WriteArrayStart();
    for (const auto& value : values) WriteValue(writer, static_cast<const T&>(value));
    writer.WriteArrayEnd();
}

template <typename T>
void WriteList(JsonStreamWriter& writer, std::string_view propertyName, const std::vector<T>& list) {
    WriteArray(writer, propertyName, list);
}

// --- Tree operations ---
// Sets each member of the object `root` on `data`, sharing the child nodes.
void AddChildren(const JsonPtr& data, const JsonPtr& root);
void Enumerate(const JsonPtr& data, const std::function<void(const std::string& key, const JsonPtr& child)>& action);
JsonPtr DeepCopyJson(const JsonPtr& src);
// A new object: `objB` merged over `objA`; neither input changes.
JsonPtr MergeJsonObjects(const JsonPtr& objA, const JsonPtr& objB);
// Merges `objB` into `objA` in place: sub-objects merge, anything else from `objB` replaces. False unless both
// are objects.
bool MergeJsonObjectChildren(const JsonPtr& objA, const JsonPtr& objB);
void TryRemove(const JsonPtr& thisData, std::string_view key);
// Removes the first element or member that is this very node.
void TryRemove(const JsonPtr& thisData, const JsonPtr& childData);

using JsonPredicate = std::function<bool(const JsonPtr&)>;
JsonPtr FindArrayElement(const JsonPtr& arrayData, const JsonPredicate& matchElement);
JsonPtr FindObjectArrayElement(const JsonPtr& arrayData, std::string_view elementIdKey,
                               const JsonPredicate& matchElementId);
JsonPtr FindObjectArrayElement(const JsonPtr& arrayData, std::string_view elementIdKey, std::string_view elementId);
JsonPtr FindObjectArrayElement(const JsonPtr& arrayData, std::string_view elementIdKey, int elementId);

template <typename ValueT>
using DTryGetValueFromJson = std::function<bool(const JsonPtr& jsonDataIn, ValueT& valueOut)>;

// Converts an object into a dictionary; members with an empty key or that the callback refuses are skipped.
// False, and none, when `jsonObject` is not an object or there is no callback.
template <typename ValueT>
bool TryCopyToDictionary(const JsonPtr& jsonObject, const DTryGetValueFromJson<ValueT>& tryGetValueFromJson,
                         std::optional<std::unordered_map<std::string, ValueT>>& dictOut) {
    dictOut.reset();
    if (!jsonObject || !jsonObject->IsObject() || !tryGetValueFromJson) return false;
    std::unordered_map<std::string, ValueT> dict;
    dict.reserve(jsonObject->Count());
    for (const auto& [key, child] : jsonObject->Members()) {
        if (key.empty()) continue;
        ValueT value{};
        if (tryGetValueFromJson(child, value)) dict.insert_or_assign(key, std::move(value));
    }
    dictOut = std::move(dict);
    return true;
}

}  // namespace Extensions
