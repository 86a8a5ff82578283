#pragma once
// Reads a JSON document into the marked members of a record, or into the elements of a list, following each
// member's display path through the document: a member with the display name Audio.Volume is read from the child
// Volume of the child Audio. Lists are resized to the document as their options allow, and each value is handed to
// a setter that the caller may replace. Missing keys leave members as they are; problems are logged and the
// reading goes on.
//
//     ExposeJson::ReadJsonObject<ExposeAttribute>("Tuning", Boxed::Ref(tuning), Extensions::LoadJson(text));
#include "core/expose/expose_ui.h"
#include "platform/base/json.h"

#include <functional>
#include <string>
#include <vector>

class ExposeJson {
public:
    // Stores one JSON value into the member that the node stands for.
    using DSetFieldValue = std::function<void(const std::string& rootObjectName, const ExposeUI::ObjectData& fieldData,
                                              const JsonPtr& valueData)>;

    template <typename ExposeAttributeT>
    static void ReadJsonObject(const std::string& targetName, const Boxed& targetObj, const JsonPtr& jsonData,
                               const DSetFieldValue& customSetFieldValue = nullptr,
                               const ExposeUI::DOnValueChanged& onValueChanged = nullptr) {
        Reader reader(jsonData, customSetFieldValue ? customSetFieldValue : DSetFieldValue(&DefaultSetFieldValue));
        ExposeUI::BuildObjectUI<ExposeAttributeT>(targetName, targetObj, reader, onValueChanged,
                                                  ExposeUI::DEFAULT_MAX_DEPTH);
    }

    // Reads as many elements as the list has: the root list is not resized.
    template <typename ExposeAttributeT>
    static void ReadJsonArray(const std::string& targetName, const Boxed& targetArray, const JsonPtr& jsonData,
                              const DSetFieldValue& customSetFieldValue = nullptr,
                              const ExposeUI::DOnValueChanged& onValueChanged = nullptr) {
        Reader reader(jsonData, customSetFieldValue ? customSetFieldValue : DSetFieldValue(&DefaultSetFieldValue));
        ExposeUI::BuildArrayUI<ExposeAttributeT>(targetName, targetArray, reader, onValueChanged,
                                                 ExposeUI::DEFAULT_MAX_DEPTH);
    }

    // The walk's handler: keeps the JSON nodes entered so far, the current one on top.
    class Reader : public ExposeUI::IBuilderEventHandler {
    public:
        Reader(JsonPtr jsonObject, DSetFieldValue setFieldValue);

        const JsonPtr& _pCurrentJsonData() const { return _jsonDataStack.back(); }

        void OnValueField(const std::string& rootObjectName, const ExposeUI::ObjectData& currFieldData) override;
        void OnArrayField(const std::string& rootObjectName, const ExposeUI::ObjectData& currFieldData,
                          bool& wantBuildElementsOut) override;
        void OnArrayElementsEnd(const std::string& rootObjectName, const ExposeUI::ObjectData& currFieldData) override;
        void OnObjectField(const std::string& rootObjectName, const ExposeUI::ObjectData& currFieldData,
                           bool& wantBuildFieldsOut) override;
        void OnObjectFieldsEnd(const std::string& rootObjectName, const ExposeUI::ObjectData& currFieldData) override;

    private:
        DSetFieldValue _setFieldValue;
        std::vector<JsonPtr> _jsonDataStack;  // the bottom entry is never popped
    };

private:
    // Converts by the type of the member's value with the strict JSON readers: booleans only for a bool, numbers
    // only for numbers, strings only for text. Other types are logged as unsupported.
    static void DefaultSetFieldValue(const std::string& rootObjectName, const ExposeUI::ObjectData& currFieldData,
                                     const JsonPtr& valueData);
};
