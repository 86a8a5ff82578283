#pragma once
// The figures that `quibbo-bench` prints. A figure runs its case many times and reports the median, so one slow
// run from a busy machine does not move it.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Bench {

// Heap allocations made by the process so far; the program counts them itself.
std::uint64_t Allocations();

struct Sample {
    double medianMicroseconds;
    double allocationsPerRun;
};

// The budget for a process's peak memory: 170 MB, in the MiB that the kernel's figures are turned into.
inline constexpr double kPeakMemoryBudgetMiB = 170e6 / (1024.0 * 1024.0);

// Calls `run` `runs` times after a few warm-up calls, and measures each.
Sample Measure(int runs, const std::function<void()>& run);

void Print(std::string_view figure, const Sample& sample, double budgetMicroseconds);

// Runs `figures` in a forked process of its own, since a process holds one game, and gives what it returned.
std::string InOwnProcess(const std::function<std::string()>& figures);

}  // namespace Bench

// The figures, one function for each piece.
void BenchScene();
void BenchDrawing();
void BenchFrame();
void BenchRound();
void BenchDevTools();
void BenchRounds();
void BenchScreens();
void BenchAds();
void BenchProcess();
// A process that `BenchProcess` starts: `quibbo-bench --child MODE DATA [WIDTH HEIGHT]`.
int BenchProcessChild(int argc, char** argv);
