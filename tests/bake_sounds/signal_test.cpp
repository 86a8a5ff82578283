#include "bake/sounds/signal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace bake {
namespace {

Signal Sine(double hertz, double seconds, double amplitude) {
    Signal signal(std::size_t(seconds * kSampleRate));
    for (std::size_t i = 0; i < signal.Frames(); ++i)
        signal.left[i] = signal.right[i] = float(amplitude * std::sin(2 * std::numbers::pi * hertz * i / kSampleRate));
    return signal;
}

TEST(Signal, MeasuresPeakPowerAndLoudness) {
    const Levels levels = Measure(Sine(997, 2, 0.5));
    EXPECT_NEAR(levels.peakDb, -6.02, 0.01);
    EXPECT_NEAR(levels.rmsDb, -9.03, 0.01);
    // A full-scale 997 Hz sine in one channel reads -3.01 LUFS; this one is half as loud in two.
    EXPECT_NEAR(levels.integratedDb, -6.02, 0.05);
    EXPECT_NEAR(levels.momentaryDb, -6.02, 0.05);
    // A tenth of a second counts as a short sound: a quarter of the power of a full window.
    EXPECT_NEAR(Measure(Sine(997, 0.1, 0.5)).momentaryDb, -6.02 - 6.02, 0.1);
    // Silence round a sound hardly waters its loudness down: only the windows across its edges count against it.
    // Counted whole, the silence would take 6 dB off.
    Signal padded = Sine(997, 2, 0.5);
    padded.PadStart(kSampleRate * 3);
    padded.Resize(padded.Frames() + kSampleRate * 3);
    EXPECT_NEAR(Measure(padded).integratedDb, -6.02, 1.0);
}

TEST(Signal, LoudnessWeighsBassLessAndPresenceMore) {
    struct Case {
        double hertz, lowest, highest;  // against 997 Hz, in LU
    };
    for (const Case& c : {Case{30, -9.5, -7.5}, Case{100, -2.2, -1.5}, Case{4000, 3, 3.6}}) {
        const double gain = Measure(Sine(c.hertz, 1, 0.5)).integratedDb - Measure(Sine(997, 1, 0.5)).integratedDb;
        EXPECT_GT(gain, c.lowest) << c.hertz << " Hz";
        EXPECT_LT(gain, c.highest) << c.hertz << " Hz";
    }
}

TEST(Signal, NormaliseReachesItsTargetAndHoldsThePeaksUnderTheCeiling) {
    // Quiet sine with one loud spike: the gain that brings it up would clip the spike, which the limiter holds.
    Signal signal = Sine(440, 2, 0.05);
    for (std::size_t i = 40000; i < 40100; ++i) signal.left[i] = signal.right[i] = 0.9f;
    Normalise(signal, &Levels::integratedDb, -18, -3, false);
    const Levels levels = Measure(signal);
    EXPECT_NEAR(levels.integratedDb, -18, 0.2);
    EXPECT_LE(levels.peakDb, -3.0 + 1e-3);
}

TEST(Signal, FoldedLoopRunsOnIntoItsStart) {
    // A tone that does not fit its loop a whole number of times would jump at the seam; folding smooths it.
    Signal signal = Sine(441.3, 1.25, 0.5);
    FoldLoop(signal, kSampleRate);
    ASSERT_EQ(signal.Frames(), std::size_t(kSampleRate));
    const float seam = std::abs(signal.left.front() - signal.left.back());
    EXPECT_LT(seam, 0.07f) << "no bigger than one step of the tone itself";
}

TEST(Signal, TrimTailEndsACueOnceItHasDiedAway) {
    Signal signal(kSampleRate * 2);
    for (std::size_t i = 0; i < signal.Frames(); ++i)
        signal.left[i] = signal.right[i] = float(std::exp(-double(i) / (0.05 * kSampleRate)));
    TrimTail(signal);
    // Down 45 dB after about 0.26 s, plus half the fade.
    EXPECT_NEAR(signal.Seconds(), 0.26 + 0.03, 0.01);
    EXPECT_EQ(signal.left.back(), 0);
}

}  // namespace
}  // namespace bake
