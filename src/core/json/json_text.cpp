// Parsing, the shared writer and the writers of whole trees.
#include "core/json/json_extensions.h"
#include "core/json/json_mapper_lite.h"

#include "platform/base/log.h"

namespace Extensions {

namespace {

// The shared writer: the text buffer of the open document (a document is open exactly when it is set), the writer
// that writes into it, and whether `BeginJson` wrote the opening brace of a root object.
std::optional<std::string> _jsonStringWriter;
std::optional<JsonStreamWriter> _jsonWriter;
bool _jsonIsBeginObject = false;

// Writes one line per node, parent before children. The type name is right-aligned to 14
// characters at every depth, so "(absent)" gets 6 leading spaces; neither keys nor depth are
// shown.
void ToDebugLines(const JsonPtr& node, std::string& out) {
    if (!node) {
        out += fmt::format("{:>14}\n", "(absent)");
        return;
    }
    out += fmt::format("{:>14}\n", EnumName(node->Type()));
    if (node->IsObject())
        for (const auto& member : node->Members()) ToDebugLines(member.second, out);
    else if (node->IsArray())
        for (const auto& element : node->Elements()) ToDebugLines(element, out);
}

}  // namespace

// None can mean empty text, a JsonError, which is logged, or a document without any object member.
// Callers can't tell these apart from the result alone.
JsonPtr LoadJson(std::string_view json) {
    if (json.empty()) return nullptr;
    try {
        JsonTokenReader reader(json);
        return JsonMapperLite::ToObject(reader);
    } catch (const JsonError& error) {
        Log::Error("{}LoadJson: Exception:\n{}", LOG_TAG, error.what());
        return nullptr;
    }
}

// Uses a writer of its own, so it works while a document from `BeginJson` is open.
std::string PrettyPrint(const JsonPtr& data) {
    if (!data) return {};
    JsonStreamWriter writer(/*prettyPrint=*/true, /*validate=*/true);
    Json::Write(writer, *data);
    return writer.Text();
}

// Null data still gives a line, "(absent)", after the title if there is one.
std::string ToDebug(const JsonPtr& data, std::optional<std::string_view> title) {
    std::string out;
    if (title) out += fmt::format("{}:\n", *title);
    ToDebugLines(data, out);
    return out;
}

// Opens the single shared document. A second call before `EndJson` is refused with null and leaves
// the open document as it was. The returned pointer refers to the shared writer and must not be
// used after `EndJson`.
JsonStreamWriter* BeginJson(bool isBeginObject, bool isWantValidate) {
    if (_jsonStringWriter) {
        Log::Error("BeginJson: need to EndJson() first!");
        return nullptr;
    }
    _jsonStringWriter.emplace();
    // The buffer has to exist first, since the writer is built on it.
    _jsonWriter.emplace(*_jsonStringWriter, /*prettyPrint=*/false, isWantValidate);
    _jsonIsBeginObject = isBeginObject;
    if (isBeginObject) _jsonWriter->WriteObjectStart();
    return &*_jsonWriter;
}

// Closes the document and hands its text to the caller, after which `BeginJson` works again. With
// no open document it gives nullopt, which differs from an open document with empty text.
std::optional<std::string> EndJson() {
    if (!_jsonStringWriter) {
        Log::Error("EndJson: need to BeginJson() first!");
        return std::nullopt;
    }
    // The brace must be written before the text is moved out, or the root object would come back
    // unclosed. It pairs with the one from `BeginJson` and is skipped when the caller wrote its
    // own root.
    if (_jsonIsBeginObject) _jsonWriter->WriteObjectEnd();
    std::string text = std::move(*_jsonStringWriter);
    _jsonWriter.reset();
    _jsonStringWriter.reset();
    return text;
}

// Writes the tree depth first and stops at the first false. Without a handler every problem counts
// as false. The text written up to then stays in the writer, so on false the caller has to discard
// it, as SafeToJson does.
bool WriteJsonData(JsonStreamWriter& writer, const JsonPtr& jd, const JsonWriteErrorHandler& errorHandler) {
    auto report = [&](std::string_view message) { return errorHandler ? errorHandler(jd, message) : false; };
    if (!jd) return report("Null JsonNode");
    switch (jd->Type()) {
        case JsonNodeType::Object:
            writer.WriteObjectStart();
            for (const auto& [key, child] : jd->Members()) {
                // Tested before the name goes out, so an absent child does not leave a name
                // without a value.
                if (!child) return report("Null or invalid object value");
                writer.WritePropertyName(key);
                if (!WriteJsonData(writer, child, errorHandler)) return false;
            }
            writer.WriteObjectEnd();
            return true;
        case JsonNodeType::Array:
            writer.WriteArrayStart();
            for (const auto& element : jd->Elements()) {
                if (!element) return report("Null array element");
                if (!WriteJsonData(writer, element, errorHandler)) return false;
            }
            writer.WriteArrayEnd();
            return true;
        case JsonNodeType::String: writer.Write(jd->String()); return true;
        case JsonNodeType::Int: writer.Write(jd->Int()); return true;
        case JsonNodeType::Long: writer.Write(jd->Long()); return true;
        case JsonNodeType::Double: writer.Write(jd->Double()); return true;
        case JsonNodeType::Boolean: writer.Write(jd->Bool()); return true;
        // A None node has no JSON form. Parsing an empty object yields such a node, so it is
        // reported here and not written as {}.
        default: return report("Invalid JsonNode of type None");
    }
}

// Null input gives empty text without calling the handler. A failed write calls it twice, first
// with the cause and then with the general message. The first call comes while the shared document
// is open, so a SafeToJson call from inside the handler would be refused.
std::string SafeToJson(const JsonPtr& jd, const SafeJsonErrorHandler& errorHandler) {
    if (!jd) return {};
    // No root brace is asked for, because WriteJsonData writes the braces or brackets of the root
    // itself.
    JsonStreamWriter* writer = BeginJson(false, false);
    if (!writer) {
        if (errorHandler) errorHandler("Cannot write json");
        return {};
    }
    bool ok = WriteJsonData(*writer, jd, [&](const JsonPtr&, std::string_view message) {
        if (errorHandler) errorHandler(message);
        return false;
    });
    // Runs on failure too; otherwise the shared document would stay open and every later
    // `BeginJson` would be refused.
    std::string text = EndJson().value_or(std::string());
    if (ok) return text;
    if (errorHandler) errorHandler("Failed to write json");
    return {};
}

}  // namespace Extensions
