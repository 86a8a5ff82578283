#pragma once
// A window's shape for tests that run the whole game at several shapes, and the game's options for it: a fixed seed
// and clock, so that every shape sees the same game.
#include "app/app_options.h"
#include "platform/base/date_time.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

struct WindowShape {
    const char* name;
    int width;
    int height;
    bool landscape = false;
};

inline AppOptions OptionsForShape(const std::filesystem::path& data, const WindowShape& shape) {
    AppOptions options;
    options.data = data;
    options.seed = 3;
    options.clock = DateTime::ParseIso("2027-03-01T12:00:00Z");
    options.width = shape.width;
    options.height = shape.height;
    options.landscape = shape.landscape;
    return options;
}

// Three phones, a desktop and two landscape windows, wide and nearly square: the shapes at which a screen's layout
// changes most.
inline constexpr WindowShape kPhonesDesktopAndLandscape[] = {
    {"Phone", 540, 960},     {"NarrowPhone", 400, 900},     {"SmallPhone", 360, 800},
    {"Desktop", 1920, 1080}, {"Landscape", 960, 540, true}, {"SquareLandscape", 800, 600, true},
};

// Names a parameterised test after its shape.
inline std::string ShapeName(const testing::TestParamInfo<WindowShape>& info) {
    return info.param.name;
}
