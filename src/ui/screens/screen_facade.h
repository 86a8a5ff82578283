#pragma once
// The app's one screen manager. It registers every screen, owns the main flow (full screens) and a fixed pool of
// flows for popups, one per open popup, lifts popups above everything on the "PopUp" sorting layer with an
// ever-rising order, and keeps the two values the game watches: the current screen (what the player looks at)
// and the location (the path of showing screens, for analytics). Both change only when a transition completes.
//
//     ScreenFacade::Instance()->ShowScreen("ScreenHome", true, false);
//     ScreenFacade::Instance()->ShowPopupOverlay(ScreenBaseProject<ScreenPopupSettings>::_pInstance());
//     // ... and the popup closes itself with EndFlow().
//
// The facade's object carries the main canvas that loaded screens go under; `_screenFlowCountMax`, the main
// flow included, is set before the object is first activated.
#include "core/events/job_counter.h"
#include "core/pools/object_pool.h"
#include "platform/base/event.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "ui/screens/screen_base.h"
#include "ui/screens/screen_flow.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

class Canvas;
struct CanvasFrame;
class SceneObject;

class ScreenFacade : public Component {
public:
    using Callback = std::function<void()>;
    // The object layer of the user interface, where lifted objects go.
    static constexpr int kUiObjectLayer = 5;
    static constexpr const char* kPopupSortingLayer = "PopUp";

    // The registered facade, or none.
    static ScreenFacade* Instance();

    // --- The main flow ---
    void ShowScreen(std::string_view screenName, bool doClearHistory, bool doAddCurrentScreenToHistory,
                    Callback onComplete = {});
    void ShowScreen(ScreenBase<>* screen, bool doClearHistory, bool doAddCurrentScreenToHistory,
                    Callback onComplete = {});
    void ShowPreviousScreen(Callback onComplete = {});
    void ShowNoScreen(bool doClearHistory, bool doAddCurrentScreenToHistory, Callback onComplete = {});

    // --- Popups ---
    // Opens the screen in a flow of its own, above everything shown so far. onFlowEnd runs when that flow ends.
    void ShowPopupOverlay(ScreenBase<>* screen, Callback onShowComplete = {}, Callback onFlowEnd = {});
    // Lifts any object above everything drawn so far; ResetCanvasSorting puts it back.
    void SetToPopupLayerAndBringToFront(SceneObject* target);
    void ResetCanvasSorting(SceneObject* target, bool removeCanvas);

    // --- Registry ---
    // Builds a screen from its template, inactive, registers it and returns it; none for an unknown template.
    ScreenBase<>* LoadScreenTemplate(std::string_view templateName);
    void RegisterScreen(ScreenBase<>* screen);
    void UnregisterScreen(ScreenBase<>* screen);
    void BeginRegisteringScreens() { _screenRegistrationJobs.BeginJob(); }
    void EndRegisteringScreens() { _screenRegistrationJobs.EndJob(); }
    ScreenBase<>* FindScreen(std::string_view screenName) const;
    template <typename T>
    T* GetScreenInstance() const;
    // Registered screens in registration order, each built.
    std::vector<ScreenBase<>*> Screens() const;
    // Builds every registered screen whose layout still waits; true when there was one.
    bool BuildWaitingScreens() const;
    // The screen FindScreen gives, its layout left waiting if it waits: for a caller that asks no more of it than
    // whether it shows or what its events say. A screen not yet built has never shown.
    ScreenBase<>* FindRegisteredScreen(std::string_view screenName) const;
    bool IsScreenShowing(std::string_view screenName) const;
    // Whether the registered screen of exactly that class shows, with nothing built to tell.
    bool IsScreenShowing(std::type_index screenClass) const;

    // --- What shows ---
    bool IsScreenOnTop(const ScreenBase<>* screen) const;
    void ForEachActiveScreen(const ScreenBase<>::ScreenAction& action);
    ScreenBase<>* FindActiveScreen(const ScreenBase<>::ScreenPredicate& predicate);
    template <typename T>
    T* FindActiveScreenOfType();
    // The showing screens with their layers, bottom to top.
    std::vector<ScreenBase<>*> ActiveScreens();

    // A window point (pixels from the top left) as a point of the canvas's world; false without a canvas.
    bool ScreenToCanvasWorldPoint(Vector2 screenPoint, Vector2& worldPoint) const;
    bool ScreenToCanvasWorldPoint(Vector2 screenPoint, const Canvas* canvas, Vector2& worldPoint) const;

    // The user interface's "camera": how the canvas sits in the window. None while no interface runs.
    const CanvasFrame* _pMainUICamera() const;
    ScreenBase<>* _pCurrentScreen() const { return _currentScreen.Get(); }
    const std::optional<std::string>& _pCurrentLocation() const { return _currentLocation; }
    const std::optional<std::string>& _pPreviousLocation() const { return _previousLocation; }
    ScreenFlow* _pMainScreenFlow() const { return _mainScreenFlow; }
    bool _pMoreThanOneFlowActive() const { return _activeScreenFlows.size() > 1; }
    bool _pIsAnyScreenTweening() const;
    const std::vector<ScreenFlow*>& ActiveFlows() const { return _activeScreenFlows; }

    static Event<ScreenBase<>*>& _pOnRegisterScreen();
    static Event<>& _pOnCurrentScreenChanged();
    static Event<>& _pOnCurrentLocationChanged();

    // Set by the scene before the facade's object is activated.
    Ref<Canvas> _canvasUiMainCanvas;
    Ref<Canvas> _secondaryCanvas;
    int _screenFlowCountMax = 4;

    void OnDeviceBackButtonPressed(bool& isHandled);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    ScreenFlow* CreateScreenFlow();
    void OnNewScreensRegistered();
    void CheckRefreshScreenOrder();
    void OnScreenChanged();
    // Registered screens in registration order, built or not.
    std::vector<ScreenBase<>*> RegisteredScreens() const;
    SceneObject& MainParent() const;

    std::vector<Ref<ScreenBase<>>> _screens;
    // The order of the active flows: the main flow first, then those showing a screen by its depth, then the rest.
    static bool _sCompareScreenFlowDepth(const ScreenFlow* a, const ScreenFlow* b, const ScreenFlow* main);
    // Reused each time the screens are put in order.
    static std::vector<ScreenBase<>*>& _sSortedScreens();
    std::map<std::type_index, Ref<ScreenBase<>>> _screenSingletons;
    JobCounter _screenRegistrationJobs{[this] { OnNewScreensRegistered(); }};
    std::vector<std::unique_ptr<ScreenFlow>> _ownedFlows;
    std::unique_ptr<ObjectPool<ScreenFlow*>> _screenFlowPool;
    ScreenFlow* _mainScreenFlow = nullptr;
    std::vector<ScreenFlow*> _activeScreenFlows;
    Ref<ScreenBase<>> _currentScreen;
    std::string _currentLocationBuilder;
    std::optional<std::string> _currentLocation;
    std::optional<std::string> _previousLocation;
    int _popupLayer = 0;
    bool _isDuplicate = false;
};

template <typename T>
T* ScreenFacade::GetScreenInstance() const {
    auto found = _screenSingletons.find(std::type_index(typeid(T)));
    T* screen = found == _screenSingletons.end() ? nullptr : dynamic_cast<T*>(found->second.Get());
    if (screen) screen->EnsureBuilt();
    return screen;
}

template <typename T>
T* ScreenFacade::FindActiveScreenOfType() {
    return dynamic_cast<T*>(
        FindActiveScreen([](const ScreenBase<>& screen) { return dynamic_cast<const T*>(&screen) != nullptr; }));
}
