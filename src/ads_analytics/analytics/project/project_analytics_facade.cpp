// The layer's own events: sessions, screens, buttons, ads, remote configuration and the start of any game.
#include "ads_analytics/analytics/project/project_analytics_facade.h"

#include "ads_analytics/ads/ad_facade.h"
#include "ads_analytics/analytics/analytics_facade.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/ref.h"
#include "services/lifecycle/app_open_close_events.h"
#include "services/lifecycle/app_session_events.h"
#include "services/remote_config/remote_config_facade.h"
#include "services/time/internet_time.h"
#include "services/timers/safe_timer.h"
#include "storage/savedata/save_data_dictionary.h"
#include "storage/savedata/save_data_value.h"
#include "storage/serialize/invariant_text.h"
#include "storage/serialize/serializer_utils.h"
#include "ui/screens/screen_facade.h"

#include <cmath>
#include <memory>

namespace {

// Marks a day that was never stored. It is the default of both saved days, so comparing with it
// tells a first session from a later one.
const DateTime UNSET_DATE = DateTime::MinValue();

using Dictionary = SaveDataDictionary<std::string, int>;

// The quoted names are the keys of the saved values, so changing one makes its count start again
// from the default. The subscriptions in Init are made with `listener`, which is destroyed
// together with this state.
struct LayerState {
    SaveDataValue<int> _sessionCount{"PrAnFa_SeCo", SaveDataFacade::GetInt, SaveDataFacade::SetInt, 0};
    SaveDataValue<int> _daysCount{"PrAnFa_DaCo", SaveDataFacade::GetInt, SaveDataFacade::SetInt, 0};
    SaveDataValue<DateTime> _firstSessionDay{"PrAnFa_FiSeDa", SaveDataFacade::GetDateTime, SaveDataFacade::SetDateTime,
                                             UNSET_DATE};
    SaveDataValue<DateTime> _lastSessionDay{"PrAnFa_LaSeDa", SaveDataFacade::GetDateTime, SaveDataFacade::SetDateTime,
                                            UNSET_DATE};
    SaveDataValue<int> _lifetimeAdsWatchedCount{"PrAnFa_LiAdWaCo", SaveDataFacade::GetInt, SaveDataFacade::SetInt, 0};
    SaveDataValue<int> _sessionAdsWatchedCount{"PrAnFa_SeAdWaCo", SaveDataFacade::GetInt, SaveDataFacade::SetInt, 0};
    Dictionary _screenVisitCounts{"PrAnFa_ScViCo", SerializerUtils::TryParseString, SerializerUtils::TryParseInt};
    Dictionary _buttonPressCounts{"PrAnFa_BuPrCo", SerializerUtils::TryParseString, SerializerUtils::TryParseInt};
    SafeTimer _totalAppTimer{"PrAnFa_ToApTi", false, true, SafeTimer::eTickDirection::UP};
    SafeTimer _currentScreenTimer{"PrAnFa_CuScTi", false, true, SafeTimer::eTickDirection::UP};
    std::optional<float> _remoteConfigDownloadStartTime;
    Tracked listener;
};

std::unique_ptr<LayerState>& Holder() {
    static std::unique_ptr<LayerState> state;
    return state;
}

// Builds the state on first use, so the getters work before Init. A call after Shutdown builds a
// new state, but that one hears no events until Init subscribes it.
LayerState& State() {
    if (!Holder()) Holder() = std::make_unique<LayerState>();
    return *Holder();
}

// A key not seen before starts from 0, so its first call stores and returns 1.
int Increment(Dictionary& counts, const std::string& key) {
    int count = 0;
    counts.TryGetValue(key, count);
    counts.Set(key, count + 1);
    return count + 1;
}

// Counts calendar days, not spans of 24 hours: from 23:50 to 00:10 the next day is 1, although
// only twenty minutes passed. The result is negative when `to` lies on an earlier day, as after
// the device clock is set back.
int WholeDays(const DateTime& from, const DateTime& to) {
    return static_cast<int>((to.Date() - from.Date()).TotalDays());
}

// The last part of a dotted screen location.
std::string LastPart(const std::optional<std::string>& location) {
    if (!location || location->empty()) return {};
    // "Main.Shop.Offers" gives "Offers", and a location without a dot is returned whole.
    const size_t dot = location->rfind('.');
    return dot == std::string::npos ? *location : location->substr(dot + 1);
}

// Both names are cleared first, so without a screen facade the callers see two empty names and
// send nothing.
void GetScreens(std::string& current, std::string& previous) {
    current.clear();
    previous.clear();
    ScreenFacade* screens = ScreenFacade::Instance();
    if (!screens) return;
    current = LastPart(screens->_pCurrentLocation());
    previous = LastPart(screens->_pPreviousLocation());
}

void OnScreenVisited(const std::string& screen, const std::string& prevScreen) {
    if (screen.empty()) return;
    LayerState& state = State();
    const float gameTime = state._totalAppTimer._pTimeSecs();
    AnalyticsEventData data;
    data.Set("Screen", screen);
    // The count is raised before sending, so the event includes this visit: the first visit to a
    // screen reports 1.
    data.Set("Count", std::int32_t(Increment(state._screenVisitCounts, screen)));
    data.Set("Gametime", gameTime);
    if (!prevScreen.empty()) data.Set("Prev_Screen", prevScreen);
    ProjectAnalyticsFacade::SendCustomEvent("Screen_Visited", data);
}

void OnScreenExited(const std::string& screen) {
    if (screen.empty()) return;
    LayerState& state = State();
    const float gameTime = state._totalAppTimer._pTimeSecs();
    const float screenTime = state._currentScreenTimer._pTimeSecs();
    // The time must be read before this reset, which starts the count for the next screen.
    state._currentScreenTimer.Reset(false);
    ProjectAnalyticsFacade::SendCustomEvent("Screen_Exited",
                                            {{"Screen", screen}, {"Screen_Time", screenTime}, {"Gametime", gameTime}});
}

// The previous screen is left empty on purpose of the event's shape: a visit that begins with the
// app opening carries no Prev_Screen.
void OnAppOpen() {
    std::string current, previous;
    GetScreens(current, previous);
    if (!current.empty()) OnScreenVisited(current, {});
}

void OnAppClose() {
    std::string current, previous;
    GetScreens(current, previous);
    if (!current.empty()) OnScreenExited(current);
}

void OnCurrentLocationChanged() {
    std::string current, previous;
    GetScreens(current, previous);
    // Only the last parts are compared, so a move between two locations that end in the same name
    // sends nothing. Otherwise the exit goes out before the visit, and either call does nothing
    // for an empty name.
    if (current == previous) return;
    OnScreenExited(previous);
    OnScreenVisited(current, previous);
}

void OnAdResult(const std::string& placementID, EAdType adType, IAdSystem*, EAdResult result) {
    if (!AdResult::WasAdShown(result)) return;
    // A reward banner that was shown still counts only if its result earns the reward; other ad
    // types need only to have been shown.
    if (adType == EAdType::REWARD_BANNER && !AdResult::ShouldReward(result, false)) return;
    LayerState& state = State();
    const int lifetime = state._lifetimeAdsWatchedCount._pValue() + 1;
    const int session = state._sessionAdsWatchedCount._pValue() + 1;
    // Both counts are saved before the event is sent. With 41 ads in total and 2 in this session,
    // the event reports 42 and 3.
    state._lifetimeAdsWatchedCount._pValue(lifetime);
    state._sessionAdsWatchedCount._pValue(session);
    ProjectAnalyticsFacade::SendCustomEvent(
        "AdWatched", {{"Placement", placementID}, {"LifetimeCount", lifetime}, {"SessionCount", session}});
}

// Only differences between two readings are used, so it does not matter where this clock has its
// zero.
float SecondsSinceStart() {
    return static_cast<float>(Clock::Current().RealSeconds());
}

void OnRemoteConfigDownloadStart() {
    State()._remoteConfigDownloadStartTime = SecondsSinceStart();
}

void OnRemoteConfigDownloadFinish() {
    const std::optional<float> start = State()._remoteConfigDownloadStartTime;
    if (!start) {
        Log::Error("{}OnRemoteConfigDownloadFinish: No start time recorded", ProjectAnalyticsFacade::LOG_TAG);
        return;
    }
    // A download that starts at 2.5 and finishes at 4.0 reports a LoadingTime of 1.5 seconds.
    ProjectAnalyticsFacade::SendCustomEvent("RemoteConfigPassed", {{"LoadingTime", SecondsSinceStart() - *start}});
}

}  // namespace

