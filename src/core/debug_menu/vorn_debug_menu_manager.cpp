/*
 * Keeps the page registries and the one live manager in a shared state, and drives a stack whose
 * last entry is the current page. Registering only edits a list; opening the menu rebuilds the
 * main and core pages from the lists and pushes the main page. Going forward pushes and shows,
 * going back hides, pops and shows the page beneath, and emptying the stack lifts the input block.
 * Layout turns fractional areas and saved font sizes into pixels, from which buttons get their
 * cells. `Initialise` has to run before the menu is opened or sizes are recalculated.
 */
#include "core/debug_menu/vorn_debug_menu_manager.h"

#include "platform/base/log.h"
#include "platform/scene/run_local.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"

#include <algorithm>
#include <cmath>

VornDebugMenuManager::StaticState& VornDebugMenuManager::Statics() {
    static RunLocal<StaticState> state;
    return state.Get();
}

// Ignores null and a page already listed. Pages are compared by pointer, so two different pages
// may share a name.
void VornDebugMenuManager::Register(std::vector<MenuPtr>& menus, const MenuPtr& menu) {
    if (menu && std::find(menus.begin(), menus.end(), menu) == menus.end()) menus.push_back(menu);
}

// Compares with the page's present name, so a retitled page is found only under its new one. Of
// several pages with that name, the earliest registered goes.
void VornDebugMenuManager::Unregister(std::vector<MenuPtr>& menus, std::string_view menuName) {
    auto found = std::find_if(menus.begin(), menus.end(),
                              [menuName](const MenuPtr& menu) { return menu->_pName() == menuName; });
    if (found != menus.end()) menus.erase(found);
}

void VornDebugMenuManager::Unregister(std::vector<MenuPtr>& menus, const MenuPtr& menu) {
    auto found = std::find(menus.begin(), menus.end(), menu);
    if (found != menus.end()) menus.erase(found);
}

void VornDebugMenuManager::RegisterRootDebugMenu(const MenuPtr& newRootMenu) {
    Register(Statics()._rootMenus, newRootMenu);
}
void VornDebugMenuManager::UnregisterRootDebugMenu(std::string_view menuName) {
    Unregister(Statics()._rootMenus, menuName);
}
void VornDebugMenuManager::UnregisterRootDebugMenu(const MenuPtr& rootMenu) {
    Unregister(Statics()._rootMenus, rootMenu);
}
bool VornDebugMenuManager::HasRootDebugMenu(std::string_view menuName) {
    const auto& menus = Statics()._rootMenus;
    return std::any_of(menus.begin(), menus.end(),
                       [menuName](const MenuPtr& menu) { return menu->_pName() == menuName; });
}
void VornDebugMenuManager::RegisterCoreDebugMenu(const MenuPtr& newCoreMenu) {
    Register(Statics()._coreMenus, newCoreMenu);
}
void VornDebugMenuManager::UnregisterCoreDebugMenu(std::string_view menuName) {
    Unregister(Statics()._coreMenus, menuName);
}
void VornDebugMenuManager::UnregisterCoreDebugMenu(const MenuPtr& coreMenu) {
    Unregister(Statics()._coreMenus, coreMenu);
}

void VornDebugMenuManager::NavigateBack() {
    if (VornDebugMenuManager* manager = _pInstance()) manager->NavigateToPrevious();
}

bool VornDebugMenuManager::_pIsCollapsed() {
    VornDebugMenuManager* manager = _pInstance();
    return manager && manager->_isCollapsed;
}

void VornDebugMenuManager::OnCreate() {
    StaticState& state = Statics();
    if (state.instance && state.instance.Get() != this) {
        Log::Error("{}Singleton instance already exists", LOG_TAG);
        Destroy();
        return;
    }
    state.instance = this;
    Scenes::KeepAcrossScenes(Object());
}

void VornDebugMenuManager::OnStart() {
    // A refused second manager must not build pages or register another core page.
    if (_pInstance() == this) Initialise();
}

