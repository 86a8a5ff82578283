/*
 * Turns the text of a recipe into layers and mixes them into one stereo signal. ParseRecipe reads
 * each line as a setting or a layer, and RenderRecipe renders the layers one after another, adding
 * them into the same signal. A shower of grains is split into short tones, so every sound passes
 * through RenderTone, where a sample goes from oscillator to filter to envelope to pan. Each layer
 * draws its random numbers from one generator in a fixed order, so adding or reordering draws
 * changes how that layer sounds.
 */
#include "recipe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {

// Equal ratios suit pitch: 800 to 4000 stands at about 1789 halfway, where Linear gives 2400. A
// ratio needs both ends above 0, so otherwise the sweep runs linearly. Outside 0 to 1, t is held
// at the nearer end.
double Sweep::At(double t) const {
    if (from <= 0 || to <= 0) return Linear(t);
    return from * std::pow(to / from, std::clamp(t, 0.0, 1.0));
}

double Sweep::Linear(double t) const {
    return from + (to - from) * std::clamp(t, 0.0, 1.0);
}

namespace {

constexpr double kTau = 2 * std::numbers::pi;

// A small generator of our own, so that a recipe sounds the same with every standard library.
class Noise {
public:
    // The added 1 keeps seed 0 from giving state 0, which the shifts in Uniform could never leave.
    explicit Noise(std::uint64_t seed) : _state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    double Uniform() {  // 0 to 1
        _state ^= _state << 13;
        _state ^= _state >> 7;
        _state ^= _state << 17;
        // The top 53 bits fit a double exactly, so the result can be 0 but never 1. RenderGrains
        // counts on this when it takes a logarithm.
        return double(_state >> 11) / double(1ull << 53);
    }
    double Signed() { return 2 * Uniform() - 1; }

private:
    std::uint64_t _state;
};

// A state-variable filter that stays stable while its cutoff moves.
class Filter {
public:
    double Run(FilterKind kind, double input, double cutoff, double q) {
        if (kind == FilterKind::None) return input;
        // The tangent grows without bound towards half the sample rate, so the cutoff stops at
        // 0.45 of it. The coefficients are worked out for each sample because the cutoff may be
        // sweeping.
        const double g = std::tan(std::numbers::pi * std::clamp(cutoff, 10.0, kSampleRate * 0.45) / kSampleRate);
        const double k = 1 / std::max(q, 0.1);
        const double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        const double v3 = input - _ic2, v1 = a1 * _ic1 + a2 * v3, v2 = _ic2 + a2 * _ic1 + a3 * v3;
        _ic1 = 2 * v1 - _ic1;
        _ic2 = 2 * v2 - _ic2;
        if (kind == FilterKind::Lowpass) return v2;
        if (kind == FilterKind::Band) return v1 * k;  // unity gain at the centre
        return input - k * v1 - v2;
    }

private:
    double _ic1 = 0, _ic2 = 0;
};

// Smooths the corner of a square or saw wave, which would otherwise alias into a buzz.
double Blep(double phase, double step) {
    // phase runs from 0 to 1 and step is its advance in one sample, so only the samples next to
    // the wrap are corrected. The correction climbs from 0 to 1 just before the wrap and from -1
    // to 0 just after it.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

double Oscillate(Wave wave, double phase, double step, Noise& noise) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTau * phase);
        case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5);
        case Wave::Saw: return 2 * phase - 1 - Blep(phase, step);
        case Wave::Square: {
            // The square rises at phase 0 and falls at 0.5. This is the phase shifted so that the
            // fall sits at a wrap, which lets Blep smooth both edges, with opposite signs.
            const double half = std::fmod(phase + 0.5, 1.0);
            return (phase < 0.5 ? 1.0 : -1.0) + Blep(phase, step) - Blep(half, step);
        }
        default: return noise.Signed();
    }
}

// t counts from the start of the layer or grain. Attack and release are straight ramps, and decay
// is the time in which the level falls to about 37 percent; the factors are multiplied. In a tone
// of 0.2 seconds with release 0.1, the release factor at 0.15 is 0.5.
double Envelope(const RecipeLayer& layer, double t, double duration) {
    double level = layer.attack > 0 ? std::min(1.0, t / layer.attack) : 1.0;
    if (layer.decay) level *= std::exp(-t / *layer.decay);
    const double left = duration - t;
    if (layer.release > 0 && left < layer.release) level *= std::max(0.0, left / layer.release);
    if (layer.tremolo.depth > 0)
        level *= 1 - layer.tremolo.depth * (0.5 + 0.5 * std::sin(kTau * layer.tremolo.rate * t));
    return level;
}

void AddFrame(Signal& out, std::size_t frame, double value, double pan) {
    if (frame >= out.Frames()) return;
    // The angle runs from 0 at the left to a quarter turn at the right, so the squares of the two
    // gains add up to 1 and the power is the same wherever the sound sits. In the centre both
    // gains are about 0.707.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    out.left[frame] += float(value * std::cos(angle));
    out.right[frame] += float(value * std::sin(angle));
}

