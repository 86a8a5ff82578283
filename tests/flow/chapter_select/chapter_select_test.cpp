// The chapter select's row of portals, driven by a finger: which portal comes up centred, what a tap on a portal at
// the side and on the one in the middle do, a swipe to the next chapter with the landscape drifting behind, and a
// locked chapter that cannot be gone into, not even by Go pressed as the row moves to it.
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "flow/chapter_select/chapter_select_portal.h"
#include "flow/chapter_select/chapter_select_screen_element.h"
#include "flow/chapter_select/screen_chapter_select.h"
#include "flow/map/screen_map.h"
#include "platform/graphics/canvas_frame.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "tutorial/modules/lesson_game.h"
#include "ui/carousels/snappable_scroll_rect.h"

namespace {

class ChapterSelectTest : public LessonGame {
protected:
    void SetUp() override {
        ControllerFtue::SetModuleFactories({});
        Boot(540, 960, false);
        SetUpPlayer();
        select = ScreenChapterSelect::_pInstance();
        ASSERT_TRUE(select);
        chapters = GameData::_pChapters();
    }
    void OpenFromHome() {
        ASSERT_TRUE(Tap("HOME_STORY"));
        ASSERT_TRUE(RunUntil(
            [&] { return ShowsScreen("ScreenChapterSelect") && !ShowsScreen("ScreenPopupTransition") && !Moving(); },
            5));
    }
    bool Moving() {
        SnappableScrollRect* row = select->_pPortalsScrollRect();
        return row->_pIsScrollingToIndex() ||
               std::abs(row->_pIndexFloatUnclamped() - static_cast<float>(row->_pIndex())) > 0.01f;
    }
    // The window pixel at the middle of a portal of the row.
    std::pair<int, int> PixelOf(int portal) {
        UiSystem::Current().Layout();
        const RectTransform* rect = select->_pPortals()[static_cast<size_t>(portal)]->GetComponent<RectTransform>();
        const Vector2 at = UiSystem::Current().Frame().ToPixels(rect->WorldBounds().Center());
        return {static_cast<int>(at.x), static_cast<int>(at.y)};
    }
    void Press(std::pair<int, int> at) {
        driver->Command("down " + std::to_string(at.first) + " " + std::to_string(at.second));
        driver->Command("up");
        Run(0.1);
    }
    // A finger drawn across the row by `pixels` in a quarter of a second, as a swipe from one portal to the next.
    void Swipe(int fromX, int pixels, int y) {
        driver->Command("down " + std::to_string(fromX) + " " + std::to_string(y));
        for (int step = 1; step <= 16; ++step) {
            Run(1.0 / 60);
            driver->Command("move " + std::to_string(fromX + pixels * step / 16) + " " + std::to_string(y));
        }
        Run(1.0 / 60);
        driver->Command("up");
        Run(0.1);
    }
    std::string Centred() { return select->_pChapter() ? select->_pChapter()->_pID() : std::string(); }

