// The lessons of the front end and the level popup in a whole game, played by taps.
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/controller_player_profile.h"
#include "flow/level_popup/screen_popup_level_info.h"
#include "flow/map/screen_map.h"
#include "gameplay/panels/player_game_panel.h"
#include "gameplay/screen/screen_game.h"
#include "lesson_game.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "tutorial/controller/controller_ftue.h"
#include "tutorial/presentation/ftue_speech.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_facade.h"

#include <algorithm>
#include <cmath>

namespace {

using Type = FtueModuleBase::eModuleType;

// Counts only active bubbles, each `_pActive()` adding 0 or 1, since a speech component can be in
// the scene without showing.
size_t BubblesShowing() {
    size_t count = 0;
    for (FtueSpeech* speech : Scenes::FindComponents<FtueSpeech>()) count += speech->_pActive();
    return count;
}

// The comparisons are strict, so rectangles that merely touch do not overlap: with a from 0 to 10
// and b starting at 10, `b.x < a.x + a.width` is 10 < 10, which is false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Each test starts with a named player at home, where the HOMESCREEN lesson is the first to run. A
// test that wants another lesson or the map must first get through that popup, because it holds
// HOME_STORY.
class FrontEndLessonsTest : public LessonGame {
protected:
    void SetUp() override {
        Boot();
        SetUpPlayer();
    }
    // Call it only when no lesson holds the home buttons, or the first tap is refused. Its
    // assertions leave this method alone, so after a failure the calling test still goes on.
    void ToMap() {
        ASSERT_TRUE(Tap("HOME_STORY"));
        Run(1.5);
        ASSERT_TRUE(EnterFirstChapter());
        Run(2.5);
        ASSERT_TRUE(ShowsScreen("ScreenMap"));
    }
};

TEST_F(FrontEndLessonsTest, HomeShowsTheWaysToPlayAndTheBackButtonTurnsItsPages) {
    ASSERT_EQ(ControllerFtue::_pActiveModuleType(), Type::HOMESCREEN);
    ASSERT_TRUE(ShowsScreen("ScreenPopupFtue"));
    // The button can be seen above the popup, yet a tap on it must be refused until the lesson
    // ends.
    EXPECT_FALSE(Tap("HOME_STORY")) << "the lifted buttons stay held";
    Run(1.5);
    // Three presses of the back button see the popup through to its end, with time after each for
    // the page to change.
    driver->Command("back");
    Run(1);
    driver->Command("back");
    Run(1);
    driver->Command("back");
    Run(1.5);
    EXPECT_FALSE(ShowsScreen("ScreenPopupFtue"));
    EXPECT_TRUE(ControllerFtue::IsModuleComplete(Type::HOMESCREEN));
    EXPECT_TRUE(Tap("HOME_STORY")) << "every button is released";
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(FrontEndLessonsTest, TheShopLessonWaitsForFiveThousandCoinsAndIsSkippedByAPlayerWhoFoundTheShop) {
    // The home lesson has to end first: while it is active, the check below that no lesson runs
    // could not hold.
    TapThroughPopup();
    // Tests both sides of the limit, which is read from the game data: one coin less starts
    // nothing, and exactly the limit starts the lesson.
    ControllerPlayerProfile::_pCoins(GameData::_pFtueCoinsToTriggerShop() - 1);
    Run(1);
    EXPECT_FALSE(ControllerFtue::_pIsFtueActive());
    ControllerPlayerProfile::_pCoins(GameData::_pFtueCoinsToTriggerShop());
    Run(0.2);
    ASSERT_EQ(ControllerFtue::_pActiveModuleType(), Type::COINSHOP);
    TapThroughPopup();
    EXPECT_TRUE(ControllerFtue::IsModuleComplete(Type::COINSHOP));
    EXPECT_FALSE(ControllerFtue::_pIsFtueActive());
}

TEST_F(FrontEndLessonsTest, APlayerWhoVisitedTheShopIsRecordedWithoutTheLesson) {
    TapThroughPopup();
    // No time runs between this and setting the coins, so the controller cannot see the coins
    // without also seeing the visit.
    ControllerPlayerProfile::_pVisitedShop(true);
    ControllerPlayerProfile::_pCoins(GameData::_pFtueCoinsToTriggerShop());
    Run(0.5);
    EXPECT_TRUE(ControllerFtue::IsModuleComplete(Type::COINSHOP));
    EXPECT_FALSE(ShowsScreen("ScreenPopupFtue"));
}

// Follows a new player from the map into the first round through three lessons: INTRO on the map,
// FACINGANOPPONENT in the level popup and FACINGANOPPONENTGAMEPLAY in the round. Closing the popup
// must leave the second unrecorded; only playing the level records it.
TEST_F(FrontEndLessonsTest, TheFirstLevelsPopupLessonComesBackUntilThePlayerPlays) {
    TapThroughPopup();
    ToMap();
    Run(0.5);
    ASSERT_EQ(ControllerFtue::_pActiveModuleType(), Type::INTRO);
    // INTRO holds the map's other buttons and leaves the level's marker pressable, and a tap on
    // that marker is what completes it.
    EXPECT_FALSE(Tap("MAP_FIND_QUIBBY"));
    ASSERT_TRUE(Tap("MAP1QUIBBYSVILLAGE"));
    Run(0.2);
    EXPECT_TRUE(ControllerFtue::IsModuleComplete(Type::INTRO));

    ASSERT_TRUE(RunUntil([] { return ControllerFtue::_pActiveModuleType() == Type::FACINGANOPPONENT; }, 2));
    Run(0.5);
    EXPECT_EQ(BubblesShowing(), 1u);
    // The lesson leaves the close button pressable. Closing ends it without a record, so it stays
    // in the list for the next time the popup opens.
    ASSERT_TRUE(Tap("LEVEL_CLOSE"));
    Run(1);
    EXPECT_FALSE(ControllerFtue::_pIsFtueActive());
    EXPECT_FALSE(ControllerFtue::IsModuleComplete(Type::FACINGANOPPONENT));
    EXPECT_EQ(BubblesShowing(), 0u) << "the bubble goes with the popup";

    ASSERT_TRUE(Tap("MAP1QUIBBYSVILLAGE"));
    ASSERT_TRUE(RunUntil([] { return ControllerFtue::_pActiveModuleType() == Type::FACINGANOPPONENT; }, 2));
    Run(0.5);
    EXPECT_EQ(BubblesShowing(), 1u) << "given again";
    ASSERT_TRUE(Tap("LEVEL_PLAY"));
    Run(0.3);
    EXPECT_TRUE(ControllerFtue::IsModuleComplete(Type::FACINGANOPPONENT));

    // In the round that follows, the opponent is introduced before the countdown.
    ASSERT_TRUE(RunUntil([] { return ControllerFtue::_pActiveModuleType() == Type::FACINGANOPPONENTGAMEPLAY; }, 4));
    EXPECT_EQ(Round(), "START_ROUND") << "held for the introduction";
    // The round may go on before the lesson ends, so the two are waited for separately: first the
    // round leaves START_ROUND, then the tutorial becomes inactive.
    ASSERT_TRUE(RunUntil([&] { return Round() != "START_ROUND"; }, 3));
    EXPECT_TRUE(ControllerFtue::_pIsFtueActive()) << "the bubble stays a little after the hold";
    ASSERT_TRUE(RunUntil([] { return !ControllerFtue::_pIsFtueActive(); }, 3));
    EXPECT_TRUE(ControllerFtue::IsModuleComplete(Type::FACINGANOPPONENTGAMEPLAY));
    // What follows `<<` is evaluated only when the check fails, so this tap does not happen in a
    // passing run; its answer is there to help explain the failure.
    EXPECT_EQ(Errors(), 0u) << driver->Command("tap MAP1QUIBBYSVILLAGE");
}

// The opponent's introduction in the first level's round stands by the opponent's panel, in sight, upright and wide.
class OpponentIntroductionTest : public FrontEndLessonsTest, public testing::WithParamInterface<bool> {
protected:
    // Replaces the base SetUp rather than adding to it, so that the game boots once, at 960 by 540
    // or 540 by 960.
    void SetUp() override {
        const bool landscape = GetParam();
        Boot(landscape ? 960 : 540, landscape ? 540 : 960, true, landscape);
        SetUpPlayer();
    }
};

TEST_P(OpponentIntroductionTest, TheBubbleStandsBesideTheOpponentsPictureInsideTheWindow) {
    // The home tour's pages, turned by the back button: a wide window's lifted story button stands where a tap on
    // the middle of the window would land.
    for (int page = 0; page < 6 && ShowsScreen("ScreenPopupFtue"); ++page) {
        // One page per turn, for at most six turns. The loop stops as soon as the popup has gone,
        // so no back press is left over to act on the home screen.
        driver->Command("back");
        Run(1.5);
    }
    ToMap();
    Run(0.5);
    ASSERT_TRUE(Tap("MAP1QUIBBYSVILLAGE"));
    ASSERT_TRUE(RunUntil([] { return ControllerFtue::_pActiveModuleType() == Type::FACINGANOPPONENT; }, 2));
    Run(0.5);
    ASSERT_TRUE(Tap("LEVEL_PLAY"));
    ASSERT_TRUE(RunUntil([] { return ControllerFtue::_pActiveModuleType() == Type::FACINGANOPPONENTGAMEPLAY; }, 4));
    // Gives the bubble time to come to its place before it is measured.
    Run(1.2);
    FtueSpeech* bubble = nullptr;
    for (FtueSpeech* speech : Scenes::FindComponents<FtueSpeech>())
        if (speech->_pActive()) bubble = speech;
    ASSERT_TRUE(bubble);
    ScreenGame* game = ScreenGame::_pInstance();
    ASSERT_TRUE(game && game->_pPlayer2Profile());
    // Brings the layout up to date first, as the bounds read below would otherwise be those of an
    // earlier layout.
    UiSystem::Current().Layout();
    const Rect face = bubble->_rectTransSpeechBubble->WorldBounds();
    const Rect picture = game->_pPlayer2Profile()->_pProfilePic()->Rect().WorldBounds();
    const Rect& window = UiSystem::Current().Frame().visible;
    EXPECT_TRUE(face.x >= window.x && face.y >= window.y && face.x + face.width <= window.x + window.width &&
                face.y + face.height <= window.y + window.height)
        << "the bubble is cut off";
    EXPECT_FALSE(Overlap(face, picture)) << "the bubble hides the opponent";
    // Beside it: the gap between the two is at most a little more than the tail's reach.
    const float dx = std::max({0.0f, face.x - (picture.x + picture.width), picture.x - (face.x + face.width)});
    // Where the two spans overlap, both differences are negative and the gap is 0; otherwise the
    // positive one is the gap. A picture from 100 to 180 and a bubble from 200 to 260 give 200 -
    // 180 = 20 and 100 - 260 = -160, so dy is 20. With a dx of 30 the distance is about 36, well
    // under the limit of 150.
    const float dy = std::max({0.0f, face.y - (picture.y + picture.height), picture.y - (face.y + face.height)});
    EXPECT_LT(std::hypot(dx, dy), 150) << "the bubble stands away from the opponent, at " << face.x << ", " << face.y
                                       << " from the picture at " << picture.x << ", " << picture.y;
}

// testing::Bool() gives false and true, so the test runs once in each orientation, and the lambda
// makes the name readable in the test's suffix.
INSTANTIATE_TEST_SUITE_P(Orientations, OpponentIntroductionTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Landscape" : "Upright"; });

TEST_F(FrontEndLessonsTest, TheMapLessonWaitsForAPopupOpenedAsTheMapArrives) {
    // Goes to the map step by step instead of through ToMap, whose closing wait would give the
    // lesson time to start before the prize is opened.
    TapThroughPopup();
    ASSERT_TRUE(Tap("HOME_STORY"));
    Run(1.5);
    ASSERT_TRUE(EnterFirstChapter());
    // The chapter's prize, opened while the cover still opens over the map.
    ASSERT_TRUE(RunUntil([&] { return Tap("MAP_INFO_REWARD"); }, 3));
    // Long enough for the lesson to have started had the popup not been in its way.
    Run(2);
    EXPECT_FALSE(ControllerFtue::_pIsFtueActive()) << "the lesson waits for the popup";
    ASSERT_TRUE(Tap("CHAPTERREWARD_CLOSE")) << "whose close button stays pressable";
    ASSERT_TRUE(RunUntil([] { return ControllerFtue::_pActiveModuleType() == Type::INTRO; }, 3));
    Run(1.5);
    EXPECT_TRUE(Tap("MAP1QUIBBYSVILLAGE"));
}

TEST_F(FrontEndLessonsTest, TheMapLessonIsGivenOnTheVillagesMapAloneWhichHoldsItsLevel) {
    TapThroughPopup();
    // Another chapter's map has no first village level to point at: the lesson would leave nothing to press.
    ScreenMap::_pChapter(GameData::GetChapter("TWINTROPICS"));
    // Asserted before the screen is shown, so that a chapter id that is not found fails here and
    // not as a confusing map.
    ASSERT_TRUE(ScreenMap::_pChapter());
    ScreenFacade::Instance()->ShowScreen(ScreenMap::_pInstance(), false, true);
    Run(3);
    ASSERT_TRUE(ShowsScreen("ScreenMap"));
    // Only INTRO is ruled out; the check does not ask that no lesson at all is running.
    EXPECT_NE(ControllerFtue::_pActiveModuleType(), Type::INTRO);
    ASSERT_TRUE(Tap("NAVIGATION_HOME")) << "the way out stays pressable: " << driver->Command("state");
    // Waits for both conditions, since home may already show while the map is still leaving, and
    // ToMap needs a settled home screen.
    ASSERT_TRUE(RunUntil([&] { return ShowsScreen("ScreenHome") && !ShowsScreen("ScreenMap"); }, 5));
    // On the village's own map it is given.
    ToMap();
    ASSERT_TRUE(RunUntil([] { return ControllerFtue::_pActiveModuleType() == Type::INTRO; }, 3));
    Run(1.5);
    EXPECT_TRUE(Tap("MAP1QUIBBYSVILLAGE"));
}

TEST_F(FrontEndLessonsTest, AMapScrolledAwayAsItArrivesIsBroughtBackToTheLevelTheLessonPointsAt) {
    TapThroughPopup();
    ASSERT_TRUE(Tap("HOME_STORY"));
    Run(1.5);
    ASSERT_TRUE(EnterFirstChapter());
    // The wheel turned over the map until the lesson takes it: the first level goes far below the window.
    driver->Command("move 270 480");
    // At most 100 turns of 0.05 seconds, five seconds of game time in all, and the assertion after
    // the loop catches a lesson that never came.
    for (int turn = 0; turn < 100 && ControllerFtue::_pActiveModuleType() != Type::INTRO; ++turn) {
        driver->Command("wheel 5");
        Run(0.05);
    }
    ASSERT_EQ(ControllerFtue::_pActiveModuleType(), Type::INTRO);
    Run(1.5);
    ProjectButton* level = ProjectButton::GetButtonById("MAP1QUIBBYSVILLAGE");
    ASSERT_TRUE(level);
    // The layout must be current before the corners are read. Corners 0 and 2 lie opposite each
    // other, so half their sum is the centre, which is then turned into pixels to be compared with
    // the window's size.
    UiSystem::Current().Layout();
    const Corners corners = level->Object().GetComponent<RectTransform>()->WorldCorners();
    const Vector2 centre = UiSystem::Current().Frame().ToPixels((corners[0] + corners[2]) * 0.5f);
    EXPECT_TRUE(centre.x > 0 && centre.x < options.width && centre.y > 0 && centre.y < options.height)
        << "the pointed-at level lies at " << centre.x << ", " << centre.y;
    // Lying inside the window is not enough: the marker must also take the tap and open the level
    // popup.
    ASSERT_TRUE(Tap("MAP1QUIBBYSVILLAGE")) << driver->Command("state");
    ASSERT_TRUE(RunUntil([&] { return ShowsScreen("ScreenPopupLevelInfo"); }, 2));
    EXPECT_TRUE(ControllerFtue::IsModuleComplete(Type::INTRO));
}

// Sees the hammer lesson twice: first the popup is closed after the hammer is chosen, which leaves
// the lesson unrecorded, then play is pressed, which records it. The hammer count must be 1 both
// times.
TEST_F(FrontEndLessonsTest, TheHammerIntroductionGrantsOneAndAsksForItUntilPlayIsPressed) {
    TapThroughPopup();
    ToMap();
    Run(0.5);
    ASSERT_TRUE(Tap("MAP1QUIBBYSVILLAGE"));
    ASSERT_TRUE(RunUntil([] { return ControllerFtue::_pActiveModuleType() == Type::FACINGANOPPONENT; }, 2));
    Run(0.5);
    ASSERT_TRUE(Tap("LEVEL_CLOSE"));
    Run(1);

    // The hammer's lesson needs its feature, which a later level opens.
    ControllerPermissions::SetPermission(eFeature::POWERUP_HAMMER, true, false);
    // Closing the popup left this lesson in the list, and it would want the same popup when it
    // opens again. Recording it by hand leaves the hammer's lesson to start there.
    ControllerFtue::CompleteModuleByType(Type::FACINGANOPPONENT);
    // Adds the negative of the present count to reach zero: a player with 3 hammers gets -3. Only
    // from zero does a count of 1 prove that the lesson granted one.
    ControllerPlayerProfile::IncreasePowerUpCount("HAMMER", -ControllerPlayerProfile::GetPowerUpCount("HAMMER"));
    ASSERT_EQ(ControllerPlayerProfile::GetPowerUpCount("HAMMER"), 0);
    ASSERT_TRUE(Tap("MAP1QUIBBYSVILLAGE")) << driver->Command("state");
    ASSERT_TRUE(RunUntil([] { return ControllerFtue::_pActiveModuleType() == Type::POWERUPHAMMER; }, 2));
    Run(0.5);
    EXPECT_EQ(ControllerPlayerProfile::GetPowerUpCount("HAMMER"), 1);
    // The bubble leaves the power-ups it asks for in sight.
    UiSystem::Current().Layout();
    for (FtueSpeech* speech : Scenes::FindComponents<FtueSpeech>()) {
        // Skips bubbles that are hidden or have no rectangle to measure.
        if (!speech->_pActive() || !speech->_rectTransSpeechBubble) continue;
        const Rect bubble = speech->_rectTransSpeechBubble->WorldBounds();
        for (const char* id : {"LEVELINFO_POWERUP_FREEZE", "LEVELINFO_POWERUP_HAMMER", "LEVELINFO_POWERUP_WAND"})
            if (ProjectButton* slot = ProjectButton::GetButtonById(id))
                EXPECT_FALSE(Overlap(bubble, slot->Object().GetComponent<RectTransform>()->WorldBounds())) << id;
    }
    // Unlike the opponent's lesson, this one holds the close button until the hammer has been
    // chosen.
    EXPECT_FALSE(Tap("LEVEL_CLOSE")) << "only the hammer may be pressed";
    ASSERT_TRUE(Tap("LEVELINFO_POWERUP_HAMMER"));
    Run(0.2);
    EXPECT_TRUE(Tap("LEVEL_CLOSE")) << "released once chosen";
    Run(1);
    // Choosing the hammer ended the hold but did not complete the lesson, so it is due again.
    EXPECT_FALSE(ControllerFtue::IsModuleComplete(Type::POWERUPHAMMER));
    EXPECT_FALSE(ControllerFtue::_pIsFtueActive());

    ASSERT_TRUE(Tap("MAP1QUIBBYSVILLAGE"));
    ASSERT_TRUE(RunUntil([] { return ControllerFtue::_pActiveModuleType() == Type::POWERUPHAMMER; }, 2));
    Run(0.5);
    // The hammer chosen before was not used up by closing the popup, so the player still has one.
    EXPECT_EQ(ControllerPlayerProfile::GetPowerUpCount("HAMMER"), 1) << "one held already: nothing more granted";
    ASSERT_TRUE(Tap("LEVEL_PLAY"));
    Run(0.5);
    EXPECT_TRUE(ControllerFtue::IsModuleComplete(Type::POWERUPHAMMER));
    EXPECT_EQ(Errors(), 0u) << driver->Command("state");
}

}  // namespace
