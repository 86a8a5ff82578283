#pragma once
// The first screen: the logo bounces in over the yellow menu background for one second, then the splash hands
// over to the loading screen and destroys itself. A start-up step waits until its animation is complete.
#include "ui/screens/screen_base_project.h"

class ClipPlayer;

class ScreenSplash : public ScreenBaseProject<ScreenSplash> {
public:
    static constexpr const char* kClip = "Splash";

    // Set once the animation has played through; read by the start-up step that waits for the splash.
    static bool _pAnimComplete() { return AnimComplete(); }
    // The animation's end.
    void OnAnimComplete();

    void BuildLayout();

protected:
    void OnNewScreensRegistered() override;
    void OnShowScreen() override;
    void OnScreenExitComplete() override;

private:
    static bool& AnimComplete();

    ClipPlayer* _anim = nullptr;
};
