// The first lesson in a new game: it rides the onboarding round and is recorded after its third match.
#include "content/profile/controller_player_profile.h"
#include "gameplay/round/controller_round.h"
#include "lesson_game.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/rect_transform.h"
#include "tutorial/controller/controller_ftue.h"
#include "tutorial/modules/ftue_module_onboarding.h"
#include "tutorial/presentation/ftue_finger.h"

namespace {

using Type = FtueModuleBase::eModuleType;

bool FingerShows() {
    for (FtueFinger* finger : Scenes::FindComponents<FtueFinger>())
        if (finger->_pActive()) return true;
    return false;
}

class OnboardingTest : public LessonGame {};

TEST_F(OnboardingTest, TeachesTheFirstThreeMatchesAndIsRecordedAfterTheThird) {
    ControllerFtue::SetModuleFactories({[] { return std::make_shared<FtueModuleOnboarding>(); }});
    Boot(540, 960, false);
    ASSERT_TRUE(RunUntil([&] { return Round() == "WAIT_CLICK"; }, 15)) << driver->Command("state");
    EXPECT_EQ(Flow(), "ONBOARDING");
    EXPECT_EQ(ControllerFtue::_pActiveModuleType(), Type::ONBOARDING);
    EXPECT_FALSE(FingerShows()) << "the finger waits a second after the deal";
    Run(1.2);
    EXPECT_TRUE(FingerShows());
    EXPECT_TRUE(ShowsText("Tap the picture that both cards share!"));

    // The back button does nothing while the lesson runs.
    driver->Command("back");
    Run(0.5);
    EXPECT_EQ(Flow(), "ONBOARDING");

    ASSERT_TRUE(TapSharedSymbol());
    ASSERT_TRUE(RunUntil([&] { return ShowsText("Great! Each match adds to your score."); }, 6));
    EXPECT_FALSE(FingerShows());
    EXPECT_FALSE(ControllerFtue::IsModuleComplete(Type::ONBOARDING));
    EXPECT_EQ(Stored("COMPLETEDFTUEMODULES"), "") << "nothing is recorded before the third match";

    ASSERT_TRUE(RunUntil([&] { return Round() == "WAIT_CLICK"; }, 6));
    ASSERT_TRUE(TapSharedSymbol());
    ASSERT_TRUE(RunUntil([&] { return ShowsText("Quick matches fill the star bar!"); }, 6));
    ASSERT_TRUE(RunUntil([&] { return Round() == "WAIT_CLICK"; }, 6));
    ASSERT_TRUE(TapSharedSymbol());
    ASSERT_TRUE(RunUntil([&] { return ControllerFtue::IsModuleComplete(Type::ONBOARDING); }, 3));
    EXPECT_TRUE(ControllerPlayerProfile::_pPlayedOnboarding());
    EXPECT_EQ(Stored("COMPLETEDFTUEMODULES"), R"({"_completedModules":[0]})");
    EXPECT_EQ(Errors(), 0u) << driver->Command("state");
}

// Quibby's hand presses the symbol to tap from below its side, leaving the symbol's middle in view, upright and in a
// landscape game, whose cards are drawn smaller.
TEST_F(OnboardingTest, TheHandLeavesTheSymbolItPointsAtInView) {
    ControllerFtue::SetModuleFactories({[] { return std::make_shared<FtueModuleOnboarding>(); }});
    for (bool landscape : {false, true}) {
        SCOPED_TRACE(landscape);
        driver.reset();
        Boot(landscape ? 960 : 540, landscape ? 540 : 960, false, landscape);
        ASSERT_TRUE(RunUntil([&] { return Round() == "WAIT_CLICK"; }, 15)) << driver->Command("state");
        Run(1.5);
        const FtueFinger* shown = nullptr;
        for (FtueFinger* finger : Scenes::FindComponents<FtueFinger>())
            if (finger->_pActive()) shown = finger;
        ASSERT_TRUE(shown);
        const SceneObject* symbol = shown->Object().Parent();
        const SceneObject* hand = shown->Object().Find("Position/Root/Finger");
        ASSERT_TRUE(symbol && hand);
        const Rect drawn = symbol->GetComponent<RectTransform>()->WorldBounds();
        const Vector2 middle{drawn.x + drawn.width / 2, drawn.y + drawn.height / 2};
        EXPECT_FALSE(hand->GetComponent<RectTransform>()->ContainsWorldPoint(middle)) << "the hand hides the symbol";
    }
}

}  // namespace
