/*
 * Switches a screen between panels through one routine, so a new request replaces the one in
 * progress. OnRegisterScreen must collect the panels before a lookup by id or type can find them.
 * ShowPanelRoutine moves _currentPanel and _isAnimatingToPanel along with the animation, and
 * ShowPreviousPanel reads both to decide whether and where to go back.
 */
#include "ui/panels/panel_manager.h"

#include "platform/scene/scene_object.h"

void PanelManager::OnRegisterScreen() {
    _panels.clear();
    for (Panel* panel : Object().GetComponentsInChildren<Panel>(true)) _panels.emplace_back(panel);
    for (const Ref<Panel>& panel : _panels)
        if (panel && panel->Object().IsActiveSelf()) panel->SetShowing(false, false, 1);
}

void PanelManager::OnScreenExitComplete() {
    // A stopped routine never reaches the line that clears this flag. Left set, it would make
    // ShowPreviousPanel ignore its calls.
    _isAnimatingToPanel = false;
    StopRoutine(_routineShowPanel);
    if (Panel* current = _currentPanel.Get()) current->SetShowing(false, false, 1);
    _currentPanel = nullptr;
}

Panel* PanelManager::GetPanel(const std::string& panelId) const {
    for (auto it = _panels.rbegin(); it != _panels.rend(); ++it)
        if (*it && (*it)->_pId() == panelId) return it->Get();
    Log::Error("Couldn't get panel with id \"{}\"", panelId);
    return nullptr;
}

std::optional<std::string> PanelManager::_pPrevPanelID() const {
    if (_pForceNextPrevPanelID) return _pForceNextPrevPanelID;
    if (Panel* current = _currentPanel.Get()) return current->_pPrevPanelId();
    return std::nullopt;
}

void PanelManager::ShowPanel(const std::string& panelId, bool doAnimate, int animateDirection,
                             std::function<void()> onComplete) {
    ShowPanel(GetPanel(panelId), doAnimate, animateDirection, std::move(onComplete));
}

void PanelManager::ShowPanel(Panel* panel, bool doAnimate, int animateDirection, std::function<void()> onComplete) {
    StopRoutine(_routineShowPanel);
    _routineShowPanel = StartRoutine(ShowPanelRoutine(Ref<Panel>(panel), doAnimate, animateDirection, onComplete));
    // The forced id and its callback last for one switch, and a direct ShowPanel uses them up too.
    // ShowPreviousPanel has already read the id and passed a copy of the callback.
    _pForceNextPrevPanelID.reset();
    _pOnNextShowPrevPanel = nullptr;
}

void PanelManager::ShowPreviousPanel(bool doAnimate) {
    const std::optional<std::string> previous = _pPrevPanelID();
    if (!previous || _isAnimatingToPanel) return;
    ShowPanel(GetPanel(*previous), doAnimate, 1, _pOnNextShowPrevPanel);
}

Routine PanelManager::ShowPanelRoutine(Ref<Panel> panel, bool doAnimate, int animateDirection,
                                       std::function<void()> onComplete) {
    _isAnimatingToPanel = true;
    if (Panel* current = _currentPanel.Get()) {
        std::optional<RoutineHandle> hiding = current->SetShowing(false, doAnimate, animateDirection);
        if (hiding)
            co_await *hiding;
        else
            co_await NextFrame();
    }
    // Changed only after the old panel has hidden, so a switch interrupted earlier still knows
    // which panel to hide. A null panel leaves the screen with no current one.
    _currentPanel = panel;
    if (Panel* next = panel.Get()) {
        std::optional<RoutineHandle> showing = next->SetShowing(true, doAnimate, animateDirection);
        if (showing)
            co_await *showing;
        else
            co_await NextFrame();
    }
    // Cleared before the callback, so onComplete already sees the switch as finished.
    _isAnimatingToPanel = false;
    if (onComplete) onComplete();
}
