#pragma once
// The base of every screen, popup and screen layer. A screen is a scene object with a canvas that stays inactive
// while it is not showing. It never decides by itself what is on screen: a flow (`ScreenFlow`) shows and exits it,
// and screens reach their flow through the facade (`ScreenFacade`) or through `Navigate`, `NavigateBack` and
// `EndFlow`.
//
// A show runs, in this order: the first-show set-up, `OnShowScreen()` (`_pOnShowScreen`), the auto tween-ins of
// the screen's tweeners, and, once they have all ended, `OnScreenShowComplete()`: the hard one-shots, the soft ones
// with `OnScreenSoftShowComplete()`, then `_pOnShowComplete`. An exit runs `OnExitScreen()`, the tween-outs, and
// `OnScreenExitComplete()`: the object is deactivated, `_pOnExitComplete` raised, then the one-shots run. A screen
// with no running tween completes inside the call.
//
// Soft completion lets a transition go on before every tween has ended: in the first stage of a transition the
// screen holds the second stage until its blocking tweens have ended.
//
// Layers are other screens shown and exited together with this one (a top bar shared by several screens).
//
// `ScreenBase<>` is the base class; `ScreenBase<T>` adds the one registered screen of class T:
//
//     class ScreenLoading : public ScreenBase<ScreenLoading> { ... };
//     if (auto* loading = ScreenBase<ScreenLoading>::_pInstance()) ...
//
// Overrides of OnShowScreen, OnExitScreen, OnScreenShowComplete, OnScreenExitComplete, OnUpdate and OnLateUpdate
// call the base.
#include "core/events/job_counter.h"
#include "platform/base/enum.h"
#include "platform/base/event.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/rect_transform.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class IScreenTweener;
class ScreenFlow;

template <typename T = void>
class ScreenBase;

template <>
class ScreenBase<void> : public Component {
public:
    QUIBBO_NESTED_ENUM(ScreenTweenType, int, Idle = 0, TweenIn = 1, TweenOut = 2)

    using Callback = std::function<void()>;
    using ScreenAction = std::function<void(ScreenBase<>&)>;
    using ScreenAsyncAction = std::function<void(ScreenBase<>&, Callback done)>;
    using ScreenPredicate = std::function<bool(const ScreenBase<>&)>;

    // --- Showing and exiting, as flows call them ---
    void ShowScreen(ScreenFlow* screenFlow, bool isScreenTransition, Callback onComplete);
    void ExitScreen(bool isScreenTransition, bool isForceExitImmediate, Callback onComplete);
    // Drops a pending show and exits at once, without tweens.
    void CancelShowScreen();
    // The facade calls this when it registers the screen.
    void RegisterScreen();

    // --- Building when first wanted ---
    // A screen made from a template may leave its layout to `buildLayout`, which runs when the screen is first
    // wanted: reached through its class (`_pInstance`, the facade's `GetScreenInstance`) or its name
    // (`FindScreen`), or shown. Until then it is registered by class and name, and the hooks of its registration
    // (`OnRegisterScreen`, `OnNewScreensRegistered`) wait: they run, in that order, once it is built. Whether it
    // shows needs no build (it has not shown): the facade's `IsScreenShowing` and `FindRegisteredScreen` tell
    // without one. Most of a run's screens never show, and their layouts are most of the memory the screens take.
    void BuildWhenFirstWanted(std::function<void()> buildLayout);
    // Builds the layout that waits, if one does, and runs the hooks it missed.
    void EnsureBuilt();
    bool _pIsBuilt() const { return !_buildLayout; }
    // The facade tells every registered screen when a batch of registrations ends; one not yet built hears it
    // once built.
    void NotifyNewScreensRegistered();

    // --- Layers ---
    void AddLayer(ScreenBase<>* layer);
    void RemoveLayer(ScreenBase<>* layer);
    void RemoveAllLayers();
    void SetLayers(const std::vector<ScreenBase<>*>& layers);
    void ForEachLayer(bool includeSelf, const ScreenAction& action, const ScreenPredicate& layerMatch = {});
    // Runs the action on each visited screen and calls onComplete once every one has called its `done`, which
    // may be inside this call. The counter while jobs are outstanding, else none.
    std::shared_ptr<JobCounter> ForEachLayerAsync(bool includeSelf, const ScreenAsyncAction& action,
                                                  Callback onComplete, const ScreenPredicate& layerMatch = {});
    ScreenBase<>* FindLayer(bool includeSelf, const ScreenPredicate& pred = {});

    // --- Navigation through the flow of the last show ---
    void Navigate(ScreenBase<>* nextScreen, bool doClearHistory, bool doAddCurrentScreenToHistory,
                  Callback onComplete = {});
    void NavigateBack(Callback onComplete = {});
    void EndFlow(Callback onComplete = {});
    void ShowPopupOverlay(ScreenBase<>* popupOverlay, Callback onShowComplete = {}, Callback onPopupOverlayEnd = {});

    // Routes the device back button into the screen, then into its showing layers.
    void NotifyDeviceBackButtonPressed(bool& isHandled);
    void NotifyLayoutChanged(bool hasContentChanged);

    // The text of a localisation key; the key itself when the table has no text for it.
    std::string Localise(const std::string& key) const;
    static Color GetColourFromArray(const std::vector<Color>& colours, float progress);
    // "screenHome" as "Screen Home".
    static std::string formatCamelCaseForDebug(const std::string& text);
    void RefreshCanvasSortingOrder();

