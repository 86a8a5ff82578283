/*
 * Turns a stream of tokens into a tree of nodes by recursive descent. ToObject handles the root
 * and hands over to ParseObject or parseArray, which call each other for nested containers and
 * read up to their own closing token. All of them pull from the same reader, so its position is
 * the shared progress of the parse. The static `_loadedAnything` is reset at the start of a
 * conversion, raised by ParseObject at any depth, and decides at the end whether the tree is
 * returned.
 */
#include "core/json/json_mapper_lite.h"

#include "platform/base/log.h"
#include "platform/base/number_text.h"

namespace {

constexpr std::string_view kLogTag = "[JsonMapperLite] ";

// A node begins as None and becomes an Object with its first member. The assignment changes the
// node in place, so pointers to it stay good.
void SetMember(JsonPtr& node, const std::string& name, JsonPtr value) {
    if (node->IsNone()) *node = JsonNode(JsonNodeType::Object);
    node->Set(name, std::move(value));
}

}  // namespace

// Only containers are accepted at the root; a bare value or a stray closing bracket is logged and
// gives none. For example, [1, 2] builds an array but raises no flag and gives none, while [{"a":
// 1}] is returned because the inner object stored a member.
JsonPtr JsonMapperLite::ToObject(JsonTokenReader& reader) {
    _loadedAnything = false;
    JsonPtr result;
    while (reader.Read()) {
        switch (reader.Token()) {
            case JsonTokenKind::ObjectStart: result = ParseObject(reader, true); break;
            case JsonTokenKind::ArrayStart: parseArray(reader, result); break;
            case JsonTokenKind::ObjectEnd: break;
            default: Log::Error("{}Unexpected Token when reading JSONData", kLogTag); return nullptr;
        }
    }
    return _loadedAnything ? result : nullptr;
}

// The token kind alone fixes the node type, which the exact type tests of the lookups later rely
// on. Number text that does not convert becomes 0, so the member still exists.
JsonPtr JsonMapperLite::ScalarNode(const JsonTokenReader& reader) {
    const std::string& text = reader.Text();
    switch (reader.Token()) {
        case JsonTokenKind::Int: return JsonNode::Make(NumberText::ParseInt(text).value_or(0));
        case JsonTokenKind::Long: return JsonNode::Make(NumberText::ParseInt64(text).value_or(0));
        case JsonTokenKind::Double: return JsonNode::Make(NumberText::ParseDouble(text).value_or(0.0));
        case JsonTokenKind::String: return JsonNode::Make(text);
        case JsonTokenKind::Boolean: return JsonNode::Make(reader.BoolValue());
        default: return nullptr;
    }
}

JsonPtr JsonMapperLite::ParseObject(JsonTokenReader& reader, bool /*isRoot*/) {
    auto node = std::make_shared<JsonNode>();
    std::string name;
    while (reader.Read()) {
        JsonTokenKind token = reader.Token();
        switch (token) {
            // The name is kept until the value token that follows it, which may open a whole
            // nested container.
            case JsonTokenKind::PropertyName: name = reader.Text(); break;
            case JsonTokenKind::ObjectStart:
                // The flag goes up even when the inner object is empty, so {"a": {}} gives an
                // Object whose member `a` is a None node.
                SetMember(node, name, ParseObject(reader, false));
                _loadedAnything = true;
                break;
            case JsonTokenKind::ArrayStart: {
                _loadedAnything = true;
                JsonPtr array;
                parseArray(reader, array);
                SetMember(node, name, std::move(array));
                break;
            }
            case JsonTokenKind::Int:
            case JsonTokenKind::Long:
            case JsonTokenKind::Double:
            case JsonTokenKind::String:
            case JsonTokenKind::Boolean:
                SetMember(node, name, ScalarNode(reader));
                _loadedAnything = true;
                break;
            case JsonTokenKind::Null:
                SetMember(node, name, JsonNode::Make("Null"));
                _loadedAnything = true;
                break;
            // Each level takes its own closing brace, which leaves the reader just after the
            // nested object for the caller's loop.
            case JsonTokenKind::ObjectEnd: return node;
            default: Log::Warning("{}Unhandled Token: {}", kLogTag, token); break;
        }
    }
    return node;
}

// Fills the caller's pointer, making a node only if there is none; an existing node is emptied in
// place. Dropped nulls shift what follows: in [1, null, 2] the 2 ends up at index 1.
void JsonMapperLite::parseArray(JsonTokenReader& reader, JsonPtr& arrayRoot) {
    if (!arrayRoot) arrayRoot = std::make_shared<JsonNode>();
    *arrayRoot = JsonNode(JsonNodeType::Array);
    while (reader.Read()) {
        switch (reader.Token()) {
            case JsonTokenKind::ObjectStart: arrayRoot->Add(ParseObject(reader, false)); break;
            case JsonTokenKind::ArrayStart: {
                // Declared afresh for each nested array, because a reused pointer would have its
                // earlier contents overwritten.
                JsonPtr inner;
                parseArray(reader, inner);
                arrayRoot->Add(std::move(inner));
                break;
            }
            case JsonTokenKind::Int:
            case JsonTokenKind::Long:
            case JsonTokenKind::Double:
            case JsonTokenKind::String:
            case JsonTokenKind::Boolean: arrayRoot->Add(ScalarNode(reader)); break;
            case JsonTokenKind::ArrayEnd: return;
            default: break;  // a null element leaves nothing
        }
    }
}
