#include "flow/transitions/screen_popup_transition.h"

#include "platform/animation/clip.h"
#include "platform/graphics/canvas_frame.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/rect_transform.h"
#include "ui/screens/screen_facade.h"

#include <algorithm>
#include <cmath>

void ScreenPopupTransition::OnShowScreen() {
    TransitionCover::OnShowScreen();
    const CanvasFrame* frame = _pUiCamera();
    if (_blackout) _blackout->SetActive(frame && frame->pixelWidth > frame->pixelHeight);
    // The disc, grown, reaches a little past each corner of the window whatever its shape: a disc of one size left
    // a wide window's corners in ink, and on a phone hid the window long before it was grown and long after it
    // began to shrink, so the new screen stayed hidden for a while after the cover began to open.
    if (_disc && frame) {
        const float diagonal = std::hypot(frame->visible.width, frame->visible.height);
        const float side = diagonal * 1.02f / kDiscGrowth;
        _disc->GetComponent<RectTransform>()->SetSizeDelta({side, side});
    }
    SetTransitionType(eTransitionType::CARD);
    SetAnimSpeed(1);
    PlayTransitionSound();
}

void ScreenPopupTransitionClouds::OnShowScreen() {
    TransitionCover::OnShowScreen();
    SetTransitionType(eTransitionType::CLOUDS);
    PlayTransitionSound();
    SetAnimSpeed(1.75f);
}

bool ScreenPopupTransition::_pHidesWindow() const {
    if (!_pIsShowing()) return false;
    const CanvasFrame* frame = _pUiCamera();
    if (!frame) return false;
    if (_blackout && _blackout->IsActiveSelf()) {
        const auto* ink = _blackout->GetComponent<Graphic>();
        if (ink && ink->Alpha() >= 1) return true;
    }
    if (!_disc) return false;
    const float drawn = _disc->GetComponent<RectTransform>()->SizeDelta().x * _disc->LocalScale().x;
    return drawn >= std::hypot(frame->visible.width, frame->visible.height);
}
