#pragma once
// Draws the marked members of a live object as rows of an immediate-mode GUI and lets a developer edit them: a
// toggle for a bool, a label and a text field for the other values, and an "EXPAND " toggle for each list and
// record. A text edit is stored when the keyboard focus leaves its field, and dropped when the text does not read
// as the member's type; one edit is in progress at a time, across every view.
//
//     ExposeImmediateGui::ImmediateGuiBuilderEventHandlerCustom expanded;   // kept by the view, draw to draw
//     ExposeImmediateGui::BuildObjectUI<ExposeAttribute>(gui, "Tuning", Boxed::Ref(tuning), &expanded);
//
// The GUI itself belongs to the developer tools, which implement `IImmediateGui` over their drawing library.
#include "core/expose/expose_ui.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

class ExposeImmediateGui {
public:
    // What the drawer asks of an immediate-mode GUI during one pass.
    class IImmediateGui {
    public:
        virtual ~IImmediateGui() = default;
        // Draws a toggle and returns its state after this pass's input.
        virtual bool Toggle(bool state, std::string_view label) = 0;
        virtual void Label(std::string_view text) = 0;
        // Draws a one-line field and returns its text after this pass's input.
        virtual std::string TextField(std::string_view text) = 0;
        // The control that holds the keyboard focus now.
        virtual int KeyboardControlId() const = 0;
    };

    class ImmediateGuiBuilderEventHandlerBase : public ExposeUI::IBuilderEventHandler {
    public:
        void OnValueField(const std::string& rootObjectName, const ExposeUI::ObjectData& currFieldData) override;
        void OnArrayField(const std::string& rootObjectName, const ExposeUI::ObjectData& currFieldData,
                          bool& wantBuildElementsOut) override;
        void OnArrayElementsEnd(const std::string&, const ExposeUI::ObjectData&) override {}
        void OnObjectField(const std::string& rootObjectName, const ExposeUI::ObjectData& currFieldData,
                           bool& wantBuildFieldsOut) override;
        void OnObjectFieldsEnd(const std::string&, const ExposeUI::ObjectData&) override {}

        virtual bool IsWantBuildChildren(const ExposeUI::ObjectData& parentData) const = 0;
        virtual void SetWantBuildChildren(const ExposeUI::ObjectData& parentData, bool wantBuildChildren) = 0;

    private:
        bool ExpandToggle(const ExposeUI::ObjectData& node);
    };

    // Remembers which lists and records are expanded, by their data paths.
    class ImmediateGuiBuilderEventHandlerCustom : public ImmediateGuiBuilderEventHandlerBase {
    public:
        bool IsWantBuildChildren(const ExposeUI::ObjectData& parentData) const override;
        void SetWantBuildChildren(const ExposeUI::ObjectData& parentData, bool wantBuildChildren) override;
        const std::set<std::string>& _pWantBuildChildren() const { return _wantBuildChildren; }

    private:
        std::set<std::string> _wantBuildChildren;
    };

    // Expands everything, always.
    class ImmediateGuiBuilderEventHandlerGlobal : public ImmediateGuiBuilderEventHandlerBase {
    public:
        bool IsWantBuildChildren(const ExposeUI::ObjectData&) const override { return true; }
        void SetWantBuildChildren(const ExposeUI::ObjectData&, bool) override {}
    };

    // Both are called from the GUI's pass. Without a handler, everything is expanded.
    template <typename ExposeAttributeT>
    static void BuildObjectUI(IImmediateGui& gui, const std::string& rootObjectName, const Boxed& rootObject,
                              ImmediateGuiBuilderEventHandlerBase* builderEventHandler = nullptr,
                              const ExposeUI::DOnValueChanged& onValueChanged = nullptr,
                              int maxDepth = ExposeUI::DEFAULT_MAX_DEPTH) {
        Pass pass(gui);
        ExposeUI::BuildObjectUI<ExposeAttributeT>(rootObjectName, rootObject, Handler(builderEventHandler),
                                                  onValueChanged, maxDepth);
        CheckFocus();
    }
    template <typename ExposeAttributeT>
    static void BuildArrayUI(IImmediateGui& gui, const std::string& rootObjectName, const Boxed& rootObject,
                             ImmediateGuiBuilderEventHandlerBase* builderEventHandler = nullptr,
                             const ExposeUI::DOnValueChanged& onValueChanged = nullptr,
                             int maxDepth = ExposeUI::DEFAULT_MAX_DEPTH) {
        Pass pass(gui);
        ExposeUI::BuildArrayUI<ExposeAttributeT>(rootObjectName, rootObject, Handler(builderEventHandler),
                                                 onValueChanged, maxDepth);
        CheckFocus();
    }

    // One value row: a toggle for a bool, else a label and a text field.
    static void DefaultValueFieldDrawer(const std::string& rootObjectName, const ExposeUI::ObjectData& currFieldData);

    // The edit in progress, if any.
    static const std::optional<std::string>& _pKeyboardInputString() { return State()._sKeyboardInputString; }

private:
    struct EditState {
        ImmediateGuiBuilderEventHandlerGlobal _sImmediateGuiBuilderEventHandlerGlobal;
        int _sCachedKeyboardControlID = -1;
        std::optional<std::string> _sKeyboardInputString;
        std::unique_ptr<ExposeUI::ObjectData> _sKeyboardInputFieldData;
        IImmediateGui* gui = nullptr;
    };
    static EditState& State() {
        static EditState state;
        return state;
    }
    // Names the GUI that the handlers draw with while a build runs.
    struct Pass {
        explicit Pass(IImmediateGui& gui) : previous(State().gui) { State().gui = &gui; }
        ~Pass() { State().gui = previous; }
        IImmediateGui* previous;
    };
    static ImmediateGuiBuilderEventHandlerBase& Handler(ImmediateGuiBuilderEventHandlerBase* given) {
        return given ? *given : State()._sImmediateGuiBuilderEventHandlerGlobal;
    }
    static IImmediateGui& Gui();
    // Stores the edit in progress once the keyboard focus has moved.
    static void CheckFocus();
    static std::string ValueText(const ExposeUI::ObjectData& node);
};
