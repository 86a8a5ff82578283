/*
 * Rewarded and interstitial requests both come down to ShowAd, which mutes the game, hands the
 * request to AdFacade and turns the ad's result into a yes or no. Interstitials first pass a gate:
 * the placement's bit in a shared mask and a minimum number of rounds, both of which
 * ApplyConfigData fills from remote configuration. A routine then waits out the delay and the ad
 * before it lets the game go on. Init must run for the remote switches to take effect, since the
 * mask starts at zero and so blocks the six placements.
 */
#include "ads_analytics/ads/project_ad_facade.h"

#include "ads_analytics/ads/ad_facade.h"
#include "content/collections/collection_datas.h"
#include "content/collections/collection_item.h"
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "core/events/boolean_state_requests.h"
#include "core/routines/routine_helper.h"
#include "platform/base/json.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/remote_config/remote_config_facade.h"
#include "services/sound/sound_volume_handler.h"

#include <memory>
#include <utility>

namespace {
// One row ties a placement's mask bit to its ad id and its remote switch. The id map and
// ApplyConfigData both walk this table, so a new placement needs its own enum bit and a row here.
struct PlacementInfo {
    ProjectAdFacade::eInterstitialPlacement placement;
    const char* id;
    const char* remoteKey;
};
using P = ProjectAdFacade::eInterstitialPlacement;
constexpr PlacementInfo kPlacements[] = {
    {P::POST_GAME_PRE_REWARDS, "post_game_pre_rewards", "ADF_IP_PoGaPrRe"},
    {P::POST_GAME_POST_REWARDS, "post_game_post_rewards", "ADF_IP_PoGaPoRe"},
    {P::POST_COIN_PURCHASE, "post_coin_purchase", "ADF_IP_PoCoPu"},
    {P::POST_DAILYSPIN_PRE_REWARDS, "post_dailyspin_pre_rewards", "ADF_IP_PoDSPrRe"},
    {P::POST_DAILYSPIN_POST_REWARDS, "post_dailyspin_post_rewards", "ADF_IP_PoDSPoRe"},
    {P::POST_GIFTBOX_POST_REWARDS, "post_giftbox_post_rewards", "ADF_IP_PoGBPoRe"},
};

// Kept inside a function so that it is built on first use, whatever order the program's statics
// start in. It is empty until SetOfferToEquip fills it, and a later call replaces the earlier
// offer.
ProjectAdFacade::OfferToEquip& Offer() {
    static ProjectAdFacade::OfferToEquip offer;
    return offer;
}
}  // namespace

void ProjectAdFacade::SetOfferToEquip(OfferToEquip offer) {
    Offer() = std::move(offer);
}

const std::map<ProjectAdFacade::eInterstitialPlacement, std::string>& ProjectAdFacade::_pInterstitialPlacementIDs() {
    static const auto _interstitialPlacementEnumToID = [] {
        std::map<eInterstitialPlacement, std::string> map;
        for (const PlacementInfo& info : kPlacements) map.emplace(info.placement, info.id);
        return map;
    }();
    return _interstitialPlacementEnumToID;
}

bool ProjectAdFacade::_pAreAdsPossible() {
    return AdFacade::_pHasAnyMainAdSystem();
}

// Touches just the given bits. With the mask at 5 (1 and 4 on), disabling 4 gives 5 & ~4 = 1, and
// enabling 2 after that gives 3.
void ProjectAdFacade::SetInterstitialPlacementEnabled(eInterstitialPlacement placement, bool enabled) {
    if (enabled)
        Statics()._enabledInterstitialPlacements |= EnumInt(placement);
    else
        Statics()._enabledInterstitialPlacements &= ~EnumInt(placement);
}

bool ProjectAdFacade::GetInterstitialPlacementEnabled(eInterstitialPlacement placement) {
    // Compared with the whole value, not with zero, so a combined value counts as enabled only
    // when each of its bits is on: a mask of 1 asked for 3 gives 1 and answers false. NULL_ has no
    // bits and answers true.
    return (Statics()._enabledInterstitialPlacements & EnumInt(placement)) == EnumInt(placement);
}

void ProjectAdFacade::ShowAd(const std::string& placementID, EAdType type, bool muteGame,
                             std::function<void(bool reward)> onResult) {
    // Each show mutes by a request of its own, which is withdrawn when its result comes.
    std::shared_ptr<BooleanStateRequests::Context> mute;
    if (muteGame)
        if (SoundVolumeHandler* volumes = SoundVolumeHandler::_pInstance()) {
            // Shared because the result callback is copied and may run much later, and the mute
            // must be withdrawn with the same context that requested it. Without a volume handler
            // it stays null and nothing is withdrawn.
            mute = std::make_shared<BooleanStateRequests::Context>("Ad " + placementID);
            volumes->RequestMute(*mute);
        }
    auto onAdResult = [mute, onResult = std::move(onResult)](EAdResult result) {
        if (mute)
            if (SoundVolumeHandler* volumes = SoundVolumeHandler::_pInstance()) volumes->RequestUnmute(*mute);
        if (onResult) onResult(AdResult::ShouldReward(result, false));
    };
    // A type that is neither of the two is answered at once with NULL_, so a caller waiting for
    // onResult is not left hanging.
    if (type == EAdType::INTERSTITIAL)
        AdFacade::CheckShowInterstitial(placementID, onAdResult);
    else if (type == EAdType::REWARD_VIDEO)
        AdFacade::ShowPlacement(placementID, onAdResult);
    else
        onAdResult(EAdResult::NULL_);
}

