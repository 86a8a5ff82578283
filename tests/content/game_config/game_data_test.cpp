/*
 * Exercises the static accessors and lookups of GameData, which read whichever record is currently
 * published. Without one they return fixed fallbacks; with one they return its fields. Most tests
 * hold a Published object, edit its data in place and then ask through the static functions, so
 * edits are seen without publishing again. Some also collect log lines, because several failed
 * lookups report an error besides returning null or a default.
 */
#include "content/config/game_data.h"

#include "support/log_lines.h"

#include <gtest/gtest.h>

namespace {

// Publishes a record for the test's length.
struct Published {
    // Initialised before the constructor body runs, so there is a record to publish by then.
    std::shared_ptr<GameData> data = std::make_shared<GameData>();
    Published() { GameData::Publish(data); }
    // Leaves nothing published for the next test, even when a failed ASSERT returns early. Tests
    // that check the state without a record rely on this.
    ~Published() { GameData::Publish(nullptr); }
};

}  // namespace

TEST(GameData, AccessorsFallBackWhileNothingIsPublished) {
    // Clears any record left by earlier code, so that the accessors take their fallback path.
    GameData::Publish(nullptr);
    const GameData fresh;
    struct Case {
        const char* name;
        double withoutRecord;
        double freshRecord;
    };
    // The fallbacks are values of their own, not the initial values of a new record. The literal
    // in each row is what a fresh record is expected to hold, and the accessor must answer
    // something else. Values are widened to double so that one table can hold integers and
    // fractions.
    for (const Case& c : std::vector<Case>{
             {"coin free watch ad", static_cast<double>(GameData::_pCoinFreeWatchAd()), 300},
             {"initial rate app", static_cast<double>(GameData::_pWinsToTriggerInitialRateApp()), 2},
             {"subsequent rate app", static_cast<double>(GameData::_pWinsToTriggerSubsequentRateApp()), 3},
             {"keep playing times", static_cast<double>(GameData::_pKeepPlayingTimesToShow()), 1},
             {"gift box coins", static_cast<double>(GameData::_pGiftBoxCoins()), 1000},
             {"pre-game multiplier", static_cast<double>(GameData::_pStoryModePreGameRVCoinMulti()), 3},
             {"post-game multiplier", static_cast<double>(GameData::_pStoryModePostGameRVCoinMulti()), 2},
             {"online multiplier", static_cast<double>(GameData::_pMPRVCoinMulti()), 2},
             {"post-game probability", GameData::_pStoryModePostGameRVProb(), 0.1},
             {"version", static_cast<double>(GameData::_pVersion()), 1},
         }) {
        EXPECT_NE(c.withoutRecord, c.freshRecord) << c.name;
    }
    EXPECT_EQ(GameData::_pCoinFreeWatchAd(), 100);
    EXPECT_EQ(GameData::_pWinsToTriggerSubsequentRateApp(), 20);
    EXPECT_EQ(GameData::_pGiftBoxRegenTime(), TimeSpan::Zero());
    EXPECT_EQ(GameData::_pWrongSymbolFreezeTime(), 2);
    EXPECT_EQ(GameData::_pDailySpinCost(), 300);
    EXPECT_EQ(GameData::_pMysteryBoxCoinCost(), 3000);
    EXPECT_EQ(GameData::_pMailNotificationAutoHideTime(), 10);
    EXPECT_EQ(GameData::_pMailLobbyInviteTimeOutTime(), 300);
    // The fallback for this time is 2, while a new record starts at 0, so a record published
    // without the value set does not behave like no record.
    EXPECT_EQ(fresh._wrongSymbolFreezeTime, 0);
    EXPECT_EQ(fresh._coinFreeWatchAd, 300);
    EXPECT_EQ(GameData::_pCoinPrizesDuel4(), (std::vector<int>{500, 250, 150, 100}));
    EXPECT_EQ(GameData::_pTamsisBonusRewardPercentages(), (std::vector<int>{40, 35, 30, 25, 20, 15}));
    EXPECT_TRUE(GameData::_pPowerUps().empty());
    EXPECT_EQ(GameData::_pCollections(), nullptr);
    EXPECT_EQ(GameData::GetNextPlayerName(), "INVALID");
    EXPECT_EQ(GameData::GetMaxCardSetCount(), 1);
}

