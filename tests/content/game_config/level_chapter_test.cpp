/*
 * Covers a level's cost tables, the links between a chapter and its levels, and the preview of a
 * chapter's rewards. The link tests work on a bare chapter, while the preview needs a published
 * GameData, because rewards and collection items are found there by id.
 */
#include "content/config/chapter.h"
#include "content/config/game_data.h"

#include <gtest/gtest.h>

namespace {

// The levels are added before OnEnable runs, so it sees all three of them.
Chapter ThreeLevels() {
    Chapter chapter;
    chapter._id = "A";
    chapter._levels.resize(3);
    chapter.OnEnable();
    return chapter;
}

}  // namespace

TEST(Level, TablesAnswerZeroOrMinusOneOutsideThem) {
    Level level;
    level._coinCosts = {10, 20, 30, 40};
    level._coinRewards = {0, 50, 60, 70};
    level._undoCosts = {5, 10, 15};
    EXPECT_EQ(level.GetCoinCost(-1), 0);
    EXPECT_EQ(level.GetCoinCost(3), 40);
    // Index 4 is one past the last reward and gives 0. Undo costs give -1 outside their table
    // instead, which keeps a missing undo apart from a free one.
    EXPECT_EQ(level.GetCoinRewards(4), 0);
    EXPECT_EQ(level.GetUndoCost(2), 15);
    EXPECT_EQ(level.GetUndoCost(3), -1);
    EXPECT_EQ(level.GetUndoCost(-1), -1);
}

TEST(Chapter, LevelsKnowTheirChapterAndNeighboursEvenInACopy) {
    const Chapter original = ThreeLevels();
    const Chapter chapter = original;  // NOLINT(performance-unnecessary-copy-initialization): the copy is tested
    // The parent has to be the copy's own address; a pointer copied as it stood would still lead
    // to the original.
    EXPECT_EQ(chapter._levels[1]._pParentChapter(), &chapter);
    EXPECT_EQ(chapter._levels[0].GetPreviousLevel(), nullptr);
    EXPECT_EQ(chapter._levels[2].GetPreviousLevel(), &chapter._levels[1]);
    EXPECT_FALSE(chapter._levels[1].IsFinalLevelInChapter());
    EXPECT_TRUE(chapter._levels[2].IsFinalLevelInChapter());
    // Three levels with three stars each.
    EXPECT_EQ(chapter._pNumStarsTotal(), 9);
}

// The preview lists collection items only, up to the number asked for.
TEST(Chapter, RewardPreviewListsCollectionItemsOnly) {
    auto data = std::make_shared<GameData>();
    for (const char* id : {"AV", "FR", "BN"}) {
        Avatar avatar;
        avatar._id = id;
        data->_collections._avatarData._items.push_back(avatar);
    }
    auto line = [](eRewardType type, std::string id) {
        RewardItem item;
        item._reward = type;
        item._collectionItemID = std::move(id);
        return item;
    };
    data->_rewardData._rewards = {
        Reward{"COINS", {line(eRewardType::COINS, "")}, ""},
        Reward{"ITEMS",
               {line(eRewardType::CUSTOMISATION_AVATAR, "AV"), line(eRewardType::CUSTOMISATION_AVATAR, "FR"),
                line(eRewardType::CUSTOMISATION_AVATAR, "BN")},
               ""},
    };
    Chapter chapter = ThreeLevels();
    chapter._levels[0]._completionRewardIDs = {"COINS"};
    chapter._levels[1]._completionRewardIDs = {"ITEMS"};
    // The record takes a copy of the chapter, so the reward ids have to be set before this line.
    // OnLoaded then runs on the complete record before it is published.
    data->_chapters = {chapter};
    data->OnLoaded();
    GameData::Publish(data);
    // ITEMS holds three avatars and COINS none. Newest first gives BN, FR, AV, and the limit of 2
    // cuts off AV.
    const auto displays = data->_chapters[0].GetRewardDisplays(2);
    // Withdrawn before the first ASSERT, which would leave the test early and keep this record
    // published for later tests.
    GameData::Publish(nullptr);
    ASSERT_EQ(displays.size(), 2u);
    // An expansion lists its newest entry first.
    EXPECT_EQ(displays[0]._pCollectionItemID(), "BN");
    EXPECT_EQ(displays[1]._pCollectionItemID(), "FR");
    // The total is 2, although the two rewards hold four lines between them.
    EXPECT_EQ(data->_chapters[0]._pNumRewardsTotal(), 2);
}
