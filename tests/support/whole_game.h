#pragma once
// The whole game running in a folder of its own on the fixed clock, with its random numbers seeded, three seconds
// after launch: for tests that build or open the game's own screens with the look and content it publishes.
#include "app/drive/driver.h"
#include "platform/base/date_time.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

// The game's options for a folder of its own, the fixed clock and `seed`.
inline AppOptions WholeGameOptions(const TempFolder& folder, unsigned seed) {
    AppOptions options;
    options.data = folder.Path();
    options.seed = seed;
    options.clock = DateTime::ParseIso("2027-03-01T12:00:00Z");
    return options;
}

class WholeGameTest : public ::testing::Test {
protected:
    explicit WholeGameTest(unsigned seed) : driver(Options(folder, seed)) { driver.Command("run 3"); }

    static AppOptions Options(const TempFolder& folder, unsigned seed) { return WholeGameOptions(folder, seed); }

    TempFolder folder;
    Driver driver;
};
