/*
 * Turns the command line into a ParsedOptions, leaving any printing and exiting to the caller.
 * Options that need no further check are written by the parser straight into the result, while the
 * folder, size and clock go through local strings and are converted after the parse. Each early
 * return sets exitText, which tells the caller to stop: help and version leave the exit code at 0,
 * and a bad argument sets it to 2.
 */
#include "app/app_options.h"

#include <CLI/CLI.hpp>

#include <sstream>
#include <utility>

ParsedOptions ParseOptions(int argc, const char* const* argv, bool driver) {
    ParsedOptions parsed;
    AppOptions& options = parsed.options;
    CLI::App cli(driver ? "Runs Quibbo with no window on a virtual clock, steered by one text command a line on "
                          "standard input; each command is answered with one line of JSON."
                        : "Quibbo: any two cards share exactly one symbol. Tap it first to win the pair.",
                 driver ? "quibbo-drive" : "quibbo");
    // Still empty after the parse means the option was not given, and the default in AppOptions
    // stands.
    std::string data, clock, size;
    cli.add_option("--data", data, "Keep all of the game's files under this folder");
    cli.add_option("--server", options.server,
                   "Play through the server at this address instead of on this machine alone");
    // The desktop's entry passes "--link=%u", which is "--link=" alone when the game is started from the menu.
    cli.add_option("--link", options.link, "Start as if opened by this link")->expected(0, 1);
    cli.add_flag("--landscape", options.landscape, "Lay the game out for a wide screen");
    cli.add_flag("--dev", options.dev, "Let the developer tools be opened (hold F12)");
    cli.set_version_flag("--version", std::string(cli.get_name()) + " " + QUIBBO_VERSION, "Print the version and exit");
    if (driver) {
        // Both branches fill the same `size` and differ only in its help text. The seed and clock
        // are registered here alone, so the window program refuses them as unknown arguments.
        cli.add_option("--size", size, "The screen in pixels, as WIDTHxHEIGHT (540x960; 960x540 in landscape)");
        cli.add_option("--seed", options.seed, "Seed the game's random numbers");
        cli.add_option("--clock", clock, "Start the virtual clock at this UTC time (2027-03-01T12:00:00Z)");
    } else {
        cli.add_option("--size", size, "The window's size in points, as WIDTHxHEIGHT (540x960; 960x540 in landscape)");
    }
    try {
        // CLI11 reports help and version by throwing, and both types derive from ParseError, so
        // their handlers must come before the general one or they would end as errors with code 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        parsed.exitText = cli.help();
        return parsed;
    } catch (const CLI::CallForVersion&) {
        parsed.exitText = cli.version();
        return parsed;
    } catch (const CLI::ParseError& error) {
        parsed.exitText = std::string(cli.get_name()) + ": " + error.what() + " (see --help)";
        parsed.exitCode = 2;
        return parsed;
    }
    if (!data.empty()) options.data = data;
    // A landscape game opens landscape-shaped unless a size is given.
    if (options.landscape) std::swap(options.width, options.height);
    // Done after the swap, so a given size is taken as typed: with --landscape, 800x600 stays 800
    // wide.
    if (!size.empty()) {
        int width = 0, height = 0;
        char by = 0;
        std::istringstream in(size);
        // "800x600" reads as 800, 'x' and 600. "800X600" is refused for its capital, and 99x600
        // for its width; 100 and 8192 themselves pass.
        if (!(in >> width >> by >> height) || by != 'x' || width < 100 || height < 100 || width > 8192 ||
            height > 8192) {
            parsed.exitText = std::string(cli.get_name()) + ": --size wants WIDTHxHEIGHT, each from 100 to 8192";
            parsed.exitCode = 2;
            return parsed;
        }
        options.width = width;
        options.height = height;
    }
    if (!clock.empty()) {
        options.clock = DateTime::ParseIso(clock);
        if (!options.clock) {
            parsed.exitText = std::string(cli.get_name()) + ": --clock wants an ISO time such as 2027-03-01T12:00:00Z";
            parsed.exitCode = 2;
            return parsed;
        }
    }
    return parsed;
}
