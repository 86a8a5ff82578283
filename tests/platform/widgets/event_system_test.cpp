/*
 * Checks which object a pointer press reaches, and what becomes of the press afterwards. Boxes,
 * canvases, groups and clips are stacked around a point, then either TopGraphic is asked what lies
 * there or a press is sent through the event system and clicks and drags are counted. Hit tests
 * work on the last layout, so a test lays out again after changing the scene and before asking.
 * Tap and Drag do that themselves.
 */
#include "platform/widgets/button.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/pointer_events.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Pointer : public UiTest {};

// Stands in for a scrolling list: it counts the starts and ends of drags and adds up their
// vertical movement, so a test can compare the sum with the distance dragged.
struct Dragged : Component, IDragHandler, IBeginDragHandler, IEndDragHandler {
    float moved = 0;
    int begun = 0, ended = 0;
    void OnBeginDrag(PointerEvent&) override { ++begun; }
    void OnDrag(PointerEvent& event) override { moved += event.delta.y; }
    void OnEndDrag(PointerEvent&) override { ++ended; }
};

TEST_F(Pointer, APressOnALabelClicksTheButtonBeneathIt) {
    auto& canvas = MakeCanvas();
    auto& object = MakeBox(canvas, "Play", {600, 200});
    auto& button = object.AddComponent<Button>();
    // The child box has a picture but no button, and it is what the tap at (10, 10) hits. The
    // click has to pass up to the button on its parent.
    MakeBox(object, "Label", {300, 100});
    int clicks = 0;
    button._OnClick.Subscribe(button, [&] { ++clicks; });
    Tap({10, 10});
    EXPECT_EQ(clicks, 1);
    // The button is 200 tall, so it ends at y = 100.
    Tap({0, 150});  // beside it
    EXPECT_EQ(clicks, 1);
    Drag({0, 0}, {0, 500});  // released elsewhere: no click
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(true);
    auto& group = object.AddComponent<CanvasGroup>();
    // The button itself is interactable again, so here the group alone holds the click back.
    group.SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    group.SetInteractable(true);
    group.SetBlocksRaycasts(false);
    Layout();
    // With the group letting raycasts through, the button and its label are both out of reach and
    // nothing else lies at this point.
    EXPECT_EQ(events.PressTargetAt({0, 0}), nullptr);
}

TEST_F(Pointer, AClearGroupTakesPressesOnlyWhenToldToWhileClear) {
    auto& screen = MakeCanvas("Screen", 0);
    auto& below = MakeBox(screen, "Below", {400, 400});
    auto& popup = MakeCanvas("Popup", 5);
    auto& panel = MakeBox(popup, "Panel", {200, 200});
    auto& hidden = MakeBox(panel, "Hidden", {100, 100});
    auto& group = panel.AddComponent<CanvasGroup>();
    auto& inner = hidden.AddComponent<CanvasGroup>();
    // One row of the table: the alpha of the panel's group, the alpha of the group on the box
    // inside it, whether the panel's group takes presses while clear, and the object expected on
    // top. The inner group is never given that permission.
    struct Case {
        float alpha, innerAlpha;
        bool whenClear;
        const SceneObject* top;
    };
    const Case cases[] = {
        {1, 1, false, &hidden},   {0, 1, false, &below},  // a clear group lets presses through
        {0, 1, true, &hidden},                            // unless told to take them while clear
        {0, 0, true, &panel},  // a clear group inside it still lets them through to what it stands on
        {0.5f, 0, false, &panel},
    };
    for (const Case& c : cases) {
        group.SetAlpha(c.alpha);
        inner.SetAlpha(c.innerAlpha);
        group.SetBlocksRaycastsWhenClear(c.whenClear);
        Layout();
        const Graphic* top = ui.TopGraphic({0, 0});
        // The top graphic may be null, so it is checked before its object is asked for.
        EXPECT_EQ(top ? &top->Object() : nullptr, c.top) << c.alpha << " " << c.innerAlpha << " " << c.whenClear;
    }
    // A group that does not block raycasts lets them through, clear or not.
    group.SetBlocksRaycasts(false);
    // The last case left the panel at half alpha, so here it is the raycast setting, not
    // clearness, that lets the press through.
    Layout();
    EXPECT_EQ(&ui.TopGraphic({0, 0})->Object(), &below);
}

