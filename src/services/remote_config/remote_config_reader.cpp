/*
 * Binds JSON onto described objects and lists, with SetFieldValue as the one place where a value
 * reaches a field. Plain objects and arrays go to ExposeJson, which gets SetFieldValue as its
 * callback. Arrays of objects and key/value arrays go through an ExposeUI walk instead, where the
 * two nested readers pick the JSON for a field, switch off the walker's own descent and hand
 * nested data back to ConfigureObject or ConfigureArray. The change callback is wrapped once with
 * the owner's name at the public entry, and nested calls pass that wrapped callback on without an
 * owner.
 */
#include "services/remote_config/remote_config_reader.h"

#include "core/expose/expose_json.h"
#include "platform/base/log.h"
#include "platform/base/number_text.h"
#include "platform/scene/scene_object.h"
#include "services/remote_config/remote_config_facade.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace {

constexpr std::string_view kLogTag = "[RemoteConfigReader] ";

// The id handed to the facade's setters: root "Tuning" and data path "_lives" give
// "Tuning._lives".
std::string ValueId(const std::string& rootObjectName, const ExposeUI::ObjectData& fieldData) {
    return rootObjectName + "." + fieldData._pDataPath()._pFullPath();
}

// Runs a setter on a copy of the field's value and writes it back when it changed.
template <typename T, typename Setter>
void SetTyped(const ExposeUI::ObjectData& fieldData, const Boxed& current, Setter set) {
    // T has to match the kind the caller switched on, since the pointer from As is dereferenced
    // straight away.
    T value = *current.As<T>();
    if (set(value)) fieldData._pValue(Boxed::Of(value));
}

// Enums have no facade setter of their own here, so this validates, parses and writes by itself.
// It returns true only when a different member was written.
bool SetEnum(const std::string& varId, const ExposeUI::ObjectData& fieldData, const Boxed& current,
             const JsonPtr& valueData) {
    const ValueInfo& info = current.Info();
    if (!info.enumTable || !info.getEnum || !info.setEnum) return false;
    JsonPtr value = valueData;
    // The string test runs only after validation has passed, so a rejected value is never read.
    if (!RemoteConfigFacade::SetHelper_ValidateValueData(varId, value, "") || !value->IsString()) return false;
    const std::string& text = value->String();
    if (text.empty()) return false;
    std::optional<std::int64_t> member = info.enumTable->ValueOfIgnoringCase(text);
    // Names win over numbers: the text is looked up as a member name first, and only an unknown
    // name is tried as digits. Text "2" can therefore select the member numbered 2, and the parsed
    // number is not checked against the table.
    if (!member) member = NumberText::ParseInt64(text);
    // An equal member counts as no change, so the field is not written again.
    if (!member || *member == info.getEnum(current.Address())) return false;
    // The new member is set in a copy, and the field itself changes only through the _pValue call
    // below.
    Boxed changed = current.Copy();
    info.setEnum(changed.Address(), *member);
    fieldData._pValue(changed);
    return true;
}

}  // namespace

// Reads the field's current value, lets the setter for its kind decide whether the JSON replaces
// it, and writes back only on a change. ExposeJson calls it for plain data and KeyValueArrayReader
// for single values, so a new field kind needs a case here to work in both.
void RemoteConfigReader::SetFieldValue(const std::string& rootObjectName, const ExposeUI::ObjectData& fieldData,
                                       const JsonPtr& valueData) {
    Boxed current = fieldData._pValue();
    const ValueInfo& type = fieldData._pType();
    const std::string varId = ValueId(rootObjectName, fieldData);
    if (current.IsNull()) {
        // A text holding nothing counts as empty text; any other empty place is left alone.
        if (type.kind != FieldKind::String) return;
        // Only the local box is filled. If the setter then refuses the JSON value, the field
        // itself stays null.
        current = Boxed::Of(std::string());
    }
    using Facade = RemoteConfigFacade;
    switch (type.kind) {
        case FieldKind::Bool:
            return SetTyped<bool>(fieldData, current,
                                  [&](bool& v) { return Facade::SetBoolHelper(varId, v, valueData, ""); });
        case FieldKind::Int:
            return SetTyped<int>(fieldData, current, [&](int& v) {
                // The limits passed are the type's whole range, so a field gets no tighter bounds
                // of its own from here.
                return Facade::SetIntHelper(varId, v, valueData, "", std::numeric_limits<int>::min(),
                                            std::numeric_limits<int>::max());
            });
        case FieldKind::Long:
            // Described records hold signed 64-bit numbers only, so the unsigned setter has no field to serve.
            return SetTyped<std::int64_t>(fieldData, current, [&](std::int64_t& v) {
                return Facade::SetLongHelper(varId, v, valueData, "", std::numeric_limits<std::int64_t>::min(),
                                             std::numeric_limits<std::int64_t>::max());
            });
        case FieldKind::Float:
            return SetTyped<float>(fieldData, current, [&](float& v) {
                // The lower bound is minus max(), because min() of a floating type is its smallest
                // positive normal number and would shut out zero and negatives. The double case
                // does the same.
                return Facade::SetFloatHelper(varId, v, valueData, "", -std::numeric_limits<float>::max(),
                                              std::numeric_limits<float>::max());
            });
        case FieldKind::Double:
            return SetTyped<double>(fieldData, current, [&](double& v) {
                return Facade::SetDoubleHelper(varId, v, valueData, "", -std::numeric_limits<double>::max(),
                                               std::numeric_limits<double>::max());
            });
        case FieldKind::String:
            // A string field whose box does not hold a std::string is left alone without a log
            // line.
            if (const std::string* text = current.As<std::string>()) {
                std::optional<std::string> value = *text;
                // The setter works on an optional, so it can leave no value at all. That is
                // written to the field as empty text, not as null.
                if (Facade::SetStringHelper(varId, value, valueData, "", false))
                    fieldData._pValue(Boxed::Of(value.value_or(std::string())));
            }
            return;
        case FieldKind::Enum: SetEnum(varId, fieldData, current, valueData); return;
        default: break;
    }
    // Only kinds without a case get here, as the other cases return. The type pointer may be null,
    // in which case "?" is logged.
    Log::Error("{}SetFieldValue: Unsupported field type: {}", kLogTag, type.type ? type.type->name() : "?");
}

