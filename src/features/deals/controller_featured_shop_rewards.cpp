// What the featured offers hand out: the third deal claimed with a video, and the mystery box's contents.
#include "ads_analytics/ads/project_ad_facade.h"
#include "content/collections/collection_datas.h"
#include "content/collections/collection_item.h"
#include "content/collections/reward.h"
#include "content/collections/reward_manager.h"
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "features/deals/controller_featured_shop.h"
#include "features/shop/shop_dialogues.h"
#include "features/shop/shop_panel.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/run_local.h"
#include "platform/scene/time.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/time/internet_time.h"

#include <cmath>
#include <string>

namespace {

constexpr std::string_view LOG_TAG = "[ControllerFeaturedShop] ";
constexpr int MYSTERY_BOX_MAX_ITEMS = 5;

bool AdsOk() {
    return ControllerPlayerProfile::_pIsPlayerAdult() && ProjectAdFacade::_pAreAdsPossible();
}

// The third deal's item for a video, worked out once a UTC day of the run: a game started again in the process
// works it out afresh, for its own player and from its own content.
struct VideoDealCache {
    // MinValue differs from any real day, so a fresh or reset cache does not pass for one already
    // worked out today.
    DateTime checkDate = DateTime::MinValue();
    std::int64_t checkFrame = 0;
    const CollectionItem* item = nullptr;
};

VideoDealCache& VideoDeal() {
    static RunLocal<VideoDealCache> cache;
    return cache.Get();
}

}  // namespace

void ControllerFeaturedShop::ResetRVDailyDealCache() {
    VideoDeal() = VideoDealCache{};
}

const CollectionItem* ControllerFeaturedShop::GetRVDailyDealCollectionItem() {
    VideoDealCache& cache = VideoDeal();
    const DateTime today = InternetTime::_pFallbackTodayUtc();
    // An answer holds until the UTC date changes or the cache is reset. That includes a null: if
    // ads were not possible when the day's deal was worked out, it stays null for that day.
    if (Time::FrameCount() != cache.checkFrame && today != cache.checkDate) {
        cache.item = nullptr;
        if (AdsOk()) {
            const CollectionItem* item = nullptr;
            const PowerUp* powerUp = nullptr;
            int cost = 0, percent = 0;
            // The kind decides, not the pointer: GetTodaysDeal also fills in the item when it
            // answers with the power-up, for instance because the player owns that item.
            if (GetTodaysDeal(RV_DAILY_DEAL_IDX, item, powerUp, cost, percent) == eDailyDealType::COLLECTION_ITEM)
                cache.item = item;
        }
        cache.checkDate = today;
        cache.checkFrame = Time::FrameCount();
    }
    return cache.item;
}

void ControllerFeaturedShop::DoDailyDealRV(std::function<void()> onUnlocked, std::function<void()> onEquipped) {
    // The callbacks are captured by value, since the video may finish after this method has
    // returned and its parameters are gone.
    ProjectAdFacade::ShowRewardVideoAd("daily_deal", [onUnlocked, onEquipped](bool reward) {
        // Without a payout nothing is recorded, so the deal stays open for another try.
        if (!reward) return;
        // Judged again now: a video that ends after midnight UTC grants the new day's deal.
        const CollectionItem* item = nullptr;
        const PowerUp* powerUp = nullptr;
        int cost = 0, percent = 0;
        const eDailyDealType kind = GetTodaysDeal(RV_DAILY_DEAL_IDX, item, powerUp, cost, percent);
        // Recorded before the item becomes owned: with no record for today, GetTodaysDeal would
        // see an owned item and answer with the power-up instead.
        SetHasPurchasedDailyDeal(RV_DAILY_DEAL_IDX, kind, InternetTime::_pFallbackNowUtc());
        if (kind == eDailyDealType::POWERUP && powerUp) {
            // Raised before the message is built, so the count shown there includes this one.
            ControllerPlayerProfile::IncreasePowerUpCount(powerUp->_pID(), 1);
            ShopDialogues::ShowOK(
                ShopDialogues::Format(ProjectLocalisationFacade::GetLocalisedText("Shop.PowerUpAwarded.Title"),
                                      powerUp->_pName()),
                ShopDialogues::Format(ProjectLocalisationFacade::GetLocalisedText("Shop.PowerUpPurchased.Message"),
                                      ShopDialogues::Highlight(
                                          std::to_string(ControllerPlayerProfile::GetPowerUpCount(powerUp->_pID())))));
        } else if (kind == eDailyDealType::COLLECTION_ITEM && item) {
            item->SetOwned(true, false);
            ShopPanel::OfferToEquipItem(*item, ProjectLocalisationFacade::GetLocalisedText("Shop.ItemUnlocked"),
                                        onEquipped);
        }
        // Runs for a power-up as well as for an item, whereas onEquipped is handed on only with an
        // item.
        if (onUnlocked) onUnlocked();
    });
}

