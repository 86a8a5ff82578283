/*
 * Computes gradient noise on a whole-number lattice. Perlin finds the cell around a point, hashes
 * its four corners through a table, and blends the corners' gradients with smoothed weights. The
 * table is built once, on first use, from a constant seed, which is what makes the results
 * repeatable.
 */
#include "platform/animation/noise.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

// A fixed shuffle of 0 to 255, repeated, so lattice corners get pseudo-random gradients.
const std::array<std::uint8_t, 512>& Permutation() {
    static const std::array<std::uint8_t, 512> table = [] {
        std::array<std::uint8_t, 512> p{};
        std::uint32_t state = 0x2545F491u;
        std::array<std::uint8_t, 256> base{};
        for (int i = 0; i < 256; ++i) base[static_cast<size_t>(i)] = static_cast<std::uint8_t>(i);
        // Each place swaps with one at or below it, so the table stays a permutation of 0 to 255.
        for (int i = 255; i > 0; --i) {
            state ^= state << 13, state ^= state >> 17, state ^= state << 5;
            std::swap(base[static_cast<size_t>(i)], base[state % static_cast<std::uint32_t>(i + 1)]);
        }
        // The second copy saves wrapping in Perlin's lookups, whose largest index is 255 + 255 + 1
        // = 511.
        for (size_t i = 0; i < 512; ++i) p[i] = base[i & 255];
        return p;
    }();
    return table;
}

// Rises from 0 to 1 with zero slope at both ends, so neighbouring cells join without a crease.
float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

float Gradient(int hash, float x, float y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

}  // namespace

namespace Noise {

float Perlin(float x, float y) {
    const auto& p = Permutation();
    float fx = std::floor(x), fy = std::floor(y);
    // The mask wraps negative cells too, -1 to 255, so the pattern repeats every 256 units.
    int xi = static_cast<int>(static_cast<std::int64_t>(fx) & 255);
    int yi = static_cast<int>(static_cast<std::int64_t>(fy) & 255);
    // At whole coordinates both offsets are 0 and the result is exactly 0.5, so callers need
    // fractional steps to see any variation.
    float dx = x - fx, dy = y - fy;
    float u = Fade(dx), v = Fade(dy);
    int aa = p[static_cast<size_t>(p[static_cast<size_t>(xi)] + yi)];
    int ab = p[static_cast<size_t>(p[static_cast<size_t>(xi)] + yi + 1)];
    int ba = p[static_cast<size_t>(p[static_cast<size_t>(xi + 1)] + yi)];
    int bb = p[static_cast<size_t>(p[static_cast<size_t>(xi + 1)] + yi + 1)];
    float x1 = std::lerp(Gradient(aa, dx, dy), Gradient(ba, dx - 1, dy), u);
    float x2 = std::lerp(Gradient(ab, dx, dy - 1), Gradient(bb, dx - 1, dy - 1), u);
    // The 2-D gradient noise lies within about ±1; scaled into 0 to 1.
    float value = (std::lerp(x1, x2, v) + 1) * 0.5f;
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

}  // namespace Noise
