#pragma once
// The game's pseudo-random numbers. Every step of the generator and of the mapping into a range is written out
// here, so two peers that seed alike draw alike. The game shares one generator (`Random::Shared()`, or the
// functions below); code that needs a sequence of its own owns a `RandomGenerator`. Draw once per statement: the
// order in which a statement's operands are evaluated is not fixed.
#include "platform/base/math.h"

#include <cstdint>

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 0) { Seed(seed); }

    // Resets the whole state.
    void Seed(std::uint32_t seed);
    std::uint32_t NextUInt();

    // A whole number in [minInclusive, maxExclusive), uniform; minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [min, max], both ends included.
    float Range(float min, float max);
    // A float in [0, 1], both ends included.
    float Value();
    // A double in [0, 1).
    double NextDouble();

private:
    std::uint32_t _state[4];
};

namespace Random {

RandomGenerator& Shared();
inline void InitState(std::uint32_t seed) {
    Shared().Seed(seed);
}
inline int Range(int minInclusive, int maxExclusive) {
    return Shared().Range(minInclusive, maxExclusive);
}
inline float Range(float min, float max) {
    return Shared().Range(min, max);
}
inline float Value() {
    return Shared().Value();
}
// A seed for places that want an unpredictable start: the wall clock mixed with the process.
std::uint32_t FreshSeed();

Vector2 InsideUnitCircle(RandomGenerator& generator = Shared());
Vector3 OnUnitSphere(RandomGenerator& generator = Shared());

}  // namespace Random
