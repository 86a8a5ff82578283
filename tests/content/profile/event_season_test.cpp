/*
 * Publishes one season with four reward tiers and a leaderboard, then drives that season's save
 * record through its public calls. The tests take the record by reference from the profile, change
 * it, and check the values it reports, the events it raises or the JSON that lands in the settings
 * store. The content has to be published before a record is fetched. Where a test starts from
 * stored text, it plants that text before the fetch, so that the record begins from it.
 */
#include "content/config/game_data.h"
#include "content/profile/event_season_save_data.h"
#include "core/encryption/basic_encryption.h"
#include "profile_fixture.h"

#include <gtest/gtest.h>

namespace {

using P = ControllerPlayerProfile;

class EventSeasons : public ProfileSceneTest {
protected:
    EventSeasons() {
        auto data = std::make_shared<GameData>();
        EventSeason easter;
        easter._season = eEventSeason::EASTER_2024;
        easter._leaderboardID = "EASTER";
        // Naming std::pair in the first entry fixes the element type of the list, and the other
        // braces convert to it. Tier 3 needs 0, a case the claim test relies on.
        for (auto [tier, required] : {std::pair{1, 5}, {2, 10}, {3, 0}, {4, 40}}) {
            EventSeason::CollectablesRewardTierData data;
            data._tier = tier;
            data._numRequiredCollectables = required;
            easter._collectablesRewardTiers.push_back(data);
        }
        // The season is copied in here, so its tiers have to be complete by now.
        data->_eventSeasons.push_back(easter);
        Leaderboard board;
        board._id = "EASTER";
        board._threshold = 3;
        data->_leaderboardData._leaderboards.push_back(board);
        GameData::Publish(data);
    }
    // gtest runs TearDown before this destructor, so the content stays published while the cached
    // records are dropped and the save data shuts down.
    ~EventSeasons() override { GameData::Publish(nullptr); }
    EventSeasonSaveData& Record() { return P::GetEventSeasonSaveData(eEventSeason::EASTER_2024); }
    // Reads the settings store directly instead of going through SaveDataFacade, so it shows what
    // has really been written.
    JsonPtr Stored() { return Json::Parse(store.GetString("ESD_EASTER_2024")); }
};

}  // namespace

TEST_F(EventSeasons, TheFirstSessionGrantsFiveThenTopsUpWithinFive) {
    EventSeasonSaveData& record = Record();
    record.OnFirstSessionOfTheDay();
    EXPECT_EQ(record._pNumPotentialCollectables(), 5);
    EXPECT_TRUE(record._pHasGivenSeasonStartPotentialCollectables());
    JsonPtr stored = Stored();
    ASSERT_TRUE(stored);
    // Counts are stored encrypted, so the text has to be decrypted before it can equal 5.
    EXPECT_EQ(*BasicEncryption::DecryptImmediateFast(stored->Get("npc")->String()), "5");
    std::vector<std::string> keys;
    for (const auto& [key, value] : stored->Members()) keys.push_back(key);
    // Comparing vectors makes the order of the keys part of the check, not just their presence.
    EXPECT_EQ(keys, (std::vector<std::string>{"npc", "noc", "hnesps", "hceoslr", "hhsips", "hrpits", "hbips", "hcct",
                                              "lfcst", "hgsspt"}));
    SaveDataFacade::Load();  // a never-spawned time reads back quietly
    EXPECT_TRUE(log.errors.empty());
    record.OnFirstSessionOfTheDay();
    EXPECT_EQ(record._pNumPotentialCollectables(), 5);
    // The size of a top-up is not fixed, so the checks give a range: from 3 the result may be 4 or
    // 5, from 0 it may be 1 to 5.
    for (int start : {3, 0}) {
        record._pNumPotentialCollectables(start);
        record.AddPotentialCollectables();
        EXPECT_GT(record._pNumPotentialCollectables(), start);
        EXPECT_LE(record._pNumPotentialCollectables(), 5);
    }
    record._pNumPotentialCollectables(4);
    record.AddPotentialCollectables();
    EXPECT_EQ(record._pNumPotentialCollectables(), 5);  // exactly one fits
    record.AddPotentialCollectables(4, false);          // the plain add has no cap
    EXPECT_EQ(record._pNumPotentialCollectables(), 9);
}

