#pragma once
// The seeded generator behind the daily deals: a subtractive generator of Knuth's kind over 55 words, written out
// step by step in signed 32-bit arithmetic, so that every device that seeds it with the same number draws the same
// numbers and so shows the same deals on the same day.
//
//     SeededRandom random(seed);
//     int index = random.Next(0, count);   // in [0, count)
#include <array>
#include <cstdint>

class SeededRandom {
public:
    explicit SeededRandom(std::int32_t seed);

    // A whole number in [0, 2^31 - 1).
    std::int32_t NextRaw();
    // A double in [0, 1).
    double NextDouble();
    // A whole number in [minValue, maxValue), or minValue when they are equal. A reversed range is a programming
    // error.
    std::int32_t Next(std::int32_t minValue, std::int32_t maxValue);
    // The same draw, under the name the shared range helpers call.
    std::int32_t Range(std::int32_t minValue, std::int32_t maxValue) { return Next(minValue, maxValue); }

private:
    double LargeRangeSample();

    std::array<std::int32_t, 56> _state{};
    std::int32_t _inext = 0;
    std::int32_t _inextp = 21;
};
