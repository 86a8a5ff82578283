#pragma once
// The pages of a screen that shows one of several at a time (the shop, the collections). A page derives from
// `Panel`, names itself by its id text and, when it has one, the page its back button returns to; a
// `PanelManager` on the screen changes pages, and a `PanelHeader` inside a page shows its title and that back
// button.
//
//     class ShopPanel_Social : public Panel {
//         std::string _pId() const override { return "SOCIAL"; }
//         std::optional<std::string> _pPrevPanelId() const override { return "STAR_SHOP"; }
//     };
//     _panelManager->ShowPanel("SOCIAL", true, -1);
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/widgets/scroll_view.h"
#include "ui/buttons/project_button.h"
#include "ui/panels/panel_header.h"
#include "ui/screens/screen_base_project.h"

#include <functional>
#include <optional>
#include <string>

class Panel : public Component, public IOnRegisterScreen, public IOnScreenExitComplete {
public:
    virtual std::string _pId() const = 0;
    // None: the page has no predecessor.
    virtual std::optional<std::string> _pPrevPanelId() const { return std::nullopt; }

    void OnRegisterScreen() override;
    void OnScreenExitComplete() override;

    // Shows or hides the page; answers the routine that animates it, none when the change was immediate.
    std::optional<RoutineHandle> SetShowing(bool showing, bool doAnimate, int animateDirection);

    // Pages animate through their own elements; a page without any shows and hides at once.
    virtual bool _pIsAnimatingOut() const { return _isAnimatingOut; }
    bool _pScrollingEnabled() const;
    void _pScrollingEnabled(bool enabled);
    PanelHeader* _pHeader() const { return _header.Get(); }
    ScrollView* _pScrollRect() const { return _scrollRect.Get(); }
    ProjectButton* _pButtonToScrollToOnNextShow() const { return _buttonToScrollToOnNextShow.Get(); }
    void _pButtonToScrollToOnNextShow(ProjectButton* button) { _buttonToScrollToOnNextShow = button; }
    bool _pDisableScrollingOnNextShowScreen() const { return _disableScrollingOnNextShowScreen; }
    void _pDisableScrollingOnNextShowScreen(bool disable) { _disableScrollingOnNextShowScreen = disable; }

    // The first game button among the page's active children that matches.
    ProjectButton* GetButton(const std::function<bool(ProjectButton&)>& predicate) const;
    // Centres the button in the page's scroll view.
    void ScrollToButton(ProjectButton* button);

protected:
    virtual void OnPreSetShowing(bool /*showing*/, bool /*doAnimate*/) {}
    virtual void OnPreShow(bool /*doAnimate*/) {}
    virtual void OnPreHide(bool /*doAnimate*/) {}
    virtual void OnShowComplete(bool /*didAnimate*/) {}
    virtual void OnHideComplete(bool /*didAnimate*/) {}

private:
    Routine AnimateIn(int direction);
    Routine AnimateOut(int direction);

    Ref<PanelHeader> _header;
    Ref<ScrollView> _scrollRect;
    Ref<ProjectButton> _buttonToScrollToOnNextShow;
    bool _disableScrollingOnNextShowScreen = false;
    bool _isAnimatingOut = false;
    bool _registered = false;
};
