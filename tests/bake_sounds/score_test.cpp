/*
 * Parses small tunes written as text and checks the notes, beats and faults that come out. Parse
 * names the source "tune.score", and FaultOf turns a thrown BakeError into its message so that
 * tests can search it. The sound kind matters as well as the text: a cue may end where it likes,
 * while looping kinds must state their bars and fill them in every part.
 */
#include "bake/sounds/score.h"

#include <gtest/gtest.h>

#include <string>

namespace bake {
namespace {

Score Parse(const std::string& text, SoundKind kind = SoundKind::Cue) {
    return ParseScore(SourceFile::FromText("tune.score", text), kind);
}

// Returns the message of the BakeError, or an empty string if the text parses. Other exceptions
// are not caught and fail the test.
std::string FaultOf(const std::string& text, SoundKind kind = SoundKind::Cue) {
    try {
        Parse(text, kind);
    } catch (const BakeError& error) {
        return error.what();
    }
    return "";
}

TEST(Score, ReadsNotesChordsRestsAndRepeats) {
    // A note without a duration takes the one before it, so e4 and g4 are quarters like c4. Each
    // bar of the tune comes to 3 beats: 1+1+1, then 2+1, then six eighths from the repeat.
    const Score score = Parse(R"(
        tempo 90            # comments end a line
        meter 3/4
        part tune instrument marimba volume 80 pan -20
          c4/4 e4 g4 | c4+e4+g4/2 r/4 |
          { f#4/8 bb4 }3 |
        part beat drums
          kick/4! hat/8? hat/8t hat hat v=50 snare/4
    )");
    EXPECT_EQ(score.tempo, 90);
    EXPECT_EQ(score.BarBeats(), 3);
    ASSERT_EQ(score.parts.size(), 2u);
    const ScorePart& tune = score.parts[0];
    EXPECT_EQ(tune.program, 12);
    EXPECT_EQ(tune.volume, 80);
    EXPECT_EQ(tune.pan, -20);
    // Three single notes, three from the chord, and two notes played three times. The rest takes
    // up a beat but adds no note.
    ASSERT_EQ(tune.notes.size(), 3u + 3u + 6u);
    EXPECT_EQ(tune.notes[1].key, 64);
    EXPECT_EQ(tune.notes[3].beat, 3);  // the chord's three notes start together
    EXPECT_EQ(tune.notes[5].beat, 3);
    EXPECT_EQ(tune.notes[5].length, 2);
    EXPECT_EQ(tune.notes[6].key, 66);  // f#4: a sharp is a note, not a comment
    EXPECT_EQ(tune.notes[7].key, 70);
    // The last of the six eighths starts five half beats into the third bar, which itself starts
    // at beat 6.
    EXPECT_EQ(tune.notes[11].beat, 6 + 2.5);
    EXPECT_EQ(tune.beats, 9);
    const ScorePart& beat = score.parts[1];
    EXPECT_TRUE(beat.drums);
    EXPECT_EQ(beat.notes[0].key, 36);
    EXPECT_EQ(beat.notes[0].velocity, 110);
    EXPECT_EQ(beat.notes[1].velocity, 65);
    // The kick takes 1 beat and the plain hat 0.5, so the triplets start at 1.5. Each lasts a
    // third of a beat, and this is the second of them.
    EXPECT_NEAR(beat.notes[3].beat, 1.5 + 1.0 / 3, 1e-9);
    // v=50 stands before the snare and sets its velocity; it is not a note and takes no index.
    EXPECT_EQ(beat.notes[5].velocity, 50);
}

TEST(Score, FaultsNameTheFileAndLine) {
    struct Case {
        std::string text, fault;
    };
    // The first case sets no meter, so three quarters fall short of the four beats a bar has by
    // default. The last fault carries no line number, as it concerns the whole score.
    const Case cases[] = {
        {"part a instrument marimba\n  c4/4 d4 e4 |", "tune.score:2: the bar holds 3.000000 beats"},
        {"part a instrument kazoo\n  c4/4", "tune.score:1: \"kazoo\" is not an instrument"},
        {"part a\n  h4/4", "tune.score:2: \"h4\" is not a note"},
        {"part a drums\n  bongos/4", "tune.score:2: \"bongos\" is not a drum"},
        {"part a\n  c4/3", "tune.score:2: a note lasts 1, 2, 4, 8, 16 or 32 parts"},
        {"part a\n  c4 d4", "tune.score:2: the first note of a part needs a duration"},
        {"part a\n  { c4/4 d4", "tune.score:2: a repeat opened with { is never closed"},
        {"part a\n  c4/4 }2", "tune.score:2: } closes no repeat"},
        {"tempo fast\npart a\n  c4/4", "tune.score:1: \"fast\" is not a number"},
        {"swing 0.6\npart a\n  c4/4", "tune.score:1: \"swing\" is not a score setting"},
        {"tempo 100", "the score has no part"},
    };
    for (const Case& c : cases) EXPECT_NE(FaultOf(c.text).find(c.fault), std::string::npos) << FaultOf(c.text);
}

TEST(Score, ALoopingScoreFillsItsBarsInEveryPart) {
    // With four beats to the bar, two bars make 8 beats. Part a fills them with two whole notes,
    // while part b stops after 4.
    const std::string parts = "bars 2\npart a\n  c4/1 | c4/1 |\npart b\n  c3/1 |\n";
    EXPECT_NE(FaultOf(parts, SoundKind::Music).find("the part \"b\" lasts 4.000000 beats, but the loop has 8"),
              std::string::npos);
    EXPECT_NE(FaultOf("part a\n  c4/1", SoundKind::Loop).find("says how many bars"), std::string::npos);
    EXPECT_EQ(FaultOf(parts), "") << "a cue has no loop to fill";
    // Four beats in 2 seconds means a score without a tempo line runs at 120 beats a minute.
    EXPECT_EQ(Parse("bars 1\npart a\n  c4/2 c4/2 |", SoundKind::Music).LoopSeconds(), 2);
}

}  // namespace
}  // namespace bake