// Events raised before the subscriptions exist would be missed, so an app open or session start
// that has already happened is handled here directly. Call this once per run: a repeat while the
// session flag is set would run OnBeginSession again and raise the saved session count.
void ProjectAnalyticsFacade::Init() {
    LayerState& state = State();
    if (AppOpenCloseEvents::_pHasHandledAppOpen()) OnAppOpen();
    AppOpenCloseEvents::_pOnAppOpen().Subscribe(state.listener, [] { OnAppOpen(); });
    AppOpenCloseEvents::_pOnAppClose().Subscribe(state.listener, [] { OnAppClose(); });
    if (AppSessionEvents::_pHasAlreadyBegunNewSession()) OnBeginSession();
    AppSessionEvents::_pOnBeginSession().Subscribe(state.listener, [] { OnBeginSession(); });
    ScreenFacade::_pOnCurrentLocationChanged().Subscribe(state.listener, [] { OnCurrentLocationChanged(); });
    AdFacade::_OnAdResult().Subscribe(state.listener, &OnAdResult);
    RemoteConfigFacade::_OnBeginInitialize().Subscribe(state.listener, &OnRemoteConfigDownloadStart);
    RemoteConfigFacade::_OnConfigDataReady().Subscribe(state.listener, &OnRemoteConfigDownloadFinish);
}

