#pragma once
// The adapter that shows real ads: it drives the mediation kit (`HouseAdKit`, the game's own network, whose house ad
// is always there) for interstitials, banners and rewarded videos. One controller per ad type turns the facade's
// requests into kit calls; the kit's events become the base's reports, which end every show with one result. It
// passes the player's consent and age to the kit (child flags, and a separate app key for children when enabled)
// and reports the revenue of every impression.
//
// Its settings are the data asset "AdSystem_MediationSdkSettings"; the app keys there are empty unless a build sets
// them.
#include "ads_analytics/ads/ad_system_base.h"
#include "ads_analytics/ads/house_kit/house_ad_kit.h"
#include "core/singletons/resources.h"

#include <optional>

class AdSystem_MediationSdk : public AdSystemBase {
public:
    static constexpr std::string_view LOG_TAG = "[AdSystem_MediationSdk] ";
    // The name of the mediation service, as placement descriptions and revenue reports give it.
    static constexpr std::string_view AD_SYSTEM_ID = "HouseMediation";
    static constexpr std::string_view REVENUE_CURRENCY = "USD";

    QUIBBO_NESTED_ENUM(EBannerSize, int, BANNER = 0, LARGE = 1, RECTANGLE = 2, SMART = 3)
    QUIBBO_NESTED_ENUM(EBannerPosition, int, TOP = 0, BOTTOM = 1)

    struct Settings : AdSystemBase::Settings {
        std::string _appKeyAndroid;
        std::string _appKey_iOS;  // the iOS form of the app's; not read
        bool _isEnableChildAppKeys = false;
        std::string _appKeyAndroid_Child;
        std::string _appKey_iOS_Child;  // not read
        int _maxChildAge = 0;
        std::vector<std::string> _extraChildFlags;
        std::vector<EAdType> _adTypes;
        EBannerSize _bannerSize = EBannerSize::BANNER;
        EBannerPosition _bannerPos = EBannerPosition::BOTTOM;
        bool _manualLoadRvs = false;
        static void Describe(TypeBuilder<Settings>& type);
    };
    struct SettingsAsset : CopyableAsset<SettingsAsset> {
        Settings _data;
        static void Describe(TypeBuilder<SettingsAsset>& type) { type.Field("_data", &SettingsAsset::_data); }
    };

    Settings _settings;

    // --- IAdSystem ---
    std::string _pAdSystemId() const override { return std::string(AD_SYSTEM_ID); }
    bool _pWantActive() const override { return true; }
    AdRevenueEvent& _pOnAdRevenue() override { return _onAdRevenue; }
    bool Initialise(std::function<void()> onComplete) override;
    void SetUserAge(int age) override;
    void SetUserConsent(int consentState) override;
    bool SupportsAdType(EAdType adType) const override;

    bool _pIsChild() const { return _userAge <= _settings._maxChildAge; }
    const std::string& _pAppKey() const;
    int _pUserAge() const { return _userAge; }
    std::optional<bool> _pIsBannerLoaded() const { return _isBannerLoaded; }

    // The kit's ad-unit name of an ad type; none for a type the kit does not serve.
    static std::optional<std::string> AdUnitFor(EAdType adType);
    // The ad type of an impression's ad unit; NULL for one the kit does not name.
    static EAdType AdTypeForImpressionUnit(const std::string& adUnit);

protected:
    const AdSystemBase::Settings& _pSettings() const override { return _settings; }
    EAdControllerBinding _pAdControllerBinding() const override { return EAdControllerBinding::PER_TYPE; }
    std::unique_ptr<InterstitialAdController> CreateInterstitalAdController(const PlacementId& placementID) override;
    std::unique_ptr<BannerAdController> CreateBannerAdController(const PlacementId& placementID) override;
    std::unique_ptr<RewardVideoAdController> CreateRewardVideoAdController(const PlacementId& placementID) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAppPause(bool paused) override;

private:
    void SetChildUser(bool isChild);
    void ShowBanner();
    void OnImpressionDataReady(const HouseAdKit::ImpressionData& impression);
    // A handler of an event that belongs to manual loading warns when loading is automatic.
    void WarnIfAutomatic(std::string_view eventName);

    int _userAge = -1;
    AdRevenueEvent _onAdRevenue;
    std::optional<bool> _isBannerLoaded;
    Ref<HouseAdKit> _subscribedKit;
};
