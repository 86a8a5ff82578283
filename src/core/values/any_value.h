#pragma once
// A small document value whose shape is not fixed in advance: nothing, a simple value held as text, an ordered
// array of values, or an object of text keys to values. A value's kind never changes after it is made.
//
//     AnyValue message = AnyValue::NewObject();
//     message.Add("name", AnyValue::NewSimple("Quibby"));
//     AnyValue& scores = message.Add("scores", AnyValue::NewArray());
//     scores.Add(AnyValue::NewSimple("12"));
//
// It is a list on the array side and a map on the object side; using one side on a value of another kind is a
// programming error, while the Try... operations answer false. Object fields keep the order they were added in and
// compare their keys exactly.
#include "platform/base/enum.h"
#include "platform/base/programming_error.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

QUIBBO_ENUM(EAnyValueType, int, NULL_ = 0, SIMPLE = 1, ARRAY = 2, OBJECT = 3)

namespace AnyValueExtensions {
inline bool IsSimple(EAnyValueType type) {
    return type == EAnyValueType::SIMPLE;
}
inline bool IsArray(EAnyValueType type) {
    return type == EAnyValueType::ARRAY;
}
inline bool IsObject(EAnyValueType type) {
    return type == EAnyValueType::OBJECT;
}
}  // namespace AnyValueExtensions

// `AnyValueT` is the concrete value class itself, derived from this base.
template <typename AnyValueT>
class AnyValueBase {
public:
    // One field of an object: its key and its value.
    struct Field {
        std::string first;
        AnyValueT second;
        bool operator==(const Field&) const = default;
    };

    static AnyValueT NewSimple(std::string simpleValue) {
        AnyValueT value;
        value._type = EAnyValueType::SIMPLE;
        value._simpleValue = std::move(simpleValue);
        return value;
    }
    static AnyValueT NewArray() { return Made(EAnyValueType::ARRAY); }
    static AnyValueT NewObject() { return Made(EAnyValueType::OBJECT); }

    EAnyValueType _pType() const { return _type; }
    const std::string& _pSimpleValue() const { return _simpleValue; }
    // Writing the text does not change the kind.
    void _pSimpleValue(std::string value) { _simpleValue = std::move(value); }

    bool TryGetSimpleValue(std::string& value) const {
        value = _type == EAnyValueType::SIMPLE ? _simpleValue : std::string();
        return _type == EAnyValueType::SIMPLE;
    }
    bool TryGetObjectField(std::string_view fieldKey, const AnyValueT*& fieldValueOut) const {
        fieldValueOut = _type == EAnyValueType::OBJECT ? Find(fieldKey) : nullptr;
        return fieldValueOut != nullptr;
    }
    bool TryGetArrayLength(int& length) const {
        length = _type == EAnyValueType::ARRAY ? static_cast<int>(_arrayElements.size()) : 0;
        return _type == EAnyValueType::ARRAY;
    }
    bool TryGetArrayElement(int index, const AnyValueT*& arrayElemOut) const {
        bool ok = _type == EAnyValueType::ARRAY && index >= 0 && index < static_cast<int>(_arrayElements.size());
        arrayElemOut = ok ? &_arrayElements[static_cast<size_t>(index)] : nullptr;
        return ok;
    }

    // Fields of an object, elements of an array; not implemented for the other kinds.
    int Count() const {
        if (_type == EAnyValueType::OBJECT) return static_cast<int>(_objectFields.size());
        if (_type == EAnyValueType::ARRAY) return static_cast<int>(_arrayElements.size());
        throw ProgrammingError(std::string("AnyValue: Count is not implemented for ") + EnumName(_type));
    }
    bool IsReadOnly() const { return false; }
    void Clear() {
        if (_type == EAnyValueType::OBJECT)
            _objectFields.clear();
        else
            Elements().clear();
    }

