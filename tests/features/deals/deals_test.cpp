// The daily deals and the mystery box: the seeded generator bit for bit, the deal's seed and price, deals that
// every player with the same items sees alike, what taking a deal records, and the mystery box's contents.
#include "content/collections/collection_datas.h"
#include "content/collections/reward_manager.h"
#include "content/config/game_data.h"
#include "content/profile/collection_item_extensions.h"
#include "content/profile/controller_player_profile.h"
#include "content/profile/profile_fixture.h"
#include "features/deals/controller_featured_shop.h"
#include "features/deals/seeded_random.h"
#include "platform/base/clock.h"
#include "platform/base/random.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Shop = ControllerFeaturedShop;

// Looks for the text anywhere within a logged error, so a test can name just the telling part of a
// message.
bool Has(const LogLines& log, std::string_view text) {
    for (const std::string& line : log.errors)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

TEST(SeededRandom, DrawsTheSubtractiveSequenceBitForBit) {
    // The first draws of the well-known subtractive generator for seeds 0 and 1.
    EXPECT_EQ(SeededRandom(0).NextRaw(), 1559595546);
    EXPECT_EQ(SeededRandom(1).NextRaw(), 534011718);
    // The extreme seeds are the same generator, and so are a seed and its negation.
    SeededRandom lowest(INT32_MIN), highest(INT32_MAX), positive(12345), negative(-12345);
    // INT32_MIN has no positive counterpart in 32 bits, so it cannot simply be negated as -12345
    // can; it is expected to draw as INT32_MAX does.
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(lowest.NextRaw(), highest.NextRaw());
        EXPECT_EQ(positive.NextRaw(), negative.NextRaw());
    }
    SeededRandom ranged(7);
    // The upper bound is left out of the draw: Next(3, 9) gives 3 to 8.
    for (int i = 0; i < 1000; ++i) {
        const int value = ranged.Next(3, 9);
        EXPECT_GE(value, 3);
        EXPECT_LT(value, 9);
    }
    EXPECT_EQ(SeededRandom(7).Next(5, 5), 5);
    EXPECT_THROW(SeededRandom(7).Next(6, 5), ProgrammingError);
}

TEST(DailyDeals, PricesAndSeedsAreComputedAsEveryDeviceComputesThem) {
    struct Case {
        int cost, percent, expected;
    };
    // Fractions are dropped: 999 less 30 percent is 699.3 and gives 699. 700 less 35 percent is
    // exactly 455, yet 454 is expected, so rewriting the sum in whole numbers as cost * (100 -
    // percent) / 100 would change the price and fail here.
    for (const Case& c :
         std::vector<Case>{{1000, 15, 850}, {999, 30, 699}, {700, 35, 454}, {90, 30, 63}, {500, 0, 500}})
        EXPECT_EQ(Shop::ApplyPercentDiscount(c.cost, c.percent), c.expected) << c.cost << " at " << c.percent;

    const DateTime day = DateTime::ParseIso("2027-03-01T15:30:00Z").value();
    // Converting to unsigned keeps the low 32 bits of midnight's tick count, and the second cast
    // reads those bits as a signed number.
    const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(day.Date().Ticks()));
    // The deal's index is added to the day's number, so the deals of one day draw from different
    // seeds.
    EXPECT_EQ(Shop::GetDealSeed(0, day), low);
    EXPECT_EQ(Shop::GetDealSeed(2, day), low + 2);
    // The time of day plays no part.
    EXPECT_EQ(Shop::GetDealSeed(1, day), Shop::GetDealSeed(1, day.Date()));
}

