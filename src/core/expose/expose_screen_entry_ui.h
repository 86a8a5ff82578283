#pragma once
// One row of an exposed-field list: a label with the member's path, and a text input or a toggle that edits the
// member. A bool is edited with the toggle; any other value with the input, stored when the edit ends and the
// text reads as the member's type. Rows are recycled: `Uninitialise` leaves a row blank for the next member.
#include "core/expose/expose_ui.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"

#include <memory>
#include <string>

class Label;
class TextField;
class Toggle;

// The user interface's exposed-field screens (`ExposeScreenBase`, `DefaultExposeScreen`) list these rows in a
// scrolling list.
class ExposeScreenEntryUI : public Component {
public:
    // Set up with the row; each may be absent.
    Ref<Label> _name;
    Ref<TextField> _input;
    Ref<Toggle> _toggle;

    void Initialise(std::string rootObjectName, const ExposeUI::ObjectData& fieldData);
    void Uninitialise();

    const ExposeUI::ObjectData* _pFieldData() const { return _fieldData.get(); }

private:
    void OnEndEdit(const std::string& text);
    void OnToggled(bool on);
    void Listen(bool listen);

    std::string _rootObjectName;
    std::unique_ptr<ExposeUI::ObjectData> _fieldData;
    SubscriptionId _inputListener = 0;
    SubscriptionId _toggleListener = 0;
};
