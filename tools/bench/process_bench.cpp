// Whole-process figures, each from a process of its own started as a player starts the game: the first frame of
// the game against an empty SDL and GL window's, a returning player's home screen, the CPU the home screen takes
// outside the GL driver (shown, and minimised), and the peak memory of that launch. Without a display the
// children draw with SDL's offscreen driver; under Xvfb (`xvfb-run quibbo-bench process`) they draw into its
// window.
#include "app/app.h"
#include "app/drive/drive_screens.h"
#include "app/drive/driver.h"
#include "app/window_loop.h"
#include "bench.h"
#include "flow/transitions/screen_popup_transition.h"
#include "process_stats.h"
#include "road.h"

#include <fmt/format.h>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Steady = std::chrono::steady_clock;

// How long the CPU is watched on the home screen, shown and then minimised.
constexpr double kCpuSeconds = 10;

std::filesystem::path Self() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

struct Line {
    double milliseconds;  // since the process was started
    std::string text;
};

// Starts a program with its standard output in a pipe and collects the lines it writes, each with the time it
// arrived, until it exits or `seconds` pass.
std::vector<Line> RunChild(const std::vector<std::string>& arguments, double seconds) {
    int channel[2];
    if (pipe(channel) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, channel[0]);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const auto start = Steady::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(channel[1]);
    std::vector<Line> lines;
    if (spawned != 0) {
        close(channel[0]);
        return lines;
    }
    std::string pending;
    char buffer[4096];
    for (;;) {
        const double waited = std::chrono::duration<double>(Steady::now() - start).count();
        if (waited > seconds) {
            kill(child, SIGKILL);
            break;
        }
        pollfd readable{channel[0], POLLIN, 0};
        if (poll(&readable, 1, 100) <= 0) continue;
        const ssize_t got = read(channel[0], buffer, sizeof buffer);
        if (got <= 0) break;
        const double at = std::chrono::duration<double, std::milli>(Steady::now() - start).count();
        pending.append(buffer, static_cast<size_t>(got));
        for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
            lines.push_back({at, pending.substr(0, end)});
    }
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return lines;
}

std::optional<Line> Find(const std::vector<Line>& lines, std::string_view word) {
    for (const Line& line : lines)
        if (line.text.starts_with(word)) return line;
    return std::nullopt;
}

double Median(std::vector<double> values) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The numbers that follow the word on its line.
std::vector<double> Numbers(const Line& line) {
    std::vector<double> numbers;
    const char* text = line.text.c_str();
    while (*text && *text != ' ') ++text;
    char* end = nullptr;
    for (double value = std::strtod(text, &end); end != text; value = std::strtod(text, &end)) {
        numbers.push_back(value);
        text = end;
    }
    return numbers;
}