// A little content: four avatars and three frames for sale, power-ups, and discount brackets.
class DealsTest : public ProfileSceneTest {
protected:
    DealsTest() {
        SetNow(2027, 3, 1);
        ControllerPlayerProfile::StaticInit();
        auto& avatars = data->_collections._avatarData._items;
        for (const char* id : {"AV_A", "AV_B", "AV_C", "AV_D"}) avatars.push_back(ShopItem<Avatar>(id, 500));
        // AV_D gets another rarity so that the check for a COMMON item in the deal at
        // RV_DAILY_DEAL_IDX has something to rule out.
        avatars[3]._rarity = eRarity::RARE;
        auto& frames = data->_collections._frameData._items;
        for (const char* id : {"FR_A", "FR_B", "FR_C"}) frames.push_back(ShopItem<Frame>(id, 250));
        data->_collections._bannerData._items.push_back(ShopItem<Banner>("BN_A", 250));
        data->_collections._emojiData._items.push_back(ShopItem<SocialEmoji>("EM_A", 250));
        data->_collections._phraseData._items.push_back(ShopItem<SocialPhrase>("PH_A", 250));
        data->_collections._chatStyleData._items.push_back(ShopItem<SocialChatStyle>("CS_A", 250));
        auto& fx = data->_collections._fxData._items;
        fx.push_back(ShopItem<SocialFx>("FX_SPARKS", 1500));
        data->_collections.OnLoaded();
        for (const char* id : {"FREEZE", "HAMMER", "WAND"}) {
            PowerUp powerUp;
            powerUp._id = id;
            powerUp._coinCost = 200;
            data->_powerUpData._powerUps.push_back(powerUp);
        }
        // A bracket's first number is an upper limit on cost, as the reversed range under 100000
        // further down shows. Items at 250 thus get 10 to 20 percent, avatars at 500 get 20 to 40,
        // and the effect at 1500 lies above both brackets and gets the default of 5 to 10.
        data->_dailyDealItemDiscountBrackets = {{300, {10, 20}}, {1000, {20, 40}}};
        data->_defaultDailyDealItemDiscountPercentRange = {5, 10};
        data->_dailyDealPowerUpDiscountPercentRange = {15, 30};
        data->_mysteryBoxCoinValueMinimum = 2000;
        data->_mysteryBoxKeyChancePercentage = 0;
        GameData::Publish(data);
    }
    void TearDown() override {
        ProfileSceneTest::TearDown();
        GameData::Publish(nullptr);
        // The shop and the profile are used through static calls, so what they remember would
        // carry over into the next test.
        Shop::ResetForNewRun();
        ControllerPlayerProfile::ForgetCachedValues();
    }
    template <typename T>
    static T ShopItem(const char* id, int cost) {
        T item;
        item._id = id;
        item._coinCost = cost;
        item._rewardPlacements.push_back(RewardPlacement(eRewardPlacement::STAR_SHOP));
        return item;
    }
    struct Deal {
        Shop::eDailyDealType kind;
        const CollectionItem* item;
        const PowerUp* powerUp;
        int cost, percent;
        // Compares the item and the power-up by address, which works because both drawings point
        // into the same content object.
        bool operator==(const Deal&) const = default;
    };
    static Deal Today(int index) {
        // The braces zero the fields first, so a pointer that GetTodaysDeal leaves unset compares
        // as null, not as garbage.
        Deal deal{};
        deal.kind = Shop::GetTodaysDeal(index, deal.item, deal.powerUp, deal.cost, deal.percent);
        return deal;
    }
    std::shared_ptr<GameData> data = std::make_shared<GameData>();
};

