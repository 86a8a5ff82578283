#pragma once
// A new player set up by taps, as the game first asks: the name typed into player setup's field, Play pressed, and
// the home screen reached, where the online journeys begin. Call these inside ASSERT_NO_FATAL_FAILURE.
#include "app/drive/driver.h"
#include "platform/base/json.h"
#include "support/temp_folder.h"
#include "tutorial/controller/controller_ftue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The name typed into player setup's one field as a player types it: the field pressed where it shows, the name
// typed and the return key pressed. Play is then the player's to press.
inline void TypePlayerName(Driver& driver, const std::string& name) {
    const JsonPtr field = Json::Parse(driver.Command("state"))->Get("fields")->At(0);
    ASSERT_TRUE(field) << "player setup shows no field to type in";
    driver.Command("down " + std::to_string(field->Get("x")->Int()) + " " + std::to_string(field->Get("y")->Int()));
    driver.Command("up");
    driver.Command("type " + name);
    driver.Command("enter");
}

inline void SetUpPlayerAtHome(Driver& driver, const std::string& name = "Quinn") {
    ASSERT_EQ(driver.Command("until ScreenPlayerSetup 10"), R"({"ok":true})");
    driver.RunSeconds(0.6);
    ASSERT_NO_FATAL_FAILURE(TypePlayerName(driver, name));
    ASSERT_EQ(driver.Command("tap SETUP_PLAY"), R"({"ok":true})");
    ASSERT_EQ(driver.Command("until ScreenHome 10"), R"({"ok":true})");
}

// The whole game on the fixed clock, without lessons, in a folder of its own, whose new player has set up by taps
// and stands at home.
class GameAtHomeTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppOptions options;
        options.data = folder.Path();
        options.clock = DateTime::ParseIso("2027-03-01T12:00:00Z");
        ControllerFtue::SetModuleFactories({});
        driver = std::make_unique<Driver>(options);
        ASSERT_TRUE(driver->Ready()) << driver->Error();
        ASSERT_NO_FATAL_FAILURE(SetUpPlayerAtHome(*driver));
        driver->RunSeconds(0.5);
    }

    TempFolder folder;
    std::unique_ptr<Driver> driver;
};
