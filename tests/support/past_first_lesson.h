#pragma once
// A game for a player past the first lesson, started on a fixed day and hour (a test's constructor may name
// another) and waiting at player setup: where the set-up, transition, results and rewards tests begin. A fixture
// that adds to SetUp calls this one inside ASSERT_NO_FATAL_FAILURE first.
#include "app/drive/driver.h"
#include "support/temp_folder.h"
#include "tutorial/controller/controller_ftue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class PastFirstLessonTest : public ::testing::Test {
protected:
    void SetUp() override {
        options.data = folder.Path();
        options.clock = DateTime::ParseIso(clock);
        ControllerFtue::SetModuleFactories(
            ControllerFtue::DefaultModuleFactoriesExcept({FtueModuleBase::eModuleType::ONBOARDING}));
        driver = std::make_unique<Driver>(options);
        ASSERT_TRUE(driver->Ready()) << driver->Error();
        ASSERT_EQ(driver->Command("until ScreenPlayerSetup 10"), R"({"ok":true})");
    }

    std::string clock = "2027-03-01T12:00:00Z";
    TempFolder folder;
    AppOptions options;
    std::unique_ptr<Driver> driver;
};
