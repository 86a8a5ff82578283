/*
 * Gathers the process's own figures from the kernel: CPU time of the process or the calling thread
 * through getrusage, memory and the CPU time of threads picked by name from text under /proc/self.
 * Nothing is cached, and the CPU figures are running totals, so the cost of a span is the
 * difference between two calls.
 */
#include "process_stats.h"

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// User and system time of the process or of the calling thread.
double UsageSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The field includes its colon. A line "VmHWM:   204800 kB" leaves "   204800 kB", of which 204800
// is read, giving 200 MiB. A field that isn't found gives 0.
double StatusMiB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with(field)) {
            std::istringstream in(line.substr(field.size()));
            double kib = 0;
            in >> kib;
            return kib / 1024;
        }
    }
    return 0;
}

std::string ReadFirstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

}  // namespace

namespace ProcessStats {

double PeakMiB() {
    return StatusMiB("VmHWM:");
}

double ResidentMiB() {
    return StatusMiB("VmRSS:");
}

double CpuSeconds() {
    return UsageSeconds(RUSAGE_SELF);
}

double ThisThreadCpuSeconds() {
    return UsageSeconds(RUSAGE_THREAD);
}

// Only threads alive at the call are listed, so the time of one that has ended drops out of the
// total.
double ThreadCpuSeconds(std::string_view prefix) {
    const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
    double total = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        if (!ReadFirstLine(task.path() / "comm").starts_with(prefix)) continue;
        // "tid (name) state ..." with the user and system ticks the 14th and 15th fields; the name may hold spaces.
        const std::string stat = ReadFirstLine(task.path() / "stat");
        const size_t close = stat.rfind(')');
        if (close == std::string::npos) continue;
        // Skipping ") " makes the state the first word read, which is field 3 and the reason the
        // count starts there.
        std::istringstream fields(stat.substr(close + 2));
        std::string field;
        double user = 0, system = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            if (i == 14) user = std::stod(field);
            if (i == 15) system = std::stod(field);
        }
        total += (user + system) / tick;
    }
    return total;
}

}  // namespace ProcessStats
