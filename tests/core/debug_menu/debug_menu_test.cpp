/*
 * Checks debug pages, their buttons and the manager that shows them as a stack. Page tests work on
 * bare pages, while manager tests build a scene object and step frames by hand. Pages are
 * registered in static lists that exist with or without a manager; the manager builds its main
 * menu from the root list, and pressing a button moves along the navigation stack. A page subclass
 * records its show and hide steps, so the order of calls can be compared as text.
 */
#include "core/debug_menu/vorn_debug_menu.h"
#include "core/debug_menu/vorn_debug_menu_button.h"
#include "core/debug_menu/vorn_debug_menu_manager.h"
#include "platform/scene/scene_object.h"
#include "support/frames.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Page = std::shared_ptr<VornDebugMenu>;

Page MakePage(std::string name) {
    return std::make_shared<VornDebugMenu>(std::move(name));
}

// Writes down its show and hide steps.
struct Watched : VornDebugMenu {
    using VornDebugMenu::VornDebugMenu;
    std::vector<std::string> steps;
    void OnPreShow() override { steps.push_back("pre-show"); }
    // The depth is read inside the call, so this also checks that the page has its place on the
    // stack by the time it is told it is shown.
    void OnShown() override { steps.push_back("shown " + std::to_string(_pDepth())); }
    void OnHidden() override { steps.push_back("hidden"); }
};

TEST(DebugMenuPage, StartsWithABackButtonAndNumbersButtonsForGood) {
    Page page = MakePage("TOOLS");
    ASSERT_EQ(page->_pButtons().size(), 1u);
    const auto& back = *page->_pButtons()[0];
    EXPECT_EQ(back._pButtonId(), "TOOLS_Button_0");
    page->_pOverrideBackButtonText("");
    page->_pButtons()[0]->OnShow();
    EXPECT_EQ(back._pButtonText(), "...") << "an empty override reads as none";
    page->_pOverrideBackButtonText("Back");
    page->_pButtons()[0]->OnShow();
    EXPECT_EQ(back._pButtonText(), "Back");

    auto once = std::make_shared<VornDebugMenuButton>(*page, "Once", [] {});
    // The back button took number 0, so this one takes 1 and the three below take 2, 3 and 4.
    // Adding it twice must not use up a number, or the last id would be 5.
    page->AddButton(once);
    page->AddButton(once);
    for (int i = 0; i < 3; ++i) page->AddButton(std::make_shared<VornDebugMenuButton>(*page, "More", [] {}));
    EXPECT_EQ(page->_pButtons().size(), 5u) << "the same button is held once";
    EXPECT_EQ(page->_pButtons().back()->ToString(), "TOOLS_Button_4 [VornDebugMenuButton]");
    // Removing everything makes a fresh back button, and the counter runs on from 4 to 5 instead
    // of starting over, so an id is not handed out twice on one page.
    page->RemoveAllButtons();
    ASSERT_EQ(page->_pButtons().size(), 1u);
    EXPECT_EQ(page->_pButtons()[0]->_pButtonId(), "TOOLS_Button_5");

    Page other = MakePage("OTHER");
    other->_pGetButtonText([] { return std::string("Other (3)"); });
    // A button made from a page starts with the page's name as its text. The text function is
    // asked only when the button is shown, hence the change after OnShow.
    auto opener = std::make_shared<VornDebugMenuButton>(*page, other);
    page->AddButton(opener);
    EXPECT_EQ(opener->_pButtonText(), "OTHER");
    opener->OnShow();
    EXPECT_EQ(opener->_pButtonText(), "Other (3)");
    EXPECT_EQ(page->FindButtonByNavigateTo(other.get()), opener.get());
    EXPECT_EQ(page->FindButtonByNavigateTo(page.get()), nullptr);
}

// A run with no manager: the registries are the run's, empty as it starts.
class DebugMenuRegistry : public FramesTest {};