void VornDebugMenuManager::OnDestroy() {
    // The same test keeps a refused manager's destruction from clearing the live one's entry.
    if (_pInstance() == this) Statics().instance.Reset();
}

void VornDebugMenuManager::Initialise() {
    const BuiltIns& builtIns = Statics().builtIns;
    _mainMenu = builtIns.mainMenu ? builtIns.mainMenu() : nullptr;
    if (!_mainMenu) _mainMenu = std::make_shared<VornDebugMenu>("MAIN DEBUG MENU");
    _coreMenu = std::make_shared<VornDebugMenu>("CORE TECH");
    RegisterRootDebugMenu(_coreMenu);
    if (builtIns.registerCorePages) builtIns.registerCorePages();
    // The unscaled sizes are saved before the first layout, which overwrites the styles; scaling
    // from the styles themselves would compound with every screen change.
    _titleTextFontHeight = _titleTextStyle.size;
    _infoTextFontHeight = _infoTextStyle.size;
    _buttonTextFont = _buttonTextStyle.size;
    RecalculateMenuSizes();
    StaticState& state = Statics();
    state.initialised = true;
    // Raised last, so listeners find the pages, the layout and the flag ready.
    if (!state.onInitialised.Empty()) state.onInitialised.Raise();
}

void VornDebugMenuManager::OnShow() {
    // Both pages are emptied down to their back button and refilled on each opening, so pages
    // registered or removed since the last one are reflected and none is listed twice.
    _mainMenu->RemoveAllButtons();
    _coreMenu->RemoveAllButtons();
    if (Statics().builtIns.addCoreButtons) Statics().builtIns.addCoreButtons(*_mainMenu, *_coreMenu);
    for (const MenuPtr& menu : Statics()._rootMenus)
        _mainMenu->AddButton(std::make_shared<VornDebugMenuButton>(*_mainMenu, menu));
    for (const MenuPtr& menu : Statics()._coreMenus)
        _coreMenu->AddButton(std::make_shared<VornDebugMenuButton>(*_coreMenu, menu));
    NavigateTo(_mainMenu);
    if (Statics().builtIns.requestInputBlocked) Statics().builtIns.requestInputBlocked(true, *this);
    _isCollapsed = false;
}

void VornDebugMenuManager::NavigateTo(const MenuPtr& newDebugMenu) {
    if (!newDebugMenu) return;
    // Pushed before showing, because `ShowMenu` reads the page's depth from the stack: main page
    // 0, a page opened from it 1. The page beneath is not hidden.
    _navigationStack.push_back(newDebugMenu);
    ShowMenu(*newDebugMenu, false);
}

void VornDebugMenuManager::NavigateToPrevious() {
    // Back from the last page closes the menu; back with the menu closed does nothing.
    if (_navigationStack.empty()) return;
    // A copy of the pointer, so the page outlives its hiding and the pop.
    const MenuPtr top = _navigationStack.back();
    HideMenu(*top, true);
    _navigationStack.pop_back();
    if (_navigationStack.empty()) {
        if (Statics().builtIns.requestInputBlocked) Statics().builtIns.requestInputBlocked(false, *this);
        return;
    }
    const MenuPtr newTop = _navigationStack.back();
    ShowMenu(*newTop, true);
}

// Steps back one page at a time, so each page beneath is shown again before it is hidden in turn,
// and the last step lifts the input block.
void VornDebugMenuManager::ExitAllMenus() {
    while (!_navigationStack.empty()) NavigateToPrevious();
}

void VornDebugMenuManager::ShowMenu(VornDebugMenu& menu, bool /*isNavigateBack*/) {
    // A page held twice gets the depth of its first entry: with main, core, main on the stack,
    // main shows at 0. A page not on the stack gets the stack's size.
    auto first = std::find_if(_navigationStack.begin(), _navigationStack.end(),
                              [&menu](const MenuPtr& held) { return held.get() == &menu; });
    menu.Show(int(first - _navigationStack.begin()));
}

