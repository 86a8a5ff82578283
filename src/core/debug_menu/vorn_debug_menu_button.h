#pragma once
// A button of a developer page: it runs an action, or opens another page. Its label is fixed or comes from a text
// function read whenever the page shows.
//
//     page.AddButton(std::make_shared<VornDebugMenuButton>(page, "Reset", [] { Reset(); }));
//     page.AddButton(std::make_shared<VornDebugMenuButton>(page, otherPage));   // opens otherPage
#include "core/debug_menu/vorn_debug_menu.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class VornDebugMenuButton : public VornDebugMenu::IDpadUIButton,
                            public DpadUI::IElement,
                            public std::enable_shared_from_this<VornDebugMenuButton> {
public:
    using Action = std::function<void()>;

    VornDebugMenuButton(VornDebugMenu& parentMenu, VornDebugMenu::TextFunction getButtonText, Action onPress);
    VornDebugMenuButton(VornDebugMenu& parentMenu, std::string buttonText, Action onPress);
    VornDebugMenuButton(VornDebugMenu& parentMenu, const char* buttonText, Action onPress)
        : VornDebugMenuButton(parentMenu, std::string(buttonText), std::move(onPress)) {}
    VornDebugMenuButton(VornDebugMenu& parentMenu, std::shared_ptr<VornDebugMenu> navigateToOnPress);
    virtual ~VornDebugMenuButton() = default;

    // "{id} [{class}]".
    virtual std::string ToString() const;
    virtual void OnShow() { RefreshButtonText(); }
    void RefreshButtonText();

    // What the drawing runs when the button is pressed: its action and then its page's refresh, or else the page
    // it opens.
    void Press();
    // Draws the button on cell `buttonIndex` of its page and runs `Press` when it is pressed.
    virtual void OnImmediateGui(IDebugMenuGui& gui, int buttonIndex);

    const std::optional<std::string>& _pButtonText() const { return _buttonText; }
    const std::shared_ptr<VornDebugMenu>& _pNavigateToOnPress() const { return _navigateToOnPress; }

    VornDebugMenu* _pMenu() const override { return _parentMenu; }
    const std::string& _pButtonId() const override { return _buttonId; }
    void SetRect(const Rect& rect) override { _buttonRect = rect; }
    DpadUI::IScreen* _pScreen() const override { return _parentMenu; }
    Rect _pRect() const override { return _buttonRect; }
    int _pDepth() const override { return 0; }
    bool _pIsVisible() const override { return true; }
    void RefreshRect() override {}
    void OnGainedFocus() override {}
    void OnLostFocus() override {}

    // A part of a button that directional-pad navigation can focus on its own.
    class DpadUINestedButton : public VornDebugMenu::IDpadUIButton, public DpadUI::IElement {
    public:
        DpadUINestedButton(VornDebugMenuButton& parentButton, const std::string& nestedId)
            : _parentButton(&parentButton), _buttonId(parentButton._pButtonId() + "_" + nestedId) {}
        VornDebugMenu* _pMenu() const override { return _parentButton->_pMenu(); }
        const std::string& _pButtonId() const override { return _buttonId; }
        void SetRect(const Rect& rect) override { _rect = rect; }
        DpadUI::IScreen* _pScreen() const override { return _parentButton->_pMenu(); }
        Rect _pRect() const override { return _rect; }
        int _pDepth() const override { return 0; }
        bool _pIsVisible() const override { return true; }
        void RefreshRect() override {}
        void OnGainedFocus() override {}
        void OnLostFocus() override {}

    private:
        VornDebugMenuButton* _parentButton;
        std::string _buttonId;
        Rect _rect;
    };

private:
    VornDebugMenu* _parentMenu;
    std::string _buttonId;
    std::optional<std::string> _buttonText;
    VornDebugMenu::TextFunction _getButtonText;
    Action _onPress;
    std::shared_ptr<VornDebugMenu> _navigateToOnPress;
    Rect _buttonRect;
};