// Wraps the callback so that reported ids start with the owner's name and two dots: owner "Shop"
// and id "Tuning._lives" give "Shop..Tuning._lives". Without a callback the result is null, and
// without an owner the callback comes back as it was.
ExposeUI::DOnValueChanged RemoteConfigReader::Reporter(const ExposeUI::DOnValueChanged& onValueChanged,
                                                       const SceneObject* owner) {
    if (!onValueChanged) return nullptr;
    if (!owner) return onValueChanged;
    // The name is copied now, so the returned callback holds no pointer to the owner and keeps the
    // old prefix if the owner is renamed later.
    const std::string prefix = owner->Name() + "..";
    return [onValueChanged, prefix](const std::string& id, const ValueInfo& type, const Boxed& oldValue,
                                    const Boxed& newValue) { onValueChanged(prefix + id, type, oldValue, newValue); };
}

// The attribute type given to ReadJsonObject selects the members that take part, so members marked
// only for key/value arrays are not bound by this route.
void RemoteConfigReader::ConfigureObject(const std::string& targetId, const Boxed& targetObj, const JsonPtr& objectData,
                                         const ExposeUI::DOnValueChanged& onValueChanged, const SceneObject* owner) {
    ExposeJson::ReadJsonObject<ConfigurableFieldAttribute>(targetId, targetObj, objectData, &SetFieldValue,
                                                           Reporter(onValueChanged, owner));
}

void RemoteConfigReader::ConfigureArray(const std::string& targetId, const Boxed& targetArray, const JsonPtr& arrayData,
                                        const ExposeUI::DOnValueChanged& onValueChanged, const SceneObject* owner) {
    ExposeJson::ReadJsonArray<ConfigurableFieldAttribute>(targetId, targetArray, arrayData, &SetFieldValue,
                                                          Reporter(onValueChanged, owner));
}

void RemoteConfigReader::ConfigureObjectArray(const std::string& targetId, const Boxed& targetArray,
                                              const JsonPtr& arrayData,
                                              const DObjectArrayElementMatcher& arrayElementMatcher,
                                              const ExposeUI::DOnValueChanged& onValueChanged,
                                              const SceneObject* owner) {
    // The same wrapped callback goes to the walker and to the reader, so ids reported from either
    // carry one prefix.
    const ExposeUI::DOnValueChanged report = Reporter(onValueChanged, owner);
    ObjectArrayReader reader(arrayData, arrayElementMatcher, report);
    ExposeUI::BuildArrayUI<ConfigurableFieldAttribute>(targetId, targetArray, reader, report,
                                                       ExposeUI::DEFAULT_MAX_DEPTH);
}

void RemoteConfigReader::ConfigureObjectFromKeyValueArray(const std::string& targetId, const Boxed& targetObj,
                                                          const JsonPtr& keyValueArray,
                                                          const ExposeUI::DOnValueChanged& onValueChanged,
                                                          const SceneObject* owner) {
    const ExposeUI::DOnValueChanged report = Reporter(onValueChanged, owner);
    KeyValueArrayReader reader(keyValueArray, report);
    // This walk selects by the key/value attribute, but nested objects and arrays found on the way
    // are bound through ConfigureObject and ConfigureArray, and so by ConfigurableFieldAttribute.
    ExposeUI::BuildObjectUI<ConfigurableKeyValueAttribute>(targetId, targetObj, reader, report,
                                                           ExposeUI::DEFAULT_MAX_DEPTH);
}

// --- Object arrays ---

