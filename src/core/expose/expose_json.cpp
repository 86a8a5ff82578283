/*
 * Follows the exposed-field walk through a JSON tree with a stack whose top is the node that the
 * current list or record is read from. Each list or record entered pushes its own JSON node, and
 * the matching end callback pops it, so siblings are looked up at the right level. Values are
 * looked up in the top node and passed to the setter. The want flag and the push must stay paired,
 * because the walker sends an end callback only for places it entered.
 */
#include "core/expose/expose_json.h"

#include "core/json/json_extensions.h"
#include "platform/base/log.h"

namespace {

constexpr std::string_view kLogTag = "[ExposeJson] ";

// The node's own display steps looked up in the current JSON node.
JsonPtr Lookup(const JsonPtr& current, const ExposeUI::ObjectData& node) {
    // The name is relative to the enclosing node, not to the root, since the steps of the parents
    // were already taken by the pushes.
    return Extensions::TryGet(current, node._pDisplayName());
}

// Writes only when the reader succeeds and the result differs: a member holding 5 is left alone by
// a JSON 5 and written by a JSON 6. The write goes through the node, not through `current`.
template <typename T, typename Reader>
void StoreIfRead(const ExposeUI::ObjectData& node, const T& current, Reader read) {
    T value{};
    if (read(value) && !(value == current)) node._pValue(Boxed::Of(value));
}

}  // namespace

// The document becomes the bottom entry even when it is null, so `back()` has an entry to return
// and the callbacks can log the null instead.
ExposeJson::Reader::Reader(JsonPtr jsonObject, DSetFieldValue setFieldValue)
    : _setFieldValue(std::move(setFieldValue)), _jsonDataStack{std::move(jsonObject)} {}

void ExposeJson::Reader::OnValueField(const std::string& rootObjectName, const ExposeUI::ObjectData& currFieldData) {
    if (!_pCurrentJsonData()) {
        Log::Error("{}Reader.OnValueField: Current data is null", kLogTag);
        return;
    }
    JsonPtr value = Lookup(_pCurrentJsonData(), currFieldData);
    if (value && _setFieldValue) _setFieldValue(rootObjectName, currFieldData, value);
}

void ExposeJson::Reader::OnArrayField(const std::string&, const ExposeUI::ObjectData& currFieldData,
                                      bool& wantBuildElementsOut) {
    // Starts as false so that every early return keeps the walker out of the elements, and no end
    // callback follows without a push.
    wantBuildElementsOut = false;
    if (currFieldData._pDisplayName()._pFullPath().empty()) {
        Log::Error("{}Reader.OnArrayField: Null or empty field name", kLogTag);
        return;
    }
    if (!_pCurrentJsonData()) {
        Log::Error("{}Reader.OnArrayField: Current data is null", kLogTag);
        return;
    }
    JsonPtr array = Lookup(_pCurrentJsonData(), currFieldData);
    if (!array || !array->IsArray()) return;
    // Must run before the walker counts the elements, which it does after this callback returns: a
    // list of 2 that is resized here to 4 gets four element visits.
    currFieldData.CheckResizeArray(static_cast<int>(array->Count()));
    // The walker enters only a place that has a value, and only then ends it: push only then.
    if (currFieldData._pValue().IsNull()) return;
    _jsonDataStack.push_back(std::move(array));
    wantBuildElementsOut = true;
}

void ExposeJson::Reader::OnArrayElementsEnd(const std::string&, const ExposeUI::ObjectData&) {
    const JsonPtr& current = _pCurrentJsonData();
    // `current` refers into the stack, so nothing may read it after the pop. The size test keeps
    // the document itself in place for later lookups.
    if (!current)
        Log::Error("{}Reader.OnArrayElementsEnd: Current data is null", kLogTag);
    else if (current->IsArray() && _jsonDataStack.size() > 1)
        _jsonDataStack.pop_back();
    else
        Log::Error("{}Reader.OnArrayElementsEnd: Current data is not array: {}", kLogTag, current->Type());
}

void ExposeJson::Reader::OnObjectField(const std::string&, const ExposeUI::ObjectData& currFieldData,
                                       bool& wantBuildFieldsOut) {
    wantBuildFieldsOut = false;
    if (currFieldData._pDisplayName()._pFullPath().empty()) {
        Log::Error("{}Reader.OnObjectField: Null or empty field name", kLogTag);
        return;
    }
    if (!_pCurrentJsonData()) {
        Log::Error("{}Reader.OnObjectField: Current data is null", kLogTag);
        return;
    }
    JsonPtr object = Lookup(_pCurrentJsonData(), currFieldData);
    if (!object || !object->IsObject()) return;
    // Runs only once the document is known to hold an object here, so a null record with no
    // counterpart in the JSON stays null.
    currFieldData.EnsureObjectInstance();
    if (currFieldData._pValue().IsNull()) return;
    _jsonDataStack.push_back(std::move(object));
    wantBuildFieldsOut = true;
}

void ExposeJson::Reader::OnObjectFieldsEnd(const std::string&, const ExposeUI::ObjectData&) {
    const JsonPtr& current = _pCurrentJsonData();
    if (!current)
        Log::Error("{}Reader.OnObjectFieldsEnd: Current data is null", kLogTag);
    else if (current->IsObject() && _jsonDataStack.size() > 1)
        _jsonDataStack.pop_back();
    else
        Log::Error("{}Reader.OnObjectFieldsEnd: Current data is not object: {}", kLogTag, current->Type());
}

void ExposeJson::DefaultSetFieldValue(const std::string&, const ExposeUI::ObjectData& currFieldData,
                                      const JsonPtr& valueData) {
    // The branch is chosen by the type of the value the member holds now, not by the JSON. A null
    // value offers no type to choose by and is skipped without a log entry.
    Boxed current = currFieldData._pValue();
    if (current.IsNull()) return;
    using namespace Extensions;
    if (auto* b = current.As<bool>())
        StoreIfRead(currFieldData, *b, [&](bool& v) { return TryGetBoolValue(valueData, v); });
    else if (auto* i = current.As<int>())
        StoreIfRead(currFieldData, *i, [&](int& v) { return TryGetIntValue(valueData, v); });
    else if (auto* l = current.As<std::int64_t>())
        StoreIfRead(currFieldData, *l, [&](std::int64_t& v) { return TryGetLongValue(valueData, v); });
    else if (auto* f = current.As<float>())
        StoreIfRead(currFieldData, *f, [&](float& v) { return TryGetFloatValue(valueData, v); });
    else if (auto* d = current.As<double>())
        StoreIfRead(currFieldData, *d, [&](double& v) { return TryGetDoubleValue(valueData, v); });
    else if (auto* s = current.As<std::string>())
        StoreIfRead(currFieldData, *s, [&](std::string& v) { return TryGetStringValue(valueData, v); });
    else
        Log::Error("{}DefaultSetFieldValue: Unsupported field type: {}", kLogTag, TypeName(current.Info()));
}
