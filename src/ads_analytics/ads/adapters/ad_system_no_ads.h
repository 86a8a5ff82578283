#pragma once
// The ad system that shows nothing and grants everything: every placement is ready, and every show, rewarded ones
// included, reports completion before the show call returns. As a main system it turns ads off while keeping every
// reward.
#include "ads_analytics/ads/ad_types.h"
#include "platform/scene/component.h"

class AdSystem_NoAds : public Component, public IAdSystem {
public:
    std::string _pAdSystemId() const override { return "NoAds"; }
    bool _pWantActive() const override { return true; }
    AdRevenueEvent& _pOnAdRevenue() override { return _noRevenue; }
    bool Initialise(std::function<void()> onComplete) override {
        if (onComplete) onComplete();
        return true;
    }
    void SetUserAge(int) override {}
    void SetUserConsent(int) override {}
    bool SupportsAdType(EAdType) const override { return true; }
    EAdState GetAdState(const AdPlacementDefinition&) override { return EAdState::READY; }
    void PreparePlacement(const AdPlacementDefinition&) override {}
    void ShowPlacement(const AdPlacementDefinition&, DAdResultCallback onResult) override {
        if (onResult) onResult(EAdResult::OK_COMPLETED);
    }
    void HideBanner(const AdPlacementDefinition&) override {}
    void OnPlacementError(const AdPlacementDefinition&, EAdResult) override {}

private:
    AdRevenueEvent _noRevenue;
};
