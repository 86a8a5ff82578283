/*
 * Connects the base adapter to HouseAdKit. Calls go out through the hooks set on each controller,
 * and the kit's events come back through the subscriptions made in OnEnable, which turn them into
 * the base class's notifications. Those are raised without a placement id, so they reach
 * controllers by ad type alone. Initialise hands consent and loading mode to the kit before
 * starting it, then waits through the base; the completion event can end that wait early, but only
 * if OnEnable has subscribed to it.
 */
#include "ads_analytics/ads/adapters/ad_system_mediation_sdk.h"

#include "ads_analytics/ads/ad_facade.h"
#include "platform/base/log.h"
#include "services/identity/user_tracking_facade.h"

#include <map>

namespace {

const std::map<EAdType, std::string>& AdUnits() {
    static const std::map<EAdType, std::string> units = {
        {EAdType::INTERSTITIAL, std::string(HouseAdKit::AD_UNIT_INTERSTITIAL)},
        {EAdType::BANNER, std::string(HouseAdKit::AD_UNIT_BANNER)},
        {EAdType::REWARD_VIDEO, std::string(HouseAdKit::AD_UNIT_REWARDED_VIDEO)},
    };
    return units;
}

// Impression reports name the unit in words of their own, so this is a separate table and not
// AdUnits turned round. The match is exact: "Banner" would find nothing.
const std::map<std::string, EAdType>& ImpressionAdUnits() {
    static const std::map<std::string, EAdType> units = {
        {"interstitial", EAdType::INTERSTITIAL},
        {"banner", EAdType::BANNER},
        {"rewarded_video", EAdType::REWARD_VIDEO},
    };
    return units;
}

HouseAdKit::BannerSize KitBannerSize(AdSystem_MediationSdk::EBannerSize size) {
    // Indexed by the number of EBannerSize, so the order must follow that enum: 2 gives RECTANGLE.
    // A number outside 0 to 3 falls back to BANNER, and a longer table needs a new bound below.
    static const HouseAdKit::BannerSize sizes[] = {HouseAdKit::BannerSize::BANNER, HouseAdKit::BannerSize::LARGE,
                                                   HouseAdKit::BannerSize::RECTANGLE, HouseAdKit::BannerSize::SMART};
    const int index = EnumInt(size);
    return index >= 0 && index < 4 ? sizes[index] : HouseAdKit::BannerSize::BANNER;
}

}  // namespace

void AdSystem_MediationSdk::Settings::Describe(TypeBuilder<Settings>& type) {
    type.Base<AdSystemBase::Settings>();
    type.Field("_appKeyAndroid", &Settings::_appKeyAndroid);
    type.Field("_appKey_iOS", &Settings::_appKey_iOS);
    type.Field("_isEnableChildAppKeys", &Settings::_isEnableChildAppKeys);
    type.Field("_appKeyAndroid_Child", &Settings::_appKeyAndroid_Child);
    type.Field("_appKey_iOS_Child", &Settings::_appKey_iOS_Child);
    type.Field("_maxChildAge", &Settings::_maxChildAge);
    type.Field("_extraChildFlags", &Settings::_extraChildFlags);
    type.Field("_adTypes", &Settings::_adTypes);
    type.Field("_bannerSize", &Settings::_bannerSize);
    type.Field("_bannerPos", &Settings::_bannerPos);
    type.Field("_manualLoadRvs", &Settings::_manualLoadRvs);
}

std::optional<std::string> AdSystem_MediationSdk::AdUnitFor(EAdType adType) {
    auto found = AdUnits().find(adType);
    if (found == AdUnits().end()) return std::nullopt;
    return found->second;
}

EAdType AdSystem_MediationSdk::AdTypeForImpressionUnit(const std::string& adUnit) {
    auto found = ImpressionAdUnits().find(adUnit);
    return found == ImpressionAdUnits().end() ? EAdType::NULL_ : found->second;
}

