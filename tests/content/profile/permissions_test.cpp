/*
 * Checks which features are open, what opening one puts in the queue of unlocked features, and how
 * map progress opens more. The static calls work through a single ControllerPermissions component,
 * so a test creates one and runs a frame before it relies on them. Open features are kept as bits
 * of one number under CP_PERMISSIONS, and the queue is a separate list. Saved permissions or
 * listeners have to be in place before the controller is created if its start-up is to see them.
 */
#include "content/config/game_data.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/chapter_save_data.h"
#include "platform/scene/scene_object.h"
#include "profile_fixture.h"

#include <gtest/gtest.h>

namespace {

using F = eFeature;
using P = ControllerPlayerProfile;

class Permissions : public ProfileSceneTest {
protected:
    // The frame lets the component start, or destroy itself if it is a duplicate. The reference is
    // therefore of use for the first controller alone.
    ControllerPermissions& Create(const char* name = "Permissions") {
        auto& permissions = SceneObject::Create(name).AddComponent<ControllerPermissions>();
        Frames(1);
        return permissions;
    }
    // Copies the queue, so a result does not change with later calls. A controller must exist,
    // because the pointer is null without one.
    std::vector<F> Queue() { return *ControllerPermissions::_pFeaturesUnlocked(); }
};

}  // namespace

TEST_F(Permissions, NothingIsOpenWithoutAController) {
    // Even NONE, which is open once a controller runs, is refused here.
    EXPECT_FALSE(ControllerPermissions::CheckPermission(F::NONE));
    ControllerPermissions::SetPermission(F::DAILY_SPIN, true, true);
    EXPECT_EQ(ControllerPermissions::_pFeaturesUnlocked(), nullptr);
    EXPECT_FALSE(SaveDataFacade::HasKey("CP_PERMISSIONS"));
}

TEST_F(Permissions, AFirstSessionOpensTheNavigationFeaturesWithoutQueueingThem) {
    int changes = 0;
    Tracked listener;
    // Subscribed before the controller exists, to hear its start-up. The listener is declared
    // after the counter, so it ends first.
    ControllerPermissions::_OnPermissionsChanged().Subscribe(listener, [&] { ++changes; });
    Create();
    // One change for each of the six navigation, mail and bonus features; NONE is open as well but
    // adds no change.
    EXPECT_EQ(changes, 6);
    for (F open : {F::NONE, F::NAVIGATION_ONLINE, F::NAVIGATION_FRIENDS, F::NAVIGATION_SHOP, F::MAIL,
                   F::NAVIGATION_COLLECTIONS, F::DAILY_LOGIN_BONUS})
        EXPECT_TRUE(ControllerPermissions::CheckPermission(open)) << EnumName(open);
    EXPECT_FALSE(ControllerPermissions::CheckPermission(F::DAILY_SPIN));
    EXPECT_TRUE(Queue().empty());
    // The sum is 68623: bit 0 for NONE and one bit for each of the six features. The store holds
    // it as decimal text.
    std::int64_t expected = 1 | 1 << 1 | 1 << 2 | 1 << 3 | 1 << 10 | 1 << 11 | 1 << 16;
    EXPECT_EQ(store.GetString("CP_PERMISSIONS"), std::to_string(expected));
}

TEST_F(Permissions, TheTicketFeaturesCloseAtEverySessionStart) {
    // Saved before the controller starts, so its start-up finds these three features open besides
    // NONE.
    SaveDataFacade::SetLong("CP_PERMISSIONS", 1 | 1 << 13 | 1 << 15 | 1 << 22);
    Create();
    EXPECT_FALSE(ControllerPermissions::CheckPermission(F::TICKETS));
    EXPECT_FALSE(ControllerPermissions::CheckPermission(F::GOLDEN_TICKET));
    EXPECT_TRUE(ControllerPermissions::CheckPermission(F::GIFTBOX));
}