TEST(GameData, PublishedValuesAndTheClampedBalancingSetters) {
    // The setter shares its name with the getter and writes to the published record. It has to
    // tolerate there being none.
    GameData::_pAiBalancingPlayerMatchedAdjustment(0.2f);  // nothing published: nothing happens
    Published published;
    EXPECT_EQ(GameData::_pGiftBoxRegenTime(), TimeSpan::FromMinutes(60));
    EXPECT_EQ(GameData::_pCoinFreeWatchAd(), 300);
    // This adjustment is held between 0 and 1, so 1.7 becomes 1 and -2 becomes 0.
    GameData::_pAiBalancingPlayerMatchedAdjustment(1.7f);
    EXPECT_EQ(GameData::_pAiBalancingPlayerMatchedAdjustment(), 1.0f);
    GameData::_pAiBalancingPlayerMatchedAdjustment(-2);
    EXPECT_EQ(GameData::_pAiBalancingPlayerMatchedAdjustment(), 0.0f);
    // The adjustment after a loss has 1 as its lower bound, so 0.4 is raised to 1.
    GameData::_pAiBalancingPlayerLostAdjustment(0.4f);
    EXPECT_EQ(GameData::_pAiBalancingPlayerLostAdjustment(), 1.0f);
    GameData::_pAiBalancingMinReactionRelativeToPlayer(-0.5f);
    EXPECT_EQ(GameData::_pAiBalancingMinReactionRelativeToPlayer(), 0.0f);
    // Here a value above 1 is kept, unlike in the first adjustment.
    GameData::_pAiBalancingMaxReactionRelativeToPlayer(1.4f);
    EXPECT_EQ(GameData::_pAiBalancingMaxReactionRelativeToPlayer(), 1.4f);
}

TEST(GameDataLookups, RedeemCodesAreTrimmedAndCaseBlind) {
    Published published;
    // The stored code has spaces and capitals of its own, so both sides of the comparison must be
    // normalised. The entry with an empty code is there to show that empty input never matches it.
    published.data->_rewardCodes = {RewardCode{"", "EMPTY"}, RewardCode{" Snow2027 ", "SNOW"}};
    ASSERT_NE(GameData::GetRewardCode("  sNOW2027\t"), nullptr);
    EXPECT_EQ(GameData::GetRewardCode("  sNOW2027\t")->_rewardID, "SNOW");
    EXPECT_EQ(GameData::GetRewardCode(""), nullptr);
    // Trims down to an empty string, which must be refused after trimming and not just before.
    EXPECT_EQ(GameData::GetRewardCode("   "), nullptr);
}

TEST(GameDataLookups, DailyDealDiscountsComeFromTheFirstBracketThatCoversTheCost) {
    Published published;
    // A cost of 150 lies under both limits. The bracket of 500 wins because it is listed first,
    // although 200 is the closer fit, so the order of the list matters.
    published.data->_dailyDealItemDiscountBrackets = {{500, {10, 20}}, {200, {30, 40}}};
    published.data->_defaultDailyDealItemDiscountPercentRange = {50, 50};
    RandomGenerator random(3);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(GameData::GetDailyDealCollectionItemPercentDiscount(150, random));
    // Discounts move in steps of 5 within the range, both ends included. With 400 draws all three
    // values turn up.
    EXPECT_EQ(seen, (std::set<int>{10, 15, 20}));
    // 900 exceeds every bracket, so the default range applies; its equal ends leave 50 as the only
    // result.
    EXPECT_EQ(GameData::GetDailyDealCollectionItemPercentDiscount(900, random), 50);
}

