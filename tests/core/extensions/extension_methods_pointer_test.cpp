/*
 * Checks pointer positions, touchability and forced drawing in front on a real UI canvas. Each
 * test builds rectangles with Box, which gives them a Picture, and lays them out before asking
 * what lies under a point. Lifting an object works through a Canvas with its own sorting on that
 * object, and letting it down takes effect once frames have run, so those tests step frames before
 * checking the result.
 */
#include "core/extensions/extension_methods_scene.h"

#include "platform/input/input.h"
#include "platform/widgets/override_sorting.h"
#include "platform/widgets/picture.h"
#include "ui_scene.h"

#include <gtest/gtest.h>

namespace {

namespace EM = ExtensionMethods;

class PointerTest : public UiScene {
protected:
    RectTransform& Box(SceneObject& parent, const char* name, Vector2 size, Vector2 at = {0, 0}) {
        auto& object = parent.AddChild(name);
        auto& rect = object.AddComponent<RectTransform>();
        rect.Centre(size, at);
        object.AddComponent<Picture>();
        return rect;
    }
    // Puts the pointer at a canvas point, as a move there would.
    void PointAt(Vector2 canvasPoint) {
        // The input takes window pixels, while the tests think in canvas units. The frame that
        // follows lets the move be processed before anything is asked.
        Input::Pointer(PointerAction::Move, 0, ui.Frame().ToPixels(canvasPoint));
        Frames(1);
    }
};

TEST_F(PointerTest, ThePointerInARectanglesOwnSpace) {
    RectTransform& button = Box(canvas, "Button", {400, 200}, {100, 300});
    ui.Layout();
    PointAt({150, 320});
    // Local coordinates count from the button's centre: 150 - 100 = 50 and 320 - 300 = 20. The
    // button reaches from x = -100 to 300, so the later point at -400 is outside.
    const Vector2 local = EM::LocalMousePos(button);
    EXPECT_NEAR(local.x, 50, 0.5f);
    EXPECT_NEAR(local.y, 20, 0.5f);
    EXPECT_TRUE(EM::IsMouseOver(button));
    PointAt({-400, 320});
    EXPECT_FALSE(EM::IsMouseOver(button));
}

TEST_F(PointerTest, ARectangleIsTouchableUnlessSomethingElseCoversItsCentre) {
    RectTransform& card = Box(canvas, "Card", {400, 400});
    Box(card.Object(), "Shine", {100, 100});  // its own child on top still counts as the card
    ui.Layout();
    EXPECT_TRUE(EM::IsTouchable(&card));
    // Added after the card, the veil lies above it and covers its centre, so the card stops being
    // touchable.
    RectTransform& veil = Box(canvas, "Veil", {1440, 3040});
    ui.Layout();
    EXPECT_FALSE(EM::IsTouchable(&card));
    EXPECT_TRUE(EM::IsTouchable(&veil));
    EXPECT_FALSE(EM::IsTouchable(nullptr));
}

TEST_F(PointerTest, ForcedInFrontAnObjectDrawsAndTakesThePointerAboveWhatCoversIt) {
    RectTransform& card = Box(canvas, "Card", {400, 400});
    Box(canvas, "Veil", {1440, 3040});
    ui.Layout();
    ASSERT_FALSE(EM::IsTouchable(&card));

    EM::SetForceRenderInFront(card.Object(), true);
    ui.Layout();
    auto* own = card.Object().GetComponent<Canvas>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->OverrideSorting());
    EXPECT_EQ(own->SortingLayer(), "MainUI");
    EXPECT_EQ(own->SortingOrder(), 999);
    EXPECT_TRUE(EM::IsTouchable(&card));

    // Let down and lifted again within one frame, it stays in front once the frame has ended.
    EM::SetForceRenderInFront(card.Object(), false);
    // Letting down is not finished at once, so a clean-up still pending from the line above must
    // not take away the canvas that this new lift needs. The two frames give it the chance to run.
    EM::SetForceRenderInFront(card, true);
    Frames(2);
    EXPECT_TRUE(EM::IsTouchable(&card));

    EM::SetForceRenderInFront(card.Object(), false);
    Frames(2);
    // The card had no Canvas before it was lifted, so the one added for the lift has to go again.
    EXPECT_EQ(card.Object().GetComponent<Canvas>(), nullptr);
    EXPECT_FALSE(EM::IsTouchable(&card));
    // Letting down an object never lifted adds nothing.
    EM::SetForceRenderInFront(canvas, false);
    EXPECT_EQ(canvas.GetComponent<OverrideSorting>(), nullptr);
}

TEST_F(PointerTest, ACanvasThatWasThereGetsItsOwnSortingBackWhenLetDown) {
    RectTransform& panel = Box(canvas, "Panel", {400, 400});
    auto& own = panel.Object().AddComponent<Canvas>();
    own.SetSortingOrder(5);
    // Starts with values that a lift changes, order 5 and no raycasts, so that a restore can be
    // told from a reset to defaults.
    own.SetRaycasts(false);
    EM::SetForceRenderInFront(panel.Object(), true);
    EXPECT_TRUE(own.OverrideSorting());
    EXPECT_TRUE(own.Raycasts());
    EM::SetForceRenderInFront(panel.Object(), false);
    Frames(1);
    // A canvas that was there before must survive as the same component, with the settings it had
    // before the lift.
    ASSERT_EQ(panel.Object().GetComponent<Canvas>(), &own);
    EXPECT_FALSE(own.OverrideSorting());
    EXPECT_EQ(own.SortingLayer(), "Default");
    EXPECT_EQ(own.SortingOrder(), 5);
    EXPECT_FALSE(own.Raycasts());
}

}  // namespace
