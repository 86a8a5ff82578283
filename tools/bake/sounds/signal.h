#pragma once
// A rendered sound as the baker holds it: stereo floats at one sample rate, with the measurements and the level
// steps that every baked file goes through before it is encoded.
#include <cstddef>
#include <vector>

namespace bake {

inline constexpr int kSampleRate = 44100;

struct Signal {
    std::vector<float> left, right;

    explicit Signal(std::size_t frames = 0) : left(frames), right(frames) {}
    std::size_t Frames() const { return left.size(); }
    double Seconds() const { return double(Frames()) / kSampleRate; }
    void Resize(std::size_t frames);
    // Keeps the frames from `first` on, `count` of them.
    void Crop(std::size_t first, std::size_t count);
    // Puts silent frames before the start.
    void PadStart(std::size_t frames);
};

// Loudness is weighted as the ear hears it (the K curve of broadcast loudness meters: bass counts less, presence
// more) and given in LUFS, decibels of full scale on that curve.
struct Levels {
    double peakDb;        // the largest sample, in dB of full scale
    double rmsDb;         // the mean power of the whole file, unweighted
    double momentaryDb;   // the loudest 400 ms, weighted: how loud a short cue sounds
    double integratedDb;  // the weighted loudness of the whole, with its near-silent moments left out
};

double ToDb(double linear);
double FromDb(double db);
Levels Measure(const Signal& signal, int sampleRate = kSampleRate);

// Folds the frames past `loopFrames` back over the start with an equal-power cross-fade, then cuts them off, so that
// the end of the signal runs on into its start without a step.
void FoldLoop(Signal& signal, std::size_t loopFrames);

// Cuts the tail once it has died away to 45 dB under the peak, and fades its last 60 ms, so that a cue ends
// cleanly and does not ring on for seconds in its echo.
void TrimTail(Signal& signal);

// Scales the signal so that `measured` of it reaches `targetDb`, then holds the peaks under `ceilingDb` with a
// look-ahead limiter (a loop is limited as a ring, so that the seam stays smooth).
void Normalise(Signal& signal, double Levels::* measured, double targetDb, double ceilingDb, bool ring);

}  // namespace bake
