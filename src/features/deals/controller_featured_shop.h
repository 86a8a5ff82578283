#pragma once
// The shop's featured offers: three daily deals and the mystery box, all paid in coins.
//
// A daily deal is one collection item or one power-up at a discount. Deals are neither stored nor fetched: each is
// drawn from the UTC date by a seeded generator, so every player with the same content sees the same three deals
// on the same day, and they turn over at midnight UTC. A player who already owns the day's item is offered the
// day's power-up in its place. The third deal (`RV_DAILY_DEAL_IDX`) is free for a rewarded video for a player old
// enough for ads while ads can be shown, and bought like the others otherwise. Each deal can be taken once a UTC
// day; what was taken is kept under "LDDPD_" and "PDDT_" followed by the deal's index.
//
// The mystery box holds unowned items and power-ups worth at least a minimum coin value, sometimes a key, drawn
// afresh at every opening.
//
//     CollectionItem const* item; PowerUp const* powerUp; int cost, percent;
//     auto kind = ControllerFeaturedShop::GetTodaysDeal(0, item, powerUp, cost, percent);
#include "content/collections/collection_enums.h"
#include "platform/base/date_time.h"
#include "platform/base/enum.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CollectionItem;
class RewardDisplay;
struct PowerUp;
template <typename T, typename Stored>
class SaveDataTypedValue;

class ControllerFeaturedShop {
public:
    static constexpr int NUM_DAILY_DEALS = 3;
    static constexpr int RV_DAILY_DEAL_IDX = 2;

    QUIBBO_NESTED_ENUM(eDailyDealType, int, COLLECTION_ITEM = 0, POWERUP = 1)

    // The time left until the deals turn over at midnight UTC.
    static TimeSpan _pDailyDealEndsIn();
    // True for 0, 1 and 2; anything else is logged.
    static bool ValidateDealIdx(int dealIdx);
    static bool HasPurchasedTodaysDeal(int dealIdx);

    // Today's deal: both candidates come back, and the cost and percentage of the kind answered.
    static eDailyDealType GetTodaysDeal(int dealIdx, const CollectionItem*& collectionItem, const PowerUp*& powerUp,
                                        int& coinCost, int& percentDiscount);
    static const CollectionItem* GetDailyDealCollectionItemForDate(int dealIdx, const DateTime& date, int& coinCost,
                                                                   int& percentDiscount);
    static const PowerUp* GetDailyDealPowerUpForDate(int dealIdx, const DateTime& date, int& coinCost,
                                                     int& percentDiscount);
    // The seed of a deal on a UTC date: the index plus the low 32 bits of the date's ticks.
    static std::int32_t GetDealSeed(int dealIdx, const DateTime& date);
    // In single precision, as every device computes it: 700 at 35 % is 454.
    static int ApplyPercentDiscount(int cost, int percentDiscount);
    static void SetHasPurchasedDailyDeal(int dealIdx, eDailyDealType dealType, const DateTime& date);

    // The item that collection screens offer for a video as the day's third deal; none when it is not one today.
    // Worked out on the first call of each UTC day.
    static const CollectionItem* GetRVDailyDealCollectionItem();
    // Plays the third deal's video and grants the deal when it pays out; the callbacks run only then.
    static void DoDailyDealRV(std::function<void()> onUnlocked, std::function<void()> onEquipped);

    // The contents of one mystery box, drawn afresh.
    static std::vector<RewardDisplay> GetMysteryBoxRewards();

    // Forgets the stored values' handles and the cached video item, as a new run starts.
    static void ResetForNewRun();

private:
    static void ResetRVDailyDealCache();
    // Makes the stored values on first use, each deal's date before its type, in index order.
    static void EnsureRecords();

    // The kinds a deal's item is drawn from, in the order the draw indexes them.
    static const std::vector<eCollectionType> _collectionTypesForDailyDealsToSelectFrom;
    // Per deal: the UTC date on which it was last taken, and what was taken then.
    static std::vector<std::unique_ptr<SaveDataTypedValue<DateTime, DateTime>>> _lastDailyDealPurchaseDate;
    static std::vector<std::unique_ptr<SaveDataTypedValue<std::int32_t, std::int32_t>>> _purchasedDailyDealType;
};
