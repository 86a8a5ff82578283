/*
 * Renders a score by stepping a FluidSynth instance from one event to the next. Each part is given
 * a channel, its notes become a single list of starts and releases sorted by frame, and audio is
 * written up to each event before that event is applied. Channels are set up before the first
 * note, and setup and events take their numbers from the same function so that they agree. The
 * loop length is shared in the same way between the offset of the second pass and the final crop.
 */
#include "score_render.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

namespace bake {
namespace {

struct MidiEvent {
    std::size_t frame;
    bool on;
    int channel, key, velocity;
};

// The sound font is read once per process, and only the samples that a score uses are decoded.
class Synth {
public:
    explicit Synth(const std::string& soundFont) {
        // A null handler silences these levels; errors still reach the library's own log.
        for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
        _settings = new_fluid_settings();
        // The synth takes its rate from the settings when it is created, and it must equal
        // kSampleRate because events are placed by counting frames at that rate.
        fluid_settings_setnum(_settings, "synth.sample-rate", kSampleRate);
        fluid_settings_setnum(_settings, "synth.gain", 0.4);
        fluid_settings_setint(_settings, "synth.polyphony", 512);
        fluid_settings_setint(_settings, "synth.reverb.active", 1);
        fluid_settings_setint(_settings, "synth.chorus.active", 1);
        fluid_settings_setint(_settings, "synth.dynamic-sample-loading", 1);
        _synth = new_fluid_synth(_settings);
        if (!_synth || fluid_synth_sfload(_synth, soundFont.c_str(), 1) == FLUID_FAILED)
            throw BakeError(soundFont + ": the sound font cannot be loaded");
    }
    ~Synth() {
        // The synth goes first because it still uses the settings it was created from.
        if (_synth) delete_fluid_synth(_synth);
        delete_fluid_settings(_settings);
    }
    // The class owns two raw handles, so a copy would free them twice.
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;

    fluid_synth_t* Get() const { return _synth; }

