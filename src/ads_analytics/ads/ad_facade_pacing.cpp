// Interstitial pacing: activation, holds, caps and delays; the session and day bookkeeping that resets the caps;
// the banner; and the remote section that tunes all of it.
#include "ads_analytics/ads/ad_facade.h"

#include "ads_analytics/ads/ad_facade_state.h"
#include "platform/base/json.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/ui_system.h"
#include "services/remote_config/remote_config_facade.h"
#include "services/time/internet_time.h"

#include <algorithm>

// This is the setter behind _isFtueActiveRequests. Returning early on an unchanged value means the
// delay below starts once, on the change from active to inactive, however often false is
// requested.
void AdFacade::State::SetFtueActive(bool on) {
    if (on == _isFtueActive) return;
    _isFtueActive = on;
    // _sSettings is optional and may still be empty here, so it is tested before it is
    // dereferenced. The flag has already changed by then, even when no delay can be started.
    if (!on && _pInstance() && _sSettings)
        DelayNextInterstitial(_sSettings->_interstitialSettings._delayAfterFTUE, false, "after FTUE");
}

// Creates the timer at the first call and returns the same one afterwards. Use this instead of the
// member, which is null until then.
SafeTimer& AdFacade::State::InAppTimer() {
    if (!_interstitialsDelayTimeInAppTimer)
        _interstitialsDelayTimeInAppTimer =
            std::make_unique<SafeTimer>("interstitials_delay", false, true, SafeTimer::eTickDirection::DOWN);
    return *_interstitialsDelayTimeInAppTimer;
}

// Works through the possible blocks in a fixed order and reports the first that applies. Several
// may hold at once: with interstitials not activated and the day cap reached, the answer is
// NOT_ACTIVATED. NULL_ means that nothing blocks.
AdFacade::EInterstitialBlockedReason AdFacade::_pInterstitialBlockedReason() {
    State& state = Statics();
    // In both caps a negative maximum means no limit and 0 blocks from the start. With a maximum
    // of 3, counts 0 to 2 pass and 3 blocks, so exactly three interstitials can be counted.
    const InterstitialSettings& pacing = _pSettings()._interstitialSettings;
    EInterstitialBlockedReason reason = EInterstitialBlockedReason::NULL_;
    if (!state._haveInterstitialsBeenActivated._pValue())
        reason = EInterstitialBlockedReason::NOT_ACTIVATED;
    else if (state._isFtueActive)
        reason = EInterstitialBlockedReason::FTUE_ACTIVE;
    else if (state._isInterstitialsBlockedByExternalRequest)
        reason = EInterstitialBlockedReason::EXTERNAL;
    else if (_isShowingFullScreenAd)
        reason = EInterstitialBlockedReason::FULL_SCREEN_AD;
    else if (pacing._perDayMax >= 0 && state._interstitialPerDayCount._pValue() >= pacing._perDayMax)
        reason = EInterstitialBlockedReason::PER_DAY_COUNT;
    else if (pacing._perSessionMax >= 0 && state._interstitialPerSessionCount._pValue() >= pacing._perSessionMax)
        reason = EInterstitialBlockedReason::PER_SESSION_COUNT;
    else if (_pSecondsUntilNextInterstitial() > 0)
        reason = EInterstitialBlockedReason::DELAY;
    // Stored even when it is NULL_, so a check that passes wipes the reason left by an earlier
    // one.
    _lastInterstitialBlockedReason = reason;
    return reason;
}

// NULL_ also comes back when there is no facade, so this answer alone does not prove that an
// interstitial can be shown.
AdFacade::EInterstitialBlockedReason AdFacade::_pInterstitialBlockedReasonStatic() {
    AdFacade* facade = _pInstance();
    return facade ? facade->_pInterstitialBlockedReason() : EInterstitialBlockedReason::NULL_;
}

bool AdFacade::_pHaveInterstitialsBeenActivated() {
    return Statics()._haveInterstitialsBeenActivated._pValue();
}

