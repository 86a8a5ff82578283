/*
 * Checks what the profile does when a session starts and what a reset or an old save turns into.
 * Creating the profile component and running one frame starts a session, which counts the launch,
 * sets dates and looks for a new version or a long absence; some tests call SessionStart directly
 * instead. The virtual clock decides dates and ages, so a test that depends on them sets it before
 * the session starts. Later tests cover the start-up job, duplicate controllers, the daily spin, a
 * full reset and the move of old map progress.
 */
#include "content/permissions/controller_permissions.h"
#include "content/profile/chapter_save_data.h"
#include "content/profile/controller_player_profile.h"
#include "platform/scene/scene_object.h"
#include "profile_fixture.h"

#include <gtest/gtest.h>

namespace {

using P = ControllerPlayerProfile;

// The optional result is dereferenced unchecked, so the arguments must form a real date.
DateTime Day(int year, int month, int day, int hour = 0) {
    return *DateTime::FromCivil(year, month, day, hour);
}

class Startup : public ProfileSceneTest {
protected:
    ControllerPlayerProfile& Create(const char* name = "Profile") {
        auto& profile = SceneObject::Create(name).AddComponent<ControllerPlayerProfile>();
        Frames(1);
        return profile;
    }
};

}  // namespace

TEST_F(Startup, AFirstSessionCountsTheLaunchAndDatesTheInstall) {
    SetNow(2027, 3, 1, 10);
    Create();
    EXPECT_EQ(P::_pAppLaunches(), 1);
    // The unset version, -1, is replaced by 0 without announcing a new version, because there was
    // no earlier one to compare with.
    EXPECT_EQ(P::_pVersionCached(), 0);
    EXPECT_FALSE(P::_pShowNewVersionPopup());
    EXPECT_EQ(P::_pInstallDate(), Day(2027, 3, 1, 10));
    // The install date keeps the hour, but the last launch is stored as the day alone, at
    // midnight.
    EXPECT_EQ(P::_pLastLaunchDate(), Day(2027, 3, 1));
    EXPECT_FALSE(P::_pReturningPlayerBonus());
    EXPECT_EQ(P::_pPlayerDoB(), P::UNSET_DATE);
}

TEST_F(Startup, ANewVersionAndALongAbsenceAreNoticed) {
    struct Case {
        // Six days away is the shortest absence that earns the bonus; five is still too short.
        int daysAway;
        bool returning;
    } cases[] = {{5, false}, {6, true}};
    for (const Case& c : cases) {
        SetNow(2027, 3, 10);
        // The session is given its starting values anew in each round, since the round before left
        // the popup flag on. A cached version of 7 differs from the running one, which raises the
        // popup.
        P::_pVersionCached(7);
        P::_pShowNewVersionPopup(false);
        P::_pReturningPlayerBonus(false);
        P::_pAppLaunches(3);
        // Gives 5 March for the first case and 4 March for the second.
        P::_pLastLaunchDate(Day(2027, 3, 10 - c.daysAway));
        P::SessionStart();
        EXPECT_TRUE(P::_pShowNewVersionPopup());
        EXPECT_EQ(P::_pReturningPlayerBonus(), c.returning) << c.daysAway;
        EXPECT_EQ(P::_pAppLaunches(), 4);
    }
}

TEST_F(Startup, AChildsDateOfBirthIsMovedToEighteenYearsAgo) {
    SetNow(2027, 3, 1, 10);
    P::_pPlayerDoB(Day(2015, 1, 1));
    EXPECT_EQ(P::_pPlayerAge(), 12);
    EXPECT_FALSE(P::_pIsPlayerAdult());
    P::SessionStart();
    // The new date is the present moment less 18 years, hour included, so the player is exactly
    // 18. An unset date is left alone, as the first test shows.
    EXPECT_EQ(P::_pPlayerDoB(), Day(2009, 3, 1, 10));
    EXPECT_EQ(P::_pPlayerAge(), 18);
    EXPECT_TRUE(P::_pIsPlayerAdult());
}

TEST_F(Startup, TheAgeCountsFromTheBirthday) {
    P::_pPlayerDoB(Day(2010, 6, 10));
    // One hour before the birthday the age is still 17; at midnight it becomes 18.
    SetNow(2028, 6, 9, 23);
    EXPECT_EQ(P::_pPlayerAge(), 17);
    SetNow(2028, 6, 10, 0);
    EXPECT_EQ(P::_pPlayerAge(), 18);
}

TEST_F(Startup, TheStartUpJobWaitsForThePlayerSetup) {
    ControllerPlayerProfile& profile = Create();
    // The job's calls are made by hand here, so the state between them can be checked.
    profile.OnStartInitialising();
    EXPECT_EQ(profile._pInitialisationState(), InitialisationState::INITIALISING);
    EXPECT_EQ(profile.OnUpdateInitialising(), InitialisationState::INITIALISING);
    P::PlayerSetup();
    EXPECT_EQ(profile.OnUpdateInitialising(), InitialisationState::FINISHED);
    profile.OnStartInitialising();  // a returning player finishes at once
    EXPECT_EQ(profile._pInitialisationState(), InitialisationState::FINISHED);
}