void RenderTone(const RecipeLayer& layer, double duration, Noise& noise, Signal& out) {
    const std::size_t first = std::size_t(layer.at * kSampleRate), frames = std::size_t(duration * kSampleRate);
    Filter filter;
    // The phase is accumulated and not worked out from t, so the wave stays unbroken while the
    // frequency glides or wobbles.
    double phase = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = double(i) / kSampleRate, share = t / duration;
        double hertz = layer.freq.At(share);
        if (layer.wobble.depth > 0)
            hertz *= std::pow(2.0, layer.wobble.depth * std::sin(kTau * layer.wobble.rate * t) / 12);
        const double step = hertz / kSampleRate;
        double value = Oscillate(layer.wave, phase, step, noise);
        phase = std::fmod(phase + step, 1.0);
        value = filter.Run(layer.filter, value, layer.cutoff.At(share), layer.q);
        AddFrame(out, first + i, value * layer.amp * Envelope(layer, t, duration), layer.pan.Linear(share));
    }
}

void RenderGrains(const RecipeLayer& layer, double duration, Noise& noise, Signal& out) {
    for (double start = layer.at; start < layer.at + duration;) {
        // The gaps are exponentially distributed with a mean of 1 / rate: at rate 30, a draw of
        // 0.5 gives 0.693 / 30, about 0.023 seconds. The first grain waits for a gap too, so a
        // short shower can end up with none.
        start += -std::log(1 - noise.Uniform()) / layer.rate;  // grains fall at random, `rate` a second
        if (start >= layer.at + duration) break;
        RecipeLayer grain = layer;
        grain.wave = layer.grainWave;
        grain.at = start;
        const double hertz = layer.freqRange ? layer.freq.At(noise.Uniform()) : layer.freq.from;
        grain.freq = {hertz, hertz * layer.glide};
        // The grain's starting pitch replaces the layer's cutoff; of the filter settings, only the
        // kind and q carry over.
        grain.cutoff = {hertz, hertz};
        // Noise has no pitch of its own, so the grain's frequency is heard only through a filter
        // around it.
        if (grain.wave == Wave::Noise && grain.filter == FilterKind::None) grain.filter = FilterKind::Band;
        grain.amp = layer.amp * (0.4 + 0.6 * noise.Uniform()) *
                    Envelope(layer, start - layer.at, duration);  // the layer's envelope shapes the shower
        const double panAt = layer.pan.Linear((start - layer.at) / duration);
        const double side = layer.spread * noise.Signed();
        grain.pan = {panAt + side, panAt + side};
        grain.attack = 0.001;
        grain.decay = layer.grain / 3;
        grain.release = layer.grain / 4;
        // The layer's tremolo is already in amp through Envelope and would otherwise count twice.
        grain.tremolo = {};
        RenderTone(grain, layer.grain * (0.6 + 0.8 * noise.Uniform()), noise, out);
    }
}

// Each end may be a note name or a number, tried in that order. The .. form is recognised only for
// callers that pass range, as freq does. A single value gives equal ends, so the sweep stays
// constant.
Sweep ParseSweep(const SourceFile& file, const SourceLine& line, const std::string& text, bool* range = nullptr) {
    auto one = [&](const std::string& part) {
        const int key = ParsePitch(part);
        return key >= 0 ? KeyToHertz(key) : file.Number(line, part);
    };
    if (auto dots = text.find(".."); dots != std::string::npos && range) {
        *range = true;
        return {one(text.substr(0, dots)), one(text.substr(dots + 2))};
    }
    if (auto arrow = text.find('>'); arrow != std::string::npos)
        return {one(text.substr(0, arrow)), one(text.substr(arrow + 1))};
    const double value = one(text);
    return {value, value};
}

Modulation ParseModulation(const SourceFile& file, const SourceLine& line, const std::string& text) {
    const std::size_t at = text.find('@');
    if (at == std::string::npos) file.Fail(line.number, "a modulation reads like 0.5@4 (depth, then times a second)");
    return {file.Number(line, text.substr(0, at)), file.Number(line, text.substr(at + 1))};
}

Wave ParseWave(const SourceFile& file, const SourceLine& line, const std::string& name) {
    if (name == "sine") return Wave::Sine;
    if (name == "triangle") return Wave::Triangle;
    if (name == "square") return Wave::Square;
    if (name == "saw") return Wave::Saw;
    if (name == "noise") return Wave::Noise;
    if (name == "grains") return Wave::Grains;
    // An unknown first word of a recipe line also ends up here, hence the wording. Nothing is
    // returned after this call, so Fail must not come back.
    file.Fail(line.number, "\"" + name + "\" is not a setting or a layer (sine, triangle, square, saw, noise, grains)");
}

