#pragma once
// JSON: a value tree, a streaming token reader and a streaming writer.
//
// `JsonNode` is the tree that configuration, records and messages pass around. Nodes are shared: a tree is held
// through `JsonPtr`, a member or element may be absent (a null pointer), and `DeepCopy` makes an independent copy.
// Objects keep their members in insertion order; setting an existing key replaces the member in place.
//
//     JsonPtr root = Json::Parse(R"({"coins": 120, "name": "Quibby"})");
//     int coins = root->Get("coins")->Int();
//     root->Set("coins", JsonNode::Make(coins + 5));
//     std::string text = Json::Write(*root);
//
// Parsing refuses malformed text, and nesting deeper than `kMaxJsonDepth`, with a `JsonError`; `Json::Parse` turns
// that into a logged warning and none.
#include "platform/base/enum.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

QUIBBO_ENUM(JsonNodeType, int, None = 0, Object = 1, Array = 2, String = 3, Int = 4, Long = 5, Double = 6, Boolean = 7)

inline constexpr int kMaxJsonDepth = 256;

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonNode;
using JsonPtr = std::shared_ptr<JsonNode>;

class JsonNode {
public:
    JsonNode() = default;
    explicit JsonNode(JsonNodeType type) : _type(type) {}
    explicit JsonNode(std::string value) : _type(JsonNodeType::String), _string(std::move(value)) {}
    explicit JsonNode(const char* value) : JsonNode(std::string(value)) {}
    explicit JsonNode(int value) : _type(JsonNodeType::Int), _long(value) {}
    explicit JsonNode(std::int64_t value) : _type(JsonNodeType::Long), _long(value) {}
    explicit JsonNode(double value) : _type(JsonNodeType::Double), _double(value) {}
    explicit JsonNode(bool value) : _type(JsonNodeType::Boolean), _bool(value) {}

    template <typename T>
    static JsonPtr Make(T&& value) {
        return std::make_shared<JsonNode>(std::forward<T>(value));
    }
    static JsonPtr MakeObject() { return std::make_shared<JsonNode>(JsonNodeType::Object); }
    static JsonPtr MakeArray() { return std::make_shared<JsonNode>(JsonNodeType::Array); }

    JsonNodeType Type() const { return _type; }
    bool IsObject() const { return _type == JsonNodeType::Object; }
    bool IsArray() const { return _type == JsonNodeType::Array; }
    bool IsString() const { return _type == JsonNodeType::String; }
    bool IsInt() const { return _type == JsonNodeType::Int; }
    bool IsLong() const { return _type == JsonNodeType::Long; }
    bool IsDouble() const { return _type == JsonNodeType::Double; }
    bool IsBoolean() const { return _type == JsonNodeType::Boolean; }
    bool IsNone() const { return _type == JsonNodeType::None; }

    // Scalars, read in their own kind only: asking an Int for its text is a programming error.
    const std::string& String() const;
    int Int() const;
    std::int64_t Long() const;
    double Double() const;
    bool Bool() const;

    // Objects and arrays both count their children.
    size_t Count() const;

    // Objects.
    bool Has(std::string_view key) const;
    JsonPtr Get(std::string_view key) const;  // none when missing or absent
    void Set(std::string_view key, JsonPtr value);
    bool Remove(std::string_view key);
    const std::pair<std::string, JsonPtr>& MemberAt(size_t index) const;
    const std::vector<std::pair<std::string, JsonPtr>>& Members() const;

    // Arrays.
    JsonPtr At(size_t index) const;
    void Add(JsonPtr value);
    void Insert(size_t index, JsonPtr value);
    const std::vector<JsonPtr>& Elements() const;

    // Both: removes the member or element at a position.
    void RemoveAt(size_t index);
    void Clear();

    JsonPtr DeepCopy() const;
    // Same kind, same values, same members in the same order.
    bool Equals(const JsonNode& other) const;

private:
    void RequireType(JsonNodeType type, const char* operation) const;

