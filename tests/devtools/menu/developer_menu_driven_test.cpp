// The developer menu in the running game, through the driver: F12 opens it only with the switch, its buttons are
// pressed where they are drawn, and the log popup comes up over the game.
#include "app/drive/driver.h"
#include "content/profile/controller_player_profile.h"
#include "core/debug_menu/vorn_debug_menu_manager.h"
#include "devtools/scene_browser/vorn_debug_menu_scene_hierarchy.h"
#include "devtools/scene_browser/vorn_debug_menu_system_object.h"
#include "platform/base/json.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/rect_transform.h"
#include "support/temp_folder.h"
#include "ui/buttons/project_button.h"
#include "ui/input/canvas_ui_input_blocker.h"
#include "ui/theme/parts.h"

#include <gtest/gtest.h>

namespace {

// Runs the whole game through the driver's text commands and reads the result from its JSON state.
// Start must come first in a test, since the other helpers use the driver it creates.
class DeveloperMenu : public ::testing::Test {
protected:
    void Start(bool dev) {
        // The fresh folder, fixed seed and fixed clock give every run the same starting point.
        AppOptions options;
        options.data = folder.Path();
        options.seed = 5;
        options.clock = DateTime::ParseIso("2027-03-01T12:00:00Z");
        options.dev = dev;
        driver = std::make_unique<Driver>(options);
        ASSERT_TRUE(driver->Ready()) << driver->Error();
        Do("run 2");
    }
    JsonPtr Do(const std::string& command) {
        JsonPtr answer = Json::Parse(driver->Command(command));
        // A reply that does not parse leaves answer null, which the check catches before reading
        // "ok". The state is requested only when the check fails, because the streamed message is
        // not evaluated otherwise.
        EXPECT_TRUE(answer && answer->Get("ok")->Bool()) << command << ": " << driver->Command("state");
        return answer;
    }
    // With the switch on, the state has a "devmenu" entry even while the menu is closed, and its
    // page list is then empty. With the switch off the entry is missing, so Pages and Press must
    // not be used there.
    JsonPtr Menu() { return Do("state")->Get("devmenu"); }
    std::vector<std::string> Pages() {
        std::vector<std::string> pages;
        // The named pointer keeps the parsed tree alive for the whole loop; temporaries in a
        // range-for's initialiser can be gone before the first pass.
        const JsonPtr menu = Menu();
        for (const JsonPtr& page : menu->Get("pages")->Elements()) pages.push_back(page->String());
        return pages;
    }
    // Clicks the button with that label on the menu's top page, where it is drawn.
    void Press(const std::string& label) {
        // Positions are read anew for every press, because the previous press may have changed the
        // page.
        const JsonPtr menu = Menu();
        for (const JsonPtr& button : menu->Get("buttons")->Elements())
            if (button->Get("label")->String() == label) {
                Do("down " + std::to_string(button->Get("x")->Int()) + " " + std::to_string(button->Get("y")->Int()));
                Do("up");
                // Only the first button with the label is pressed. After that the positions in
                // this snapshot may be out of date.
                return;
            }
        ADD_FAILURE() << "no button " << label << " on " << driver->Command("state");
    }
    // Answers the log popup's messages of the start with OK.
    void DismissPopups() {
        // The state is read again in each round, since closing one message can bring up the next.
        // The limit of ten keeps a steady flow of messages from holding the test here.
        for (int i = 0; i < 10; ++i) {
            const JsonPtr state = Do("state");
            const JsonPtr popup = state->Get("logpopup");
            if (!popup) return;
            for (const JsonPtr& button : popup->Get("buttons")->Elements())
                if (button->Get("label")->String() == "OK") {
                    Do("down " + std::to_string(button->Get("x")->Int()) + " " +
                       std::to_string(button->Get("y")->Int()));
                    Do("up");
                }
        }
    }
    TempFolder folder;
    std::unique_ptr<Driver> driver;
};

TEST_F(DeveloperMenu, HoldingF12OpensItAndItsButtonsWalkThePages) {
    Start(true);
    DismissPopups();
    Do("key F12 0.5");
    EXPECT_TRUE(Pages().empty()) << "a short press opens nothing";
    // The hold time that opens the menu lies between the 0.5 tried above and this 1.1.
    Do("key F12 1.1");
    EXPECT_EQ(Pages(), std::vector<std::string>{"MAIN DEBUG MENU"});
    EXPECT_TRUE(CanvasUiInputBlocker::_pIsInputBlocked()) << "the game takes no input while the menu shows";
    Press("CORE TECH");
    EXPECT_EQ(Pages(), (std::vector<std::string>{"MAIN DEBUG MENU", "CORE TECH"}));
    Press("SCENE HIERARCHY");
    ASSERT_EQ(Pages().back(), "SCENE HIERARCHY");
    // The first of the top-level objects in name order: the page holds more than fit in the window.
    Press("AppOpenCloseEvents");
    EXPECT_EQ(Pages().back(), "SCENE HIERARCHY: /AppOpenCloseEvents") << "the title names the object looked at";
    Press("^");
    EXPECT_EQ(Pages().back(), "SCENE HIERARCHY");
    // Looking into an object and going back up has left no additional page behind, so three
    // presses are enough for the main, CORE TECH and SCENE HIERARCHY pages.
    Press("...");
    Press("...");
    Press("...");
    EXPECT_TRUE(Pages().empty()) << "the last back button closes the menu";
    EXPECT_FALSE(CanvasUiInputBlocker::_pIsInputBlocked());
}

TEST_F(DeveloperMenu, TheComponentPageListsADescribedComponentsMembersAndShowsTheirValues) {
    Start(true);
    DismissPopups();
    // A small tree built here gives known paths and values, independent of what the game's own
    // scene holds.
    SceneObject& board = SceneObject::Create("Board");
    board.AddComponent<RectTransform>();
    board.AddComponent<Canvas>();
    theme::Node panel = theme::Node(board).Child("Panel");
    ProjectButton& play = theme::Button(panel, "Play", theme::kLeaf, {.text = "Play", .id = "BOARD_PLAY"});
    Do("devmenu");
    // The page is opened with the board as its root, so its first buttons are the board's children
    // rather than the scene's top-level objects.
    VornDebugMenuManager::_pInstance()->NavigateTo(
        std::make_shared<VornDebugMenu_SceneHierarchy>("SCENE HIERARCHY", &board));
    // The new page has to be drawn before its buttons have positions to press.
    Do("run 0.1");
    Press("Panel");
    Press("Play");
    EXPECT_EQ(Pages().back(), "SCENE HIERARCHY: /Board/Panel/Play");
    Press("# ProjectButton");
    EXPECT_EQ(Pages().back(), "/Board/Panel/Play/ProjectButton (ProjectButton)");
    // The page object is kept because choosing a member changes this same page: its info text then
    // gives the member's value, and "<--" returns to the member list.
    const auto page = std::dynamic_pointer_cast<VornDebugMenu_SystemObject>(
        VornDebugMenuManager::_pInstance()->_pNavigationStack().back());
    ASSERT_TRUE(page);
    EXPECT_NE(page->GetInfoText().find("Object: Board/Panel/Play"), std::string::npos) << page->GetInfoText();
    std::vector<std::string> labels;
    const JsonPtr members = Menu();
    for (const JsonPtr& button : members->Get("buttons")->Elements()) labels.push_back(button->Get("label")->String());
    for (const char* member : {"_id", "_isDeviceBackButtonHandler", "_pInteractable"})
        EXPECT_NE(std::find(labels.begin(), labels.end(), member), labels.end()) << member;

    // A field, then a value behind an accessor, each read as it is now.
    Press("_id");
    EXPECT_EQ(Pages().back(), "/Board/Panel/Play/ProjectButton._id (string)");
    EXPECT_EQ(page->GetInfoText(), "BOARD_PLAY");
    Press("<--");
    // The value changes after the page was opened, so reading "False" shows that it is fetched
    // when the member is looked at, not when the page was built.
    play._pInteractable(false);
    Press("_pInteractable");
    EXPECT_EQ(page->GetInfoText(), "False");
    Press("<--");

    // A component nobody described shows what every component has, and no members.
    Press("...");
    Press("# RectTransform");
    EXPECT_NE(page->GetInfoText().find("Running: True"), std::string::npos) << page->GetInfoText();
    const JsonPtr plain = Menu();
    for (const JsonPtr& button : plain->Get("buttons")->Elements()) {
        const std::string label = button->Get("label")->String();
        EXPECT_TRUE(label == "..." || label == "Refresh Info") << "no member buttons: " << label;
    }
    // The test made this tree, so it removes it while the game is still running.
    board.Destroy();
}

TEST_F(DeveloperMenu, TheTestErrorComesUpInThePopup) {
    Start(true);
    DismissPopups();
    Do("devmenu DEBUG LOG POPUP");
    Press("TEST");
    // The repeat check runs on a worker thread: the popup follows once it has answered, and other messages may
    // come first.
    JsonPtr popup;
    // The wait is limited to 400 steps of 0.02, or 8 seconds of game time. Any other message found
    // on the way is dismissed so that the next one can appear.
    for (int i = 0; i < 400; ++i) {
        Do("run 0.02");
        const JsonPtr state = Do("state");
        popup = state->Get("logpopup");
        if (popup && popup->Get("condition")->String() == "TEST") break;
        if (popup) DismissPopups();
    }
    // The loop can also run out with no popup or with another message showing; this check and the
    // next one catch those two cases.
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Get("condition")->String(), "TEST");
    EXPECT_EQ(popup->Get("badge")->String(), "ERROR");
}

TEST_F(DeveloperMenu, WithoutTheSwitchNothingOpensAndDebugFlagsReadOff) {
    Start(false);
    // The key is held longer than the 1.1 that opens the menu when the switch is on, so the switch
    // alone explains the missing menu.
    Do("key F12 1.5");
    EXPECT_FALSE(Do("state")->Get("devmenu"));
    // This goes to the driver directly because Do would fail the test on a refused command, and a
    // refusal is what is expected.
    EXPECT_FALSE(Json::Parse(driver->Command("devmenu"))->Get("ok")->Bool());
    // The flag is set on purpose: it must still read false while the switch is off.
    ControllerPlayerProfile::_pDebugAiDisabled(true);
    EXPECT_FALSE(ControllerPlayerProfile::_pDebugAiDisabled());
}

}  // namespace
