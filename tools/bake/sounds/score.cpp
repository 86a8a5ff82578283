/*
 * Reads the text of a score into timed notes, part by part, and checks that the parts of a loop
 * are equally long. ParseScore takes the settings first; from the first part line on, the lines
 * between part headers go to the newest PartReader, which appends notes to its part and moves a
 * beat counter along. The readers refer to the score and to the parts inside it, so the list of
 * parts must not be moved while they are in use. A part's length is known only once its reader has
 * finished.
 */
#include "score.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace bake {
namespace {

const std::map<std::string, int>& Instruments() {
    // The numbers are General MIDI programs counted from 0.
    static const std::map<std::string, int> names = {
        {"piano", 0},         {"brightpiano", 1}, {"epiano", 4},         {"harpsichord", 6},   {"celesta", 8},
        {"glockenspiel", 9},  {"musicbox", 10},   {"vibraphone", 11},    {"marimba", 12},      {"xylophone", 13},
        {"tubularbells", 14}, {"organ", 16},      {"accordion", 21},     {"harmonica", 22},    {"nylonguitar", 24},
        {"steelguitar", 25},  {"jazzguitar", 26}, {"cleanguitar", 27},   {"mutedguitar", 28},  {"acousticbass", 32},
        {"fingerbass", 33},   {"pickbass", 34},   {"fretless", 35},      {"slapbass", 36},     {"synthbass", 38},
        {"violin", 40},       {"viola", 41},      {"cello", 42},         {"contrabass", 43},   {"tremolostrings", 44},
        {"pizzicato", 45},    {"harp", 46},       {"timpani", 47},       {"strings", 48},      {"slowstrings", 49},
        {"synthstrings", 50}, {"choir", 52},      {"oohs", 53},          {"orchestrahit", 55}, {"trumpet", 56},
        {"trombone", 57},     {"tuba", 58},       {"mutedtrumpet", 59},  {"horn", 60},         {"brass", 61},
        {"synthbrass", 62},   {"sopranosax", 64}, {"altosax", 65},       {"tenorsax", 66},     {"oboe", 68},
        {"englishhorn", 69},  {"bassoon", 70},    {"clarinet", 71},      {"piccolo", 72},      {"flute", 73},
        {"recorder", 74},     {"panflute", 75},   {"bottle", 76},        {"whistle", 78},      {"ocarina", 79},
        {"squarelead", 80},   {"sawlead", 81},    {"calliope", 82},      {"newagepad", 88},    {"warmpad", 89},
        {"polysynth", 90},    {"choirpad", 91},   {"bowedpad", 92},      {"halopad", 94},      {"sweeppad", 95},
        {"sitar", 104},       {"banjo", 105},     {"kalimba", 108},      {"bagpipe", 109},     {"fiddle", 110},
        {"tinklebell", 112},  {"agogo", 113},     {"steeldrums", 114},   {"woodblock", 115},   {"taiko", 116},
        {"melodictom", 117},  {"synthdrum", 118}, {"reversecymbal", 119}};
    return names;
}

// Here a number is a percussion key and not a program, so a name found in both tables means
// different things: whistle is 71 here and 78 among the instruments.
const std::map<std::string, int>& Drums() {
    static const std::map<std::string, int> names = {
        {"kick2", 35},     {"kick", 36},      {"rim", 37},        {"snare", 38},     {"clap", 39},
        {"snare2", 40},    {"floortom", 41},  {"hat", 42},        {"floortom2", 43}, {"pedalhat", 44},
        {"lowtom", 45},    {"openhat", 46},   {"midtom", 47},     {"midtom2", 48},   {"crash", 49},
        {"hightom", 50},   {"ride", 51},      {"china", 52},      {"ridebell", 53},  {"tambourine", 54},
        {"splash", 55},    {"cowbell", 56},   {"crash2", 57},     {"vibraslap", 58}, {"ride2", 59},
        {"bongo", 60},     {"bongo2", 61},    {"muteconga", 62},  {"conga", 63},     {"conga2", 64},
        {"timbale", 65},   {"timbale2", 66},  {"agogo", 67},      {"agogo2", 68},    {"cabasa", 69},
        {"maracas", 70},   {"whistle", 71},   {"whistle2", 72},   {"guiro", 73},     {"guiro2", 74},
        {"claves", 75},    {"woodblock", 76}, {"woodblock2", 77}, {"cuica", 78},     {"cuica2", 79},
        {"triangle2", 80}, {"triangle", 81},  {"shaker", 82},     {"jingle", 83},    {"belltree", 84},
        {"castanets", 85}};
    return names;
}

// Reads a duration such as "4", "8.", "8t" or "2+8", in quarter notes.
double ParseDuration(const SourceFile& file, const SourceLine& line, std::string_view text) {
    double total = 0;
    while (!text.empty()) {
        const std::size_t plus = text.find('+');
        std::string_view piece = text.substr(0, plus);
        double factor = 1;
        if (!piece.empty() && piece.back() == '.')
            factor = 1.5, piece.remove_suffix(1);
        else if (!piece.empty() && piece.back() == 't')
            factor = 2.0 / 3, piece.remove_suffix(1);
        const double division = file.Number(line, piece);
        if (division != 1 && division != 2 && division != 4 && division != 8 && division != 16 && division != 32)
            file.Fail(line.number, "a note lasts 1, 2, 4, 8, 16 or 32 parts of a whole, not " + std::string(piece));
        // A quarter note counts as 1, so "8." gives 4 / 8 * 1.5 = 0.75, "8t" gives a third, and
        // "2+8" gives 2 + 0.5 = 2.5.
        total += 4 / division * factor;
        text = plus == std::string_view::npos ? std::string_view() : text.substr(plus + 1);
    }
    return total;
}

// Reads the notes of one part, line after line, keeping the duration, velocity and repeats across lines.
class PartReader {
public:
    PartReader(const SourceFile& file, const Score& score, ScorePart& part) : _file(file), _score(score), _part(part) {}

