#pragma once
// A screen that lists the marked members of live objects, one row each, for a developer to edit while the game
// runs. A derived screen builds the rows when it shows:
//
//     BeginBuildEntries();
//     BuildObjectEntries("Tuning", Boxed::Ref(tuning));
//     EndBuildEntries();
//
// Every list and record is expanded, to a depth of 16; the rows are the value members in walk order, each shown
// by an `ExposeScreenEntryUI` on a recycled row view.
#include "core/expose/expose_screen_entry_ui.h"
#include "core/expose/expose_ui.h"
#include "platform/scene/scene_object.h"
#include "ui/lists/scrolling_pooled_list_base.h"
#include "ui/screens/screen_base.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

template <typename ExposeAttributeT>
class ExposeScreenBase : public ScreenBase<>,
                         public ExposeUI::IBuilderEventHandler,
                         public ScrollingPooledListBase::IOwner {
public:
    // The vertical list that shows the rows, set by the screen's layout with this screen as its owner.
    Ref<ScrollingPooledListBase> _list;

    struct EntryData {
        std::string _rootObjectName;
        std::shared_ptr<ExposeUI::ObjectData> _fieldData;
    };

    // What the scrolling list asks of its owner.
    int _pElementCount() const override { return _entries ? int(_entries->size()) : 0; }
    void InitialiseElementUI(SceneObject& elementUI, int elementIdx) override {
        if (auto* row = elementUI.GetComponent<ExposeScreenEntryUI>()) {
            const EntryData& entry = (*_entries)[size_t(elementIdx)];
            row->Initialise(entry._rootObjectName, *entry._fieldData);
        }
    }
    void UninitialiseElementUI(SceneObject& elementUI, int /*elementIdx*/) override {
        if (auto* row = elementUI.GetComponent<ExposeScreenEntryUI>()) row->Uninitialise();
    }

    const std::vector<EntryData>& _pEntries() const {
        static const std::vector<EntryData> none;
        return _entries ? *_entries : none;
    }

    void OnValueField(const std::string& rootObjectName, const ExposeUI::ObjectData& currFieldData) override {
        _entries->push_back({rootObjectName, std::make_shared<ExposeUI::ObjectData>(currFieldData)});
    }
    void OnArrayField(const std::string&, const ExposeUI::ObjectData&, bool& wantBuildElementsOut) override {
        wantBuildElementsOut = true;
    }
    void OnArrayElementsEnd(const std::string&, const ExposeUI::ObjectData&) override {}
    void OnObjectField(const std::string&, const ExposeUI::ObjectData&, bool& wantBuildFieldsOut) override {
        wantBuildFieldsOut = true;
    }
    void OnObjectFieldsEnd(const std::string&, const ExposeUI::ObjectData&) override {}

protected:
    void OnCreate() override {
        ScreenBase<>::OnCreate();
        _entries.emplace();
    }

    // For derived screens that react to edits.
    virtual void OnValueChanged(const std::string& /*valueId*/, const ValueInfo& /*valueType*/,
                                const Boxed& /*oldValue*/, const Boxed& /*newValue*/) {}

    void ClearEntries() {
        if (_entries) _entries->clear();
    }
    void BeginBuildEntries() { ClearEntries(); }
    void BuildObjectEntries(const std::string& objectName, const Boxed& obj) {
        if (!_entries) return;
        ExposeUI::BuildObjectUI<ExposeAttributeT>(
            objectName, obj, *this,
            [this](const std::string& valueId, const ValueInfo& valueType, const Boxed& oldValue,
                   const Boxed& newValue) { OnValueChanged(valueId, valueType, oldValue, newValue); },
            ExposeUI::DEFAULT_MAX_DEPTH);
    }
    // Every entry was built afresh, so every visible row is filled again.
    void EndBuildEntries() {
        if (ScrollingPooledListBase* list = _list.Get()) list->FullReset();
    }

private:
    std::optional<std::vector<EntryData>> _entries;
};
