/*
 * Runs a screen's life from registration and late building through show, tweens and exit.
 * ShowScreen and ExitScreen queue their callbacks and start the tweeners, and the update passes
 * poll those until none runs. Hard callbacks wait for full completion, while soft ones release a
 * transition's second stage and may run earlier. `_tweenType` says which direction is in progress,
 * and the completion methods are the common end for tweened and immediate paths.
 */
#include "ui/screens/screen_base.h"

#include "platform/device/safe_area.h"

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "ui/screens/screen_flow.h"
#include "ui/screens/screen_tweener.h"
#include "ui/text/vorn_legacy_ui_localize.h"

namespace {

// Runs a list that was taken out of its field first, so that callbacks added meanwhile wait for the next time.
void TakeAndRun(std::vector<std::function<void()>>& list) {
    std::vector<std::function<void()>> taken;
    taken.swap(list);
    // Show and exit queue their callback even when the caller gave none, hence the test.
    for (auto& callback : taken)
        if (callback) callback();
}

}  // namespace

Event<ScreenBase<>*>& ScreenBase<>::_pOnScreenDepthChanged() {
    static Event<ScreenBase<>*> event;
    return event;
}

const std::string& ScreenBase<>::_pScreenName() const {
    return Object().Name();
}

// A canvas set before creation is kept, and the depth is then not applied here.
void ScreenBase<>::OnCreate() {
    if (!_canvas) {
        _canvas = GetComponent<Canvas>();
        RefreshCanvasSortingOrder();
    }
    _panel = GetComponent<CanvasGroup>();
}

// Runs once, from the first show. Tweeners are gathered only here, so one added to the hierarchy
// later is not started or waited for.
void ScreenBase<>::Initialise() {
    _tweeners.clear();
    for (IScreenTweener* tweener : Object().GetComponentsInChildren<IScreenTweener>(true))
        _tweeners.emplace_back(tweener);
    _initialised = true;
    for (VornLegacyUiLocalize* localise : Object().GetComponentsInChildren<VornLegacyUiLocalize>(true))
        localise->AssignTextFromKey();
    OnInitialise();
}

// A screen whose layout still waits is only bound to its class, so that it can be looked up;
// EnsureBuilt runs its hook later. If the layout was built before registration, the hook runs here
// as usual.
void ScreenBase<>::RegisterScreen() {
    _registered = true;
    if (_buildLayout)
        BindInstance();
    else
        OnRegisterScreen();
}

void ScreenBase<>::BuildWhenFirstWanted(std::function<void()> buildLayout) {
    _buildLayout = std::move(buildLayout);
}

void ScreenBase<>::EnsureBuilt() {
    if (!_buildLayout) return;
    // The builder is taken out of its field before it runs, so a lookup of this screen from inside
    // the build returns at once instead of building again.
    const std::function<void()> build = std::exchange(_buildLayout, {});
    build();
    if (!_registered) return;
    _registeringLate = true;
    OnRegisterScreen();
    // However many batches ended while the layout waited, the hook runs once for them all.
    if (std::exchange(_missedNewScreensRegistered, false)) OnNewScreensRegistered();
    _registeringLate = false;
    // The layout gave the screen its depth: the screens are put in order again.
    _pOnScreenDepthChanged().Raise(this);
}

void ScreenBase<>::NotifyNewScreensRegistered() {
    if (_buildLayout)
        _missedNewScreensRegistered = true;
    else
        OnNewScreensRegistered();
}