    void Read(const SourceLine& line) {
        for (const std::string& word : line.words) Word(line, word);
    }

    void Finish(const SourceLine& line) {
        if (!_repeats.empty()) _file.Fail(line.number, "a repeat opened with { is never closed");
        // The length comes from the counter and not from the last note, so rests at the end count.
        _part.beats = _beat;
    }

private:
    struct Repeat {
        // An index, since an iterator could be invalidated when the notes grow.
        std::size_t firstNote;
        double startBeat;
    };

    void Word(const SourceLine& line, const std::string& word) {
        if (word == "|") return BarLine(line);
        if (word == "{") return _repeats.push_back({_part.notes.size(), _beat});
        if (word[0] == '}') return CloseRepeat(line, word);
        if (word.starts_with("v=")) {
            // Velocity stays above 0 because MIDI reads a note-on with velocity 0 as a note-off.
            _velocity = std::clamp(int(_file.Number(line, word.substr(2))), 1, 127);
            return;
        }
        // The word is taken apart from its end: accent, then duration, then notes. The slash has
        // to be split off before the notes because + joins notes in front of it and durations
        // behind it: c4+e4/2+8 is two notes of 2.5 beats each.
        std::string text = word;
        // The accent counts for this word only and leaves _velocity as it was: 90 becomes 110 with
        // ! and 65 with ?.
        int accent = 0;
        if (text.back() == '!')
            accent = 20, text.pop_back();
        else if (text.back() == '?')
            accent = -25, text.pop_back();
        if (auto slash = text.find('/'); slash != std::string::npos) {
            _duration = ParseDuration(_file, line, std::string_view(text).substr(slash + 1));
            text.resize(slash);
        } else if (_duration == 0) {
            _file.Fail(line.number, "the first note of a part needs a duration, as in c4/4");
        }
        if (text != "r") {
            // The notes of a chord share _beat, which moves on once after the loop. The <= lets
            // the empty name after a trailing + reach Key instead of being passed over.
            for (std::size_t start = 0; start <= text.size();) {
                const std::size_t plus = std::min(text.find('+', start), text.size());
                const int key = Key(line, text.substr(start, plus - start));
                _part.notes.push_back({_beat, _duration, key, std::clamp(_velocity + accent, 1, 127)});
                start = plus + 1;
            }
        }
        _beat += _duration;
    }

