#pragma once
// A short score: a tempo, a metre and parts, each a General MIDI instrument (or the drum kit) playing notes written
// as text. A looping score says how many bars it loops over, and every part must fill them exactly.
//
//     tempo 100              # quarter notes a minute
//     meter 4/4
//     bars 16
//     part tune instrument marimba volume 100 pan -20 reverb 50
//       c5/8 e5 g5/4 { a5/8 g5 }2 e5/4 |    # a duration sticks until the next; { ... }N repeats
//       c5+e5+g5/2. r/4 |                   # + makes a chord, r rests, "." dots, "t" makes a triplet
//     part beat drums
//       kick/4 hat/8 hat snare/4! hat/8? hat |   # ! accents a note, ? softens it; v=70 sets the velocity
#include <string>
#include <vector>

#include "source_file.h"

namespace bake {

struct ScoreNote {
    double beat;    // from the start of the score, in quarter notes
    double length;  // in quarter notes
    int key;        // MIDI key (the drum for a drum part)
    int velocity;
};

struct ScorePart {
    std::string name;
    bool drums = false;
    int program = 0;  // General MIDI program, counted from 0
    int volume = 100, pan = 0, reverb = 40, chorus = 0;
    double gate = 0.9;  // the share of each note's length that it sounds
    std::vector<ScoreNote> notes;
    double beats = 0;  // where the part ends
};

struct Score {
    SoundKind kind = SoundKind::Cue;
    double tempo = 120;
    int beatsPerBar = 4, beatUnit = 4;
    int bars = 0;
    int transpose = 0;
    std::vector<ScorePart> parts;

    double BarBeats() const { return beatsPerBar * 4.0 / beatUnit; }
    double SecondsPerBeat() const { return 60.0 / tempo; }
    double LoopSeconds() const { return bars * BarBeats() * SecondsPerBeat(); }
};

Score ParseScore(const SourceFile& file, SoundKind kind);

}  // namespace bake
