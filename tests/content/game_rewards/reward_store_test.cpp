/*
 * Checks how pending rewards are written to a string, read back, merged and flushed. Records are
 * separated by # and fields by commas, newest record first, while the list in memory runs oldest
 * first. The fixture tests share RewardManager's state with the save data, so each starts by
 * storing a string or calling InitRewards.
 */
#include "reward_fixture.h"

#include <gtest/gtest.h>

TEST(RewardStoredForm, RoundTripsEntriesNewestFirst) {
    const std::vector<RewardDisplay> entries = {
        RewardDisplay(eRewardSource::DAILY_SPIN, eRewardType::CUSTOMISATION_AVATAR, "AV_STAR", 1, ""),
        RewardDisplay(eRewardSource::TREASURE_VAULT, eRewardType::COINS, "", 250, "VAULT"),
    };
    EXPECT_EQ(RewardManager::ToStoredForm(entries), "6,AV_STAR,1,14,#0,,250,15,VAULT");
    EXPECT_EQ(RewardManager::FromStoredForm("6,AV_STAR,1,14,#0,,250,15,VAULT"), entries);
}

TEST_F(RewardTest, DamagedRecordsAreSkippedAndTheRestLoads) {
    // The first and last records lack the chest field and still load. "0,,50" is too short and is
    // dropped without a log line, while the "x" where a type number belongs gives the one logged
    // error.
    SaveDataFacade::SetString("RM_CACHEDREWARDS", std::string("0,,50,15#0,,50#x,,50,15,#1,,2,14"));
    RewardManager::LoadRewards();
    const auto pending = RewardManager::GetCachedRewards(eRewardSource::INVALID);
    ASSERT_EQ(pending.size(), 2u);
    // Oldest first: the last stored record comes first.
    EXPECT_EQ(pending[0], RewardDisplay(eRewardSource::DAILY_SPIN, eRewardType::KEY, "", 2, ""));
    EXPECT_EQ(pending[1], RewardDisplay(eRewardSource::TREASURE_VAULT, eRewardType::COINS, "", 50, ""));
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(HasError(log, "[RewardManager] LoadRewards() - error parsing reward string \"x,,50,15,\""));
}

// Rewards stored by an earlier run survive a save made before anything loaded them.
TEST_F(RewardTest, PendingRewardsLoadOnFirstUseSoAnEarlySaveKeepsThem) {
    SaveDataFacade::SetString("RM_CACHEDREWARDS", std::string("0,,50,15,VAULT"));
    RewardManager::AddReward(RewardDisplay(eRewardSource::DAILY_SPIN, eRewardType::KEY, "", 1, ""), true);
    // AddReward loaded the stored entry before adding its own, so the save holds both, with the
    // new key in front.
    EXPECT_EQ(Stored(), "1,,1,14,#0,,50,15,VAULT");
    RewardManager::FlushRewards(eRewardSource::INVALID);
    EXPECT_EQ(profile.coins, 50);
    EXPECT_EQ(profile.keys, 1);
    // A full flush stores an empty string and does not remove the key.
    EXPECT_EQ(Stored(), "");
}

TEST_F(RewardTest, EqualEntriesMergeAndFlushGrantsOneSourceOnly) {
    RewardManager::InitRewards();
    RewardManager::AddReward(RewardDisplay(eRewardSource::TREASURE_VAULT, eRewardType::COINS, "", 100, ""), false);
    RewardManager::AddReward(RewardDisplay(eRewardSource::TREASURE_VAULT, eRewardType::COINS, "", 100, ""), false);
    RewardManager::AddReward(RewardDisplay(eRewardSource::DAILY_SPIN, eRewardType::COINS, "", 100, ""), true);
    EXPECT_EQ(RewardManager::_pNumCachedRewards(), 2);
    // The two vault entries merge to 200; the daily spin entry differs in source and stays apart.
    // The first two adds did not save, but the third writes the whole list.
    EXPECT_EQ(Stored(), "0,,100,14,#0,,200,15,");
    RewardManager::FlushRewards(eRewardSource::DAILY_SPIN);
    EXPECT_EQ(profile.coins, 100);
    EXPECT_EQ(Stored(), "0,,200,15,");
    auto sources = RewardManager::GetCachedRewardSources();
    ASSERT_TRUE(sources);
    EXPECT_EQ(*sources, std::vector<eRewardSource>{eRewardSource::TREASURE_VAULT});
}
