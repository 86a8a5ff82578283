#pragma once
// The words the game, the ad facade and the ad-network adapters share: what kind of ad a placement is, where its
// ad stands, and the one result every show reports. Positive results are successes, negative ones errors; no
// ad is `ERROR_NO_AD`, which still counts as fine for `AdResult::IsOk`, since the game simply goes on.
//
//     AdFacade::ShowPlacement("daily_spin", [](EAdResult result) {
//         if (AdResult::ShouldReward(result, false)) GrantSpin();
//     });
#include "platform/base/describe.h"
#include "platform/base/enum.h"
#include "platform/base/event.h"

#include <functional>
#include <optional>
#include <string>

QUIBBO_ENUM(EAdType, int, NULL_ = 0, INTERSTITIAL = 1, BANNER = 2, REWARD_VIDEO = 3, OFFERWALL = 4, REWARD_BANNER = 5)
QUIBBO_ENUM(EAdState, int, NOT_READY = 0, PREPARING = 1, READY = 2, SHOW_REQUESTED = 3, SHOWING = 4, MAYBE_READY = 5)
QUIBBO_ENUM(EAdResult, int, ERROR_NO_AD_FACADE = -8, ERROR_NOT_SUPPORTED = -7, ERROR_NO_INTERNET = -6,
            ERROR_PLACEMENT_ID = -5, ERROR_NOT_INITIALIZED = -4, ERROR_STATE = -3, ERROR_NO_AD = -2, ERROR_UNKNOWN = -1,
            NULL_ = 0, OK_BLOCKED = 1, OK_SKIPPED = 2, OK_COMPLETED = 3, OK_CLICKED = 4)

using DAdResultCallback = std::function<void(EAdResult result)>;

namespace AdType {
// Interstitials, rewarded videos and offer walls cover the screen.
bool IsFullscreen(EAdType type);
}  // namespace AdType

namespace AdState {
bool IsIdle(EAdState state);
inline bool IsReady(EAdState state) {
    return state == EAdState::READY;
}
}  // namespace AdState

namespace AdResult {
bool IsOk(EAdResult result);
inline bool IsError(EAdResult result) {
    return EnumInt(result) < 0;
}
bool WasAdShown(EAdResult result);
inline bool WasAdBlocked(EAdResult result) {
    return result == EAdResult::OK_BLOCKED;
}
inline bool WasAdClicked(EAdResult result) {
    return result == EAdResult::OK_CLICKED;
}
bool ShouldReward(EAdResult result, bool shouldRewardAdNotReady);
}  // namespace AdResult

class IAdSystem;

// One placement the app may show, as authored in the ad facade's settings.
struct AdPlacementDefinition {
    std::string _placementID;
    EAdType _adType = EAdType::NULL_;
    bool _prepareOnInit = false;
    // Set at run time only: this adapter always serves the placement.
    IAdSystem* _pPreferredAdSystem = nullptr;

    const std::string& _pPlacementID() const { return _placementID; }
    EAdType _pAdType() const { return _adType; }
    bool _pPrepareOnInit() const { return _prepareOnInit; }
    // "daily_spin [REWARD_VIDEO]"
    std::string ToString() const;

    static void Describe(TypeBuilder<AdPlacementDefinition>& type) {
        type.Field("_placementID", &AdPlacementDefinition::_placementID);
        type.Field("_adType", &AdPlacementDefinition::_adType);
        type.Field("_prepareOnInit", &AdPlacementDefinition::_prepareOnInit);
    }
};

// What an adapter tells about one impression that earned money.
struct AdRevenueExtraData {
    std::string _instanceId, _instanceName, _impressionId, _adUnitId, _adUnitName, _adNetwork;
    EAdType _adType = EAdType::NULL_;
};
using DOnAdRevenue = std::function<void(const std::string& adPlatform, const std::string& currency,
                                        std::optional<double> value, const AdRevenueExtraData& extraData)>;
using AdRevenueEvent = Event<std::string, std::string, std::optional<double>, AdRevenueExtraData>;

// What the ad facade needs of an ad-network adapter: a scene component under the facade's object.
class IAdSystem {
public:
    virtual ~IAdSystem() = default;
    virtual std::string _pAdSystemId() const = 0;
    // False: the facade switches the adapter's object off and never uses it.
    virtual bool _pWantActive() const = 0;
    virtual AdRevenueEvent& _pOnAdRevenue() = 0;
    // True when `onComplete` has been or will be called exactly once; false when it never will be.
    virtual bool Initialise(std::function<void()> onComplete) = 0;
    virtual void SetUserAge(int age) = 0;
    virtual void SetUserConsent(int consentState) = 0;
    virtual bool SupportsAdType(EAdType adType) const = 0;
    virtual EAdState GetAdState(const AdPlacementDefinition& placementDef) = 0;
    virtual void PreparePlacement(const AdPlacementDefinition& placementDef) = 0;
    // `onResult` hears the one result of this show.
    virtual void ShowPlacement(const AdPlacementDefinition& placementDef, DAdResultCallback onResult) = 0;
    virtual void HideBanner(const AdPlacementDefinition& placementDef) = 0;
    // An error found outside the adapter; the adapter ends the placement's show with it.
    virtual void OnPlacementError(const AdPlacementDefinition& placementDef, EAdResult errorCode) = 0;
};

namespace AdSystemExtensions {
inline bool IsAdReady(IAdSystem& adSystem, const AdPlacementDefinition& placementDef) {
    return adSystem.GetAdState(placementDef) == EAdState::READY;
}
inline bool IsAdShowing(IAdSystem& adSystem, const AdPlacementDefinition& placementDef) {
    return adSystem.GetAdState(placementDef) == EAdState::SHOWING;
}
}  // namespace AdSystemExtensions
