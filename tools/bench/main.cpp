// Prints the performance figures of the platform, each against its budget.
#include "bench.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Initialised at compile time, so it is ready for allocations made by static constructors in other
// files. It is atomic because any thread may allocate.
std::atomic<std::uint64_t> allocations{0};

}  // namespace

// Replaces the global operator for the whole program; the ordinary array form ends up here too,
// and so is counted.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may answer a size of 0 with null, which would look like a failure, so at least one
    // byte is asked for.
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

// Needs at least one run, since it divides by the count and indexes the times.
Bench::Sample Bench::Measure(int runs, const std::function<void()>& run) {
    for (int i = 0; i < 10; ++i) run();
    std::vector<double> times;
    // Reserved before the counter is read, so that storing the times adds no allocations to the
    // figure.
    times.reserve(runs);
    const std::uint64_t allocationsBefore = Allocations();
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    // This is a mean, unlike the time: 30 allocations over 300 runs give 0.1. Allocations by other
    // threads in the meantime count as well.
    const double allocationsPerRun = static_cast<double>(Allocations() - allocationsBefore - 0) / runs;
    // Only the middle element needs its sorted place. With 300 runs that is index 150, the upper
    // of the two middle times.
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return {times[runs / 2], allocationsPerRun};
}

// A median equal to the budget still passes. The verdict is only printed and does not alter the
// exit status.
void Bench::Print(std::string_view figure, const Sample& sample, double budgetMicroseconds) {
    fmt::print("{:<52} {:>9.1f} us  (budget {:>7.0f} us)  {:>6.1f} allocations  {}\n", figure,
               sample.medianMicroseconds, budgetMicroseconds, sample.allocationsPerRun,
               sample.medianMicroseconds <= budgetMicroseconds ? "ok" : "OVER");
}

namespace {

bool gNoFork = false;

}  // namespace

std::string Bench::InOwnProcess(const std::function<std::string()>& figures) {
    // One section alone may run in this very process, under a memory profiler, say.
    if (gNoFork) return figures();
    int channel[2];
    if (pipe(channel) != 0) return "skipped: no pipe\n";
    // Text still in the buffer would be copied into the child by the fork and could then appear
    // twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const std::string text = figures();
        size_t written = 0;
        // A pipe may take only part of the text at a time, so the rest is offered again until all
        // is through.
        while (written < text.size()) {
            const ssize_t step = write(channel[1], text.data() + written, text.size() - written);
            if (step <= 0) break;
            written += static_cast<size_t>(step);
        }
        // Leaves without running exit handlers or static destructors inherited from the parent.
        _exit(written == text.size() ? 0 : 1);
    }
    // While the parent held this end open, its read loop would never see the end of the text.
    close(channel[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(got));
    close(channel[0]);
    int status = 0;
    // Waits only after reading to the end: a child with more text than the pipe holds would block
    // in write and never exit.
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) text += "  (the measuring process ended badly)\n";
    return text;
}

namespace {

// Which figures to print: all, or the sections named on the command line.
bool Wanted(int argc, char** argv, std::string_view section) {
    // No names means every section. A name that matches none selects nothing.
    if (argc < 2) return true;
    for (int i = 1; i < argc; ++i)
        if (argv[i] == section) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string_view(argv[1]) == "--child") return BenchProcessChild(argc, argv);
    if (argc >= 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        fmt::print(
            "usage: quibbo-bench [--no-fork] [process] [rounds] [screens] [ads] [devtools] [round] [scene] [drawing] "
            "[frame]\n"
            "Prints the figures of the sections named, or of all of them, each against its budget. With\n"
            "--no-fork, a section that plays a whole game plays it in this process (name one such section).\n");
        return 0;
    }
    if (argc >= 2 && std::string_view(argv[1]) == "--no-fork") {
        gNoFork = true;
        // Shifts the arguments so that section names start at index 1 again; with the switch
        // alone, the count drops to 1 and every section runs.
        --argc;
        ++argv;
    }
#ifndef NDEBUG
    fmt::print("Not optimised: build with the release preset for figures that mean anything.\n");
#endif
    // The figures that run whole games do so in processes of their own, started before this one makes any.
    if (Wanted(argc, argv, "process")) BenchProcess();
    if (Wanted(argc, argv, "rounds")) BenchRounds();
    if (Wanted(argc, argv, "screens")) BenchScreens();
    if (Wanted(argc, argv, "ads")) BenchAds();
    if (Wanted(argc, argv, "devtools")) BenchDevTools();
    // The whole game in this process, before the other figures replace the clock and the user interface it stands on.
    if (Wanted(argc, argv, "round")) BenchRound();
    if (Wanted(argc, argv, "scene")) BenchScene();
    if (Wanted(argc, argv, "drawing")) BenchDrawing();
    if (Wanted(argc, argv, "frame")) BenchFrame();
    return 0;
}