TEST_F(DealsTest, PlayersWhoOwnTheSameItemsSeeTheSameDealsAndOwnersOfTheItemTheDaysPowerUp) {
    std::vector<Deal> first;
    for (int i = 0; i < Shop::NUM_DAILY_DEALS; ++i) first.push_back(Today(i));
    // Another player on another device, with the same items: the same deals, drawn afresh.
    Shop::ResetForNewRun();
    for (int i = 0; i < Shop::NUM_DAILY_DEALS; ++i) EXPECT_EQ(Today(i), first[i]) << "deal " << i;

    for (int i = 0; i < Shop::NUM_DAILY_DEALS; ++i) {
        const Deal& deal = first[i];
        ASSERT_EQ(deal.kind, Shop::eDailyDealType::COLLECTION_ITEM);
        ASSERT_NE(deal.item, nullptr);
        // Discounts come in steps of 5 and both ends of the range count: 10 to 20 allows 10, 15
        // and 20.
        EXPECT_EQ(deal.percent % 5, 0);
        const auto range = GameData::GetDailyDealCollectionItemPercentDiscountRange(deal.item->_pCoinCost());
        EXPECT_GE(deal.percent, range.x);
        EXPECT_LE(deal.percent, range.y);
        EXPECT_EQ(deal.cost, Shop::ApplyPercentDiscount(deal.item->_pCoinCost(), deal.percent));
        if (i == Shop::RV_DAILY_DEAL_IDX) EXPECT_EQ(deal.item->_pRarity(), eRarity::COMMON);
    }

    // Owning the first deal's item turns that deal into the day's power-up, at its own discount.
    CollectionItemSaveData_Extensions::SetOwned(*first[0].item, true, false);
    // Nothing is reset in between, so ownership is looked at when the deal is asked for. All
    // power-ups cost 200, so the price can be checked without knowing which one was drawn.
    const Deal owned = Today(0);
    EXPECT_EQ(owned.kind, Shop::eDailyDealType::POWERUP);
    ASSERT_NE(owned.powerUp, nullptr);
    EXPECT_EQ(owned.item, first[0].item);
    EXPECT_GE(owned.percent, 15);
    EXPECT_LE(owned.percent, 30);
    EXPECT_EQ(owned.cost, Shop::ApplyPercentDiscount(200, owned.percent));
}

TEST_F(DealsTest, ATakenDealStaysOnShowAsTakenUntilMidnightUtc) {
    const Deal deal = Today(1);
    ASSERT_EQ(deal.kind, Shop::eDailyDealType::COLLECTION_ITEM);
    EXPECT_FALSE(Shop::HasPurchasedTodaysDeal(1));
    // The purchase is recorded with the deal's kind. Without this record, owning the item would
    // turn the deal into a power-up, as in the test above.
    Shop::SetHasPurchasedDailyDeal(1, deal.kind, clock->UtcNow());
    CollectionItemSaveData_Extensions::SetOwned(*deal.item, true, false);
    EXPECT_TRUE(Shop::HasPurchasedTodaysDeal(1));
    // Bought, and now owned: still the item, as taken.
    EXPECT_EQ(Today(1), deal);
    EXPECT_TRUE(SaveDataFacade::HasKey("LDDPD_1"));
    EXPECT_TRUE(SaveDataFacade::HasKey("PDDT_1"));
    EXPECT_EQ(Shop::_pDailyDealEndsIn(), TimeSpan::FromHours(12));

    // Midnight itself belongs to the new day: the taken mark is gone and the time left is a full
    // day, not zero.
    clock->SetUtc(DateTime::ParseIso("2027-03-02T00:00:00Z").value());
    EXPECT_FALSE(Shop::HasPurchasedTodaysDeal(1));
    EXPECT_EQ(Shop::_pDailyDealEndsIn(), TimeSpan::FromDays(1));
}

TEST_F(DealsTest, BadIndicesAndContentAreLoggedAndSurvived) {
    LogLines lines;
    int cost = -1, percent = -1;
    EXPECT_FALSE(Shop::ValidateDealIdx(-1));
    EXPECT_FALSE(Shop::HasPurchasedTodaysDeal(3));
    EXPECT_EQ(Shop::GetDailyDealCollectionItemForDate(3, clock->UtcNow(), cost, percent), nullptr);
    EXPECT_EQ(cost, 0);
    EXPECT_TRUE(Has(lines, "Daily deal index 3 is out of range [0, 2]"));

    // A reversed range gives no discount rather than a draw that cannot be made.
    data->_dailyDealItemDiscountBrackets = {{100000, {40, 20}}};
    // The bracket was changed in data after Publish and still takes effect, since the published
    // content is the same object. The item is still offered, at full price.
    const CollectionItem* item = Shop::GetDailyDealCollectionItemForDate(0, clock->UtcNow(), cost, percent);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(percent, 0);
    EXPECT_EQ(cost, item->_pCoinCost());
    EXPECT_TRUE(Has(lines, "discount range [40, 20] is reversed"));
}

