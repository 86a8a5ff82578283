/*
 * Holds one developer page: a list of buttons in one scroll view and an info area, with text or
 * the page's own drawing, in another. Showing the page resets the scrolling, sizes both contents
 * and notifies the buttons; after that, each GUI pass draws it. Layout, styles and text measuring
 * come from the manager, and without one the sizing and drawing steps return early. Changes to the
 * button list raise a version number, by which a pass under way notices that its copy of the list
 * is out of date.
 */
#include "core/debug_menu/vorn_debug_menu.h"

#include "core/debug_menu/vorn_debug_menu_button.h"
#include "core/debug_menu/vorn_debug_menu_manager.h"
#include "core/extensions/extensions_rect.h"

#include <algorithm>

VornDebugMenu::VornDebugMenu(std::string menuName, bool continuouslyRefreshInfoText, TextFunction getButtonText)
    : _debugMenuName(std::move(menuName)),
      _continuouslyRefreshInfoText(continuouslyRefreshInfoText),
      _getButtonText(std::move(getButtonText)) {
    AddBackButton();
}

VornDebugMenu::~VornDebugMenu() = default;

// The label is passed as a function, so an override text set after construction can still take
// effect.
void VornDebugMenu::AddBackButton() {
    AddButton(std::make_shared<VornDebugMenuButton>(*this, TextFunction([this] { return _pBackButtonText(); }),
                                                    [] { VornDebugMenuManager::NavigateBack(); }));
}

std::string VornDebugMenu::_pBackButtonText() const {
    return _overrideBackButtonText && !_overrideBackButtonText->empty() ? *_overrideBackButtonText : "...";
}

// Null and buttons already held are ignored. On a page that is showing, the new button gets its
// `OnShow` here, since `Show` has already copied the list it walks.
void VornDebugMenu::AddButton(std::shared_ptr<VornDebugMenuButton> newButton) {
    if (!newButton ||
        std::find(_debugMenuButtons.begin(), _debugMenuButtons.end(), newButton) != _debugMenuButtons.end())
        return;
    _debugMenuButtons.push_back(newButton);
    ++_buttonsVersion;
    RefreshButtonRect();
    if (_isShowing) newButton->OnShow();
}

// Matches by address and ignores a button the page does not hold. The erase may release the last
// owner, so `button` must not be read after it.
void VornDebugMenu::RemoveButton(const VornDebugMenuButton& button) {
    auto found = std::find_if(_debugMenuButtons.begin(), _debugMenuButtons.end(),
                              [&button](const auto& held) { return held.get() == &button; });
    if (found == _debugMenuButtons.end()) return;
    _debugMenuButtons.erase(found);
    ++_buttonsVersion;
    RefreshButtonRect();
}

void VornDebugMenu::RemoveAllButtons() {
    while (!_debugMenuButtons.empty()) RemoveButton(*_debugMenuButtons.back());
    // A page keeps a way back even when emptied. This is a new button, so pointers to the earlier
    // one no longer match.
    AddBackButton();
}

// Returns the first match in list order; passing null finds the first button that leads to no
// page.
VornDebugMenuButton* VornDebugMenu::FindButtonByNavigateTo(const VornDebugMenu* navigateToMenu) const {
    for (const auto& button : _debugMenuButtons)
        if (button->_pNavigateToOnPress().get() == navigateToMenu) return button.get();
    return nullptr;
}

// Replaces any earlier text function without calling it: the text appears at the next
// `RefreshText`, which `Show` also triggers.
void VornDebugMenu::AddInfoTextFunction(TextFunction textAreaFunction, bool addTextRefreshButton) {
    _refreshTextAreaFunction = std::move(textAreaFunction);
    if (addTextRefreshButton)
        AddButton(std::make_shared<VornDebugMenuButton>(*this, "Refresh Info", [this] { RefreshText(); }));
}

void VornDebugMenu::Show(int menuDepth) {
    // Runs before the showing flag is set, so buttons added in this hook get their `OnShow` from
    // the loop below and not from `AddButton` as well.
    OnPreShow();
    _isShowing = true;
    RecalculateSizes();
    // A copy: a label function may change the page's buttons.
    const auto buttons = _debugMenuButtons;
    for (const auto& button : buttons) button->OnShow();
    // Set after the buttons' `OnShow` but before `OnShown` and the event, which can therefore rely
    // on the new depth.
    _menuDepth = menuDepth;
    OnShown();
    _onShown.Raise(*this);
}

void VornDebugMenu::Hide() {
    _isShowing = false;
    _menuDepth = -1;
    OnHidden();
    _onHidden.Raise(*this);
}

void VornDebugMenu::RecalculateSizes() {
    _infoScrollPosition = {0, 0};
    _buttonScrollPosition = {0, 0};
    RefreshText();
    RefreshButtonRect();
}

