/*
 * Follows rewards from the published table through ParseRewards into the pending list and on to
 * the fake profile. The tests cover how random lines choose items, when an item turns into coins
 * instead, and what reaches the save string. InitRewards starts a batch, ParseRewards expands a
 * reward by id, and FlushRewards grants what is pending. Where the outcome is random, the checks
 * rest on sets and sums rather than on single picks.
 */
#include "reward_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A multiset keeps repeats, so an item given twice would fail the comparison; an entry with count
// 2 adds its id twice. Entries without an item id, such as coins, are left out.
std::multiset<std::string> ItemIds(const std::vector<RewardDisplay>& entries) {
    std::multiset<std::string> ids;
    for (const RewardDisplay& entry : entries)
        for (int i = 0; i < entry._pCount(); ++i)
            if (!entry._pCollectionItemID().empty()) ids.insert(entry._pCollectionItemID());
    return ids;
}

}  // namespace

// One line of three random avatars gives three different ones; a fourth finds none left and pays coins.
TEST_F(RewardTest, OneLineNeverPicksTheSameItemTwice) {
    // Picks are random, so one good round could be luck; twenty make a repeated pick likely to
    // show.
    for (int round = 0; round < 20; ++round) {
        // The batch before is granted when this one starts; forget those grants.
        RewardManager::InitRewards();
        profile.owned.clear();
        // The same id is added again each round, so the previous round's reward has to go first.
        GameData::_pInstance()->_rewardData._rewards.clear();
        // Four are asked for and three exist, so the result is three avatars plus one payment of
        // 25 coins.
        AddReward("THREE", {Line(eRewardType::CUSTOMISATION_AVATAR, 4, "", 25)});
        RewardManager::ParseRewards("THREE", eRewardSource::TREASURE_VAULT);
        // INVALID acts as "every source" here: the entries were parsed under TREASURE_VAULT and
        // still come back.
        const auto pending = RewardManager::GetCachedRewards(eRewardSource::INVALID);
        EXPECT_EQ(ItemIds(pending), (std::multiset<std::string>{"AV_A", "AV_B", "AV_C"}));
        int coins = 0;
        for (const RewardDisplay& entry : pending)
            if (entry._pRewardType() == eRewardType::COINS) coins += entry._pCount();
        EXPECT_EQ(coins, 25);
    }
}

TEST_F(RewardTest, LaterLinesAvoidItemsAlreadyPending) {
    // With AV_C owned two avatars remain, so the second line must avoid the first line's pick,
    // which is pending but not yet owned.
    profile.owned = {"AV_C"};
    RewardManager::InitRewards();
    AddReward("TWO", {Line(eRewardType::CUSTOMISATION_AVATAR, 1), Line(eRewardType::CUSTOMISATION_AVATAR, 1)});
    RewardManager::ParseRewards("TWO", eRewardSource::LEVEL_COMPLETED);
    EXPECT_EQ(ItemIds(RewardManager::GetCachedRewards(eRewardSource::INVALID)),
              (std::multiset<std::string>{"AV_A", "AV_B"}));
}

// An effect is expanded, kept and granted like any other collection item.
TEST_F(RewardTest, AnEffectIsGrantedLikeAnyOtherItem) {
    RewardManager::InitRewards();
    RewardItem random = Line(eRewardType::SOCIAL_FX, 1);
    // The line names no item, so it draws by placement, and this one matches FX_SPARK's.
    random._rewardPlacement = RewardPlacement(eRewardPlacement::TREASURE_VAULT);
    AddReward("FX", {random});
    RewardManager::ParseRewards("FX", eRewardSource::TREASURE_VAULT);
    // The fields are reward type, item id, count, source and chest id; the chest is empty here,
    // hence the trailing comma.
    EXPECT_EQ(Stored(), "13,FX_SPARK,1,15,");
    RewardManager::FlushRewards(eRewardSource::INVALID);
    EXPECT_TRUE(profile.owned.count("FX_SPARK"));
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(RewardTest, SpecificItemsOwnedOrUnknownPayTheirCoins) {
    profile.owned = {"AV_A"};
    RewardManager::InitRewards();
    AddReward("OWNED", {Line(eRewardType::CUSTOMISATION_AVATAR, 1, "AV_A", 40)});
    RewardManager::ParseRewards("OWNED", eRewardSource::MEDAL);
    EXPECT_TRUE(log.errors.empty());
    AddReward("UNKNOWN", {Line(eRewardType::CUSTOMISATION_AVATAR, 1, "AV_NOPE", 40)});
    RewardManager::ParseRewards("UNKNOWN", eRewardSource::MEDAL);
    EXPECT_TRUE(HasError(log,
                         "[RewardManager] AddCollectionItemRewards() - RewardItem specified AVATAR with ID "
                         "\"AV_NOPE\", which doesn't exist - rewarding coins instead"));
    // Both lines pay 40 coins from the same source, so they merge into a single entry of 80.
    // Owning the item is a normal case and logs nothing; an unknown id logs an error but still
    // pays.
    EXPECT_EQ(Stored(), "0,,80,0,");
}

TEST_F(RewardTest, TicketsBecomeCoinsOnceTheFullGameIsUnlocked) {
    profile.fullGame = true;
    std::vector<RewardDisplay> out;
    const RewardItem tickets = Line(eRewardType::TICKET, 2, "", 10);
    RewardManager::GetRewardDisplaysForRewardItem(&tickets, eRewardSource::FTUE_TICKETS, out, false, "");
    ASSERT_EQ(out.size(), 1u);
    // Two tickets worth 10 coins each become 20 coins.
    EXPECT_EQ(out[0], RewardDisplay(eRewardSource::FTUE_TICKETS, eRewardType::COINS, "", 20, ""));
}

TEST_F(RewardTest, RandomPowerUpsAndUnknownRewards) {
    RewardManager::InitRewards();
    RewardManager::ParseRewards("NOT_THERE", eRewardSource::DAILY_SPIN);
    EXPECT_TRUE(HasError(log, "[RewardManager] Couldn't find reward with id \"NOT_THERE\""));
    AddReward("POWER", {Line(eRewardType::POWERUP, 30)});
    RewardManager::ParseRewards("POWER", eRewardSource::DAILY_SPIN);
    int total = 0;
    for (const RewardDisplay& entry : RewardManager::GetCachedRewards(eRewardSource::INVALID)) {
        // The general POWERUP type must be resolved to a concrete kind before it is pending. How
        // the 30 split is random, so just the sum is checked.
        EXPECT_TRUE(entry._pRewardType() == eRewardType::POWERUP_HAMMER ||
                    entry._pRewardType() == eRewardType::POWERUP_FREEZE ||
                    entry._pRewardType() == eRewardType::POWERUP_WAND);
        total += entry._pCount();
    }
    EXPECT_EQ(total, 30);
    RewardManager::FlushRewards(eRewardSource::INVALID);
    // Reading a missing map key gives 0, so a kind that was not drawn does no harm to the sum.
    EXPECT_EQ(profile.powerUps["HAMMER"] + profile.powerUps["FREEZE"] + profile.powerUps["WAND"], 30);
}