// Meant to succeed once: the flag is a stored preference, and a call that finds it set logs an
// error and changes nothing. Callers that may come twice should ask
// _pHaveInterstitialsBeenActivated first.
void AdFacade::ActivateInterstitials() {
    if (!_pInstance()) return;
    Log::Info("{}ActivateInterstitials", LOG_TAG);
    if (_pHaveInterstitialsBeenActivated())
        Log::Error("{}ActivateInterstitials: Interstitials have already been activated", LOG_TAG);
    else
        Statics()._haveInterstitialsBeenActivated._pValue(true);
}

// Keeps delays on two separate clocks. With pauseBetweenSessions the seconds go to the in-app
// timer; without it they become an end time on the real clock, which goes on running while the app
// is closed. _pSecondsUntilNextInterstitial later joins the two.
void AdFacade::DelayNextInterstitial(float seconds, bool pauseBetweenSessions, const std::string& reason) {
    if (!_pInstance()) return;
    Log::Info("{}DelayNextInterstitial: By {} secs, pauseBetweenSessions = {}", LOG_TAG, seconds, pauseBetweenSessions);
    // Zero or less means no delay at all, so setting a delay to 0 in the configuration switches it
    // off.
    if (seconds <= 0) return;
    State& state = Statics();
    if (pauseBetweenSessions) {
        state.InAppTimer().AddTime(seconds);
        Log::Info("{}DelayNextInterstitial: Time-in-app timer delayed by {} secs", LOG_TAG, seconds);
    } else {
        // Real-time delays do not add up: 60 seconds and then, at the same moment, 30 seconds
        // still end 60 seconds from now. The stamp is local time, and
        // _pRealtimeTimerUntilInterstitial must subtract the same kind of time.
        DateTime candidate = InternetTime::_pFallbackNowLocal().AddSeconds(seconds);
        // Delays overlap: the later end wins.
        if (candidate <= state._interstitialsDelayedRealtimeTimestamp._pValue()) return;
        state._interstitialsDelayedRealtimeTimestamp._pValue(candidate);
        Log::Info("{}DelayNextInterstitial: Real-time timestamp delayed until {}", LOG_TAG, candidate.ToIso());
    }
    // Reached only by a delay that took effect; a real-time delay ending no later than the current
    // one has already returned, so these two fields keep describing the earlier one.
    state._lastInterstitialsDelay = seconds;
    state._lastInterstitialsDelayReason = reason;
}

// The minimum date lies in the past, so the real-time wait becomes 0. Each clock is cleared on its
// own, and the counts and activation stay as they are.
void AdFacade::ResetInterstitialDelays(bool resetRealtime, bool resetTimeInApp) {
    if (!_pInstance()) return;
    if (resetRealtime) Statics()._interstitialsDelayedRealtimeTimestamp._pValue(DateTime::MinValue());
    if (resetTimeInApp) Statics().InAppTimer().Reset(false);
}

double AdFacade::_pRealtimeTimerUntilInterstitial() {
    // Without a facade the wait is the largest double, which any comparison with 0 reads as still
    // waiting.
    if (!_pInstance()) return std::numeric_limits<double>::max();
    double seconds = (Statics()._interstitialsDelayedRealtimeTimestamp._pValue() - InternetTime::_pFallbackNowLocal())
                         .TotalSeconds();
    // Once the end has passed the difference is negative, and it is raised to 0.
    return std::max(0.0, seconds);
}

float AdFacade::_pInAppTimerUntilInterstitial() {
    return Statics().InAppTimer()._pTimeSecs();
}

// The two waits run side by side, so the longer one decides: 20 seconds of real time and 45 on the
// in-app timer give 45. The facade is tested first, which keeps the huge value of the real-time
// method out of the result.
double AdFacade::_pSecondsUntilNextInterstitial() {
    if (!_pInstance()) return 0;
    return std::max(_pRealtimeTimerUntilInterstitial(), static_cast<double>(_pInAppTimerUntilInterstitial()));
}

int AdFacade::_pInterstitialPerSessionCount() {
    return _pInstance() ? Statics()._interstitialPerSessionCount._pValue() : 0;
}