// Without a text function the stored text is kept and only measured again. Once a function has
// supplied text, the info area stays a text area, even if that text is empty.
void VornDebugMenu::RefreshText() {
    if (_refreshTextAreaFunction) {
        _debugText = _refreshTextAreaFunction();
        _hasTextDefined = true;
    }
    // Without a manager there is no layout to size the text in; the next show sizes it.
    VornDebugMenuManager* manager = VornDebugMenuManager::_pInstance();
    if (!manager) return;
    _textContentRect = manager->_infoTextDisplayArea;
    // This width serves pages that draw their own info area; defined text replaces it with its
    // measured width.
    _textContentRect.width -= float(manager->_pScrollBarWidth()) + VornDebugMenuManager::TEXT_AREA_PADDING;
    if (_hasTextDefined && manager->_measureText) {
        const Vector2 size = manager->_measureText(_debugText, manager->_infoTextStyle);
        _textContentRect.width = size.x + 1;
        // At least three lines high: a drawer may take a lower box for a title, set in and cut at its end, and a
        // one-line value ("False") would lose its last letters.
        _textContentRect.height = std::max(size.y, 3 * manager->_infoTextStyle.size * 1.5f);
    }
}

void VornDebugMenu::RefreshButtonRect() {
    VornDebugMenuManager* manager = VornDebugMenuManager::_pInstance();
    if (!manager) return;
    // Starts from the first cell, so the rectangle is valid even while `RemoveAllButtons` has the
    // list empty.
    _buttonRect = manager->GetButtonPosition(0, this);
    for (int i = 1; i < int(_debugMenuButtons.size()); ++i)
        _buttonRect = Extensions::Combine(_buttonRect, manager->GetButtonPosition(i, this));
    _buttonRect.width -= float(manager->_pScrollBarWidth()) + VornDebugMenuManager::TEXT_AREA_PADDING;
}

std::string VornDebugMenu::GenerateButtonId() {
    return _debugMenuName + "_Button_" + std::to_string(_buttonIdGenerator._pNew());
}

int VornDebugMenu::_pColumnCount() const {
    if (_isSingleColumn) return 1;
    VornDebugMenuManager* manager = VornDebugMenuManager::_pInstance();
    return manager ? manager->_buttonColoumns : 1;
}

int VornDebugMenu::_pRowCount() const {
    VornDebugMenuManager* manager = VornDebugMenuManager::_pInstance();
    return manager ? manager->_buttonRows : 1;
}

// Calls the text function afresh instead of returning the stored text, so text given through the
// setter below is not reported here.
std::optional<std::string> VornDebugMenu::_pInfoText() const {
    if (!_refreshTextAreaFunction) return std::nullopt;
    return _refreshTextAreaFunction();
}

// Sends the text through `RefreshText` by way of a temporary function, so it is stored and
// measured like any other, then puts the page's own function back. If there is one, the next
// refresh overwrites this text; if not, the text stays.
void VornDebugMenu::_pInfoText(std::string text) {
    TextFunction kept = std::move(_refreshTextAreaFunction);
    // Refers to the local `text`, so it has to be replaced before this method returns.
    _refreshTextAreaFunction = [&text] { return text; };
    RefreshText();
    _refreshTextAreaFunction = std::move(kept);
}

void VornDebugMenu::OnImmediateGui(IDebugMenuGui& gui) {
    VornDebugMenuManager* manager = VornDebugMenuManager::_pInstance();
    if (!manager) return;
    gui.Label(manager->_menuTitleArea, _debugMenuName, manager->_titleTextStyle);
    if (VornDebugMenuManager::_pIsCollapsed()) return;
    DrawButtons(gui);
    DrawInfoText(gui);
    // Comes after drawing, so the pass uses text and size that belong together and the new text
    // shows in the next one. A collapsed page does not get this far and is not refreshed.
    if (_continuouslyRefreshInfoText) RefreshText();
}

void VornDebugMenu::DrawButtons(IDebugMenuGui& gui) {
    VornDebugMenuManager* manager = VornDebugMenuManager::_pInstance();
    if (!manager) return;
    gui.BeginScrollView(manager->_menuButtonArea, _buttonRect, _buttonScrollPosition);
    // A copy: a press may add or remove buttons, rebuild the page or leave it.
    const auto buttons = _debugMenuButtons;
    const int version = _buttonsVersion;
    int drawn = 0;
    for (; drawn < int(buttons.size()); ++drawn) {
        buttons[size_t(drawn)]->OnImmediateGui(gui, drawn);
        // After a change, the remaining copied buttons may be gone or sit in other cells, so the
        // rest of this pass is skipped. The copy keeps a button that removed itself alive until
        // its call returns.
        if (version != _buttonsVersion) break;
    }
    if (version == _buttonsVersion) {
        const int cells = _pColumnCount() * _pRowCount();
        // Fills the rest of the grid with disabled cells: 2 columns by 5 rows with 4 buttons gives
        // six, at indexes 4 to 9. More buttons than cells give none.
        for (int i = int(buttons.size()); i < cells; ++i) gui.Button(manager->GetButtonPosition(i, this), false);
    }
    gui.EndScrollView();
}

void VornDebugMenu::DrawInfoText(IDebugMenuGui& gui) {
    VornDebugMenuManager* manager = VornDebugMenuManager::_pInstance();
    if (!manager) return;
    gui.BeginScrollView(manager->_infoTextDisplayArea, _textContentRect, _infoScrollPosition);
    // Text takes precedence: once it is defined, the page's own drawing function is no longer
    // called.
    if (_hasTextDefined)
        gui.Label({0, 0, _textContentRect.width, _textContentRect.height}, _debugText, manager->_infoTextStyle);
    else if (_drawInfoAreaGUI)
        _drawInfoAreaGUI(_textContentRect, manager->_infoTextStyle);
    gui.EndScrollView();
}
