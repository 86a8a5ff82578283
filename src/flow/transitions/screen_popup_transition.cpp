#include "flow/transitions/screen_popup_transition.h"

#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"
#include "ui/screens/screen_facade.h"

void ScreenPopupTransition::OnShowScreen() {
    TransitionCover::OnShowScreen();
    if (_blackout) {
        const CanvasFrame* frame = _pUiCamera();
        _blackout->SetActive(frame && frame->pixelWidth > frame->pixelHeight);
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