int AdFacade::_pInterstitialPerDayCount() {
    return _pInstance() ? Statics()._interstitialPerDayCount._pValue() : 0;
}

// With no stamp yet, or no facade, the answer is the longest possible span. OnBeginSession
// therefore treats a first session as long overdue and gives it its delay.
TimeSpan AdFacade::_pTimeSinceLastSessionStartDelay() {
    DateTime stamp = Statics()._timeOfLastSessionStartInterstitialDelay._pValue();
    if (!_pInstance() || stamp == DateTime::MinValue()) return TimeSpan(std::numeric_limits<std::int64_t>::max());
    return InternetTime::_pFallbackNowUtc() - stamp;
}

void AdFacade::SetInterstitialParams(const InterstitialSettings& newParams) {
    // Called before _sSettings is dereferenced, as the optional must hold a value by then.
    _pSettings();
    Statics()._sSettings->_interstitialSettings.Copy(newParams);
}

// A session start brings a new delay only if the last one is old enough. With a minimum gap of 600
// seconds and sessions at 0, 300 and 700 seconds, the first and third get a delay. The second
// leaves the stamp alone, so quick restarts cannot keep pushing the next delay away.
void AdFacade::OnBeginSession() {
    Log::Info("{}OnBeginSession", LOG_TAG);
    State& state = Statics();
    const InterstitialSettings& pacing = _pSettings()._interstitialSettings;
    if (_pTimeSinceLastSessionStartDelay().TotalSeconds() > pacing._minTimeBetweenSessionStartDelays) {
        // UTC, like the subtraction in _pTimeSinceLastSessionStartDelay, so a change of time zone
        // does not distort the gap.
        state._timeOfLastSessionStartInterstitialDelay._pValue(InternetTime::_pFallbackNowUtc());
        DelayNextInterstitial(pacing._delayAfterSessionStart, false, "session start");
    }
    // Runs for every session, with or without a new delay, because the stored count would
    // otherwise carry over from the previous one.
    state._interstitialPerSessionCount._pValue(0);
    CheckDay();
}

// Counts calendar days in local time, not 24-hour spans: Date() drops the time of day, so going
// from 23:50 to 00:10 is a gap of 86400 seconds and resets the count. The default stamp is the
// minimum date, so the first call resets too.
void AdFacade::CheckDay() {
    State& state = Statics();
    DateTime today = InternetTime::_pFallbackTodayLocal();
    // A clock that went backwards gives a negative gap and resets nothing.
    if ((today - state._dayStartTime._pValue().Date()).TotalSeconds() < 86400) return;
    Log::Info("{}OnBeginDay: {}", LOG_TAG, today.ToIso());
    state._dayStartTime._pValue(today);
    state._interstitialPerDayCount._pValue(0);
}

// Does not set the flag itself. The request is filed under source, and _isFtueActiveRequests
// applies the outcome through SetFtueActive, so OnEndFtue should be given the same source.
void AdFacade::OnBeginFtue(const Tracked& source, const std::string& sourceText) {
    Log::Info("{}OnBeginFtue: {}", LOG_TAG, sourceText);
    Statics()._isFtueActiveRequests.RequestState(true, source, BooleanStateRequests::DEFAULT_PRIORITY, true);
}

void AdFacade::OnEndFtue(const Tracked& source, const std::string& sourceText) {
    Log::Info("{}OnEndFtue: {}", LOG_TAG, sourceText);
    Statics()._isFtueActiveRequests.RequestState(false, source, BooleanStateRequests::DEFAULT_PRIORITY, true);
}

// Ends up in _isInterstitialsBlockedByExternalRequest, which the pacing check reports as EXTERNAL.
// UnblockInterstitials should get the same blocker.
void AdFacade::BlockInterstitials(const Tracked& blocker, const std::string& blockerText) {
    Log::Info("{}BlockInterstitials: {}", LOG_TAG, blockerText);
    Statics()._blockInterstitialsExternalRequests.RequestState(true, blocker, BooleanStateRequests::DEFAULT_PRIORITY,
                                                               true);
}