RecipeLayer ParseLayer(const SourceFile& file, const SourceLine& line) {
    RecipeLayer layer;
    layer.wave = ParseWave(file, line, line.words[0]);
    for (std::size_t i = 1; i < line.words.size(); i += 2) {
        const std::string& key = line.words[i];
        if (i + 1 >= line.words.size()) file.Fail(line.number, "\"" + key + "\" needs a value");
        const std::string& value = line.words[i + 1];
        auto number = [&] { return file.Number(line, value); };
        auto setFilter = [&](FilterKind kind) {
            layer.filter = kind;
            layer.cutoff = ParseSweep(file, line, value);
        };
        if (key == "at")
            layer.at = number();
        else if (key == "for")
            layer.duration = number();
        else if (key == "freq")
            layer.freq = ParseSweep(file, line, value, &layer.freqRange);
        else if (key == "amp")
            layer.amp = number();
        else if (key == "attack")
            layer.attack = number();
        else if (key == "decay")
            layer.decay = number();
        else if (key == "release")
            layer.release = number();
        else if (key == "lowpass")
            setFilter(FilterKind::Lowpass);
        else if (key == "highpass")
            setFilter(FilterKind::Highpass);
        else if (key == "band")
            setFilter(FilterKind::Band);
        else if (key == "q")
            layer.q = number();
        else if (key == "pan")
            layer.pan = ParseSweep(file, line, value);
        else if (key == "wobble")
            layer.wobble = ParseModulation(file, line, value);
        else if (key == "tremolo")
            layer.tremolo = ParseModulation(file, line, value);
        else if (key == "rate")
            layer.rate = number();
        else if (key == "grain")
            layer.grain = number();
        else if (key == "spread")
            layer.spread = number();
        else if (key == "glide")
            layer.glide = number();
        else if (key == "of")
            layer.grainWave = ParseWave(file, line, value);
        else
            file.Fail(line.number, "a layer has no setting \"" + key + "\"");
    }
    // RenderGrains divides by the rate, and a negative one would move its start time backwards, so
    // that its loop would never end.
    if (layer.wave == Wave::Grains && (layer.rate <= 0 || layer.grain <= 0))
        file.Fail(line.number, "grains need a rate and a grain length above 0");
    if (layer.wave == Wave::Grains && layer.grainWave == Wave::Grains)
        file.Fail(line.number, "grains are made of sine, triangle, square, saw or noise");
    if (layer.freq.from <= 0 && layer.wave != Wave::Noise) file.Fail(line.number, "a frequency is above 0");
    return layer;
}

}  // namespace

Recipe ParseRecipe(const SourceFile& file, SoundKind kind) {
    Recipe recipe;
    recipe.kind = kind;
    for (const SourceLine& line : file.Lines()) {
        const std::string& head = line.words[0];
        if (head == "length" || head == "seed" || head == "fold") {
            if (line.words.size() != 2) file.Fail(line.number, "\"" + head + "\" takes one value");
            if (head == "length")
                recipe.length = file.Number(line, line.words[1]);
            else if (head == "fold")
                recipe.fold = std::max(0.0, file.Number(line, line.words[1]));
            else
                recipe.seed = unsigned(file.Number(line, line.words[1]));
        } else {
            recipe.layers.push_back(ParseLayer(file, line));
        }
    }
    if (recipe.layers.empty()) throw BakeError(file.Name() + ": the recipe has no layer");
    if (recipe.length <= 0 || recipe.length > 120) throw BakeError(file.Name() + ": the length is 0 to 120 seconds");
    return recipe;
}

Signal RenderRecipe(const Recipe& recipe) {
    const bool loops = recipe.kind != SoundKind::Cue;
    // A loop renders on past its end, and the overhang is folded over its start.
    const double overlap = loops ? std::min(recipe.fold, recipe.length / 4) : 0;
    // With length 8 and fold 0.3 a loop renders 8.3 seconds; with length 1 the overlap is held to
    // a quarter of it, 0.25.
    const double total = recipe.length + overlap;
    Signal out(std::size_t(std::ceil(total * kSampleRate)));
    for (std::size_t i = 0; i < recipe.layers.size(); ++i) {
        const RecipeLayer& layer = recipe.layers[i];
        // A generator for each layer means that editing one layer leaves the noise of the others
        // alone, but moving a layer changes its seed. With seed 4 the first two layers get 31676
        // and 31677.
        Noise noise(recipe.seed * 7919u + unsigned(i));
        // Without a duration of its own a layer lasts to the end of the signal, which in a loop
        // includes the overhang.
        const double duration = layer.duration.value_or(total - layer.at);
        if (duration <= 0) continue;
        if (layer.wave == Wave::Grains)
            RenderGrains(layer, duration, noise, out);
        else
            RenderTone(layer, duration, noise, out);
    }
    if (loops)
        FoldLoop(out, std::size_t(std::llround(recipe.length * kSampleRate)));
    else
        TrimTail(out);
    return out;
}

}  // namespace bake
