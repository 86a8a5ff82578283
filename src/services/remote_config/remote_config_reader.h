#pragma once
// Binds remote configuration onto the fields of an object: a JSON object onto the members marked
// `ConfigurableFieldAttribute` (by name, walking nested records and lists), a JSON array onto a list's elements by
// position, an array of objects onto the elements its matcher pairs them with, and a {"Key", "Value"} array onto
// the members marked `ConfigurableKeyValueAttribute`. Every field is set through the facade's value setters, so a
// value of the wrong kind leaves it alone, and every change is reported.
//
//     struct Tuning {
//         int _lives = 3;
//         static void Describe(TypeBuilder<Tuning>& type) {
//             type.Field("_lives", &Tuning::_lives).Attribute(RemoteConfigReader::ConfigurableFieldAttribute("Lives"));
//         }
//     };
//     RemoteConfigReader::ConfigureObject("Tuning", Boxed::Ref(tuning), section, onChanged);
#include "core/expose/expose_attribute.h"
#include "core/expose/expose_ui.h"
#include "platform/base/json.h"

#include <functional>
#include <string>
#include <vector>

class SceneObject;

class RemoteConfigReader {
public:
    class ConfigurableFieldAttribute : public ExposeAttribute {
    public:
        explicit ConfigurableFieldAttribute(std::string name = {}, Expose::EFieldOptions options = {})
            : ExposeAttribute(std::move(name), options) {}
    };
    class ConfigurableKeyValueAttribute : public ExposeAttribute {
    public:
        explicit ConfigurableKeyValueAttribute(std::string key, Expose::EFieldOptions options = {})
            : ExposeAttribute(std::move(key), options) {}
    };

    // Whether the JSON element belongs to the target's element at that index.
    using DObjectArrayElementMatcher = std::function<bool(int targetIndex, const JsonPtr& element)>;

    static void ConfigureObject(const std::string& targetId, const Boxed& targetObj, const JsonPtr& objectData,
                                const ExposeUI::DOnValueChanged& onValueChanged = nullptr,
                                const SceneObject* owner = nullptr);
    static void ConfigureArray(const std::string& targetId, const Boxed& targetArray, const JsonPtr& arrayData,
                               const ExposeUI::DOnValueChanged& onValueChanged = nullptr,
                               const SceneObject* owner = nullptr);
    static void ConfigureObjectArray(const std::string& targetId, const Boxed& targetArray, const JsonPtr& arrayData,
                                     const DObjectArrayElementMatcher& arrayElementMatcher,
                                     const ExposeUI::DOnValueChanged& onValueChanged = nullptr,
                                     const SceneObject* owner = nullptr);
    static void ConfigureObjectFromKeyValueArray(const std::string& targetId, const Boxed& targetObj,
                                                 const JsonPtr& keyValueArray,
                                                 const ExposeUI::DOnValueChanged& onValueChanged = nullptr,
                                                 const SceneObject* owner = nullptr);

    // Sets one field from one JSON value through the facade's setter for the field's type.
    static void SetFieldValue(const std::string& rootObjectName, const ExposeUI::ObjectData& fieldData,
                              const JsonPtr& valueData);

    // The walker's handler for an array of objects: each element bound to the JSON element its matcher picks.
    class ObjectArrayReader : public ExposeUI::IBuilderEventHandler {
    public:
        ObjectArrayReader(JsonPtr objectArray, DObjectArrayElementMatcher elementMatcher,
                          ExposeUI::DOnValueChanged onValueChanged);
        void OnValueField(const std::string& rootObjectName, const ExposeUI::ObjectData& currFieldData) override;
        void OnArrayField(const std::string& rootObjectName, const ExposeUI::ObjectData& currFieldData,
                          bool& wantBuildElementsOut) override;
        void OnArrayElementsEnd(const std::string&, const ExposeUI::ObjectData&) override {}
        void OnObjectField(const std::string& rootObjectName, const ExposeUI::ObjectData& currFieldData,
                           bool& wantBuildFieldsOut) override;
        void OnObjectFieldsEnd(const std::string&, const ExposeUI::ObjectData&) override {}

    private:
        JsonPtr _objectArray;
        DObjectArrayElementMatcher _elementMatcher;
        ExposeUI::DOnValueChanged _onValueChanged;
    };

    // The walker's handler for a key/value array: each marked member takes its key's value.
    class KeyValueArrayReader : public ExposeUI::IBuilderEventHandler {
    public:
        KeyValueArrayReader(JsonPtr keyValueArray, ExposeUI::DOnValueChanged onValueChanged);
        void OnValueField(const std::string& rootObjectName, const ExposeUI::ObjectData& currFieldData) override;
        void OnArrayField(const std::string& rootObjectName, const ExposeUI::ObjectData& currFieldData,
                          bool& wantBuildElementsOut) override;
        void OnArrayElementsEnd(const std::string&, const ExposeUI::ObjectData&) override {}
        void OnObjectField(const std::string& rootObjectName, const ExposeUI::ObjectData& currFieldData,
                           bool& wantBuildFieldsOut) override;
        void OnObjectFieldsEnd(const std::string&, const ExposeUI::ObjectData&) override {}

    private:
        JsonPtr ValueOf(const ExposeUI::ObjectData& field) const;
        JsonPtr _keyValueArray;
        ExposeUI::DOnValueChanged _onValueChanged;
    };

private:
    static ExposeUI::DOnValueChanged Reporter(const ExposeUI::DOnValueChanged& onValueChanged,
                                              const SceneObject* owner);
};
