/*
 * Expands one seed into 55 words of state and draws numbers by subtracting one word from another.
 * The order and number of draws are part of the result, so an extra or missing call shifts every
 * later number.
 */
#include "features/deals/seeded_random.h"

#include "platform/base/programming_error.h"

#include <cstdlib>

namespace {

constexpr std::int32_t MBIG = 2147483647;
constexpr std::int32_t MSEED = 161803398;

// Signed 32-bit arithmetic that wraps as the generator's definition asks, done in unsigned words to stay defined.
std::int32_t Sub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t Add(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

SeededRandom::SeededRandom(std::int32_t seed) {
    // INT32_MIN has no positive counterpart in 32 bits, so it shares MBIG's sequence. A seed and
    // its negative also give the same one.
    const std::int32_t subtraction = seed == INT32_MIN ? MBIG : std::abs(seed);
    std::int32_t mj = Sub(MSEED, subtraction);
    _state[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so slots 1 to 54 are each filled once, in the order 21, 42, 8
        // and so on. Slot 0 stays unused.
        const int ii = (21 * i) % 55;
        _state[ii] = mk;
        mk = Sub(mj, mk);
        if (mk < 0) mk = Add(mk, MBIG);
        mj = _state[ii];
    }
    for (int k = 1; k < 5; ++k)
        for (int i = 1; i < 56; ++i) {
            _state[i] = Sub(_state[i], _state[1 + (i + 30) % 55]);
            if (_state[i] < 0) _state[i] = Add(_state[i], MBIG);
        }
    _inext = 0;
    // The two indices stay 21 slots apart round the ring; the first draw reads slots 1 and 22.
    _inextp = 21;
}

std::int32_t SeededRandom::NextRaw() {
    if (++_inext >= 56) _inext = 1;
    if (++_inextp >= 56) _inextp = 1;
    std::int32_t r = Sub(_state[_inext], _state[_inextp]);
    // Keeps the result below MBIG, so that NextDouble stays below 1.
    if (r == MBIG) r = MBIG - 1;
    if (r < 0) r = Add(r, MBIG);
    _state[_inext] = r;
    return r;
}

double SeededRandom::NextDouble() {
    // A product with the stored reciprocal, not a division: the two differ in the last bit.
    return NextRaw() * (1.0 / MBIG);
}

double SeededRandom::LargeRangeSample() {
    std::int32_t a = NextRaw();
    // The second draw only picks the sign. The sum then runs from 0 to 2 * MBIG - 2, just under
    // the divisor.
    if (NextRaw() % 2 == 0) a = -a;
    double d = a;
    d += MBIG - 1;
    return d / (2.0 * MBIG - 1);
}

std::int32_t SeededRandom::Next(std::int32_t minValue, std::int32_t maxValue) {
    Require(minValue <= maxValue, "SeededRandom::Next: minValue is above maxValue");
    // Taken in 64 bits, because the full int range spans 4294967295.
    const std::int64_t range = static_cast<std::int64_t>(maxValue) - minValue;
    // Next(5, 15) with a sample of 0.37 gives 3.7, cut to 3, so 8. An empty range still uses up a
    // draw.
    if (range <= MBIG) return static_cast<std::int32_t>(NextDouble() * static_cast<double>(range)) + minValue;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(LargeRangeSample() * static_cast<double>(range)) +
                                     minValue);
}