    JsonNodeType _type = JsonNodeType::None;
    std::string _string;
    std::int64_t _long = 0;
    double _double = 0;
    bool _bool = false;
    std::vector<std::pair<std::string, JsonPtr>> _members;
    std::vector<JsonPtr> _elements;
};

QUIBBO_ENUM(JsonTokenKind, int, None, ObjectStart, PropertyName, ObjectEnd, ArrayStart, ArrayEnd, Int, Long, Double,
            String, Boolean, Null)

// Splits a JSON text into tokens, one per `Read`. A number token keeps the text it was written as, so a reader
// can tell 5 from 5.0. The whole text is checked on construction: malformed text or too deep a nesting raises a
// `JsonError` there, before any token is read.
class JsonTokenReader {
public:
    explicit JsonTokenReader(std::string_view text);

    // Moves to the next token; false at the end.
    bool Read();
    JsonTokenKind Token() const { return _at < _tokens.size() ? _tokens[_at].kind : JsonTokenKind::None; }
    // The property name, the string, or the number's source text.
    const std::string& Text() const;
    bool BoolValue() const;
    int Depth() const;

private:
    struct TokenData {
        JsonTokenKind kind;
        std::string text;
        bool boolean = false;
        int depth = 0;
    };
    friend struct JsonTokenCollector;

    std::vector<TokenData> _tokens;
    size_t _at = static_cast<size_t>(-1);
};

// Writes JSON text token by token. With validation, a call out of place (a value where a property name is due, an
// end that closes nothing) raises a `JsonError`. Doubles are written in their shortest exact form, with ".0"
// appended when that has neither "." nor "E", so they read back as doubles.
class JsonStreamWriter {
public:
    explicit JsonStreamWriter(bool prettyPrint = false, bool validate = true);
    // Appends to a text buffer that the caller owns and that outlives the writer (and its copies).
    explicit JsonStreamWriter(std::string& target, bool prettyPrint = false, bool validate = true);

    void WritePropertyName(std::string_view name);
    void Write(std::string_view value);
    void Write(const char* value) { Write(std::string_view(value)); }
    void Write(const std::string& value) { Write(std::string_view(value)); }
    void Write(bool value);
    void Write(int value);
    void Write(std::int64_t value);
    void Write(std::uint64_t value);
    void Write(double value);
    // A decimal number, written in its shortest form as it is ("2", "12.5"): no ".0" is added.
    void Write(long double value);
    void WriteNull();
    void WriteObjectStart();
    void WriteObjectEnd();
    void WriteArrayStart();
    void WriteArrayEnd();

    const std::string& Text() const { return _target ? *_target : _text; }
    // Indentation may be switched on or off between tokens; it applies from the next one.
    void SetPrettyPrint(bool prettyPrint) { _pretty = prettyPrint; }
    // True when every object and array opened has been closed and one root value was written.
    bool Complete() const { return _stack.empty() && _rootWritten; }

private:
    enum class Context { Object, Array };
    void BeforeValue();
    void Indent();

    std::string& Out() { return _target ? *_target : _text; }

    std::string _text;               // the text, unless it goes to a caller's buffer
    std::string* _target = nullptr;  // that buffer
    std::vector<Context> _stack;
    std::vector<int> _counts;
    bool _pretty;
    bool _validate;
    bool _expectValue = false;  // a property name was written
    bool _rootWritten = false;
};

namespace Json {

// The tree of a JSON text: null values become None nodes. Malformed text is logged and gives none.
JsonPtr Parse(std::string_view text);
// The same, raising a JsonError on malformed text.
JsonPtr ParseOrThrow(std::string_view text);
// Writes a tree; an absent member or element is written as null.
std::string Write(const JsonNode& node, bool prettyPrint = false);
void Write(JsonStreamWriter& writer, const JsonNode& node);
// A JSON string literal, quotes included.
std::string Quote(std::string_view text);

}  // namespace Json
