#pragma once
// The application's notices to components. A component that implements this interface hears them while it is
// enabled on an active object; `Engine` raises the same notices as events for everything else.
//
//     class ControllerSave : public Component, public AppListener {
//         void OnAppPause(bool paused) override { if (paused) Save(); }
//     };
class AppListener {
public:
    virtual ~AppListener() = default;
    // The app was minimised (true) or restored (false).
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    // The app is closing; the frame loop will not run again.
    virtual void OnAppQuit() {}
};
