/*
 * Drives a label, a scroll view, toggles, a slider and a text field the way a player would, and
 * checks the state they end in. Each test builds its objects under a canvas from the fixture, then
 * sends pointer, text or key input. Tap and Drag lay out the canvas and process their events
 * themselves, while typed input and the scroll view's spring need frames to run before their
 * effect can be checked.
 */
#include "platform/input/input.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text_field.h"
#include "platform/widgets/toggle.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

namespace {

class Controls : public UiTest {};

TEST_F(Controls, ALabelMeasuresItselfAndShowsPlainTextAsItIs) {
    auto& canvas = MakeCanvas();
    auto& object = canvas.AddChild("Title");
    object.AddComponent<RectTransform>().Centre({800, 200});
    auto& label = object.AddComponent<Label>("<b>Level</b> 7", TextStyle{.size = 96});
    Layout();
    EXPECT_EQ(label.Shown(), "Level 7");
    // Axis 0 is the width. The bounds are loose because the exact figure depends on the font.
    float width = label.PreferredSize(0);
    EXPECT_GT(width, 200);
    EXPECT_LT(width, 800);
    label.SetPlain(true);
    EXPECT_EQ(label.Shown(), "<b>Level</b> 7") << "a player's name is never markup";
    // Two hundred wide letters at size 96 cannot fit in a box of 800 by 200.
    label.SetText(std::string(200, 'W'));
    EXPECT_TRUE(label.Overflows());
}

TEST_F(Controls, AScrollViewFollowsTheDragAndSpringsBackFromItsEnds) {
    auto& canvas = MakeCanvas();
    auto& view = MakeBox(canvas, "Scroll", {1000, 1000});
    view.AddComponent<RectClip>();
    auto& scroll = view.AddComponent<ScrollView>();
    auto& content = view.AddChild("Content").AddComponent<RectTransform>();
    // With anchor and pivot both at the top centre, the anchored y is 0 at the top of the list and
    // grows as the content moves up. The content is 3000 tall in a view of 1000, so y runs from 0
    // to 2000.
    content.SetAnchors({0.5f, 1}, {0.5f, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({1000, 3000});
    scroll.SetContent(&content);
    Layout();
    EXPECT_EQ(scroll.NormalizedPosition().y, 1) << "starts at the top";
    Drag({0, 0}, {0, 400});  // dragging up shows what lies below
    EXPECT_NEAR(content.AnchoredPosition().y, 400, 1);
    // 400 of the 2000 units are scrolled, and the position counts down from 1 at the top: 1 - 400
    // / 2000 = 0.8.
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0.8f, 0.01f);
    Drag({0, 0}, {0, -800});  // past the top: it gives a little, then springs back
    EXPECT_LT(content.AnchoredPosition().y, 0);
    EXPECT_GT(content.AnchoredPosition().y, -800);
    // The spring works over time, so frames must pass before the content is back at 0.
    RunSeconds(1);
    EXPECT_NEAR(content.AnchoredPosition().y, 0, 1);
    scroll.SetNormalizedPosition({0, 0});
    EXPECT_NEAR(content.AnchoredPosition().y, 2000, 1);
}

TEST_F(Controls, TogglesInAGroupAreRadioButtonsAndSlidersFollowThePointer) {
    auto& canvas = MakeCanvas();
    auto& group = canvas.AddChild("Group").AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // The boxes stand at x = -300, 0 and 300, so a tap at 300 lands on the third.
        auto& object = MakeBox(canvas, "Option", {200, 200}, {-300.0f + 300 * i, 0});
        toggles.push_back(&object.AddComponent<Toggle>());
        toggles.back()->SetGroup(&group);
    }
    toggles[0]->SetIsOn(true);
    Tap({300, 0});
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
    Tap({300, 0});
    EXPECT_TRUE(toggles[2]->IsOn()) << "the group keeps one on";

    auto& track = MakeBox(canvas, "Volume", {1000, 100}, {0, -800});
    auto& slider = track.AddComponent<Slider>();
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    // Starts outside the slider's range, so that 8 can only have come from the callback.
    float heard = -1;
    slider._OnValueChanged.Subscribe(slider, [&](float value) { heard = value; });
    Tap({250, -800});
    // The track runs from x = -500 to 500, so 250 is three quarters along: 7.5 out of 10, which
    // rounds to 8.
    EXPECT_EQ(slider.Value(), 8);
    EXPECT_EQ(heard, 8);
    // Ends far beyond the left end of the track, where the value must stop at the minimum.
    Drag({250, -800}, {-2000, -800});
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(Controls, ATextFieldTakesWhatItsRulesAllow) {
    auto& canvas = MakeCanvas();
    auto& box = MakeBox(canvas, "Name", {900, 160});
    auto& text = box.AddChild("Text");
    text.AddComponent<RectTransform>().Stretch();
    auto& label = text.AddComponent<Label>();
    auto& field = box.AddComponent<TextField>(&label, nullptr, nullptr);
    field.SetContentType(TextField::Content::Name);
    field.SetCharacterLimit(10);
    std::string ended;
    field._OnEndEdit.Subscribe(field, [&](const std::string& value) { ended = value; });
    // Typed before the field has focus, so none of it may turn up in the text checked below.
    Input::Text("before");
    Tap({0, 0});
    EXPECT_TRUE(field.IsFocused());
    Input::Text("quibby  the <b>great");
    Frames(1);
    // "Quibby", one space and "The" make exactly ten characters, so the rest of the input, markup
    // included, is dropped.
    EXPECT_EQ(field.Text(), "Quibby The") << "capitalised, one space, cut at ten";
    Input::Key("Backspace", true);
    Input::Key("Backspace", false);
    Frames(1);
    EXPECT_EQ(field.Text(), "Quibby Th");
    // Return ends the edit: the field gives up focus and hands its final text to _OnEndEdit.
    Input::Key("Return", true);
    Input::Key("Return", false);
    Frames(1);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended, "Quibby Th");
    EXPECT_EQ(label.Text(), "Quibby Th");
}

}  // namespace
