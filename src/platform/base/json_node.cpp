/*
 * Implements the value tree's node: one class holds every kind, and the kind tag decides which
 * field is meaningful. Accessors check the tag before they touch a field, so using a node as the
 * wrong kind throws instead of returning a default. Children are shared pointers that may be null,
 * so reading a child hands out the same node the tree holds, and changing it changes the tree.
 * Copying and comparing recurse through the children.
 */
#include "platform/base/json.h"

#include "platform/base/programming_error.h"

#include <fmt/format.h>

// The kinds print by name through the enumeration's formatter, as in "JsonNode: Int on a node of
// kind String, not Int".
void JsonNode::RequireType(JsonNodeType type, const char* operation) const {
    if (_type != type)
        throw ProgrammingError(fmt::format("JsonNode: {} on a node of kind {}, not {}", operation, _type, type));
}

const std::string& JsonNode::String() const {
    RequireType(JsonNodeType::String, "String");
    return _string;
}

int JsonNode::Int() const {
    RequireType(JsonNodeType::Int, "Int");
    // The narrowing loses nothing, since a node of this kind gets its number from an int.
    return static_cast<int>(_long);
}

std::int64_t JsonNode::Long() const {
    RequireType(JsonNodeType::Long, "Long");
    return _long;
}

double JsonNode::Double() const {
    RequireType(JsonNodeType::Double, "Double");
    return _double;
}

bool JsonNode::Bool() const {
    RequireType(JsonNodeType::Boolean, "Bool");
    return _bool;
}

size_t JsonNode::Count() const {
    if (_type == JsonNodeType::Object) return _members.size();
    if (_type == JsonNodeType::Array) return _elements.size();
    // A scalar has no children to count, so it throws rather than giving 0.
    throw ProgrammingError(fmt::format("JsonNode: Count on a node of kind {}", _type));
}

bool JsonNode::Has(std::string_view key) const {
    RequireType(JsonNodeType::Object, "Has");
    // A key stored with a null pointer still counts as present. Get returns null both for that and
    // for a missing key, so this call tells them apart.
    for (const auto& member : _members)
        if (member.first == key) return true;
    return false;
}

JsonPtr JsonNode::Get(std::string_view key) const {
    RequireType(JsonNodeType::Object, "Get");
    for (const auto& member : _members)
        if (member.first == key) return member.second;
    return nullptr;
}

void JsonNode::Set(std::string_view key, JsonPtr value) {
    RequireType(JsonNodeType::Object, "Set");
    for (auto& member : _members)
        if (member.first == key) {
            member.second = std::move(value);
            return;
        }
    _members.emplace_back(std::string(key), std::move(value));
}

bool JsonNode::Remove(std::string_view key) {
    RequireType(JsonNodeType::Object, "Remove");
    // Set keeps keys unique, so at most one member goes; the later ones move up a position.
    return std::erase_if(_members, [key](const auto& member) { return member.first == key; }) > 0;
}

const std::pair<std::string, JsonPtr>& JsonNode::MemberAt(size_t index) const {
    RequireType(JsonNodeType::Object, "MemberAt");
    Require(index < _members.size(), "JsonNode: member position out of range");
    return _members[index];
}

const std::vector<std::pair<std::string, JsonPtr>>& JsonNode::Members() const {
    RequireType(JsonNodeType::Object, "Members");
    // The reference is to the live list: adding or removing members while iterating over it
    // invalidates the iterators.
    return _members;
}

JsonPtr JsonNode::At(size_t index) const {
    RequireType(JsonNodeType::Array, "At");
    Require(index < _elements.size(), "JsonNode: element position out of range");
    return _elements[index];
}

void JsonNode::Add(JsonPtr value) {
    RequireType(JsonNodeType::Array, "Add");
    _elements.push_back(std::move(value));
}

void JsonNode::Insert(size_t index, JsonPtr value) {
    RequireType(JsonNodeType::Array, "Insert");
    // The end position is allowed and appends: with 3 elements, 0 to 3 are accepted.
    Require(index <= _elements.size(), "JsonNode: insert position out of range");
    _elements.insert(_elements.begin() + static_cast<std::ptrdiff_t>(index), std::move(value));
}

const std::vector<JsonPtr>& JsonNode::Elements() const {
    RequireType(JsonNodeType::Array, "Elements");
    return _elements;
}

void JsonNode::RemoveAt(size_t index) {
    if (_type == JsonNodeType::Object) {
        Require(index < _members.size(), "JsonNode: member position out of range");
        _members.erase(_members.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
        // Scalars also reach this branch and are rejected here.
        RequireType(JsonNodeType::Array, "RemoveAt");
        Require(index < _elements.size(), "JsonNode: element position out of range");
        _elements.erase(_elements.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

// Checks no kind and keeps the tag: an object or array becomes empty, while a scalar keeps its
// value.
void JsonNode::Clear() {
    _members.clear();
    _elements.clear();
}

JsonPtr JsonNode::DeepCopy() const {
    // This copy is shallow and still shares its children with the source; the loops below replace
    // each one with its own copy. Null children stay null, and a node that appears twice in the
    // tree becomes two separate nodes.
    auto copy = std::make_shared<JsonNode>(*this);
    for (auto& member : copy->_members)
        if (member.second) member.second = member.second->DeepCopy();
    for (auto& element : copy->_elements)
        if (element) element = element->DeepCopy();
    return copy;
}

bool JsonNode::Equals(const JsonNode& other) const {
    // Kinds are compared first, so an Int 5 and a Long 5 are not equal.
    if (_type != other._type) return false;
    // Two absent children match, but an absent child does not match a None node.
    auto same = [](const JsonPtr& a, const JsonPtr& b) { return a && b ? a->Equals(*b) : !a && !b; };
    switch (_type) {
        case JsonNodeType::None: return true;
        case JsonNodeType::String: return _string == other._string;
        case JsonNodeType::Int:
        case JsonNodeType::Long: return _long == other._long;
        // Plain floating-point comparison: 0.0 equals -0.0, and a NaN equals nothing, not even
        // itself.
        case JsonNodeType::Double: return _double == other._double;
        case JsonNodeType::Boolean: return _bool == other._bool;
        case JsonNodeType::Object:
            if (_members.size() != other._members.size()) return false;
            for (size_t i = 0; i < _members.size(); ++i)
                if (_members[i].first != other._members[i].first || !same(_members[i].second, other._members[i].second))
                    return false;
            return true;
        case JsonNodeType::Array:
            if (_elements.size() != other._elements.size()) return false;
            for (size_t i = 0; i < _elements.size(); ++i)
                if (!same(_elements[i], other._elements[i])) return false;
            return true;
    }
    return false;
}
