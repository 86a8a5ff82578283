// The local game's set-up at phone, desktop and landscape shapes of window, as the gallery draws it: the title's
// ribbon stands across the panel's top edge with the panel's rim showing on both sides of it, clear of the back
// button that leads home, and above the first of the options.
#include "gameplay/local_setup/screen_game_setup.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "support/gallery_shape.h"
#include "support/rect_gaps.h"
#include "support/window_shape.h"
#include "ui/buttons/project_button.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class GameSetupShapes : public GalleryShapeTest {};

TEST_P(GameSetupShapes, TheTitlesRibbonStandsAcrossThePanelsTopClearOfTheBackButton) {
    Start();
    Show("ScreenGameSetup");
    UiSystem::Current().Layout();
    ScreenGameSetup* setup = ScreenGameSetup::_pInstance();
    ASSERT_TRUE(setup && setup->_pIsShowing());
    const SceneObject* panelPiece = setup->Object().Find("Panel");
    const SceneObject* ribbonPiece = setup->Object().Find("Panel/Ribbon");
    const SceneObject* rulesPiece = setup->Object().Find("Panel/Options/Rules/Caption");
    ASSERT_TRUE(panelPiece && ribbonPiece && rulesPiece);
    const Rect panel = panelPiece->GetComponent<RectTransform>()->WorldBounds();
    const Rect ribbon = ribbonPiece->GetComponent<RectTransform>()->WorldBounds();
    const Rect rules = rulesPiece->GetComponent<RectTransform>()->WorldBounds();

    // Across the top edge: part of it above the panel, most of it on the panel, its ends well inside the panel's
    // sides, so that the rim runs on at both of them.
    EXPECT_GE(Top(ribbon), Top(panel) + 40) << "the ribbon does not stand out above the panel's top edge";
    EXPECT_LE(ribbon.y, Top(panel) - 80) << "the ribbon does not come down onto the panel";
    EXPECT_GE(ribbon.x, panel.x + 80);
    EXPECT_LE(Right(ribbon), Right(panel) - 80);
    EXPECT_LE(Top(rules), ribbon.y) << "the first option's caption runs up under the ribbon";

    // The back button leads home, clear of the ribbon and the panel, inside the window.
    const ProjectButton* back = ProjectButton::GetButtonById("BACK");
    ASSERT_TRUE(back && back->Object().IsActiveInHierarchy()) << "the set-up shows no back button";
    const Rect button = back->Object().GetComponent<RectTransform>()->WorldBounds();
    EXPECT_TRUE(ApartBy(button, ribbon, 20)) << "the back button touches the title's ribbon";
    EXPECT_TRUE(ApartBy(button, panel, 20)) << "the back button stands on the panel";
    const Rect window = UiSystem::Current().Frame().visible;
    EXPECT_GE(Top(window), Top(ribbon) + 20) << "the ribbon reaches the window's top";
}

INSTANTIATE_TEST_SUITE_P(Shapes, GameSetupShapes, testing::ValuesIn(kPhonesDesktopAndLandscape), ShapeName);

}  // namespace
