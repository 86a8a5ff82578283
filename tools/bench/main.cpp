// Prints the performance figures of the platform, each against its budget.
#include "bench.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

std::atomic<std::uint64_t> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

std::uint64_t Bench::Allocations() {
    return allocations.load(std::memory_order_relaxed);
}

Bench::Sample Bench::Measure(int runs, const std::function<void()>& run) {
    for (int i = 0; i < 10; ++i) run();
    std::vector<double> times;
    times.reserve(runs);
    const std::uint64_t allocationsBefore = Allocations();
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    const double allocationsPerRun = static_cast<double>(Allocations() - allocationsBefore - 0) / runs;
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return {times[runs / 2], allocationsPerRun};
}

void Bench::Print(std::string_view figure, const Sample& sample, double budgetMicroseconds) {
    fmt::print("{:<52} {:>9.1f} us  (budget {:>7.0f} us)  {:>6.1f} allocations  {}\n", figure,
               sample.medianMicroseconds, budgetMicroseconds, sample.allocationsPerRun,
               sample.medianMicroseconds <= budgetMicroseconds ? "ok" : "OVER");
}

int main() {
#ifndef NDEBUG
    fmt::print("Not optimised: build with the release preset for figures that mean anything.\n");
#endif
    // The developer tools' games run in processes of their own, forked before this one makes any.
    BenchDevTools();
    // The whole game first, before the other figures replace the clock and the user interface it stands on.
    BenchRound();
    BenchScene();
    BenchDrawing();
    BenchFrame();
    return 0;
}
