#pragma once
// A window's shape for tests that run the whole game at several shapes, and the game's options for it: a fixed seed
// and clock, so that every shape sees the same game.
#include "app/app_options.h"
#include "platform/base/date_time.h"

#include <filesystem>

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
