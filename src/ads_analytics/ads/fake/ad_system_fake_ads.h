#pragma once
// The adapter of the fake ad network (`FakeAds`): one controller per ad type, whose calls go to the fake network
// and whose reports come back from it. It never asks to take part (`_pWantActive` is false), so the facade
// switches it off at start-up; it serves whenever a scene places it as a main system on purpose.
#include "ads_analytics/ads/ad_system_base.h"

class AdSystem_FakeAds : public AdSystemBase {
public:
    struct Settings : AdSystemBase::Settings {
        bool _fakeAdsOnDevice = true;  // nothing reads it
        static void Describe(TypeBuilder<Settings>& type);
    };
    Settings _settings;

    std::string _pAdSystemId() const override { return "FakeAds"; }
    bool _pWantActive() const override { return false; }
    // No revenue is ever reported.
    AdRevenueEvent& _pOnAdRevenue() override { return _noRevenue; }
    bool Initialise(std::function<void()>) override { return false; }
    void SetUserAge(int) override {}
    void SetUserConsent(int) override {}
    bool SupportsAdType(EAdType) const override { return false; }

protected:
    const AdSystemBase::Settings& _pSettings() const override { return _settings; }
    EAdControllerBinding _pAdControllerBinding() const override { return EAdControllerBinding::PER_TYPE; }
    std::unique_ptr<InterstitialAdController> CreateInterstitalAdController(const PlacementId& placementID) override;
    std::unique_ptr<BannerAdController> CreateBannerAdController(const PlacementId& placementID) override;
    std::unique_ptr<RewardVideoAdController> CreateRewardVideoAdController(const PlacementId& placementID) override;

private:
    AdRevenueEvent _noRevenue;
};