    ScreenChapterSelect* select = nullptr;
    const std::vector<Chapter>* chapters = nullptr;
};

TEST_F(ChapterSelectTest, TheRowHoldsAPortalPerChapterAndComesUpOnTheLastEnteredOneUnlessAChapterIsForced) {
    ASSERT_TRUE(chapters && chapters->size() >= 3);
    const std::string third = (*chapters)[2]._pID();
    ControllerPlayerProfile::_pLastEnteredChapterPortal(third);
    OpenFromHome();
    ASSERT_EQ(select->_pPortals().size(), chapters->size());
    for (size_t i = 0; i < chapters->size(); ++i) EXPECT_EQ(select->_pPortals()[i]->_pChapter(), &(*chapters)[i]);
    EXPECT_EQ(Centred(), third) << "the first show centres the last chapter entered";
    EXPECT_EQ(select->_pPortalsScrollRect()->_pIndex(), 2);
    EXPECT_TRUE(select->_pPortals()[2]->_pIsFocused());
    EXPECT_FALSE(select->_pPortals()[1]->_pIsFocused());

    // The next show keeps the row where the player left it, whatever was entered since.
    Press(PixelOf(1));
    ASSERT_TRUE(RunUntil([&] { return !Moving(); }, 3));
    EXPECT_EQ(Centred(), (*chapters)[1]._pID());
    ASSERT_TRUE(Tap("BACK"));
    ASSERT_TRUE(RunUntil([&] { return ShowsScreen("ScreenHome") && !ShowsScreen("ScreenChapterSelect"); }, 5));
    ControllerPlayerProfile::_pLastEnteredChapterPortal(third);
    OpenFromHome();
    EXPECT_EQ(Centred(), (*chapters)[1]._pID());

    // A forced chapter is centred, and becomes the last entered one; an id of no chapter centres the first.
    ASSERT_TRUE(Tap("BACK"));
    ASSERT_TRUE(RunUntil([&] { return ShowsScreen("ScreenHome") && !ShowsScreen("ScreenChapterSelect"); }, 5));
    select->SetForcedChapter((*chapters)[0]._pID());
    OpenFromHome();
    EXPECT_EQ(Centred(), (*chapters)[0]._pID());
    EXPECT_EQ(ControllerPlayerProfile::_pLastEnteredChapterPortal(), (*chapters)[0]._pID());
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(ChapterSelectTest, ATapAtTheSideBringsAPortalToTheMiddleAndATapInTheMiddleGoesIn) {
    OpenFromHome();
    ASSERT_EQ(Centred(), (*chapters)[0]._pID());
    // The second chapter waits for the first: its portal comes to the middle, shows the lock's note, and a tap on
    // it goes nowhere.
    Press(PixelOf(1));
    ASSERT_TRUE(RunUntil([&] { return !Moving(); }, 3));
    ASSERT_EQ(Centred(), (*chapters)[1]._pID());
    ASSERT_TRUE((*chapters)[1]._pIsLockedByOtherChapter());
    EXPECT_EQ(select->Object().Find("Lower/Go")->GetComponent<ChapterSelectScreenElement>()->_pShowing(), false);
    EXPECT_EQ(select->Object().Find("Lower/Locked")->GetComponent<ChapterSelectScreenElement>()->_pShowing(), true);
    EXPECT_FALSE(Tap("CHAPTER_GO")) << "the hidden Go button takes no tap";
    Press(PixelOf(1));
    Run(2);
    EXPECT_TRUE(ShowsScreen("ScreenChapterSelect"));
    EXPECT_FALSE(ShowsScreen("ScreenPopupTransitionClouds"));
    EXPECT_EQ(Flow(), "FRONTEND");

    // Back to the first, which is open: a tap on its portal in the middle goes in, to its intro comic.
    Press(PixelOf(0));
    ASSERT_TRUE(RunUntil([&] { return !Moving(); }, 3));
    ASSERT_EQ(Centred(), (*chapters)[0]._pID());
    EXPECT_EQ(select->Object().Find("Lower/Go")->GetComponent<ChapterSelectScreenElement>()->_pShowing(), true);
    EXPECT_FALSE(ShowsScreen("ScreenPopupTransitionClouds")) << "bringing a portal over goes nowhere yet";
    Press(PixelOf(0));
    EXPECT_TRUE(RunUntil([&] { return ShowsScreen("ScreenComicStrip"); }, 5)) << driver->Command("state");
    EXPECT_EQ(ControllerPlayerProfile::_pLastEnteredChapterPortal(), (*chapters)[0]._pID());
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(ChapterSelectTest, GoPressedAsTheRowMovesEntersTheChapterItWasPressedFor) {
    OpenFromHome();
    ASSERT_EQ(Centred(), (*chapters)[0]._pID());
    ASSERT_TRUE((*chapters)[1]._pIsLockedByOtherChapter());
    // The locked chapter's portal at the side is tapped and Go pressed at once, while the row still brings it over:
    // the clouds close after the row has settled on the locked chapter.
    const auto [x, y] = PixelOf(1);
    driver->Command("down " + std::to_string(x) + " " + std::to_string(y));
    driver->Command("up");
    ASSERT_TRUE(Tap("CHAPTER_GO")) << driver->Command("state");
    ASSERT_TRUE(RunUntil([&] { return !ShowsScreen("ScreenChapterSelect"); }, 10)) << driver->Command("state");
    EXPECT_EQ(ScreenMap::_pChapter(), &(*chapters)[0]) << "the open chapter Go was pressed for is entered";
    EXPECT_EQ(ControllerPlayerProfile::_pLastEnteredChapterPortal(), (*chapters)[0]._pID());
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(ChapterSelectTest, ASwipeMovesToTheNextChapterWithTheLandscapeDriftingAtHalfTheRowsSpeed) {
    OpenFromHome();
    const auto [x, y] = PixelOf(0);
    SceneObject* landscape = select->Object().FindChild("Background");
    ASSERT_TRUE(landscape);
    const float before = select->_pPortalsScrollRect()->_pCenteredPos();
    // Half a swipe, held: the row follows the finger and the landscape half as far.
    driver->Command("down " + std::to_string(x + 100) + " " + std::to_string(y));
    for (int step = 1; step <= 6; ++step) {
        Run(1.0 / 60);
        driver->Command("move " + std::to_string(x + 100 - step * 10) + " " + std::to_string(y));
    }
    Run(1.0 / 60);
    const float moved = select->_pPortalsScrollRect()->_pCenteredPos() - before;
    EXPECT_GT(moved, 50);
    EXPECT_NEAR(landscape->GetComponent<RectTransform>()->AnchoredPosition().x,
                -moved * ScreenChapterSelect::BACKGROUND_PARALLAX_SPEED, 1);
    // Held still, then let go: the row springs back to the portal it left.
    Run(0.3);
    driver->Command("up");
    Run(0.1);
    ASSERT_TRUE(RunUntil([&] { return !Moving(); }, 3));
    EXPECT_EQ(Centred(), (*chapters)[0]._pID()) << "a short pull springs back";
    EXPECT_FALSE(ShowsScreen("ScreenPopupTransitionClouds")) << "a swipe is no tap";

    Swipe(x + 120, -250, y);
    ASSERT_TRUE(RunUntil([&] { return !Moving(); }, 3));
    EXPECT_EQ(Centred(), (*chapters)[1]._pID());
    EXPECT_NEAR(landscape->GetComponent<RectTransform>()->AnchoredPosition().x, 0, 1)
        << "at rest, the chapter's landscape lies square behind it";
    EXPECT_FALSE(ShowsScreen("ScreenPopupTransitionClouds"));
    EXPECT_EQ(Errors(), 0u);
}

}  // namespace