TEST_F(DebugMenuRegistry, KeepsPagesInOrderWithoutAManager) {
    // Two separate pages share a name, which shows that removal by name stops at the first match,
    // while registering the same page twice adds it once.
    Page a = MakePage("SAME"), b = MakePage("SAME"), c = MakePage("ROOT");
    VornDebugMenuManager::RegisterRootDebugMenu(c);
    VornDebugMenuManager::RegisterRootDebugMenu(c);
    VornDebugMenuManager::RegisterCoreDebugMenu(a);
    VornDebugMenuManager::RegisterCoreDebugMenu(b);
    VornDebugMenuManager::RegisterCoreDebugMenu(c);
    EXPECT_EQ(VornDebugMenuManager::_pRootMenus().size(), 1u);
    EXPECT_TRUE(VornDebugMenuManager::HasRootDebugMenu("ROOT"));
    EXPECT_FALSE(VornDebugMenuManager::HasRootDebugMenu("root")) << "names are compared exactly";
    VornDebugMenuManager::UnregisterCoreDebugMenu("SAME");
    EXPECT_EQ(VornDebugMenuManager::_pCoreMenus(), (std::vector<Page>{b, c})) << "only the first of that name goes";
    VornDebugMenuManager::UnregisterRootDebugMenu(c);
    VornDebugMenuManager::UnregisterRootDebugMenu(c);
    EXPECT_TRUE(VornDebugMenuManager::_pRootMenus().empty());
    VornDebugMenuManager::NavigateBack();  // no manager: nothing
    a->RefreshButtonRect();                // no manager: nothing
}

class DebugMenuManagerTest : public FramesTest {
protected:
    VornDebugMenuManager& MakeManager() {
        auto& manager = SceneObject::Create("DebugMenu").AddComponent<VornDebugMenuManager>();
        // Set before the first frame, since sizes scale with the height: 1152 is 1.5 times 768, so
        // the text size 27 and the bar width 30 checked below are 18 and 20 before scaling.
        manager._screenSize = {1536, 1152};  // one and a half times the virtual height
        Frames(1);
        return manager;
    }
};

TEST_F(DebugMenuManagerTest, InitialisesOnceAndRefusesASecondManager) {
    Page early = MakePage("EARLY");
    VornDebugMenuManager::RegisterRootDebugMenu(early);
    int heard = 0;
    // Subscribed before the manager is made, because initialisation is over by the time
    // MakeManager returns.
    VornDebugMenuManager::_OnInitialised().Subscribe([&heard] { ++heard; });
    LogLines log;
    VornDebugMenuManager& manager = MakeManager();
    EXPECT_TRUE(VornDebugMenuManager::_pIsInitialised());
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(VornDebugMenuManager::_pRootMenus().front(), early) << "pages registered first stay ahead";
    EXPECT_EQ(VornDebugMenuManager::_pRootMenus().back()->_pName(), "CORE TECH");
    EXPECT_EQ(manager._pScrollBarWidth(), 30);
    EXPECT_EQ(manager._infoTextStyle.size, 27);
    EXPECT_EQ(manager._debugMenuSkin.horizontalSliderHeight, 30);

    // No frame runs before the check, so the refusal happens while the component is being added,
    // and the first manager stays the instance.
    SceneObject::Create("Second").AddComponent<VornDebugMenuManager>();
    EXPECT_EQ(log.errors, (std::vector<std::string>{"[VornDebugMenuManager] Singleton instance already exists"}));
    EXPECT_EQ(VornDebugMenuManager::_pInstance(), &manager);

    manager.OnShow();
    const Page& main = manager._pMainMenu();
    EXPECT_EQ(manager._pNavigationStack(), (std::vector<Page>{main}));
    ASSERT_EQ(main->_pButtons().size(), 3u) << "back, EARLY and CORE TECH";
    EXPECT_EQ(main->_pButtons()[1]->_pNavigateToOnPress(), early);
    main->_pButtons()[1]->Press();
    EXPECT_TRUE(early->_pIsShowing());
    early->_pButtons()[0]->Press();  // its back button
    EXPECT_FALSE(early->_pIsShowing());
    manager.ExitAllMenus();
    EXPECT_FALSE(manager._pIsShowing());

    // The object is gone only after a frame has run, so the instance is checked after Frames(1).
    manager.Object().Destroy();
    Frames(1);
    EXPECT_EQ(VornDebugMenuManager::_pInstance(), nullptr);
    EXPECT_TRUE(VornDebugMenuManager::_pIsInitialised()) << "the flag and the registries stay";
}

