/*
 * Runs the loading screen from its arrival to its one exit. Showing it colours the background,
 * starts the spinner and carries out an exit that was asked for too early. TransitionOut either
 * stores such a request, plays the animation for the mode asked, or, when the parts that animation
 * needs are absent, reports completion at once. The flag _transitioningOut ties these together: it
 * turns away further requests until the next show clears it.
 */
#include "flow/splash/screen_loading.h"

#include "flow/player_setup/screen_player_setup.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "services/sound/sound_facade.h"
#include "ui/frame/screen_layer_background.h"
#include "ui/screens/screen_facade.h"
#include "ui/screens/screen_flow.h"

void ScreenLoading::OnNewScreensRegistered() {
    ScreenBaseProject<ScreenLoading>::OnNewScreensRegistered();
    if (auto* background = ScreenLayerBackground::_pInstance()) AddLayer(background);
}

void ScreenLoading::OnShowScreen() {
    ScreenBaseProject<ScreenLoading>::OnShowScreen();
    // Has to come before the stored exit is replayed below: storing it set this flag, and
    // TransitionOut returns at once while it is set.
    _transitioningOut = false;
    if (_canvasGroupLogo) _canvasGroupLogo->SetAlpha(1);
    if (auto* background = ScreenLayerBackground::_pInstance())
        background->SetColor(ScreenLayerBackground::eColor::YELLOW);
    if (_cgSpinner && _cgSpinner->Object().ChildCount() > 0) {
        SceneObject& wheel = _cgSpinner->Object().Child(0);
        // The turn loops without end, so one left from an earlier show would run alongside the new
        // one.
        Tweens::Kill(wheel);
        Tweens::RotateZ(wheel, -360, 1.2).SetEase(Ease::Linear).SetLoops(-1).SetUnscaled(true);
    }
    if (_pendingOut) {
        // Moved out and cleared before the call, so that a stored exit runs once and its callback
        // is not kept.
        auto [mode, onComplete] = std::move(*_pendingOut);
        _pendingOut.reset();
        TransitionOut(mode, std::move(onComplete));
    }
}

bool ScreenLoading::Coming() const {
    const ScreenFacade* facade = ScreenFacade::Instance();
    const ScreenFlow* flow = facade ? facade->_pMainScreenFlow() : nullptr;
    return flow && flow->_pIsTransitioning() && flow->_pTransitionManager()._pScreenIn() == this;
}

void ScreenLoading::OnScreenExitComplete() {
    if (_cgSpinner && _cgSpinner->Object().ChildCount() > 0) Tweens::Kill(_cgSpinner->Object().Child(0));
    ScreenBaseProject<ScreenLoading>::OnScreenExitComplete();
}

void ScreenLoading::TransitionOut(eTransitionOutMode mode, std::function<void()> onComplete) {
    if (_transitioningOut) return;
    // Asked while the splash still plays its exit: the loading screen leaves once it has come, or its logo would
    // move before it shows and then stand back where it started.
    if (!_pIsShowing() && Coming()) {
        // Set although nothing moves yet, so that a second request cannot replace the stored one.
        _transitioningOut = true;
        _pendingOut.emplace(mode, std::move(onComplete));
        return;
    }
    if (SoundFacade* sound = SoundFacade::_pInstance()) sound->PlayMusic("MUSIC_MAIN_MENUS", 0, false, false);
    if (_cgSpinner) Tweens::Fade(*_cgSpinner, 0, 0.5).SetUnscaled(true);

    ScreenPlayerSetup* setup = ScreenPlayerSetup::_pInstance();
    RectTransform* setupLogo = setup ? setup->_pTransLogo() : nullptr;
    if (mode == eTransitionOutMode::TO_PLAYER_SETUP && _rectTransLogo && setupLogo) {
        _transitioningOut = true;
        if (_txtLoading) Tweens::Fade(*_txtLoading, 0, 0.7).SetUnscaled(true);
        SceneObject& logo = _rectTransLogo->Object();
        Tweens::Scale(logo, setupLogo->Object().LocalScale(), 0.7).SetEase(Ease::InOutCubic).SetUnscaled(true);
        // The callback hangs on the logo's flight, which lasts 0.7 seconds like the scaling and
        // the text's fade; the spinner's 0.5 is over by then.
        Tweens::AnchorPosition(*_rectTransLogo, ScreenPlayerSetup::_pLogoRest(), 0.7)
            .SetEase(Ease::InOutCubic)
            .SetUnscaled(true)
            .OnComplete(std::move(onComplete));
        return;
    }
    if (mode == eTransitionOutMode::TO_ONBOARDING && _canvasGroupLogo && _txtLoading) {
        _transitioningOut = true;
        Tweens::Fade(*_txtLoading, 0, 1).SetUnscaled(true);
        Tweens::Fade(*_canvasGroupLogo, 0, 1).SetUnscaled(true).OnComplete(std::move(onComplete));
        return;
    }
    // Reached when neither animation could be played, so that the caller is not left waiting.
    if (onComplete) onComplete();
}