// Initialise reads the key when it starts the kit, so a child state that changes later does not
// change the key already handed over.
const std::string& AdSystem_MediationSdk::_pAppKey() const {
    return _settings._isEnableChildAppKeys && _pIsChild() ? _settings._appKeyAndroid_Child : _settings._appKeyAndroid;
}

// Both tests must pass: the adapter can serve the type, and the settings enable it. OFFERWALL is
// refused even when _adTypes lists it.
bool AdSystem_MediationSdk::SupportsAdType(EAdType adType) const {
    if (adType != EAdType::INTERSTITIAL && adType != EAdType::BANNER && adType != EAdType::REWARD_VIDEO) return false;
    return std::find(_settings._adTypes.begin(), _settings._adTypes.end(), adType) != _settings._adTypes.end();
}

bool AdSystem_MediationSdk::Initialise(std::function<void()> onComplete) {
    Log::Info("{}Init", LOG_TAG);
    HouseAdKit& kit = HouseAdKit::Agent();
    // While there is no answer, no consent value is sent, since false would tell the kit that the
    // user had refused.
    if (AdFacade::_pHasPersonalizedAdConsentAnswer()) {
        Log::Info("{}Init: Set consent: {}", LOG_TAG, AdFacade::_pHasPersonalizedAdConsent());
        kit.SetConsent(AdFacade::_pHasPersonalizedAdConsent());
    }
    // Set before Init so the kit starts in the right mode. It must agree with
    // CreateRewardVideoAdController, which adds a load hook under the same setting.
    if (_settings._manualLoadRvs) kit.SetManualLoadRewardedVideo(true);
    // Never logged: the key identifies the app to the network.
    const std::string appKey = _pAppKey();
    // One Init per ad type, each naming a single unit. An unsupported type is logged and skipped
    // while the rest go on: BANNER and OFFERWALL together give one Init.
    for (EAdType adType : _settings._adTypes) {
        std::optional<std::string> unit = AdUnitFor(adType);
        if (!unit) {
            Log::Error("{}Unexpected ad type: {}", LOG_TAG, EnumName(adType));
            continue;
        }
        kit.Init(appKey, {*unit});
    }
    kit.SetAdaptersDebug(true);
    kit.ValidateIntegration();
    // Comes last because a wait time of 0 calls onComplete before this returns. The result can be
    // true because the timer ends the wait even if the kit never reports.
    WaitForInitComplete(std::move(onComplete));
    return true;
}

void AdSystem_MediationSdk::SetUserConsent(int consentState) {
    Log::Info("{}SetUserConsent: {}", LOG_TAG,
              EnumName(static_cast<UserTrackingFacade::EUserConsentState>(consentState)));
    // Every state other than CONSENT_GIVEN is sent as false, an unknown number included.
    HouseAdKit::Agent().SetConsent(consentState == EnumInt(UserTrackingFacade::EUserConsentState::CONSENT_GIVEN));
}

void AdSystem_MediationSdk::SetUserAge(int age) {
    Log::Info("{}SetUserAge: {}", LOG_TAG, age);
    _userAge = age;
    // The limit itself counts as a child: with _maxChildAge at 12, age 12 gives true and 13 gives
    // false.
    SetChildUser(age <= _settings._maxChildAge);
}

void AdSystem_MediationSdk::SetChildUser(bool isChild) {
    Log::Info("{}SetChildUser: {}", LOG_TAG, isChild);
    const std::string value = isChild ? "true" : "false";
    std::vector<std::string> flags = {"is_deviceid_optout", "is_child_directed", "Google_Family_Self_Certified_SDKS"};
    flags.insert(flags.end(), _settings._extraChildFlags.begin(), _settings._extraChildFlags.end());
    // The flags go out for adults too, as "false", so a corrected age sends a new value after an
    // earlier "true". The extra flags from the settings get the same value as the fixed ones.
    for (const std::string& flag : flags) {
        Log::Info("{}SetChildUser.__SetFlag: {}={}", LOG_TAG, flag, value);
        HouseAdKit::Agent().SetMetaData(flag, value);
    }
}

