/*
 * Tests the per-chapter progress record: its limits, its JSON form, its loading rules and its life
 * in the profile's cache. GetChapterSaveData creates and loads a record on first request and
 * returns the same object afterwards, until it is deleted. Setters change the record in memory and
 * write it at once when their save flag is set; otherwise a later SaveDataFacade::Save does so.
 * The tests compare the exact stored text, so key order and left-out lists count.
 */
#include "content/profile/chapter_save_data.h"
#include "content/profile/controller_player_profile.h"
#include "profile_fixture.h"

#include <gtest/gtest.h>

namespace {

using P = ControllerPlayerProfile;

// Ten levels; level 5 pays 40 coins for two stars, every other level 10 a star; each level has one reward.
Chapter TestChapter() {
    Chapter chapter = MakeChapter("QUIBBYSVILLAGE");
    // The position in the list is the number of stars, so two stars read 40 and three read 60.
    chapter._levels[5]._coinRewards = {0, 10, 40, 60};
    return chapter;
}

}  // namespace

class ChapterRecords : public ProfileTest {
protected:
    Chapter chapter = TestChapter();
    // Asks the profile each time, so after a deletion it yields the new record.
    ChapterSaveData& Record() { return P::GetChapterSaveData(chapter); }
};

TEST_F(ChapterRecords, AFreshRecordStoresNothingUntilItsFirstSave) {
    ChapterSaveData& record = Record();
    // -1 means that no level is completed. The map index is one further, so it starts at 0.
    EXPECT_EQ(record._pHighestCompletedMapLevelIndex(), -1);
    EXPECT_EQ(record._pMapLevelIndex(), 0);
    EXPECT_EQ(record.GetLevelStars(0) + record.GetLevelScore(3) + record.GetLevelAttempts(9), 0);
    EXPECT_EQ(record.NumRewardsOwned(), 0);
    // Asking for a record does not write it. The first save stores the index and the flags, while
    // empty lists are left out.
    EXPECT_FALSE(SaveDataFacade::HasKey("CHPTR_QUIBBYSVILLAGE"));
    SaveDataFacade::Save();
    EXPECT_EQ(store.GetString("CHPTR_QUIBBYSVILLAGE"), R"({"hcmli":-1,"dawbcc":false,"hsic":false})");
    EXPECT_EQ(&P::GetChapterSaveData("QUIBBYSVILLAGE"), &record);
}

TEST_F(ChapterRecords, TheMapIndexStaysWithinTheChapterAndAlwaysAnnounces) {
    ChapterSaveData& record = Record();
    std::vector<int> heard;
    record._OnMapLevelIndexChanged.Subscribe([&](int index) { heard.push_back(index); });
    // Ten levels give indices 0 to 9, so 14 is held at 9, and the map index stays at 9 instead of
    // moving on to 10. The true asks for a change just when the new value is greater.
    record.SetHighestCompletedMapLevelIndex(14, true, false);
    EXPECT_EQ(record._pHighestCompletedMapLevelIndex(), 9);
    EXPECT_EQ(record._pMapLevelIndex(), 9);
    record.SetHighestCompletedMapLevelIndex(3, true, false);  // not greater: nothing
    // Without that condition even an equal value is set and announced, which gives the second 9 in
    // heard.
    record.SetHighestCompletedMapLevelIndex(9, false, false);
    // 9 - 20 stops at -1, so the map index announced is 0.
    record.DecreaseMapLevelIndex(20, false);
    EXPECT_EQ(record._pHighestCompletedMapLevelIndex(), -1);
    EXPECT_EQ(heard, (std::vector<int>{9, 9, 0}));
    record.SetHighestCompletedMapLevelIndex(2, false, false);
    // Levels 0, 1 and 2 are complete and hold one reward each.
    EXPECT_EQ(record.NumRewardsOwned(), 3);
}

