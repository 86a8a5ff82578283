#pragma once
// The first screen: the logo bounces in over the yellow menu background for one second, then the splash hands
// over to the loading screen and destroys itself. A start-up step waits until its intro animation is complete,
// which is the first part of the second: the rest plays as the splash's exit, so that the start-up's next steps
// (the cover that takes a returning player home) begin while it still shows.
#include "ui/screens/screen_base_project.h"

class ClipPlayer;

class ScreenSplash : public ScreenBaseProject<ScreenSplash> {
public:
    static constexpr const char* kClip = "Splash";
    static constexpr const char* kExitClip = "SplashExit";
    // The whole splash, and its intro: until the title has landed.
    static constexpr float kSeconds = 1.0f;
    static constexpr float kIntroSeconds = 0.55f;

    // Set once the intro has played through; read by the start-up step that waits for the splash.
    static bool _pAnimComplete() { return AnimComplete(); }
    // The intro's end.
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
