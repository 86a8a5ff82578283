#pragma once
// A whole game for the lessons' tests, steered by the driver as a player would: taps through the real hit test.
#include "app/drive/driver.h"
#include "platform/base/json.h"
#include "support/player_at_home.h"
#include "support/temp_folder.h"
#include "tutorial/controller/controller_ftue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class LessonGame : public ::testing::Test {
protected:
    // Past the first lesson unless the test set its own lessons: most tests start at player setup.
    void Boot(int width = 540, int height = 960, bool pastFirstLesson = true, bool landscape = false) {
        if (pastFirstLesson)
            ControllerFtue::SetModuleFactories(
                ControllerFtue::DefaultModuleFactoriesExcept({FtueModuleBase::eModuleType::ONBOARDING}));
        options.data = folder.Path();
        options.width = width;
        options.height = height;
        options.landscape = landscape;
        options.seed = 11;
        options.clock = DateTime::ParseIso("2027-03-01T12:00:00Z");
        driver = std::make_unique<Driver>(options);
        ASSERT_TRUE(driver->Ready()) << driver->Error();
    }
    // Through player setup by taps, as a new player does, onto home.
    void SetUpPlayer() {
        ASSERT_EQ(driver->Command("until ScreenPlayerSetup 10"), R"({"ok":true})") << driver->Command("state");
        Run(0.6);
        TypePlayerName(*driver, "Robin");
        Run(1);
        ASSERT_TRUE(Tap("SETUP_PLAY"));
        ASSERT_EQ(driver->Command("until ScreenHome 10"), R"({"ok":true})");
        Run(0.5);
    }
    // Taps the tutorial popup's pages away.
    void TapThroughPopup() {
        for (int page = 0; page < 6 && ShowsScreen("ScreenPopupFtue"); ++page) {
            Tap("FTUE_CLOSE");
            Run(1.5);
        }
    }
    JsonPtr State() { return Json::Parse(driver->Command("state")); }
    bool Tap(const std::string& id) { return Json::Parse(driver->Command("tap " + id))->Get("ok")->Bool(); }
    void Run(double seconds) { driver->RunSeconds(seconds); }
    std::string Round() { return State()->Get("round")->String(); }
    std::string Flow() { return State()->Get("flow")->String(); }
    bool ShowsText(const std::string& text) {
        JsonPtr state = State();
        for (const JsonPtr& shown : state->Get("texts")->Elements())
            if (shown->String() == text) return true;
        return false;
    }
    bool ShowsScreen(const std::string& name) {
        JsonPtr state = State();
        for (const JsonPtr& shown : state->Get("screens")->Elements())
            if (shown->String() == name) return true;
        return false;
    }
    // Presses the player's shared symbol where the hit test reaches it; false when none waits.
    bool TapSharedSymbol() {
        JsonPtr state = State();
        for (const JsonPtr& symbol : state->Get("symbols")->Elements()) {
            if (!symbol->Get("shared")->Bool()) continue;
            driver->Command("down " + std::to_string(symbol->Get("x")->Int()) + " " +
                            std::to_string(symbol->Get("y")->Int()));
            driver->Command("up");
            return true;
        }
        return false;
    }
    // Goes into the first chapter from the chapter select: its intro comic plays first, and is skipped as soon as
    // its skip button shows.
    bool EnterFirstChapter() {
        if (!Tap("CHAPTER_GO")) return false;
        if (!RunUntil([&] { return Tap("COMIC_SKIP"); }, 10)) return false;
        return RunUntil([&] { return ShowsScreen("ScreenMap") && !ShowsScreen("ScreenComicStrip"); }, 10);
    }
    // Steps until the predicate holds, at most `seconds`.
    template <typename Predicate>
    bool RunUntil(Predicate predicate, double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.1) {
            if (predicate()) return true;
            Run(0.1);
        }
        return predicate();
    }
    std::string Stored(const std::string& key) {
        JsonPtr answer = Json::Parse(driver->Command("stored " + key));
        JsonPtr value = answer->Get("value");
        return value && value->IsString() ? value->String() : std::string();
    }
    size_t Errors() { return State()->Get("errors")->Count(); }

    TempFolder folder;
    AppOptions options;
    std::unique_ptr<Driver> driver;
};
