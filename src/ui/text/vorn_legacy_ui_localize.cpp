/*
 * Writes the text of `key` to the label on the same object, on enabling and at each text refresh
 * until disabled.
 */
#include "ui/text/vorn_legacy_ui_localize.h"

#include "platform/widgets/label.h"
#include "services/localisation/localisation_facade.h"

Label* VornLegacyUiLocalize::_pText() {
    if (!_text) _text = GetComponent<Label>();
    return _text;
}

std::string VornLegacyUiLocalize::_pUIText() {
    Label* label = _pText();
    return label ? label->Text() : std::string();
}

void VornLegacyUiLocalize::_pUIText(const std::string& text) {
    if (Label* label = _pText()) label->SetText(text);
}

void VornLegacyUiLocalize::OnEnable() {
    AssignTextFromKey();
    // Subscribed with this component as owner, which is how `OnDisable` finds it to unsubscribe.
    LocalisationFacade::_pOnTextRefresh().Subscribe(*this, [this] { AssignTextFromKey(); });
}

void VornLegacyUiLocalize::OnDisable() {
    LocalisationFacade::_pOnTextRefresh().UnsubscribeAll(*this);
}

void VornLegacyUiLocalize::AssignTextFromKey() {
    if (key.empty()) return;
    const std::string text = LocalisationFacade::Instance().GetString(key);
    if (text.empty()) return _pUIText(key);
    // An unchanged text is not set again.
    if (_pUIText() != text) _pUIText(text);
}
