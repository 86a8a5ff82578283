// The first lesson in a new game: it rides the onboarding round and is recorded after its third match.
#include "content/profile/controller_player_profile.h"
#include "gameplay/cards/card.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/screen/screen_game.h"
#include "lesson_game.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "tutorial/controller/controller_ftue.h"
#include "tutorial/modules/ftue_module_onboarding.h"
#include "tutorial/presentation/ftue_finger.h"

namespace {

using Type = FtueModuleBase::eModuleType;

// The comparisons are strict, so rectangles that only share an edge do not overlap: with a from x
// 0 to 10 and b starting at x 10, b.x < a.x + a.width is 10 < 10, which is false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A finger component can be in the scene without being active, so finding one is not enough; one
// of them has to report itself active.
bool FingerShows() {
    for (FtueFinger* finger : Scenes::FindComponents<FtueFinger>())
        if (finger->_pActive()) return true;
    return false;
}

// GoogleTest builds a new fixture for each test, so tests share neither driver nor folder; boots
// within one test do share the folder.
class OnboardingTest : public LessonGame {};

TEST_F(OnboardingTest, TeachesTheFirstThreeMatchesAndIsRecordedAfterTheThird) {
    // The factories go in before Boot creates the driver, and Boot is passed false because its
    // default would replace them with a list that leaves ONBOARDING out.
    ControllerFtue::SetModuleFactories({[] { return std::make_shared<FtueModuleOnboarding>(); }});
    Boot(540, 960, false);
    ASSERT_TRUE(RunUntil([&] { return Round() == "WAIT_CLICK"; }, 15)) << driver->Command("state");
    EXPECT_EQ(Flow(), "ONBOARDING");
    EXPECT_EQ(ControllerFtue::_pActiveModuleType(), Type::ONBOARDING);
    // RunUntil looks every 0.1 seconds, so this check falls soon after the round starts waiting;
    // the 1.2 seconds run next carry the game past the finger's one-second delay.
    EXPECT_FALSE(FingerShows()) << "the finger waits a second after the deal";
    Run(1.2);
    EXPECT_TRUE(FingerShows());
    EXPECT_TRUE(ShowsText("Tap the picture that both cards share!"));

    // The back button does nothing while the lesson runs.
    driver->Command("back");
    // Half a second gives a change of flow time to appear before the flow is read again.
    Run(0.5);
    EXPECT_EQ(Flow(), "ONBOARDING");

    // True only means that a shared symbol was found and pressed; the text awaited next shows that
    // the match counted.
    ASSERT_TRUE(TapSharedSymbol());
    ASSERT_TRUE(RunUntil([&] { return ShowsText("Great! Each match adds to your score."); }, 6));
    EXPECT_FALSE(FingerShows());
    EXPECT_FALSE(ControllerFtue::IsModuleComplete(Type::ONBOARDING));
    // Stored gives an empty string when the key has no string value, so this holds while the key
    // is still unwritten.
    EXPECT_EQ(Stored("COMPLETEDFTUEMODULES"), "") << "nothing is recorded before the third match";

    ASSERT_TRUE(RunUntil([&] { return Round() == "WAIT_CLICK"; }, 6));
    ASSERT_TRUE(TapSharedSymbol());
    ASSERT_TRUE(RunUntil([&] { return ShowsText("Quick matches fill the star bar!"); }, 6));
    ASSERT_TRUE(RunUntil([&] { return Round() == "WAIT_CLICK"; }, 6));
    ASSERT_TRUE(TapSharedSymbol());
    // The profile flag and the stored list are read with no further frames run, so both must be in
    // place by the time the module reports itself complete.
    ASSERT_TRUE(RunUntil([&] { return ControllerFtue::IsModuleComplete(Type::ONBOARDING); }, 3));
    EXPECT_TRUE(ControllerPlayerProfile::_pPlayedOnboarding());
    // The whole string is compared, so a second recorded lesson would fail here too.
    EXPECT_EQ(Stored("COMPLETEDFTUEMODULES"), R"({"_completedModules":[0]})");
    EXPECT_EQ(Errors(), 0u) << driver->Command("state");
}

// Quibby's hand presses the symbol to tap from below its side, leaving the symbol's middle in view, upright and in a
// landscape game, whose cards are drawn smaller.
TEST_F(OnboardingTest, TheHandLeavesTheSymbolItPointsAtInView) {
    ControllerFtue::SetModuleFactories({[] { return std::make_shared<FtueModuleOnboarding>(); }});
    for (bool landscape : {false, true}) {
        SCOPED_TRACE(landscape);
        // The old game is destroyed first, since make_unique in Boot builds the new driver before
        // the assignment would release the old one. Both games use the same folder, but no match
        // is made here, so the lesson is still to be taught on the second boot.
        driver.reset();
        Boot(landscape ? 960 : 540, landscape ? 540 : 960, false, landscape);
        ASSERT_TRUE(RunUntil([&] { return Round() == "WAIT_CLICK"; }, 15)) << driver->Command("state");
        Run(1.5);
        const FtueFinger* shown = nullptr;
        for (FtueFinger* finger : Scenes::FindComponents<FtueFinger>())
            if (finger->_pActive()) shown = finger;
        ASSERT_TRUE(shown);
        // The finger hangs under the symbol it points at, so its parent is the symbol to measure.
        const SceneObject* symbol = shown->Object().Parent();
        const SceneObject* hand = shown->Object().Find("Position/Root/Finger");
        ASSERT_TRUE(symbol && hand);
        const Rect drawn = symbol->GetComponent<RectTransform>()->WorldBounds();
        const Vector2 middle{drawn.x + drawn.width / 2, drawn.y + drawn.height / 2};
        // Only the middle point is tested; the hand may cover other parts of the symbol.
        EXPECT_FALSE(hand->GetComponent<RectTransform>()->ContainsWorldPoint(middle)) << "the hand hides the symbol";
    }
}

// What Quibby says stands clear of the picture he asks the player to find, on both cards, whether the cards stand one
// above the other or side by side, and inside the window.
TEST_F(OnboardingTest, TheLessonsWordsLeaveTheSymbolTheyAskAboutInViewOnBothCards) {
    ControllerFtue::SetModuleFactories({[] { return std::make_shared<FtueModuleOnboarding>(); }});
    struct Shape {
        int width, height;
        bool landscape;
    };
    for (const Shape shape : {Shape{540, 960, false}, Shape{400, 900, false}, Shape{960, 540, true},
                              Shape{800, 600, true}, Shape{1600, 900, true}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        driver.reset();
        Boot(shape.width, shape.height, false, shape.landscape);
        ASSERT_TRUE(RunUntil([&] { return Round() == "WAIT_CLICK"; }, 15)) << driver->Command("state");
        Run(1.5);
        ASSERT_TRUE(ShowsText("Tap the picture that both cards share!"));
        ScreenGame* game = ScreenGame::_pInstance();
        ASSERT_TRUE(game && game->_pCardTop() && game->_pCardBottom());
        const SceneObject* bubble = game->Object().Find("Onboarding");
        // Bounds alone would not show that the bubble is on screen, so it must also be active
        // along with its parents.
        ASSERT_TRUE(bubble && bubble->IsActiveInHierarchy());
        // Layout runs before any bounds are read, so that they match the current window shape.
        UiSystem::Current().Layout();
        const Rect words = bubble->GetComponent<RectTransform>()->WorldBounds();
        const Rect& window = UiSystem::Current().Frame().visible;
        // Touching the window's edge is allowed: in a window from x 0 to 540, a bubble at 20 that
        // is 520 wide ends at 540 and passes.
        EXPECT_TRUE(words.x >= window.x && words.y >= window.y && words.x + words.width <= window.x + window.width &&
                    words.y + words.height <= window.y + window.height)
            << "the bubble is cut off";
        for (const Card* card : {game->_pCardTop(), game->_pCardBottom()}) {
            // One matching ID serves both cards, each of which has its own object for that symbol.
            const SceneObject* symbol = card->GetTransformForSymbol(ControllerRound::_pMatchingSymbolID());
            ASSERT_TRUE(symbol);
            const Rect shown = symbol->GetComponent<RectTransform>()->WorldBounds();
            EXPECT_FALSE(Overlap(words, shown))
                << "the bubble covers the symbol on " << card->Object().Name() << ": the bubble's foot at " << words.y
                << ", the symbol's top at " << shown.y + shown.height;
        }
    }
}

}  // namespace
