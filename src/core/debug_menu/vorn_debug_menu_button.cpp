/*
 * Gives a button its press and its drawing, both of which lean on the live manager for the grid
 * cell, the text style and the navigation. A drawing pass either presses the button or re-reads
 * its label, and the text goes on last, so a press and the label it changes land in the same pass.
 */
#include "core/debug_menu/vorn_debug_menu_button.h"

#include "core/debug_menu/vorn_debug_menu_manager.h"
#include "platform/base/type_name.h"

VornDebugMenuButton::VornDebugMenuButton(VornDebugMenu& parentMenu, VornDebugMenu::TextFunction getButtonText,
                                         Action onPress)
    : _parentMenu(&parentMenu),
      _buttonId(parentMenu.GenerateButtonId()),
      _getButtonText(std::move(getButtonText)),
      _onPress(std::move(onPress)) {}

VornDebugMenuButton::VornDebugMenuButton(VornDebugMenu& parentMenu, std::string buttonText, Action onPress)
    : _parentMenu(&parentMenu),
      _buttonId(parentMenu.GenerateButtonId()),
      _buttonText(std::move(buttonText)),
      _onPress(std::move(onPress)) {}

VornDebugMenuButton::VornDebugMenuButton(VornDebugMenu& parentMenu, std::shared_ptr<VornDebugMenu> navigateToOnPress)
    : _parentMenu(&parentMenu), _buttonId(parentMenu.GenerateButtonId()) {
    // Label and text function are copied now, so a page retitled later keeps its old label here
    // unless it has a text function. With no page the label stays unset and a press does nothing.
    if (navigateToOnPress) {
        _buttonText = navigateToOnPress->_pName();
        _getButtonText = navigateToOnPress->_pGetButtonText();
    }
    _navigateToOnPress = std::move(navigateToOnPress);
}

std::string VornDebugMenuButton::ToString() const {
    return _buttonId + " [" + TypeNameOf(*this) + "]";
}

void VornDebugMenuButton::RefreshButtonText() {
    if (_getButtonText) _buttonText = _getButtonText();
}

void VornDebugMenuButton::Press() {
    // Kept alive: the action may take this button off its page.
    const auto self = weak_from_this().lock();
    // An action wins over a target page; the two never both run.
    if (_onPress) {
        // The page is held: the action may navigate away from it or remove this button.
        VornDebugMenu* page = _parentMenu;
        _onPress();
        // The manager is looked up after the action, which may have changed whether one exists.
        if (VornDebugMenuManager::_pInstance()) page->RefreshText();
    } else if (_navigateToOnPress) {
        if (VornDebugMenuManager* manager = VornDebugMenuManager::_pInstance()) manager->NavigateTo(_navigateToOnPress);
    }
    RefreshButtonText();
}

void VornDebugMenuButton::OnImmediateGui(IDebugMenuGui& gui, int buttonIndex) {
    VornDebugMenuManager* manager = VornDebugMenuManager::_pInstance();
    if (!manager) return;
    // Kept alive: the press may take this button off its page.
    const auto self = weak_from_this().lock();
    const Rect cell = manager->GetButtonPosition(buttonIndex, _parentMenu);
    if (gui.Button(cell, true))
        Press();
    else
        RefreshButtonText();
    gui.ButtonText(cell, _buttonText.value_or(""), manager->_buttonTextStyle);
}
