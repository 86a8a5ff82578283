/*
 * Tests where collection items can be won and how that is told to the player. An item holds a list
 * of RewardPlacement values; IsInPlacement compares a wanted placement with them, and the unlock
 * messages are built from the same list. Seasonal placements also depend on whether their season
 * is active in the published GameData, so the fixture publishes a record with one season. The last
 * test needs no published record and checks how collections find and group their items.
 */
#include "content/collections/collection_datas.h"
#include "content/config/game_data.h"
#include "storage/storage_fixture.h"

#include <gtest/gtest.h>

namespace {

// Fills in a season and a tier even for kinds that use neither, which lets the tests show that
// such leftovers are ignored.
RewardPlacement Placement(eRewardPlacement kind, eEventSeason season = eEventSeason::CHRISTMAS_2023, int tier = 1) {
    RewardPlacement placement(kind);
    placement._eventSeason = season;
    placement._tier = tier;
    return placement;
}

}  // namespace

TEST(RewardPlacement, EqualityLooksAtWhatMattersForTheKind) {
    RewardPlacement a(eRewardPlacement::LEVEL_COMPLETED), b(eRewardPlacement::LEVEL_COMPLETED);
    a._chapterID = b._chapterID = "QUIBBYSVILLAGE";
    // Tiers 1 and 3 still compare equal, since a completed level is told apart by its chapter and
    // level number.
    a._tier = 1;
    b._tier = 3;
    EXPECT_EQ(a, b);
    b._levelNumber = 2;
    EXPECT_NE(a, b);
    // For seasonal collectables the tier does count: same season, different tier, not equal.
    EXPECT_NE(Placement(eRewardPlacement::SEASONAL_COLLECTABLES, eEventSeason::EASTER_2024, 1),
              Placement(eRewardPlacement::SEASONAL_COLLECTABLES, eEventSeason::EASTER_2024, 2));
    // The left side carries a season and a tier from the helper and the right side only its kind,
    // yet they are equal.
    EXPECT_EQ(Placement(eRewardPlacement::DAILY_SPIN), RewardPlacement(eRewardPlacement::DAILY_SPIN));
    EXPECT_NE(Placement(eRewardPlacement::DAILY_SPIN), Placement(eRewardPlacement::TREASURE_VAULT));
}

// Starts the save data, then publishes a record whose only season is Easter. The destructor
// withdraws the record so that it does not reach later tests.
class PlacementTest : public StoreTest {
protected:
    PlacementTest() {
        StartSaveData();
        auto data = std::make_shared<GameData>();
        EventSeason easter;
        easter._season = eEventSeason::EASTER_2024;
        data->_eventSeasons = {easter};
        GameData::Publish(data);
    }
    ~PlacementTest() override { GameData::Publish(nullptr); }
};

// A seasonal drop of a running season also comes out of the daily spin and the vault, and only then.
TEST_F(PlacementTest, ASeasonalDropCountsForTheSpinAndTheVaultWhileItsSeasonRuns) {
    Avatar item;
    item._id = "AV_EGG";
    // The item's only placement is the seasonal drop, so any match with the spin or the vault has
    // to come from the running season.
    item._rewardPlacements = {Placement(eRewardPlacement::SEASONAL_DROP, eEventSeason::EASTER_2024)};
    GameData::ForceOnlyEventSeasonActive(eEventSeason::EASTER_2024);
    EXPECT_TRUE(item.IsInPlacement(RewardPlacement(eRewardPlacement::DAILY_SPIN)));
    EXPECT_TRUE(item.IsInPlacement(RewardPlacement(eRewardPlacement::TREASURE_VAULT)));
    EXPECT_FALSE(item.IsInPlacement(RewardPlacement(eRewardPlacement::DAILY_QUEST)));
    // The item itself stays as it was; switching off its season in the record is enough to change
    // the answer.
    GameData::GetEventSeason(eEventSeason::EASTER_2024)->ForceActiveState(false);
    EXPECT_FALSE(item.IsInPlacement(RewardPlacement(eRewardPlacement::DAILY_SPIN)));
}

