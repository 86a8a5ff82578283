#pragma once
// The framework's two screen tweeners, placed anywhere in a screen's hierarchy.
//
// `ScreenAnimations` plays a show clip and an exit clip on the clip player of its own object:
//
//     auto& player = panel.AddComponent<ClipPlayer>();
//     player.AddClip(PopIn());  player.AddClip(PopOut());
//     auto& animations = panel.AddComponent<ScreenAnimations>();
//     animations._showScreenAnimID = "PopIn";  animations._exitScreenAnimID = "PopOut";
//
// `ScreenAnimator` drives a state machine on its own object through its boolean parameter "SHOW". Its tween ends
// when the state it entered has played, at an end event (`ANIM_EVENT_EndTweenIn`, `ANIM_EVENT_EndTweenOut`, which
// clips fire by name), or when a state carrying a `ScreenAnimatorStateBehaviour` is left.
#include "platform/animation/clip.h"
#include "platform/base/enum.h"
#include "platform/scene/component.h"
#include "ui/screens/screen_tweener.h"

#include <string>

class ScreenAnimations : public Component, public IScreenTweener {
public:
    QUIBBO_NESTED_ENUM(EAnimState, int, NULL_ = 0, SHOW = 1, EXIT = 2)

    std::string _showScreenAnimID;
    std::string _exitScreenAnimID;
    // A clip given whole takes the place of the id; it is added to the player when the tweener is created.
    const Clip* _showScreenAnimClip = nullptr;
    const Clip* _exitScreenAnimClip = nullptr;
    bool _isShowScreenAnimBlocking = true;
    bool _isExitScreenAnimBlocking = true;

    bool _pIsAutoTweenIn() const override { return !_showScreenAnimID.empty() || _showScreenAnimClip; }
    bool _pIsAutoTweenOut() const override { return !_exitScreenAnimID.empty() || _exitScreenAnimClip; }
    bool _pIsAutoTweenInBlocking() const override { return _isShowScreenAnimBlocking; }
    bool _pIsAutoTweenOutBlocking() const override { return _isExitScreenAnimBlocking; }
    bool _pIsTweeningIn() const override;
    bool _pIsTweeningOut() const override;
    void BeginAutoTweenIn() override;
    void BeginAutoTweenOut() override;
    void ForceEndTween() override;

protected:
    void OnCreate() override;

private:
    Ref<ClipPlayer> _animation;
    EAnimState _animState = EAnimState::NULL_;
};

class ScreenAnimator : public Component, public IScreenTweener {
public:
    QUIBBO_NESTED_ENUM(EAnimState, int, NULL_ = 0, SHOW = 1, EXIT = 2)

    bool _isAutoTweenIn = false;
    bool _isAutoTweenOut = false;
    bool _isAutoTweenInBlocking = false;
    bool _isAutoTweenOutBlocking = false;

    bool _pIsAutoTweenIn() const override { return _isAutoTweenIn; }
    bool _pIsAutoTweenOut() const override { return _isAutoTweenOut; }
    bool _pIsAutoTweenInBlocking() const override { return _isAutoTweenInBlocking; }
    bool _pIsAutoTweenOutBlocking() const override { return _isAutoTweenOutBlocking; }
    bool _pIsTweeningIn() const override { return _animState == EAnimState::SHOW && InTransition(); }
    bool _pIsTweeningOut() const override { return _animState == EAnimState::EXIT && InTransition(); }
    void BeginAutoTweenIn() override;
    void BeginAutoTweenOut() override;
    void ForceEndTween() override { _animState = EAnimState::NULL_; }

    void ANIM_EVENT_EndTweenIn();
    void ANIM_EVENT_EndTweenOut();
    EAnimState _pAnimState() const { return _animState; }
    void _pAnimState(EAnimState state) { _animState = state; }

protected:
    void OnCreate() override;

private:
    // The state machine is changing state: the parameter was set and no state has been entered since, or the
    // state entered still plays its clip.
    bool InTransition() const;

    Ref<Animator> _animator;
    EAnimState _animState = EAnimState::NULL_;
    bool _awaitingState = false;
};

// Told when its state of the state machine on its object is left; ends the matching tween of the ScreenAnimator.
class ScreenAnimatorStateBehaviour : public Component {
public:
    QUIBBO_NESTED_ENUM(EAnimationType, int, NULL_ = 0, TWEEN_IN = 1, TWEEN_OUT = 2)

    std::string _stateName;
    EAnimationType _animationType = EAnimationType::NULL_;

protected:
    void OnCreate() override;

private:
    void OnStateExited();
};
