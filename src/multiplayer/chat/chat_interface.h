#pragma once
// The chat panel of an online screen: a button opens a panel that slides up from the bottom with two tabs, the
// phrases and the emojis the player has put on; a press on one sends it to every player of the session. A tap
// above the open panel, its hide button or the screen's exit slide it away again. Outside the online screens the
// whole interface is switched off.
#include "platform/base/enum.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "ui/screens/screen_base_project.h"

#include <optional>
#include <string>

class ChatInterfaceEmojisTab;
class ChatInterfacePhrasesTab;
class ProjectButton;
class RectTransform;
namespace theme {
class Node;
}

class ChatInterface : public Component, public IOnRegisterScreen, public IOnShowScreen, public IOnScreenExitComplete {
public:
    static constexpr float PANEL_Y_HIDDEN = -1000;
    static constexpr float PANEL_Y_SHOWING = 0;
    QUIBBO_NESTED_ENUM(eTab, int, PHRASES = 0, EMOJIS = 1)

    void OnRegisterScreen() override;
    void OnShowScreen() override;
    void OnScreenExitComplete() override;

    void OnBtnShow() { SetShowing(true, true); }
    void OnBtnHide() { SetShowing(false, true); }
    void OnBtnPhrasesTab() { SetTab(eTab::PHRASES, true); }
    void OnBtnEmojisTab() { SetTab(eTab::EMOJIS, true); }
    void SetTab(eTab tab, bool doAnimate);
    void SetShowing(bool showing, bool doAnimate);
    // Stands the panel's foot for the window, as the screen shows: at the window's foot in a landscape game, beside
    // the player's own panel, and `_uprightLift` above it where the screens lay out upright.
    void ArrangeForWindow();
    bool _pShowing() const { return _showing; }
    eTab _pTab() const { return _tab; }
    // Where the panel opened last shows on the screen, in canvas units, while any of it shows: as it slides up, stands
    // open and slides away. None once it has gone or its screen has.
    static std::optional<Rect> VisiblePanel();

    // The chat's open button at `buttonAt` (pinned to the bottom right) and its panel along the bottom of `root`,
    // `uprightLift` above the foot where the screens lay out upright (clear of what stands there), a portrait game in
    // a wide window too, and at the foot in a landscape game; its buttons' ids begin with `ids` ("CHAT" gives
    // "CHAT_SHOW", "CHAT_TAB_EMOJIS", ...).
    static ChatInterface& Build(const theme::Node& root, Vector2 buttonAt, const std::string& ids, float uprightLift);

    // --- Set by the layout ---
    Ref<RectTransform> _transPanel;
    Ref<ChatInterfacePhrasesTab> _tabPhrases;
    Ref<ChatInterfaceEmojisTab> _tabEmojis;
    Ref<ProjectButton> _btnShow;
    float _panelFrame = 0;  // the panel's height besides the rows of items of its tab
    Ref<RectTransform> _transDock;
    float _uprightLift = 0;

protected:
    void OnUpdate() override;

private:
    // The panel stands as tall as the selected tab's rows of items, one row's room when it has none.
    void FitPanelToTab();

    bool _showing = false;
    bool _pointerWasDown = false;
    eTab _tab = eTab::PHRASES;
};
