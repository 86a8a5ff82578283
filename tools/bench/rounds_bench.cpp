// A hundred rounds played by a player: a new player's first lesson and set-up, then, past the other lessons, the
// first story level won again and again by taps, from the map through its round, rewards and results back to the
// map, as the player's road goes. The figures are each frame's logic
// after start-up (input, updates, tweens, layout; the headless game draws nothing) and the memory the process holds
// as the rounds go by, with a frame drawn into memory at each round's end so that the drawing's memory counts too.
#include "app/drive/drive_screens.h"
#include "app/drive/driver.h"
#include "bench.h"
#include "content/profile/controller_player_profile.h"
#include "process_stats.h"
#include "road.h"
#include "tutorial/controller/controller_ftue.h"
#include "tutorial/module_base/ftue_module_base.h"

#include <fmt/format.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kDefaultRounds = 100;
// Memory is compared between the end of this round and the last, once every cache has filled.
constexpr int kSettledRound = 10;

double HeapMiB() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024 * 1024);
}

struct SlowFrame {
    double microseconds;
    int round;
    std::string screen;
};

// The frames' times counted in buckets of a microsecond, the slowest kept exactly. Its room is taken and written
// once, before the rounds, so that what a run holds does not grow with the frames it counts.
class FrameTimes {
public:
    FrameTimes() : _counts(kBuckets, 0) {}
    void Add(double microseconds) {
        const auto bucket = static_cast<size_t>(std::clamp(microseconds, 0.0, double(kBuckets - 1)));
        ++_counts[bucket];
        ++_frames;
        _slowest = std::max(_slowest, microseconds);
    }
    size_t Frames() const { return _frames; }
    double Slowest() const { return _slowest; }
    // The time under which the given share of the frames took, to the microsecond above.
    double Percentile(double share) const {
        const auto wanted = static_cast<size_t>(static_cast<double>(_frames) * share);
        size_t seen = 0;
        for (size_t bucket = 0; bucket < _counts.size(); ++bucket) {
            seen += _counts[bucket];
            if (seen > wanted) return std::min(static_cast<double>(bucket + 1), _slowest);
        }
        return _slowest;
    }

private:
    static constexpr size_t kBuckets = 100000;  // 100 ms; a slower frame counts in the last bucket
    std::vector<std::uint32_t> _counts;
    size_t _frames = 0;
    double _slowest = 0;
};

