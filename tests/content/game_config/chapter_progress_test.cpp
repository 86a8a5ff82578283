// A chapter's progress lives in its record with the profile; the chapter reads and writes it there.
#include "content/config/game_data.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/chapter_save_data.h"
#include "content/profile/controller_player_profile.h"
#include "platform/scene/scene_object.h"
#include "platform/store/settings_store.h"
#include "storage/prefs/player_prefs_facade.h"
#include "storage/savedata/save_data_facade.h"
#include "support/frames.h"

#include <gtest/gtest.h>

namespace {

// Sets up a complete environment for each test: an in-memory settings store, save data on top of
// it, a published record with two chapters, and a live permissions component. Progress set by one
// test must not reach the next, so TearDown undoes all of it.
class ChapterProgress : public FramesTest {
protected:
    ChapterProgress() {
        // The store is attached before the save data starts, so that the save data finds it when
        // it initialises.
        PlayerPrefsFacade::AttachStore(&store);
        SaveDataFacade::InitOnLoad();
        SaveDataFacade::RuntimeInitOnLoad();
        auto data = std::make_shared<GameData>();
        Chapter first, second;
        first._id = "FIRST";
        first._levels.resize(6);
        first._levels[0]._coinRewards = {0, 10, 20, 30};
        // Features sit on the levels at index 1, 2 and 4, which lets a test stop between them and
        // see which have opened.
        first._levels[1]._unlockFeatures = {eFeature::POWERUP_FREEZE};
        first._levels[2]._unlockFeatures = {eFeature::UNDO};
        first._levels[4]._unlockFeatures = {eFeature::POWERUP_WAND};
        second._id = "SECOND";
        second._lockedByChapter = "FIRST";
        // A level number counts from 1, so 5 means the level at index 4.
        second._unlockedAtOtherChapterLevelNumber = 5;
        second._levels.resize(2);
        // The list copies both chapters, so later changes to the locals would not reach the
        // record. Tests take the chapters from the published record instead.
        data->_chapters = {first, second};
        data->OnLoaded();
        GameData::Publish(data);
        SceneObject::Create("Permissions").AddComponent<ControllerPermissions>();
        // Runs one frame so that the new component has had its turn before a test asks it for
        // permissions.
        Frames(1);
    }
    void TearDown() override {
        // The scene goes first, while the record and save data its components may use are still
        // there. The store is detached last, after the save data has shut down, and before the
        // member itself is destroyed.
        FramesTest::TearDown();
        ControllerPlayerProfile::ForgetCachedValues();
        GameData::Publish(nullptr);
        SaveDataFacade::Shutdown();
        PlayerPrefsFacade::AttachStore(nullptr);
    }

    SettingsStore store;

    // Refers into the published record, so the reference must not outlive it. The chapter is
    // const, yet its setters can be called, because progress is not kept in the chapter object.
    const Chapter& First() { return GameData::_pInstance()->_chapters[0]; }
    const Chapter& Second() { return GameData::_pInstance()->_chapters[1]; }
};

}  // namespace

TEST_F(ChapterProgress, APrerequisiteOpensTheNextChapterAtItsLevelNumber) {
    // Index 3 is level number 4, one short of the 5 required; index 4 is the first that opens the
    // second chapter.
    First().SetHighestCompletedMapLevelIndex(3, false, false);
    EXPECT_TRUE(Second()._pIsLockedByOtherChapter());
    First().SetHighestCompletedMapLevelIndex(4, false, false);
    EXPECT_FALSE(Second()._pIsLockedByOtherChapter());
    EXPECT_FALSE(First()._pIsLockedByOtherChapter());
}

TEST_F(ChapterProgress, ReachingALevelOpensItsFeaturesAndThoseBefore) {
    First().SetHighestCompletedMapLevelIndex(1, false, false);
    // The current level is the one after the highest completed, so completing index 1 reaches
    // index 2. That is enough to open UNDO, whose level is reached but not yet completed, while
    // the wand at index 4 stays shut.
    ASSERT_EQ(First()._pMapLevelIndex(), 2);
    EXPECT_TRUE(ControllerPermissions::CheckPermission(eFeature::POWERUP_FREEZE));
    EXPECT_TRUE(ControllerPermissions::CheckPermission(eFeature::UNDO));
    EXPECT_FALSE(ControllerPermissions::CheckPermission(eFeature::POWERUP_WAND));
    EXPECT_EQ(First()._pCurrentLevel(), &First()._levels[2]);
    EXPECT_EQ(First()._pPassIndex(), 0);
}

TEST_F(ChapterProgress, LevelsReadAndWriteTheirChaptersRecord) {
    const Level& level = First()._levels[0];
    level.SetScore(1200, true);
    // A lower score must not replace the best one, so 1200 still stands afterwards.
    level.SetScore(900, true);
    level.IncreaseAttempts();
    EXPECT_EQ(level.GetScore(), 1200);
    EXPECT_EQ(level.GetAttempts(), 1);
    level.SetStars(2, true, false, 1);
    EXPECT_EQ(level.GetStars(), 2);
    EXPECT_EQ(First()._pNumStarsOwned(), 2);
    // Six levels with up to three stars each.
    EXPECT_EQ(First()._pNumStarsTotal(), 18);
}
