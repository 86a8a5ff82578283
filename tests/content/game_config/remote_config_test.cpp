// The served configuration's game-data sections retune the record in memory.
#include "content/config/game_data.h"
#include "core/json/json_extensions.h"

#include "support/log_lines.h"

#include <gtest/gtest.h>

namespace {

// Each test starts from a fresh record of two chapters with two levels each, plus one power-up,
// two reward codes, one discount bracket and one season. It is published because some tests read
// the result through GameData's static accessors, and withdrawn again by the destructor.
class RemoteConfig : public ::testing::Test {
protected:
    RemoteConfig() {
        data = std::make_shared<GameData>();
        for (const char* id : {"A", "B"}) {
            Chapter chapter;
            chapter._id = id;
            chapter._levels.resize(2);
            data->_chapters.push_back(chapter);
        }
        PowerUp hammer;
        hammer._id = "HAMMER";
        data->_powerUpData._powerUps = {hammer};
        // SAME is also served by a later test and OTHER is not, which shows both replacing a
        // shipped code and keeping one.
        data->_rewardCodes = {RewardCode{"SAME", "SHIPPED"}, RewardCode{"OTHER", "SHIPPED"}};
        data->_dailyDealItemDiscountBrackets = {{500, {10, 20}}};
        EventSeason easter;
        easter._season = eEventSeason::EASTER_2024;
        data->_eventSeasons = {easter};
        data->OnLoaded();
        GameData::Publish(data);
    }
    ~RemoteConfig() override { GameData::Publish(nullptr); }

    // Parses the text and applies it to the record. The ASSERT leaves only this helper, so after
    // malformed JSON the calling test carries on with an unchanged record.
    void Apply(std::string_view json) {
        JsonPtr root = Extensions::LoadJson(json);
        ASSERT_TRUE(root) << json;
        data->ApplyRemoteConfig(root);
    }

    std::shared_ptr<GameData> data;
};

}  // namespace

TEST_F(RemoteConfig, KeyValuesSetTheRecordAndListsKeepTheirLength) {
    Apply(R"({"GameData": [{"Key": "SMO_ScMa", "Value": 150}, {"Key": "Coi_PrDu2", "Value": [600, 200, 50]},
                           {"Key": "SMO_ScFaMa", "Value": "150"}, {"Key": "GPL_WSFT", "Value": 1.5},
                           {"Key": "Coi_CoLo2Pl", "Value": 99.9}, {"Key": "DDD_ItDiPeMi", "Value": 5}]})");
    EXPECT_EQ(GameData::_pScoreMatch(), 150);
    // Three values are served for a list of two, and the third is dropped.
    EXPECT_EQ(GameData::_pCoinPrizesDuel2(), (std::vector<int>{600, 200}));
    EXPECT_EQ(GameData::_pScoreFastMatch(), 100) << "text is not a number here";
    EXPECT_EQ(GameData::_pWrongSymbolFreezeTime(), 1.5f);
    EXPECT_EQ(GameData::_pCoinCostLocal2Player(), 99) << "a double is cut toward zero";
    EXPECT_EQ(data->_defaultDailyDealItemDiscountPercentRange.x, 0) << "half a pair changes nothing";
    // The range changes only when its minimum and maximum arrive together; the 5 sent alone above
    // left it at 0.
    Apply(R"({"GameData": [{"Key": "DDD_ItDiPeMi", "Value": 5}, {"Key": "DDD_ItDiPeMa", "Value": 25}]})");
    EXPECT_EQ(data->_defaultDailyDealItemDiscountPercentRange.x, 5);
    EXPECT_EQ(data->_defaultDailyDealItemDiscountPercentRange.y, 25);
}

TEST_F(RemoteConfig, StoryRowsConfigureLevelsInOrderPerChapter) {
    Apply(R"({"StoryModeLevels": [
        {"ChID": "A", "MaToWi": 7, "UnFe": ["UNDO", "POWERUP_WAND"]},
        {"ChID": "B", "StSc": [1, 2, 3, 4], "LeTy": "timed"},
        {"MaToWi": 99},
        {"ChID": "A", "MaToWi": 8},
        {"ChID": "A", "MaToWi": 9}]})");
    // A row names only its chapter, and its position among that chapter's rows picks the level.
    // The first, fourth and fifth rows belong to A: they go to level 0, to level 1 and to no
    // level. The row without a chapter is skipped and uses up no place.
    const auto& a = data->_chapters[0]._levels;
    const auto& b = data->_chapters[1]._levels;
    EXPECT_EQ(a[0]._matchesToWin, 7);
    EXPECT_EQ(a[0]._unlockFeatures, (std::vector<eFeature>{eFeature::UNDO, eFeature::POWERUP_WAND}));
    EXPECT_EQ(a[1]._matchesToWin, 8);
    EXPECT_EQ(a.size(), 2u) << "rows beyond the levels are ignored";
    // Four scores are served and the first three are kept.
    EXPECT_EQ(b[0]._starScores, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(b[0]._levelType, eLevelType::TIMED);
    // B has a single row, so its second level keeps the default.
    EXPECT_EQ(b[1]._matchesToWin, 3);
}

