// What the developer tools cost a still frame of the whole game: off (the switch not given), on with the menu
// closed, and on with the menu open. A process holds one game, so each runs in a process of its own.
#include "app/drive/driver.h"
#include "bench.h"
#include "devtools/menu/dev_tools.h"

#include <fmt/format.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

namespace {

// The median frame of the player's set-up screen standing still, in microseconds, and allocations a frame.
Bench::Sample StillFrames(bool dev, bool menuOpen) {
    const auto folder = std::filesystem::temp_directory_path() / "quibbo-bench-devtools";
    std::filesystem::remove_all(folder);
    AppOptions options;
    options.data = folder;
    options.width = 1080;
    options.height = 2280;
    options.seed = 3;
    options.dev = dev;
    Driver driver(options);
    if (!driver.Ready()) return {-1, 0};
    driver.Command("until ScreenPlayerSetup 20");
    driver.RunSeconds(1);
    if (menuOpen) DevTools::OpenMenu("CORE TECH");
    const Bench::Sample sample = Bench::Measure(300, [&] { driver.Frame(); });
    std::filesystem::remove_all(folder);
    return sample;
}

Bench::Sample InChild(bool dev, bool menuOpen) {
    int channel[2];
    if (pipe(channel) != 0) return {-1, 0};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const Bench::Sample sample = StillFrames(dev, menuOpen);
        const ssize_t written = write(channel[1], &sample, sizeof sample);
        _exit(written == sizeof sample ? 0 : 1);
    }
    close(channel[1]);
    Bench::Sample sample{-1, 0};
    const ssize_t read = ::read(channel[0], &sample, sizeof sample);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return read == sizeof sample ? sample : Bench::Sample{-1, 0};
}

}  // namespace

void BenchDevTools() {
    const Bench::Sample off = InChild(false, false);
    const Bench::Sample closed = InChild(true, false);
    const Bench::Sample open = InChild(true, true);
    if (off.medianMicroseconds < 0 || closed.medianMicroseconds < 0 || open.medianMicroseconds < 0) {
        fmt::print("developer tools: skipped, the game did not start\n");
        return;
    }
    Bench::Print("developer tools off: a still frame", off, 2000);
    Bench::Print("developer tools on, menu closed: a still frame", closed, 2000);
    Bench::Print("developer tools on, menu open: a still frame", open, 4000);
}
