#pragma once
// The options of the game's programs, read from the command line. `quibbo` and `quibbo-drive` share them; the
// driver adds a few of its own (a virtual clock's start, a seed, a window size in pixels).
#include "platform/base/date_time.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct AppOptions {
    std::optional<std::filesystem::path> data;  // everything under one folder
    std::string server;                         // empty: the backend runs in this process
    std::string link;                           // an app-opening link, as if the game had been opened by it
    bool landscape = false;
    bool dev = false;  // the developer tools can be reached
    int width = 540;   // the window, in points (the driver: pixels)
    int height = 960;
    // False: the app starts with an empty scene and no game, for tests that build screens of their own.
    bool game = true;
    // The driver only.
    std::optional<std::uint32_t> seed;
    std::optional<DateTime> clock;
};

struct ParsedOptions {
    AppOptions options;
    // Set when the program should stop at once: the text to print (help, or one line of error) and the exit code.
    std::optional<std::string> exitText;
    int exitCode = 0;
};

// `driver` adds the driver's options and its usage line.
ParsedOptions ParseOptions(int argc, const char* const* argv, bool driver);