// Readiness and loading ignore the id, as the kit is asked about interstitials as a whole; only
// the show names a placement, translated to the network's id. The show hook captures a bare this,
// which relies on the base owning the controller.
std::unique_ptr<InterstitialAdController> AdSystem_MediationSdk::CreateInterstitalAdController(const PlacementId&) {
    auto controller = std::make_unique<InterstitialAdController>();
    controller->_pAdReady = [](const PlacementId&) { return HouseAdKit::Agent().IsInterstitialReady(); };
    controller->_pPrepareAd = [](const PlacementId&) { HouseAdKit::Agent().LoadInterstitial(); };
    controller->_pShowAd = [this](const PlacementId& id) {
        HouseAdKit::Agent().ShowInterstitial(ValidatePlacementId(id));
    };
    return controller;
}

std::unique_ptr<BannerAdController> AdSystem_MediationSdk::CreateBannerAdController(const PlacementId&) {
    auto controller = std::make_unique<BannerAdController>();
    // No load hook is set for banners: ShowBanner starts the load itself, so there is nothing to
    // wait for beforehand.
    controller->_pAdReady = [](const PlacementId&) { return true; };
    controller->_pShowAd = [this](const PlacementId&) { ShowBanner(); };
    controller->_pHideBanner = [](const PlacementId&) { HouseAdKit::Agent().HideBanner(); };
    return controller;
}

std::unique_ptr<RewardVideoAdController> AdSystem_MediationSdk::CreateRewardVideoAdController(const PlacementId&) {
    auto controller = std::make_unique<RewardVideoAdController>();
    controller->_pAdReady = [](const PlacementId&) { return HouseAdKit::Agent().IsRewardedVideoAvailable(); };
    // Without manual loading no load hook is set, and the availability event is the expected sign
    // that a video is ready.
    if (_settings._manualLoadRvs)
        controller->_pPrepareAd = [](const PlacementId&) { HouseAdKit::Agent().LoadRewardedVideo(); };
    controller->_pShowAd = [this](const PlacementId& id) {
        HouseAdKit::Agent().ShowRewardedVideo(ValidatePlacementId(id));
    };
    return controller;
}

void AdSystem_MediationSdk::ShowBanner() {
    Log::Info("{}ShowBanner", LOG_TAG);
    // True only after a load has succeeded; empty and false both lead to a new load. The hide hook
    // leaves the value alone, so a hidden banner is displayed again without loading.
    if (_isBannerLoaded == true) {
        HouseAdKit::Agent().DisplayBanner();
        return;
    }
    _isBannerLoaded.reset();
    HouseAdKit::Agent().LoadBanner(KitBannerSize(_settings._bannerSize), _settings._bannerPos == EBannerPosition::TOP
                                                                             ? HouseAdKit::BannerPosition::TOP
                                                                             : HouseAdKit::BannerPosition::BOTTOM);
}

void AdSystem_MediationSdk::OnAppPause(bool paused) {
    // The rewarded result handlers hear of the pause before the kit does, so a report the kit
    // raises from its own call finds them already told.
    AdSystemBase::OnAppPause(paused);
    HouseAdKit::Agent().OnApplicationPause(paused);
}

void AdSystem_MediationSdk::WarnIfAutomatic(std::string_view eventName) {
    if (!_settings._manualLoadRvs)
        Log::Warning("{}{}: Call unexpected due to not manually loading RVs", LOG_TAG, eventName);
}

void AdSystem_MediationSdk::OnImpressionDataReady(const HouseAdKit::ImpressionData& impression) {
    Log::Info("{}OnImpressionDataReadyEvent: {}", LOG_TAG, impression.ToString());
    if (_onAdRevenue.Empty()) return;
    AdRevenueExtraData extra;
    extra._adNetwork = impression.adNetwork;
    extra._adUnitName = impression.adUnit;
    extra._instanceName = impression.instanceName;
    // A unit name the table lacks gives NULL_, and the revenue is still reported. The instance,
    // impression and ad unit ids stay empty.
    extra._adType = AdTypeForImpressionUnit(impression.adUnit);
    _onAdRevenue.Raise(std::string(AD_SYSTEM_ID), std::string(REVENUE_CURRENCY), impression.revenue, extra);
}

