// The tutorial inside the whole game: it takes part in start-up, the game flow waits for it, and a lesson that runs
// on the player set-up screen holds every button it does not point at until it ends.
#include "app/drive/driver.h"
#include "flow/player_setup/screen_player_setup.h"
#include "platform/base/json.h"
#include "support/player_at_home.h"
#include "support/temp_folder.h"
#include "tutorial/controller/controller_ftue.h"
#include "ui/buttons/project_button.h"

#include <gtest/gtest.h>

namespace {

class HomeLesson : public FtueModuleBase {
public:
    eModuleType _pModuleType() const override { return eModuleType::HOMESCREEN; }
    std::string _pDescription() const override { return "Home Screen"; }
    bool CanStart() override {
        ScreenPlayerSetup* setup = ScreenPlayerSetup::_pInstance();
        return setup && setup->_pIsShowing();
    }
    static inline bool done = false;

protected:
    Routine Module() override { return Run(this); }
    static Routine Run(HomeLesson* lesson) {
        ProjectButton::DisableAllButtonsExcept(std::vector<std::string>{"SETTINGS"});
        co_await Until([] { return done; });
        lesson->Finish();
    }
};

class FtueStartupTest : public ::testing::Test {
protected:
    void Boot() {
        options.data = folder.Path();
        options.width = 540;
        options.height = 960;
        driver = std::make_unique<Driver>(options);
        ASSERT_TRUE(driver->Ready()) << driver->Error();
        ASSERT_EQ(driver->Command("until ScreenPlayerSetup 10"), R"({"ok":true})") << driver->Command("state");
        driver->RunSeconds(0.5);
    }
    bool Tap(const std::string& id) { return Json::Parse(driver->Command("tap " + id))->Get("ok")->Bool(); }

    TempFolder folder;
    AppOptions options;
    std::unique_ptr<Driver> driver;
};

TEST_F(FtueStartupTest, TheGameStartsTheTutorialAndALessonHoldsTheButtonsItDoesNotPointAt) {
    ControllerFtue::SetModuleFactories({[] { return std::make_shared<HomeLesson>(); }});
    Boot();
    ASSERT_TRUE(ControllerFtue::_pExists());
    EXPECT_EQ(ControllerFtue::_pInstance()->_pInitialisationState(), InitialisationState::FINISHED);
    EXPECT_TRUE(ControllerFtue::_pCompletedModulesLoaded());
    ASSERT_EQ(ControllerFtue::_pActiveModuleType(), FtueModuleBase::eModuleType::HOMESCREEN);
    // The name field is no button: the player can still type while the lesson holds the buttons.
    TypePlayerName(*driver, "Sam");
    driver->RunSeconds(1.5);
    EXPECT_FALSE(Tap("SETUP_PLAY"));

    HomeLesson::done = true;
    driver->RunSeconds(0.2);
    EXPECT_FALSE(ControllerFtue::_pIsFtueActive());
    EXPECT_TRUE(Tap("SETUP_PLAY"));
    EXPECT_EQ(driver->Command("until ScreenHome 5"), R"({"ok":true})");
    EXPECT_EQ(driver->Command("stored COMPLETEDFTUEMODULES"), R"({"ok":true,"value":"{\"_completedModules\":[19]}"})");
    EXPECT_EQ(Json::Parse(driver->Command("state"))->Get("errors")->Count(), 0u);
}

}  // namespace
