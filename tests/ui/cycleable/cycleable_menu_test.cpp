// The option picker: arrows that stop at the ends, an index that wraps only when set from code, the slide that
// changes the value halfway, and the text that copies its parent's.
#include "ui/cycleable/cycleable_menu.h"
#include "platform/animation/tweens.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "support/frames.h"
#include "support/log_lines.h"
#include "ui/buttons/project_button.h"

#include <gtest/gtest.h>

namespace {

// Wires a menu by hand from two arrows and a label on a sliding content object. No facade is
// involved, so the constructor calls OnRegisterScreen itself, after a frame in which the
// components can start.
class CycleableMenuTest : public FramesTest {
protected:
    CycleableMenuTest() {
        // The test's frames advance tweens through this hook; the slide depends on it.
        engine.AddHook(FramePhase::Tweens, "tweens", [] { TweenRunner::Update(Time::Delta(), Time::UnscaledDelta()); });
        object.AddComponent<RectTransform>();
        menu._btnLeft = &object.AddChild("Left").AddComponent<ProjectButton>();
        menu._btnRight = &object.AddChild("Right").AddComponent<ProjectButton>();
        SceneObject& content = object.AddChild("Content");
        menu._content = &content.AddComponent<RectTransform>();
        menu._txtValue = &content.AddComponent<Label>("");
        Frames(1);
        menu.OnRegisterScreen();
    }
    // Tweens are kept by the static runner, so any still running are ended before they can touch
    // the objects of a finished test.
    ~CycleableMenuTest() override { TweenRunner::KillAll(); }
    SceneObject& object = SceneObject::Create("Menu");
    CycleableMenu& menu = object.AddComponent<CycleableMenu>();
};

TEST_F(CycleableMenuTest, ArrowsStopAtTheEndsAndAProgrammaticIndexWraps) {
    std::vector<int> seen;
    menu.Configure(
        5, [&seen](int index) { seen.push_back(index); }, [](int index) { return "Option " + std::to_string(index); },
        {}, 0);
    EXPECT_EQ(menu._txtValue->Text(), "Option 0");
    // Index 0 is the left end, so only the right arrow can be pressed; at index 4 it is the other
    // way round.
    EXPECT_FALSE(menu._btnLeft->_pInteractable());
    EXPECT_TRUE(menu._btnRight->_pInteractable());
    menu.SetIndex(4, false);
    EXPECT_FALSE(menu._btnRight->_pInteractable());
    EXPECT_TRUE(menu._btnLeft->_pInteractable());

    // Five of five wraps to the first, and the new value shows only once the old one has slid out.
    menu.SetIndex(5, true);
    // The index moves at once while the label still shows the old value, so code that reads both
    // in the middle of a slide will see them differ.
    EXPECT_EQ(menu._pIndex(), 0);
    EXPECT_EQ(menu._txtValue->Text(), "Option 4");
    RunSeconds(0.6);
    EXPECT_EQ(menu._txtValue->Text(), "Option 0");
    // Configure reports the starting index too, and the wrapped change is reported as 0, not as
    // the 5 that was asked for.
    EXPECT_EQ(seen, (std::vector<int>{0, 4, 0}));

    LogLines log;
    menu.Configure(0, {}, {}, {}, 0);
    // Fatal, because the next line reads the first error.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("numOptions (0) must be >= 1"), std::string::npos);
    EXPECT_EQ(menu._pNumOptions(), 5) << "a refused count changes nothing";

    // With one option there is nothing to choose, so the arrows are hidden and not merely
    // disabled. Empty callbacks are accepted.
    menu.Configure(1, {}, {}, {}, 0);
    EXPECT_FALSE(menu._btnLeft->Object().IsActiveSelf());
    EXPECT_FALSE(menu._btnRight->Object().IsActiveSelf());
}

TEST_F(CycleableMenuTest, ACopiedTextFollowsItsParentAndBreaksLinesAtBackslashN) {
    SceneObject& parent = SceneObject::Create("Parent");
    // The doubled backslash puts two characters in the text, a backslash and an n. The copy turns
    // them into a real line break.
    auto& parentText = parent.AddComponent<Label>("One\\nTwo");
    SceneObject& child = parent.AddChild("Copy");
    auto& copyText = child.AddComponent<Label>("");
    child.AddComponent<CopyParentText>();
    Frames(1);
    EXPECT_EQ(copyText.Text(), "One\nTwo");
    parentText.SetText("Three");
    // The copy is made during a frame, so a change to the parent does not show before one has run.
    Frames(1);
    EXPECT_EQ(copyText.Text(), "Three");
}

}  // namespace