void ProjectAdFacade::ShowRewardVideoAd(const std::string& placementID, std::function<void(bool reward)> onResult) {
    ShowAd(placementID, EAdType::REWARD_VIDEO, true, std::move(onResult));
}

void ProjectAdFacade::DoCollectionItemRV(const CollectionItem& item, std::function<void()> onUnlocked,
                                         std::function<void()> onEquipped) {
    // Copied because the item reference may not outlive the video.
    const std::string& id = item._pId();
    const eCollectionType type = item._pCollectionType();
    ShowRewardVideoAd("collection_item", [id, type, onUnlocked, onEquipped](bool reward) {
        if (!reward) return;
        // Looked up again: the configuration may have been reloaded while the video played.
        const CollectionDatas* collections = GameData::_pCollections();
        const CollectionItem* unlocked = collections ? collections->GetItem(id, type, true) : nullptr;
        if (!unlocked) return;
        // Ownership comes before the offer and onUnlocked, so both work on an item the player
        // already has.
        unlocked->SetOwned(true, false);
        if (const OfferToEquip& offer = Offer())
            offer(*unlocked, ProjectLocalisationFacade::GetLocalisedText("Shop.ItemUnlocked"), onEquipped);
        if (onUnlocked) onUnlocked();
    });
}

// The id is taken by value because the coroutine runs on after the call that started it, when a
// reference could dangle.
Routine ProjectAdFacade::ShowInterstitialRoutine(std::string placementID, float delay,
                                                 std::function<void()> onComplete) {
    if (delay > 0) co_await SecondsRealtime(delay);
    // Shared with the callback, which may still come after the routine was stopped and its frame
    // is gone. It is set before ShowAd because the result can arrive inside that call, and then
    // the loop does not wait at all.
    auto showing = std::make_shared<bool>(true);
    ShowAd(placementID, EAdType::INTERSTITIAL, true, [showing](bool) { *showing = false; });
    while (*showing) co_await NextFrame();
    if (onComplete) onComplete();
}

std::optional<RoutineHandle> ProjectAdFacade::TryShowInterstitial(eInterstitialPlacement placement, float delay,
                                                                  std::function<void()> onComplete) {
    if (GetInterstitialPlacementEnabled(placement) &&
        ControllerPlayerProfile::_pNumRoundsPlayed() >= Statics()._minNumRoundsPlayedBeforeShowInterstitials) {
        const auto& ids = _pInterstitialPlacementIDs();
        // onComplete is moved away only on the path that returns, so without a RoutineHelper it is
        // still intact for the call at the end.
        if (auto found = ids.find(placement); found != ids.end())
            if (RoutineHelper* helper = RoutineHelper::_pInstance())
                return helper->BeginRoutine(ShowInterstitialRoutine(found->second, delay, std::move(onComplete)));
        // Tells a missing id from a missing helper. NULL_, or a combined value whose bits are all
        // on, passes the gate and ends up here.
        if (ids.find(placement) == ids.end())
            Log::Error("{}TryShowInterstitial - no placement ID set up for enum value \"{}\"", LOG_TAG, placement);
    }
    if (onComplete) onComplete();
    return std::nullopt;
}

void ProjectAdFacade::OnBeginFtue(const Tracked& module, const std::string& moduleName) {
    AdFacade::OnBeginFtue(module, moduleName);
}

void ProjectAdFacade::OnEndFtue(const Tracked& module, const std::string& moduleName) {
    AdFacade::OnEndFtue(module, moduleName);
}

void ProjectAdFacade::ApplyConfigData(const JsonNode& section) {
    if (JsonPtr rounds = section.Get("ADF_MNRPBSI"); rounds && rounds->IsInt())
        Statics()._minNumRoundsPlayedBeforeShowInterstitials = rounds->Int();
    // A key that is absent or not a boolean leaves its switch as it was, so a partial section
    // changes only what it names.
    for (const PlacementInfo& info : kPlacements) {
        bool enabled = GetInterstitialPlacementEnabled(info.placement);
        if (JsonPtr value = section.Get(info.remoteKey); value && value->IsBoolean()) enabled = value->Bool();
        SetInterstitialPlacementEnabled(info.placement, enabled);
    }
}

void ProjectAdFacade::Init() {
    ControllerPlayerProfile::_OnPlayerDoBChanged().Subscribe(
        [](DateTime) { AdFacade::SetAge(ControllerPlayerProfile::_pPlayerAge()); });
    auto apply = [] {
        if (RemoteConfigFacade* config = RemoteConfigFacade::_pInstance())
            if (JsonPtr section = config->GetConfigDataSection("AdFacade")) ApplyConfigData(*section);
    };
    // The data may have arrived before Init, in which case waiting for the event alone could miss
    // it.
    if (RemoteConfigFacade::_pIsConfigDataReady())
        apply();
    else
        RemoteConfigFacade::_OnConfigDataReady().Subscribe(apply);
}