void ScreenBase<>::ShowScreen(ScreenFlow* screenFlow, bool isScreenTransition, Callback onComplete) {
    // The build comes before Initialise, which searches the hierarchy for the tweeners and texts
    // that the layout creates.
    EnsureBuilt();
    if (!_initialised) Initialise();
    if (_screenFlow && _screenFlow != screenFlow) {
        Log::Error("ShowScreen: '{}' already has a different screen flow set, ie already shown in a different flow!",
                   _pScreenName());
        // A transition waits for this show: release it all the same, or the flow would wait for ever.
        if (isScreenTransition && onComplete) onComplete();
        return;
    }
    // A screen asked to show while its exit still animates finishes that exit first; otherwise the exit would
    // deactivate it after it had shown again.
    if (_tweenType == ScreenTweenType::TweenOut) ExitScreen(false, true, {});

    // The exit clears `_screenFlow` but not the second pointer, so navigation still works from a
    // screen that has already exited. Both are set after the forced exit above, which would
    // otherwise clear the new flow.
    _screenFlow = _screenFlowForNavigateEndFlow = screenFlow;
    _navigateFlowGeneration = screenFlow ? screenFlow->_pGeneration() : 0;
    Object().SetActive(true);
    _isVisible = true;
    // A screen shown again while already showing does not replay its tween-ins; its show completes
    // inside this call.
    const bool wasShowing = _isShowing;
    _isShowing = true;

    OnShowScreen();
    _onNextHardShowComplete.push_back(std::move(onComplete));
    // The hold is taken before any tween starts, so a show that completes inside this call also
    // releases it.
    HoldSecondStage(isScreenTransition, _onNextSoftShowComplete);

    if (!wasShowing) {
        bool started = false;
        for (const auto& ref : _tweeners)
            if (IScreenTweener* tweener = ref.Get(); tweener && tweener->_pIsAutoTweenIn()) {
                tweener->BeginAutoTweenIn();
                started = true;
            }
        if (started) {
            _tweenType = ScreenTweenType::TweenIn;
            return;
        }
    }
    OnScreenShowComplete();
}

// Queues the callback and starts the tween-outs, or completes inside the call when forced, hidden
// or without an auto tween-out. The hold has to be taken before completion, which clears the
// `_screenFlow` it reads.
void ScreenBase<>::ExitScreen(bool isScreenTransition, bool isForceExitImmediate, Callback onComplete) {
    OnExitScreen();
    _onNextHardExitComplete.push_back(std::move(onComplete));
    HoldSecondStage(isScreenTransition, _onNextSoftExitComplete);
    bool started = false;
    // Tweens on a hidden object would never be moved on, and its exit would never complete.
    if (!isForceExitImmediate && Object().IsActiveInHierarchy()) {
        for (const auto& ref : _tweeners)
            if (IScreenTweener* tweener = ref.Get(); tweener && tweener->_pIsAutoTweenOut()) {
                tweener->BeginAutoTweenOut();
                started = true;
            }
    }
    if (started)
        _tweenType = ScreenTweenType::TweenOut;
    else
        OnScreenExitComplete();
}

// Blocks the second stage and queues the matching unblock in the given soft list. That list is
// emptied before it runs, so each block is released once, whether by an early soft check or by
// full completion. The transition is captured by reference and must still exist when the list
// runs.
void ScreenBase<>::HoldSecondStage(bool isScreenTransition, std::vector<Callback>& softList) {
    if (!_screenFlow || !isScreenTransition) return;
    ScreenTransition& transition = _screenFlow->_pTransitionManager();
    if (!transition._pIsInFirstStage()) return;
    transition.BlockSecondStage();
    softList.push_back([&transition] { transition.UnblockSecondStage(); });
}

// Show callbacks still waiting are dropped, not run, while the exit's own hooks and events still
// happen. A screen that is not visible is left alone.
void ScreenBase<>::CancelShowScreen() {
    if (!_isVisible) return;
    _onNextHardShowComplete.clear();
    _onNextSoftShowComplete.clear();
    ExitScreen(false, true, {});
}

void ScreenBase<>::OnShowScreen() {
    _pOnShowScreen.Raise();
    // Fitted at the show itself, so the layout does not wait for the next update.
    if (_pUseSafeArea()) RefeshScreenSafe();
}

void ScreenBase<>::OnExitScreen() {
    _pOnExitScreen.Raise();
}

// Also reached directly when a show starts no tween. If the soft callbacks were released early,
// their list is empty by now and SoftShowCheck does nothing.
void ScreenBase<>::OnScreenShowComplete() {
    for (const auto& ref : _tweeners)
        if (IScreenTweener* tweener = ref.Get(); tweener && tweener->_pIsAutoTweenIn() && tweener->_pIsTweeningIn())
            tweener->ForceEndTween();
    TakeAndRun(_onNextHardShowComplete);
    SoftShowCheck();
    _pOnShowComplete.Raise();
}

