/*
 * Carries out the calls of three ad adapters from their own state, mostly by logging and
 * answering. The audience-network adapter stores its privacy options and may leave its start
 * pending, in which case a countdown in `OnUpdate` can end it. The banner adapter translates a
 * placement id, keeps it in `_bannerAdPlacementID` for the length of the show, and passes the
 * network's reports to its `RewardBannerAdController` under that id. The offer-wall adapter goes
 * through the static `TapjoyFacade`, which answers a show before returning.
 */
#include "ads_analytics/ads/adapters/dormant_component_ad_systems.h"

#include "ads_analytics/ads/ad_facade.h"
#include "core/device_helpers/target_platform.h"
#include "platform/base/log.h"
#include "platform/scene/time.h"
#include "services/identity/user_tracking_facade.h"

// --- The audience network

std::string AdSystem_FacebookAudienceNetwork::DataProcessingOptions::ToString() const {
    std::string text = "DataProcessingOptions: ";
    if (_options.empty()) return text;
    for (size_t i = 0; i < _options.size(); ++i) text += (i ? "\n\t" : "") + _options[i];
    return text + "\ncountry: " + std::to_string(_country) + "\nstate: " + std::to_string(_state);
}

bool AdSystem_FacebookAudienceNetwork::Initialise(std::function<void()> onComplete) {
    constexpr std::string_view tag = "[AdSystem_FacebookAudienceNetwork] ";
    Log::Info("{}Init", tag);
    _initState = InitialisationState::INITIALISING;
    // Without a known age, -1 goes through `SetUserAge` and marks the audience as mixed.
    if (!AdFacade::_pHasUserAge()) SetUserAge(-1);
    SetLimitDataUsage(_enableLimitedDataUsage, _lduGeolocate, _lduSpecificCountry, _lduSpecificState);
    if (_initTimeoutSecs == 0) {
        if (onComplete) onComplete();
        return true;
    }
    // This has to be a copy, because the branch below still needs `onComplete` for the time-out.
    _onInitialized = onComplete;
    if (_initTimeoutSecs > 0) {
        _onInitTimeout = std::move(onComplete);
        _initTimer = _initTimeoutSecs;
    }
    return true;
}

void AdSystem_FacebookAudienceNetwork::OnUpdate() {
    // The timer is below zero once it has fired, so this guard also prevents a second time-out.
    // With a time-out of 2 and frames of 0.75 the timer goes 1.25, 0.5, -0.25, and the third frame
    // fires.
    if (_initState != InitialisationState::INITIALISING || _initTimer <= 0) return;
    _initTimer -= Time::UnscaledDelta();
    if (_initTimer >= 0) return;
    Log::Info("[AdSystem_FacebookAudienceNetwork] CheckUpdateInit: Audience Network init timed out");
    _onInitialized = nullptr;
    // Both members are emptied before the call, so the callback may run `Initialise` again without
    // losing what that stores. A moved-from `std::function` has an unspecified value, hence the
    // explicit null.
    std::function<void()> timeout = std::move(_onInitTimeout);
    _onInitTimeout = nullptr;
    if (timeout) timeout();
}

void AdSystem_FacebookAudienceNetwork::SetUserAge(int age) {
    Log::Info("[AdSystem_FacebookAudienceNetwork] SetUserAge: {}", age);
    // An age of -1 sets the mixed flag and 13 clears it, while 0 to 12 leave it as it was.
    if (age < 0)
        SetMixedAudience(true);
    else if (age >= MIN_AGE_FOR_ADS)
        SetMixedAudience(false);
}

void AdSystem_FacebookAudienceNetwork::SetMixedAudience(bool mixed) {
    Log::Info("[AdSystem_FacebookAudienceNetwork] SetMixedAudience: {}", mixed);
    _mixedAudience = mixed;
}

