#pragma once
// The adapters of ad networks the game can name but does not ship: each keeps its settings, logs its calls and
// answers the facade's contract, but makes no network call, so its placements never become ready. They differ
// only in a row of `DormantAdSystem::Traits` (their id, whether they ask to take part, how their start, consent,
// age and revenue calls answer) and in their settings; the few with behaviour of their own add it in
// `dormant_ad_systems.h`.
//
//     static const DormantAdSystem::Traits kTraits{.id = "TapDaq", .logTag = "[AdSystem_TapDaq] ", ...};
//     class AdSystem_TapDaq : public DormantAdSystem { ... AdSystem_TapDaq() : DormantAdSystem(kTraits) {} };
#include "ads_analytics/ads/ad_system_base.h"

#include <string_view>

class DormantAdSystem : public AdSystemBase {
public:
    enum class ConsentLog { NONE, STATE_NAME };
    enum class RevenueLog { NONE, WARN_NOT_IMPLEMENTED, INFO_NOT_SUPPORTED };

    struct Traits {
        std::string_view id;
        std::string_view logTag;
        bool wantActive = false;
        // The text logged when the facade starts the adapter; empty logs nothing.
        std::string_view initLog;
        EAdControllerBinding binding = EAdControllerBinding::PER_TYPE;
        // The controllers serve the placement id they are made for; otherwise every placement of their type.
        bool controllersKeepPlacementId = true;
        // The ad types served; none for an adapter the facade must never route to.
        std::vector<EAdType> supportedTypes;
        ConsentLog consentLog = ConsentLog::NONE;
        bool ageNotSupportedLog = false;
        RevenueLog revenueLog = RevenueLog::NONE;
    };

    explicit DormantAdSystem(const Traits& traits) : _traits(traits) {}

    std::string _pAdSystemId() const override { return std::string(_traits.id); }
    bool _pWantActive() const override { return _traits.wantActive; }
    AdRevenueEvent& _pOnAdRevenue() override;
    bool Initialise(std::function<void()> onComplete) override;
    void SetUserAge(int age) override;
    void SetUserConsent(int consentState) override;
    bool SupportsAdType(EAdType adType) const override;
    const Traits& _pTraits() const { return _traits; }

protected:
    EAdControllerBinding _pAdControllerBinding() const override { return _traits.binding; }
    std::unique_ptr<InterstitialAdController> CreateInterstitalAdController(const PlacementId& placementID) override;
    std::unique_ptr<BannerAdController> CreateBannerAdController(const PlacementId& placementID) override;
    std::unique_ptr<RewardVideoAdController> CreateRewardVideoAdController(const PlacementId& placementID) override;

    const Traits& _traits;
    AdRevenueEvent _onAdRevenue;
};