void ScreenBase<>::OnScreenExitComplete() {
    for (const auto& ref : _tweeners)
        if (IScreenTweener* tweener = ref.Get(); tweener && tweener->_pIsAutoTweenOut() && tweener->_pIsTweeningOut())
            tweener->ForceEndTween();
    // The state is cleared before listeners and callbacks run, so one of them may show this screen
    // again, even in another flow. Clearing it afterwards would wipe out that new show.
    _isVisible = _isShowing = false;
    _screenFlow = nullptr;
    // A forced exit gets here without EndTweenOut and may cut a tween-in short, so the type is
    // reset here too.
    _tweenType = ScreenTweenType::Idle;
    Object().SetActive(false);
    _pOnExitComplete.Raise();
    TakeAndRun(_onNextHardExitComplete);
    SoftExitCheck();
}

// The soft hook runs only when something was held. Emptying the list also makes repeated calls
// from CheckTweens harmless.
void ScreenBase<>::SoftShowCheck() {
    if (_onNextSoftShowComplete.empty()) return;
    TakeAndRun(_onNextSoftShowComplete);
    OnScreenSoftShowComplete();
}

void ScreenBase<>::SoftExitCheck() {
    if (_onNextSoftExitComplete.empty()) return;
    TakeAndRun(_onNextSoftExitComplete);
    OnScreenSoftExitComplete();
}

void ScreenBase<>::EndTweenIn() {
    if (_tweenType != ScreenTweenType::TweenIn) {
        Log::Error("[ScreenBase] EndTweenIn - Tween state = {}", _tweenType);
        return;
    }
    // Set to Idle before completing: a show callback may start an exit, and resetting the type
    // afterwards would lose its TweenOut.
    _tweenType = ScreenTweenType::Idle;
    OnScreenShowComplete();
}

void ScreenBase<>::EndTweenOut() {
    if (_tweenType != ScreenTweenType::TweenOut) {
        Log::Error("[ScreenBase] EndTweenOut - Tween state = {}", _tweenType);
        return;
    }
    _tweenType = ScreenTweenType::Idle;
    OnScreenExitComplete();
}

// Counts only tweeners running in the current direction, so `blocking` is never more than
// `running`.
ScreenBase<>::TweenerCount ScreenBase<>::CountActiveTweeners() const {
    TweenerCount count;
    if (_tweenType == ScreenTweenType::Idle) return count;
    const bool in = _tweenType == ScreenTweenType::TweenIn;
    for (const auto& ref : _tweeners) {
        IScreenTweener* tweener = ref.Get();
        if (!tweener) continue;
        const bool running = in ? tweener->_pIsAutoTweenIn() && tweener->_pIsTweeningIn()
                                : tweener->_pIsAutoTweenOut() && tweener->_pIsTweeningOut();
        if (!running) continue;
        ++count.running;
        if (in ? tweener->_pIsAutoTweenInBlocking() : tweener->_pIsAutoTweenOutBlocking()) ++count.blocking;
    }
    return count;
}

void ScreenBase<>::OnUpdate() {
    CheckTweens();
    if (_pUseSafeArea()) RefeshScreenSafe();
}

void ScreenBase<>::OnLateUpdate() {
    // If the update pass already completed the tween, the type is Idle and this does nothing,
    // unless a callback has started another.
    CheckTweens();
}

// Take an exit in an OUT_IN transition with two tweeners, one of them blocking. At running 2,
// blocking 1 it waits; at 1 and 0 the second stage is released while the other tween plays on; at
// 0 and 0 the exit completes. With no flow the order is NULL_, so there is no early release.
void ScreenBase<>::CheckTweens() {
    const TweenerCount count = CountActiveTweeners();
    const auto order = _screenFlow ? _screenFlow->_pTransitionManager()._pOrder() : ScreenTransition::EOrder::NULL_;
    if (_tweenType == ScreenTweenType::TweenOut) {
        if (count.running == 0)
            EndTweenOut();
        else if (order == ScreenTransition::EOrder::OUT_IN && count.blocking == 0)
            SoftExitCheck();
    } else if (_tweenType == ScreenTweenType::TweenIn) {
        if (count.running == 0)
            EndTweenIn();
        else if (order == ScreenTransition::EOrder::IN_OUT && count.blocking == 0)
            SoftShowCheck();
    }
}

// --- Navigation ---

void ScreenBase<>::Navigate(ScreenBase<>* nextScreen, bool doClearHistory, bool doAddCurrentScreenToHistory,
                            Callback onComplete) {
    // This is the flow of the last show, so it is null only for a screen never shown in a flow.
    // The callback is not run in that case.
    if (!_screenFlowForNavigateEndFlow) {
        Log::Error("{}: Navigate: Null _screenFlowForNavigateEndFlow", _pScreenName());
        return;
    }
    _screenFlowForNavigateEndFlow->ShowScreen(nextScreen, doClearHistory, doAddCurrentScreenToHistory,
                                              std::move(onComplete));
}

