/*
 * Gathers what the facade's static and instance methods share through Statics(). Callers file
 * requests for the tutorial, interstitial blocks and banner blocks, and each request holder writes
 * one plain flag that other code reads. Waiting time is split between a stored timestamp and an
 * in-app timer, while the stored counts feed the caps. For a full-screen show the begin event
 * comes first, then the shown type if an ad was shown, then the end event and the result.
 */
#pragma once
// The facade's state that outlives any one instance: _sSettings, _sRuntimePlacementDataList, adapters, pacing and the
// persisted counters. Shared by the facade's source files only.
#include "ads_analytics/ads/ad_facade.h"
#include "services/timers/safe_timer.h"
#include "storage/prefs/player_prefs_utils.h"
#include "storage/prefs/player_prefs_value.h"

struct AdFacade::State {
    // Empty at first, so call _pSettings() before dereferencing it.
    std::optional<Settings> _sSettings;
    std::vector<RuntimePlacementData> _sRuntimePlacementDataList;
    std::map<std::string, size_t> _sRuntimePlacementDataLookup;
    bool _placementsBuilt = false;
    std::optional<int> _userAge;
    std::vector<IAdSystem*> _sActiveSystems;
    std::vector<IAdSystem*> _sMainSystems;

    bool _isFtueActive = false;
    // The lambdas capture this, so a State must stay where it was built. The flag is declared
    // before its holder, so it is initialised first.
    BooleanStateRequests _isFtueActiveRequests{[this](bool on) { SetFtueActive(on); }, [this] { return _isFtueActive; },
                                               false};
    bool _isInterstitialsBlockedByExternalRequest = false;
    BooleanStateRequests _blockInterstitialsExternalRequests{
        [this](bool on) { _isInterstitialsBlockedByExternalRequest = on; },
        [this] { return _isInterstitialsBlockedByExternalRequest; }, false};
    std::string _defaultBannerAdPlacementID;
    bool _defaultBannerAdPlacementIDKnown = false;
    bool _wantBannerAd = false, _isShowingBannerAd = false, _isBlockingBannerAd = false;
    BooleanStateRequests _blockBannerAdRequests{[this](bool on) { _isBlockingBannerAd = on; },
                                                [this] { return _isBlockingBannerAd; }, false};
    // Null until InAppTimer() creates it.
    std::unique_ptr<SafeTimer> _interstitialsDelayTimeInAppTimer;
    float _lastInterstitialsDelay = 0;
    std::string _lastInterstitialsDelayReason;

    // The key strings identify values already saved on players' devices; renaming one loses them.
    PlayerPrefsValue<bool> _haveInterstitialsBeenActivated{"ADFC_HIBA", PlayerPrefsUtils::GetBool,
                                                           PlayerPrefsUtils::SetBool, false, true};
    PlayerPrefsValue<DateTime> _interstitialsDelayedRealtimeTimestamp{
        "ADF_IDRT", PlayerPrefsUtils::GetDateTime, PlayerPrefsUtils::SetDateTime, DateTime::MinValue()};
    // Stored as well, so it holds the previous session's count until OnBeginSession clears it.
    PlayerPrefsValue<int> _interstitialPerSessionCount{"ADF_IPSC", StoreValues::GetInt, StoreValues::SetInt, 0};
    PlayerPrefsValue<int> _interstitialPerDayCount{"ADF_IPDC", StoreValues::GetInt, StoreValues::SetInt, 0};
    PlayerPrefsValue<DateTime> _dayStartTime{"ADF_DST", PlayerPrefsUtils::GetDateTime, PlayerPrefsUtils::SetDate,
                                             DateTime::MinValue()};
    PlayerPrefsValue<DateTime> _timeOfLastSessionStartInterstitialDelay{
        "ADF_TOLSSID", PlayerPrefsUtils::GetDateTime, PlayerPrefsUtils::SetDateTime, DateTime::MinValue()};

    Event<EAdType> _onAdTypeShown;
    Event<> _onBeginFullScreenAd, _onEndFullScreenAd;
    Event<std::string, EAdType, IAdSystem*, EAdResult> _onAdResult;
    AdRevenueEvent _onAdRevenue;

    void SetFtueActive(bool on);
    SafeTimer& InAppTimer();
    void BuildPlacements();
    RuntimePlacementData* Find(const std::string& placementID);
};