    // --- The array side ---
    AnyValueT& operator[](int index) { return Elements().at(static_cast<size_t>(index)); }
    int IndexOf(const AnyValueT& item) const {
        const auto& elements = Elements();
        auto found = std::find(elements.begin(), elements.end(), item);
        return found == elements.end() ? -1 : static_cast<int>(found - elements.begin());
    }
    void Insert(int index, AnyValueT item) {
        auto& elements = Elements();
        Require(index >= 0 && index <= static_cast<int>(elements.size()), "AnyValue: Insert outside the array");
        elements.insert(elements.begin() + index, std::move(item));
    }
    void RemoveAt(int index) {
        auto& elements = Elements();
        Require(index >= 0 && index < static_cast<int>(elements.size()), "AnyValue: RemoveAt outside the array");
        elements.erase(elements.begin() + index);
    }
    AnyValueT& Add(AnyValueT item) { return Elements().emplace_back(std::move(item)); }
    bool Contains(const AnyValueT& item) const { return IndexOf(item) >= 0; }
    bool Remove(const AnyValueT& item) {
        int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    void CopyTo(std::vector<AnyValueT>& array, int arrayIndex) const {
        const auto& elements = Elements();
        Require(arrayIndex >= 0 && arrayIndex + elements.size() <= array.size(), "AnyValue: CopyTo past the end");
        std::copy(elements.begin(), elements.end(), array.begin() + arrayIndex);
    }
    auto begin() { return Elements().begin(); }
    auto end() { return Elements().end(); }
    auto begin() const { return Elements().begin(); }
    auto end() const { return Elements().end(); }

    // --- The object side ---
    // A missing key raises std::out_of_range.
    AnyValueT& operator[](std::string_view key) {
        int index = IndexOfKey(key);
        if (index < 0) throw std::out_of_range("AnyValue: no field " + std::string(key));
        return _objectFields[static_cast<size_t>(index)].second;
    }
    std::vector<std::string> Keys() const {
        Fields();
        std::vector<std::string> keys;
        for (const Field& field : _objectFields) keys.push_back(field.first);
        return keys;
    }
    std::vector<AnyValueT> Values() const {
        Fields();
        std::vector<AnyValueT> values;
        for (const Field& field : _objectFields) values.push_back(field.second);
        return values;
    }
    // A key that is there already is a programming error.
    AnyValueT& Add(std::string key, AnyValueT value) {
        Require(IndexOfKey(key) < 0, "AnyValue: the field " + key + " exists");
        return _objectFields.emplace_back(Field{std::move(key), std::move(value)}).second;
    }
    void Add(Field field) { Add(std::move(field.first), std::move(field.second)); }
    bool ContainsKey(std::string_view key) const { return IndexOfKey(key) >= 0; }
    bool Contains(const Field& field) const {
        int index = IndexOfKey(field.first);
        return index >= 0 && _objectFields[static_cast<size_t>(index)].second == field.second;
    }
    bool Remove(std::string_view key) {
        int index = IndexOfKey(key);
        if (index < 0) return false;
        _objectFields.erase(_objectFields.begin() + index);
        return true;
    }
    bool Remove(const Field& field) { return Contains(field) && Remove(field.first); }
    bool TryGetValue(std::string_view key, AnyValueT& value) const {
        int index = IndexOfKey(key);
        value = index >= 0 ? _objectFields[static_cast<size_t>(index)].second : AnyValueT();
        return index >= 0;
    }
    void CopyTo(std::vector<Field>& array, int arrayIndex) const {
        Fields();
        Require(arrayIndex >= 0 && arrayIndex + _objectFields.size() <= array.size(), "AnyValue: CopyTo past the end");
        std::copy(_objectFields.begin(), _objectFields.end(), array.begin() + arrayIndex);
    }
    // The fields in the order they were added.
    const std::vector<Field>& Pairs() const {
        Fields();
        return _objectFields;
    }

    // Same kind and the same contents, deeply.
    bool operator==(const AnyValueBase& other) const {
        return _type == other._type && _simpleValue == other._simpleValue && _arrayElements == other._arrayElements &&
               _objectFields == other._objectFields;
    }

private:
    static AnyValueT Made(EAnyValueType type) {
        AnyValueT value;
        value._type = type;
        return value;
    }
    std::vector<AnyValueT>& Elements() {
        Require(_type == EAnyValueType::ARRAY, "AnyValue: an array operation on a value that is no array");
        return _arrayElements;
    }
    const std::vector<AnyValueT>& Elements() const { return const_cast<AnyValueBase*>(this)->Elements(); }
    // Checks that the value is an object.
    void Fields() const {
        Require(_type == EAnyValueType::OBJECT, "AnyValue: an object operation on a value that is no object");
    }
    const AnyValueT* Find(std::string_view key) const {
        int index = _type == EAnyValueType::OBJECT ? IndexOfKey(key) : -1;
        return index >= 0 ? &_objectFields[static_cast<size_t>(index)].second : nullptr;
    }
    int IndexOfKey(std::string_view key) const {
        Fields();
        for (size_t i = 0; i < _objectFields.size(); ++i)
            if (_objectFields[i].first == key) return static_cast<int>(i);
        return -1;
    }

    EAnyValueType _type = EAnyValueType::NULL_;
    std::string _simpleValue;
    std::vector<AnyValueT> _arrayElements;
    // The object's fields in the order they were added, each key once.
    std::vector<Field> _objectFields;
};

class AnyValue : public AnyValueBase<AnyValue> {};