TEST_F(ChapterRecords, StarsPayForThisPlayWhetherOrNotTheyAreKept) {
    ChapterSaveData& record = Record();
    P::_pCoins(100);
    record.SetLevelStars(5, 3, true, false, false, 1);
    // The two stars of this play pay level 5's 40 coins, although the better result of three stays
    // stored: 100 + 40 = 140.
    EXPECT_EQ(record.SetLevelStars(5, 2, true, true, true, 1), 40);
    EXPECT_EQ(record.GetLevelStars(5), 3);
    EXPECT_EQ(P::_pCoins(), 140);
    // The fourth argument is false here, so the star is kept but no coins are paid.
    EXPECT_EQ(record.SetLevelStars(4, 1, true, false, true, 2), 0);
    EXPECT_EQ(P::_pCoins(), 140);
    EXPECT_EQ(record.SetLevelStars(10, 3, false, true, true, 1), 0);  // beyond the chapter
    EXPECT_EQ(record.GetTotalLevelStars(), 4);
    // The list reaches up to the highest level written, level 5, with zeros for the levels before
    // it.
    EXPECT_EQ(store.GetString("CHPTR_QUIBBYSVILLAGE"),
              R"({"hcmli":-1,"lst":[0,0,0,0,1,3],"dawbcc":false,"hsic":false})");
}

TEST_F(ChapterRecords, PerLevelValuesFloorAtZeroAndFlagsOnlyAddBits) {
    ChapterSaveData& record = Record();
    record.DecreaseLevelAttempts(2, false);
    EXPECT_EQ(record.GetLevelAttempts(2), 0);
    record.SetLevelScore(1, -50, false, false);
    EXPECT_EQ(record.GetLevelScore(1), 0);
    // With the third argument true a lower score does not replace a higher one, so 400 leaves 900
    // in place.
    record.SetLevelScore(1, 900, true, false);
    record.SetLevelScore(1, 400, true, false);
    EXPECT_EQ(record.GetLevelScore(1), 900);
    record.SetFlags(0, 1, false);
    record.SetFlags(0, 2, false);
    // Flags are combined bit by bit: 1 and 2 give 3.
    EXPECT_EQ(record.GetLevelFlags(0), 3);
    EXPECT_TRUE(record.CheckLevelFlags(0, 3));
    EXPECT_FALSE(record.CheckLevelFlags(0, 4));
    // An empty mask asks for no bits, so it passes even for a level without stored flags.
    EXPECT_TRUE(record.CheckLevelFlags(7, 0));
    record.ResetLevelScores(false);
    EXPECT_EQ(record.GetLevelScore(1), 0);
    record.ResetLevelAttempts(true);
    // The resets put zeros in the lists but keep their length: two scores because level 1 was
    // written, three attempts because level 2 was.
    EXPECT_EQ(store.GetString("CHPTR_QUIBBYSVILLAGE"),
              R"({"hcmli":-1,"lsc":[0,0],"la":[0,0,0],"lf":[3],"dawbcc":false,"hsic":false})");
}

TEST_F(ChapterRecords, AReloadIsStrictAboutTypesAndKeepsListsItDoesNotFind) {
    ChapterSaveData& record = Record();
    record.SetLevelStars(0, 2, false, false, false, 1);
    record.SetHighestCompletedMapLevelIndex(4, false, false);
    struct Case {
        const char* stored;
        int index;
        int stars;
        bool comic;
    } cases[] = {
        {R"({"dawbcc":true})", -1, 2, false},
        {R"({"hcmli":"3","hsic":true})", -1, 2, true},
        {R"({"hcmli":2.5,"lst":[1,3],"hsic":1})", -1, 1, false},
        {R"({"hcmli":6,"lst":[3]})", 6, 3, false},
    };
    for (const Case& c : cases) {
        SaveDataFacade::SetString("CHPTR_QUIBBYSVILLAGE", std::string(c.stored));
        record.Load();
        EXPECT_EQ(record._pHighestCompletedMapLevelIndex(), c.index) << c.stored;
        EXPECT_EQ(record.GetLevelStars(0), c.stars) << c.stored;
        EXPECT_EQ(record._pHasSeenIntroComic(), c.comic) << c.stored;
    }
}

