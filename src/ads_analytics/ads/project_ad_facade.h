#pragma once
// The game's own layer over the ad facade. Screens never name ad networks or pacing rules: they ask for a rewarded
// video by placement id and learn whether to grant the reward, or offer an interstitial at one of six fixed
// moments of the game, each of which remote configuration must switch on. The game is muted while an ad plays;
// the mute is a request to the volume handler, never written to the player's settings, so quitting during an ad
// leaves nothing silent.
//
//     ProjectAdFacade::ShowRewardVideoAd("daily_spin", [this](bool reward) { if (reward) GrantExtraSpin(); });
//     ProjectAdFacade::TryShowInterstitial(ProjectAdFacade::eInterstitialPlacement::POST_GAME_POST_REWARDS, 0,
//                                          [this] { GoHome(); });
#include "ads_analytics/ads/ad_types.h"
#include "platform/base/enum.h"
#include "platform/base/ref.h"
#include "platform/scene/routine.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

class CollectionItem;

class ProjectAdFacade {
public:
    static constexpr std::string_view LOG_TAG = "[ProjectAdFacade] ";

    QUIBBO_NESTED_ENUM(eInterstitialPlacement, int, NULL_ = 0, POST_GAME_PRE_REWARDS = 1, POST_GAME_POST_REWARDS = 2,
                       POST_COIN_PURCHASE = 4, POST_DAILYSPIN_PRE_REWARDS = 8, POST_DAILYSPIN_POST_REWARDS = 16,
                       POST_GIFTBOX_POST_REWARDS = 32)

    // Screens hide their ad offers when no adapter can serve them.
    static bool _pAreAdsPossible();

    // `onResult(true)` only when the video was watched to the end.
    static void ShowRewardVideoAd(const std::string& placementID, std::function<void(bool reward)> onResult);
    // The video of "collection_item": watched to the end, the item becomes the player's, the shop offers to equip it
    // (`onEquipped` when the player does), then `onUnlocked` runs.
    static void DoCollectionItemRV(const CollectionItem& item, std::function<void()> onUnlocked,
                                   std::function<void()> onEquipped);
    // How the shop offers to equip an item the video unlocked, under a title, calling onEquipped when the player
    // takes it. The shop stands above this folder, so the app installs the offer; until then none is made.
    using OfferToEquip =
        std::function<void(const CollectionItem& item, const std::string& title, std::function<void()> onEquipped)>;
    static void SetOfferToEquip(OfferToEquip offer);

    // Offers the placement's interstitial after `delay` seconds of real time; `onComplete` runs when the game may go
    // on, at once (and the answer is none) when the placement is off or too few rounds were played.
    static std::optional<RoutineHandle> TryShowInterstitial(eInterstitialPlacement placement, float delay,
                                                            std::function<void()> onComplete);

    // The tutorial controller's modules, passed on to the ad facade's tutorial hold.
    static void OnBeginFtue(const Tracked& module, const std::string& moduleName);
    static void OnEndFtue(const Tracked& module, const std::string& moduleName);

    static void SetInterstitialPlacementEnabled(eInterstitialPlacement placement, bool enabled);
    static bool GetInterstitialPlacementEnabled(eInterstitialPlacement placement);
    static int _pMinNumRoundsPlayedBeforeShowInterstitials() {
        return Statics()._minNumRoundsPlayedBeforeShowInterstitials;
    }
    // Each placement's id, made once when first asked for.
    static const std::map<eInterstitialPlacement, std::string>& _pInterstitialPlacementIDs();

    // Applies the remote section "AdFacade": the minimum rounds and the six switches.
    static void ApplyConfigData(const class JsonNode& section);

    // Once, when the app loads.
    static void Init();
    // Forgets the switches; for tests.
    static void ResetStatics() { Statics() = {}; }

private:
    struct State {
        int _enabledInterstitialPlacements = 0;  // a mask of `eInterstitialPlacement` bits
        int _minNumRoundsPlayedBeforeShowInterstitials = 0;
    };
    static State& Statics() {
        static State state;
        return state;
    }
    static void ShowAd(const std::string& placementID, EAdType type, bool muteGame,
                       std::function<void(bool reward)> onResult);
    static Routine ShowInterstitialRoutine(std::string placementID, float delay, std::function<void()> onComplete);
};

inline ProjectAdFacade::eInterstitialPlacement operator|(ProjectAdFacade::eInterstitialPlacement a,
                                                         ProjectAdFacade::eInterstitialPlacement b) {
    return static_cast<ProjectAdFacade::eInterstitialPlacement>(EnumInt(a) | EnumInt(b));
}
