/*
 * Restarts the celebration clip on each show, lets the clip's events swap Quibby's picture and
 * start the shine, and ends the flow from OnUpdate once the clip stops playing.
 */
#include "flow/chapter_popups/screen_popup_golden_map_marker.h"

#include "platform/animation/clip.h"
#include "platform/widgets/picture.h"

void ScreenPopupGoldenMapMarker::OnShowScreen() {
    ScreenBaseProject<ScreenPopupGoldenMapMarker>::OnShowScreen();
    if (_anim) {
        _anim->Stop(true);
        _anim->Play(kClip);
    }
    if (_animMarkerShine) {
        // Puts the rays in their first pose and holds them there until the main clip's event at
        // 0.5 seconds calls MarkerShineAnim.
        _animMarkerShine->Sample("Shine", 0);
        _animMarkerShine->SetEnabled(false);
    }
    SetQuibboSprite1();
}

void ScreenPopupGoldenMapMarker::OnUpdate() {
    ScreenBaseProject<ScreenPopupGoldenMapMarker>::OnUpdate();
    // Without a clip player the popup ends on its first update while showing, so the flow cannot
    // hang on it.
    if (_pIsShowing() && !_pIsPopupExiting() && (!_anim || !_anim->IsPlaying())) EndFlow();
}

void ScreenPopupGoldenMapMarker::MarkerShineAnim() {
    if (!_animMarkerShine) return;
    _animMarkerShine->SetEnabled(true);
    _animMarkerShine->Play("Shine");
}

void ScreenPopupGoldenMapMarker::SetQuibboSprite1() {
    if (_imgQuibby) _imgQuibby->SetPicture(_sprQuibby1);
}

void ScreenPopupGoldenMapMarker::SetQuibboSprite2() {
    if (_imgQuibby) _imgQuibby->SetPicture(_sprQuibby2);
}