void ScreenBase<>::NavigateBack(Callback onComplete) {
    if (!_screenFlowForNavigateEndFlow) {
        Log::Error("{}: NavigateBack: Null _screenFlowForNavigateEndFlow", _pScreenName());
        return;
    }
    _screenFlowForNavigateEndFlow->ShowPreviousScreen(std::move(onComplete));
}

// Compares the generation stored by ShowScreen with the flow's present one: stored 3 and now 4
// means the flow has moved on, so it is left running.
void ScreenBase<>::EndFlow(Callback onComplete) {
    if (!_screenFlowForNavigateEndFlow) {
        Log::Error("{}: EndFlow: Null _screenFlowForNavigateEndFlow", _pScreenName());
        return;
    }
    // A popup's flow goes back to the pool when it ends and may already carry another popup: ending it again
    // would close that one. Only the caller's callback runs then.
    if (_screenFlowForNavigateEndFlow->_pGeneration() != _navigateFlowGeneration) {
        if (onComplete) onComplete();
        return;
    }
    _screenFlowForNavigateEndFlow->End(std::move(onComplete));
}

void ScreenBase<>::NotifyLayoutChanged(bool hasContentChanged) {
    _pOnLayoutChanged.Raise(hasContentChanged);
}

// --- Canvas, alpha and depth ---

void ScreenBase<>::RefreshCanvasSortingOrder() {
    if (Canvas* canvas = _canvas.Get()) canvas->SetSortingOrder(_canvasUiScreenDepth);
}

// Without a canvas group the alpha reads as 1 and setting it has no effect.
float ScreenBase<>::_pAlpha() const {
    const CanvasGroup* panel = _panel.Get();
    return panel ? panel->Alpha() : 1.0f;
}

void ScreenBase<>::_pAlpha(float alpha) {
    if (CanvasGroup* panel = _panel.Get()) panel->SetAlpha(alpha);
}

void ScreenBase<>::_pDepth(int depth) {
    // An unchanged depth raises no event, which spares the listeners a needless reordering.
    if (depth == _canvasUiScreenDepth) return;
    _canvasUiScreenDepth = depth;
    RefreshCanvasSortingOrder();
    _pOnScreenDepthChanged().Raise(this);
}

// --- Safe area ---

Rect ScreenBase<>::GetScreenSpaceSafeArea() const {
    // The device's safe area; with none set (a test with no app), the whole screen.
    Rect area = SafeArea::Get();
    if ((area.width <= 0 || area.height <= 0) && UiSystem::Exists()) {
        const CanvasFrame& frame = UiSystem::Current().Frame();
        area = Rect{0, 0, static_cast<float>(frame.pixelWidth), static_cast<float>(frame.pixelHeight)};
    }
    // The bottom inset is ignored: the area reaches down to the screen's edge.
    return Rect{area.x, 0, area.width, area.y + area.height};
}

void ScreenBase<>::RefeshScreenSafe() {
    const Rect area = GetScreenSpaceSafeArea();
    // Called every update, so the anchors are written only when the area has changed. The stored
    // area starts as all zeros, so the first real one is applied.
    if (area.x != _lastSafeArea.x || area.y != _lastSafeArea.y || area.width != _lastSafeArea.width ||
        area.height != _lastSafeArea.height)
        ApplySafeArea(area);
}

void ScreenBase<>::ApplySafeArea(Rect area) {
    RectTransform* rect = _screenSafeRect.Get();
    if (!rect) return;
    // Stored only once there is a rect to apply it to; otherwise a rect set later would miss the
    // current area.
    _lastSafeArea = area;
    float width = 1, height = 1;
    if (UiSystem::Exists()) {
        width = static_cast<float>(UiSystem::Current().Frame().pixelWidth);
        height = static_cast<float>(UiSystem::Current().Frame().pixelHeight);
    }
    // Anchors are fractions of the frame. On a frame of 1000 by 2000, a device area at y 100 with
    // height 1800 reaches here as y 0 and height 1900, giving anchors from (0, 0) to (1, 0.95).
    rect->SetAnchors({area.x / width, area.y / height},
                     {(area.x + area.width) / width, (area.y + area.height) / height});
}
