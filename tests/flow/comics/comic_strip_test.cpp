// The comics and the cutscene in the running game: the intro comic's way in from the chapter select, its tap
// waits, skipping it (once, through one transition, and never again), the back key that only skips while the skip
// button shows, a comic that cannot be loaded ending as skipped, a whole comic watched, and the cutscene's way on
// to the chapter select.
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/profile/chapter_save_data.h"
#include "flow/comics/screen_comic_strip.h"
#include "flow/comics/screen_cutscene.h"
#include "flow/game_flow/controller_game_flow.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "tutorial/modules/lesson_game.h"

namespace {

class ComicStripTest : public LessonGame {
protected:
    void SetUp() override {
        ControllerFtue::SetModuleFactories({});
        Boot(540, 960, false);
        SetUpPlayer();
        strip = ScreenComicStrip::_pInstance();
        ASSERT_TRUE(strip);
        chapter = &GameData::_pChapters()->front();
    }
    bool SeenIntro() { return chapter->GetPlayerSaveData()._pHasSeenIntroComic(); }
    void EnterChapter() {
        ASSERT_TRUE(Tap("HOME_STORY"));
        Run(1.5);
        ASSERT_TRUE(Tap("CHAPTER_GO"));
        ASSERT_TRUE(RunUntil(
            [&] { return ShowsScreen("ScreenComicStrip") && !ShowsScreen("ScreenPopupTransitionClouds"); }, 5));
    }
    bool OnMap() { return ShowsScreen("ScreenMap") && !ShowsScreen("ScreenComicStrip"); }
    // Plays a comic straight from the game flow, as the results popup hands one over.
    void PlayFromFlow(eComic comic) {
        strip->ConfigureAndLoad(comic, [this] { ++exits; });
        ControllerGameFlow::_pInstance()->SetGameFlowState(eGameFlowState::COMIC);
        Run(0.2);
    }

