// quibbo-drive: the whole game with no window, steered by one command a line on standard input.
// `quibbo-drive gallery DIR [options]` instead draws every screen and popup to DIR/<ClassName>.png, and
// `quibbo-drive sweep DIR [--only NAME,NAME...] [--jobs N] [options]` taps every button of them, each in a fresh game
// of its own process working in DIR, and lists the dead ones.
#include "app/drive/button_sweep.h"
#include "app/drive/drive_screens.h"
#include "app/drive/driver.h"
#include "platform/base/log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Runs the game in one of three ways, chosen by main from the first argument: Gallery, Sweep, or a
// loop that answers commands from standard input. Each way passes its options through ParseOptions
// and stops there if that yields a text to print. Gallery and the loop each steer one Driver and
// end it with a quit, while Sweep leaves the games to ButtonSweep::Run and reports what it hears.
// Status 2 marks arguments that Gallery or Sweep refuses itself, and 1 a run that failed.
int Gallery(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: quibbo-drive gallery DIR [options]\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[2];
    // The options that follow the folder; a fresh data folder unless one is given.
    std::vector<char*> rest = {argv[0]};
    for (int i = 3; i < argc; ++i) rest.push_back(argv[i]);
    // The program's name still comes first, so `gallery DIR --x` is parsed as if `quibbo-drive
    // --x` had been typed.
    ParsedOptions parsed = ParseOptions(static_cast<int>(rest.size()), rest.data(), true);
    if (parsed.exitText) {
        std::fputs((*parsed.exitText + "\n").c_str(), parsed.exitCode ? stderr : stdout);
        return parsed.exitCode;
    }
    std::error_code ignored;
    const std::filesystem::path data = folder / ".gallery-data";
    // Noted before the option is filled in, as afterwards a given folder and this one look alike.
    // A folder the caller named is never removed.
    const bool ownData = !parsed.options.data;
    if (ownData) {
        // A run whose game did not open returns before the removal at the end, so its leftovers
        // are cleared here.
        std::filesystem::remove_all(data, ignored);
        parsed.options.data = data;
    }
    Driver driver(parsed.options);
    if (!driver.Ready()) {
        std::fprintf(stderr, "quibbo-drive: %s\n", driver.Error().c_str());
        return 1;
    }
    // The splash is drawn as the game starts; the start-up shows its other first screens before the gallery takes
    // over.
    std::string error;
    if (DriveScreens::GallerySplash(driver, folder, error)) std::printf("ScreenSplash.png\n");
    driver.RunSeconds(3);
    auto written = DriveScreens::Gallery(driver, folder, error);
    for (const std::string& name : written) std::printf("%s.png\n", name.c_str());
    driver.Command("quit");
    if (ownData) std::filesystem::remove_all(data, ignored);
    // The pictures drawn before an error are already listed by now; the error only adds its
    // message and status 1.
    if (!error.empty()) {
        std::fprintf(stderr, "quibbo-drive gallery: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

int Sweep(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: quibbo-drive sweep DIR [--only NAME,NAME...] [--jobs N] [options]\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[2];
    std::vector<std::string> only;
    std::vector<char*> rest = {argv[0]};
    int parallel = 3;
    for (int i = 3; i < argc; ++i) {
        // As the last word, `--jobs` has no value to take and goes on to ParseOptions with the
        // rest. A value that is no number reads as 0 and becomes 1.
        if (std::string(argv[i]) == "--jobs" && i + 1 < argc) {
            parallel = std::max(1, std::atoi(argv[++i]));
            continue;
        }
        if (std::string(argv[i]) == "--only" && i + 1 < argc) {
            std::string names = argv[++i];
            // Empty names are skipped: "A,,B" gives A, then nothing at the second comma, then B.
            // With no comma left, the end of the text serves as one, and start then passes the
            // size and ends the loop.
            for (size_t start = 0; start <= names.size();) {
                size_t comma = std::min(names.find(',', start), names.size());
                if (comma > start) only.push_back(names.substr(start, comma - start));
                start = comma + 1;
            }
            continue;
        }
        rest.push_back(argv[i]);
    }
    ParsedOptions parsed = ParseOptions(static_cast<int>(rest.size()), rest.data(), true);
    if (parsed.exitText) {
        std::fputs((*parsed.exitText + "\n").c_str(), parsed.exitCode ? stderr : stdout);
        return parsed.exitCode;
    }
    if (parsed.options.data) {
        std::fputs("quibbo-drive sweep: each tap has a fresh profile of its own; --data is not taken\n", stderr);
        return 2;
    }
    Log::SetPrinting(false);
    std::string current;
    // Prints a screen's name when it differs from the last tap's, then the tap beneath it. The
    // flush lets each tap show at once even when the output goes to a pipe or a file.
    const auto heard = [&](const ButtonSweep::Tap& tap) {
        if (tap.entry != current) std::printf("%s\n", (current = tap.entry).c_str());
        const char* outcome = tap.outcome == ButtonSweep::eOutcome::DEAD    ? "DEAD"
                              : tap.outcome == ButtonSweep::eOutcome::ALIVE ? "alive"
                                                                            : "not tapped";
        std::printf("  %-10s %s (%s) %s\n", outcome, tap.id.c_str(), tap.path.c_str(), tap.why.c_str());
        std::fflush(stdout);
    };
    const std::filesystem::path scratch = folder / ".sweep-data";
    ButtonSweep::Report report = ButtonSweep::Run(parsed.options, scratch, only, parallel, heard);
    for (const std::string& entry : report.unreachable) std::printf("could not show %s\n", entry.c_str());
    std::printf("%zu screens, %zu buttons tapped: %d dead, %d alive, %d not tapped\n", report.entries.size(),
                report.taps.size(), report.Count(ButtonSweep::eOutcome::DEAD),
                report.Count(ButtonSweep::eOutcome::ALIVE), report.Count(ButtonSweep::eOutcome::NOT_TAPPED));
    for (const ButtonSweep::Tap& tap : report.taps)
        if (tap.outcome == ButtonSweep::eOutcome::DEAD)
            std::printf("dead: %s %s (%s)\n", tap.entry.c_str(), tap.id.c_str(), tap.path.c_str());
    // Dead buttons do not change the status; only a sweep with no entries gives 1. A script has to
    // read the printed counts.
    return report.entries.empty() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The mode's name counts only as the first argument; after an option it is left to
    // ParseOptions.
    if (argc >= 2 && std::string(argv[1]) == "gallery") return Gallery(argc, argv);
    if (argc >= 2 && std::string(argv[1]) == "sweep") return Sweep(argc, argv);
    ParsedOptions parsed = ParseOptions(argc, argv, true);
    if (parsed.exitText) {
        std::fputs((*parsed.exitText + (parsed.exitText->ends_with('\n') ? "" : "\n")).c_str(),
                   parsed.exitCode ? stderr : stdout);
        return parsed.exitCode;
    }
    // Standard output carries the answers alone; the log goes to standard error.
    Driver driver(parsed.options);
    if (!driver.Ready()) {
        std::fprintf(stderr, "quibbo-drive: %s\n", driver.Error().c_str());
        return 1;
    }
    std::string line;
    // Finished is asked first, so that after a quit the loop ends without waiting for another
    // line.
    while (!driver.Finished() && std::getline(std::cin, line)) {
        // A blank line gets no answer, so a caller that pairs answers with commands must not count
        // it.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // The flush matters to a program at the other end of a pipe, which may wait for this
        // answer before it sends more.
        std::cout << driver.Command(line) << std::endl;
    }
    // Input that ends without a quit still closes the game by the same command; its answer is not
    // printed.
    if (!driver.Finished()) driver.Command("quit");
    return 0;
}
