/*
 * Connects the ad controllers to the `FakeAds` component. Each factory method fills a controller
 * with hooks that forward to the fake network, and the callbacks passed along bring its reports
 * back into this adapter's `On...` methods. The placement id is ignored, so placements of one ad
 * type share the same fake ad.
 */
#include "ads_analytics/ads/fake/ad_system_fake_ads.h"

#include "ads_analytics/ads/fake/fake_ads.h"

void AdSystem_FakeAds::Settings::Describe(TypeBuilder<Settings>& type) {
    type.Base<AdSystemBase::Settings>();
    type.Field("_fakeAdsOnDevice", &Settings::_fakeAdsOnDevice);
}

std::unique_ptr<InterstitialAdController> AdSystem_FakeAds::CreateInterstitalAdController(const PlacementId&) {
    auto controller = std::make_unique<InterstitialAdController>();
    // The instance is looked up at each call instead of being captured, because the component may
    // appear after this controller or vanish before it. Without one the ad is simply not ready.
    controller->_pAdReady = [](const PlacementId&) {
        return FakeAds::_pInstance() && FakeAds::_pInstance()->_pInterstitialReady();
    };
    controller->_pPrepareAd = [this](const PlacementId&) {
        if (FakeAds* fake = FakeAds::_pInstance()) fake->PrepareInterstitial([this] { OnInterstitialAdReady(); });
    };
    controller->_pShowAd = [this](const PlacementId&) {
        FakeAds* fake = FakeAds::_pInstance();
        // A missing instance and a refused show both end as an error report, so the request does
        // not wait for callbacks that will not come. The empty second argument is the callback
        // `FakeAds` ignores.
        if (!fake ||
            !fake->ShowInterstitial([this] { OnInterstitialAdShown(); }, {}, [this] { OnInterstitialAdClosed(); }))
            OnInterstitialAdError("the fake interstitial could not start", EAdResult::ERROR_NO_AD);
    };
    return controller;
}

std::unique_ptr<BannerAdController> AdSystem_FakeAds::CreateBannerAdController(const PlacementId&) {
    auto controller = std::make_unique<BannerAdController>();
    controller->_pAdReady = [](const PlacementId&) {
        return FakeAds::_pInstance() && FakeAds::_pInstance()->_pBannerReady();
    };
    controller->_pPrepareAd = [this](const PlacementId&) {
        if (FakeAds* fake = FakeAds::_pInstance()) fake->PrepareBanner([this] { OnBannerAdReady(); });
    };
    controller->_pShowAd = [this](const PlacementId&) {
        if (FakeAds* fake = FakeAds::_pInstance())
            fake->ShowBanner([this] { OnBannerAdShown(); }, [this] { OnBannerAdClicked(); });
    };
    controller->_pHideBanner = [](const PlacementId&) {
        if (FakeAds* fake = FakeAds::_pInstance()) fake->HideBanner();
    };
    return controller;
}

std::unique_ptr<RewardVideoAdController> AdSystem_FakeAds::CreateRewardVideoAdController(const PlacementId&) {
    auto controller = std::make_unique<RewardVideoAdController>();
    controller->_pAdReady = [](const PlacementId&) {
        return FakeAds::_pInstance() && FakeAds::_pInstance()->_pRewardVideoReady();
    };
    controller->_pPrepareAd = [this](const PlacementId&) {
        if (FakeAds* fake = FakeAds::_pInstance()) fake->PrepareRewardVideo([this] { OnRewardVideoAdReady(); });
    };
    controller->_pShowAd = [this](const PlacementId&) {
        FakeAds* fake = FakeAds::_pInstance();
        // On closing, `FakeAds` calls the closed callback before the completed one, so the adapter
        // hears of the reward after the close.
        if (!fake || !fake->ShowRewardVideo([this] { OnRewardVideoAdShown(); }, {}, [this] { OnRewardVideoAdClosed(); },
                                            [this] { OnRewardVideoAdCompleted(); }))
            OnRewardVideoAdError("the fake rewarded video could not start", EAdResult::ERROR_NO_AD);
    };
    return controller;
}