TEST(GameDataLookups, VaultRewardsFollowTheirWeights) {
    Published published;
    published.data->_vaultRewards.resize(3);
    const char* ids[] = {"ONE", "NONE", "THREE"};
    // The weights add up to 4, so 4000 draws give about 1000 of ONE and 3000 of THREE. The zero
    // weight in the middle checks that an entry without a chance is stepped over.
    const float weights[] = {1, 0, 3};
    for (int i = 0; i < 3; ++i) {
        published.data->_vaultRewards[i]._rewardId = ids[i];
        published.data->_vaultRewards[i]._chanceWeight = weights[i];
    }
    // Seeds the shared generator that the draw uses, which keeps the counts the same on every run.
    Random::InitState(11);
    std::map<std::string, int> counts;
    for (int i = 0; i < 4000; ++i) ++counts[GameData::GetRandomVaultRewardID()];
    EXPECT_EQ(counts["NONE"], 0);
    EXPECT_NEAR(counts["THREE"] / static_cast<double>(counts["ONE"]), 3.0, 0.4);
}

TEST(GameDataLookups, ChaptersLevelsAndSpeeds) {
    Published published;
    LogLines log;
    Chapter chapter;
    chapter._id = "A";
    chapter._levels.resize(3);
    chapter._levels[2]._unlockFeatures = {eFeature::UNDO};
    published.data->_chapters = {chapter};
    published.data->OnLoaded();
    published.data->_cardRotationSpeeds = {0, 1, 2, 3, 4, 5, 6};
    // Starts at a value no lookup would return, so the checks show that the index is written both
    // on success and on failure.
    int index = 99;
    EXPECT_EQ(GameData::GetChapterAndLevel(eFeature::UNDO, index), &published.data->_chapters[0]);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(GameData::GetChapterAndLevel(eFeature::POWERUP_WAND, index), nullptr);
    // A feature that no level unlocks resets the index to -1 and does not leave the earlier 2 in
    // place.
    EXPECT_EQ(index, -1);
    EXPECT_EQ(GameData::GetLevelNumberForBoss(0), 10);
    // Bosses count from 0 and come every ten levels: (4 + 1) * 10 = 50.
    EXPECT_EQ(GameData::GetLevelNumberForBoss(4), 50);
    EXPECT_EQ(GameData::GetCardRotationSpeed(6), 6);
    // The list has seven speeds, so 6 is the last valid index. Anything outside gives 0.
    EXPECT_EQ(GameData::GetCardRotationSpeed(7), 0);
    EXPECT_EQ(GameData::GetCardRotationSpeed(-1), 0);
    EXPECT_EQ(GameData::GetChapter("B"), nullptr);
    // Stops the test if nothing was logged, since back() on an empty list is undefined.
    ASSERT_FALSE(log.errors.empty());
    EXPECT_EQ(log.errors.back(), "GameData - Chapter with ID \"B\" not found");
    EXPECT_EQ(GameData::GetReward(""), nullptr);
    EXPECT_EQ(log.errors.back(), "GameData - GetReward: Null or empty reward id");
}

TEST(GameDataNames, HashesAndLooksAreTheSameEverywhere) {
    // Exact values are pinned, so any change to the hash arithmetic shows here, including for the
    // empty name.
    EXPECT_EQ(GameData::NameHash(""), 371857150);
    EXPECT_EQ(GameData::NameHash("abc"), 1099313834);
    Published published;
    auto& c = published.data->_collections;
    // The four collections hold different item types, so the lambda takes the type from the
    // collection's own list.
    auto fill = [](auto& collection, int count, const char* prefix) {
        for (int i = 0; i < count; ++i) {
            typename std::decay_t<decltype(collection._items)>::value_type item;
            item._id = prefix + std::to_string(i);
            // Without a placement an item is not a candidate for a computer opponent's look, and
            // the name would get the default instead.
            item._rewardPlacements = {RewardPlacement(eRewardPlacement::STAR_SHOP)};
            collection._items.push_back(item);
        }
    };
    // The collections differ in size, so one name lands on a different position in each.
    fill(c._avatarData, 10, "A");
    fill(c._frameData, 12, "F");
    fill(c._bannerData, 8, "B");
    fill(c._chatStyleData, 6, "C");
    // Has to follow the filling, so that loading sees the items.
    c.OnLoaded();
    std::string avatar, frame, banner, style;
    GameData::GetCollectionItemsForName("abc", avatar, frame, banner, style);
    EXPECT_EQ(avatar, "A3");
    EXPECT_EQ(frame, "F6");
    EXPECT_EQ(banner, "B1");
    EXPECT_EQ(style, "C0");
}