void AdSystem_FacebookAudienceNetwork::SetLimitDataUsage(bool enabled, bool geolocate, int country, int state) {
    Log::Info("[AdSystem_FacebookAudienceNetwork] SetLimitDataUsage: {}, geo={}, country={}, state={}", enabled,
              geolocate, country, state);
    // Starting from fresh options means that switching the limit off also drops an earlier "LDU"
    // entry with its country and state. With geolocation on, both numbers are stored as 0 whatever
    // was passed.
    DataProcessingOptions options;
    if (enabled) {
        options._options = {"LDU"};
        options._country = geolocate ? 0 : country;
        options._state = geolocate ? 0 : state;
    }
    _dataProcessingOptions = options;
    Log::Info("[AdSystem_FacebookAudienceNetwork] SetDataProcessingOptions: {}", options.ToString());
}

// --- The rewarded banner

std::unique_ptr<RewardBannerAdController> AdSystem_OdeeoPlayOn::MakeController() {
    auto controller = std::make_unique<RewardBannerAdController>();
    controller->_pAdReady = [](const PlacementId&) { return false; };
    controller->_pShowAd = [](const PlacementId&) { Log::Info("[AdSystem_OdeeoPlayOn] ShowBannerAd"); };
    return controller;
}

bool AdSystem_OdeeoPlayOn::Initialise(std::function<void()>) {
    Log::Info("[AdSystem_OdeeoPlayOn] Init");
    return false;
}

void AdSystem_OdeeoPlayOn::SetUserConsent(int consentState) {
    Log::Info("[AdSystem_OdeeoPlayOn] SetUserConsent: {}",
              consentState == EnumInt(UserTrackingFacade::EUserConsentState::CONSENT_GIVEN));
}

EAdState AdSystem_OdeeoPlayOn::GetAdState(const AdPlacementDefinition& placementDef) {
    return _bannerAdController->GetAdState(placementDef._placementID);
}

PlacementId AdSystem_OdeeoPlayOn::ValidatePlacementId(const std::string& placementID) {
    // The table is built on the first call and kept, so later changes to `_placementIdMap` have no
    // effect. `emplace` keeps the first entry for a repeated key: with "a" to "x" and then "a" to
    // "y", "a" gives "x".
    if (!_translatedPlacementIdMap) {
        _translatedPlacementIdMap.emplace();
        // Every entry counts here, whatever its platform.
        for (const auto& entry : _placementIdMap)
            _translatedPlacementIdMap->emplace(entry._appPlacementId, entry._sysPlacementId);
    }
    // An empty id is refused first; otherwise an adapter without mappings would hand it back as a
    // valid id.
    if (placementID.empty()) return std::nullopt;
    if (_translatedPlacementIdMap->empty()) return placementID;
    if (auto found = _translatedPlacementIdMap->find(placementID); found != _translatedPlacementIdMap->end())
        return found->second;
    Log::Error("[AdSystem_OdeeoPlayOn] ValidatePlacementId: Invalid placement ID: {}", placementID);
    return std::nullopt;
}

void AdSystem_OdeeoPlayOn::ShowPlacement(const AdPlacementDefinition& placementDef, DAdResultCallback onResult) {
    _bannerAdPlacementID = ValidatePlacementId(placementDef._placementID);
    if (!_bannerAdPlacementID) {
        if (onResult) onResult(EAdResult::ERROR_PLACEMENT_ID);
        return;
    }
    _bannerAdController->ShowAd(_bannerAdPlacementID, [this, onResult](EAdResult result) {
        // Cleared before `onResult` runs, since that callback may start the next show, whose id a
        // later reset would erase.
        _bannerAdPlacementID.reset();
        if (onResult) onResult(result);
    });
}

void AdSystem_OdeeoPlayOn::OnPlacementError(const AdPlacementDefinition& placementDef, EAdResult errorCode) {
    _bannerAdController->OnError(placementDef._placementID, "", errorCode);
}

