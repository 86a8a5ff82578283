/*
 * Answers the facade's calls from one row of `Traits`: each method reads the row to decide what to
 * log and what to return. Initialise turns the start down, and the three factory methods build
 * plain base controllers, given a placement id only when the row allows it and the caller has one.
 * Derived adapters override some of these methods and call them for the cases they do not handle.
 */
#include "ads_analytics/ads/adapters/dormant_ad_system.h"

#include "platform/base/log.h"
#include "services/identity/user_tracking_facade.h"

#include <algorithm>

AdRevenueEvent& DormantAdSystem::_pOnAdRevenue() {
    // The line is logged at each access to the event, not at a revenue report. The event is
    // returned in every case, so a caller can always subscribe.
    if (_traits.revenueLog == RevenueLog::WARN_NOT_IMPLEMENTED)
        Log::Warning("{}_pOnAdImpression not implemented", _traits.logTag);
    else if (_traits.revenueLog == RevenueLog::INFO_NOT_SUPPORTED)
        Log::Info("{}_pOnAdImpression not supported", _traits.logTag);
    return _onAdRevenue;
}

bool DormantAdSystem::Initialise(std::function<void()>) {
    if (!_traits.initLog.empty()) Log::Info("{}{}", _traits.logTag, _traits.initLog);
    // No network answers, so nothing will ever call back.
    return false;
}

void DormantAdSystem::SetUserAge(int) {
    if (_traits.ageNotSupportedLog) Log::Info("{}SetUserAge not supported", _traits.logTag);
}

void DormantAdSystem::SetUserConsent(int consentState) {
    if (_traits.consentLog == ConsentLog::STATE_NAME)
        Log::Info("{}SetUserConsent: {}", _traits.logTag,
                  EnumName(static_cast<UserTrackingFacade::EUserConsentState>(consentState)));
}

bool DormantAdSystem::SupportsAdType(EAdType adType) const {
    // An empty list gives false for every type: BANNER is found in Homa's row, while TapDaq's row
    // lists nothing.
    return std::find(_traits.supportedTypes.begin(), _traits.supportedTypes.end(), adType) !=
           _traits.supportedTypes.end();
}

// The controllers have no hooks: their placements never become ready and no report of theirs ever comes.
std::unique_ptr<InterstitialAdController> DormantAdSystem::CreateInterstitalAdController(const PlacementId& id) {
    // `*id` is read only when `id` holds a value. Homa's row turns the flag off, so its
    // controllers get no id even when one is passed.
    return _traits.controllersKeepPlacementId && id ? std::make_unique<InterstitialAdController>(*id)
                                                    : std::make_unique<InterstitialAdController>();
}

std::unique_ptr<BannerAdController> DormantAdSystem::CreateBannerAdController(const PlacementId& id) {
    return _traits.controllersKeepPlacementId && id ? std::make_unique<BannerAdController>(*id)
                                                    : std::make_unique<BannerAdController>();
}

std::unique_ptr<RewardVideoAdController> DormantAdSystem::CreateRewardVideoAdController(const PlacementId& id) {
    return _traits.controllersKeepPlacementId && id ? std::make_unique<RewardVideoAdController>(*id)
                                                    : std::make_unique<RewardVideoAdController>();
}