TEST_F(Startup, ASecondProfileLogsAndDestroysItselfWithoutASecondSession) {
    ControllerPlayerProfile& first = Create();
    Create("Copy");
    EXPECT_EQ(P::_pInstance(), &first);
    // The duplicate goes away without starting a session, so the launch count stays at 1.
    EXPECT_EQ(P::_pAppLaunches(), 1);
    EXPECT_TRUE(std::any_of(log.warnings.begin(), log.warnings.end(), [](const std::string& line) {
        return line == "ControllerPlayerProfile - controller already exists, deleting this duplicate: Copy";
    }));
}

TEST_F(Startup, TheDailySpinAnnouncesEachTimeItBecomesReady) {
    SetNow(2027, 3, 1);
    int ready = 0;
    Tracked listener;
    // Subscribed before the profile exists, because a fresh spin is ready at once and is announced
    // during the first frame.
    P::_OnDailySpinReady().Subscribe(listener, [&] { ++ready; });
    Create();
    EXPECT_EQ(ready, 1);
    // Staying ready is not announced again.
    RunSeconds(2);
    EXPECT_EQ(ready, 1);
    // A date in the future makes the spin unready. After 1.1 seconds it still is; the next ten
    // bring the total to 11.1, past the date, and the second announcement comes.
    P::_pDailySpinDate(clock->UtcNow() + TimeSpan::FromSeconds(10));
    RunSeconds(1.1);
    EXPECT_EQ(ready, 1);
    RunSeconds(10);
    EXPECT_EQ(ready, 2);
}

TEST_F(Startup, AFullResetForgetsWhatWasHeldInMemoryToo) {
    auto& permissions = SceneObject::Create("Permissions").AddComponent<ControllerPermissions>();
    ControllerPlayerProfile& profile = Create();
    (void)permissions;
    Chapter chapter = MakeChapter("QUIBBYSVILLAGE");
    P::GetChapterSaveData(chapter).SetHighestCompletedMapLevelIndex(4, false, true);
    P::SetPowerUpCount("HAMMER", 5);
    P::_pCoins(90);
    ControllerPermissions::SetPermission(eFeature::DAILY_SPIN, true, false);
    profile.ResetAll(false);
    // Saving after the reset would write back any record still held in memory, so the missing key
    // shows that those were dropped too.
    SaveDataFacade::Save();
    EXPECT_FALSE(SaveDataFacade::HasKey("CHPTR_QUIBBYSVILLAGE"));
    EXPECT_EQ(store.GetString("PP_POWERUPS"), "");
    EXPECT_FALSE(ControllerPermissions::CheckPermission(eFeature::DAILY_SPIN));
    EXPECT_EQ(P::_pCoins(), 2000);
    // The same chapter now gets a fresh record, in which -1 means that no level is completed.
    EXPECT_EQ(P::GetChapterSaveData(chapter)._pHighestCompletedMapLevelIndex(), -1);
}

TEST_F(Startup, TheOldMapProgressMovesIntoTheChapterRecords) {
    std::vector<Chapter> chapters = {MakeChapter("C0", 20), MakeChapter("C1"), MakeChapter("C2"), MakeChapter("C3"),
                                     MakeChapter("C4")};
    std::vector<const IChapterContent*> list;
    // The pointers refer into the vector, which is complete by now and must not grow while they
    // are used.
    for (auto& chapter : chapters) list.push_back(&chapter);
    SaveDataFacade::SetInt("PP_MAPLEVEL", 57);
    // Old level 1 is chapter 0's first level, 11 chapter 1's first, 51 chapter 0's first of the second pass.
    std::string stars = "0;3;2;";
    // Entries are placed by old level number, so position 0 belongs to no level. Levels 1 and 2
    // have 3 and 2 stars, and the loop fills 3 to 51.
    for (int k = 3; k <= 51; ++k) stars += k == 11 ? "1;" : k == 51 ? "2;" : "0;";
    SaveDataFacade::SetString("PP_LEVELSTARS", stars);
    SaveDataFacade::SetString("PP_LEVELFLAGS", std::string("0;1;"));
    SaveDataFacade::Load();
    P::MigrateLevelProgressFromOldMapLevel(list);
    P::MigrateLevelProgressFromOldMapLevel(list);  // again: nothing more
    // Old levels went ten to a chapter over five chapters, so 51 begins a second pass. Level 57 is
    // the seventh of that pass in chapter 0: ten levels from the first pass plus six give index
    // 16. The other chapters finished their ten, which is index 9.
    EXPECT_EQ(P::GetChapterSaveData(chapters[0])._pHighestCompletedMapLevelIndex(), 16);
    for (int c = 1; c < 5; ++c) EXPECT_EQ(P::GetChapterSaveData(chapters[c])._pHighestCompletedMapLevelIndex(), 9);
    ChapterSaveData& first = P::GetChapterSaveData(chapters[0]);
    EXPECT_EQ(first.GetLevelStars(0), 3);
    EXPECT_EQ(first.GetLevelStars(1), 2);
    EXPECT_EQ(first.GetLevelFlags(0), 1);
    EXPECT_EQ(P::GetChapterSaveData(chapters[1]).GetLevelStars(0), 1);
    // Old level 51 follows chapter 0's first ten, so its 2 stars land at index 10.
    EXPECT_EQ(first.GetLevelStars(10), 2);
    // The old list is left as it was, and the score key, which had no old value, is not created.
    EXPECT_EQ(store.GetString("PP_LEVELFLAGS"), "0;1;");
    EXPECT_FALSE(SaveDataFacade::HasKey("PP_LEVELSCORES"));
}