std::vector<RewardDisplay> ControllerFeaturedShop::GetMysteryBoxRewards() {
    std::vector<RewardDisplay> rewards;
    const eRewardSource source = eRewardSource::MYSTERY_BOX;
    const int minimum = GameData::_pMysteryBoxCoinValueMinimum();
    // Without collections this stays empty, the loop below is skipped, and a power-up has to fill
    // the whole minimum.
    std::vector<const CollectionItem*> candidates;
    if (const CollectionDatas* collections = GameData::_pCollections())
        candidates = collections->GetItems([](const CollectionItem& item) {
            return !item._pIsOwned() && (item._pShowInCoinShop() || item._pIsInActiveSeasonalDrop());
        });

    int sum = 0;
    int taken = 0;
    // Stops once the minimum is reached, the items run out or five are taken. With a minimum of
    // 1000, items of 400, 300 and 500 end it at 1200; the excess is kept.
    while (sum < minimum && !candidates.empty() && taken < MYSTERY_BOX_MAX_ITEMS) {
        const int index = Random::Range(0, static_cast<int>(candidates.size()));
        const CollectionItem* item = candidates[index];
        // Removed once drawn, so a box cannot hold the same item twice.
        candidates.erase(candidates.begin() + index);
        // Every kind, effects included, becomes an entry of its own reward type, which the pipeline grants.
        rewards.emplace_back(source, *item, "");
        sum += item->_pCoinCost();
        ++taken;
    }

    const std::vector<PowerUp> powerUps = GameData::_pPowerUps();
    // Needs a non-empty list; both places that call it test for that first.
    auto randomPowerUp = [&powerUps]() -> const PowerUp& {
        return powerUps[Random::Range(0, static_cast<int>(powerUps.size()))];
    };
    if (sum < minimum && !powerUps.empty()) {
        const PowerUp& powerUp = randomPowerUp();
        // Enough of one power-up to close the gap, rounded up: 300 coins short at 80 each is 3.75,
        // so 4. The float division keeps the fraction that integer division would drop. A price of
        // zero or less cannot be divided by sensibly, so the count stays 1.
        int count = 1;
        if (powerUp._pCoinCost() > 0)
            count = static_cast<int>(
                std::ceil(static_cast<float>(minimum - sum) / static_cast<float>(powerUp._pCoinCost())));
        else
            Log::Error("{}Power-up {} costs {} coins; the mystery box fills its value with one", LOG_TAG,
                       powerUp._pID(), powerUp._pCoinCost());
        rewards.emplace_back(source, powerUp, count, "");
    }
    // A box with a single entry gets three more, drawn independently, so the same power-up can
    // repeat. This comes before the key roll, because a key added earlier would count as a second
    // entry and prevent the filling.
    if (rewards.size() == 1 && !powerUps.empty())
        for (int i = 0; i < 3; ++i) rewards.emplace_back(source, randomPowerUp(), 1, "");

    // The key comes on top of the minimum value and does not depend on the sum. The comparison is
    // strict, so a chance of 0 never gives one, and a chance of 25 gives one in about a quarter of
    // boxes.
    const float roll = Random::Range(0.0f, 100.0f);
    if (roll < GameData::_pMysteryBoxKeyChancePercentage()) rewards.emplace_back(source, eRewardType::KEY, "", 1, "");
    return rewards;
}