TEST_F(Permissions, OpeningQueuesOnlyFeaturesWithAnIntroductionAndOnlyOnce) {
    Create();
    ControllerPermissions::SetPermission(F::DAILY_SPIN, true, true);
    // The feature is already open, so this adds no second entry.
    ControllerPermissions::SetPermission(F::DAILY_SPIN, true, true);
    ControllerPermissions::SetPermission(F::POWERUPS, true, true);
    // The last argument does not decide the queueing: UNDO is queued with false just as DAILY_SPIN
    // is with true.
    ControllerPermissions::SetPermission(F::UNDO, true, false);
    EXPECT_EQ(Queue(), (std::vector<F>{F::DAILY_SPIN, F::UNDO}));
    EXPECT_TRUE(ControllerPermissions::FeatureUnlockedContains(F::UNDO));
    ControllerPermissions::SetPermission(F::UNDO, false, true);  // closing leaves the entry queued
    EXPECT_FALSE(ControllerPermissions::CheckPermission(F::UNDO));
    EXPECT_EQ(Queue().size(), 2u);
    // Closing made the feature new again, so UNDO now stands in the queue twice.
    ControllerPermissions::SetPermission(F::UNDO, true, true);
    EXPECT_EQ(Queue().size(), 3u);
    F any[] = {F::STORY_BOOK, F::POWERUPS};
    EXPECT_TRUE(ControllerPermissions::CheckAnyPermission(any));
    EXPECT_FALSE(ControllerPermissions::CheckAnyPermission({}));
}

TEST_F(Permissions, TheFirstChaptersMapOpensTheShopPowerUpsAndPuzzle) {
    Create();
    // Closes what the start-up opened, the shop among it, so that the map levels below have
    // something to open. NONE survives.
    ControllerPermissions::ClearAllPermissions();
    EXPECT_TRUE(ControllerPermissions::CheckPermission(F::NONE));
    ControllerPermissions::ClassicMapLevelChanged(7);
    EXPECT_FALSE(ControllerPermissions::CheckPermission(F::NAVIGATION_SHOP));
    ControllerPermissions::ClassicMapLevelChanged(8);
    EXPECT_TRUE(ControllerPermissions::CheckPermission(F::NAVIGATION_SHOP));
    EXPECT_TRUE(ControllerPermissions::CheckPermission(F::POWERUPS));
    EXPECT_FALSE(ControllerPermissions::CheckPermission(F::DAILY_PUZZLE));
    ControllerPermissions::ClassicMapLevelChanged(24);
    EXPECT_TRUE(ControllerPermissions::CheckPermission(F::DAILY_PUZZLE));
    // The stored number is 2 to the power 63 less 1: all bits but the sign.
    ControllerPermissions::SetAllPermissions();
    EXPECT_EQ(store.GetString("CP_PERMISSIONS"), "9223372036854775807");
}

TEST_F(Permissions, ASecondControllerLogsAndDestroysItself) {
    ControllerPermissions& first = Create();
    Create("Copy");
    EXPECT_EQ(ControllerPermissions::_pInstance(), &first);
    EXPECT_TRUE(std::any_of(log.warnings.begin(), log.warnings.end(), [](const std::string& line) {
        return line == "ControllerPermissions - controller already exists, deleting this duplicate: Copy";
    }));
}

TEST_F(Permissions, TheFirstChaptersRecordIsListenedToAcrossAReset) {
    auto data = std::make_shared<GameData>();
    // Thirty levels leave room for index 23, which is used below.
    data->_chapters.push_back(MakeChapter("QUIBBYSVILLAGE", 30));
    GameData::Publish(data);
    Create();
    auto& profile = SceneObject::Create("Profile").AddComponent<ControllerPlayerProfile>();
    Frames(1);
    ControllerPermissions::ClearAllPermissions();
    const Chapter& chapter = GameData::_pChapters()->front();
    // Index 7 is the eighth level, so the controller hears a level of 8, the point at which
    // power-ups open.
    P::GetChapterSaveData(chapter).SetHighestCompletedMapLevelIndex(7, false, false);
    EXPECT_TRUE(ControllerPermissions::CheckPermission(F::POWERUPS));
    // The reset closes the permissions and drops the chapter's record. The next call gets a new
    // record, and the puzzle opening at index 23 shows that the controller listens to that one
    // too.
    profile.ResetAll(false);
    EXPECT_FALSE(ControllerPermissions::CheckPermission(F::POWERUPS));
    P::GetChapterSaveData(chapter).SetHighestCompletedMapLevelIndex(23, false, false);
    EXPECT_TRUE(ControllerPermissions::CheckPermission(F::DAILY_PUZZLE));
    GameData::Publish(nullptr);
}
