/*
 * Builds sessions on top of the app's open and close events. Each real open compares the time away
 * with a limit and either resumes the stored session or ends it and begins another; each real
 * close adds the open period to the stored length. Init has to run for any of this to happen.
 */
#include "services/lifecycle/app_session_events.h"

#include "core/singletons/asset_singleton.h"
#include "services/lifecycle/app_open_close_events.h"

namespace {

class AppSessionEventsSettings : public ResourceLoadedSettings<AppSessionEventsSettings, AppSessionEvents::Settings> {};

}  // namespace

AppSessionEvents::State& AppSessionEvents::Statics() {
    static State state;
    return state;
}

Event<>& AppSessionEvents::_pOnBeginSession() {
    return Statics()._onBeginSession;
}
Event<>& AppSessionEvents::_pOnEndSession() {
    return Statics()._onEndSession;
}
Event<>& AppSessionEvents::_pOnResumeSession() {
    return Statics()._onResumeSession;
}

const AppSessionEvents::Settings& AppSessionEvents::_pSettings() {
    // Read once and kept for the whole process, even across ResetStatics(). Without the asset the
    // defaults of Settings apply.
    static const Settings settings = [] {
        const Settings* loaded = AppSessionEventsSettings::GetSettings("AppSessionEventsSettings");
        return loaded ? *loaded : Settings{};
    }();
    return settings;
}

bool AppSessionEvents::_pIsNewSession() {
    return Statics()._isNewSession._pValue();
}
void AppSessionEvents::_pIsNewSession(bool value) {
    Statics()._isNewSession._pValue(value);
}
float AppSessionEvents::_pSavedCurrSessionLength() {
    return Statics()._savedCurrSessionLength._pValue();
}
void AppSessionEvents::_pSavedCurrSessionLength(float value) {
    Statics()._savedCurrSessionLength._pValue(value);
}

// An open counts as handled only after its subscribers have run, so when a session begins from an
// open event this is still false during the begin event.
bool AppSessionEvents::_pHasAlreadyBegunNewSession() {
    return AppOpenCloseEvents::_pHasHandledAppOpen() && _pIsNewSession();
}
bool AppSessionEvents::_pHasAlreadyResumedOldSession() {
    return AppOpenCloseEvents::_pHasHandledAppOpen() && !_pIsNewSession();
}
float AppSessionEvents::_pThisSessionLength() {
    return _pSavedCurrSessionLength() + static_cast<float>(AppOpenCloseEvents::_pAppOpenTimeSpan().TotalSeconds());
}
float AppSessionEvents::_pAllSessionsLength() {
    return static_cast<float>(AppOpenCloseEvents::_pTotalAppOpenTimeSpan().TotalSeconds());
}

void AppSessionEvents::ResetStatics() {
    State& state = Statics();
    // The session events live in the state and lose their subscribers with it. What Init
    // subscribed to AppOpenCloseEvents stays until that class is reset.
    state.~State();
    new (&state) State();
}

void AppSessionEvents::Init() {
    // Catches up on an open that is already over, before subscribing.
    if (AppOpenCloseEvents::_pHasHandledAppOpen()) OnAppOpen();
    AppOpenCloseEvents::_pOnAppOpen().Subscribe(&OnAppOpen);
    AppOpenCloseEvents::_pOnAppClose().Subscribe(&OnAppClose);
}

void AppSessionEvents::OnAppOpen() {
    if (AppOpenCloseEvents::_pClosedForPopup()) return;
    if (!AppOpenCloseEvents::_pHasAppClosedTime()) return BeginSession();
    // With the default limit, 601 seconds away ends the session, while exactly 600 resumes it.
    if (AppOpenCloseEvents::_pAppClosedTimeSpan().TotalSeconds() > _pSettings()._appClosedLengthMaxSecs) {
        // The end event comes first because BeginSession zeroes the saved length, which
        // subscribers to the end may still want to read.
        EndSession();
        BeginSession();
    } else {
        ResumeSession();
    }
}

void AppSessionEvents::OnAppClose() {
    if (AppOpenCloseEvents::_pClosedForPopup()) return;
    _pSavedCurrSessionLength(_pSavedCurrSessionLength() +
                             static_cast<float>(AppOpenCloseEvents::_pAppOpenTimeSpan().TotalSeconds()));
}

void AppSessionEvents::BeginSession() {
    _pIsNewSession(true);
    _pSavedCurrSessionLength(0);
    _pOnBeginSession().Raise();
}

void AppSessionEvents::EndSession() {
    _pOnEndSession().Raise();
}

void AppSessionEvents::ResumeSession() {
    _pIsNewSession(false);
    _pOnResumeSession().Raise();
}
