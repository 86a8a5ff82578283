// The only unit that includes the JSON parsing library: its header is costly to compile.
#include "platform/base/json.h"

#include "platform/base/log.h"
#include "platform/base/number_text.h"
#include "platform/base/programming_error.h"

#include <nlohmann/json.hpp>

#include <limits>

// The SAX handler that nlohmann's parser drives: the parser calls one method for each event, and a
// false result stops the parse. Nothing is nested here; every event becomes one entry in a flat
// list that belongs to the JsonTokenReader.
struct JsonTokenCollector {
    using number_integer_t = nlohmann::json::number_integer_t;
    using number_unsigned_t = nlohmann::json::number_unsigned_t;
    using number_float_t = nlohmann::json::number_float_t;
    using string_t = nlohmann::json::string_t;
    using binary_t = nlohmann::json::binary_t;

    std::vector<JsonTokenReader::TokenData>& tokens;
    // Containers open at this moment. A start token is pushed before the increment and an end
    // token after the decrement, so both carry the same depth. {"a":[1]} gives ObjectStart 0,
    // PropertyName 1, ArrayStart 1, Int 2, ArrayEnd 1, ObjectEnd 0.
    int depth = 0;
    std::string error;

    // The result is true in every case, so a handler can return it directly to keep the parse
    // going.
    bool Push(JsonTokenKind kind, std::string text = {}, bool boolean = false) {
        tokens.push_back({kind, std::move(text), boolean, depth});
        return true;
    }
    bool null() { return Push(JsonTokenKind::Null); }
    bool boolean(bool value) { return Push(JsonTokenKind::Boolean, value ? "true" : "false", value); }
    // The library reports only negative whole numbers here; the others go to number_unsigned.
    // -2147483648 is still an Int, -2147483649 a Long.
    bool number_integer(number_integer_t value) {
        bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
        return Push(fits ? JsonTokenKind::Int : JsonTokenKind::Long, std::to_string(value));
    }
    // The kind is the narrowest that holds the value: 2147483647 is an Int, 2147483648 a Long, and
    // 9223372036854775808, one past the signed 64-bit range, a Double whose text still has all its
    // digits.
    bool number_unsigned(number_unsigned_t value) {
        if (value <= static_cast<number_unsigned_t>(std::numeric_limits<int>::max()))
            return Push(JsonTokenKind::Int, std::to_string(value));
        if (value <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max()))
            return Push(JsonTokenKind::Long, std::to_string(value));
        return Push(JsonTokenKind::Double, std::to_string(value));
    }
    // Keeps the number as it was spelled in the source and drops the parsed value; ScalarNode
    // converts the text later through NumberText.
    bool number_float(number_float_t, const string_t& text) { return Push(JsonTokenKind::Double, text); }
    bool string(string_t& value) { return Push(JsonTokenKind::String, std::move(value)); }
    bool binary(binary_t&) { return Fail("binary values are not JSON"); }
    bool start_object(std::size_t) {
        Push(JsonTokenKind::ObjectStart);
        // Exactly kMaxJsonDepth containers may be open at once; one more stops the parse. This
        // also bounds the recursion of BuildValue, which has no check of its own.
        return ++depth <= kMaxJsonDepth || Fail("nesting is deeper than the limit");
    }
    bool key(string_t& name) { return Push(JsonTokenKind::PropertyName, std::move(name)); }
    bool end_object() {
        --depth;
        return Push(JsonTokenKind::ObjectEnd);
    }
    bool start_array(std::size_t) {
        Push(JsonTokenKind::ArrayStart);
        return ++depth <= kMaxJsonDepth || Fail("nesting is deeper than the limit");
    }
    bool end_array() {
        --depth;
        return Push(JsonTokenKind::ArrayEnd);
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& exception) {
        return Fail(exception.what());
    }
    bool Fail(std::string message) {
        error = std::move(message);
        return false;
    }
};