// A returning player's profile: the first launch's lesson and set-up, then a second launch that takes the day's
// login bonus, each by taps in a process of its own, on today's date.
bool PrepareReturningPlayer(const std::filesystem::path& folder) {
    for (int launch = 0; launch < 2; ++launch) {
        const pid_t child = fork();
        if (child == 0) {
            AppOptions options;
            options.data = folder;
            options.seed = 3;
            Driver driver(options);
            Road road(driver);
            bool ok = driver.Ready();
            if (ok && launch == 0) ok = road.SetUpNewPlayer();
            if (ok && launch == 1) {
                road.Do("run 4");
                road.ClearLanding();
                ok = road.Shows("ScreenHome");
            }
            driver.Command("quit");
            _exit(ok ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    }
    return true;
}

void PrintMilliseconds(std::string_view figure, double value, double budget) {
    fmt::print("{:<52} {:>9.0f} ms  (budget {:>7.0f} ms)  {}\n", figure, value, budget,
               value <= budget ? "ok" : "OVER");
}

void PrintPercent(std::string_view figure, double value, double budget) {
    fmt::print("{:<52} {:>9.2f} %   (budget {:>7.2f} %)   {}\n", figure, value, budget,
               value <= budget ? "ok" : "OVER");
}

void PrintMiB(std::string_view figure, double value, double budget) {
    fmt::print("{:<52} {:>9.1f} MiB (budget {:>7.1f} MiB) {}\n", figure, value, budget,
               value <= budget ? "ok" : "OVER");
}

// The shares of a core that `seconds` of the loop take: the whole process's, and outside the GL driver's, which is
// the whole less the driver's own threads and the drawing thread's time inside it.
struct CpuShares {
    double whole = 0;
    double outsideDriver = 0;
};

CpuShares CpuOfLoop(App& app, double seconds) {
    const double process = ProcessStats::CpuSeconds();
    const double driverThreads = ProcessStats::ThreadCpuSeconds("llvmpipe");
    const double drawing = app.DrawingThreadSeconds();
    const auto start = Steady::now();
    RunWindowLoop(app, [&] { return std::chrono::duration<double>(Steady::now() - start).count() >= seconds; });
    const double wall = std::chrono::duration<double>(Steady::now() - start).count();
    const double whole = ProcessStats::CpuSeconds() - process;
    const double outside =
        whole - (ProcessStats::ThreadCpuSeconds("llvmpipe") - driverThreads) - (app.DrawingThreadSeconds() - drawing);
    return {100 * whole / wall, 100 * outside / wall};
}

bool ShowsHome() {
    auto screens = DriveScreens::ShowingScreens();
    return std::find(screens.begin(), screens.end(), "ScreenHome") != screens.end();
}

// Whether a transition's cover still stands over the screens.
bool Covered() {
    auto screens = DriveScreens::ShowingScreens();
    return std::any_of(screens.begin(), screens.end(),
                       [](const std::string& name) { return name.starts_with("ScreenPopupTransition"); });
}

// Whether the card transition's cover hides the whole window.
bool HidesWindow() {
    const auto* cover = ScreenPopupTransition::_pInstance();
    return cover && cover->_pHidesWindow();
}

}  // namespace

int BenchProcessChild(int argc, char** argv) {
    // argv: program, "--child", mode, data folder, and the window's size in points (540 x 960 unless given)
    if (argc < 4) return 2;
    const std::string mode = argv[2];
    AppOptions options;
    options.data = argv[3];
    if (argc >= 6) {
        options.width = std::atoi(argv[4]);
        options.height = std::atoi(argv[5]);
    }
    std::string error;
    auto app = App::Create(options, AppMode::Window, error);
    if (!app) {
        std::printf("error %s\n", error.c_str());
        return 1;
    }
    if (mode == "first-frame") {
        while (app->FramesShown() == 0 && !app->QuitRequested()) app->RunFrame();
        std::printf("shown %f\n", ProcessStats::CpuSeconds() * 1e3);
        std::fflush(stdout);
        _exit(0);
    }
    // The home screen counts once a frame showing it has been drawn.
    int shownAtHome = -1;
    RunWindowLoop(*app, [&] {
        if (shownAtHome < 0 && ShowsHome()) shownAtHome = app->FramesShown();
        return shownAtHome >= 0 && app->FramesShown() > shownAtHome;
    });
    std::printf("home %f\n", ProcessStats::ThisThreadCpuSeconds() * 1e3);
    std::fflush(stdout);
    // The home counts above as the screen the game shows, which it becomes under the transition's closed cover;
    // the player first sees it in the frame the opening cover no longer hides the whole window, and all of it once
    // the cover has gone.
    const auto landed = Steady::now();
    RunWindowLoop(*app, [&] { return !HidesWindow() || Steady::now() - landed > std::chrono::seconds(5); });
    if (!HidesWindow()) std::printf("seen\n");
    std::fflush(stdout);
    RunWindowLoop(*app, [&] { return !Covered() || Steady::now() - landed > std::chrono::seconds(5); });
    if (!Covered()) std::printf("uncovered\n");
    std::fflush(stdout);
    if (mode == "home-cpu") {
        // Let the home screen's entrance finish first.
        const auto settle = Steady::now();
        RunWindowLoop(*app, [&] { return std::chrono::duration<double>(Steady::now() - settle).count() >= 3; });
        const CpuShares shown = CpuOfLoop(*app, kCpuSeconds);
        app->Pause(true);
        const CpuShares minimised = CpuOfLoop(*app, kCpuSeconds);
        app->Pause(false);
        std::printf("cpu %f %f %s\n", shown.outsideDriver, minimised.outsideDriver, DriveScreens::TopScreen().c_str());
        std::printf("whole %f %f\n", shown.whole, minimised.whole);
    }
    std::printf("peak %f\n", ProcessStats::PeakMiB());
    std::fflush(stdout);
    app->Quit();
    return 0;
}

void BenchProcess() {
    // Without a display the children draw offscreen, with the software GL driver either way.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::filesystem::path self = Self();
    const std::filesystem::path emptyWindow = self.parent_path() / "quibbo-empty-window";
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("quibbo-bench-process-{}", getpid());
    std::filesystem::remove_all(folder);

    // A phone held upright, and a laptop's screen. A desktop's whole screen is measured for the launch to home
    // alone: its time and its peak memory.
    constexpr std::pair<int, int> kSizes[] = {{540, 960}, {1280, 800}};
    constexpr std::pair<int, int> kHomeSizes[] = {{540, 960}, {1280, 800}, {1920, 1080}};
    constexpr int kRuns = 5;
    for (const auto& [width, height] : kSizes) {
        const std::string w = std::to_string(width), h = std::to_string(height);
        const std::string size = fmt::format("{}x{}", width, height);
        std::vector<double> empty, first, emptyCpu, firstCpu;
        std::string failure;
        for (int run = 0; run < kRuns; ++run) {
            if (auto line = Find(RunChild({emptyWindow.string(), "0", w, h}, 30), "shown")) {
                empty.push_back(line->milliseconds);
                if (!Numbers(*line).empty()) emptyCpu.push_back(Numbers(*line)[0]);
            } else
                failure = "the empty window showed nothing";
            const auto fresh = folder / fmt::format("new-{}-{}", size, run);
            const auto lines = RunChild({self.string(), "--child", "first-frame", fresh.string(), w, h}, 60);
            if (auto line = Find(lines, "shown")) {
                first.push_back(line->milliseconds);
                if (!Numbers(*line).empty()) firstCpu.push_back(Numbers(*line)[0]);
            } else
                failure = "the game showed no first frame";
        }
        if (empty.empty() || first.empty()) {
            fmt::print("process: the first frame at {} is skipped, {}\n", size, failure);
            continue;
        }
        const double emptyMs = Median(empty), firstMs = Median(first);
        fmt::print("{:<52} {:>9.0f} ms\n", fmt::format("process: an empty SDL and GL window's first frame, {}", size),
                   emptyMs);
        fmt::print("{:<52} {:>9.0f} ms\n", fmt::format("process: the game's first frame (a first launch), {}", size),
                   firstMs);
        PrintMilliseconds(fmt::format("process: the game's first frame after the empty one's, {}", size),
                          firstMs - emptyMs, 100);
        // The same in CPU time, which a busy machine moves less than it moves the real time.
        fmt::print("{:<52} {:>9.0f} ms  of CPU, the empty window {:.0f} ms\n",
                   fmt::format("process: the game's first frame, {}", size), Median(firstCpu), Median(emptyCpu));
    }

    const auto returning = folder / "returning";
    if (!PrepareReturningPlayer(returning)) {
        fmt::print("process: the returning player's figures are skipped, the road to home failed\n");
        std::filesystem::remove_all(folder);
        return;
    }
    // The launches to home, whose peak memory is each size's; the CPU runs below add theirs.
    std::map<std::string, double> peaks;
    for (const auto& [width, height] : kHomeSizes) {
        const std::string w = std::to_string(width), h = std::to_string(height);
        const std::string size = fmt::format("{}x{}", width, height);
        std::vector<double> home, homeCpu, seen, uncovered;
        for (int run = 0; run < kRuns; ++run) {
            const auto lines = RunChild({self.string(), "--child", "home", returning.string(), w, h}, 60);
            if (auto line = Find(lines, "home")) {
                home.push_back(line->milliseconds);
                if (!Numbers(*line).empty()) homeCpu.push_back(Numbers(*line)[0]);
            }
            if (auto line = Find(lines, "seen")) seen.push_back(line->milliseconds);
            if (auto line = Find(lines, "uncovered")) uncovered.push_back(line->milliseconds);
            if (auto line = Find(lines, "peak")) peaks[size] = std::max(peaks[size], Numbers(*line).at(0));
        }
        if (home.empty()) continue;
        PrintMilliseconds(fmt::format("process: a returning player's home screen, {}", size), Median(home), 1200);
        fmt::print("{:<52} {:>9.0f} ms  of the main thread's CPU by then\n",
                   fmt::format("process: a returning player's home screen, {}", size), Median(homeCpu));
        if (!seen.empty())
            fmt::print("{:<52} {:>9.0f} ms  (the transition's cover opening over it)\n",
                       fmt::format("process: a returning player's home first seen, {}", size), Median(seen));
        if (!uncovered.empty())
            fmt::print("{:<52} {:>9.0f} ms  (the transition's cover opened and gone)\n",
                       fmt::format("process: a returning player's home uncovered, {}", size), Median(uncovered));
    }

    // The home screen left alone, and minimised, against an empty window drawing 60 frames a second at the same
    // size, the GL driver's work counted in both.
    for (const auto& [width, height] : kSizes) {
        const std::string w = std::to_string(width), h = std::to_string(height);
        const std::string size = fmt::format("{}x{}", width, height);
        double emptyShare = -1;
        const auto emptyLines = RunChild({emptyWindow.string(), fmt::format("{}", kCpuSeconds), w, h}, 60);
        if (auto line = Find(emptyLines, "cpu"); line && !Numbers(*line).empty()) emptyShare = Numbers(*line)[0];
        const auto gameLines = RunChild({self.string(), "--child", "home-cpu", returning.string(), w, h}, 120);
        if (auto line = Find(gameLines, "peak")) peaks[size] = std::max(peaks[size], Numbers(*line).at(0));
        const auto cpu = Find(gameLines, "cpu");
        const auto whole = Find(gameLines, "whole");
        if (!cpu || !whole) {
            fmt::print("process: the CPU figures at {} are skipped, the game did not reach home\n", size);
            continue;
        }
        const std::vector<double> outside = Numbers(*cpu), all = Numbers(*whole);
        PrintPercent(fmt::format("process: CPU outside the GL driver, home shown, {}", size), outside.at(0), 5);
        PrintPercent(fmt::format("process: CPU outside the GL driver, minimised, {}", size), outside.at(1), 1);
        PrintPercent(fmt::format("process: CPU in all, minimised, {}", size), all.at(1), 1);
        if (emptyShare > 0) {
            fmt::print("{:<52} {:>9.2f} %   (an empty window at 60 frames a second: {:.2f} %)\n",
                       fmt::format("process: CPU in all, home shown, {}", size), all.at(0), emptyShare);
            PrintPercent(fmt::format("process: home shown against the empty window, {}", size),
                         100 * all.at(0) / emptyShare, 300);
        } else {
            fmt::print("{:<52} {:>9.2f} %   (the empty window measured nothing)\n",
                       fmt::format("process: CPU in all, home shown, {}", size), all.at(0));
        }
        fmt::print("{:<52} {}\n", "process: the screen on top while measured",
                   cpu->text.substr(cpu->text.rfind(' ') + 1));
    }
    for (const auto& [size, peak] : peaks)
        PrintMiB(fmt::format("process: peak memory, a returning player's launch, {}", size), peak,
                 Bench::kPeakMemoryBudgetMiB);
    std::filesystem::remove_all(folder);
}
