#pragma once
// Changes the pages of a screen: hides the current one, shows the next, then reports. The back button of a page's
// header returns to the page before it, or once to a page set with `_pForceNextPrevPanelID`.
//
//     _panelManager->ShowPanel("AVATARS", true, -1);
//     _panelManager->ShowPreviousPanel(true);
#include "platform/base/log.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "ui/panels/panel.h"
#include "ui/screens/screen_base_project.h"

#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

class PanelManager : public Component, public IOnRegisterScreen, public IOnScreenExitComplete {
public:
    void OnRegisterScreen() override;
    void OnScreenExitComplete() override;

    void ShowPanel(const std::string& panelId, bool doAnimate, int animateDirection,
                   std::function<void()> onComplete = {});
    void ShowPanel(Panel* panel, bool doAnimate, int animateDirection, std::function<void()> onComplete = {});
    void ShowPreviousPanel(bool doAnimate);

    // The last page with the id; logged when none has it.
    Panel* GetPanel(const std::string& panelId) const;
    template <typename T>
    T* GetPanel() const {
        for (auto it = _panels.rbegin(); it != _panels.rend(); ++it)
            if (auto* panel = dynamic_cast<T*>(it->Get())) return panel;
        Log::Error("Couldn't get panel of type \"{}\"", typeid(T).name());
        return nullptr;
    }

    Panel* _pCurrentPanel() const { return _currentPanel.Get(); }
    std::optional<std::string> _pPrevPanelID() const;
    bool _pIsAnimatingToPanel() const { return _isAnimatingToPanel; }
    std::optional<std::string> _pForceNextPrevPanelID;
    std::function<void()> _pOnNextShowPrevPanel;

private:
    Routine ShowPanelRoutine(Ref<Panel> panel, bool doAnimate, int animateDirection, std::function<void()> onComplete);

    std::vector<Ref<Panel>> _panels;
    Ref<Panel> _currentPanel;
    bool _isAnimatingToPanel = false;
    RoutineHandle _routineShowPanel;
};
