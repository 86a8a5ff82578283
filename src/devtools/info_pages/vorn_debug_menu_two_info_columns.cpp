/*
 * Splits the info area into two halves and gives each its own text, scroll position and content
 * size. OnPreShow sets the halves, RefreshText fetches the texts and measures them against those
 * halves, and DrawInfoText draws from the stored results. The left text lives in the base page,
 * the right one here.
 */
#include "devtools/info_pages/vorn_debug_menu_two_info_columns.h"

#include "core/debug_menu/vorn_debug_menu_manager.h"

void VornDebugMenu_TwoInfoColumns::AddInfoTextFunction(TextFunction textAreaFunction,
                                                       TextFunction secondTextAreaFunction, bool addTextRefreshButton) {
    _secondColoumTextFunction = std::move(secondTextAreaFunction);
    // The base knows a single text function, so the left column goes through it and keeps the
    // base's handling.
    VornDebugMenu::AddInfoTextFunction(std::move(textAreaFunction), addTextRefreshButton);
}

void VornDebugMenu_TwoInfoColumns::OnPreShow() {
    VornDebugMenuManager* manager = VornDebugMenuManager::_pInstance();
    if (!manager) return;
    _leftSide = manager->_infoTextDisplayArea;
    // An area at x 10 with width 800 gives a left half from 10 to 410 and a right half that starts
    // at 410.
    _leftSide.width /= 2;
    _rightSide = _leftSide;
    _rightSide.x += _leftSide.width;
}

void VornDebugMenu_TwoInfoColumns::RefreshText() {
    if (_secondColoumTextFunction) {
        _secondColumnDebugInfo = _secondColoumTextFunction();
        // Once a second text has been fetched the right column stays drawn, even if that text is
        // empty.
        _hasDefinedSecondColoumn = true;
    }
    // The base must refresh before the measuring below, which reads its text. Both texts are
    // refreshed even when there is no manager.
    VornDebugMenu::RefreshText();
    VornDebugMenuManager* manager = VornDebugMenuManager::_pInstance();
    if (!manager) return;
    _leftTextContentRect = _leftSide;
    // The content is narrower than its half by the scroll bar and the padding, which leaves room
    // for the bar beside the text.
    _leftTextContentRect.width -= float(manager->_pScrollBarWidth()) + VornDebugMenuManager::TEXT_AREA_PADDING;
    _rightTextContentRect = _leftTextContentRect;
    // Without a measuring function the content keeps the height of its half.
    if (manager->_measureText) {
        _leftTextContentRect.height = manager->_measureText(_pDebugText(), manager->_infoTextStyle).y;
        _rightTextContentRect.height = manager->_measureText(_secondColumnDebugInfo, manager->_infoTextStyle).y;
    }
}

void VornDebugMenu_TwoInfoColumns::DrawInfoText(IDebugMenuGui& gui) {
    VornDebugMenuManager* manager = VornDebugMenuManager::_pInstance();
    if (!manager) return;
    // Inside a scroll view the label starts at zero, so the rectangle keeps the content's size but
    // not its position.
    const Rect local = {0, 0, _leftTextContentRect.width, _leftTextContentRect.height};
    if (_pHasTextDefined()) {
        gui.BeginScrollView(_leftSide, _leftTextContentRect, _leftScrollPosition);
        gui.Label(local, _pDebugText(), manager->_infoTextStyle);
        gui.EndScrollView();
    }
    if (_hasDefinedSecondColoumn) {
        gui.BeginScrollView(_rightSide, _rightTextContentRect, _rightScrollPosition);
        gui.Label({0, 0, _rightTextContentRect.width, _rightTextContentRect.height}, _secondColumnDebugInfo,
                  manager->_infoTextStyle);
        gui.EndScrollView();
    }
}