TEST_F(PlacementTest, OnlyTheHighestLeaderboardTierSpeaksAndDefaultItemsSayNothing) {
    Avatar item;
    item._id = "AV_CROWN";
    item._rewardPlacements = {Placement(eRewardPlacement::SEASONAL_LEADERBOARD, eEventSeason::EASTER_2024, 1),
                              Placement(eRewardPlacement::SEASONAL_LEADERBOARD, eEventSeason::EASTER_2024, 3),
                              Placement(eRewardPlacement::SEASONAL_LEADERBOARD, eEventSeason::EASTER_2024, 3),
                              Placement(eRewardPlacement::STAR_SHOP)};
    const auto& texts = item.GetUnlockMessagesAndCTAs();
    // Four placements give three texts: tier 1 is dropped because tier 3 is present, both tier 3
    // entries speak, and the star shop comes last at index 2.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2].second, eCallToActionArea::STAR_SHOP);
    // From here on texts must not be read as the first item's, because it refers to the shared
    // list that the next call refills.
    Avatar owned = item;
    owned._ownedByDefault = true;
    EXPECT_TRUE(owned.GetUnlockMessagesAndCTAs().empty()) << "the shared list is refilled by every call";
    EXPECT_FALSE(owned._pShowInCoinShop());
    EXPECT_TRUE(item._pShowInCoinShop());
    EXPECT_TRUE(item._pAiCanUse());
}

TEST_F(PlacementTest, TournamentTextsAndChapterAreas) {
    std::string text;
    eCallToActionArea area = eCallToActionArea::NONE;
    RewardPlacement tournament(eRewardPlacement::TOURNAMENT);
    EXPECT_TRUE(tournament.GetUnlockMessageAndCTA(text, area));
    EXPECT_EQ(area, eCallToActionArea::TOURNAMENTS);
    // A placement with nothing to say returns false and also resets the area, which still held
    // TOURNAMENTS from the call above.
    EXPECT_FALSE(RewardPlacement(eRewardPlacement::REWARD_VIDEO).GetUnlockMessageAndCTA(text, area));
    EXPECT_EQ(area, eCallToActionArea::NONE);
    EXPECT_EQ(ChapterCallToActionArea("MATCHMOUNTAIN"), eCallToActionArea::CHAPTER_MATCHMOUNTAIN);
    // An unknown chapter id gives NONE.
    EXPECT_EQ(ChapterCallToActionArea("ELSEWHERE"), eCallToActionArea::NONE);
}

TEST(Collections, LookupsTakeTheLaterOfTwoEqualIdsAndGroupByCategory) {
    CollectionDatas collections;
    Avatar first, second, loose;
    first._id = second._id = "AV_TWIN";
    first._categoryID = second._categoryID = "animals";
    loose._id = "AV_LOOSE";
    // The cost is what tells the twins apart when they are looked up by id.
    second._coinCost = 99;
    collections._avatarData._items = {first, second, loose};
    collections._avatarData._categories = {{"animals", "CollectionItemCategories.Animals", ""}};
    // Runs after the items and categories are in place, as the lookups below rely on it.
    collections.OnLoaded();
    EXPECT_EQ(collections.GetAvatar("AV_TWIN", false)->_coinCost, 99);
    EXPECT_EQ(collections.GetAvatar("", false), nullptr);
    // Grouping keeps both twins under "animals", although the lookup by id finds only the later
    // one. The avatar without a category goes to "misc", a group that the list above never
    // declared and that comes last.
    const auto groups = collections._avatarData.GetCategoriesInUse();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].second.size(), 2u);
    EXPECT_EQ(groups[1].first->_id, "misc");
    EXPECT_EQ(collections.GetCollection(eCollectionType::MEDAL), collections._pMedals());
}