// Destroys the timers and the listener along with the rest of the state.
void ProjectAnalyticsFacade::Shutdown() {
    Holder().reset();
}

void ProjectAnalyticsFacade::SendCustomEvent(const std::string& eventID, const AnalyticsEventData& eventData) {
    // The null adapter selects the main adapters. Events may be sent before the facade is ready,
    // since they are then held in its queue.
    AnalyticsFacade::SendOrQueueCustomEvent(eventID, eventData, nullptr);
}

int ProjectAnalyticsFacade::_pSessionCount() {
    return State()._sessionCount._pValue();
}
int ProjectAnalyticsFacade::_pDaysCount() {
    return State()._daysCount._pValue();
}
DateTime ProjectAnalyticsFacade::_pFirstSessionDay() {
    LayerState& state = State();
    // This getter can write: if no first day is stored, today becomes the first day, and later
    // reads return that same day.
    if (state._firstSessionDay._pValue() == UNSET_DATE) state._firstSessionDay._pValue(_pToday());
    return state._firstSessionDay._pValue();
}
DateTime ProjectAnalyticsFacade::_pLastSessionDay() {
    return State()._lastSessionDay._pValue();
}
int ProjectAnalyticsFacade::_pLifetimeAdsWatchedCount() {
    return State()._lifetimeAdsWatchedCount._pValue();
}
int ProjectAnalyticsFacade::_pSessionAdsWatchedCount() {
    return State()._sessionAdsWatchedCount._pValue();
}
// The first, last and current day all come from here, so day differences compare dates taken from
// one source.
DateTime ProjectAnalyticsFacade::_pToday() {
    return InternetTime::_pFallbackTodayLocal();
}

