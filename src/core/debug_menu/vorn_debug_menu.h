#pragma once
// A page of the developer menu: a title, a grid of buttons and an info area that shows a text or a custom view.
// Every subsystem builds its own pages and registers them with `VornDebugMenuManager`, which works before any
// manager exists:
//
//     auto page = std::make_shared<VornDebugMenu>("PLAYER PREFS FACADE");
//     page->AddInfoTextFunction([] { return Describe(); }, true);          // adds "Refresh Info" too
//     page->AddButton(std::make_shared<VornDebugMenuButton>(*page, "Clear", [] { Clear(); }));
//     VornDebugMenuManager::RegisterCoreDebugMenu(page);
//
// A page starts with one button, its back button. Pages are laid out when shown, when their buttons change and
// when the manager's layout changes; nothing happens per frame. The developer tools draw a page by calling its
// `OnImmediateGui` with their GUI.
#include "core/debug_menu/debug_menu_gui.h"
#include "core/debug_menu/dpad_ui.h"
#include "core/events/job_counter.h"
#include "platform/base/event.h"
#include "platform/base/math.h"
#include "platform/graphics/text_layout.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class VornDebugMenuButton;

class VornDebugMenu : public DpadUI::IScreen {
public:
    using TextFunction = std::function<std::string()>;
    // Draws a custom info area into the rectangle, in the info text style.
    using DDrawInfoAreaGUI = std::function<void(const Rect& area, const TextStyle& style)>;

    // A button as the page lays it out for directional-pad navigation.
    class IDpadUIButton {
    public:
        virtual ~IDpadUIButton() = default;
        virtual VornDebugMenu* _pMenu() const = 0;
        virtual const std::string& _pButtonId() const = 0;
        virtual void SetRect(const Rect& rect) = 0;
    };

    // Info texts end their lines with this.
    static constexpr const char* NEW_LINE = "\n\r";
    static constexpr const char* TAB = "\t";
    static constexpr const char* DOUBLE_TAB = "\t\t";

    explicit VornDebugMenu(std::string menuName, bool continuouslyRefreshInfoText = false,
                           TextFunction getButtonText = {});
    ~VornDebugMenu() override;
    VornDebugMenu(const VornDebugMenu&) = delete;
    VornDebugMenu& operator=(const VornDebugMenu&) = delete;

    const std::string& _pName() const { return _debugMenuName; }
    // A page that shows where it is (the scene browser) retitles itself; the ids of its buttons made before keep
    // the old name.
    void SetMenuName(std::string menuName) { _debugMenuName = std::move(menuName); }
    const std::vector<std::shared_ptr<VornDebugMenuButton>>& _pButtons() const { return _debugMenuButtons; }

    // Appends the button unless the page holds it already; shown at once when the page is showing.
    void AddButton(std::shared_ptr<VornDebugMenuButton> newButton);
    void RemoveButton(const VornDebugMenuButton& button);
    // Leaves only a new back button.
    void RemoveAllButtons();
    VornDebugMenuButton* FindButtonByNavigateTo(const VornDebugMenu* navigateToMenu) const;
    void AddInfoTextFunction(TextFunction textAreaFunction, bool addTextRefreshButton);
    void AddInfoAreaFunction(DDrawInfoAreaGUI drawInfoAreaGUI) { _drawInfoAreaGUI = std::move(drawInfoAreaGUI); }

    void Show(int menuDepth);
    void Hide();
    virtual void RecalculateSizes();
    virtual void RefreshText();
    void RefreshButtonRect();
    std::string GenerateButtonId();

    // Draws the page: its title, then (unless the menu is collapsed) its buttons and its info area. A press may
    // change the page's buttons, or the page shown; the buttons after it wait for the next pass.
    virtual void OnImmediateGui(IDebugMenuGui& gui);

    bool _pIsSingleColumn() const { return _isSingleColumn; }
    void _pIsSingleColumn(bool value) { _isSingleColumn = value; }
    int _pColumnCount() const;
    int _pRowCount() const;
    bool _pIsShowing() const { return _isShowing; }
    // The info function's text now; none without a function.
    std::optional<std::string> _pInfoText() const;
    // Shows a one-off text until the next refresh.
    void _pInfoText(std::string text);
    bool _pContinuouslyRefreshInfoText() const { return _continuouslyRefreshInfoText; }
    void _pContinuouslyRefreshInfoText(bool value) { _continuouslyRefreshInfoText = value; }
    const TextFunction& _pGetButtonText() const { return _getButtonText; }
    void _pGetButtonText(TextFunction value) { _getButtonText = std::move(value); }
    const std::optional<std::string>& _pOverrideBackButtonText() const { return _overrideBackButtonText; }
    void _pOverrideBackButtonText(std::optional<std::string> value) { _overrideBackButtonText = std::move(value); }
    std::string _pButtonText() const { return _getButtonText ? _getButtonText() : _debugMenuName; }
    std::string _pBackButtonText() const;

    // What the drawing reads.
    const std::string& _pDebugText() const { return _debugText; }
    bool _pHasTextDefined() const { return _hasTextDefined; }
    const Rect& _pTextContentRect() const { return _textContentRect; }
    const Rect& _pButtonRect() const { return _buttonRect; }
    const DDrawInfoAreaGUI& _pDrawInfoAreaGUI() const { return _drawInfoAreaGUI; }
    Vector2 _infoScrollPosition{0, 0};
    Vector2 _buttonScrollPosition{0, 0};

    Event<VornDebugMenu&> _onShown;
    Event<VornDebugMenu&> _onHidden;

    // Directional-pad navigation: a page offers no elements of its own.
    int _pElementCount() const override { return 0; }
    DpadUI::IElement* GetElement(int) override { return nullptr; }
    DpadUI::IElement* _pInitialFocusElement() override { return nullptr; }
    int _pDepth() const override { return _menuDepth; }
    bool _pIsBlocking() const override { return true; }
    bool _pIsScrollingHorizontal() const override { return false; }
    bool _pIsScrollingVertical() const override { return true; }
    bool GetBlockingElementDepth(int& depth) const override {
        depth = -1;
        return false;
    }
    void OnElementGainedFocus(DpadUI::IElement&) override {}
    void OnElementLostFocus(DpadUI::IElement&) override {}
    void OnRenderDpadUIButton(IDpadUIButton&, const Rect&) {}
    void OnRemoveDpadUIButton(IDpadUIButton&) {}

protected:
    virtual void OnPreShow() {}
    virtual void OnShown() {}
    virtual void OnHidden() {}
    virtual void DrawButtons(IDebugMenuGui& gui);
    virtual void DrawInfoText(IDebugMenuGui& gui);

private:
    void AddBackButton();

    std::string _debugMenuName;
    std::vector<std::shared_ptr<VornDebugMenuButton>> _debugMenuButtons;
    // Counts changes of the button list, so that a pass notices that a press changed it.
    int _buttonsVersion = 0;
    SimpleIntegerIdGenerator _buttonIdGenerator;
    TextFunction _refreshTextAreaFunction;
    DDrawInfoAreaGUI _drawInfoAreaGUI;
    std::string _debugText;
    bool _hasTextDefined = false;
    Rect _textContentRect;
    Rect _buttonRect;
    bool _isShowing = false;
    bool _isSingleColumn = false;
    bool _continuouslyRefreshInfoText = false;
    TextFunction _getButtonText;
    std::optional<std::string> _overrideBackButtonText;
    int _menuDepth = -1;
};
