/*
 * Places each hardware measure on a line drawn through the benchmark rows, with one helper serving
 * all three columns through a pointer to member. The overload without arguments feeds in the
 * values from DeviceFacts and, by default argument, the Android table. The other overload fills
 * the three part scores first and then averages them. The scores stay 0 until a calculation has
 * run.
 */
#include "core/device_helpers/device_analyser.h"

#include "platform/device/device_facts.h"

namespace {

// The score of one measure: in proportion below the first row and above the last, a straight line between rows.
float Score(float measure, const std::vector<DeviceAnalyser::Benchmark>& rows,
            std::int32_t DeviceAnalyser::Benchmark::* value) {
    const auto& first = rows.front();
    const auto& last = rows.back();
    // The first row's value is a divisor, so it must not be 0. One processor against the Android
    // table gives 1 / 2 * 250 = 125.
    if (measure <= static_cast<float>(first.*value))
        return measure / static_cast<float>(first.*value) * static_cast<float>(first._benchmarkScore);
    for (size_t i = 1; i < rows.size(); ++i) {
        const auto& below = rows[i - 1];
        const auto& above = rows[i];
        if (measure <= static_cast<float>(above.*value)) {
            // Earlier tests have ruled out a measure at or under the row below, so the fraction is
            // above 0 and at most 1. Six processors on the Android table give (6 - 4) / (8 - 4) =
            // 0.5, hence 500 + 0.5 * 500 = 750.
            const float fraction =
                (measure - static_cast<float>(below.*value)) / static_cast<float>(above.*value - below.*value);
            return static_cast<float>(below._benchmarkScore) +
                   fraction * static_cast<float>(above._benchmarkScore - below._benchmarkScore);
        }
    }
    // There is no upper limit: 16 processors on the Android table score 2000.
    return measure / static_cast<float>(last.*value) * static_cast<float>(last._benchmarkScore);
}

}  // namespace

const std::vector<DeviceAnalyser::Benchmark>& DeviceAnalyser::ANDROID_BENCHMARKS() {
    static const std::vector<Benchmark> rows = {{250, 2, 500, 128}, {500, 4, 2000, 512}, {1000, 8, 3000, 1024}};
    return rows;
}

const std::vector<DeviceAnalyser::Benchmark>& DeviceAnalyser::IOS_BENCHMARKS() {
    static const std::vector<Benchmark> rows = {{250, 1, 500, 128}, {500, 2, 1000, 512}, {1000, 4, 2785, 1024}};
    return rows;
}

void DeviceAnalyser::CalculateScores() {
    const DeviceFacts& facts = DeviceFacts::Get();
    // A machine with no card of its own reports no graphics memory, which scores as the least.
    CalculateScores(facts.processorCount, facts.systemMemoryMegabytes, facts.graphicsCard.memoryMegabytes);
}

void DeviceAnalyser::CalculateScores(int numProcessors, int systemMemory, int graphicsMemory,
                                     const std::vector<Benchmark>& benchmarks) {
    // Score calls front() and back(), which are undefined on an empty vector.
    if (benchmarks.empty()) return;
    _processorScore = Score(static_cast<float>(numProcessors), benchmarks, &Benchmark::_numProcessors);
    _ramScore = Score(static_cast<float>(systemMemory), benchmarks, &Benchmark::_systemMemory);
    _graphicsRamScore = Score(static_cast<float>(graphicsMemory), benchmarks, &Benchmark::_graphicsMemory);
    _overallScore = (_processorScore + _ramScore + _graphicsRamScore) / 3;
}
