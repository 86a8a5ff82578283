// Drawing developer pages through a GUI that records what it is asked to draw and presses where it is told.
#include "core/debug_menu/expose_debug_menu.h"
#include "core/debug_menu/vorn_debug_menu_manager.h"
#include "platform/scene/scene_object.h"
#include "support/frames.h"

#include <gtest/gtest.h>

namespace {

using Page = std::shared_ptr<VornDebugMenu>;

// Presses the cell of one index in the next pass, and counts the cells drawn.
struct RecordingGui : IDebugMenuGui, ExposeImmediateGui::IImmediateGui {
    // Index, from 0, of the enabled button to report as pressed; -1 matches none.
    int pressCell = -1;
    int cells = 0, empty = 0;
    std::vector<std::string> labels;
    void Label(const Rect&, std::string_view text, const TextStyle&) override { labels.emplace_back(text); }
    bool Button(const Rect&, bool enabled) override {
        // A disabled button is a blank grid cell: it is counted apart, takes no index and cannot
        // be pressed.
        if (!enabled) return ++empty, false;
        // The count from before the increment is compared, so pressCell 1 presses the second
        // enabled button.
        return cells++ == pressCell;
    }
    void ButtonText(const Rect&, std::string_view text, const TextStyle&) override { labels.emplace_back(text); }
    void BeginScrollView(const Rect&, const Rect&, Vector2&) override {}
    void EndScrollView() override {}
    // Fields are drawn through this same object, so their labels land in the same list as the
    // menu's.
    ExposeImmediateGui::IImmediateGui& FieldGui() override { return *this; }
    // Toggle and TextField return what they were given, so drawing a field never edits it.
    bool Toggle(bool state, std::string_view) override { return state; }
    void Label(std::string_view text) override { labels.emplace_back(text); }
    std::string TextField(std::string_view text) override { return std::string(text); }
    int KeyboardControlId() const override { return 0; }
    // The current pass is this one, as the developer tools' pass is theirs.
    struct Pass {
        // Puts the previous GUI back on destruction, so passes can nest and the holder is not left
        // pointing at a dead one. Declare the GUI before its Pass.
        explicit Pass(RecordingGui& gui) : previous(CurrentHolder()) { CurrentHolder() = &gui; }
        ~Pass() { CurrentHolder() = previous; }
        IDebugMenuGui* previous;
    };
    using IDebugMenuGui::CurrentHolder;
};

class DebugMenuDrawing : public FramesTest {
protected:
    // Creates the manager on first use, which lets a test work with a page while there is none.
    // The frame lets the new component start before it is used.
    VornDebugMenuManager& Manager() {
        if (!manager) {
            manager = &SceneObject::Create("DebugMenu").AddComponent<VornDebugMenuManager>();
            Frames(1);
        }
        return *manager;
    }
    // Not owned: the component belongs to its scene object.
    VornDebugMenuManager* manager = nullptr;
};

TEST_F(DebugMenuDrawing, APressThatRebuildsThePageStopsThatPassSafely) {
    VornDebugMenuManager& menu = Manager();
    Page page = std::make_shared<VornDebugMenu>("REBUILT");
    // The button's action captures a plain pointer; a shared one would make the page own itself
    // through its button and never be freed.
    VornDebugMenu* raw = page.get();
    int presses = 0;
    page->AddButton(std::make_shared<VornDebugMenuButton>(*page, "Rebuild", [raw, &presses] {
        ++presses;
        raw->RemoveAllButtons();
        raw->AddButton(std::make_shared<VornDebugMenuButton>(*raw, "Fresh", [] {}));
    }));
    page->AddButton(std::make_shared<VornDebugMenuButton>(*page, "After", [] {}));
    menu.NavigateTo(page);
    RecordingGui gui;
    // The page has a button of its own at index 0, so index 1 is "Rebuild". Its action removes the
    // very buttons being drawn, so the pass has to stop there and "After" is not reached.
    gui.pressCell = 1;
    page->OnImmediateGui(gui);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(gui.cells, 2) << "the buttons after the press wait for the next pass";
    EXPECT_EQ(page->_pButtons().size(), 2u);
    RecordingGui next;
    page->OnImmediateGui(next);
    EXPECT_EQ(next.cells, 2);
    // The two enabled buttons are the page's own and "Fresh"; every other cell of the grid is
    // drawn disabled.
    EXPECT_EQ(next.empty, menu._buttonColoumns * menu._buttonRows - 2) << "the empty cells fill the grid";
    EXPECT_EQ(next.labels.front(), "REBUILT");
}

TEST_F(DebugMenuDrawing, BackFromTheRootAndRefreshWithoutAManagerAreHarmless) {
    Page page = std::make_shared<VornDebugMenu>("ALONE");
    page->AddInfoTextFunction([] { return std::string("text"); }, false);
    page->RefreshText();
    EXPECT_EQ(page->_pDebugText(), "text") << "the text is read; its size waits for a manager";
    VornDebugMenuManager& menu = Manager();
    menu.NavigateTo(page);
    menu.NavigateToPrevious();
    // Nothing is left to go back to by now, and the call must simply leave the menu hidden.
    menu.NavigateToPrevious();
    EXPECT_FALSE(menu._pIsShowing());
}

struct Slotted {
    int speed = 1;
    std::string title = "t";
    static void Describe(TypeBuilder<Slotted>& type) {
        // The field names given here end the store keys and the labels: "speed" appears as
        // lvl_2_speed and as Plain.speed.
        type.Name("Slotted");
        type.Field("speed", &Slotted::speed).Attribute(ExposeAttribute()).Attribute(ExposePrefs::Attribute());
        type.Field("title", &Slotted::title).Attribute(ExposeAttribute()).Attribute(ExposePrefs::Attribute());
    }
};

TEST_F(DebugMenuDrawing, ExposedPagesKeepARestorePointAndNumberedSlots) {
    SettingsStore store;
    Slotted object;
    // Boxes a reference, not a copy, so applying a slot shows in object, which must outlive the
    // pages.
    auto get = [&object] { return Boxed::Ref(object); };
    // These must be stored before the page is built, because its constructor looks up the last
    // slot, 2, and applies it. A key is made of the prefix, the slot number and the field name.
    store.SetString("lvl_2_speed", "7");
    store.SetString("EXDM_lvl_SLOT", "2");
    ExposeDebugMenu<ExposeAttribute> page("LEVELS", "Levels", get, "lvl", 3, &store);
    // Slot 0 is the restore point. It has to be saved before slot 2 is applied, or it would hold 7
    // instead of 1.
    EXPECT_EQ(store.GetString("lvl_0_speed"), "1") << "the restore point holds the values before the last slot";
    EXPECT_EQ(object.speed, 7) << "the slot last used is applied";
    std::vector<std::string> labels;
    for (const auto& button : page._pButtons()) labels.push_back(button->_pButtonText().value_or(""));
    EXPECT_EQ(labels, (std::vector<std::string>{"", "Restore", "Slot 1", "Slot 2", "Slot 3"}));

    // Index 4 is "Slot 3", after the untitled button, "Restore" and two slots. Pressing it leads
    // to a page of its own.
    auto slot3 = page._pButtons()[4]->_pNavigateToOnPress();
    ASSERT_TRUE(slot3);
    object.speed = 9;
    slot3->_pButtons()[2]->Press();  // SAVE
    EXPECT_EQ(store.GetString("lvl_3_speed"), "9");
    EXPECT_EQ(store.GetString("EXDM_lvl_SLOT"), "3");
    // Restoring applies slot 0, taking speed from 9 back to 1, and records 0 as the slot last
    // used.
    page._pButtons()[1]->Press();  // Restore
    EXPECT_EQ(object.speed, 1);
    EXPECT_EQ(store.GetString("EXDM_lvl_SLOT"), "0");

    SettingsStore untouched;
    // Without a prefix the slot count of 3 has no effect: there are no slot or restore buttons,
    // and nothing is written to the store.
    ExposeDebugMenu<ExposeAttribute> plain("PLAIN", "Plain", get, std::nullopt, 3, &untouched);
    EXPECT_EQ(plain._pButtons().size(), 1u);
    EXPECT_TRUE(untouched.Keys().empty());

    RecordingGui gui;
    // InfoAreaFunction is not handed a GUI and draws through the current one, so this has to be in
    // place before the call.
    RecordingGui::Pass pass(gui);
    plain.InfoAreaFunction({}, {});
    EXPECT_NE(std::find(gui.labels.begin(), gui.labels.end(), "Plain.speed"), gui.labels.end());
    ExposeDebugMenu<ExposeAttribute> none("NONE", "None", [] { return Boxed(); });
    // Labels from the page above would otherwise hide whether this one drew anything.
    gui.labels.clear();
    none.InfoAreaFunction({}, {});
    EXPECT_TRUE(gui.labels.empty()) << "a getter that gives none draws nothing";
}

}  // namespace
