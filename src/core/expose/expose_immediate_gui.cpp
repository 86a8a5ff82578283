/*
 * Draws exposed values as toggles and text fields, pass by pass, and carries a text edit from one
 * pass to the next. State() holds what the passes share: the current GUI, the member being edited
 * with its typed text, and the last keyboard control id. DefaultValueFieldDrawer starts and
 * continues a text edit but does not store it; CheckFocus stores it when the keyboard focus moves.
 * Expand toggles decide whether the children of arrays and objects are wanted.
 */
#include "core/expose/expose_immediate_gui.h"

#include "platform/base/programming_error.h"

ExposeImmediateGui::IImmediateGui& ExposeImmediateGui::Gui() {
    Require(State().gui != nullptr, "exposed fields are drawn only inside a GUI pass");
    return *State().gui;
}

std::string ExposeImmediateGui::ValueText(const ExposeUI::ObjectData& node) {
    const Boxed value = node._pValue();
    return value ? value.ToString() : std::string();
}

void ExposeImmediateGui::ImmediateGuiBuilderEventHandlerBase::OnValueField(const std::string& rootObjectName,
                                                                           const ExposeUI::ObjectData& currFieldData) {
    DefaultValueFieldDrawer(rootObjectName, currFieldData);
}

// The toggle is drawn from the remembered state, and its answer is both remembered and returned,
// so a click takes effect in the same pass.
bool ExposeImmediateGui::ImmediateGuiBuilderEventHandlerBase::ExpandToggle(const ExposeUI::ObjectData& node) {
    const bool state = Gui().Toggle(IsWantBuildChildren(node), "EXPAND " + node._pDisplayName()._pFullPath());
    SetWantBuildChildren(node, state);
    return state;
}

void ExposeImmediateGui::ImmediateGuiBuilderEventHandlerBase::OnArrayField(const std::string&,
                                                                           const ExposeUI::ObjectData& currFieldData,
                                                                           bool& wantBuildElementsOut) {
    wantBuildElementsOut = ExpandToggle(currFieldData);
}

void ExposeImmediateGui::ImmediateGuiBuilderEventHandlerBase::OnObjectField(const std::string&,
                                                                            const ExposeUI::ObjectData& currFieldData,
                                                                            bool& wantBuildFieldsOut) {
    wantBuildFieldsOut = ExpandToggle(currFieldData);
}

// Keyed by the data path, so a display name override does not matter; a path absent from the set
// reads as collapsed.
bool ExposeImmediateGui::ImmediateGuiBuilderEventHandlerCustom::IsWantBuildChildren(
    const ExposeUI::ObjectData& parentData) const {
    return _wantBuildChildren.contains(parentData._pDataPath()._pFullPath());
}

void ExposeImmediateGui::ImmediateGuiBuilderEventHandlerCustom::SetWantBuildChildren(
    const ExposeUI::ObjectData& parentData, bool wantBuildChildren) {
    const std::string path = parentData._pDataPath()._pFullPath();
    if (wantBuildChildren)
        _wantBuildChildren.insert(path);
    else
        _wantBuildChildren.erase(path);
}

void ExposeImmediateGui::DefaultValueFieldDrawer(const std::string& rootObjectName,
                                                 const ExposeUI::ObjectData& currFieldData) {
    IImmediateGui& gui = Gui();
    EditState& state = State();
    const std::string label = rootObjectName + "." + currFieldData._pDisplayPath()._pFullPath();
    const Boxed value = currFieldData._pValue();
    // A bool is written at once and never enters the text edit state below.
    if (value && value.Is<bool>()) {
        const bool current = *value.As<bool>();
        const bool wanted = gui.Toggle(current, label);
        if (wanted != current) currFieldData._pValue(Boxed::Of(wanted));
        return;
    }
    gui.Label(label);
    const ExposeUI::ObjectData* editing = state._sKeyboardInputFieldData.get();
    if (editing && !ExposeUI::ObjectData::IsSameObject(editing, &currFieldData)) {
        gui.TextField(ValueText(currFieldData));  // another member is being edited: typing here is ignored
    } else if (editing) {
        // Shows the typed text, not the member's value, so unfinished input such as "1." survives
        // from pass to pass.
        state._sKeyboardInputString = gui.TextField(state._sKeyboardInputString.value_or(""));
    } else {
        const std::string text = ValueText(currFieldData);
        std::string typed = gui.TextField(text);
        // An edit begins with the first change to the text, not with focus. The node is copied, so
        // the edit does not depend on the caller's object lasting until CheckFocus.
        if (typed != text) {
            state._sKeyboardInputFieldData = std::make_unique<ExposeUI::ObjectData>(currFieldData);
            state._sKeyboardInputString = std::move(typed);
        }
    }
}

void ExposeImmediateGui::CheckFocus() {
    EditState& state = State();
    const int focus = Gui().KeyboardControlId();
    if (focus == state._sCachedKeyboardControlID) return;
    if (state._sKeyboardInputFieldData && state._sKeyboardInputString) {
        Boxed converted;
        // Text that does not convert to the member's type is dropped and the old value stays.
        if (ExposeUtils::TryGetValueFromString(*state._sKeyboardInputString, state._sKeyboardInputFieldData->_pType(),
                                               converted))
            state._sKeyboardInputFieldData->_pValue(converted);
    }
    // Cleared only after the store, which needs both, and also when the conversion failed, so the
    // new focus starts without an edit.
    state._sKeyboardInputFieldData.reset();
    state._sKeyboardInputString.reset();
    state._sCachedKeyboardControlID = focus;
}
