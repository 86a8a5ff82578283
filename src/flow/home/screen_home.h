#pragma once
// The front end's hub: story, online play and play with friends, over a layered meadow that zooms in when the game
// flow lands on home. The settings button, the player info strip and the navigation bar come as layers.
#include "ui/screens/screen_base_project.h"

class ParallaxManager;
class ProjectButton;

class ScreenHome : public ScreenBaseProject<ScreenHome> {
public:
    // Set by the game flow when a front-end landing shows home; the next show zooms in and clears it.
    static bool _pDoIntroZoomOnNextShowScreen() { return DoIntroZoom(); }
    static void _pDoIntroZoomOnNextShowScreen(bool value) { DoIntroZoom() = value; }

    void OnBtnStory();
    void OnBtnPlayOnline();
    void OnBtnPlayWithFriends();

    // The zoom of the background layers: 0 at rest, larger is closer.
    float _pParallaxZoom() const;
    // The home's own Quibby steps aside while another of it talks in its place, and comes back.
    void ShowMascot(bool shown);
    // The logo steps aside while a bubble stands in its place, and comes back.
    void ShowLogo(bool shown);

    void BuildLayout();

protected:
    void OnNewScreensRegistered() override;
    void OnShowScreen() override;
    void OnExitScreen() override;
    void OnDeviceBackButtonPressed(bool& isHandled) override;
    void OnUpdate() override;

private:
    static bool& DoIntroZoom();
    void RefreshPlayWithFriends();

    // The meadow and Quibby's layer, far to near, each moving further with the zoom.
    ParallaxManager* _parallaxManager = nullptr;
    SceneObject* _quibby = nullptr;
    SceneObject* _logo = nullptr;
    ProjectButton* _btnStory = nullptr;
    ProjectButton* _btnPlayOnline = nullptr;
    ProjectButton* _btnPlayWithFriends = nullptr;
    float _breath = 0;
    bool _resting = false;  // Quibby has stopped breathing until the next touch
    double _shownAt = 0;    // real seconds
};