TEST_F(DebugMenuManagerTest, NavigationShowsAndHidesInStackOrder) {
    VornDebugMenuManager& manager = MakeManager();
    auto a = std::make_shared<Watched>("A"), b = std::make_shared<Watched>("B");
    // The stack becomes A, B, A. Both visits to A report depth 0, as the depth is looked up from
    // the bottom.
    manager.NavigateTo(a);
    manager.NavigateTo(b);
    manager.NavigateTo(a);
    EXPECT_TRUE(a->_pIsShowing() && b->_pIsShowing()) << "pages below the top stay showing";
    EXPECT_EQ(a->steps, (std::vector<std::string>{"pre-show", "shown 0", "pre-show", "shown 0"}))
        << "a page on the stack twice takes the depth of its first place";
    // Cleared so that the next comparison holds only what leaving the page adds.
    a->steps.clear();
    manager.NavigateToPrevious();
    EXPECT_EQ(a->steps, (std::vector<std::string>{"hidden"}));
    EXPECT_EQ(b->steps.back(), "shown 1") << "the new top is shown again";
    // Being hidden resets the depth to -1, even though A's first entry is still at the bottom of
    // the stack.
    EXPECT_EQ(a->_pDepth(), -1);
}

TEST_F(DebugMenuManagerTest, LaysOutButtonsAndInfoText) {
    VornDebugMenuManager& manager = MakeManager();
    // A made-up measure, half the text size per character, keeps the expected widths independent
    // of any font.
    manager._measureText = [](std::string_view text, const TextStyle& style) {
        return Vector2(float(text.size()) * style.size / 2, style.size);
    };
    // The button area is the lower half: 1536 x 576 pixels.
    EXPECT_FLOAT_EQ(manager.GetButtonWidth(nullptr), (1536 - 5 * 7) / 6.0f);
    EXPECT_FLOAT_EQ(manager.GetButtonHeight(nullptr), (576 - 5 * 5) / 4.0f);
    // With six columns, index 7 is column 1 of row 1, so each coordinate is the outer gap plus one
    // cell and one more gap: x is about 260.17 and y is 147.75.
    const Rect cell = manager.GetButtonPosition(7, nullptr);
    EXPECT_FLOAT_EQ(cell.x, 5 + (manager.GetButtonWidth(nullptr) + 5));
    EXPECT_FLOAT_EQ(cell.y, 5 + (manager.GetButtonHeight(nullptr) + 5));

    auto page = std::make_shared<Watched>("TEXT");
    page->_pIsSingleColumn(true);
    EXPECT_FLOAT_EQ(manager.GetButtonWidth(page.get()), 1536 - 10);
    EXPECT_FLOAT_EQ(manager.GetButtonHeight(page.get()), manager.GetButtonHeight(nullptr));
    int reads = 0;
    // Passing true also adds a refresh button, which is why the page then has two buttons.
    page->AddInfoTextFunction([&reads] { return "read " + std::to_string(++reads); }, true);
    ASSERT_EQ(page->_pButtons().size(), 2u);
    manager.NavigateTo(page);
    EXPECT_EQ(page->_pDebugText(), "read 1");
    // "read 1" has 6 characters, so it measures 6 * 13.5 = 81, and one pixel is added.
    EXPECT_FLOAT_EQ(page->_pTextContentRect().width, 6 * 27 / 2.0f + 1);
    // Two rows of 137.75 with one gap of 5 between them make 280.5.
    EXPECT_FLOAT_EQ(page->_pButtonRect().height, 2 * manager.GetButtonHeight(page.get()) + 5);
    page->_pInfoText("one-off");
    EXPECT_EQ(page->_pDebugText(), "one-off");
    page->_pButtons()[1]->Press();  // "Refresh Info", then the page's refresh
    EXPECT_EQ(page->_pDebugText(), "read 3");
}

}  // namespace
