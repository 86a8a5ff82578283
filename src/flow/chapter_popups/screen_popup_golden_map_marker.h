#pragma once
// The short celebration after a level won at the first attempt: Quibby jumps for joy beside a golden map marker
// that shines. It needs no configuration and closes itself when its animation ends; the round waits for it.
#include "ui/screens/screen_base_project.h"

class ClipPlayer;
class Picture;

class ScreenPopupGoldenMapMarker : public ScreenBaseProject<ScreenPopupGoldenMapMarker> {
public:
    static constexpr const char* kClip = "GoldenMapMarker";

    // The animation's events.
    void MarkerShineAnim();
    void SetQuibboSprite1();
    void SetQuibboSprite2();

    void BuildLayout();

protected:
    void OnShowScreen() override;
    void OnUpdate() override;

private:
    // Set by the layout.
    ClipPlayer* _anim = nullptr;
    ClipPlayer* _animMarkerShine = nullptr;
    Picture* _imgQuibby = nullptr;
    std::string _sprQuibby1 = "art/quibby/happy";
    std::string _sprQuibby2 = "art/quibby/idle";
};