    int Key(const SourceLine& line, const std::string& name) const {
        if (_part.drums) {
            auto drum = Drums().find(name);
            if (drum == Drums().end()) _file.Fail(line.number, "\"" + name + "\" is not a drum");
            return drum->second;
        }
        const int key = ParsePitch(name);
        if (key < 0) _file.Fail(line.number, "\"" + name + "\" is not a note");
        // Only pitched notes are transposed; a drum's key picks a sound, so shifting it would pick
        // another drum. Results outside 0 to 127 are held to the nearest end.
        return std::clamp(key + _score.transpose, 0, 127);
    }

    void BarLine(const SourceLine& line) {
        const double bar = _score.BarBeats();
        // Only the position since the start of the part is checked, so a left-out bar line passes.
        // Triplets add up inexactly, and the remainder may fall just above 0 or just below a whole
        // bar, hence the two comparisons.
        const double into = std::fmod(_beat, bar);
        if (std::abs(into) > 1e-6 && std::abs(into - bar) > 1e-6)
            _file.Fail(line.number, "the bar holds " + std::to_string(into) + " beats, not " + std::to_string(bar));
    }

    void CloseRepeat(const SourceLine& line, const std::string& word) {
        if (_repeats.empty()) _file.Fail(line.number, "} closes no repeat");
        // The forms }, }3 and }*3 are all accepted; without a count the body plays twice.
        const std::string count = word.substr(word.size() > 1 && word[1] == '*' ? 2 : 1);
        const int times = count.empty() ? 2 : int(_file.Number(line, count));
        if (times < 1) _file.Fail(line.number, "a repeat plays at least once");
        const Repeat repeat = _repeats.back();
        _repeats.pop_back();
        // The body is copied first because push_back may move the notes it would be reading from.
        // Inner repeats close first and are already written out, so the body of an outer one
        // contains them in full.
        const std::vector<ScoreNote> body(_part.notes.begin() + repeat.firstNote, _part.notes.end());
        const double length = _beat - repeat.startBeat;
        // The first pass is already in the notes, so times - 1 copies are added. A body from beat
        // 4 to 8 played 3 times gets copies 4 and 8 beats later, and the counter ends at 16.
        for (int again = 1; again < times; ++again) {
            for (ScoreNote note : body) {
                note.beat += length * again;
                _part.notes.push_back(note);
            }
        }
        _beat = repeat.startBeat + length * times;
    }

    const SourceFile& _file;
    const Score& _score;
    ScorePart& _part;
    // A _duration of 0 marks that none has been read yet.
    double _beat = 0, _duration = 0;
    int _velocity = 90;
    std::vector<Repeat> _repeats;
};

void ReadPartHeader(const SourceFile& file, const SourceLine& line, ScorePart& part) {
    if (line.words.size() < 2) file.Fail(line.number, "a part needs a name");
    part.name = line.words[1];
    for (std::size_t i = 2; i < line.words.size(); ++i) {
        const std::string& key = line.words[i];
        // This key stands alone; the others take the next word as their value, which ++i then
        // skips.
        if (key == "drums") {
            part.drums = true;
            continue;
        }
        if (i + 1 >= line.words.size()) file.Fail(line.number, "\"" + key + "\" needs a value");
        const std::string& value = line.words[++i];
        if (key == "instrument") {
            auto found = Instruments().find(value);
            if (found == Instruments().end()) file.Fail(line.number, "\"" + value + "\" is not an instrument");
            part.program = found->second;
        } else if (key == "volume") {
            // Numbers out of range are pulled to the nearest limit, here and in the settings
            // below, and not refused.
            part.volume = std::clamp(int(file.Number(line, value)), 0, 127);
        } else if (key == "pan") {
            part.pan = std::clamp(int(file.Number(line, value)), -100, 100);
        } else if (key == "reverb") {
            part.reverb = std::clamp(int(file.Number(line, value)), 0, 127);
        } else if (key == "chorus") {
            part.chorus = std::clamp(int(file.Number(line, value)), 0, 127);
        } else if (key == "gate") {
            part.gate = std::clamp(file.Number(line, value), 0.05, 1.0);
        } else {
            file.Fail(line.number, "a part has no setting \"" + key + "\"");
        }
    }
}

}  // namespace