    // Renders frames [from, to) and moves the synth's clock on by as many, so calls must follow on
    // from one another. Nothing is rendered when `to` is not past `from`, as with several events
    // on one frame.
    void Write(Signal& out, std::size_t from, std::size_t to) {
        out.Resize(std::max(out.Frames(), to));
        for (std::size_t at = from; at < to;) {
            const int block = int(std::min<std::size_t>(to - at, 4096));
            fluid_synth_write_float(_synth, block, out.left.data() + at, 0, 1, out.right.data() + at, 0, 1);
            at += block;
        }
    }

private:
    fluid_settings_t* _settings = nullptr;
    fluid_synth_t* _synth = nullptr;
};

// Channel 9, counted from 0, is the drum channel, so other parts step over it: index 8 stays on 8,
// index 9 moves to 10.
int Channel(const ScorePart& part, int index) {
    if (part.drums) return 9;
    return index < 9 ? index : index + 1;
}

void SetUpChannels(fluid_synth_t* synth, const Score& score) {
    for (int i = 0; i < int(score.parts.size()); ++i) {
        const ScorePart& part = score.parts[i];
        const int channel = Channel(part, i);
        if (part.drums) {
            fluid_synth_set_channel_type(synth, channel, CHANNEL_TYPE_DRUM);
            // Bank 128 holds the drum kits, and the bank only takes effect at the program change
            // after it.
            fluid_synth_bank_select(synth, channel, 128);
            fluid_synth_program_change(synth, channel, 0);
        } else {
            fluid_synth_program_change(synth, channel, part.program);
        }
        fluid_synth_cc(synth, channel, 7, part.volume);
        // Pan -100..100 maps to 1..127 with 64 in the centre; -20 gives 64 - 12 = 52.
        fluid_synth_cc(synth, channel, 10, std::clamp(64 + part.pan * 63 / 100, 0, 127));
        fluid_synth_cc(synth, channel, 91, part.reverb);
        fluid_synth_cc(synth, channel, 93, part.chorus);
    }
}

// The synthesiser starts notes only at the edge of its blocks of 64 frames. A loop that lasts whole blocks has
// every note of its second pass fall on the same edge as in the first, so the two passes match exactly.
constexpr std::size_t kSynthBlock = 64;

// Rounds to the nearest whole block: one 4/4 bar at tempo 120 is 88200 frames, or 1378.125 blocks,
// and becomes 88192.
std::size_t LoopFrames(const Score& score) {
    return std::size_t(std::llround(score.LoopSeconds() * kSampleRate / kSynthBlock)) * kSynthBlock;
}

std::vector<MidiEvent> Events(const Score& score, int passes) {
    std::vector<MidiEvent> events;
    const double secondsPerBeat = score.SecondsPerBeat();
    const std::size_t loopFrames = LoopFrames(score);
    auto frameAt = [](double seconds) { return std::size_t(std::llround(seconds * kSampleRate)); };
    for (int pass = 0; pass < passes; ++pass) {
        for (int i = 0; i < int(score.parts.size()); ++i) {
            const ScorePart& part = score.parts[i];
            for (const ScoreNote& note : part.notes) {
                const double start = note.beat * secondsPerBeat;
                // A drum hit rings on by itself; a note sounds for its share of its length.
                const double length = part.drums ? 0.1 : note.length * part.gate * secondsPerBeat;
                const std::size_t offset = std::size_t(pass) * loopFrames;
                events.push_back({offset + frameAt(start), true, Channel(part, i), note.key, note.velocity});
                // At tempo 100 a quarter note with gate 0.9 sounds for 0.54 s, so its release
                // comes 23814 frames after its start.
                events.push_back({offset + frameAt(start + length), false, Channel(part, i), note.key, 0});
            }
        }
    }
    // At one instant the releases go first, so that a repeated note sounds again.
    std::sort(events.begin(), events.end(), [](const MidiEvent& a, const MidiEvent& b) {
        // False sorts before true, which puts releases first; comparing the remaining fields makes
        // the order the same on every run.
        return std::tie(a.frame, a.on, a.channel, a.key, a.velocity) <
               std::tie(b.frame, b.on, b.channel, b.key, b.velocity);
    });
    return events;
}

}  // namespace

Signal RenderScore(const Score& score, const std::string& soundFont) {
    Synth synth(soundFont);
    SetUpChannels(synth.Get(), score);
    const bool loops = score.kind != SoundKind::Cue;
    const std::vector<MidiEvent> events = Events(score, loops ? 2 : 1);
    Signal out;
    std::size_t at = 0;
    for (const MidiEvent& event : events) {
        synth.Write(out, at, event.frame);
        at = std::max(at, event.frame);
        if (event.on)
            fluid_synth_noteon(synth.Get(), event.channel, event.key, event.velocity);
        else
            fluid_synth_noteoff(synth.Get(), event.channel, event.key);
    }
    if (loops) {
        const std::size_t loopFrames = LoopFrames(score);
        // A release may already have carried the output past the second pass; then this writes
        // nothing and the crop drops the excess.
        synth.Write(out, at, 2 * loopFrames);
        out.Crop(loopFrames, loopFrames);
        return out;
    }
    // A cue rings on until it has died away, for at most two seconds.
    const float quiet = float(FromDb(-70));
    // Twenty blocks of a tenth of a second; the first one that stays under -70 dB ends the loop.
    for (int block = 0; block < 20; ++block) {
        const std::size_t from = out.Frames();
        synth.Write(out, from, from + kSampleRate / 10);
        float loudest = 0;
        for (std::size_t i = from; i < out.Frames(); ++i)
            loudest = std::max({loudest, std::abs(out.left[i]), std::abs(out.right[i])});
        if (loudest < quiet) break;
    }
    TrimTail(out);
    return out;
}

}  // namespace bake
