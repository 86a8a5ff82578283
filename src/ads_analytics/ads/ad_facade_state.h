#pragma once
// The facade's state that outlives any one instance: settings, placements, adapters, pacing and the persisted
// counters. Shared by the facade's source files only.
#include "ads_analytics/ads/ad_facade.h"
#include "services/timers/safe_timer.h"
#include "storage/prefs/player_prefs_utils.h"
#include "storage/prefs/player_prefs_value.h"

struct AdFacade::State {
    std::optional<Settings> settings;
    std::vector<RuntimePlacementData> placements;
    std::map<std::string, size_t> placementLookup;
    bool placementsBuilt = false;
    std::optional<int> userAge;
    std::vector<IAdSystem*> activeSystems;
    std::vector<IAdSystem*> mainSystems;

    bool isFtueActive = false;
    BooleanStateRequests ftueRequests{[this](bool on) { SetFtueActive(on); }, [this] { return isFtueActive; }, false};
    bool isBlockedByExternalRequest = false;
    BooleanStateRequests blockRequests{[this](bool on) { isBlockedByExternalRequest = on; },
                                       [this] { return isBlockedByExternalRequest; }, false};
    std::string defaultBannerID;
    bool defaultBannerKnown = false;
    bool wantBanner = false, isShowingBanner = false, isBlockingBanner = false;
    BooleanStateRequests bannerRequests{[this](bool on) { isBlockingBanner = on; }, [this] { return isBlockingBanner; },
                                        false};
    std::unique_ptr<SafeTimer> inAppDelayTimer;
    float lastDelay = 0;
    std::string lastDelayReason;

    PlayerPrefsValue<bool> haveInterstitialsBeenActivated{"ADFC_HIBA", PlayerPrefsUtils::GetBool,
                                                          PlayerPrefsUtils::SetBool, false, true};
    PlayerPrefsValue<DateTime> delayedRealtimeTimestamp{"ADF_IDRT", PlayerPrefsUtils::GetDateTime,
                                                        PlayerPrefsUtils::SetDateTime, DateTime::MinValue()};
    PlayerPrefsValue<int> perSessionCount{"ADF_IPSC", StoreValues::GetInt, StoreValues::SetInt, 0};
    PlayerPrefsValue<int> perDayCount{"ADF_IPDC", StoreValues::GetInt, StoreValues::SetInt, 0};
    PlayerPrefsValue<DateTime> dayStartTime{"ADF_DST", PlayerPrefsUtils::GetDateTime, PlayerPrefsUtils::SetDate,
                                            DateTime::MinValue()};
    PlayerPrefsValue<DateTime> lastSessionStartDelay{"ADF_TOLSSID", PlayerPrefsUtils::GetDateTime,
                                                     PlayerPrefsUtils::SetDateTime, DateTime::MinValue()};

    Event<EAdType> onAdTypeShown;
    Event<> onBeginFullScreenAd, onEndFullScreenAd;
    Event<std::string, EAdType, IAdSystem*, EAdResult> onAdResult;
    AdRevenueEvent onAdRevenue;

    void SetFtueActive(bool on);
    SafeTimer& InAppTimer();
    void BuildPlacements();
    RuntimePlacementData* Find(const std::string& placementID);
};