std::string PlayRounds() {
    // QUIBBO_BENCH_ROUNDS plays another number, to compare what a run holds after fewer rounds with what it holds after
    // more.
    const char* asked = std::getenv("QUIBBO_BENCH_ROUNDS");
    const int kRounds = asked ? std::max(kSettledRound + 1, std::atoi(asked)) : kDefaultRounds;
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("quibbo-bench-rounds-{}", getpid());
    std::filesystem::remove_all(folder);
    AppOptions options;
    options.data = folder;
    options.seed = 3;
    options.clock = DateTime::ParseIso("2027-03-01T12:00:00Z");
    Driver driver(options);
    if (!driver.Ready()) return "rounds: skipped, " + driver.Error() + "\n";
    Road road(driver);
    if (!road.SetUpNewPlayer()) return "rounds: skipped, the road to home failed: " + road.LastFailure() + "\n";
    // A player past every lesson, so that nothing points elsewhere than the level replayed.
    std::vector<FtueModuleBase::eModuleType> lessons;
    for (const auto& module : ControllerFtue::_pModules()) lessons.push_back(module->_pModuleType());
    for (FtueModuleBase::eModuleType lesson : lessons) ControllerFtue::CompleteModuleByType(lesson);
    if (!road.OpenMap()) return "rounds: skipped, the map did not open: " + road.LastFailure() + "\n";
    // Enough coins for every replay's cost.
    ControllerPlayerProfile::_pCoins(1000000);

    FrameTimes frames, cpuFrames;
    std::vector<SlowFrame> slow;
    slow.reserve(1000);
    // The frames that took the most CPU time, slowest first: what a busy machine cannot be blamed for.
    std::vector<SlowFrame> busiest(5, SlowFrame{0, 0, std::string(64, ' ')});
    int round = 0;
    driver.SetFrameTimer([&](double microseconds, double cpuMicroseconds) {
        frames.Add(microseconds);
        cpuFrames.Add(cpuMicroseconds);
        if (microseconds > 16000) slow.push_back({microseconds, round, DriveScreens::TopScreen()});
        if (cpuMicroseconds > busiest.back().microseconds) {
            busiest.back() = {cpuMicroseconds, round, DriveScreens::TopScreen()};
            std::sort(busiest.begin(), busiest.end(),
                      [](const SlowFrame& a, const SlowFrame& b) { return a.microseconds > b.microseconds; });
        }
    });
    double settledResident = 0, settledHeap = 0;
    int won = 0;
    std::string error;
    for (round = 1; round <= kRounds; ++round) {
        if (road.WinFirstLevel()) ++won;
        driver.GetApp().Shot(error);
        if (round == kSettledRound) {
            settledResident = ProcessStats::ResidentMiB();
            settledHeap = HeapMiB();
        }
    }
    driver.SetFrameTimer({});
    const double resident = ProcessStats::ResidentMiB(), heap = HeapMiB(), peak = ProcessStats::PeakMiB();
    driver.Command("quit");
    std::filesystem::remove_all(folder);

    std::string out = fmt::format("{:<52} {:>9d}     (of {:>9d})     {}\n", "rounds: rounds won by taps", won, kRounds,
                                  won == kRounds ? "ok" : "SHORT");
    if (won < kRounds) out += "  last failed command: " + road.LastFailure().substr(0, 600) + "\n";
    // Real time is what the player waits; CPU time leaves out what other programs on a busy machine took.
    for (auto [times, kind] : {std::pair{&frames, "real"}, std::pair{&cpuFrames, "CPU"}}) {
        const double p99 = times->Percentile(0.99);
        const double worst = times->Slowest();
        out += fmt::format("{:<52} {:>9.1f} us  (budget {:>7.0f} us)  {}\n",
                           fmt::format("rounds: a frame's logic, {} time (99th pct.)", kind), p99, 1000.0,
                           p99 <= 1000 ? "ok" : "OVER");
        out += fmt::format("{:<52} {:>9.1f} us  (budget {:>7.0f} us)  {}\n",
                           fmt::format("rounds: the slowest frame's logic, {} time", kind), worst, 16000.0,
                           worst <= 16000 ? "ok" : "OVER");
    }
    out += fmt::format("{:<52} {:>9d}     of {} frames\n", "rounds: frames over 16 ms of real time", slow.size(),
                       frames.Frames());
    std::sort(slow.begin(), slow.end(),
              [](const SlowFrame& a, const SlowFrame& b) { return a.microseconds > b.microseconds; });
    for (size_t i = 0; i < slow.size() && i < 5; ++i)
        out +=
            fmt::format("  {:.1f} ms in round {} on {}\n", slow[i].microseconds / 1000, slow[i].round, slow[i].screen);
    out += "rounds: the frames that took the most CPU time\n";
    for (const SlowFrame& frame : busiest)
        if (frame.microseconds > 0)
            out += fmt::format("  {:.1f} ms in round {} on {}\n", frame.microseconds / 1000, frame.round, frame.screen);
    out += fmt::format("{:<52} {:>9.1f} MiB (budget {:>7.1f} MiB) {}\n", "rounds: peak memory over the rounds", peak,
                       Bench::kPeakMemoryBudgetMiB, peak <= Bench::kPeakMemoryBudgetMiB ? "ok" : "OVER");
    out +=
        fmt::format("{:<52} {:>9.1f} MiB -> {:.1f} MiB\n",
                    fmt::format("rounds: resident, round {} -> {}", kSettledRound, kRounds), settledResident, resident);
    const double growth = heap - settledHeap;
    out += fmt::format("{:<52} {:>9.2f} MiB ({:.1f} -> {:.1f})    {}\n",
                       fmt::format("rounds: heap growth, round {} -> {}", kSettledRound, kRounds), growth, settledHeap,
                       heap, growth <= 1 ? "ok" : "GROWS");
    return out;
}

}  // namespace

void BenchRounds() {
    fmt::print("{}", Bench::InOwnProcess(PlayRounds));
}