Score ParseScore(const SourceFile& file, SoundKind kind) {
    Score score;
    score.kind = kind;
    std::vector<PartReader> readers;
    readers.reserve(15);
    score.parts.reserve(15);  // the readers hold references into it
    const SourceLine* lastLine = nullptr;
    auto finishPart = [&] {
        // lastLine moves on at the end of each pass, so at a new part line it still points to the
        // last line of the part being closed. At the first part line it may be null, but then
        // there is no reader yet.
        if (!readers.empty()) readers.back().Finish(*lastLine);
    };
    for (const SourceLine& line : file.Lines()) {
        const std::string& head = line.words[0];
        auto value = [&]() -> const std::string& {
            if (line.words.size() != 2) file.Fail(line.number, "\"" + head + "\" takes one value");
            return line.words[1];
        };
        if (head == "part") {
            finishPart();
            // This limit goes with the two reserve calls above: one more part would make the list
            // grow and leave the readers with dangling references.
            if (score.parts.size() == 15) file.Fail(line.number, "a score has at most 15 parts");
            score.parts.emplace_back();
            ReadPartHeader(file, line, score.parts.back());
            readers.emplace_back(file, score, score.parts.back());
        } else if (!readers.empty()) {
            // Score settings are recognised only before the first part; a tempo line here would be
            // read as notes.
            readers.back().Read(line);
        } else if (head == "tempo") {
            score.tempo = file.Number(line, value());
            if (score.tempo < 20 || score.tempo > 300) file.Fail(line.number, "the tempo is 20 to 300");
        } else if (head == "meter") {
            const std::string& meter = value();
            const std::size_t slash = meter.find('/');
            if (slash == std::string::npos) file.Fail(line.number, "a metre reads like 3/4");
            score.beatsPerBar = int(file.Number(line, meter.substr(0, slash)));
            score.beatUnit = int(file.Number(line, meter.substr(slash + 1)));
            if (score.beatsPerBar < 1 || (score.beatUnit != 2 && score.beatUnit != 4 && score.beatUnit != 8))
                file.Fail(line.number, "\"" + meter + "\" is not a metre");
        } else if (head == "bars") {
            score.bars = int(file.Number(line, value()));
        } else if (head == "transpose") {
            score.transpose = int(file.Number(line, value()));
        } else {
            file.Fail(line.number, "\"" + head + "\" is not a score setting");
        }
        lastLine = &line;
    }
    // This check comes first because the ones below take the first or last line of the file.
    if (file.Lines().empty()) throw BakeError(file.Name() + ": the score is empty");
    // No further part line follows to close the last part, and its beats are compared below.
    finishPart();
    if (score.parts.empty()) file.Fail(file.Lines().back().number, "the score has no part");
    // A cue's parts may differ in length, but those of a loop start over together, so each must
    // fill the stated bars. With 8 bars of 4 beats each part has to reach 32, give or take the
    // rounding of triplets.
    if (score.kind != SoundKind::Cue) {
        if (score.bars < 1) file.Fail(file.Lines().front().number, "a looping score says how many bars it has");
        const double beats = score.bars * score.BarBeats();
        for (const ScorePart& part : score.parts) {
            if (std::abs(part.beats - beats) > 1e-6)
                throw BakeError(file.Name() + ": the part \"" + part.name + "\" lasts " + std::to_string(part.beats) +
                                " beats, but the loop has " + std::to_string(beats));
        }
    }
    return score;
}

}  // namespace bake
