// The daily deals: drawing each day's three, and the record of which were taken.
#include "features/deals/controller_featured_shop.h"

#include "content/collections/collection_datas.h"
#include "content/collections/collection_item.h"
#include "content/config/game_data.h"
#include "content/profile/save_data_typed_value.h"
#include "core/extensions/extension_methods.h"
#include "features/deals/seeded_random.h"
#include "platform/base/log.h"
#include "services/time/internet_time.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr std::string_view LOG_TAG = "[ControllerFeaturedShop] ";

// A percentage, a multiple of 5, drawn from the range; a reversed range cannot be drawn from and gives none.
int DrawDiscount(SeededRandom& random, IntPair range, std::string_view what) {
    // Equal ends still go to the draw. In both callers this is the generator's last draw, so
    // returning early without drawing shifts no later result.
    if (range.x > range.y) {
        Log::Error("{}The {} discount range [{}, {}] is reversed; the deal is offered without a discount", LOG_TAG,
                   what, range.x, range.y);
        return 0;
    }
    return ExtensionMethods::NextRoundedToNearest(random, range.x, range.y, 5);
}

}  // namespace

// A seeded draw indexes this list, so adding, removing or moving an entry can change the deal that
// a date gives, and builds with different lists can then show different deals on the same day.
const std::vector<eCollectionType> ControllerFeaturedShop::_collectionTypesForDailyDealsToSelectFrom = {
    eCollectionType::AVATAR,       eCollectionType::FRAME,         eCollectionType::BANNER,
    eCollectionType::SOCIAL_EMOJI, eCollectionType::SOCIAL_PHRASE, eCollectionType::SOCIAL_CHAT_STYLE};
std::vector<std::unique_ptr<SaveDataDateTimeValue>> ControllerFeaturedShop::_lastDailyDealPurchaseDate;
std::vector<std::unique_ptr<SaveDataIntValue>> ControllerFeaturedShop::_purchasedDailyDealType;

void ControllerFeaturedShop::EnsureRecords() {
    // The date list stands for both: they are filled in the same loop and cleared together in
    // ResetForNewRun, so testing one is enough. Code that indexes either list needs this call
    // first.
    if (!_lastDailyDealPurchaseDate.empty()) return;
    for (int i = 0; i < NUM_DAILY_DEALS; ++i) {
        // The MinValue default makes a deal that was never taken differ from today's date, so it
        // reads as open.
        _lastDailyDealPurchaseDate.push_back(
            std::make_unique<SaveDataDateTimeValue>("LDDPD_" + std::to_string(i), [] { return DateTime::MinValue(); }));
        _purchasedDailyDealType.push_back(std::make_unique<SaveDataIntValue>("PDDT_" + std::to_string(i)));
    }
}

TimeSpan ControllerFeaturedShop::_pDailyDealEndsIn() {
    // At 21:30 UTC this is tomorrow's 00:00 less 21:30, two and a half hours.
    return InternetTime::_pFallbackTodayUtc().AddDays(1) - InternetTime::_pFallbackNowUtc();
}

bool ControllerFeaturedShop::ValidateDealIdx(int dealIdx) {
    // As unsigned, a negative index becomes a huge number, so one comparison covers both ends: -1
    // turns into 4294967295 and fails just as 3 does.
    if (static_cast<unsigned>(dealIdx) < static_cast<unsigned>(NUM_DAILY_DEALS)) return true;
    Log::Error("{}Daily deal index {} is out of range [0, {}]", LOG_TAG, dealIdx, NUM_DAILY_DEALS - 1);
    return false;
}

bool ControllerFeaturedShop::HasPurchasedTodaysDeal(int dealIdx) {
    if (!ValidateDealIdx(dealIdx)) return false;
    EnsureRecords();
    // Only the dates are compared, so the time of purchase does not matter and a record from
    // another day leaves the deal open. That is why nothing has to clear the records at midnight.
    return _lastDailyDealPurchaseDate[static_cast<size_t>(dealIdx)]->_pValue().Date() ==
           InternetTime::_pFallbackNowUtc().Date();
}

std::int32_t ControllerFeaturedShop::GetDealSeed(int dealIdx, const DateTime& date) {
    // Date() drops the time of day, so every moment of a day gives the same seed. The sum is taken
    // unsigned, where it wraps instead of overflowing, and the cast back may give a negative seed.
    // The three deals of a day get neighbouring seeds.
    const auto low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(date.Date().Ticks()));
    return static_cast<std::int32_t>(low + static_cast<std::uint32_t>(dealIdx));
}

int ControllerFeaturedShop::ApplyPercentDiscount(int cost, int percentDiscount) {
    // Each step in single precision: the rounding is part of the price every device shows.
    const float q = static_cast<float>(percentDiscount) / -100.0f;
    // Keep the steps apart and in float. For 700 at 35 % the factor is held as about 0.64999998,
    // the product comes to about 454.99997 and the floor gives 454, while exact arithmetic would
    // give 455.
    const float f = q + 1.0f;
    const float p = f * static_cast<float>(cost);
    const float floored = std::floor(p);
    // Converting a float outside the int range is undefined, so such a result becomes INT32_MIN.
    // The upper test is >= because 2147483648 is one past the largest int, while -2147483648
    // itself still fits.
    if (std::isnan(floored) || floored >= 2147483648.0f || floored < -2147483648.0f) return INT32_MIN;
    return static_cast<int>(floored);
}