void AdFacade::UnblockInterstitials(const Tracked& blocker, const std::string& blockerText) {
    Log::Info("{}UnblockInterstitials: {}", LOG_TAG, blockerText);
    Statics()._blockInterstitialsExternalRequests.RequestState(false, blocker, BooleanStateRequests::DEFAULT_PRIORITY,
                                                               true);
}

// --- banner

void AdFacade::ShowBanner() {
    // The wish is noted even without a facade, so a later CheckShowHideBannerAd can still act on
    // it.
    Statics()._wantBannerAd = true;
    if (AdFacade* facade = _pInstance()) facade->CheckShowHideBannerAd();
}

void AdFacade::HideBanner() {
    Statics()._wantBannerAd = false;
    if (AdFacade* facade = _pInstance()) facade->CheckShowHideBannerAd();
}

void AdFacade::BlockBanner(const Tracked& blocker, const std::string& blockerText) {
    Log::Info("{}BlockBanner: {}", LOG_TAG, blockerText);
    // Filed before the check below, which would otherwise judge the old state.
    Statics()._blockBannerAdRequests.RequestState(true, blocker, BooleanStateRequests::DEFAULT_PRIORITY, true);
    if (AdFacade* facade = _pInstance()) facade->CheckShowHideBannerAd();
}

void AdFacade::UnblockBanner(const Tracked& blocker, const std::string& blockerText) {
    Log::Info("{}UnblockBanner: {}", LOG_TAG, blockerText);
    Statics()._blockBannerAdRequests.RequestState(false, blocker, BooleanStateRequests::DEFAULT_PRIORITY, true);
    if (AdFacade* facade = _pInstance()) facade->CheckShowHideBannerAd();
}

// Compares whether a banner should show with whether one is showing, and acts only on a
// difference. It can therefore be called after any change, and repeating it while both agree does
// nothing.
void AdFacade::CheckShowHideBannerAd() {
    State& state = Statics();
    if (!state._defaultBannerAdPlacementIDKnown) {
        // Set before the search, so a search that finds no banner is remembered as well and not
        // repeated. The first banner in the settings wins.
        state._defaultBannerAdPlacementIDKnown = true;
        for (const AdPlacementDefinition& definition : _pSettings()._adPlacements)
            if (definition._adType == EAdType::BANNER) {
                state._defaultBannerAdPlacementID = definition._placementID;
                break;
            }
    }
    if (_pShouldBeShowingBanner() && !state._isShowingBannerAd) {
        if (state._defaultBannerAdPlacementID.empty()) {
            Log::Warning("{}CheckShowHideBannerAd: No default banner ad placement ID", LOG_TAG);
            return;
        }
        // Nothing is scheduled here; the banner waits until a later call finds the placement
        // ready.
        if (!IsPlacementReady(state._defaultBannerAdPlacementID)) return;
        // Raised before the show, because ShowPlacement can report a failure within the call.
        // Raised afterwards, the flag would undo the callback and stay up with no banner on
        // screen.
        state._isShowingBannerAd = true;
        ShowPlacement(state._defaultBannerAdPlacementID, [](EAdResult result) {
            Log::Info("{}CheckShowHideBannerAd.OnResult: {}", LOG_TAG, result);
            Statics()._isShowingBannerAd = false;
        });
    } else if (state._isShowingBannerAd && !_pShouldBeShowingBanner()) {
        // The flag is not lowered here but by the callback of the show, so until that result
        // arrives another call asks to hide again.
        HideBanner(state._defaultBannerAdPlacementID);
    }
}

float AdFacade::_pBannerHeightRelative() {
    return _pSettings()._bannerHeightRelative;
}

float AdFacade::_pBannerHeightScreenSpace() {
    // Without a UI system the height is 0, and so is the result. A relative height of 0.1 on a
    // frame of 2000 pixels gives 200.
    const float height = UiSystem::Exists() ? static_cast<float>(UiSystem::Current().Frame().pixelHeight) : 0;
    return _pBannerHeightRelative() * height;
}

// --- remote configuration

