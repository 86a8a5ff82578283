/*
 * Turns the engine's pause and quit signals, and this component's own start and destruction, into
 * open and close events. One instance does the work, and two flags, each set by one handler and
 * cleared by the other, drop a repeated open or close. The close handler stores its time and
 * totals before it raises the event, so subscribers read the new values. Events and state are
 * static and outlive the component.
 */
#include "services/lifecycle/app_open_close_events.h"

#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "services/time/internet_time.h"

AppOpenCloseEvents::State& AppOpenCloseEvents::Statics() {
    static State state;
    return state;
}

Event<>& AppOpenCloseEvents::_onAppOpen() {
    static Event<> event;
    return event;
}

Event<>& AppOpenCloseEvents::_onAppClose() {
    static Event<> event;
    return event;
}

Event<>& AppOpenCloseEvents::_pOnAppOpen() {
    EnsureInstance();
    return _onAppOpen();
}

Event<>& AppOpenCloseEvents::_pOnAppClose() {
    EnsureInstance();
    return _onAppClose();
}

std::function<bool()>& AppOpenCloseEvents::IsShowingFullScreenAd() {
    // The ad facade installs its own test when it starts.
    static std::function<bool()> test;
    return test;
}

void AppOpenCloseEvents::ResetStatics() {
    State& state = Statics();
    // Rebuilding in place keeps the address that Statics() hands out. The instance is forgotten
    // too, so a component still alive fails IsInstance() and ignores its callbacks.
    state.~State();
    new (&state) State();
    _onAppOpen().Clear();
    _onAppClose().Clear();
    IsShowingFullScreenAd() = {};
}

bool AppOpenCloseEvents::_pIsShowingFullScreenAd() {
    // The test may be unset, and calling an empty std::function throws.
    return IsShowingFullScreenAd() && IsShowingFullScreenAd()();
}

void AppOpenCloseEvents::EnsureInstance() {
    if (!Statics()._pInstance) SceneObject::Create("AppOpenCloseEvents").AddComponent<AppOpenCloseEvents>();
}

bool AppOpenCloseEvents::_pHasAppClosedTime() {
    return Statics()._appClosedTime._pValue() != DateTime::MinValue();
}

// With no close recorded this counts from DateTime::MinValue(), so ask _pHasAppClosedTime() first.
TimeSpan AppOpenCloseEvents::_pAppClosedTimeSpan() {
    return InternetTime::_pFallbackNowLocal() - Statics()._appClosedTime._pValue();
}

float AppOpenCloseEvents::_pSavedTotalSecondsAppOpen() {
    return Statics()._savedTotalSecondsAppOpen._pValue();
}

void AppOpenCloseEvents::_pSavedTotalSecondsAppOpen(float seconds) {
    Statics()._savedTotalSecondsAppOpen._pValue(seconds);
}

float AppOpenCloseEvents::_pTotalSecondsAppOpen() {
    // With 100 seconds saved and 20 counted since, this gives 120; a close then moves the 20 into
    // the saved part and the sum stays 120.
    return _pSavedTotalSecondsAppOpen() + Statics()._secondsSinceLastSaved;
}

void AppOpenCloseEvents::OnCreate() {
    if (Statics()._pInstance && Statics()._pInstance.Get() != this) {
        Log::Error("[AppOpenCloseEvents] Singleton instance already exists");
        // The duplicate leaves before it subscribes, and its OnDestroy raises no close because it
        // is not the instance.
        Destroy();
        return;
    }
    Statics()._pInstance = Ref<AppOpenCloseEvents>(this);
    Scenes::KeepAcrossScenes(Object());
    Engine& engine = Engine::Current();
    engine._OnPause.Subscribe(*this, [this](bool paused) {
        if (!IsInstance()) return;
        if (paused)
            OnAppClosed(true);
        else
            OnAppOpened(true);
    });
    engine._OnQuit.Subscribe(*this, [this] {
        if (IsInstance()) OnAppClosed(false);
    });
}

void AppOpenCloseEvents::OnStart() {
    if (IsInstance()) OnAppOpened(false);
}

void AppOpenCloseEvents::OnDestroy() {
    if (!IsInstance()) return;
    Statics()._pInstance = Ref<AppOpenCloseEvents>();
    // After a quit the close is already handled, and this call does nothing.
    OnAppClosed(false);
}

void AppOpenCloseEvents::OnUpdate() {
    if (!IsInstance()) return;
    State& state = Statics();
    // The first frame after an open may span the time the app was away.
    if (state._wasJustResumed) {
        state._wasJustResumed = false;
        return;
    }
    state._secondsSinceLastOpened += Time::UnscaledDelta();
    state._secondsSinceLastSaved += Time::UnscaledDelta();
}

void AppOpenCloseEvents::OnAppOpened(bool checkPopup) {
    State& state = Statics();
    if (state._hasHandledAppOpen) return;
    state._wasJustResumed = true;
    // A resume keeps the mark through the event, so subscribers can skip the return from an ad.
    if (!checkPopup) state._isClosedForPopup = false;
    state._secondsSinceLastOpened = 0;
    _onAppOpen().Raise();
    state._isClosedForPopup = false;
    // Set after the event: a subscriber that asks _pHasHandledAppOpen() during it still reads
    // false.
    state._hasHandledAppOpen = true;
    state._hasHandledAppClose = false;
}

void AppOpenCloseEvents::OnAppClosed(bool checkPopup) {
    State& state = Statics();
    if (state._hasHandledAppClose) return;
    state._isClosedForPopup = checkPopup && _pIsShowingFullScreenAd();
    // While everything shuts down the clock may be gone already; nothing new is made for it then.
    const DateTime now =
        InternetTime::_pExists() ? InternetTime::_pFallbackNowLocal() : InternetTime::_pDeviceNowLocal();
    _pSavedTotalSecondsAppOpen(_pSavedTotalSecondsAppOpen() + _pSecondsSinceLastSaved());
    // Only the unsaved count restarts. The seconds since the last open stay, because close
    // subscribers read them as the length of this open period.
    _pSecondsSinceLastSaved(0);
    // Not flushed here: the save on close that follows writes it.
    state._appClosedTime._pValue(now);
    _onAppClose().Raise();
    state._hasHandledAppOpen = false;
    state._hasHandledAppClose = true;
}