void ProjectAnalyticsFacade::OnFirstLaunch(const DateTime& launchDateTime) {
    // Replaces any stored first day, whereas the getter fills it in only when unset.
    State()._firstSessionDay._pValue(_pToday());
    SendCustomEvent("FirstLaunch", {{"LaunchDateTime", InvariantText::FormatDateTime(launchDateTime)}});
}

void ProjectAnalyticsFacade::OnVersionUpdate(bool updated, int oldVersion, int newVersion) {
    SendCustomEvent("VersionUpdate", {{"Updated", updated}, {"OldVersion", oldVersion}, {"NewVersion", newVersion}});
}

void ProjectAnalyticsFacade::OnSessionTime(float sessionTime, float totalSessionTime) {
    SendCustomEvent("SessionTime", {{"SessionTime", sessionTime}, {"TotalSessionTime", totalSessionTime}});
}

// Counts the session, then counts the day if it is the first session on it. With a first day of 1
// June, a last day of 3 June and today 5 June, Played_Today reports 4 days since install and 2
// since last played. A second session on 5 June sends only Session_Start.
void ProjectAnalyticsFacade::OnBeginSession() {
    LayerState& state = State();
    const int sessions = state._sessionCount._pValue() + 1;
    state._sessionCount._pValue(sessions);
    SendCustomEvent("Session_Start", {{"Session_Count", sessions}});

    const DateTime today = _pToday();
    const DateTime firstDay = _pFirstSessionDay();
    const int sinceInstall = WholeDays(firstDay, today);
    std::optional<int> sinceLast;
    // The last day has to be read before today overwrites it below, or the difference would be 0
    // each time and no later day would be counted.
    if (state._lastSessionDay._pValue() != UNSET_DATE) sinceLast = WholeDays(state._lastSessionDay._pValue(), today);
    state._lastSessionDay._pValue(today);
    // With no last day this is the first session, which counts as a day played but has no
    // Days_Since_Last_Played. A difference of 0 or less, from the same day or a clock set back,
    // adds no day.
    if (!sinceLast || *sinceLast > 0) {
        const int days = state._daysCount._pValue() + 1;
        state._daysCount._pValue(days);
        AnalyticsEventData data{{"Install_Date", InvariantText::FormatShortDate(firstDay)},
                                {"Days_Since_Install", sinceInstall},
                                {"Days_Played", days}};
        if (sinceLast) data.Set("Days_Since_Last_Played", *sinceLast);
        SendCustomEvent("Played_Today", data);
    }
    // This count is saved, so without the reset it would carry over from the session before.
    state._sessionAdsWatchedCount._pValue(0);
}

void ProjectAnalyticsFacade::OnButtonPressed(const std::string& buttonID) {
    LayerState& state = State();
    const float gameTime = state._totalAppTimer._pTimeSecs();
    const float screenTime = state._currentScreenTimer._pTimeSecs();
    AnalyticsEventData data;
    data.Set("Button", buttonID);
    // Presses are counted per button id in saved data, so the number runs on across sessions.
    data.Set("Count", std::int32_t(Increment(state._buttonPressCounts, buttonID)));
    data.Set("Gametime", gameTime);
    // Screen and its time are sent only while a screen is open. The name is that of the screen's
    // object, not the last part of the location used by Screen_Visited, so the two events may name
    // a screen differently.
    if (ScreenFacade* screens = ScreenFacade::Instance(); screens && screens->_pCurrentScreen()) {
        data.Set("Screen", screens->_pCurrentScreen()->Object().Name());
        data.Set("Screen_Time", screenTime);
    }
    SendCustomEvent("Button_Pressed", data);
}

void ProjectAnalyticsFacade::OnAnyGameStarted(eAnyGameType gameType) {
    // The enumerator's name is what gets reported, so renaming one changes the value seen in the
    // analytics.
    SendCustomEvent("AnyGameStarted", {{"GameType", std::string(EnumName(gameType))}});
}
