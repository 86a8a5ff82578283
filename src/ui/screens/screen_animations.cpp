/*
 * Implements two tweeners that a screen starts and then polls, and a helper that ends a tween when
 * a named state is left. Both tweeners keep the direction last begun in `_animState`, and answer
 * that they are tweening only while that direction matches and something still plays.
 * ScreenAnimations takes that from its clip player alone, while ScreenAnimator also waits for its
 * state machine to enter a state.
 */
#include "ui/screens/screen_animations.h"

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"

// --- ScreenAnimations ---

void ScreenAnimations::OnCreate() {
    _animation = GetComponent<ClipPlayer>();
    ClipPlayer* player = _animation.Get();
    // The player has no clip that plays by itself; the clips given whole join its own.
    if (!player) return;
    // A clip the player already has under the same name is kept, and since clips are played by
    // name, that one is used.
    for (const Clip* clip : {_showScreenAnimClip, _exitScreenAnimClip})
        if (clip && !player->HasClip(clip->name)) player->AddClip(*clip);
}

// The end of the clip is not recorded: `_animState` stays SHOW and this turns false because the
// player has stopped.
bool ScreenAnimations::_pIsTweeningIn() const {
    const ClipPlayer* player = _animation.Get();
    return _animState == EAnimState::SHOW && player && player->IsPlaying();
}

bool ScreenAnimations::_pIsTweeningOut() const {
    const ClipPlayer* player = _animation.Get();
    return _animState == EAnimState::EXIT && player && player->IsPlaying();
}

// With no player the state is still set but the tween never counts as running, so a screen waiting
// on it is not held up.
void ScreenAnimations::BeginAutoTweenIn() {
    _animState = EAnimState::SHOW;
    if (ClipPlayer* player = _animation.Get())
        player->Play(_showScreenAnimClip ? _showScreenAnimClip->name : _showScreenAnimID);
}

void ScreenAnimations::BeginAutoTweenOut() {
    _animState = EAnimState::EXIT;
    if (ClipPlayer* player = _animation.Get())
        player->Play(_exitScreenAnimClip ? _exitScreenAnimClip->name : _exitScreenAnimID);
}

void ScreenAnimations::ForceEndTween() {
    _animState = EAnimState::NULL_;
    if (ClipPlayer* player = _animation.Get()) player->Stop();
}

// --- ScreenAnimator ---

void ScreenAnimator::OnCreate() {
    _animator = GetComponent<Animator>();
    if (Animator* animator = _animator.Get())
        animator->_OnStateEntered.Subscribe(*this, [this](const std::string&) { _awaitingState = false; });
    if (ClipPlayer* player = GetComponent<ClipPlayer>()) {
        player->On("ANIM_EVENT_EndTweenIn", [this] { ANIM_EVENT_EndTweenIn(); });
        player->On("ANIM_EVENT_EndTweenOut", [this] { ANIM_EVENT_EndTweenOut(); });
    }
}

// `_awaitingState` bridges the gap between setting the parameter and entering a state. Without it,
// a poll in that gap could find no clip playing and end the tween before it began.
bool ScreenAnimator::InTransition() const {
    const Animator* animator = _animator.Get();
    if (!animator) return false;
    if (_awaitingState) return true;
    const ClipPlayer* player = animator->GetComponent<ClipPlayer>();
    return player && player->IsPlaying();
}

void ScreenAnimator::BeginAutoTweenIn() {
    _animState = EAnimState::SHOW;
    // Raised before SetBool, so that a state entered inside that call can still clear it.
    _awaitingState = true;
    if (Animator* animator = _animator.Get()) animator->SetBool("SHOW", true);
}

void ScreenAnimator::BeginAutoTweenOut() {
    _animState = EAnimState::EXIT;
    _awaitingState = true;
    if (Animator* animator = _animator.Get()) animator->SetBool("SHOW", false);
}

// An end event of the show that arrives after the exit has begun finds EXIT and changes nothing.
void ScreenAnimator::ANIM_EVENT_EndTweenIn() {
    if (_animState == EAnimState::SHOW) _animState = EAnimState::NULL_;
}

void ScreenAnimator::ANIM_EVENT_EndTweenOut() {
    if (_animState == EAnimState::EXIT) _animState = EAnimState::NULL_;
}

// --- ScreenAnimatorStateBehaviour ---

void ScreenAnimatorStateBehaviour::OnCreate() {
    if (Animator* animator = GetComponent<Animator>())
        animator->_OnStateExited.Subscribe(*this, [this](const std::string& state) {
            if (state == _stateName) OnStateExited();
        });
}

void ScreenAnimatorStateBehaviour::OnStateExited() {
    ScreenAnimator* screenAnimator = GetComponent<ScreenAnimator>();
    if (!screenAnimator) {
        Log::Error("[ScreenAnimatorStateBehaviour] Expected ScreenAnimator component");
        return;
    }
    const auto state = screenAnimator->_pAnimState();
    // Leaving the show state because an exit began must not end that exit: the state is already
    // EXIT by then, so a TWEEN_IN behaviour does not match.
    if ((_animationType == EAnimationType::TWEEN_IN && state == ScreenAnimator::EAnimState::SHOW) ||
        (_animationType == EAnimationType::TWEEN_OUT && state == ScreenAnimator::EAnimState::EXIT))
        screenAnimator->_pAnimState(ScreenAnimator::EAnimState::NULL_);
}