const CollectionItem* ControllerFeaturedShop::GetDailyDealCollectionItemForDate(int dealIdx, const DateTime& date,
                                                                                int& coinCost, int& percentDiscount) {
    coinCost = 0;
    percentDiscount = 0;
    if (!ValidateDealIdx(dealIdx)) return nullptr;
    // One generator serves three draws in a fixed order: the kind, the item, then the percentage.
    // Each draw moves it on, so a draw added or moved here changes the ones after it.
    SeededRandom random(GetDealSeed(dealIdx, date));
    const auto& types = _collectionTypesForDailyDealsToSelectFrom;
    const eCollectionType type = types[static_cast<size_t>(random.Next(0, static_cast<int>(types.size())))];
    // Ownership is deliberately not tested while filtering: the list must be the same for every
    // player, or the index drawn from it would pick different items. GetTodaysDeal looks at
    // ownership afterwards. The video deal keeps common items only.
    std::vector<const CollectionItem*> kept;
    const CollectionDatas* collections = GameData::_pCollections();
    if (const CollectionData* collection = collections ? collections->GetCollection(type) : nullptr)
        for (const CollectionItem* item : collection->_pCollectionItems())
            if (item && item->_pShowInCoinShop() &&
                (dealIdx != RV_DAILY_DEAL_IDX || item->_pRarity() == eRarity::COMMON))
                kept.push_back(item);
    // No other kind is tried. The null return makes GetTodaysDeal fall back to the power-up when
    // the deal has not been taken.
    if (kept.empty()) {
        Log::Error("{}Couldn't get collection item for daily deal - collection type = {}", LOG_TAG, type);
        return nullptr;
    }
    const CollectionItem* item = kept[random.Next(0, static_cast<int>(kept.size()))];
    if (GameData::_pInstance())
        percentDiscount =
            DrawDiscount(random, GameData::GetDailyDealCollectionItemPercentDiscountRange(item->_pCoinCost()), "item");
    coinCost = ApplyPercentDiscount(item->_pCoinCost(), percentDiscount);
    return item;
}

const PowerUp* ControllerFeaturedShop::GetDailyDealPowerUpForDate(int dealIdx, const DateTime& date, int& coinCost,
                                                                  int& percentDiscount) {
    coinCost = 0;
    percentDiscount = 0;
    if (!ValidateDealIdx(dealIdx) || !GameData::_pInstance()) return nullptr;
    // Held by reference because the returned pointer points into this list; a local copy would be
    // gone once the method returns.
    const std::vector<PowerUp>& powerUps = GameData::_pInstance()->_powerUpData._powerUps;
    if (powerUps.empty()) return nullptr;
    // A generator of its own with the item's seed, not the item's continued.
    SeededRandom random(GetDealSeed(dealIdx, date));
    const PowerUp& powerUp = powerUps[random.Next(0, static_cast<int>(powerUps.size()))];
    percentDiscount = DrawDiscount(random, GameData::GetDailyDealPowerUpPercentDiscountRange(), "power-up");
    coinCost = ApplyPercentDiscount(powerUp._pCoinCost(), percentDiscount);
    return &powerUp;
}

ControllerFeaturedShop::eDailyDealType ControllerFeaturedShop::GetTodaysDeal(int dealIdx,
                                                                             const CollectionItem*& collectionItem,
                                                                             const PowerUp*& powerUp, int& coinCost,
                                                                             int& percentDiscount) {
    collectionItem = nullptr;
    powerUp = nullptr;
    coinCost = 0;
    percentDiscount = 0;
    if (!ValidateDealIdx(dealIdx)) return eDailyDealType::COLLECTION_ITEM;
    // Read once for both candidates, so midnight passing between the two draws cannot pair an item
    // of one day with a power-up of the next.
    const DateTime today = InternetTime::_pFallbackTodayUtc();
    int itemCost = 0, itemPercent = 0, powerUpCost = 0, powerUpPercent = 0;
    collectionItem = GetDailyDealCollectionItemForDate(dealIdx, today, itemCost, itemPercent);
    powerUp = GetDailyDealPowerUpForDate(dealIdx, today, powerUpCost, powerUpPercent);
    // The power-up is the answer when the item is missing or already owned. For a valid index
    // HasPurchasedTodaysDeal has made the records, so the type can be read directly in its branch.
    eDailyDealType kind = eDailyDealType::POWERUP;
    if (HasPurchasedTodaysDeal(dealIdx))
        // A bought item stays on show, as taken, after it has become the player's.
        kind = _purchasedDailyDealType[static_cast<size_t>(dealIdx)]->_pValue() == 0 ? eDailyDealType::COLLECTION_ITEM
                                                                                     : eDailyDealType::POWERUP;
    else if (collectionItem && !collectionItem->_pIsOwned())
        kind = eDailyDealType::COLLECTION_ITEM;
    // Both pointers stay filled whichever kind wins, so a caller has to go by the returned kind
    // and not by which pointer is set. The chosen pointer can still be null, and its cost and
    // percentage are then 0.
    coinCost = kind == eDailyDealType::COLLECTION_ITEM ? itemCost : powerUpCost;
    percentDiscount = kind == eDailyDealType::COLLECTION_ITEM ? itemPercent : powerUpPercent;
    return kind;
}

void ControllerFeaturedShop::SetHasPurchasedDailyDeal(int dealIdx, eDailyDealType dealType, const DateTime& date) {
    if (!ValidateDealIdx(dealIdx)) return;
    EnsureRecords();
    // The type is read only while this date is today's, so an old type can stay stored until the
    // next purchase overwrites it.
    _lastDailyDealPurchaseDate[static_cast<size_t>(dealIdx)]->_pValue(date.Date());
    _purchasedDailyDealType[static_cast<size_t>(dealIdx)]->_pValue(EnumInt(dealType));
}

void ControllerFeaturedShop::ResetForNewRun() {
    _purchasedDailyDealType.clear();
    _lastDailyDealPurchaseDate.clear();
    ResetRVDailyDealCache();
}
