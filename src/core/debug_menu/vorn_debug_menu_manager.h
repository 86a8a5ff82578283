#pragma once
// The developer menu: its layout, its navigation stack and two registries that outlive any manager, the root
// pages (listed on "MAIN DEBUG MENU") and the core pages (listed on "CORE TECH").
//
//     VornDebugMenuManager::RegisterRootDebugMenu(page);            // at any time, with or without a manager
//     if (auto* menu = VornDebugMenuManager::_pInstance()) menu->NavigateTo(page);
//
// One manager lives on a scene object kept across loads; a second one is refused. It initialises before its first
// frame and then does nothing per frame: the developer tools draw the pages, set `_screenSize` and
// `_measureText`, and call `RecalculateMenuSizes()` when the screen changes.
#include "core/debug_menu/vorn_debug_menu.h"
#include "core/debug_menu/vorn_debug_menu_button.h"
#include "platform/base/event.h"
#include "platform/base/math.h"
#include "platform/graphics/text_layout.h"
#include "platform/scene/component.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class VornDebugMenuManager : public Component {
public:
    using MenuPtr = std::shared_ptr<VornDebugMenu>;
    static constexpr const char* LOG_TAG = "[VornDebugMenuManager] ";
    static constexpr float TEXT_AREA_PADDING = 5;

    // The fixed sizes of the drawing's scroll bars and sliders, in pixels.
    struct Skin {
        float verticalScrollbarWidth = 0, verticalScrollbarThumbWidth = 0;
        float verticalSliderWidth = 0, verticalSliderThumbWidth = 0;
        float horizontalScrollbarHeight = 0, horizontalScrollbarThumbHeight = 0;
        float horizontalSliderHeight = 0, horizontalSliderThumbHeight = 0;
    };

    // --- Registries and static access ---
    static void RegisterRootDebugMenu(const MenuPtr& newRootMenu);
    static void UnregisterRootDebugMenu(std::string_view menuName);
    static void UnregisterRootDebugMenu(const MenuPtr& rootMenu);
    static bool HasRootDebugMenu(std::string_view menuName);
    static void RegisterCoreDebugMenu(const MenuPtr& newCoreMenu);
    static void UnregisterCoreDebugMenu(std::string_view menuName);
    static void UnregisterCoreDebugMenu(const MenuPtr& coreMenu);
    static const std::vector<MenuPtr>& _pRootMenus() { return Statics()._rootMenus; }
    static const std::vector<MenuPtr>& _pCoreMenus() { return Statics()._coreMenus; }
    // The live manager's NavigateToPrevious; nothing without one, or when no page shows.
    static void NavigateBack();
    static VornDebugMenuManager* _pInstance() { return Statics().instance.Get(); }
    static bool _pIsInitialised() { return Statics().initialised; }
    static Event<>& _OnInitialised() { return Statics().onInitialised; }
    static bool _pIsCollapsed();

    // --- Settings, which the scene or the developer tools give ---
    float _virtualScreenHeight = 768;
    Rect _titleArea{0.0f, 0.0f, 1.0f, 0.08f};
    Rect _infoDisplayArea{0.0f, 0.08f, 1.0f, 0.42f};
    Rect _buttonArea{0.0f, 0.5f, 1.0f, 0.5f};
    int _buttonColoumns = 6;
    int _buttonRows = 4;
    float _holdTimeToShowMenu = 1;
    float _buttonSpacing = 5;
    float _scrollBarWidth = 20;
    TextStyle _titleTextStyle{.size = 28};
    TextStyle _infoTextStyle{.size = 18};
    TextStyle _buttonTextStyle{.size = 18};
    Skin _debugMenuSkin;
    // The screen in the drawing's pixels.
    Vector2 _screenSize{1024, 768};
    // The size of a text in a style, as the drawing measures it; without it info texts keep the area's size.
    std::function<Vector2(std::string_view text, const TextStyle& style)> _measureText;

    // --- Navigation ---
    void NavigateTo(const MenuPtr& newDebugMenu);
    void NavigateToPrevious();
    void ExitAllMenus();
    void ShowMenu(VornDebugMenu& menu, bool isNavigateBack);
    void HideMenu(VornDebugMenu& menu, bool isNavigateBack);
    bool _pIsShowing() const { return !_navigationStack.empty(); }
    const std::vector<MenuPtr>& _pNavigationStack() const { return _navigationStack; }
    const MenuPtr& _pMainMenu() const { return _mainMenu; }
    const MenuPtr& _pCoreMenu() const { return _coreMenu; }

    // --- Layout, in screen pixels ---
    void RecalculateMenuSizes();
    Rect DecimaltoScreenRect(const Rect& decimalRect) const;
    // The cell of button `position` in the button grid's own coordinates; `menu` none: the defaults.
    Rect GetButtonPosition(int position, const VornDebugMenu* menu) const;
    float GetButtonWidth(const VornDebugMenu* menu) const;
    float GetButtonHeight(const VornDebugMenu* menu) const;
    int _pButtonColumnCountDefault() const { return _buttonColoumns; }
    int _pButtonRowCountDefault() const { return _buttonRows; }
    float _pVirtualSizeScale() const { return _screenSize.y / _virtualScreenHeight; }
    int _pScrollBarWidth() const;
    Rect _menuTitleArea, _menuInfoDisplayArea, _menuButtonArea;
    Rect _infoTextDisplayArea;
    float _titleTextFontHeight = -1, _infoTextFontHeight = -1, _buttonTextFont = -1;
    float _lastScreenWidth = -1, _lastScreenHeight = -1;
    float _menuTimer = 0;
    bool _isCollapsed = false;

    // Builds the built-in pages and the layout; the live manager runs it before its first frame.
    void Initialise();
    // What the developer tools add to the manager: the main page, the built-in core pages (registered in order
    // after those registered before), and the buttons that opening the menu puts on "CORE TECH" ahead of the
    // registered pages, and the block on the game's input while the menu shows. Without them the main page is a
    // plain page, there are no built-in pages and nothing is blocked.
    struct BuiltIns {
        std::function<MenuPtr()> mainMenu;
        std::function<void()> registerCorePages;
        std::function<void(VornDebugMenu& mainMenu, VornDebugMenu& coreMenu)> addCoreButtons;
        // Asks, with the manager as requester, that the game's interface take no input while the menu shows.
        std::function<void(bool wantBlocked, const Tracked& requester)> requestInputBlocked;
    };
    static void SetBuiltIns(BuiltIns builtIns) { Statics().builtIns = std::move(builtIns); }
    // Opens the menu on its main page, listing the registered pages.
    void OnShow();

    void OnRenderDpadUIButton(VornDebugMenu::IDpadUIButton&, const Rect&) {}
    void OnDpadUIButtonsChanged(VornDebugMenu&) {}
    bool IsDpadUIButtonPressed(VornDebugMenu::IDpadUIButton&) const { return false; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    struct StaticState {
        Ref<VornDebugMenuManager> instance;
        std::vector<MenuPtr> _rootMenus;
        std::vector<MenuPtr> _coreMenus;
        bool initialised = false;
        Event<> onInitialised;
        BuiltIns builtIns;
    };
    // The registries, the instance and the flag belong to the engine's run.
    static StaticState& Statics();
    static void Register(std::vector<MenuPtr>& menus, const MenuPtr& menu);
    static void Unregister(std::vector<MenuPtr>& menus, std::string_view menuName);
    static void Unregister(std::vector<MenuPtr>& menus, const MenuPtr& menu);

    MenuPtr _mainMenu;
    MenuPtr _coreMenu;
    std::vector<MenuPtr> _navigationStack;
};
