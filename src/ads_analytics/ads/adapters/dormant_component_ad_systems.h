/*
 * Declares three scene components that implement `IAdSystem` directly, so each one answers the
 * whole interface itself, much of it with empty bodies or constants. They differ in how a start
 * ends: the first may wait for its countdown, the second refuses, and the third completes inside
 * the call. The banner component also feeds frame and pause events to its controller, and the last
 * one leans on a static facade whose settings come from a data asset.
 */
#pragma once
// The dormant adapters that stand on no adapter base: a network whose start waits for a time-out, a rewarded banner
// that never becomes ready, and an offer-wall network whose every show fails at once. None asks to take part, so
// the facade switches each off; their calls only log and answer as their networks would with nothing behind them.
#include "ads_analytics/ads/ad_controllers.h"
#include "ads_analytics/ads/ad_system_base.h"
#include "core/singletons/resources.h"
#include "core/startup/initialisation.h"
#include "platform/scene/component.h"

#include <map>

class AdSystem_FacebookAudienceNetwork : public Component, public IAdSystem {
public:
    static constexpr int MIN_AGE_FOR_ADS = 13;

    struct DataProcessingOptions {
        std::vector<std::string> _options;
        // Country and state stay 0 when the limit is off or geolocation is on; `ToString` prints
        // them only if there is at least one option.
        int _country = 0;
        int _state = 0;
        // "DataProcessingOptions: LDU\ncountry: 0\nstate: 0"
        std::string ToString() const;
    };

    // While this is false the three values below are not stored in the options, though they still
    // appear in the log. The specific country and state count only with geolocation off.
    bool _enableLimitedDataUsage = false;
    bool _lduGeolocate = false;
    int _lduSpecificCountry = -1;
    int _lduSpecificState = -1;
    // The sign chooses how `Initialise` ends: 0 calls the callback at once, a positive value lets
    // `OnUpdate` call it after that many seconds, and a negative value, the default, starts no
    // countdown.
    float _initTimeoutSecs = -1;

    std::string _pAdSystemId() const override { return "FacebookAudienceNetwork"; }
    bool _pWantActive() const override { return false; }
    AdRevenueEvent& _pOnAdRevenue() override { return _noRevenue; }
    bool Initialise(std::function<void()> onComplete) override;
    void SetUserAge(int age) override;
    void SetUserConsent(int) override {}
    bool SupportsAdType(EAdType) const override { return false; }
    // Never routed here, since no ad type is served.
    EAdState GetAdState(const AdPlacementDefinition&) override { return EAdState::NOT_READY; }
    void PreparePlacement(const AdPlacementDefinition&) override {}
    void ShowPlacement(const AdPlacementDefinition&, DAdResultCallback) override {}
    void HideBanner(const AdPlacementDefinition&) override {}
    void OnPlacementError(const AdPlacementDefinition&, EAdResult) override {}

    // A constant, so finishing the start, at once or by time-out, does not change it.
    // `_pInitState` tells whether `Initialise` has been called.
    bool _pIsInitialized() const { return false; }
    InitialisationState _pInitState() const { return _initState; }
    const DataProcessingOptions& _pDataProcessingOptions() const { return _dataProcessingOptions; }
    bool _pMixedAudience() const { return _mixedAudience; }

protected:
    void OnUpdate() override;

private:
    void SetMixedAudience(bool mixed);
    void SetLimitDataUsage(bool enabled, bool geolocate, int country, int state);

    InitialisationState _initState = InitialisationState::WAITING_TO_START;
    // Seconds left before the time-out; at 0 or below no countdown is running.
    float _initTimer = 0;
    // With a positive time-out both hold the same callback. The time-out drops the first before it
    // calls the second, so one start cannot complete twice.
    std::function<void()> _onInitialized, _onInitTimeout;
    DataProcessingOptions _dataProcessingOptions;
    bool _mixedAudience = false;
    AdRevenueEvent _noRevenue;
};

class AdSystem_OdeeoPlayOn : public Component, public IAdSystem, public AppListener {
public:
    QUIBBO_NESTED_ENUM(EBannerPosition, int, BOTTOM = 0, CENTER = 1, TOP = 2)

    std::string _androidAppKey, _iosAppKey, _iosAppStoreId;
    EBannerPosition _bannerPos = EBannerPosition::BOTTOM;
    std::vector<AdSystemBase::PlacementIdMapEntry> _placementIdMap;

    std::string _pAdSystemId() const override { return "OdeeoPlayOn"; }
    bool _pWantActive() const override { return false; }
    // Subscribers are kept; no report ever comes.
    AdRevenueEvent& _pOnAdRevenue() override { return _onAdRevenue; }
    bool Initialise(std::function<void()> onComplete) override;
    void SetUserAge(int) override {}
    void SetUserConsent(int consentState) override;
    bool SupportsAdType(EAdType) const override { return false; }
    EAdState GetAdState(const AdPlacementDefinition& placementDef) override;
    void PreparePlacement(const AdPlacementDefinition&) override {}
    void ShowPlacement(const AdPlacementDefinition& placementDef, DAdResultCallback onResult) override;
    void HideBanner(const AdPlacementDefinition&) override {}
    void OnPlacementError(const AdPlacementDefinition& placementDef, EAdResult errorCode) override;