namespace {
// Copies one value into field and returns true only if that changed it. A missing key or a value
// of the wrong kind leaves the field alone: with 30 in the field, 45 is stored and gives true,
// while 30 or a string gives false.
template <typename T>
bool SetFrom(const JsonNode& section, std::string_view key, std::string_view logName, T& field) {
    JsonPtr node = section.Get(key);
    if (!node) return false;
    T value = field;
    if constexpr (std::is_same_v<T, bool>) {
        if (!node->IsBoolean()) return false;
        value = node->Bool();
    } else if constexpr (std::is_same_v<T, int>) {
        // Stricter than the floating-point branch: a long or a double is refused, not narrowed.
        if (!node->IsInt()) return false;
        value = node->Int();
    } else {
        // A whole number of seconds may come as either integer kind; each is read as its own kind.
        if (node->IsInt())
            value = static_cast<T>(node->Int());
        else if (node->IsLong())
            value = static_cast<T>(node->Long());
        else if (node->IsDouble())
            value = static_cast<T>(node->Double());
        else
            return false;
    }
    if (value == field) return false;
    field = value;
    Log::Info("{}ProcessConfigData: {} = {}", AdFacade::LOG_TAG, logName, value);
    return true;
}
}  // namespace

// Writes straight into the shared settings, so the next pacing check uses the new values. Absent
// keys keep their current values, which lets a section carry just the ones it wants to change.
bool AdFacade::ProcessConfigData(const JsonNode& configData) {
    _pSettings();
    InterstitialSettings& pacing = Statics()._sSettings->_interstitialSettings;
    bool changed = false;
    // The |= always evaluates its right side. A short-circuiting || would skip the remaining keys
    // after the first change.
    changed |= SetFrom(configData, "ADF_AFS", "InterstitialsActivatedFromStart", pacing._activatedFromStart);
    changed |= SetFrom(configData, "ADF_IDASS", "InterstitialDelayAfterSessionStart", pacing._delayAfterSessionStart);
    changed |= SetFrom(configData, "ADF_IMTBSSD", "InterstitialMinTimeBetweenSessionStartDelays",
                       pacing._minTimeBetweenSessionStartDelays);
    changed |= SetFrom(configData, "ADF_IDAFT", "InterstitialDelayAfterFTUE", pacing._delayAfterFTUE);
    changed |= SetFrom(configData, "ADF_IDAPI", "InterstitialDelayAfterPreviousInterstitial",
                       pacing._delayAfterPreviousInterstitial);
    changed |= SetFrom(configData, "ADF_IDAPAPBS", "InterstitialDelayAfterPreviousInterstitialPausesBetweenSessions",
                       pacing._delayAfterPreviousInterstitialPausesBetweenSessions);
    changed |= SetFrom(configData, "ADF_IDARV", "InterstitialDelayAfterRewardVideo", pacing._delayAfterRewardVideo);
    changed |= SetFrom(configData, "ADF_IDARVPBS", "InterstitialDelayAfterRewardVideoPausesBetweenSessions",
                       pacing._delayAfterRewardVideoPausesBetweenSessions);
    changed |= SetFrom(configData, "ADF_IPSM", "InterstitialPerSessionMax", pacing._perSessionMax);
    changed |= SetFrom(configData, "ADF_IPDM", "InterstitialPerDayMax", pacing._perDayMax);
    return changed;
}

namespace {
void OnRemoteConfigDataReady() {
    Log::Info("{}OnRemoteConfigDataReady", AdFacade::LOG_TAG);
    // With no facade or no section the settings stay as they are.
    if (RemoteConfigFacade* config = RemoteConfigFacade::_pInstance())
        if (JsonPtr section = config->GetConfigDataSection("AdFacade")) AdFacade::ProcessConfigData(*section);
}
}  // namespace

void AdFacade::StaticInit() {
    // The data may have arrived before the first scene ran, so it is applied at once in that case
    // and on the event otherwise.
    Scenes::RunAfterFirstScene([] {
        if (RemoteConfigFacade::_pIsConfigDataReady())
            OnRemoteConfigDataReady();
        else
            RemoteConfigFacade::_OnConfigDataReady().Subscribe([] { OnRemoteConfigDataReady(); });
    });
}
