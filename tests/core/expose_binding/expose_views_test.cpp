/*
 * Checks two ways to show and edit exposed members: an immediate-mode GUI redrawn on each pass,
 * and a reusable screen row made of widgets. The GUI tests go through ScriptedGui, which feeds
 * prepared clicks and typing into one pass and records what was drawn. Typed text is held between
 * passes and stored when the keyboard focus changes, so those tests run several passes in order.
 * The row test gathers nodes from a walk, binds a row to one and then another, and raises widget
 * events by hand.
 */
#include "core/expose/expose_immediate_gui.h"
#include "core/expose/expose_screen_entry_ui.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/text_field.h"
#include "platform/widgets/toggle.h"
#include "support/frames.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct Inner {
    int _depth = 2;
    static void Describe(TypeBuilder<Inner>& type) {
        type.Field("_depth", &Inner::_depth).Attribute(ExposeAttribute());
    }
};

// The walk meets _speed, _fast and _inner._depth in that order. _speed is therefore text field 0
// and _depth text field 1 when expanded, and the row test's nodes follow the same order.
struct Tuning {
    int _speed = 5;
    bool _fast = false;
    Inner _inner;
    static void Describe(TypeBuilder<Tuning>& type) {
        type.Field("_speed", &Tuning::_speed).Attribute(ExposeAttribute());
        type.Field("_fast", &Tuning::_fast).Attribute(ExposeAttribute());
        type.Field("_inner", &Tuning::_inner).Attribute(ExposeAttribute());
    }
};

// A GUI pass that answers what the test types and clicks, and writes down what it drew.
struct ScriptedGui : ExposeImmediateGui::IImmediateGui {
    std::map<std::string, bool> clicks;  // label: the toggle's state after the click
    std::map<int, std::string> typing;   // text-field index in the pass: what it returns
    int focus = 0;
    int fieldIndex = 0;
    std::vector<std::string> drawn;
    // Draws the state it was given and then returns the scripted one, so a click shows in the
    // drawn mark one pass later.
    bool Toggle(bool state, std::string_view label) override {
        drawn.push_back(std::string(label) + (state ? " [x]" : " [ ]"));
        auto click = clicks.find(std::string(label));
        return click == clicks.end() ? state : click->second;
    }
    void Label(std::string_view text) override { drawn.emplace_back(text); }
    std::string TextField(std::string_view text) override {
        drawn.push_back("field " + std::string(text));
        // The index goes up for each text field whether or not typing is scripted for it, which
        // keeps the keys of typing in step with drawing order.
        auto typed = typing.find(fieldIndex++);
        return typed == typing.end() ? std::string(text) : typed->second;
    }
    int KeyboardControlId() const override { return focus; }
    // Runs one frame. The scripted input is cleared at the end and so acts once, while drawn is
    // kept for the test to read. Passing no handler leaves the choice to the global one.
    void Pass(Tuning& tuning, ExposeImmediateGui::ImmediateGuiBuilderEventHandlerBase* handler = nullptr) {
        drawn.clear();
        fieldIndex = 0;
        ExposeImmediateGui::BuildObjectUI<ExposeAttribute>(*this, "Tuning", Boxed::Ref(tuning), handler);
        typing.clear();
        clicks.clear();
    }
};

TEST(ExposeImmediateGui, EditsAreStoredWhenTheFocusMovesAndOnlyOneAtATime) {
    Tuning tuning;
    ScriptedGui gui;
    gui.Pass(tuning);  // the first pass takes note of the focus
    // Text arrives in two fields during one pass. _speed is drawn first and takes the edit, so
    // "12" becomes the pending text and "99" for _depth is lost.
    gui.typing = {{0, "12"}, {1, "99"}};
    gui.Pass(tuning);
    EXPECT_EQ(tuning._speed, 5) << "not stored while the field holds the focus";
    EXPECT_EQ(ExposeImmediateGui::_pKeyboardInputString(), "12");
    // The change of focus id is what ends the edit and stores the pending text.
    gui.focus = 1;
    gui.Pass(tuning);
    EXPECT_EQ(tuning._speed, 12);
    EXPECT_EQ(tuning._inner._depth, 2) << "typing into a second field during an edit is ignored";
    EXPECT_FALSE(ExposeImmediateGui::_pKeyboardInputString());

    gui.typing = {{0, "fast"}};
    gui.Pass(tuning);
    gui.focus = 2;
    gui.Pass(tuning);
    EXPECT_EQ(tuning._speed, 12) << "text that is not a number is dropped";
    EXPECT_FALSE(ExposeImmediateGui::_pKeyboardInputString());

    // A toggle has no pending state: the click is stored in the pass that receives it.
    gui.clicks = {{"Tuning._fast", true}};
    gui.Pass(tuning);
    EXPECT_TRUE(tuning._fast);
    // _fast is drawn as [ ] although it is now true, because it was drawn before the click was
    // answered.
    EXPECT_EQ(gui.drawn, (std::vector<std::string>{"Tuning._speed", "field 12", "Tuning._fast [ ]", "EXPAND _inner [x]",
                                                   "Tuning._inner._depth", "field 2"}))
        << "the global handler expands everything";
}

