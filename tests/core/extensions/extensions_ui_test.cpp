/*
 * Checks the Extensions helpers for interface elements: conversions between an element's local
 * space and screen pixels, and setters that skip a write when the value is already there. The
 * scene fixture supplies a canvas of 1440 x 3040 at one pixel a unit, so expected positions can be
 * worked out from its centre at (720, 1520). Sizes and positions are set first, and a frame is run
 * before the first conversion.
 */
#include "core/extensions/extensions_ui.h"

#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "ui_scene.h"

#include <gtest/gtest.h>

namespace {

namespace X = Extensions;

class UiExtensions : public UiScene {};

TEST_F(UiExtensions, ConvertsBetweenTheElementAndTheScreen) {
    // The canvas's origin is the window's centre, and a unit is a pixel; screen points count up from the bottom.
    auto& box = canvas.AddChild("Box");
    auto& rect = box.AddComponent<RectTransform>();
    rect.SetSizeDelta({200, 100});
    rect.SetAnchoredPosition({100, 50});
    Frames(1);
    const Vector2 screen = X::LocalUIToScreenSpace(box, {0, 0});
    EXPECT_NEAR(screen.x, 720 + 100, 0.01f);
    EXPECT_NEAR(screen.y, 1520 + 50, 0.01f);
    // Goes back from the screen point, shifted by (10, -20). The box is not scaled yet, so the
    // same offset comes out in local units.
    const Vector2 back = X::ScreenToLocalUISpace(box, screen + Vector2(10, -20));
    EXPECT_NEAR(back.x, 10, 0.01f);
    EXPECT_NEAR(back.y, -20, 0.01f);

    const Rect onScreen = X::GetScreenSpaceRect(rect);
    // The left edge is the box's centre less half its width: 820 - 100 = 720.
    EXPECT_NEAR(onScreen.x, 720, 0.01f);
    EXPECT_NEAR(onScreen.width, 200, 0.01f);
    EXPECT_NEAR(onScreen.height, 100, 0.01f);
    EXPECT_TRUE(X::IsOnScreen(rect));
    // Puts the centre at 720 + 2000 = 2720, far past the right edge at 1440.
    box.SetLocalPosition({2000, 0, 0});
    EXPECT_FALSE(X::IsOnScreen(rect));

    X::SetScreenSpacePos(box, {720, 1520, 9});
    EXPECT_NEAR(box.Position().x, 0, 0.01f);
    // The 9 given as depth is dropped, and the box stays in the canvas plane.
    EXPECT_EQ(box.LocalPosition().z, 0);
    EXPECT_NEAR(X::GetScreenSpacePos(box).y, 1520, 0.01f);

    box.SetLocalScale(Vector3(2, 1, 1));
    const Rect world = X::TransformRect(box, {0, 0, 10, 10});
    EXPECT_NEAR(world.width, 20, 0.01f);
    const Rect local = X::InverseTransformRect(box, world);
    EXPECT_NEAR(local.width, 10, 0.01f);
}

TEST_F(UiExtensions, WritersWriteOnlyARealChange) {
    auto& parent = canvas.AddChild("Parent");
    auto& child = parent.AddChild("Child");
    parent.SetActive(false);
    EXPECT_FALSE(X::SetActiveIfChanged(&child, true)) << "active itself already, under an inactive parent";
    EXPECT_TRUE(X::SetActiveIfChanged(&child, false));
    EXPECT_FALSE(child.IsActiveSelf());
    EXPECT_FALSE(X::SetActiveIfChanged(nullptr, true));

    auto& label = canvas.AddChild("Label").AddComponent<Label>("Hi");
    X::SetTextIfChanged(label, "Hi");
    EXPECT_EQ(label.Text(), "Hi");
    X::SetTextIfChanged(label, "Bye");
    EXPECT_EQ(label.Text(), "Bye");
    label.SetColor({0.5f, 0.5f, 0.5f, 1});
    // Differs by about a millionth, which counts as equal. The step to 0.6 further down is
    // written.
    X::SetColourIfChanged(label, {0.500001f, 0.5f, 0.5f, 1});
    EXPECT_EQ(label.GetColor().r, 0.5f) << "too small a change to write";
    X::SetColourIfChanged(label, {0.6f, 0.5f, 0.5f, 1});
    EXPECT_EQ(label.GetColor().r, 0.6f);

    auto& picture = canvas.AddChild("Picture").AddComponent<Picture>("noto/star");
    X::SetSpriteIfChanged(picture, "noto/heart");
    EXPECT_EQ(picture.PictureName(), "noto/heart");
}

}  // namespace