void AdSystem_MediationSdk::OnEnable() {
    HouseAdKit& kit = HouseAdKit::Agent();
    // OnDisable uses this reference and not Agent(), so it acts on the kit subscribed to here and
    // does nothing when that is gone.
    _subscribedKit = Ref<HouseAdKit>(&kit);
    kit._OnInitializationCompleted.Subscribe(*this, [this] {
        Log::Info("{}OnSdkInitializationCompletedEvent: INIT COMPLETE", LOG_TAG);
        // After a timeout this calls nothing, since the stored callback has been used up.
        OnInitComplete();
    });
    kit._OnInterstitialReady.Subscribe(*this, [this] { OnInterstitialAdReady(); });
    kit._OnInterstitialLoadFailed.Subscribe(*this, [this](const std::string& error) {
        Log::Info("{}OnInterstitialAdLoadFailedEvent: {}", LOG_TAG, error);
        OnInterstitialAdError(error, EAdResult::ERROR_UNKNOWN);
    });
    // Logged only; the opened event below is what marks the interstitial as shown.
    kit._OnInterstitialShowSucceeded.Subscribe(*this,
                                               [] { Log::Info("{}OnInterstitialAdShowSucceededEvent", LOG_TAG); });
    kit._OnInterstitialShowFailed.Subscribe(*this, [this](const std::string& error) {
        Log::Info("{}OnInterstitialAdShowFailedEvent: {}", LOG_TAG, error);
        OnInterstitialAdError(error, EAdResult::ERROR_UNKNOWN);
    });
    kit._OnInterstitialClicked.Subscribe(*this, [this] { OnInterstitialAdClicked(); });
    kit._OnInterstitialOpened.Subscribe(*this, [this] { OnInterstitialAdShown(); });
    kit._OnInterstitialClosed.Subscribe(*this, [this] { OnInterstitialAdClosed(); });

    kit._OnBannerLoaded.Subscribe(*this, [this] {
        Log::Info("{}OnBannerAdLoaded", LOG_TAG);
        // Set before the reports, so a ShowBanner set off by them displays this banner instead of
        // loading another. Ready and shown come together because the load was itself the answer to
        // a show, with no separate display call.
        _isBannerLoaded = true;
        OnBannerAdReady();
        OnBannerAdShown();
    });
    kit._OnBannerLoadFailed.Subscribe(*this, [this](const std::string& error) {
        Log::Info("{}OnBannerAdLoadFailedEvent: {}", LOG_TAG, error);
        _isBannerLoaded = false;
        OnBannerAdError(error, EAdResult::ERROR_UNKNOWN);
    });
    kit._OnBannerClicked.Subscribe(*this, [this] { OnBannerAdClicked(); });
    kit._OnBannerScreenPresented.Subscribe(*this, [] { Log::Info("{}OnBannerAdScreenPresentedEvent", LOG_TAG); });
    kit._OnBannerScreenDismissed.Subscribe(*this, [] { Log::Info("{}OnBannerAdScreenDismissedEvent", LOG_TAG); });
    kit._OnBannerLeftApplication.Subscribe(*this, [] { Log::Info("{}OnBannerAdLeftApplicationEvent", LOG_TAG); });

    kit._OnRewardedVideoOpened.Subscribe(*this, [this] { OnRewardVideoAdShown(); });
    kit._OnRewardedVideoClosed.Subscribe(*this, [this] { OnRewardVideoAdClosed(); });
    kit._OnRewardedVideoAvailabilityChanged.Subscribe(*this, [this](bool available) {
        Log::Info("{}OnRewardVideoAvailabilityChanged: {}", LOG_TAG, available);
        if (_settings._manualLoadRvs)
            Log::Warning("{}OnRewardVideoAvailabilityChanged: Call unexpected due to manually loading RVs", LOG_TAG);
        // Only a gain is passed on; after a loss, the controller's _pAdReady hook still gets the
        // current answer from the kit.
        if (available) OnRewardVideoAdReady();
    });
    kit._OnRewardedVideoReady.Subscribe(*this, [this] {
        Log::Info("{}OnRewardVideoAdReady", LOG_TAG);
        WarnIfAutomatic("OnRewardVideoAdReady");
        OnRewardVideoAdReady();
    });
    kit._OnRewardedVideoLoadFailed.Subscribe(*this, [this](const std::string& error) {
        Log::Info("{}OnRewardVideoAdLoadFailedEvent: {}", LOG_TAG, error);
        WarnIfAutomatic("OnRewardVideoAdLoadFailedEvent");
        // ERROR_NO_AD lets ShouldReward grant the reward when its caller allows that for a missing
        // ad. A failed show gives ERROR_UNKNOWN (-1) instead, which never earns one.
        OnRewardVideoAdError(error, EAdResult::ERROR_NO_AD);
    });
    // The start and the end of the video itself are only logged: the show's result comes from the closed and
    // rewarded reports.
    kit._OnRewardedVideoStarted.Subscribe(*this, [] { Log::Info("{}OnRewardVideoAdStarted", LOG_TAG); });
    kit._OnRewardedVideoEnded.Subscribe(*this, [] { Log::Info("{}OnRewardVideoAdEnded", LOG_TAG); });
    kit._OnRewardedVideoClicked.Subscribe(*this, [this](const std::string&) { OnRewardVideoAdClicked(); });
    kit._OnRewardedVideoRewarded.Subscribe(*this, [this](const std::string& placement) {
        Log::Info("{}OnRewardVideoAdRewarded: {}", LOG_TAG, placement);
        OnRewardVideoAdCompleted();
    });
    kit._OnRewardedVideoShowFailed.Subscribe(*this, [this](const std::string& error) {
        Log::Info("{}OnRewardVideoAdShowFailedEvent: {}", LOG_TAG, error);
        OnRewardVideoAdError(error, EAdResult::ERROR_UNKNOWN);
    });
    kit._OnImpressionDataReady.Subscribe(
        *this, [this](const HouseAdKit::ImpressionData& impression) { OnImpressionDataReady(impression); });
}

