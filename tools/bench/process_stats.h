#pragma once
// What the kernel says of this process: its peak and current memory, and the CPU time of its threads.
#include <string_view>

namespace ProcessStats {

// Peak and current resident memory, in MiB.
double PeakMiB();
double ResidentMiB();
// CPU time of the whole process, and of the threads whose name starts with `prefix`, in seconds.
double CpuSeconds();
// CPU time of the calling thread, in seconds.
double ThisThreadCpuSeconds();
double ThreadCpuSeconds(std::string_view prefix);

}  // namespace ProcessStats
