// The virtual stick, directional-pad navigation, the analog pad and buttons, and pressing a button from code.
#include "core/debug_menu/dpad_ui.h"
#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/ui_fixture.h"
#include "support/log_lines.h"
#include "ui/input/analog_input.h"
#include "ui/input/overridable_input.h"
#include "ui/input/virtual_stick.h"

#include <gtest/gtest.h>

namespace {

// A drawing side that remembers what the stick asked of it.
struct Drawn : Component, VirtualStick::IScreenElements {
    // Pixels, with y measured from the bottom of the window as Finger does. Tests overwrite these
    // fields while the stick is running to change what it is told.
    Rect area{0, 0, 1000, 1000};
    Vector2 centre{500, 500};
    float radius = 100;
    Vector2 shownCentre{0, 0}, shownCap{0, 0};
    bool visible = false;
    Rect _pVirtualStickTouchArea() const override { return area; }
    Vector2 _pVirtualStickCentrePos() const override { return centre; }
    float _pVirtualStickMoveRadius() const override { return radius; }
    void SetVirtualStickState(Vector2 c, Vector2 cap, bool want) override {
        shownCentre = c, shownCap = cap, visible = want;
        // Feeds the centre back, so a floating stick that has moved gets its new centre from
        // _pVirtualStickCentrePos from then on, not the initial (500, 500).
        centre = c;
    }
};

class StickAndPad : public UiTest {
protected:
    // The height of 2000 is the one Finger and the trail test subtract from when they flip y.
    StickAndPad() { ui.SetFrame(CanvasFrame::Fit(1000, 2000, CanvasOrientation::Portrait)); }
    VirtualStick& Stick(VirtualStick::Settings settings) {
        SceneObject& object = SceneObject::Create("Stick");
        // Built inactive so that the settings and the drawing side are in place before the stick
        // is first enabled.
        object.SetActive(false);
        drawn = &object.AddComponent<Drawn>();
        auto& stick = object.AddComponent<VirtualStick>();
        stick._settings = settings;
        stick._screenElementsScript = drawn;
        object.SetActive(true);
        Frames(1);
        return stick;
    }
    // A finger at a point measured from the bottom-left of the window.
    static void Finger(PointerAction action, int finger, Vector2 fromBottom) {
        // The input layer counts y from the top: a point 500 above the bottom goes in as 2000 -
        // 500 = 1500.
        Input::Pointer(action, finger, {fromBottom.x, 2000 - fromBottom.y});
    }
    // Set by Stick and owned by the scene object it was added to; null until Stick has run.
    Drawn* drawn = nullptr;
};

TEST_F(StickAndPad, TheStickReportsItsOffsetBeyondTheDeadZoneWithinItsRange) {
    VirtualStick& stick = Stick({});
    Finger(PointerAction::Down, 0, {550, 500});
    Frames(1);
    EXPECT_TRUE(stick._pIsTouching());
    // 50 pixels right of the centre over a radius of 100 gives 0.5. Without smoothing, the dead
    // zone is not subtracted from the reported value.
    EXPECT_NEAR(stick._pStickPosition().x, 0.5f, 1e-4f);
    stick._settings._isDeadZoneSmooth = true;
    // Smoothing stretches what lies beyond the dead zone over the full range: (0.5 - 0.1) / (1 -
    // 0.1) = 0.444. No frame runs after the switch, so the position is worked out from the current
    // settings when it is read.
    EXPECT_NEAR(stick._pStickPosition().x, 0.4f / 0.9f, 1e-4f);
    stick._settings._isDeadZoneSmooth = false;
    // Dragged far past its range, the cap stays on the circle.
    Finger(PointerAction::Move, 0, {900, 500});
    Frames(1);
    // The finger is 400 pixels out, four times the radius. The position is cut to length 1 and the
    // cap is drawn at 500 + 100 = 600.
    EXPECT_NEAR(glm::length(stick._pStickPosition()), 1, 1e-4f);
    EXPECT_NEAR(drawn->shownCap.x, 600, 1e-3f);
    // Let go, it drifts back to rest.
    Finger(PointerAction::Up, 0, {900, 500});
    // The comparison below is exact, so the drift has to end on zero within the second and not
    // merely approach it.
    RunSeconds(1);
    EXPECT_EQ(stick._pStickPosition(), Vector2(0, 0));
}

TEST_F(StickAndPad, AFloatingStickCentresOnTheFingerAndHidesOrStays) {
    using Release = VirtualStick::EFloatingStickReleaseBehaviour;
    VirtualStick& stick = Stick({._isFloating = true, ._floatingReleaseBehaviour = Release::HIDE});
    EXPECT_FALSE(drawn->visible) << "hidden until touched";
    Finger(PointerAction::Down, 0, {200, 300});
    Frames(1);
    EXPECT_TRUE(drawn->visible);
    // The touch point itself becomes the centre, replacing the (500, 500) that the drawing side
    // started with.
    EXPECT_EQ(stick._pCentrePos(), Vector2(200, 300));
    Finger(PointerAction::Up, 0, {200, 300});
    Frames(2);
    EXPECT_FALSE(drawn->visible);
    // The release behaviour is read while the stick is idle: changing it after the finger has gone
    // brings the hidden stick back on the next frame, with no new touch.
    stick._settings._floatingReleaseBehaviour = Release::STAY;
    Frames(1);
    EXPECT_TRUE(drawn->visible);
    EXPECT_EQ(stick._pCentrePos(), Vector2(200, 300)) << "stays where it was let go";
}

TEST_F(StickAndPad, AFingerOutsideTheAreaIsIgnoredAndASecondDoesNotTakeOver) {
    // Multi-touch is a static input setting, switched off again on the last line. The checks in
    // between are EXPECTs, which let the test run on to that line after a failure.
    Input::SetMultiTouch(true);
    VirtualStick& stick = Stick({});
    // Shrinking the area after the stick is set up still counts, because (800, 800) lay inside the
    // earlier 1000 by 1000 area and is now refused.
    drawn->area = {0, 0, 400, 400};
    Finger(PointerAction::Down, 0, {800, 800});
    Frames(1);
    EXPECT_FALSE(stick._pIsTouching());
    Finger(PointerAction::Up, 0, {800, 800});
    Finger(PointerAction::Down, 1, {100, 100});
    Frames(1);
    EXPECT_TRUE(stick._pIsTouching());
    Finger(PointerAction::Down, 2, {300, 300});
    Finger(PointerAction::Move, 1, {150, 100});
    Frames(1);
    // From the centre (500, 500) the first finger lies along (-350, -400) and the second along
    // (-200, -200). The two directions have a dot product of about 0.998, so a tolerance of 1e-4
    // tells them apart. Directions are compared because the cap is held to the radius and does not
    // reach the finger.
    const Vector2 towardFirst = glm::normalize(Vector2(150, 100) - stick._pCentrePos());
    EXPECT_NEAR(glm::dot(glm::normalize(stick._pCapOffset()), towardFirst), 1, 1e-4f) << "still the first finger";
    Input::SetMultiTouch(false);
}

TEST_F(StickAndPad, TheCanvasDrawingPlacesTrailsAlongTheStick) {
    SceneObject& canvas = MakeCanvas();
    auto& elements = canvas.AddComponent<VirtualStickScreenElements_CanvasUi>();
    for (int k = 0; k < 3; ++k)
        elements._trails.push_back(MakeBox(canvas, "Trail", {10, 10}).GetComponent<RectTransform>());
    Layout();
    elements.SetVirtualStickState({100, 100}, {400, 100}, true);
    Layout();
    for (int k = 0; k < 3; ++k) {
        // Converts the trail from interface units to window pixels, whose y runs from the top; the
        // check below flips it to match the stick's coordinates.
        const Vector2 at = Vector2(ui.Frame().ToPixels(Vector2(elements._trails[k]->Object().Position())));
        // Three trails share the 300 pixels between centre and cap in steps of 300 / 3 = 100,
        // giving 100, 200 and 300. The first sits on the centre and the last stops one step short
        // of the cap.
        EXPECT_NEAR(at.x, 100 + 100 * k, 0.5f) << k;
        EXPECT_NEAR(2000 - at.y, 100, 0.5f) << k;
    }
}

// Elements with rectangles in pixels on one screen of a given depth.
struct PadScreen : DpadUI::IScreen {
    struct PadElement : DpadUI::IElement {
        PadScreen* screen = nullptr;
        Rect rect;
        DpadUI::IScreen* _pScreen() const override { return screen; }
        Rect _pRect() const override { return rect; }
        int _pDepth() const override { return 0; }
        bool _pIsVisible() const override { return true; }
        void RefreshRect() override {}
        void OnGainedFocus() override {}
        void OnLostFocus() override {}
    };
    // Held by pointer so that the references Add hands out, and the focus pointers compared with
    // them, stay valid when the vector grows.
    std::vector<std::unique_ptr<PadElement>> elements;
    int depth = 0;
    bool blocking = false;
    PadElement& Add(Rect rect) {
        elements.push_back(std::make_unique<PadElement>());
        elements.back()->screen = this;
        elements.back()->rect = rect;
        return *elements.back();
    }
    int _pElementCount() const override { return static_cast<int>(elements.size()); }
    DpadUI::IElement* GetElement(int index) override { return elements[static_cast<size_t>(index)].get(); }
    // The element added first takes the initial focus, so the order of the Add calls matters in
    // the tests below.
    DpadUI::IElement* _pInitialFocusElement() override { return elements.empty() ? nullptr : elements[0].get(); }
    int _pDepth() const override { return depth; }
    bool _pIsBlocking() const override { return blocking; }
    bool _pIsScrollingHorizontal() const override { return false; }
    bool _pIsScrollingVertical() const override { return false; }
    // Reports that no element blocks: the comma expression writes -1 to the out parameter and then
    // returns false.
    bool GetBlockingElementDepth(int& d) const override { return (d = -1), false; }
    void OnElementGainedFocus(DpadUI::IElement&) override {}
    void OnElementLostFocus(DpadUI::IElement&) override {}
};

TEST_F(StickAndPad, TheFocusMovesToTheNearestElementInTheCloseConeFirst) {
    DpadUI pad("Test");
    pad.SetScreenSize({2000, 2000});
    PadScreen screen;
    auto& from = screen.Add({0, 500, 100, 100});
    // 5 degrees off the push and 300 away; 30 degrees off and 100 away.
    const float far = 300, near = 100;
    // This box starts at about (399, 526) and the next one at about (187, 650). The second is
    // nearer, but the first lies much closer to the direction of the push, and that decides.
    auto& close =
        screen.Add({100 + far * std::cos(5 * Mathf::kDegToRad), 500 + far * std::sin(5 * Mathf::kDegToRad), 50, 50});
    screen.Add({100 + near * std::cos(30 * Mathf::kDegToRad), 600 + near * std::sin(30 * Mathf::kDegToRad), 50, 50});
    pad.OnShowScreen(screen);
    // Showing a screen takes two calls, start and complete; the focus is checked after both.
    pad.OnShowScreenComplete(screen);
    ASSERT_EQ(pad._pFocusElement(), &from);
    pad.ChangeFocus({1, 0});
    EXPECT_EQ(pad._pFocusElement(), &close);
    // Nothing within 60 degrees of up: the focus stays.
    pad.ChangeFocus({0, -1});
    EXPECT_EQ(pad._pFocusElement(), &close);
}

TEST_F(StickAndPad, ABlockingPopupTakesTheFocusUntilItHasExited) {
    DpadUI pad("Test");
    pad.SetScreenSize({2000, 2000});
    PadScreen back, popup;
    // Depth 10 puts the popup above the back screen's 0, and its blocking flag is what shuts out
    // the elements beneath.
    popup.depth = 10, popup.blocking = true;
    auto& behind = back.Add({0, 0, 100, 100});
    auto& front = popup.Add({500, 500, 100, 100});
    pad.OnShowScreen(back);
    pad.OnShowScreenComplete(back);
    pad.OnShowScreen(popup);
    pad.OnShowScreenComplete(popup);
    // Brings the blocking depth up to date before the query, as no frame is run in this test.
    pad.RefreshBlockingDepth();
    EXPECT_FALSE(pad.IsElementTargetable(&behind));
    pad._pFocusElement(&front);
    pad.OnExitScreen(popup);
    pad.OnExitScreenComplete(popup);
    // No refresh is asked for this time: the exit itself lifts the block and hands the focus back
    // to the screen behind.
    EXPECT_TRUE(pad.IsElementTargetable(&behind));
    EXPECT_EQ(pad._pFocusElement(), &behind);
    // Starts at -1 so that the 0 checked below must have been written by the call.
    float distance = -1;
    const Vector2 overlap = DpadUI::GetLinkVector({0, 0, 100, 100}, {50, 0, 100, 100}, distance);
    EXPECT_EQ(distance, 0);
    // The centres are (50, 50) and (100, 50), hence a link of (50, 0) although the distance is 0.
    EXPECT_EQ(overlap, Vector2(50, 0)) << "overlapping rectangles link centre to centre";
}

TEST_F(StickAndPad, TheAnalogPadRaisesEachChangeOnce) {
    AnalogDpad pad;
    int pressed = 0, released = 0;
    pad._pOnJustPressedUp.Subscribe([&] { ++pressed; });
    pad._pOnJustReleasedUp.Subscribe([&] { ++released; });
    Input::Key("Up", true);
    pad.OnUpdate();
    // The key is still down, so this second update finds no change and must not raise the event
    // again.
    pad.OnUpdate();
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(pad._pIsPressedUp());
    Input::Key("Up", false);
    pad.OnUpdate();
    EXPECT_EQ(released, 1);
    // The flag can still be read after the update that raised the event, until another update
    // runs.
    EXPECT_TRUE(pad._pIsJustReleasedUp());
}

TEST_F(StickAndPad, AnAnalogButtonRisesWhileHeldAndItsOppositeSnapsBack) {
    AnalogButtonCore core;
    // Both curves are straight lines, so value equals progress: 0.25 s of a 0.5 s press gives 0.5.
    AnalogButtonParams params{
        ._downTime = 0.5f, ._downCurve = Curve({{0, 0}, {1, 1}}), ._upTime = 0, ._upCurve = Curve({{0, 0}, {1, 1}})};
    core.SetParams(params);
    core.Update(true, 0.25f);
    EXPECT_NEAR(core._pValue(), 0.5f, 1e-4f);
    core.Update(true, 0.25f);
    EXPECT_EQ(core._pProgress(), 1);
    // Elapsed time and release time are both 0, so the fall cannot come from dividing one by the
    // other; a zero release time has to end the release directly.
    core.Update(false, 0);
    EXPECT_EQ(core._pProgress(), 0) << "no release time: down at once";

    SceneObject& pair = SceneObject::Create("Pair");
    auto& left = pair.AddComponent<AnalogButton>();
    auto& right = pair.AddComponent<AnalogButton>();
    left._params = right._params = params;
    left._oppositeButton = &right;
    Frames(1);
    left.OnPressed();
    // Longer than the 0.5 s press time, so the left button has reached its full value before it is
    // let go.
    RunSeconds(0.6);
    EXPECT_NEAR(left._pValue(), 1, 1e-4f);
    left.OnReleased();
    right.OnPressed();
    // With ten seconds to fall, one frame would leave the left button well above 0. That makes the
    // 0 below evidence of the snap and not of an ordinary release.
    left._params._upTime = 10;
    Frames(1);
    EXPECT_EQ(left._pCore()._pProgress(), 0) << "holding the opposite button snaps it back";
}

TEST_F(StickAndPad, ACodePressTapsTheButtonThroughTheInterface) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& box = MakeBox(canvas, "Play", {400, 200});
    auto& button = box.AddComponent<Button>();
    int clicks = 0;
    button._OnClick.Subscribe([&] { ++clicks; });
    {
        // Scoped so that the log capture covers just the attempt made before an input module
        // exists. That attempt logs an error and adds no click, as the later count of 1 confirms.
        LogLines log;
        SimulateButtonPress::SimulateButtonPressAttempt(button);
        // An ASSERT, because the next line indexes the first entry.
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_EQ(log.errors[0], "[SimulateButtonPress] Cannot simulate button press without OverridableInput");
    }
    SceneObject& module = SceneObject::Create("InputModule");
    module.AddComponent<OverridableInputModule>();
    // Lets the dispatcher process input in the input phase of each frame; the simulated touch
    // reaches the button through it.
    engine.AddHook(FramePhase::Input, "events", [this] { events.Process(); });
    Layout();
    SimulateButtonPress::SimulateButtonPressAttempt(button);
    // Gives the simulated touch four frames to go down, come up and be taken away, with a layout
    // before each so the button's rectangle is current.
    for (int frame = 0; frame < 4; ++frame) {
        Layout();
        Frames(1);
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(OverridableInput::_pInstance()->_pGetTouchOverride) << "the touches went back to the platform";
    // This call clicks the button directly: the count rises with no frame run in between.
    SimulateButtonPress::SimulateButtonPressSuccess(button);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
