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

namespace {

// One second-order section of a filter, in direct form I.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double Run(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// The K curve at any rate: a high shelf of +4 dB from about 1.7 kHz, then a high pass at about 38 Hz. At 48 kHz
// these are exactly the coefficients that broadcast loudness meters publish.
std::vector<Biquad> KWeighting(int rate) {
    double k = std::tan(std::numbers::pi * 1681.974450955533 / rate), q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q + k * k;
    const Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                       2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    k = std::tan(std::numbers::pi * 38.13547087602444 / rate), q = 0.5003270373238773;
    a0 = 1 + k / q + k * k;
    const Biquad pass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    return {shelf, pass};
}

double Lufs(double meanPower) {
    return meanPower > 1e-20 ? -0.691 + 10 * std::log10(meanPower) : -200;
}

}  // namespace

Levels Measure(const Signal& signal, int sampleRate) {
    const std::size_t frames = signal.Frames();
    double peak = 0, total = 0;
    std::vector<Biquad> left = KWeighting(sampleRate), right = left;
    // Running sums of the weighted power, so that every window costs the same.
    std::vector<double> weighted(frames + 1, 0.0);
    for (std::size_t i = 0; i < frames; ++i) {
        const double l = signal.left[i], r = signal.right[i];
        peak = std::max({peak, std::abs(l), std::abs(r)});
        total += (l * l + r * r) / 2;
        const double kl = left[1].Run(left[0].Run(l)), kr = right[1].Run(right[0].Run(r));
        weighted[i + 1] = weighted[i] + kl * kl + kr * kr;
    }
    // A window is always 400 ms long, even past the end, so that a click counts as the short sound it is.
    const std::size_t window = std::size_t(sampleRate) * 4 / 10, hop = std::size_t(sampleRate) / 100;
    std::vector<double> blocks;  // one every 10 ms
    for (std::size_t start = 0; start == 0 || start + window <= frames; start += hop)
        blocks.push_back((weighted[std::min(frames, start + window)] - weighted[start]) / double(window));
    const double loudest = *std::max_element(blocks.begin(), blocks.end());
    // The whole is the mean of the 400 ms blocks, a tenth of a second apart, leaving out the silent ones and then
    // those more than 10 LU under the mean of the rest.
    auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (std::size_t b = 0; b < blocks.size(); b += 10)  // a tenth of a second apart
            if (Lufs(blocks[b]) > gate) sum += blocks[b], ++count;
        return count ? sum / count : 0.0;
    };
    const double integrated = gatedMean(Lufs(gatedMean(-70)) - 10);
    return {ToDb(peak), ToDb(std::sqrt(total / double(std::max<std::size_t>(frames, 1)))), Lufs(loudest),
            Lufs(integrated)};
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