RemoteConfigReader::ObjectArrayReader::ObjectArrayReader(JsonPtr objectArray, DObjectArrayElementMatcher elementMatcher,
                                                         ExposeUI::DOnValueChanged onValueChanged)
    : _objectArray(std::move(objectArray)),
      _elementMatcher(std::move(elementMatcher)),
      _onValueChanged(std::move(onValueChanged)) {}

// The list's elements are expected to arrive as objects. A plain value here means the target holds
// something else, and it is logged and left unchanged.
void RemoteConfigReader::ObjectArrayReader::OnValueField(const std::string&, const ExposeUI::ObjectData& field) {
    Log::Error("{}ObjectArrayReader.OnValueField: Unexpected value field: {}", kLogTag,
               field._pDisplayPath()._pFullPath());
}

void RemoteConfigReader::ObjectArrayReader::OnArrayField(const std::string&, const ExposeUI::ObjectData& field,
                                                         bool& wantBuildElementsOut) {
    wantBuildElementsOut = false;
    Log::Error("{}ObjectArrayReader.OnArrayField: Unexpected array field: {}", kLogTag,
               field._pDisplayPath()._pFullPath());
}

// Called for an element of the target list. It takes the element's position from the last step of
// its data path and binds the first JSON element the matcher accepts for that position.
void RemoteConfigReader::ObjectArrayReader::OnObjectField(const std::string& rootObjectName,
                                                          const ExposeUI::ObjectData& field, bool& wantBuildFieldsOut) {
    // Set before any return, so the walker never descends into the element's fields;
    // ConfigureObject does that work below.
    wantBuildFieldsOut = false;
    const DataPath path = field._pDataPath();
    const auto& steps = path._pElements();
    // The emptiness test must come first, because back() on an empty path is undefined.
    const std::optional<int> index = steps.empty() ? std::nullopt : DataPath::ParseIndex(steps.back());
    if (!index) {
        Log::Error("{}ObjectArrayReader.OnObjectField: Unexpected field: {}", kLogTag, path._pFullPath());
        return;
    }
    if (!_objectArray || !_objectArray->IsArray() || !_elementMatcher) return;
    // The search starts from the front for each target, so one JSON element may serve several
    // targets, and a target without a match keeps its values. Elements reach the matcher
    // unfiltered, so it must cope with any JSON type.
    for (const JsonPtr& element : _objectArray->Elements())
        if (_elementMatcher(*index, element)) {
            // No owner is passed, because _onValueChanged may already carry the prefix and would
            // get it twice.
            ConfigureObject(rootObjectName + "." + path._pFullPath(), field._pValue(), element, _onValueChanged);
            return;
        }
}

// --- Key/value arrays ---

RemoteConfigReader::KeyValueArrayReader::KeyValueArrayReader(JsonPtr keyValueArray,
                                                             ExposeUI::DOnValueChanged onValueChanged)
    : _keyValueArray(std::move(keyValueArray)), _onValueChanged(std::move(onValueChanged)) {}

// Keys are matched against the field's display name, while the ids built by the handlers use its
// data path. Changing one does not change the other.
JsonPtr RemoteConfigReader::KeyValueArrayReader::ValueOf(const ExposeUI::ObjectData& field) const {
    return RemoteConfigFacade::GetKeyValueArrayValue(_keyValueArray, field._pDisplayName()._pFullPath());
}

void RemoteConfigReader::KeyValueArrayReader::OnValueField(const std::string& rootObjectName,
                                                           const ExposeUI::ObjectData& field) {
    // A key without a value gives a null pointer, and the field then keeps what it has.
    if (JsonPtr value = ValueOf(field)) SetFieldValue(rootObjectName, field, value);
}

void RemoteConfigReader::KeyValueArrayReader::OnArrayField(const std::string& rootObjectName,
                                                           const ExposeUI::ObjectData& field,
                                                           bool& wantBuildElementsOut) {
    wantBuildElementsOut = false;
    JsonPtr value = ValueOf(field);
    if (!value || !value->IsArray()) return;
    // The list takes the length of the JSON array before its value is read on the next line, so
    // ConfigureArray sees the resized list. Three entries give three elements, and an empty array
    // empties the list.
    field.CheckResizeArray(static_cast<int>(value->Count()));
    ConfigureArray(rootObjectName + "." + field._pDataPath()._pFullPath(), field._pValue(), value, _onValueChanged);
}

void RemoteConfigReader::KeyValueArrayReader::OnObjectField(const std::string& rootObjectName,
                                                            const ExposeUI::ObjectData& field,
                                                            bool& wantBuildFieldsOut) {
    wantBuildFieldsOut = false;
    JsonPtr value = ValueOf(field);
    if (!value) return;
    // The instance is ensured only once the key is known to have a value, so an absent key does
    // not create an object. It must precede the _pValue read, which would otherwise pass on a
    // missing object.
    field.EnsureObjectInstance();
    ConfigureObject(rootObjectName + "." + field._pDataPath()._pFullPath(), field._pValue(), value, _onValueChanged);
}