    // --- Properties ---
    bool _pIsShowing() const { return _isShowing; }
    ScreenTweenType _pCurrentTweenType() const { return _tweenType; }
    bool _pIsTweening() const { return _tweenType != ScreenTweenType::Idle; }
    bool _pIsShowPreviousScreenWhileTweeningIn() const { return _isShowPreviousScreenWhileTweeningIn; }
    void _pIsShowPreviousScreenWhileTweeningIn(bool value) { _isShowPreviousScreenWhileTweeningIn = value; }
    Canvas* _pCanvas() const { return _canvas.Get(); }
    const std::string& _pScreenName() const;
    bool _pIsLayer() const { return _isLayer; }
    void _pIsLayer(bool value) { _isLayer = value; }
    bool _pIsLocation() const { return _isLocation && !_isLayer; }
    void _pIsLocation(bool value) { _isLocation = value; }
    ScreenFlow* _pScreenFlow() const { return _screenFlow; }
    const std::vector<Ref<ScreenBase<>>>& _pLayers() const { return _layers; }
    bool _pIsUseSecondaryRootCanvas() const { return _isUseSecondaryRootCanvas; }
    void _pIsUseSecondaryRootCanvas(bool value) { _isUseSecondaryRootCanvas = value; }
    bool _pUseSafeArea() const { return static_cast<bool>(_screenSafeRect); }
    RectTransform* _pScreenSafeRect() const { return _screenSafeRect.Get(); }
    void _pScreenSafeRect(RectTransform* rect) { _screenSafeRect = rect; }
    float _pAlpha() const;
    void _pAlpha(float alpha);
    int _pDepth() const { return _canvasUiScreenDepth; }
    void _pDepth(int depth);
    // The one canvas of the screen: set by the layout, else taken from the screen object when it is created.
    void _pCanvas(Canvas* canvas) { _canvas = canvas; }

    Event<> _pOnShowScreen;
    Event<> _pOnShowComplete;
    Event<> _pOnExitScreen;
    Event<> _pOnExitComplete;
    Event<bool> _pOnLayoutChanged;
    // Raised with a screen whose depth was changed.
    static Event<ScreenBase<>*>& _pOnScreenDepthChanged();

    // How a tutorial holds the back button: while the gate answers false, presses are dropped. The tutorial sets
    // it to: no lesson runs, or the running one lets the back button through.
    static void SetBackButtonGate(std::function<bool()> allowsBack);

    // --- Hooks ---
    virtual void OnNewScreensRegistered() {}
    virtual void OnRegisterScreen() {}
    virtual void OnDeviceBackButtonPressed(bool& /*isHandled*/) {}
    // The device's safe area in screen pixels, its bottom edge moved to 0.
    virtual Rect GetScreenSpaceSafeArea() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    // A tween that ended in this frame's pass of tweens and clips completes its show or exit in this same frame,
    // so that what waits for it (the next screen of a transition) is laid out and drawn in it, not a frame later.
    void OnLateUpdate() override;
    // Makes this the registered screen of its class; the class templates below do.
    virtual void BindInstance() {}
    // True while the hooks of the registration run for a screen built after it was registered.
    bool _pIsRegisteringLate() const { return _registeringLate; }

    virtual void OnInitialise() {}
    virtual void OnShowScreen();
    virtual void OnExitScreen();
    virtual void OnScreenShowComplete();
    virtual void OnScreenSoftShowComplete() {}
    virtual void OnScreenExitComplete();
    virtual void OnScreenSoftExitComplete() {}

    void EndTweenIn();
    void EndTweenOut();
    void ApplySafeArea(Rect area);

    // Set by the layout that builds the screen.
    int _canvasUiScreenDepth = 0;
    bool _isLayer = false;
    bool _isLocation = true;
    bool _isUseSecondaryRootCanvas = false;
    bool _isShowPreviousScreenWhileTweeningIn = false;
    Ref<RectTransform> _screenSafeRect;

private:
    struct TweenerCount {
        int running = 0;
        int blocking = 0;
    };
    void Initialise();
    TweenerCount CountActiveTweeners() const;
    // Ends a show or an exit whose tweens have all ended, or releases a transition's waiting stage early.
    void CheckTweens();
    void SoftShowCheck();
    void SoftExitCheck();
    void RefeshScreenSafe();
    void HoldSecondStage(bool isScreenTransition, std::vector<Callback>& softList);

    std::vector<Callback> _onNextHardShowComplete;
    std::vector<Callback> _onNextSoftShowComplete;
    std::vector<Callback> _onNextHardExitComplete;
    std::vector<Callback> _onNextSoftExitComplete;
    std::vector<Ref<IScreenTweener>> _tweeners;
    bool _isVisible = false;
    bool _isShowing = false;
    bool _initialised = false;
    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _panel;
    ScreenFlow* _screenFlow = nullptr;
    ScreenFlow* _screenFlowForNavigateEndFlow = nullptr;
    int _navigateFlowGeneration = 0;
    std::vector<Ref<ScreenBase<>>> _layers;
    std::function<void()> _buildLayout;
    bool _registered = false;
    bool _registeringLate = false;
    bool _missedNewScreensRegistered = false;
    Rect _lastSafeArea{0, 0, 0, 0};
    ScreenTweenType _tweenType = ScreenTweenType::Idle;
};

// Adds the one registered screen of class T. It is set when the screen registers and never cleared.
template <typename T>
class ScreenBase : public ScreenBase<> {
public:
    static T* _pInstance() {
        T* screen = Instance().Get();
        if (screen) screen->EnsureBuilt();
        return screen;
    }
    void OnRegisterScreen() override {
        ScreenBase<>::OnRegisterScreen();
        Instance() = dynamic_cast<T*>(this);
    }

protected:
    void BindInstance() override { Instance() = dynamic_cast<T*>(this); }

private:
    static Ref<T>& Instance() {
        static Ref<T> instance;
        return instance;
    }
};
