// A game popup's own animation: in and out along curves over unscaled time, its alpha eased with it, so that
// popups move while the game is paused.
#include "core/extensions/extension_methods_scene.h"
#include "core/maths/easing.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/rect_transform.h"
#include "ui/screens/screen_base_project.h"
#include "ui/screens/ui_sounds.h"

#include <algorithm>

// Sets only the direction and the sound; PopupUpdate does the moving on later updates. Clearing
// _popupOut stops a closing that is under way.
void ScreenBaseProject<>::AnimatePopupIn() {
    _popupIn = true;
    _popupOut = false;
    if (!_popupInSfxGroup.empty() && UiSounds::Exists()) UiSounds::PlayOneShotSFX(_popupInSfxGroup, 0.15f);
}

void ScreenBaseProject<>::ClosePopup(Callback action) {
    // A repeated close is ignored together with its action, so the first caller's action is kept.
    if (_popupOut) return;
    _popupTimer = 0;
    _popupIn = false;
    _popupOut = true;
    _popupOutEndAction = std::move(action);
    // A closing popup takes presses only while it can still be seen, as any group does.
    if (CanvasGroup* group = _canvasGroupPopup.Get()) group->SetBlocksRaycastsWhenClear(false);
    if (!_popupOutSfxGroup.empty() && UiSounds::Exists())
        UiSounds::PlayOneShotSFX(_popupOutSfxGroup, _popupOutDelayTime);
}

// The two parts are independent: without a rectangle, or with NONE, the popup still fades.
void ScreenBaseProject<>::ApplyPopupPose(float value, ePopupMovement movement, float alpha) {
    if (RectTransform* rect = _rectPopup.Get()) {
        switch (movement) {
            case ePopupMovement::SCALE: rect->Object().SetLocalScale(value); break;
            case ePopupMovement::X_POSITION: ExtensionMethods::SetAnchoredPosition(*rect, value, {}); break;
            case ePopupMovement::Y_POSITION: ExtensionMethods::SetAnchoredPosition(*rect, {}, value); break;
            case ePopupMovement::NONE: break;
        }
    }
    if (CanvasGroup* group = _canvasGroupPopup.Get()) group->SetAlpha(alpha);
}

void ScreenBaseProject<>::PopupUpdate() {
    const float dt = Time::UnscaledDelta();
    if (_popupIn) {
        // The reciprocal turns elapsed time into progress: at 4, a timer of 0.1 gives 0.4. The
        // clamp makes a late frame land exactly on 1, the end pose.
        const float t = std::clamp(_popupTimer * _popupInTimeReciprocal, 0.0f, 1.0f);
        ApplyPopupPose(_animCurvePopupIn.Evaluate(t), _popupInMovement,
                       Easing::Ease(Easing::EaseType::EaseInOut, t, 1, 0, 1));
        if (t >= 1) {
            _popupIn = false;
            return;
        }
        _popupTimer += dt;
    } else if (_popupOut) {
        _popupOutDelayCount += dt;
        // From a count of zero, a delay of 0.1 with updates of 0.04 holds the popup for two
        // updates and starts moving it on the third, at 0.12.
        if (_popupOutDelayCount < _popupOutDelayTime) return;
        const float t = std::clamp(_popupTimer * _popupOutTimeReciprocal, 0.0f, 1.0f);
        ApplyPopupPose(_animCurvePopupOut.Evaluate(t), _popupOutMovement,
                       Easing::Ease(Easing::EaseType::EaseInOut, t, 1, 1, 0));
        if (t >= 1) {
            _popupOut = false;
            EndFlow({});
            if (_popupOutEndAction) {
                // The flag is already down and the member emptied before the call, so the action
                // may itself call ClosePopup and its new action is not overwritten.
                Callback action = std::move(_popupOutEndAction);
                _popupOutEndAction = nullptr;
                action();
            }
            return;
        }
        _popupTimer += dt;
    }
}

// Ends the flows of showing popups directly, without the closing animation or sound that
// ClosePopup brings.
void ScreenBaseProject<>::KillPopUps() {
    for (ScreenBaseProject<>* popup : _pPopups())
        if (popup->_pIsShowing()) popup->EndFlow({});
}

bool ScreenBaseProject<>::ArePopupsShowing() {
    auto popups = _pPopups();
    return std::any_of(popups.begin(), popups.end(), [](const ScreenBaseProject<>* p) { return p->_pIsShowing(); });
}
