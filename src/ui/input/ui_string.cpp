/*
 * Setting a text drops the resolved result and resolves it at once, while a constructed text waits
 * for its first read.
 */
#include "ui/input/ui_string.h"

#include "services/localisation/localisation_facade.h"

void UIString::SetText(const std::string& text, bool localize) {
    // Setting the same path again keeps the earlier result.
    if (text == _text && localize == _localize) return;
    _text = text;
    _localize = localize;
    _finalText.reset();
    CheckFinalText();
}

void UIString::CheckFinalText() {
    if (_finalText) return;
    _finalText = _localize ? LocalisationFacade::Instance().GetString(_text) : _text;
}

const std::string& UIString::_pFinalText() {
    CheckFinalText();
    return *_finalText;
}
