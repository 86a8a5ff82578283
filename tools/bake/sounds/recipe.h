#pragma once
// A synthesis recipe: layers of oscillators, noise and grains, each with its own timing, envelope, filter and pan,
// summed into one sound. Clicks, whooshes and the noises of weather and water are written this way.
//
//     length 0.25                # seconds to render (a loop's own length)
//     fold 0.3                   # a loop renders this much past its end and folds it over its start; 0 for a
//                                # loop that repeats exactly by itself
//     seed 4                     # noise and grains are the same at every bake
//     sine freq e6>c6 amp 0.5 attack 0.002 decay 0.05
//     noise at 0.02 for 0.2 band 800>4000 q 2 pan -0.6>0.6 release 0.1
//     grains of noise rate 30 grain 0.02 freq 2000..6000 q 4 spread 0.8
//
// A frequency is in hertz or a note name; "a>b" glides from a to b over the layer, "a..b" picks at random for each
// grain. "wobble 0.3@5" bends the pitch by 0.3 semitones five times a second; "tremolo 0.5@3" does so to the level.
#include <optional>
#include <vector>

#include "signal.h"
#include "source_file.h"

namespace bake {

struct Sweep {
    double from = 0, to = 0;
    double At(double t) const;  // t from 0 to 1, gliding in equal ratios (or linearly when one end is 0)
    double Linear(double t) const;
};

struct Modulation {
    double depth = 0, rate = 0;
};

enum class Wave { Sine, Triangle, Square, Saw, Noise, Grains };
enum class FilterKind { None, Lowpass, Highpass, Band };

struct RecipeLayer {
    Wave wave = Wave::Sine;
    Wave grainWave = Wave::Sine;
    double at = 0;
    std::optional<double> duration;
    Sweep freq{440, 440};
    bool freqRange = false;  // grains pick a frequency between the two ends
    double amp = 0.5, attack = 0.002, release = 0.01;
    std::optional<double> decay;
    FilterKind filter = FilterKind::None;
    Sweep cutoff{1000, 1000};
    double q = 0.707;
    Sweep pan{0, 0};
    Modulation wobble, tremolo;
    double rate = 10, grain = 0.03, spread = 0, glide = 1;
};

struct Recipe {
    SoundKind kind = SoundKind::Cue;
    double length = 1;
    double fold = 0.3;
    unsigned seed = 1;
    std::vector<RecipeLayer> layers;
};

Recipe ParseRecipe(const SourceFile& file, SoundKind kind);
Signal RenderRecipe(const Recipe& recipe);

}  // namespace bake
