#pragma once
// A fixture for tests that lay out the gallery's screens at one shape of window: a game driven headless at that
// shape, which shows screens and popups as the gallery draws them.
//
//     class PopupShapes : public GalleryShapeTest {};
//     TEST_P(PopupShapes, Fit) { driver.Command("run 3"); Show("ScreenPopupSettings"); ... }
#include "app/drive/driver.h"
#include "platform/widgets/ui_system.h"
#include "support/temp_folder.h"
#include "support/window_shape.h"
#include "tutorial/controller/controller_ftue.h"
#include "tutorial/module_base/ftue_module_base.h"
#include "ui/screens/screen_base.h"
#include "ui/screens/screen_base_project.h"
#include "ui/screens/screen_facade.h"

#include <gtest/gtest.h>

#include <string>

class GalleryShapeTest : public testing::TestWithParam<WindowShape> {
protected:
    GalleryShapeTest() : driver(OptionsForShape(folder.Path(), GetParam())) {}

    // The game up and its first seconds run, as the gallery starts before it draws anything.
    void Start() {
        ASSERT_TRUE(driver.Ready()) << driver.Error();
        driver.Command("run 3");
    }

    // Shows a screen or popup as the gallery draws it.
    void Show(const std::string& entry) {
        const std::string answer = driver.Command("show " + entry);
        ASSERT_EQ(answer.substr(0, 11), R"({"ok":true})") << entry << ": " << answer;
    }

    // Shows a screen or popup as the gallery draws it and lets it run for `seconds`, as a player would watch it.
    void ShowFor(const std::string& entry, double seconds) {
        Show(entry);
        driver.RunSeconds(seconds);
    }

    // Shows a screen or popup for `seconds` and lays the frame out: the screen, or none where it does not show.
    ScreenBase<>* ShowLaidOut(const std::string& entry, double seconds) {
        ShowFor(entry, seconds);
        ScreenBase<>* screen = ScreenFacade::Instance()->FindScreen(entry);
        if (!screen || !screen->_pIsShowing()) return nullptr;
        UiSystem::Current().Layout();
        return screen;
    }

    // Shows a gallery entry for `seconds`, laid out, and finds what stands on top: the last showing screen that is
    // not a layer, or none. An entry's name need not be its screen's ("ScreenPopupSoftPurchaseConfirm_Deck").
    ScreenBase<>* ShowTopmost(const std::string& entry, double seconds) {
        ShowFor(entry, seconds);
        UiSystem::Current().Layout();
        ScreenBase<>* top = nullptr;
        for (ScreenBase<>* screen : ScreenFacade::Instance()->Screens())
            if (screen->_pIsShowing() && !screen->_pIsLayer()) top = screen;
        return top;
    }

    // Closes every popup and lets the frame settle, as between two entries a test shows in turn.
    void ClosePopups() {
        ScreenBaseProject<>::KillPopUps();
        driver.RunSeconds(0.5);
    }

    // The gallery's round ends the first lesson, and the map's own lesson is heard out, as a player has before the
    // first rewards and the first level's popup.
    void HearOutTheFirstLessons() {
        driver.Command("run 3");
        Show("ScreenGame");
        Show("ScreenMap");
        if (FtueModuleBase* lesson = ControllerFtue::_pActiveModule()) lesson->ForceFinish();
        ControllerFtue::CompleteModuleByType(FtueModuleBase::eModuleType::INTRO);
        driver.RunSeconds(1);
    }

    TempFolder folder;
    Driver driver;
};
