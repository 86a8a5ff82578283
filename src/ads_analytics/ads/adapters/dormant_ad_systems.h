#pragma once
// The dormant adapters built on the adapter base: each is a row of traits and its settings, and a few add a step of
// their own (the consent that one re-sends, the ad-unit lookup, the debug page, the high-value interstitial switch).
// `AdSystem_Homa` is the one that asks to take part; since no report of its network ever comes, its shows would
// never finish, and the game's scene does not hold it.
#include "ads_analytics/ads/adapters/dormant_ad_system.h"
#include "core/device_helpers/target_platform.h"

#include <optional>

class AdSystem_AppLovin : public DormantAdSystem {
public:
    struct AdUnit {
        ETargetPlatform _platform = ETargetPlatform::NULL_;
        EAdType _adType = EAdType::NULL_;
        std::string _adUnitId;
        static void Describe(TypeBuilder<AdUnit>& type);
    };
    struct Settings : AdSystemBase::Settings {
        std::string _sdkKey;
        std::vector<AdUnit> _adUnits;
        int _bannerPos = 0;
        Color _bannerColour;
        bool _verboseLogging = false;
        static void Describe(TypeBuilder<Settings>& type);
    };
    Settings _settings;

    AdSystem_AppLovin();
    bool Initialise(std::function<void()> onComplete) override;
    // The unit id of the first Android unit of that type; none when there is none.
    std::optional<std::string> FindAdUnitId(EAdType adType) const;

protected:
    explicit AdSystem_AppLovin(const Traits& traits) : DormantAdSystem(traits) {}
    const AdSystemBase::Settings& _pSettings() const override { return _settings; }
    // The start of the network, which would call `onComplete` once it had started; it never does.
    void InitAppLovin(std::function<void()> onComplete);
};

class AdSystem_LionSuite : public AdSystem_AppLovin {
public:
    AdSystem_LionSuite();
    bool Initialise(std::function<void()> onComplete) override;
};

class AdSystem_Adincube : public DormantAdSystem {
public:
    struct Settings : AdSystemBase::Settings {
        std::string _androidAppKey, _iosAppKey;
        int _bannerSize = 0, _bannerPos = 0;
        static void Describe(TypeBuilder<Settings>& type);
    };
    Settings _settings;

    AdSystem_Adincube();
    void SetUserConsent(int consentState) override;
    void PreparePlacement(const AdPlacementDefinition& placementDef) override;
    void ShowPlacement(const AdPlacementDefinition& placementDef, DAdResultCallback onResult) override;
    bool _pHasAskedUserConsent() const { return _hasAskedUserConsent; }
    // The network's consent prompt reports.
    void OnUserConsentAccepted();
    void OnUserConsentDeclined();
    void OnUserConsentError(int code);
    // The network serving an ad type: none, with no network here.
    std::optional<std::string> GetAdNetwork(EAdType) const { return std::nullopt; }

protected:
    const AdSystemBase::Settings& _pSettings() const override { return _settings; }

private:
    // The player's answer is sent once it is known, before the first prepare or show after it.
    void SendConsentIfAnswered();
    bool _hasAskedUserConsent = false;
};

class AdSystem_Homa : public DormantAdSystem {
public:
    struct Settings : AdSystemBase::Settings {
        int _requiredUserAge = 16;
        Color _bannerBackgroundColor;
        std::string _androidHighValueInterstitialAdUnitId, _iosHighValueInterstitialAdUnitId;
        static void Describe(TypeBuilder<Settings>& type);
    };
    Settings _settings;

    AdSystem_Homa();
    const std::string& _pHighValueInterstitialAdUnitID() const {
        return _settings._androidHighValueInterstitialAdUnitId;
    }
    // Sends interstitial shows to the low-value controller; nothing in the game sets it.
    static bool& _pForceLowValueInterstitalAd();
    std::function<bool(const PlacementId&)>& _pLowValueInterstitialAdReady() {
        return _lowValueInterstitialAdController->_pAdReady;
    }
    std::function<void(const PlacementId&)>& _pShowLowValueInterstitialAd() {
        return _lowValueInterstitialAdController->_pShowAd;
    }
    EAdState GetAdState(const AdPlacementDefinition& placementDef) override;
    void ShowPlacement(const AdPlacementDefinition& placementDef, DAdResultCallback onResult) override;
    // The low-value interstitial's reports, passed to its controller.
    void OnLowValueInterstitialAdReady(const PlacementId& id);
    void OnLowValueInterstitialAdShown(const PlacementId& id);
    void OnLowValueInterstitialAdClicked(const PlacementId& id);
    void OnLowValueInterstitialAdClosed(const PlacementId& id);
    void OnLowValueInterstitialAdError(const PlacementId& id, EAdResult errorCode);
    void OnBannerAdScreenPresented();
    void OnBannerAdScreenDismissed();

protected:
    const AdSystemBase::Settings& _pSettings() const override { return _settings; }

private:
    bool _isBannerReady = false;
    bool _isShowingLowValueInterstitial = false;
    // Made before the switch can be set, so that it is there whenever it is.
    std::unique_ptr<InterstitialAdController> _lowValueInterstitialAdController =
        std::make_unique<InterstitialAdController>();
};

class AdSystem_TapDaq : public DormantAdSystem {
public:
    QUIBBO_NESTED_ENUM(EBannerSize, int, STANDARD = 0, LARGE = 1, MEDIUM = 2, FULL = 3, LEADERBOARD = 4, SMART = 5,
                       CUSTOM = 6)
    QUIBBO_NESTED_ENUM(EBannerPos, int, TOP = 0, BOTTOM = 1, CUSTOM = 2)
    struct Settings : AdSystemBase::Settings {
        EBannerSize _bannerSize = EBannerSize::STANDARD;
        EBannerPos _bannerPos = EBannerPos::TOP;
        static void Describe(TypeBuilder<Settings>& type);
    };
    Settings _settings;

    AdSystem_TapDaq();
    // Registers a page titled "TapDaq" among the developer pages; nothing in the game asks for it.
    static void AddDebugMenu();

protected:
    const AdSystemBase::Settings& _pSettings() const override { return _settings; }
};

class AdSystem_EngineAds : public DormantAdSystem {
public:
    struct Settings : AdSystemBase::Settings {
        std::string _androidGameId, _iOSGameId;
        bool _testMode = false;
        int _bannerPos = 0;
        static void Describe(TypeBuilder<Settings>& type);
    };
    Settings _settings;

    AdSystem_EngineAds();

protected:
    const AdSystemBase::Settings& _pSettings() const override { return _settings; }
};