    ScreenComicStrip* strip = nullptr;
    const Chapter* chapter = nullptr;
    int exits = 0;
};

TEST_F(ComicStripTest, ATapBeforeThePromptIsIgnoredAndALineWaitsSixSecondsAtMost) {
    EnterChapter();
    EXPECT_EQ(strip->_pComic(), eComic::INTRO);
    // The first line appears 2.6 s in; its wait shows the prompt a second later.
    ASSERT_TRUE(RunUntil([&] { return strip->FadeInAlpha(0) > 0; }, 4));
    strip->OnBtnTap();
    Run(0.8);
    EXPECT_FALSE(strip->_pIsTapShowing()) << "no prompt in the line's first second";
    ASSERT_TRUE(RunUntil([&] { return strip->_pIsTapShowing(); }, 0.5));
    Run(1);
    EXPECT_TRUE(strip->_pIsTapShowing()) << "the tap made before the prompt does not count";
    ASSERT_TRUE(Tap("COMIC_TAP"));
    Run(0.1);
    EXPECT_FALSE(strip->_pIsTapShowing()) << "a tap on the prompt goes on";

    // The next wait is left alone: it goes on by itself after 6 s.
    ASSERT_TRUE(RunUntil([&] { return strip->_pIsTapShowing(); }, 20));
    Run(5.8);
    EXPECT_TRUE(strip->_pIsTapShowing());
    Run(0.4);
    EXPECT_FALSE(strip->_pIsTapShowing()) << "six seconds without a tap go on";
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(ComicStripTest, SkippingTheIntroMarksItSeenOnceAndTheChapterThenOpensStraightOnTheMap) {
    EnterChapter();
    EXPECT_FALSE(SeenIntro());
    // Before the skip button shows, the back key does nothing.
    driver->Command("back");
    Run(0.5);
    EXPECT_TRUE(ShowsScreen("ScreenComicStrip"));
    ASSERT_TRUE(RunUntil([&] { return strip->_pIsSkipShowing(); }, 4));
    driver->Command("back");
    driver->Command("back");
    Run(0.2);
    EXPECT_TRUE(strip->_pIsClosed());
    EXPECT_TRUE(SeenIntro()) << "a skipped intro is seen";
    EXPECT_NE(Stored("CHPTR_QUIBBYSVILLAGE").find(R"("hsic":true)"), std::string::npos) << "and saved at once";
    ASSERT_TRUE(RunUntil([&] { return OnMap(); }, 5));
    Run(8);
    EXPECT_FALSE(strip->_pIsPlaying()) << "the script ends at the transition's middle";
    EXPECT_TRUE(OnMap()) << "nothing leaves the map a second time";

    // The chapter select's way in goes to the map now.
    ASSERT_TRUE(Tap("BACK"));
    ASSERT_TRUE(RunUntil([&] { return ShowsScreen("ScreenChapterSelect") && !ShowsScreen("ScreenMap"); }, 5));
    Run(1);
    ASSERT_TRUE(Tap("CHAPTER_GO"));
    Run(1.5);
    EXPECT_FALSE(ShowsScreen("ScreenComicStrip"));
    EXPECT_TRUE(RunUntil([&] { return OnMap(); }, 5));
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(ComicStripTest, AComicWithoutSkipIsWatchedToItsEndAndTheBackKeyNeverLeavesIt) {
    PlayFromFlow(eComic::KELPMAW_POST);
    ASSERT_TRUE(RunUntil([&] { return ShowsScreen("ScreenComicStrip"); }, 3));
    for (int second = 0; second < 7; ++second) {
        driver->Command("back");
        Run(1);
        EXPECT_FALSE(strip->_pIsSkipShowing());
        EXPECT_FALSE(strip->_pIsClosed()) << "at " << second << " s";
    }
    ASSERT_TRUE(RunUntil([&] { return OnMap(); }, 6));
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(ControllerGameFlow::_pHACK_ShowPopupsAfterBossComic()) << "the landing after the comic used it";
    EXPECT_EQ(Errors(), 0u);
}

// At every line that waits for a tap, on a phone and on a narrow phone, each panel in sight is whole across the
// window or fills it from edge to edge: none waits cut off at one side.
TEST_F(ComicStripTest, NoComicWaitsOnAPanelCutOffAtOneSide) {
    for (auto [width, height] : {std::pair{540, 960}, std::pair{400, 900}})
        for (eComic comic : {eComic::INTRO, eComic::VARROW_POST, eComic::KELPMAW_PRE, eComic::KELPMAW_POST}) {
            driver->GetApp().SetScreenPixels(width, height);
            exits = 0;
            PlayFromFlow(comic);
            int waits = 0;
            while (exits == 0 && RunUntil([&] { return strip->_pIsTapShowing() || exits > 0; }, 30)) {
                if (exits > 0) break;
                ++waits;
                UiSystem::Current().Layout();
                const Rect window = UiSystem::Current().Frame().visible;
                for (const RectTransform* rect : strip->Object().GetComponentsInChildren<RectTransform>()) {
                    const std::string& name = rect->Object().Name();
                    if (!name.starts_with("Panel") || name.size() > 7) continue;
                    const Rect panel = rect->WorldBounds();
                    const float seen =
                        std::min(panel.y + panel.height, window.y + window.height) - std::max(panel.y, window.y);
                    if (seen < window.height / 4) continue;
                    const bool inside = panel.x >= window.x - 1 && panel.x + panel.width <= window.x + window.width + 1;
                    const bool across = panel.x <= window.x + 1 && panel.x + panel.width >= window.x + window.width - 1;
                    EXPECT_TRUE(inside || across) << EnumName(comic) << " at its wait " << waits << " on " << width
                                                  << "x" << height << ": " << name << " is cut off at one side";
                }
                ASSERT_TRUE(Tap("COMIC_TAP"));
            }
            // The last comic plays through with no wait.
            if (comic != eComic::KELPMAW_POST) EXPECT_GT(waits, 0) << EnumName(comic);
            ASSERT_TRUE(RunUntil([&] { return OnMap(); }, 10)) << EnumName(comic);
        }
}

TEST_F(ComicStripTest, AComicThatCannotBeLoadedEndsAsSkipped) {
    PlayFromFlow(eComic::INVALID);
    ASSERT_TRUE(RunUntil([&] { return OnMap(); }, 6)) << "the cover never stays shut";
    EXPECT_EQ(exits, 1) << "its exit action runs, as for a skip";
    EXPECT_TRUE(strip->_pIsClosed());
}

TEST_F(ComicStripTest, TheCutsceneNamesTheChapterAndGoesOnToTheChapterSelect) {
    ScreenCutscene* cutscene = ScreenCutscene::_pInstance();
    ASSERT_TRUE(cutscene);
    cutscene->SetChapter(chapter);
    EXPECT_NE(cutscene->SpeechText().find("Quibby's Village"), std::string::npos) << cutscene->SpeechText();
    ControllerGameFlow::_pInstance()->SetGameFlowState(eGameFlowState::LEAVE_MAPZONE_CUTSCENE);
    ASSERT_TRUE(RunUntil([&] { return ShowsScreen("ScreenCutscene"); }, 3));
    driver->Command("back");
    Run(1);
    EXPECT_TRUE(ShowsScreen("ScreenCutscene")) << "the back key waits for the scene";
    ASSERT_TRUE(RunUntil([&] { return ShowsScreen("ScreenChapterSelect") && !ShowsScreen("ScreenCutscene"); }, 8));
    EXPECT_EQ(Errors(), 0u);
}

}  // namespace