    bool _pIsBannerAdReady() const { return false; }
    // Has a value only from an accepted `ShowPlacement` until the controller gives its result; a
    // refused id leaves it empty.
    const PlacementId& _pBannerAdPlacementID() const { return _bannerAdPlacementID; }
    // The banner network's reports; nothing here raises them.
    void OnBannerAdAvailabilityChanged(bool available);
    void OnBannerAdShown();
    void OnBannerAdClosed();
    void OnBannerAdClicked();
    void OnBannerAdRewarded(float amount);

protected:
    // The controller is used without a null check here and elsewhere: it is created with the
    // component and not replaced, and that has to stay so.
    void OnUpdate() override { _bannerAdController->_pResultHandler().Update(); }
    void OnAppPause(bool paused) override { _bannerAdController->_pResultHandler().OnApplicationPause(paused); }

private:
    PlacementId ValidatePlacementId(const std::string& placementID);

    // Built by a static function because the members declared below do not exist yet at this
    // point.
    std::unique_ptr<RewardBannerAdController> _bannerAdController = MakeController();
    static std::unique_ptr<RewardBannerAdController> MakeController();
    PlacementId _bannerAdPlacementID;
    // No value means the table has not been built yet. A table that is built but empty means that
    // no mapping was configured, and ids then pass through unchanged.
    std::optional<std::map<std::string, std::string>> _translatedPlacementIdMap;
    AdRevenueEvent _onAdRevenue;
};

// The offer-wall network's own facade, with nothing behind it: connected never, content never ready.
class TapjoyFacade {
public:
    struct PlacementSettings {
        std::string _placementID;
        bool _requestContentOnStart = false;
        const std::string& ToString() const { return _placementID; }
        static void Describe(TypeBuilder<PlacementSettings>& type);
    };
    struct PlatformSettings {
        std::vector<PlacementSettings> _placements;
        static void Describe(TypeBuilder<PlatformSettings>& type);
    };
    struct Settings {
        PlatformSettings _androidSettings, _iosSettings;
        std::string _initOnScene;
        static void Describe(TypeBuilder<Settings>& type);
    };
    using DCurrencyTransferReceiver = std::function<void(const std::string& currency, int amount)>;

    // True from the start although the facade never connects, so it says nothing about content;
    // ask `_pIsConnected` or `IsPlacementContentReady` for that.
    static bool _pIsInitialized() { return true; }
    static bool _pIsConnected() { return false; }
    static bool IsPlacementContentReady(const std::string&) { return false; }
    static void RequestPlacementContent(const std::string&) {}
    static void HidePlacement(const std::string&) {}
    static void SetCurrencyTransferReceiver(DCurrencyTransferReceiver) {}
    static void CreatePlacement(const PlacementSettings&) {}
    // Answers at once: with no network every show fails.
    static void ShowPlacement(const std::string& placementID, DAdResultCallback onResult);
    static Event<>& _OnInitialized();
    static Event<std::string>& _OnPlacementContentReadyStateChanged();
};

// The data asset "TapjoyFacadeSettings", read once when first asked for; nothing in the game asks.
struct TapjoyFacadeSettings : CopyableAsset<TapjoyFacadeSettings> {
    TapjoyFacade::Settings _data;
    // The result points into the cached asset, which keeps ownership: callers must not delete it.
    static const TapjoyFacade::Settings* _pSettings();
    static void Describe(TypeBuilder<TapjoyFacadeSettings>& type) { type.Field("_data", &TapjoyFacadeSettings::_data); }
};

class AdSystem_Tapjoy : public Component, public IAdSystem {
public:
    std::string _pAdSystemId() const override { return "Tapjoy"; }
    bool _pWantActive() const override { return false; }
    AdRevenueEvent& _pOnAdRevenue() override;
    // `onComplete` runs before this returns, so a caller must have its own state in order before
    // making the call.
    bool Initialise(std::function<void()> onComplete) override {
        if (onComplete) onComplete();
        return true;
    }
    void SetUserAge(int) override {}
    void SetUserConsent(int) override {}
    bool SupportsAdType(EAdType) const override { return false; }
    EAdState GetAdState(const AdPlacementDefinition&) override { return EAdState::NOT_READY; }
    void PreparePlacement(const AdPlacementDefinition&) override {}
    void ShowPlacement(const AdPlacementDefinition& placementDef, DAdResultCallback onResult) override;
    void HideBanner(const AdPlacementDefinition&) override {}
    void OnPlacementError(const AdPlacementDefinition&, EAdResult) override {}

    // The adapter's own steps: true while no result has come back yet.
    bool ShowAd(const std::string& placementID, DAdResultCallback onResult);
    // True means that the request was passed on, not that content is ready; `IsAdReady` still
    // answers false afterwards.
    bool PrepareAd(const std::string& placementID);
    bool IsAdReady(const std::string& placementID) const { return TapjoyFacade::IsPlacementContentReady(placementID); }
    bool HideAd(const std::string&) { return true; }

private:
    // Handed out by reference, so a subscriber must not use the event after the adapter is gone.
    AdRevenueEvent _noRevenue;
};