TEST(ExposeImmediateGui, ACustomHandlerRemembersWhatIsExpanded) {
    Tuning tuning;
    ScriptedGui gui;
    // Starts with everything folded and must be the same object in each pass, since it holds the
    // set of unfolded names.
    ExposeImmediateGui::ImmediateGuiBuilderEventHandlerCustom expanded;
    gui.Pass(tuning, &expanded);
    EXPECT_EQ(gui.drawn.back(), "EXPAND _inner [ ]");
    gui.clicks = {{"EXPAND _inner", true}};
    gui.Pass(tuning, &expanded);
    EXPECT_EQ(gui.drawn.back(), "field 2") << "expanded in the pass that switched it on";
    // The entry is the path inside the object, without the root name "Tuning".
    EXPECT_EQ(expanded._pWantBuildChildren(), (std::set<std::string>{"_inner"}));
    gui.clicks = {{"EXPAND _inner", false}};
    gui.Pass(tuning, &expanded);
    EXPECT_TRUE(expanded._pWantBuildChildren().empty());
}

class ExposeRows : public FramesTest {};

TEST_F(ExposeRows, ARowEditsItsMemberAndIsLeftBlankWhenReleased) {
    Tuning tuning;
    std::vector<std::shared_ptr<ExposeUI::ObjectData>> nodes;
    ExposeUI::BuilderEvents events;
    events._pOnValueField = [&nodes](const std::string&, const ExposeUI::ObjectData& node) {
        // The node is copied so that it outlives the walk. The copy still reads and writes tuning,
        // which therefore has to outlive the nodes.
        nodes.push_back(std::make_shared<ExposeUI::ObjectData>(node));
    };
    ExposeUI::BuildObjectUI<ExposeAttribute>("Tuning", Boxed::Ref(tuning), events);
    ASSERT_EQ(nodes.size(), 3u);

    auto& row = SceneObject::Create("Row");
    auto& entry = row.AddComponent<ExposeScreenEntryUI>();
    // The row's widgets are wired by hand and must be in place before Initialise uses them.
    entry._name = &row.AddChild("Name").AddComponent<Label>("");
    auto& input = row.AddChild("Input");
    entry._input = &input.AddComponent<TextField>(&input.AddChild("Text").AddComponent<Label>(""), nullptr, nullptr);
    entry._toggle = &row.AddChild("Toggle").AddComponent<Toggle>();

    entry.Initialise("Tuning", *nodes[0]);
    EXPECT_EQ(entry._name->Text(), "Tuning._speed");
    EXPECT_EQ(entry._input->Text(), "5");
    EXPECT_FALSE(entry._toggle->Object().IsActiveSelf());
    entry._input->_OnEndEdit.Raise("8");
    EXPECT_EQ(tuning._speed, 8);
    // "eight" does not parse as an int, so the 8 stored just before stays.
    entry._input->_OnEndEdit.Raise("eight");
    EXPECT_EQ(tuning._speed, 8);

    // Binding the same row to a bool without releasing it first swaps the visible widget from text
    // field to toggle.
    entry.Initialise("Tuning", *nodes[1]);
    EXPECT_TRUE(entry._toggle->Object().IsActiveSelf());
    EXPECT_FALSE(entry._input->Object().IsActiveSelf());
    entry._toggle->SetIsOn(true);
    EXPECT_TRUE(tuning._fast);
    // The field is hidden but can still raise its event, which shows whether its old listener is
    // attached.
    entry._input->_OnEndEdit.Raise("3");
    EXPECT_EQ(tuning._speed, 8) << "the earlier member's listener went";

    entry.Uninitialise();
    EXPECT_EQ(entry._name->Text(), "");
    // Releasing switches the toggle off. With the listener still attached, that would write false
    // into _fast.
    EXPECT_FALSE(entry._toggle->IsOn());
    EXPECT_TRUE(tuning._fast) << "releasing a row writes nothing";
}

}  // namespace
