/*
 * Turns 128 bits of state into 32-bit draws and maps those onto integer ranges, floats, doubles
 * and points in a circle or on a sphere. The other draws are built on NextUInt, so the seed
 * together with the number and order of earlier draws decides what comes next. One extra draw on
 * one peer shifts all its later results.
 */
#include "platform/base/random.h"

#include "platform/base/clock.h"

#include <unistd.h>
#include <cmath>

namespace {

std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

// Spreads one 32-bit seed into well-mixed words.
std::uint32_t SplitMix(std::uint32_t& x) {
    std::uint32_t z = (x += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

}  // namespace

void RandomGenerator::Seed(std::uint32_t seed) {
    std::uint32_t x = seed;
    for (auto& word : _state) word = SplitMix(x);
    // The generator only shifts, rotates, xors and multiplies, so an all-zero state would return 0
    // forever.
    if ((_state[0] | _state[1] | _state[2] | _state[3]) == 0) _state[0] = 1;
}

std::uint32_t RandomGenerator::NextUInt() {
    // xoshiro128**
    const std::uint32_t result = Rotl(_state[1] * 5, 7) * 9;
    const std::uint32_t t = _state[1] << 9;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = Rotl(_state[3], 11);
    return result;
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Multiply and keep the high word, rejecting the few draws that would bias the low values.
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt()) * span;
    std::uint32_t low = static_cast<std::uint32_t>(product);
    if (low < span) {
        // This equals 2^32 mod span. For Range(-2, 3) the span is 5 and the threshold 1, so only a
        // draw of 0 is thrown back, leaving 858993459 draws for each of the five results.
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextUInt()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(product >> 32));
}

float RandomGenerator::Value() {
    // The top 24 bits fit a float exactly, and dividing by 2^24 - 1 lets the largest draw give
    // exactly 1.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float RandomGenerator::Range(float min, float max) {
    return min + (max - min) * Value();
}

double RandomGenerator::NextDouble() {
    return static_cast<double>(NextUInt()) / 4294967296.0;
}

namespace Random {

RandomGenerator& Shared() {
    static RandomGenerator generator(FreshSeed());
    return generator;
}

std::uint32_t FreshSeed() {
    std::uint32_t x =
        static_cast<std::uint32_t>(Clock::Current().UtcNow().Ticks()) ^ (static_cast<std::uint32_t>(getpid()) << 16);
    return SplitMix(x);
}

Vector2 InsideUnitCircle(RandomGenerator& generator) {
    float angle = generator.Range(0.0f, 6.28318530718f);
    // The square root evens out the area: radii up to 0.5 come from values up to 0.25, a quarter
    // of the draws for a quarter of the disc.
    float radius = std::sqrt(generator.Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 OnUnitSphere(RandomGenerator& generator) {
    float z = generator.Range(-1.0f, 1.0f);
    float angle = generator.Range(0.0f, 6.28318530718f);
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

}  // namespace Random