TEST_F(Pointer, ADragTakesThePressFromTheButtonItStartedOn) {
    auto& canvas = MakeCanvas();
    auto& list = MakeBox(canvas, "List", {1000, 2000});
    // The list can be dragged and the row on it can be clicked, so a press on the row could turn
    // into either. The distance moved decides.
    auto& dragged = list.AddComponent<Dragged>();
    auto& row = MakeBox(list, "Row", {800, 200});
    int clicks = 0;
    auto& button = row.AddComponent<Button>();
    button._OnClick.Subscribe(button, [&] { ++clicks; });
    Drag({0, 0}, {0, 10});  // under the threshold: still a click
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(dragged.begun, 0);
    Drag({0, 0}, {0, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(dragged.begun, 1);
    EXPECT_EQ(dragged.ended, 1);
    // The whole 300 is reported, with nothing taken off for the threshold, and the short drag
    // before it added nothing.
    EXPECT_FLOAT_EQ(dragged.moved, 300);
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(Pointer, SortingClipsAndSwitchingOffDecideWhatIsHit) {
    auto& screen = MakeCanvas("Screen", 0);
    auto& below = MakeBox(screen, "Below", {400, 400});
    auto& popup = MakeCanvas("Popup", 5);
    auto& above = MakeBox(popup, "Above", {200, 200});
    Layout();
    EXPECT_EQ(&ui.TopGraphic({0, 0})->Object(), &above);
    // At x = 150 the point is outside the upper box, which reaches 100, and inside the lower one,
    // which reaches 200.
    EXPECT_EQ(&ui.TopGraphic({150, 0})->Object(), &below);
    // A canvas already drawn takes its new place at once.
    popup.GetComponent<Canvas>()->SetSortingOrder(-1);
    Layout();
    EXPECT_EQ(&ui.TopGraphic({0, 0})->Object(), &below);

    // A clip hides, and makes unhittable, what lies outside it.
    auto& window = MakeBox(screen, "Window", {100, 100}, {0, 1000});
    auto& clip = window.AddComponent<RectClip>();
    // The content spans y = 700 to 1300 but the window only 950 to 1050. So 1030 hits the content,
    // while 1200 lies on it yet is clipped away.
    auto& content = MakeBox(window, "Content", {100, 600});
    Layout();
    EXPECT_EQ(&ui.TopGraphic({0, 1000})->Object(), &content);
    EXPECT_EQ(&ui.TopGraphic({0, 1030})->Object(), &content);
    EXPECT_EQ(ui.TopGraphic({0, 1200}), nullptr);
    // Inset from its top, it cuts there: the window itself shows through.
    clip.SetPaddingTop(40);
    Layout();
    EXPECT_EQ(&ui.TopGraphic({0, 1000})->Object(), &content);
    // The inset lowers the clip's top edge from 1050 to 1010, which cuts off the content at 1030.
    // The window's own picture is not cut by the clip it carries.
    EXPECT_EQ(&ui.TopGraphic({0, 1030})->Object(), &window);

    int clicks = 0;
    auto& button = below.AddComponent<Button>();
    button._OnClick.Subscribe(button, [&] { ++clicks; });
    Layout();
    // The press is sent by hand because Tap would release it before the event system could be
    // switched off in between. At x = 150 it lands on the lower box, which now has a button.
    Input::Pointer(PointerAction::Down, 0, ui.Frame().ToPixels({150, 0}));
    events.Process();
    events.SetEnabled(false);  // a transition covers the screen mid-press
    Input::Pointer(PointerAction::Up, 0, ui.Frame().ToPixels({150, 0}));
    events.Process();
    EXPECT_EQ(clicks, 0);
    // Switching off must also let go of the press, or the button would stay drawn as held down.
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(Pointer, APressPointLiesOnTheSilhouetteAndOffWhatCoversIt) {
    // A ring of 16 x 16 pixels: its middle is see-through, so the centre of its rectangle misses it.
    Image ring(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Pixels are numbered 0 to 15, so the middle of the picture is at 7.5. The four middle
            // pixels are about 0.7 away from it, well inside the hole of radius 5.
            const float dx = float(x) - 7.5f, dy = float(y) - 7.5f;
            const float r = std::sqrt(dx * dx + dy * dy);
            ring.Pixel(x, y)[3] = r >= 5 && r <= 7.5f ? 255 : 0;
        }
    pictures.Add("ring", ring);
    auto& screen = MakeCanvas();
    auto& target = MakeBox(screen, "Ring", {320, 320});
    auto& picture = *target.GetComponent<Picture>();
    picture.SetPicture("ring");
    // Pixels with alpha below one half do not count as hit, which makes the hole and the corners
    // of the picture unhittable.
    picture.SetAlphaHitThreshold(0.5f);
    Layout();
    EXPECT_EQ(ui.TopGraphic({0, 0}), nullptr);
    Vector2 at = ui.PressPoint(target);
    ASSERT_NE(ui.TopGraphic(at), nullptr);
    EXPECT_EQ(&ui.TopGraphic(at)->Object(), &target);
    // A pixel covers 20 units here, so the centres of the ring's pixels lie 100 to 150 units from
    // the middle. A point in a corner of the rectangle would be farther out than 160.
    EXPECT_LT(std::hypot(at.x, at.y), 160.0f);

    // A plain box half covered by another gives a point of its uncovered half; a box wholly covered, its centre.
    auto& box = MakeBox(screen, "Box", {200, 200}, {0, 1000});
    // The box spans x = -100 to 100 and the cover, added later and so on top, -40 to 160. Only the
    // strip left of -40 stays free.
    auto& cover = MakeBox(screen, "Cover", {200, 200}, {60, 1000});
    Layout();
    at = ui.PressPoint(box);
    EXPECT_EQ(&ui.TopGraphic(at)->Object(), &box);
    EXPECT_LT(at.x, -40);
    cover.GetComponent<RectTransform>()->Centre({400, 400}, {0, 1000});
    Layout();
    EXPECT_EQ(ui.PressPoint(box), Vector2(0, 1000));
}

TEST_F(Pointer, GroupsFadeWhatIsDrawnAndHiddenObjectsDrawNothing) {
    auto& canvas = MakeCanvas();
    auto& panel = MakeBox(canvas, "Panel", {400, 400});
    MakeBox(panel, "Inside", {100, 100});
    SpriteBatch batch(pictures);
    // Lays out and draws from scratch on each call, so a change made just before is counted. A box
    // is one quad of four vertices.
    auto drawnQuads = [&] {
        Layout();
        batch.Begin(ui.Frame(), Color::Black());
        ui.Draw(batch);
        return batch.List().vertices.size() / 4;
    };
    EXPECT_EQ(drawnQuads(), 2u);
    panel.AddComponent<CanvasGroup>().SetAlpha(0);
    // A group at alpha 0 is left out of the batch altogether; its boxes are not drawn as
    // transparent quads.
    EXPECT_EQ(drawnQuads(), 0u);
    EXPECT_EQ(ui.TopGraphic({0, 0}), nullptr) << "an invisible group is not hit";
    // Alpha goes back to 1 first, so that the zero below is due to the inactive object alone.
    panel.GetComponent<CanvasGroup>()->SetAlpha(1);
    panel.SetActive(false);
    EXPECT_EQ(drawnQuads(), 0u);
}

}  // namespace
