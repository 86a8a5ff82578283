// The draw calls of every screen and popup, as the gallery draws them one after another at 540 x 960.
#include "app/drive/drive_screens.h"
#include "app/drive/driver.h"
#include "bench.h"

#include <fmt/format.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// BenchScreens hands DrawEveryScreen to Bench::InOwnProcess and prints the text that comes back.
// DrawEveryScreen starts a game on an emptied folder, lets the gallery draw its pictures there,
// and holds each picture's count of draw calls against the limit below. The highest count gives
// the verdict, and the pictures over the limit are listed after it.
constexpr int kMostDrawCalls = 30;

std::string DrawEveryScreen() {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("quibbo-bench-screens-{}", getpid());
    std::filesystem::remove_all(folder);
    AppOptions options;
    options.data = folder / "data";
    options.seed = 3;
    options.clock = DateTime::ParseIso("2027-03-01T12:00:00Z");
    Driver driver(options);
    if (!driver.Ready()) return "screens: skipped, " + driver.Error() + "\n";
    driver.RunSeconds(3);
    std::string error;
    std::vector<int> drawCalls;
    const std::vector<std::string> names = DriveScreens::Gallery(driver, folder / "pictures", error, &drawCalls);
    // The game's data lies inside the folder, so the game quits before the folder goes.
    driver.Command("quit");
    std::filesystem::remove_all(folder);
    if (names.empty()) return "screens: skipped, " + error + "\n";
    int most = 0;
    std::string over;
    // A name and its count share an index. Exactly 30 calls still pass; 31 put the picture on the
    // list.
    for (size_t i = 0; i < names.size(); ++i) {
        most = std::max(most, drawCalls[i]);
        if (drawCalls[i] > kMostDrawCalls) over += fmt::format("  {} draws in {} calls\n", names[i], drawCalls[i]);
    }
    std::string out = fmt::format("{:<52} {:>9d}     (at most {:>5d})     {}\n",
                                  fmt::format("screens: most draw calls of {} pictures", names.size()), most,
                                  kMostDrawCalls, most <= kMostDrawCalls ? "ok" : "OVER");
    if (!error.empty()) out += "  the gallery stopped early: " + error + "\n";
    return out + over;
}

}  // namespace

void BenchScreens() {
    fmt::print("{}", Bench::InOwnProcess(DrawEveryScreen));
}
