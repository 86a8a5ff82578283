// The player's star bar at phone, desktop and landscape shapes of window: it begins past the player's portrait and
// below their name's pill in a new player's first round, where the lesson moves the panel in from the corner, as in
// a story round after it.
#include "flow/game_flow/controller_game_flow.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "support/gallery_shape.h"
#include "support/rect_gaps.h"
#include "support/window_shape.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_facade.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Text(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.width) + " x " +
           std::to_string(r.height);
}

class StarBarShapes : public GalleryShapeTest {
protected:
    // The star bar stands clear of the player's portrait and name's pill.
    void ExpectBarClearOfThePanel(const std::string& when) {
        UiSystem::Current().Layout();
        const Rect star = Bounds("ScreenLayerGameProgressBars", "StarProgress");
        const Rect portrait = Bounds("ScreenLayerPlayerGamePanels", "Player1/Portrait");
        const Rect pill = Bounds("ScreenLayerPlayerGamePanels", "Player1/Ribbon");
        EXPECT_TRUE(ApartBy(star, portrait, 20))
            << when << ": the star bar " << Text(star) << " runs under the portrait " << Text(portrait);
        EXPECT_TRUE(ApartBy(star, pill, 8))
            << when << ": the star bar " << Text(star) << " touches the pill " << Text(pill);
    }

    // Where a showing piece of a screen or layer lies, in canvas units.
    static Rect Bounds(const std::string& screen, std::string_view path) {
        ScreenBase<>* shown = ScreenFacade::Instance()->FindScreen(screen);
        const SceneObject* piece = shown ? shown->Object().Find(path) : nullptr;
        EXPECT_TRUE(piece && piece->IsActiveInHierarchy()) << screen << "/" << path << " does not show";
        return piece ? piece->GetComponent<RectTransform>()->WorldBounds() : Rect{};
    }
};

TEST_P(StarBarShapes, TheStarBarBeginsPastThePlayersPortraitInTheFirstLessonAndAStoryRound) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    // A new player's game opens on the first lesson's round, its cards dealt.
    driver.RunSeconds(8);
    ASSERT_EQ(ControllerGameFlow::_pGameFlowState(), eGameFlowState::ONBOARDING);
    ExpectBarClearOfThePanel("the first lesson");
    // A level's round against Felix, as Play on its level popup starts it.
    Show("ScreenPopupDebugOverlay");
    driver.RunSeconds(1);
    ExpectBarClearOfThePanel("a story round");
    ClosePopups();
    // The gallery's round of the freeze's lesson and its memory match are those of a player past the first lesson:
    // the panel stands in its corner and the bar short of the power-up button.
    Show("ScreenPopupFtue");
    ExpectBarClearOfThePanel("the freeze's lesson");
    const ProjectButton* power = ProjectButton::GetButtonById("POWERUP_BUTTON_GAME");
    ASSERT_TRUE(power && power->Object().IsActiveInHierarchy()) << "the lesson's round shows no power-up";
    const Rect button = power->Object().GetComponent<RectTransform>()->WorldBounds();
    const Rect bar = Bounds("ScreenLayerGameProgressBars", "StarProgress");
    EXPECT_TRUE(ApartBy(bar, button, 20))
        << "the star bar " << Text(bar) << " runs under the power-up " << Text(button);
    ClosePopups();
    Show("ScreenMiniGameMemoryMatch");
    ExpectBarClearOfThePanel("the memory match");
}

INSTANTIATE_TEST_SUITE_P(Shapes, StarBarShapes, testing::ValuesIn(kPhonesDesktopAndLandscape), ShapeName);

}  // namespace
