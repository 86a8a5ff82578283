#pragma once
// Rates the device against a small table of reference devices: its processor count, system memory and graphics
// memory each become a score on the table's scale, and their mean the overall score. The developer pages show
// the four.
#include <cstdint>
#include <vector>

class DeviceAnalyser {
public:
    struct Benchmark {
        std::int32_t _benchmarkScore;
        std::int32_t _numProcessors;
        std::int32_t _systemMemory;    // megabytes
        std::int32_t _graphicsMemory;  // megabytes
    };

    // In ascending order. The second table describes the other mobile system and is kept for reference.
    static const std::vector<Benchmark>& ANDROID_BENCHMARKS();
    static const std::vector<Benchmark>& IOS_BENCHMARKS();

    // From this machine's facts.
    void CalculateScores();
    // From given facts and a table; an empty table changes nothing.
    void CalculateScores(int numProcessors, int systemMemory, int graphicsMemory,
                         const std::vector<Benchmark>& benchmarks = ANDROID_BENCHMARKS());

    float _pOverallScore() const { return _overallScore; }
    float _pProcessorScore() const { return _processorScore; }
    float _pRAMScore() const { return _ramScore; }
    float _pGraphicsRAMScore() const { return _graphicsRamScore; }

private:
    float _overallScore = 0;
    float _processorScore = 0;
    float _ramScore = 0;
    float _graphicsRamScore = 0;
};
