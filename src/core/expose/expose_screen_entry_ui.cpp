/*
 * Binds one list row to one exposed member: the row keeps its own copy of the node, fills its
 * controls from the member's value, and writes edits back through the node. Subscriptions exist
 * only between filling and clearing, and a row may be filled again without being cleared first.
 */
#include "core/expose/expose_screen_entry_ui.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/text_field.h"
#include "platform/widgets/toggle.h"

namespace {

void Enable(Component* control, bool enabled) {
    if (control) control->Object().SetActive(enabled);
}

}  // namespace

void ExposeScreenEntryUI::Initialise(std::string rootObjectName, const ExposeUI::ObjectData& fieldData) {
    // Drops the subscriptions of the previous member first, so that filling the controls below
    // cannot be stored as an edit.
    Listen(false);
    _rootObjectName = std::move(rootObjectName);
    // The copy brings its own chain of parents, so the row can outlive the walk that produced the
    // node.
    _fieldData = std::make_unique<ExposeUI::ObjectData>(fieldData);
    if (Label* name = _name.Get()) name->SetText(_rootObjectName + "." + fieldData._pDataPath()._pFullPath());
    const bool isValue = ExposeUtils::IsValueType(fieldData._pType());
    const bool isBool = isValue && fieldData._pType().kind == FieldKind::Bool;
    if (isValue) {
        const Boxed value = fieldData._pValue();
        if (isBool) {
            if (Toggle* toggle = _toggle.Get()) toggle->SetIsOn(value && *value.As<bool>(), false);
        } else if (TextField* input = _input.Get()) {
            input->SetText(value ? value.ToString() : std::string());
        }
        // Comes after the controls are filled and `_fieldData` is set, since `Listen` reads the
        // type from it. A list or record gets no subscription and has both controls disabled.
        Listen(true);
    }
    Enable(_input.Get(), isValue && !isBool);
    Enable(_toggle.Get(), isBool);
}

void ExposeScreenEntryUI::Uninitialise() {
    Listen(false);
    _fieldData.reset();
    if (Label* name = _name.Get()) name->SetText({});
    if (TextField* input = _input.Get()) {
        // Clears the whole event, including subscribers other than this row.
        input->_OnEndEdit.Clear();
        input->SetText({});
    }
    if (Toggle* toggle = _toggle.Get()) {
        toggle->_OnValueChanged.Clear();
        toggle->SetIsOn(false, false);
    }
}

// An id of 0 means not subscribed. Subscribing overwrites the ids without releasing them, so
// `Listen(false)` has to come first.
void ExposeScreenEntryUI::Listen(bool listen) {
    TextField* input = _input.Get();
    Toggle* toggle = _toggle.Get();
    if (!listen) {
        if (input && _inputListener) input->_OnEndEdit.Unsubscribe(_inputListener);
        if (toggle && _toggleListener) toggle->_OnValueChanged.Unsubscribe(_toggleListener);
        _inputListener = _toggleListener = 0;
        return;
    }
    const bool isBool = _fieldData->_pType().kind == FieldKind::Bool;
    if (isBool && toggle) _toggleListener = toggle->_OnValueChanged.Subscribe(this, &ExposeScreenEntryUI::OnToggled);
    if (!isBool && input) _inputListener = input->_OnEndEdit.Subscribe(this, &ExposeScreenEntryUI::OnEndEdit);
}

void ExposeScreenEntryUI::OnEndEdit(const std::string& text) {
    if (!_fieldData) return;
    Boxed value;
    if (ExposeUtils::TryGetValueFromString(text, _fieldData->_pType(), value)) _fieldData->_pValue(value);
}

void ExposeScreenEntryUI::OnToggled(bool on) {
    if (_fieldData) _fieldData->_pValue(Boxed::Of(on));
}
