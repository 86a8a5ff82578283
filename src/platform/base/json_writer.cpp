/*
 * Produces JSON text, either call by call through JsonStreamWriter or from a whole JsonNode tree
 * through Json::Write, which drives the same writer. Each value first passes BeforeValue, which
 * settles the comma and the line break, and is then appended to Out(). _stack and _counts grow and
 * shrink together: the kind of each open container and how many entries it has so far. With
 * validation on, a call out of order throws JsonError; with it off, the caller must name each
 * object value and match every end to a start, as nothing else checks it.
 */
#include "platform/base/json.h"

#include "platform/base/number_text.h"

#include <fmt/format.h>

#include <cmath>

JsonStreamWriter::JsonStreamWriter(bool prettyPrint, bool validate) : _pretty(prettyPrint), _validate(validate) {}

// Only a pointer to the target is kept, so the string must outlive the writer.
JsonStreamWriter::JsonStreamWriter(std::string& target, bool prettyPrint, bool validate)
    : _target(&target), _pretty(prettyPrint), _validate(validate) {}

// Two spaces for each open container: inside an array within an object that is a line break and
// four spaces.
void JsonStreamWriter::Indent() {
    if (!_pretty) return;
    Out() += '\n';
    Out().append(_stack.size() * 2, ' ');
}

void JsonStreamWriter::BeforeValue() {
    // WritePropertyName has already counted this entry and written its comma and indentation, so
    // the value follows directly on the same line.
    if (_expectValue) {
        _expectValue = false;
        return;
    }
    if (_stack.empty()) {
        // Without validation a second root is appended straight after the first, with no
        // separator.
        if (_validate && _rootWritten) throw JsonError("JsonStreamWriter: a second root value");
        _rootWritten = true;
        return;
    }
    if (_validate && _stack.back() == Context::Object)
        throw JsonError("JsonStreamWriter: a value needs a property name");
    // The count is read before it grows: the first element finds 0 and gets no comma, the second
    // finds 1 and gets one.
    if (_counts.back()++ > 0) Out() += ',';
    Indent();
}

void JsonStreamWriter::WritePropertyName(std::string_view name) {
    // The _expectValue test refuses two names in a row, where the first would be left without a
    // value.
    if (_validate && (_stack.empty() || _stack.back() != Context::Object || _expectValue))
        throw JsonError("JsonStreamWriter: a property name outside an object");
    if (_counts.back()++ > 0) Out() += ',';
    Indent();
    Out() += Json::Quote(name);
    Out() += _pretty ? ": " : ":";
    _expectValue = true;
}

void JsonStreamWriter::Write(std::string_view value) {
    BeforeValue();
    Out() += Json::Quote(value);
}

void JsonStreamWriter::Write(bool value) {
    BeforeValue();
    Out() += value ? "true" : "false";
}

void JsonStreamWriter::Write(int value) {
    BeforeValue();
    Out() += std::to_string(value);
}

void JsonStreamWriter::Write(std::int64_t value) {
    BeforeValue();
    Out() += std::to_string(value);
}

void JsonStreamWriter::Write(std::uint64_t value) {
    BeforeValue();
    Out() += std::to_string(value);
}

void JsonStreamWriter::Write(double value) {
    BeforeValue();
    if (!std::isfinite(value)) {
        // JSON has no such numbers; they are written as null rather than as text no reader accepts.
        Out() += "null";
        return;
    }
    std::string text = NumberText::Format(value);
    // Keeps a whole double recognisable as one: 5 is formatted as "5" and written as "5.0", which
    // the reader takes for a Double and not an Int. "1E+20" has an exponent and stays as it is.
    if (text.find_first_of(".E") == std::string::npos) text += ".0";
    Out() += text;
}

void JsonStreamWriter::Write(long double value) {
    BeforeValue();
    if (!std::isfinite(value)) {
        Out() += "null";
        return;
    }
    Out() += fmt::format("{}", value);
}

void JsonStreamWriter::WriteNull() {
    BeforeValue();
    Out() += "null";
}

void JsonStreamWriter::WriteObjectStart() {
    // Must run before the push, so that the object is counted, separated and indented as an entry
    // of its parent.
    BeforeValue();
    Out() += '{';
    _stack.push_back(Context::Object);
    _counts.push_back(0);
}

void JsonStreamWriter::WriteObjectEnd() {
    // A name still waiting for its value also blocks the end, since {"a":} is not JSON.
    if (_validate && (_stack.empty() || _stack.back() != Context::Object || _expectValue))
        throw JsonError("JsonStreamWriter: an object end with no object open");
    bool empty = _counts.back() == 0;
    _stack.pop_back();
    _counts.pop_back();
    // Comes after the pop, so the brace lines up with the line that opened the object. An empty
    // object stays "{}" even in pretty mode.
    if (!empty) Indent();
    Out() += '}';
}

void JsonStreamWriter::WriteArrayStart() {
    BeforeValue();
    Out() += '[';
    _stack.push_back(Context::Array);
    _counts.push_back(0);
}

void JsonStreamWriter::WriteArrayEnd() {
    // No _expectValue test is needed: under validation a name is accepted only directly inside an
    // object, and starting an array as its value clears the flag.
    if (_validate && (_stack.empty() || _stack.back() != Context::Array))
        throw JsonError("JsonStreamWriter: an array end with no array open");
    bool empty = _counts.back() == 0;
    _stack.pop_back();
    _counts.pop_back();
    if (!empty) Indent();
    Out() += ']';
}

namespace Json {

std::string Quote(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    // The bytes must be unsigned. As a signed char, a UTF-8 byte from 0x80 up would be negative,
    // fall below 0x20 and be escaped; this way it passes through unchanged.
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20)
                    out += fmt::format("\\u{:04x}", c);
                else
                    out += static_cast<char>(c);
        }
    }
    out += '"';
    return out;
}

// Walks the tree depth first, one level of recursion for each level of nesting. A null pointer
// among the members or elements is written as null, so the entry keeps its place.
void Write(JsonStreamWriter& writer, const JsonNode& node) {
    switch (node.Type()) {
        case JsonNodeType::None: writer.WriteNull(); break;
        case JsonNodeType::String: writer.Write(node.String()); break;
        case JsonNodeType::Int: writer.Write(node.Int()); break;
        case JsonNodeType::Long: writer.Write(node.Long()); break;
        case JsonNodeType::Double: writer.Write(node.Double()); break;
        case JsonNodeType::Boolean: writer.Write(node.Bool()); break;
        case JsonNodeType::Object:
            writer.WriteObjectStart();
            for (const auto& [key, value] : node.Members()) {
                writer.WritePropertyName(key);
                if (value)
                    Write(writer, *value);
                else
                    writer.WriteNull();
            }
            writer.WriteObjectEnd();
            break;
        case JsonNodeType::Array:
            writer.WriteArrayStart();
            for (const auto& element : node.Elements()) {
                if (element)
                    Write(writer, *element);
                else
                    writer.WriteNull();
            }
            writer.WriteArrayEnd();
            break;
    }
}

std::string Write(const JsonNode& node, bool prettyPrint) {
    JsonStreamWriter writer(prettyPrint);
    Write(writer, node);
    return writer.Text();
}

}  // namespace Json
