#include "services/lifecycle/app_open_close_events.h"

#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "services/time/internet_time.h"
#include "storage/prefs/player_prefs_facade.h"

AppOpenCloseEvents::State& AppOpenCloseEvents::Statics() {
    static State state;
    return state;
}

Event<>& AppOpenCloseEvents::OpenEvent() {
    static Event<> event;
    return event;
}

Event<>& AppOpenCloseEvents::CloseEvent() {
    static Event<> event;
    return event;
}

Event<>& AppOpenCloseEvents::_pOnAppOpen() {
    EnsureInstance();
    return OpenEvent();
}

Event<>& AppOpenCloseEvents::_pOnAppClose() {
    EnsureInstance();
    return CloseEvent();
}

std::function<bool()>& AppOpenCloseEvents::IsShowingFullScreenAd() {
    // PENDING: AdFacade
    static std::function<bool()> test;
    return test;
}

bool AppOpenCloseEvents::_pIsShowingFullScreenAd() {
    return IsShowingFullScreenAd() && IsShowingFullScreenAd()();
}

void AppOpenCloseEvents::EnsureInstance() {
    if (!Statics().instance) SceneObject::Create("AppOpenCloseEvents").AddComponent<AppOpenCloseEvents>();
}

// PENDING: PlayerPrefsValue
bool AppOpenCloseEvents::_pHasAppClosedTime() {
    return PlayerPrefsFacade::GetDateTime(std::string(CLOSED_TIME_KEY)) != DateTime::MinValue();
}

TimeSpan AppOpenCloseEvents::_pAppClosedTimeSpan() {
    const DateTime closed = PlayerPrefsFacade::GetDateTime(std::string(CLOSED_TIME_KEY));
    return InternetTime::_pFallbackNowLocal() - closed;
}

float AppOpenCloseEvents::_pSavedTotalSecondsAppOpen() {
    return PlayerPrefsFacade::GetFloat(std::string(SAVED_OPEN_SECONDS_KEY));
}

void AppOpenCloseEvents::_pSavedTotalSecondsAppOpen(float seconds) {
    PlayerPrefsFacade::SetFloat(std::string(SAVED_OPEN_SECONDS_KEY), seconds);
    PlayerPrefsFacade::Save();
}

float AppOpenCloseEvents::_pTotalSecondsAppOpen() {
    return _pSavedTotalSecondsAppOpen() + Statics().secondsSinceLastSaved;
}

void AppOpenCloseEvents::OnCreate() {
    if (Statics().instance && Statics().instance.Get() != this) {
        Log::Error("[AppOpenCloseEvents] Singleton instance already exists");
        Destroy();
        return;
    }
    Statics().instance = Ref<AppOpenCloseEvents>(this);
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
    Statics().instance = Ref<AppOpenCloseEvents>();
    OnAppClosed(false);
}

void AppOpenCloseEvents::OnUpdate() {
    if (!IsInstance()) return;
    State& state = Statics();
    // The first frame after an open may span the time the app was away.
    if (state.wasJustResumed) {
        state.wasJustResumed = false;
        return;
    }
    state.secondsSinceLastOpened += Time::UnscaledDelta();
    state.secondsSinceLastSaved += Time::UnscaledDelta();
}

void AppOpenCloseEvents::OnAppOpened(bool checkPopup) {
    State& state = Statics();
    if (state.hasHandledAppOpen) return;
    state.wasJustResumed = true;
    if (!checkPopup) state.isClosedForPopup = false;
    state.secondsSinceLastOpened = 0;
    OpenEvent().Raise();
    state.isClosedForPopup = false;
    state.hasHandledAppOpen = true;
    state.hasHandledAppClose = false;
}

void AppOpenCloseEvents::OnAppClosed(bool checkPopup) {
    State& state = Statics();
    if (state.hasHandledAppClose) return;
    state.isClosedForPopup = checkPopup && _pIsShowingFullScreenAd();
    // While everything shuts down the clock may be gone already; nothing new is made for it then.
    const DateTime now =
        InternetTime::_pExists() ? InternetTime::_pFallbackNowLocal() : InternetTime::_pDeviceNowLocal();
    _pSavedTotalSecondsAppOpen(_pSavedTotalSecondsAppOpen() + state.secondsSinceLastSaved);
    state.secondsSinceLastSaved = 0;
    // Not flushed here: the save on close that follows writes it.
    PlayerPrefsFacade::SetDateTime(std::string(CLOSED_TIME_KEY), now);
    CloseEvent().Raise();
    state.hasHandledAppOpen = false;
    state.hasHandledAppClose = true;
}