TEST(GameDataNames, NamesAreDealtShuffledWithoutRepeats) {
    Published published;
    // Mixes all three line endings and a blank line. Four names must come out, with no empty one
    // and no stray carriage return.
    published.data->_namesTextAsset = "Ann\r\nBo\n\nCy\rDee\n";
    std::multiset<std::string> dealt;
    for (int i = 0; i < 4; ++i) dealt.insert(GameData::GetNextPlayerName());
    // A multiset ignores the shuffled order but would still show a name dealt twice or left out
    // within the round.
    EXPECT_EQ(dealt, (std::multiset<std::string>{"Ann", "Bo", "Cy", "Dee"}));
    published.data->_namesTextAsset = "";
    // The text and the list of names are both emptied, so nothing is left to deal.
    published.data->_pPlayerNames({});
    LogLines log;
    EXPECT_EQ(GameData::GetNextPlayerName(), "INVALID");
    EXPECT_FALSE(log.errors.empty());
}

// With nothing a computer opponent may wear, a name gets each collection's default item, and the gap is logged.
TEST(GameDataNames, NoCandidateGivesTheDefaultItem) {
    Published published;
    auto& c = published.data->_collections;
    Avatar shopless;
    shopless._id = "AV_HOME";
    // The only avatar has no reward placement, so there is no candidate to pick and the default id
    // decides.
    c._avatarData._items = {shopless};
    c._avatarData._defaultItem = "AV_HOME";
    c.OnLoaded();
    LogLines log;
    std::string avatar, frame, banner, style;
    GameData::GetCollectionItemsForName("Pip", avatar, frame, banner, style);
    EXPECT_EQ(avatar, "AV_HOME");
    // The frames have neither items nor a default, so the result is an empty id.
    EXPECT_EQ(frame, "");
    EXPECT_FALSE(log.errors.empty());
}

TEST(GameData, TheLevelTreeReadsFromTheDataAndAnswersNoneOutsideItsSteps) {
    EXPECT_EQ(GameData::_pTreeLevelData(), nullptr);
    Published published;
    // Points into the published record. The JSON is later read into that same object, so this
    // pointer shows the new steps without being fetched again.
    const TreeLevelData* tree = GameData::_pTreeLevelData();
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->GetTreeLevelCount(), 0);
    EXPECT_EQ(tree->GetTreeLevel(0), nullptr);
    // Each step leaves out some fields, and the absent ones must not be reported as problems.
    const JsonPtr json = Json::Parse(R"({"_treeLevels": [
        {"_id": "T1", "_title": "Sapling", "_costs": [100, 200], "_rewardID": "CHEST_1"},
        {"_id": "T2", "_title": "Oak", "_featureUnlocks": ["POWERUP_FREEZE"]}]})");
    ASSERT_TRUE(json);
    std::vector<std::string> problems;
    ASSERT_TRUE(Reflect::FromJson(*json, published.data->_treeLevelData, &problems));
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    ASSERT_EQ(tree->GetTreeLevelCount(), 2);
    EXPECT_EQ(tree->GetTreeLevel(0)->_pCosts(), (std::vector<int>{100, 200}));
    EXPECT_EQ(tree->GetTreeLevel(0)->_pRewardID(), "CHEST_1");
    // The feature is written in the data by its enum name and arrives as the enum value.
    EXPECT_EQ(tree->GetTreeLevel(1)->_pFeatureUnlocks(), (std::vector<eFeature>{eFeature::POWERUP_FREEZE}));
    EXPECT_EQ(tree->GetTreeLevel(-1), nullptr);
    // Two steps make 0 and 1 the valid indices; both neighbours answer null.
    EXPECT_EQ(tree->GetTreeLevel(2), nullptr);
}
