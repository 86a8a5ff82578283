/*
 * Sorts ad types, states and results into the yes-or-no groups that callers branch on, and formats
 * a placement for logs.
 */
#include "ads_analytics/ads/ad_types.h"

namespace AdType {
bool IsFullscreen(EAdType type) {
    return type == EAdType::INTERSTITIAL || type == EAdType::REWARD_VIDEO || type == EAdType::OFFERWALL;
}
}  // namespace AdType

namespace AdState {
bool IsIdle(EAdState state) {
    return state == EAdState::NOT_READY || state == EAdState::READY || state == EAdState::MAYBE_READY;
}
}  // namespace AdState

namespace AdResult {
// NULL_ (0) is neither ok nor an error, while ERROR_NO_AD (-2) is both, so IsOk and IsError are
// not opposites.
bool IsOk(EAdResult result) {
    return EnumInt(result) > 0 || result == EAdResult::ERROR_NO_AD;
}
bool WasAdShown(EAdResult result) {
    return result == EAdResult::OK_SKIPPED || result == EAdResult::OK_COMPLETED || result == EAdResult::OK_CLICKED;
}
// OK_CLICKED earns nothing here, although WasAdShown counts it.
bool ShouldReward(EAdResult result, bool shouldRewardAdNotReady) {
    return result == EAdResult::OK_COMPLETED || (result == EAdResult::ERROR_NO_AD && shouldRewardAdNotReady);
}
}  // namespace AdResult

std::string AdPlacementDefinition::ToString() const {
    return _placementID + " [" + EnumName(_adType) + "]";
}
