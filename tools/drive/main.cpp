// quibbo-drive: the whole game with no window, steered by one command a line on standard input.
// `quibbo-drive gallery DIR [options]` instead draws every screen and popup to DIR/<ClassName>.png.
#include "app/drive/drive_screens.h"
#include "app/drive/driver.h"
#include "platform/base/log.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

int Gallery(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: quibbo-drive gallery DIR [options]\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[2];
    // The options that follow the folder; a fresh data folder unless one is given.
    std::vector<char*> rest = {argv[0]};
    for (int i = 3; i < argc; ++i) rest.push_back(argv[i]);
    ParsedOptions parsed = ParseOptions(static_cast<int>(rest.size()), rest.data(), true);
    if (parsed.exitText) {
        std::fputs((*parsed.exitText + "\n").c_str(), parsed.exitCode ? stderr : stdout);
        return parsed.exitCode;
    }
    std::error_code ignored;
    const std::filesystem::path data = folder / ".gallery-data";
    const bool ownData = !parsed.options.data;
    if (ownData) {
        std::filesystem::remove_all(data, ignored);
        parsed.options.data = data;
    }
    Driver driver(parsed.options);
    if (!driver.Ready()) {
        std::fprintf(stderr, "quibbo-drive: %s\n", driver.Error().c_str());
        return 1;
    }
    // The start-up shows its first screens before the gallery takes over.
    driver.RunSeconds(3);
    std::string error;
    auto written = DriveScreens::Gallery(driver, folder, error);
    for (const std::string& name : written) std::printf("%s.png\n", name.c_str());
    driver.Command("quit");
    if (ownData) std::filesystem::remove_all(data, ignored);
    if (!error.empty()) {
        std::fprintf(stderr, "quibbo-drive gallery: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "gallery") return Gallery(argc, argv);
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
    while (!driver.Finished() && std::getline(std::cin, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::cout << driver.Command(line) << std::endl;
    }
    if (!driver.Finished()) driver.Command("quit");
    return 0;
}