TEST_F(EventSeasons, BankingAndOwningReachTheLeaderboardOnceOverItsThreshold) {
    EventSeasonSaveData& record = Record();
    int changes = 0;
    record._pNumOwnedCollectablesChanged.Subscribe([&] { ++changes; });
    // Nothing is waiting to be banked yet, so this neither changes the owned count nor raises the
    // event.
    record.BankPotentialCollectable(true);
    EXPECT_EQ(changes, 0);
    record.AddPotentialCollectables(3, false);
    record.BankPotentialCollectable(true);
    record.BankPotentialCollectable(true);
    // Below the board's threshold of 3 the banked items are held as a threshold count, here 2, and
    // there is no score. The third one turns that count into a score of 3.
    EXPECT_EQ(P::LeaderboardGetThreshold("EASTER"), 2);
    EXPECT_FALSE(P::LeaderboardScoreExists("EASTER"));
    record.BankPotentialCollectable(true);
    EXPECT_EQ(P::LeaderboardGetScore("EASTER"), 3);
    // 3 less 10 would be negative, so the count stops at 0. This is the fourth change, after the
    // three banks that succeeded.
    record.AddToOwnedCollectables(-10, true);
    EXPECT_EQ(record._pNumOwnedCollectables(), 0);
    EXPECT_EQ(changes, 4);
}

TEST_F(EventSeasons, TiersAreClaimedUpwardsOnly) {
    EventSeasonSaveData& record = Record();
    int changes = 0;
    record._HighestClaimedCollectablesTierChanged.Subscribe([&] { ++changes; });
    record.AddToOwnedCollectables(50, false);
    EXPECT_EQ(record.GetNumClaimableCollectablesRewards(), 3);  // the tier that needs 0 never is
    record.ClaimCollectablesTier(3, true);
    // Claiming a lower tier leaves the highest at 3, yet the event fires for this call too, which
    // makes two.
    record.ClaimCollectablesTier(2, true);
    EXPECT_EQ(record._pHighestClaimedCollectablesTier(), 3);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(record.HasClaimedAllRewards());
    record.SetHighestClaimedCollectablesTier(4, false);
    EXPECT_TRUE(record.HasClaimedAllRewards());
    // Unlike a claim, the setter can lower the value: it goes from 4 down to 0, the floor for
    // negative input.
    record.SetHighestClaimedCollectablesTier(-2, false);
    EXPECT_EQ(record._pHighestClaimedCollectablesTier(), 0);
}

TEST_F(EventSeasons, ADamagedCountReadsAsZeroAndIsLogged) {
    std::string noc = BasicEncryption::EncryptImmediateFast("7");
    // Only noc is properly encrypted. The plain "2" under hcct is no valid count either and reads
    // as 0, while the flag is stored as a bare boolean.
    SaveDataFacade::SetString("ESD_EASTER_2024",
                              R"({"npc":"not scrambled!","noc":")" + noc + R"(","hcct":"2","hbips":true})");
    EventSeasonSaveData& record = Record();
    EXPECT_EQ(record._pNumPotentialCollectables(), 0);
    // Damage to one field does not spoil its neighbours: the 7 is still read.
    EXPECT_EQ(record._pNumOwnedCollectables(), 7);
    EXPECT_EQ(record._pHighestClaimedCollectablesTier(), 0);
    EXPECT_TRUE(record._pHasBossIntroPopupShown());
    EXPECT_TRUE(HasError(log, "[EventSeasonSaveData] The stored \"npc\" of EASTER_2024 is damaged"));
}

TEST_F(EventSeasons, FloatingCollectablesSpawnAtMostEveryThreeMinutes) {
    SetNow(2027, 4, 1, 10);
    EventSeasonSaveData& record = Record();
    EXPECT_TRUE(record._pHasMinimumTimePassedSinceLastFloatingCollectableSpawn());
    record.NotifyFloatingCollectableSpawned();
    clock->SetUtc(clock->UtcNow() + TimeSpan::FromSeconds(179));
    EXPECT_FALSE(record._pHasMinimumTimePassedSinceLastFloatingCollectableSpawn());
    // At exactly 180 seconds the wait is over, so the limit itself counts as passed.
    clock->SetUtc(clock->UtcNow() + TimeSpan::FromSeconds(1));
    EXPECT_TRUE(record._pHasMinimumTimePassedSinceLastFloatingCollectableSpawn());
    SaveDataFacade::Save();
    // The date is written day first: 1 April gives 01/04.
    EXPECT_EQ(Stored()->Get("lfcst")->String(), "01/04/2027 10:00:00");
}