void AdSystem_OdeeoPlayOn::OnBannerAdAvailabilityChanged(bool available) {
    Log::Info("[AdSystem_OdeeoPlayOn] OnBannerAdAvailabilityChanged: {}", available);
    if (available) _bannerAdController->OnReady(_bannerAdPlacementID);
}

void AdSystem_OdeeoPlayOn::OnBannerAdShown() {
    Log::Info("[AdSystem_OdeeoPlayOn] OnBannerAdShown");
    _bannerAdController->OnShown(_bannerAdPlacementID);
}

void AdSystem_OdeeoPlayOn::OnBannerAdClosed() {
    Log::Info("[AdSystem_OdeeoPlayOn] OnBannerAdClosed");
    _bannerAdController->OnClosed(_bannerAdPlacementID);
}

void AdSystem_OdeeoPlayOn::OnBannerAdClicked() {
    Log::Info("[AdSystem_OdeeoPlayOn] OnBannerAdClicked");
    _bannerAdController->OnClicked(_bannerAdPlacementID);
}

void AdSystem_OdeeoPlayOn::OnBannerAdRewarded(float amount) {
    Log::Info("[AdSystem_OdeeoPlayOn] OnBannerAdRewarded: {}", amount);
    // The amount goes no further than the log; the controller learns only that the ad was
    // completed.
    _bannerAdController->OnCompleted(_bannerAdPlacementID);
}

// --- The offer-wall network

void TapjoyFacade::PlacementSettings::Describe(TypeBuilder<PlacementSettings>& type) {
    type.Field("_placementID", &PlacementSettings::_placementID);
    type.Field("_requestContentOnStart", &PlacementSettings::_requestContentOnStart);
}

void TapjoyFacade::PlatformSettings::Describe(TypeBuilder<PlatformSettings>& type) {
    type.Field("_placements", &PlatformSettings::_placements);
}

void TapjoyFacade::Settings::Describe(TypeBuilder<Settings>& type) {
    type.Field("_androidSettings", &Settings::_androidSettings);
    type.Field("_iosSettings", &Settings::_iosSettings);
    type.Field("_initOnScene", &Settings::_initOnScene);
}

void TapjoyFacade::ShowPlacement(const std::string&, DAdResultCallback onResult) {
    if (onResult) onResult(EAdResult::ERROR_UNKNOWN);
}

Event<>& TapjoyFacade::_OnInitialized() {
    static Event<> event;
    return event;
}

Event<std::string>& TapjoyFacade::_OnPlacementContentReadyStateChanged() {
    static Event<std::string> event;
    return event;
}

const TapjoyFacade::Settings* TapjoyFacadeSettings::_pSettings() {
    // A failed load is kept as well: the pointer then stays null for the rest of the run, so
    // callers must check for it.
    static const std::shared_ptr<TapjoyFacadeSettings> loaded =
        Resources::Load<TapjoyFacadeSettings>("TapjoyFacadeSettings");
    return loaded ? &loaded->_data : nullptr;
}

AdRevenueEvent& AdSystem_Tapjoy::_pOnAdRevenue() {
    Log::Warning("[AdSystem_Tapjoy] _pOnAdImpression not implemented");
    return _noRevenue;
}

void AdSystem_Tapjoy::ShowPlacement(const AdPlacementDefinition& placementDef, DAdResultCallback onResult) {
    ShowAd(placementDef._placementID, std::move(onResult));
}

bool AdSystem_Tapjoy::ShowAd(const std::string& placementID, DAdResultCallback onResult) {
    // The lambda refers to this local, which works only while the facade answers before
    // `ShowPlacement` returns. It answers with `ERROR_UNKNOWN`, so `answered` is true by the last
    // line and the method returns false.
    bool answered = false;
    TapjoyFacade::ShowPlacement(placementID, [&answered, onResult](EAdResult result) {
        answered = true;
        if (onResult) onResult(result);
    });
    return !answered;
}

bool AdSystem_Tapjoy::PrepareAd(const std::string& placementID) {
    TapjoyFacade::RequestPlacementContent(placementID);
    return true;
}
