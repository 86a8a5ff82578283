#include "flow/transitions/screen_popup_transition_base.h"

#include "flow/game_flow/controller_game_flow.h"
#include "platform/animation/clip.h"
#include "platform/animation/tweens.h"
#include "platform/audio/voice.h"
#include "platform/scene/scene_object.h"
#include "services/sound/sound_facade.h"
#include "ui/screens/screen_facade.h"

namespace {

// How long the new screen may load its content before the spinner shows.
constexpr double kSpinnerDelay = 1;

}  // namespace

void TransitionCover::Configure(std::optional<eGameFlowState> nextState, std::function<void()> midTransitionAction,
                                bool killPopups) {
    _nextState = nextState;
    _midTransitionAction = std::move(midTransitionAction);
    _killPopups = killPopups;
    // Asked for again while it opens over the new screen (a press on that screen as it appears): the facade drops
    // a second show of a cover that still shows, so the cover shows itself again once it has gone.
    if (_pIsShowing() && _opening && !_showAgain) {
        _showAgain = true;
        // On a later frame: the cover goes from inside its clip's last event, which would stop a clip begun there.
        DoWhenHidden([this] {
            Tweens::DelayedCall(0, [self = Ref<TransitionCover>(this)] {
                TransitionCover* cover = self.Get();
                if (!cover) return;
                cover->_showAgain = false;
                if (ScreenFacade* facade = ScreenFacade::Instance(); facade && !cover->_pIsShowing())
                    facade->ShowPopupOverlay(cover);
            }).SetUnscaled(true);
        });
    }
}

void TransitionCover::DoWhenHidden(std::function<void()> action) {
    if (!action) return;
    if (!_pIsShowing()) {
        action();
        return;
    }
    // One shot: the handler leaves before it runs, so a later transition does not run it again.
    auto id = std::make_shared<SubscriptionId>(0);
    *id = _pOnExitComplete.Subscribe(*this, [this, id, action = std::move(action)]() mutable {
        _pOnExitComplete.Unsubscribe(*id);
        auto run = std::move(action);
        run();
    });
}

void TransitionCover::SetAnimSpeed(float speed) {
    if (!_anim) return;
    _anim->SetSpeed(speed);
    _animSpeed = speed;
}

void TransitionCover::PauseAnimation() {
    _paused = true;
    if (_anim) _anim->SetSpeed(0);
}

void TransitionCover::ResumeAnimation() {
    _paused = false;
    if (_anim) _anim->SetSpeed(_animSpeed);
}

void TransitionCover::SetSpinnerVisible(bool visible, bool animate) {
    if (!_spinner) return;
    Tweens::Kill(*_spinner);
    if (animate && visible) {
        _spinner->SetActive(true);
        _spinner->SetLocalScale(0.0f);
        Tweens::Scale(*_spinner, 1, 0.35).SetEase(Ease::OutBack).SetUnscaled(true);
    } else if (animate) {
        Tweens::Scale(*_spinner, 0, 0.15).SetUnscaled(true);
    } else {
        _spinner->SetActive(visible);
        _spinner->SetLocalScale(1.0f);
    }
}

void TransitionCover::OnShowScreen() {
    ScreenBaseProject<>::OnShowScreen();
    SetSpinnerVisible(false, false);
    _paused = false;
    _opening = false;
    if (_anim) {
        _anim->SetUnscaled(true);
        _anim->Play(kClip);
    }
}

void TransitionCover::PlayTransitionSound() {
    SoundFacade* sound = SoundFacade::_pInstance();
    if (!sound) return;
    if (Voice* voice = sound->PlayOneShotSFX(kSound); voice && _transitionType == eTransitionType::CLOUDS)
        voice->SetPitch(0.7f);
}

void TransitionCover::SetNextState() {
    if (_killPopups) KillPopUps();
    if (!_nextState && !_midTransitionAction) {
        _opening = true;
        return;
    }
    PauseAnimation();
    if (_nextState && ControllerGameFlow::_pInstance()) ControllerGameFlow::_pInstance()->SetGameFlowState(*_nextState);
    if (_midTransitionAction) {
        // The action may configure this very transition again; it runs from a copy.
        auto action = _midTransitionAction;
        action();
    }
    StartRoutine(WaitForNextScreen());
}

Routine TransitionCover::WaitForNextScreen() {
    ScreenFacade* facade = ScreenFacade::Instance();
    Ref<ScreenBase<>> next(facade ? facade->_pCurrentScreen() : nullptr);
    // While the new screen is still loading (and still showing: a screen that left, or content that failed to
    // load, must not hold the cover shut).
    auto loading = [next] {
        auto* game = dynamic_cast<ScreenBaseProject<>*>(next.Get());
        return game && game->_pIsShowing() && game->_pIsLoadingAddressedAsset();
    };
    if (loading()) {
        Tween& spinner = Tweens::DelayedCall(kSpinnerDelay, [this] { SetSpinnerVisible(true, true); })
                             .SetUnscaled(true)
                             .SetTarget(*this);
        Ref<Tween> pending(&spinner);
        while (loading()) co_await NextFrame();
        if (pending) pending->Kill();
        SetSpinnerVisible(false, true);
    }
    co_await NextFrame();
    co_await NextFrame();
    _opening = true;
    ResumeAnimation();
    PlayTransitionSound();
}

void TransitionCover::EndTransition() {
    EndFlow();
}
