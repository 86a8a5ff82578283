// quibbo-drive: the whole game with no window, steered by one command a line on standard input.
#include "app/drive/driver.h"
#include "platform/base/log.h"

#include <cstdio>
#include <iostream>

int main(int argc, char** argv) {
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