JsonTokenReader::JsonTokenReader(std::string_view text) {
    // The library reads a NUL byte as the end of the text, so a value followed by a NUL and anything at all would
    // pass. JSON has no place for a raw NUL, in a string or between tokens: the text is malformed.
    if (text.find('\0') != std::string_view::npos) throw JsonError("a NUL byte is not JSON");
    JsonTokenCollector collector{_tokens};
    // Strict mode makes anything but whitespace after the first value an error, so "1 2" is
    // refused rather than read as 1.
    bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &collector, nlohmann::json::input_format_t::json,
                                        /*strict=*/true);
    if (!ok) {
        _tokens.clear();
        throw JsonError(collector.error.empty() ? std::string("malformed JSON") : collector.error);
    }
}

// Moves first and tests afterwards, so Read must have returned true before Text, BoolValue or
// Depth is called. Past the last token those three fail their Require.
bool JsonTokenReader::Read() {
    ++_at;
    return _at < _tokens.size();
}

// The reference points into the token list, which Read leaves unchanged, so it stays valid as long
// as the reader does.
const std::string& JsonTokenReader::Text() const {
    Require(_at < _tokens.size(), "JsonTokenReader: no token has been read");
    return _tokens[_at].text;
}

bool JsonTokenReader::BoolValue() const {
    Require(_at < _tokens.size(), "JsonTokenReader: no token has been read");
    return _tokens[_at].boolean;
}

int JsonTokenReader::Depth() const {
    Require(_at < _tokens.size(), "JsonTokenReader: no token has been read");
    return _tokens[_at].depth;
}

namespace {

// Dereferencing the parsed Int and Long without a check relies on JsonTokenCollector: it gives
// those kinds only to values that fit, with text from std::to_string.
JsonPtr ScalarNode(const JsonTokenReader& reader) {
    switch (reader.Token()) {
        case JsonTokenKind::Int: return JsonNode::Make(*NumberText::ParseInt(reader.Text()));
        case JsonTokenKind::Long: return JsonNode::Make(*NumberText::ParseInt64(reader.Text()));
        // A number too small for a double, such as 1e-400, passes the library but is out of range
        // for ParseDouble; the fallback makes it 0.
        case JsonTokenKind::Double: return JsonNode::Make(NumberText::ParseDouble(reader.Text()).value_or(0.0));
        case JsonTokenKind::String: return JsonNode::Make(reader.Text());
        case JsonTokenKind::Boolean: return JsonNode::Make(reader.BoolValue());
        default: return std::make_shared<JsonNode>();
    }
}

// Builds the value whose first token the reader is on. The reader has already checked the nesting.
JsonPtr BuildValue(JsonTokenReader& reader) {
    if (reader.Token() == JsonTokenKind::ObjectStart) {
        auto object = JsonNode::MakeObject();
        // The loop stops on this object's own ObjectEnd. BuildValue leaves the reader on the last
        // token of its value, so the next Read in the caller lands on the following sibling.
        while (reader.Read() && reader.Token() == JsonTokenKind::PropertyName) {
            std::string key = reader.Text();
            // Steps from the name to the first token of its value, where BuildValue must start.
            // The result needs no test, because the parser has accepted the text and a name is
            // followed by a value.
            reader.Read();
            object->Set(key, BuildValue(reader));
        }
        return object;
    }
    if (reader.Token() == JsonTokenKind::ArrayStart) {
        auto array = JsonNode::MakeArray();
        while (reader.Read() && reader.Token() != JsonTokenKind::ArrayEnd) array->Add(BuildValue(reader));
        return array;
    }
    return ScalarNode(reader);
}

}  // namespace

namespace Json {

// The reader's constructor tokenises the whole text and throws if it is malformed, so no node is
// built from a text that fails halfway.
JsonPtr ParseOrThrow(std::string_view text) {
    JsonTokenReader reader(text);
    if (!reader.Read()) throw JsonError("empty JSON text");
    return BuildValue(reader);
}

// Malformed text gives nullptr and a warning in the log, while the JSON text "null" gives a node,
// so a caller can tell the two apart. Only JsonError is caught.
JsonPtr Parse(std::string_view text) {
    try {
        return ParseOrThrow(text);
    } catch (const JsonError& error) {
        Log::Warning("[Json] Parse: {}", error.what());
        return nullptr;
    }
}

}  // namespace Json
