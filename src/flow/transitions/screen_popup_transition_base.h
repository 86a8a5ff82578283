#pragma once
// The full-screen cover that every far jump between screens, and every change between the front end and a round,
// passes behind. It closes over the screen, changes the game-flow state and runs an action while covered, waits
// until the new screen's content has loaded, and opens again. Two looks share this base: the card transition and
// the clouds transition.
//
//     auto* cover = ScreenPopupTransition::_pInstance();
//     cover->Configure(eGameFlowState::FRONTEND, {}, true);
//     ScreenFacade::Instance()->ShowPopupOverlay(cover);
//
// The configuration stays until the next `Configure`, so callers configure before every show. A cover configured
// while it opens again over the new screen shows once more when it has gone. The cover's clip
// calls `SetNextState` when the screen is fully covered and `EndTransition` at its end.
#include "flow/game_flow/game_flow_state.h"
#include "platform/base/enum.h"
#include "platform/scene/routine.h"
#include "ui/screens/screen_base_project.h"

#include <functional>
#include <optional>
#include <string>

class ClipPlayer;

QUIBBO_ENUM(eTransitionType, int, CARD = 0, CLOUDS = 1)

// What every transition shares, whatever its look.
class TransitionCover : public ScreenBaseProject<> {
public:
    static constexpr const char* kClip = "Transition";
    static constexpr const char* kSound = "GUI_TRANSITION";

    void Configure(std::optional<eGameFlowState> nextState, std::function<void()> midTransitionAction, bool killPopups);
    // Runs the action once the transition has gone: at once when it is not showing.
    void DoWhenHidden(std::function<void()> action);
    void SetTransitionType(eTransitionType type) { _transitionType = type; }
    eTransitionType _pTransitionType() const { return _transitionType; }
    void SetAnimSpeed(float speed);
    void PauseAnimation();
    void ResumeAnimation();
    void SetSpinnerVisible(bool visible, bool animate);
    // The clip's events.
    void SetNextState();
    void EndTransition();

    const std::optional<eGameFlowState>& _pNextState() const { return _nextState; }
    bool _pIsPaused() const { return _paused; }

protected:
    void OnShowScreen() override;
    // Plays the cover's sound, lower for the clouds.
    void PlayTransitionSound();

    // Set by the layout.
    ClipPlayer* _anim = nullptr;
    SceneObject* _spinner = nullptr;

private:
    Routine WaitForNextScreen();

    std::optional<eGameFlowState> _nextState;
    std::function<void()> _midTransitionAction;
    bool _killPopups = false;
    eTransitionType _transitionType = eTransitionType::CARD;
    float _animSpeed = 1;
    bool _paused = false;
    // Past the change: the cover opens over the new screen.
    bool _opening = false;
    bool _showAgain = false;
};

// The one registered transition of class T.
template <typename T>
class ScreenPopupTransitionBase : public TransitionCover {
public:
    static T* _pInstance() {
        T* screen = Instance().Get();
        if (screen) screen->EnsureBuilt();
        return screen;
    }
    void OnRegisterScreen() override {
        TransitionCover::OnRegisterScreen();
        Instance() = dynamic_cast<T*>(this);
    }

protected:
    void BindInstance() override {
        TransitionCover::BindInstance();
        Instance() = dynamic_cast<T*>(this);
    }

private:
    static Ref<T>& Instance() {
        static Ref<T> instance;
        return instance;
    }
};