void AdSystem_MediationSdk::OnDisable() {
    HouseAdKit* kit = _subscribedKit.Get();
    if (!kit) return;
    // The pointers in one braced list must share a type, so events are grouped by what they carry:
    // nothing here, a string in the next loop, and the bool and impression events on their own.
    for (auto* event : {&kit->_OnInitializationCompleted, &kit->_OnInterstitialReady, &kit->_OnInterstitialOpened,
                        &kit->_OnInterstitialShowSucceeded, &kit->_OnInterstitialClicked, &kit->_OnInterstitialClosed,
                        &kit->_OnBannerLoaded, &kit->_OnBannerClicked, &kit->_OnBannerScreenPresented,
                        &kit->_OnBannerScreenDismissed, &kit->_OnBannerLeftApplication, &kit->_OnRewardedVideoOpened,
                        &kit->_OnRewardedVideoClosed, &kit->_OnRewardedVideoReady})
        event->UnsubscribeAll(*this);
    for (auto* event : {&kit->_OnInterstitialLoadFailed, &kit->_OnInterstitialShowFailed, &kit->_OnBannerLoadFailed,
                        &kit->_OnRewardedVideoLoadFailed, &kit->_OnRewardedVideoClicked, &kit->_OnRewardedVideoRewarded,
                        &kit->_OnRewardedVideoShowFailed})
        event->UnsubscribeAll(*this);
    kit->_OnRewardedVideoAvailabilityChanged.UnsubscribeAll(*this);
    kit->_OnImpressionDataReady.UnsubscribeAll(*this);
    _subscribedKit = {};
}
