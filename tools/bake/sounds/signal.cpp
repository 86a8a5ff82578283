#include "signal.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

namespace bake {

void Signal::Resize(std::size_t frames) {
    left.resize(frames);
    right.resize(frames);
}

void Signal::Crop(std::size_t first, std::size_t count) {
    first = std::min(first, Frames());
    count = std::min(count, Frames() - first);
    left = std::vector<float>(left.begin() + first, left.begin() + first + count);
    right = std::vector<float>(right.begin() + first, right.begin() + first + count);
}

void Signal::PadStart(std::size_t frames) {
    left.insert(left.begin(), frames, 0.0f);
    right.insert(right.begin(), frames, 0.0f);
}

double ToDb(double linear) {
    return linear > 1e-10 ? 20 * std::log10(linear) : -200;
}
double FromDb(double db) {
    return std::pow(10.0, db / 20);
}

Levels Measure(const Signal& signal) {
    const std::size_t frames = signal.Frames();
    double peak = 0, total = 0;
    std::vector<double> power(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        peak = std::max({peak, double(std::abs(signal.left[i])), double(std::abs(signal.right[i]))});
        power[i] = (double(signal.left[i]) * signal.left[i] + double(signal.right[i]) * signal.right[i]) / 2;
        total += power[i];
    }
    // A window is always 400 ms long, even past the end, so that a click counts as the short sound it is.
    const std::size_t window = kSampleRate * 4 / 10, step = kSampleRate / 100;
    double loudest = 0;
    for (std::size_t start = 0; start == 0 || start + window <= frames; start += step) {
        double sum = 0;
        for (std::size_t i = start; i < std::min(frames, start + window); ++i) sum += power[i];
        loudest = std::max(loudest, sum / window);
    }
    return {ToDb(peak), ToDb(std::sqrt(total / std::max<std::size_t>(frames, 1))), ToDb(std::sqrt(loudest))};
}

void FoldLoop(Signal& signal, std::size_t loopFrames) {
    const std::size_t overlap = std::min(signal.Frames() - loopFrames, loopFrames);
    for (std::size_t i = 0; i < overlap; ++i) {
        const double t = (double(i) + 0.5) / overlap * std::numbers::pi / 2;
        const float in = float(std::sin(t)), out = float(std::cos(t));
        signal.left[i] = signal.left[i] * in + signal.left[loopFrames + i] * out;
        signal.right[i] = signal.right[i] * in + signal.right[loopFrames + i] * out;
    }
    signal.Resize(loopFrames);
}

void TrimTail(Signal& signal) {
    const float floor = float(FromDb(Measure(signal).peakDb - 45));
    std::size_t end = signal.Frames();
    while (end > 0 && std::abs(signal.left[end - 1]) < floor && std::abs(signal.right[end - 1]) < floor) --end;
    const std::size_t fade = std::min<std::size_t>(end, kSampleRate * 6 / 100);
    signal.Resize(std::min(signal.Frames(), end + fade / 2));
    for (std::size_t i = 0; i < fade; ++i) {
        const std::size_t at = signal.Frames() - fade + i;
        const float gain = float(0.5 + 0.5 * std::cos(std::numbers::pi * (i + 1) / fade));
        signal.left[at] *= gain;
        signal.right[at] *= gain;
    }
}

namespace {

// The gain for each frame that keeps it under the ceiling, eased in over the look-ahead and out over the release.
std::vector<float> LimiterGains(const Signal& signal, float ceiling, bool ring) {
    const std::size_t frames = signal.Frames(), ahead = kSampleRate / 500;
    const std::size_t span = ring ? 2 * frames + ahead : frames + ahead;
    auto needed = [&](std::size_t i) {
        if (!ring && i >= frames) return 1.0f;
        i %= frames;
        const float peak = std::max(std::abs(signal.left[i]), std::abs(signal.right[i]));
        return peak > ceiling ? ceiling / peak : 1.0f;
    };
    // The smallest gain needed within the look-ahead, by a sliding minimum.
    std::vector<float> held(span);
    std::deque<std::size_t> window;
    for (std::size_t i = 0; i < span + ahead; ++i) {
        if (i < span) {
            while (!window.empty() && needed(window.back()) >= needed(i)) window.pop_back();
            window.push_back(i);
        }
        if (i >= ahead) {
            const std::size_t at = i - ahead;
            while (window.front() < at) window.pop_front();
            held[at] = needed(window.front());
        }
    }
    const float recover = float(1 - std::exp(-1.0 / (0.08 * kSampleRate)));
    float gain = 1;
    for (std::size_t i = 0; i < span; ++i) held[i] = gain = std::min(held[i], gain + (1 - gain) * recover);
    // A moving average over the look-ahead never rises above the gain that a peak needs.
    std::vector<float> smooth(span);
    double sum = double(ahead);  // the frames before the first count as untouched
    for (std::size_t i = 0; i < span; ++i) {
        sum += held[i] - (i >= ahead ? held[i - ahead] : 1.0f);
        smooth[i] = float(sum / ahead);
    }
    if (ring) smooth.erase(smooth.begin(), smooth.begin() + frames);
    smooth.resize(frames);
    return smooth;
}

}  // namespace

void Normalise(Signal& signal, double Levels::* measured, double targetDb, double ceilingDb, bool ring) {
    // Limiting lowers the loudness a little, so the gain is found again once the peaks are held.
    for (int pass = 0; pass < 3; ++pass) {
        const float gain = float(FromDb(targetDb - Measure(signal).*measured));
        for (std::size_t i = 0; i < signal.Frames(); ++i) {
            signal.left[i] *= gain;
            signal.right[i] *= gain;
        }
        const std::vector<float> limit = LimiterGains(signal, float(FromDb(ceilingDb)), ring);
        for (std::size_t i = 0; i < signal.Frames(); ++i) {
            signal.left[i] *= limit[i];
            signal.right[i] *= limit[i];
        }
    }
}

}  // namespace bake