void VornDebugMenuManager::HideMenu(VornDebugMenu& menu, bool isNavigateBack) {
    // Pages are hidden only on the way back; with false the call does nothing.
    if (isNavigateBack) menu.Hide();
}

Rect VornDebugMenuManager::DecimaltoScreenRect(const Rect& r) const {
    return {r.x * _screenSize.x, r.y * _screenSize.y, r.width * _screenSize.x, r.height * _screenSize.y};
}

int VornDebugMenuManager::_pScrollBarWidth() const {
    return int(std::floor(_screenSize.y / _virtualScreenHeight * _scrollBarWidth));
}

void VornDebugMenuManager::RecalculateMenuSizes() {
    _menuTitleArea = DecimaltoScreenRect(_titleArea);
    _menuInfoDisplayArea = DecimaltoScreenRect(_infoDisplayArea);
    _menuButtonArea = DecimaltoScreenRect(_buttonArea);
    _infoTextDisplayArea = {_menuInfoDisplayArea.x + TEXT_AREA_PADDING, _menuInfoDisplayArea.y + TEXT_AREA_PADDING,
                            _menuInfoDisplayArea.width - 2 * TEXT_AREA_PADDING,
                            _menuInfoDisplayArea.height - 2 * TEXT_AREA_PADDING};
    const float scale = _screenSize.y / _virtualScreenHeight;
    // Rounded down to whole sizes: at a screen height of 1080 the scale is 1.40625, so a saved 18
    // becomes 25.
    _titleTextStyle.size = std::floor(scale * _titleTextFontHeight);
    _infoTextStyle.size = std::floor(scale * _infoTextFontHeight);
    _buttonTextStyle.size = std::floor(scale * _buttonTextFont);
    const float s = float(_pScrollBarWidth());
    _debugMenuSkin.verticalScrollbarWidth = _debugMenuSkin.verticalScrollbarThumbWidth = s;
    _debugMenuSkin.verticalSliderWidth = _debugMenuSkin.verticalSliderThumbWidth = s;
    _debugMenuSkin.horizontalScrollbarHeight = _debugMenuSkin.horizontalScrollbarThumbHeight = s;
    _debugMenuSkin.horizontalSliderHeight = _debugMenuSkin.horizontalSliderThumbHeight = s;
    // A copy: resizing a page may run its hooks.
    const auto stack = _navigationStack;
    // Pages are resized after the areas and styles are set. Only those on the stack need it, as
    // others are laid out when shown.
    for (const MenuPtr& menu : stack) menu->RecalculateSizes();
    _lastScreenWidth = _screenSize.x;
    _lastScreenHeight = _screenSize.y;
}

float VornDebugMenuManager::GetButtonWidth(const VornDebugMenu* menu) const {
    const int columns = menu ? menu->_pColumnCount() : _buttonColoumns;
    // A row of n columns has n + 1 gaps, counting both edges: six columns in 1024 pixels with
    // spacing 5 give (1024 - 35) / 6, about 164.8. The column count must not be zero.
    return (_menuButtonArea.width - _buttonSpacing * float(columns + 1)) / float(columns);
}

float VornDebugMenuManager::GetButtonHeight(const VornDebugMenu* /*menu*/) const {
    // Takes the manager's row count whatever the page holds, so a page with more rows keeps its
    // button height and its grid grows past the area.
    return (_menuButtonArea.height - _buttonSpacing * float(_buttonRows + 1)) / float(_buttonRows);
}

Rect VornDebugMenuManager::GetButtonPosition(int position, const VornDebugMenu* menu) const {
    const int columns = menu ? menu->_pColumnCount() : _buttonColoumns;
    const float width = GetButtonWidth(menu), height = GetButtonHeight(menu);
    // Fills row by row: with six columns, position 7 is column 1, row 1. At the default sizes
    // position 24 starts row 4 at y 5 + 94.75 * 4 = 384, just below the visible area.
    const int column = position % columns, row = position / columns;
    return {_buttonSpacing + (width + _buttonSpacing) * float(column),
            _buttonSpacing + (height + _buttonSpacing) * float(row), width, height};
}
