#include "flow/transitions/screen_popup_transition.h"

#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "ui/screens/screen_facade.h"

#include <algorithm>
#include <cmath>

void ScreenPopupTransition::OnShowScreen() {
    TransitionCover::OnShowScreen();
    const CanvasFrame* frame = _pUiCamera();
    if (_blackout) _blackout->SetActive(frame && frame->pixelWidth > frame->pixelHeight);
    // A wide window's diagonal is longer than a phone's: the disc, grown, reaches a little past each corner of it,
    // where a disc of one size left the corners of a landscape or wide window in ink.
    if (_disc && frame) {
        const float diagonal = std::hypot(frame->visible.width, frame->visible.height);
        const float side = std::max(kDiscSide, diagonal * 1.02f / kDiscGrowth);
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
