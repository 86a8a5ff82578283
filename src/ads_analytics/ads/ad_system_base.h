#pragma once
// The base of most ad-network adapters. An adapter creates the controllers whose hooks call its network, and feeds
// the network's reports into the notifications below (`OnRewardVideoAdShown` and the rest); the base finds or makes
// the controller for each placement or ad type, forwards the facade's requests to it, translates the app's
// placement ids into the network's, and bounds the wait for the network's initialisation.
//
//     class AdSystem_House : public AdSystemBase {
//         bool Initialise(std::function<void()> onComplete) override { _kit.Init(); WaitForInitComplete(onComplete);
//         ... } std::unique_ptr<RewardVideoAdController> CreateRewardVideoAdController(const PlacementId&) override;
//     };
#include "ads_analytics/ads/ad_controllers.h"
#include "core/device_helpers/target_platform.h"
#include "platform/base/describe.h"
#include "platform/scene/app_listener.h"
#include "platform/scene/component.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class VornDebugMenu;

class AdSystemBase : public Component, public IAdSystem, public AppListener {
public:
    static constexpr std::string_view LOG_TAG = "[AdSystemBase] ";

    QUIBBO_NESTED_ENUM(EAdControllerBinding, int, PER_TYPE = 0, PER_PLACEMENT = 1)

    struct PlacementIdMapEntry {
        std::string _appPlacementId;
        std::string _sysPlacementId;
        // The platform the entry is for; NULL for every platform.
        ETargetPlatform _platformSpecific = ETargetPlatform::NULL_;
        static void Describe(TypeBuilder<PlacementIdMapEntry>& type) {
            type.Field("_appPlacementId", &PlacementIdMapEntry::_appPlacementId);
            type.Field("_sysPlacementId", &PlacementIdMapEntry::_sysPlacementId);
            type.Field("_platformSpecific", &PlacementIdMapEntry::_platformSpecific);
        }
    };

    struct Settings {
        std::vector<PlacementIdMapEntry> _placementIdMap;
        bool _forcePrepareNextAd = false;
        float _initWaitTimeSecs = 0;
        static void Describe(TypeBuilder<Settings>& type) {
            type.Field("_placementIdMap", &Settings::_placementIdMap);
            type.Field("_forcePrepareNextAd", &Settings::_forcePrepareNextAd);
            type.Field("_initWaitTimeSecs", &Settings::_initWaitTimeSecs);
        }
    };

    // IAdSystem, by way of the controllers.
    EAdState GetAdState(const AdPlacementDefinition& placementDef) override;
    void PreparePlacement(const AdPlacementDefinition& placementDef) override { PrepareAd(placementDef); }
    void ShowPlacement(const AdPlacementDefinition& placementDef, DAdResultCallback onResult) override {
        ShowAd(placementDef, std::move(onResult));
    }
    void HideBanner(const AdPlacementDefinition& placementDef) override;
    void OnPlacementError(const AdPlacementDefinition& placementDef, EAdResult errorCode) override {
        OnPlacementError(placementDef, "Unknown external error", errorCode);
    }

    EAdState GetAdState(EAdType adType);
    // A developer page of the adapter's three ad states, with "Refresh Info"; the caller registers it.
    std::shared_ptr<VornDebugMenu> CreateDebugMenu(const std::string& menuName,
                                                   std::function<std::string()> moreTextFunction = {});
    void PrepareAd(const AdPlacementDefinition& placementDef);
    void ShowAd(const AdPlacementDefinition& placementDef, DAdResultCallback onResult);
    void OnPlacementError(const AdPlacementDefinition& placementDef, const std::string& errorMessage,
                          EAdResult errorCode);

    // The network's id for an app id: unchanged with no map, none (logged) when a map does not list it.
    PlacementId ValidatePlacementId(const PlacementId& placementID);
    const std::map<std::string, std::string>& _pPlacementIdMap();

protected:
    virtual const Settings& _pSettings() const = 0;
    virtual EAdControllerBinding _pAdControllerBinding() const = 0;
    virtual std::unique_ptr<InterstitialAdController> CreateInterstitalAdController(const PlacementId& placementID) = 0;
    virtual std::unique_ptr<BannerAdController> CreateBannerAdController(const PlacementId& placementID) = 0;
    virtual std::unique_ptr<RewardVideoAdController> CreateRewardVideoAdController(const PlacementId& placementID) = 0;
    void OnUpdate() override;
    // Tells the rewarded controllers' result handlers; an adapter that overrides it calls this first.
    void OnAppPause(bool paused) override;

    AdControllerBase* GetAdController(const PlacementId& placementID, EAdType adType);
    AdControllerBase* GetAdController(const AdPlacementDefinition& placementDef) {
        return GetAdController(placementDef._placementID, placementDef._adType);
    }
    // Calls `onInitComplete` once: from `OnInitComplete`, or when `_initWaitTimeSecs` of real time have passed.
    void WaitForInitComplete(std::function<void()> onInitComplete);
    void OnInitComplete();

    // The network's reports; a placement id of none means the placement being shown.
    void OnInterstitialAdReady(const PlacementId& id = std::nullopt);
    void OnInterstitialAdShown(const PlacementId& id = std::nullopt);
    void OnInterstitialAdClicked(const PlacementId& id = std::nullopt);
    void OnInterstitialAdClosed(const PlacementId& id = std::nullopt);
    void OnInterstitialAdError(const std::string& errorMessage, EAdResult errorCode = EAdResult::ERROR_UNKNOWN,
                               const PlacementId& id = std::nullopt);
    void OnBannerAdReady(const PlacementId& id = std::nullopt);
    void OnBannerAdShown(const PlacementId& id = std::nullopt);
    void OnBannerAdClicked(const PlacementId& id = std::nullopt);
    void OnBannerAdError(const std::string& errorMessage, EAdResult errorCode = EAdResult::ERROR_UNKNOWN,
                         const PlacementId& id = std::nullopt);
    void OnRewardVideoAdReady(const PlacementId& id = std::nullopt);
    void OnRewardVideoAdShown(const PlacementId& id = std::nullopt);
    void OnRewardVideoAdClicked(const PlacementId& id = std::nullopt);
    void OnRewardVideoAdCompleted(const PlacementId& id = std::nullopt);
    void OnRewardVideoAdClosed(const PlacementId& id = std::nullopt);
    void OnRewardVideoAdError(const std::string& errorMessage, EAdResult errorCode = EAdResult::ERROR_UNKNOWN,
                              const PlacementId& id = std::nullopt);

private:
    AdControllerBase* CreateAdController(const PlacementId& placementID, EAdType adType);
    AdControllerBase* Report(const char* name, const PlacementId& id, EAdType type);
    void UpdateWaitingForInitComplete(float elapsed);

    std::map<std::string, std::unique_ptr<AdControllerBase>> _adControllersPerPlacement;
    std::map<EAdType, std::unique_ptr<AdControllerBase>> _adControllersPerType;
    std::vector<RewardedAdControllerBase*> _rvAdControllers;
    std::optional<std::map<std::string, std::string>> _runtimePlacementIdMap;
    std::function<void()> _onInitComplete;
    float _initTimer = 0;
};
