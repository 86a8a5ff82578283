#pragma once
// The loading screen: the logo, a spinner and "Loading…" over the yellow menu background while the start-up steps
// run. It leaves once, as the game-flow controller asks: fading out before the onboarding round, or flying its
// logo to where the player-setup screen has its own.
#include "platform/base/enum.h"
#include "ui/screens/screen_base_project.h"

#include <functional>
#include <optional>
#include <utility>

class CanvasGroup;
class Label;
class RectTransform;

class ScreenLoading : public ScreenBaseProject<ScreenLoading> {
public:
    QUIBBO_NESTED_ENUM(eTransitionOutMode, int, TO_ONBOARDING = 0, TO_PLAYER_SETUP = 1)

    // Leaves in that mode and then calls `onComplete`; a second call while leaving does nothing at all. Asked
    // while the loading screen is still on its way in, it leaves once it has shown.
    void TransitionOut(eTransitionOutMode mode, std::function<void()> onComplete);
    bool _pTransitioningOut() const { return _transitioningOut; }

    void BuildLayout();

protected:
    void OnNewScreensRegistered() override;
    void OnShowScreen() override;
    void OnScreenExitComplete() override;

private:
    RectTransform* _rectTransLogo = nullptr;
    CanvasGroup* _canvasGroupLogo = nullptr;
    Label* _txtLoading = nullptr;
    CanvasGroup* _cgSpinner = nullptr;
    bool _transitioningOut = false;
    // A leave asked for before the screen showed.
    std::optional<std::pair<eTransitionOutMode, std::function<void()>>> _pendingOut;

    // The main flow is bringing this screen in.
    bool Coming() const;
};