TEST_F(RemoteConfig, TablesMatchTheirRecordsByIdIgnoringCase) {
    Apply(R"({"PowerUps": [{"_idForLookup": "hammer", "_coinCost": 450, "_initialCount": 4}],
              "DailyDealItemDiscountBrackets": [],
              "EventSeasons": [{"_eventID": "easter_2024", "_dateStart": "01/04/2027", "_dateEnd": "20/04/2027"},
                               {"_eventID": "SUMMER", "_dateStart": "x", "_dateEnd": "y"}]})");
    EXPECT_EQ(data->_powerUpData._powerUps[0]._coinCost, 450);
    EXPECT_EQ(data->_powerUpData._powerUps[0]._initialCount, 4);
    // An empty served list replaces the shipped brackets; it does not mean that nothing changes.
    EXPECT_TRUE(data->_dailyDealItemDiscountBrackets.empty());
    // The lower-case id finds its season, while the SUMMER row matches no record and is passed
    // over.
    EXPECT_EQ(data->_eventSeasons[0]._dateStart, "01/04/2027");
}

TEST_F(RemoteConfig, ServedCodesComeFirstAndCodesWithSeparatorsAreRefusedUnlogged) {
    LogLines log;
    Apply(R"({"RewardCodes": [{"_code": "SAME", "_rewardID": "SERVED"}, {"_code": "NO;PE", "_rewardID": "SERVED"},
                              {"_code": "", "_rewardID": "SERVED"}]})");
    // Three codes are served, and those with a separator or no text are refused. The served SAME
    // takes the place of the shipped one, and OTHER follows it.
    ASSERT_EQ(data->_rewardCodes.size(), 2u);
    EXPECT_EQ(data->_rewardCodes[0]._rewardID, "SERVED");
    EXPECT_EQ(data->_rewardCodes[1]._code, "OTHER");
    for (const std::string& line : log.errors) EXPECT_EQ(line.find("NO;PE"), std::string::npos) << line;
    // Two rows are refused but just one error is logged, and the loop above makes sure that no
    // line repeats the refused code.
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(RemoteConfig, RewardLinesWithSeparatorsAreRefusedAndNewRewardsAdded) {
    Apply(R"({"RewardItems": [{"_rewardIdForLookup": "NEW", "_reward": "KEY", "_minToAward": 5, "_maxToAward": 8},
                              {"_rewardIdForLookup": "BAD", "_reward": "CUSTOMISATION_AVATAR", "_collectionItemID": "A#1"},
                              {"_rewardIdForLookup": "B,AD", "_reward": "COINS"}]})");
    const Reward* created = data->_rewardData.GetReward("NEW", false);
    ASSERT_NE(created, nullptr);
    ASSERT_EQ(created->_rewardItems.size(), 1u);
    EXPECT_EQ(created->_rewardItems[0]._reward, eRewardType::KEY);
    // Different minimum and maximum, 5 and 8, make the amount a range.
    EXPECT_TRUE(created->_rewardItems[0]._numToAward._isRange);
    EXPECT_EQ(created->_rewardItems[0]._numToAward._max, 8);
    // A refused line leaves no empty reward behind under its id, whether the separator stood in
    // the item's id or in the reward's own.
    EXPECT_EQ(data->_rewardData.GetReward("BAD", false), nullptr);
    EXPECT_EQ(data->_rewardData.GetReward("B,AD", false), nullptr);
}

TEST_F(RemoteConfig, NothingHappensWhileTheServedConfigurationIsNotReady) {
    LogLines log;
    data->ApplyRemoteConfig(nullptr);
    // Exactly one error, so a missing configuration is reported once and not once per section.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0],
              "GameData - Remote config data is not ready (RemoteConfigFacade._pIsConfigDataReady = false)");
}
