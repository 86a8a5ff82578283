// The developer menu in the running game, through the driver: F12 opens it only with the switch, its buttons are
// pressed where they are drawn, and the log popup comes up over the game.
#include "app/drive/driver.h"
#include "content/profile/controller_player_profile.h"
#include "platform/base/json.h"
#include "support/temp_folder.h"
#include "ui/input/canvas_ui_input_blocker.h"

#include <gtest/gtest.h>

namespace {

class DeveloperMenu : public ::testing::Test {
protected:
    void Start(bool dev) {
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
        EXPECT_TRUE(answer && answer->Get("ok")->Bool()) << command << ": " << driver->Command("state");
        return answer;
    }
    JsonPtr Menu() { return Do("state")->Get("devmenu"); }
    std::vector<std::string> Pages() {
        std::vector<std::string> pages;
        const JsonPtr menu = Menu();
        for (const JsonPtr& page : menu->Get("pages")->Elements()) pages.push_back(page->String());
        return pages;
    }
    // Clicks the button with that label on the menu's top page, where it is drawn.
    void Press(const std::string& label) {
        const JsonPtr menu = Menu();
        for (const JsonPtr& button : menu->Get("buttons")->Elements())
            if (button->Get("label")->String() == label) {
                Do("down " + std::to_string(button->Get("x")->Int()) + " " + std::to_string(button->Get("y")->Int()));
                Do("up");
                return;
            }
        ADD_FAILURE() << "no button " << label << " on " << driver->Command("state");
    }
    // Answers the log popup's messages of the start with OK.
    void DismissPopups() {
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
    Do("key F12 1.1");
    EXPECT_EQ(Pages(), std::vector<std::string>{"MAIN DEBUG MENU"});
    EXPECT_TRUE(CanvasUiInputBlocker::_pIsInputBlocked()) << "the game takes no input while the menu shows";
    Press("CORE TECH");
    EXPECT_EQ(Pages(), (std::vector<std::string>{"MAIN DEBUG MENU", "CORE TECH"}));
    Press("SCENE HIERARCHY");
    ASSERT_EQ(Pages().back(), "SCENE HIERARCHY");
    Press("UI");
    EXPECT_EQ(Pages().back(), "SCENE HIERARCHY: /UI") << "the title names the object looked at";
    Press("^");
    EXPECT_EQ(Pages().back(), "SCENE HIERARCHY");
    Press("...");
    Press("...");
    Press("...");
    EXPECT_TRUE(Pages().empty()) << "the last back button closes the menu";
    EXPECT_FALSE(CanvasUiInputBlocker::_pIsInputBlocked());
}

TEST_F(DeveloperMenu, TheTestErrorComesUpInThePopup) {
    Start(true);
    DismissPopups();
    Do("devmenu DEBUG LOG POPUP");
    Press("TEST");
    // The repeat check runs on a worker thread: the popup follows once it has answered, and other messages may
    // come first.
    JsonPtr popup;
    for (int i = 0; i < 400; ++i) {
        Do("run 0.02");
        const JsonPtr state = Do("state");
        popup = state->Get("logpopup");
        if (popup && popup->Get("condition")->String() == "TEST") break;
        if (popup) DismissPopups();
    }
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Get("condition")->String(), "TEST");
    EXPECT_EQ(popup->Get("badge")->String(), "ERROR");
}

TEST_F(DeveloperMenu, WithoutTheSwitchNothingOpensAndDebugFlagsReadOff) {
    Start(false);
    Do("key F12 1.5");
    EXPECT_FALSE(Do("state")->Get("devmenu"));
    EXPECT_FALSE(Json::Parse(driver->Command("devmenu"))->Get("ok")->Bool());
    ControllerPlayerProfile::_pDebugAiDisabled(true);
    EXPECT_FALSE(ControllerPlayerProfile::_pDebugAiDisabled());
}

}  // namespace