TEST_F(DealsTest, TheMysteryBoxMakesUpItsValueAndItsContentsAreGrantedEffectsIncluded) {
    Random::InitState(5);
    // At most five items, and when they fall short of the minimum one power-up stack makes up the rest.
    for (int run = 0; run < 20; ++run) {
        const std::vector<RewardDisplay> box = Shop::GetMysteryBoxRewards();
        // Five of the cheapest items come to 5 * 250 = 1250; the 750 still wanted takes four
        // power-ups at 200, as three add only 600.
        int value = 0, items = 0;
        for (const RewardDisplay& entry : box) {
            EXPECT_EQ(entry._pRewardSource(), eRewardSource::MYSTERY_BOX);
            EXPECT_EQ(entry._pChestID(), "");
            for (const CollectionItem* item : data->_collections.GetItems())
                if (item->_pId() == entry._pCollectionItemID()) value += item->_pCoinCost(), ++items;
            if (entry._pRewardType() == eRewardType::POWERUP_FREEZE ||
                entry._pRewardType() == eRewardType::POWERUP_HAMMER ||
                entry._pRewardType() == eRewardType::POWERUP_WAND)
                value += 200 * entry._pCount();
        }
        EXPECT_LE(items, 5);
        EXPECT_GE(value, 2000);
    }

    // Owning everything: one stack worth the minimum, then three single power-ups.
    for (const CollectionItem* item : data->_collections.GetItems())
        CollectionItemSaveData_Extensions::SetOwned(*item, true, false);
    std::vector<RewardDisplay> box = Shop::GetMysteryBoxRewards();
    ASSERT_EQ(box.size(), 4u);
    // With no item left to draw, the stack covers the whole minimum: 2000 / 200 = 10.
    EXPECT_EQ(box[0]._pCount(), 10);
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(box[i]._pCount(), 1);

    // An effect drawn from the box becomes the player's when the pipeline grants it.
    const CollectionItem* sparks = data->_collections.GetItem("FX_SPARKS", eCollectionType::SOCIAL_FX, true);
    ASSERT_NE(sparks, nullptr);
    CollectionItemSaveData_Extensions::SetOwned(*sparks, false, false);
    // FX_SPARKS is now the one item not owned, and its price of 1500 meets the lowered minimum by
    // itself.
    data->_mysteryBoxCoinValueMinimum = 1500;
    bool sawSparks = false;
    // A draw may pass over the effect, so up to twenty boxes are opened. The loop stops at the
    // first that begins with it, which leaves that box in place to be granted below.
    for (int run = 0; run < 20 && !sawSparks; ++run) {
        box = Shop::GetMysteryBoxRewards();
        sawSparks = box.front()._pCollectionItemID() == "FX_SPARKS";
    }
    ASSERT_TRUE(sawSparks);
    EXPECT_EQ(box.front()._pRewardType(), eRewardType::SOCIAL_FX);
    RewardManager::InitRewards();
    RewardManager::AddRewards(box, true);
    // The box's entries carry MYSTERY_BOX, yet a flush with INVALID leaves none cached, so INVALID
    // does not limit the flush to rewards of that one source.
    RewardManager::FlushRewards(eRewardSource::INVALID);
    EXPECT_TRUE(CollectionItemSaveData_Extensions::IsOwned(*sparks));
    EXPECT_EQ(RewardManager::_pNumCachedRewards(), 0);
}

TEST_F(DealsTest, AFreePowerUpInTheBoxIsLoggedAndCountsOnce) {
    for (PowerUp& powerUp : data->_powerUpData._powerUps) powerUp._coinCost = 0;
    for (const CollectionItem* item : data->_collections.GetItems())
        CollectionItemSaveData_Extensions::SetOwned(*item, true, false);
    LogLines lines;
    const std::vector<RewardDisplay> box = Shop::GetMysteryBoxRewards();
    ASSERT_EQ(box.size(), 4u);
    // No number of free power-ups could add up to the minimum of 2000, so the stack falls back to
    // one and the box keeps its four entries.
    EXPECT_EQ(box[0]._pCount(), 1);
    EXPECT_TRUE(Has(lines, "costs 0 coins"));
}

}  // namespace