TEST_F(ChapterRecords, ABrokenRecordIsLoggedAndKeepsWhatWasReadBeforeTheFault) {
    SaveDataFacade::SetString("CHPTR_QUIBBYSVILLAGE", std::string(R"({"hcmli":3,"lst":[1,"x"],"hsic":true})"));
    ChapterSaveData& record = Record();
    EXPECT_EQ(record._pHighestCompletedMapLevelIndex(), 3);
    // Reading stops at the "x". The index came before it and is kept, the star list is not taken
    // over even in part, and the comic flag after it is not reached.
    EXPECT_EQ(record.GetLevelStars(0), 0);
    EXPECT_FALSE(record._pHasSeenIntroComic());
    EXPECT_TRUE(HasError(log, "[ChapterSaveData] Error loading chapter save data for QUIBBYSVILLAGE: "));
    SaveDataFacade::SetString("CHPTR_QUIBBYSVILLAGE", std::string("{not json"));
    record.Load();
    // Text that is not JSON yields nothing to read, so the earlier values stay.
    EXPECT_EQ(record._pHighestCompletedMapLevelIndex(), 3);
}

TEST_F(ChapterRecords, AnUnknownChapterIsLoggedAndItsRecordIsNeverSaved) {
    // The caller still gets a usable reference, so no null check is needed, but even setters that
    // ask for a save leave no key behind.
    ChapterSaveData& record = P::GetChapterSaveData("NO_SUCH_CHAPTER");
    EXPECT_TRUE(HasError(log, "ControllerPlayerProfile - Unknown chapter id \"NO_SUCH_CHAPTER\""));
    record.SetHighestCompletedMapLevelIndex(3, false, true);
    record.SetLevelStars(0, 3, false, true, true, 1);
    record.SetHasSeenIntroComic(true, true);
    SaveDataFacade::Save();
    EXPECT_FALSE(SaveDataFacade::HasKey("CHPTR_NO_SUCH_CHAPTER"));
    EXPECT_EQ(record._pMapLevelIndex(), -1);
}

TEST_F(ChapterRecords, DeletingARecordRemovesItsKeyAndTheNextRequestStartsAfresh) {
    Record().SetHighestCompletedMapLevelIndex(5, false, true);
    P::DeleteChapterSaveData("QUIBBYSVILLAGE");
    EXPECT_FALSE(SaveDataFacade::HasKey("CHPTR_QUIBBYSVILLAGE"));
    // This request makes a new record in place of the deleted one, and the save below writes that
    // one.
    EXPECT_EQ(Record()._pHighestCompletedMapLevelIndex(), -1);
    SaveDataFacade::Save();  // a deleted record no longer writes itself
    EXPECT_EQ(store.GetString("CHPTR_QUIBBYSVILLAGE"), R"({"hcmli":-1,"dawbcc":false,"hsic":false})");
}

TEST_F(ChapterRecords, ARestartReadsTheRecordBack) {
    // Values cached by this process are dropped first, so the record is built anew from the store
    // in the temporary folder.
    P::ForgetCachedValues();
    TempFolder folder;
    ASSERT_TRUE(InChildProcess(folder, [&](SettingsStore&) {
        ChapterSaveData& record = P::GetChapterSaveData(chapter);
        // None of these setters asks for a save, so the second process finds the data through the
        // saving done as this one ends.
        record.SetHighestCompletedMapLevelIndex(2, false, false);
        record.SetLevelStars(1, 2, false, false, false, 1);
        record.SetDidAwardDeckByCompletingChapter(true, false);
        return true;
    }));
    EXPECT_TRUE(InChildProcess(folder, [&](SettingsStore& store) {
        ChapterSaveData& record = P::GetChapterSaveData(chapter);
        return Same("CHPTR_QUIBBYSVILLAGE", store.GetString("CHPTR_QUIBBYSVILLAGE"),
                    R"({"hcmli":2,"lst":[0,2],"dawbcc":true,"hsic":false})") &&
               record._pMapLevelIndex() == 3 && record.GetLevelStars(1) == 2 &&
               record._pDidAwardDeckByCompletingChapter();
    }));
}
