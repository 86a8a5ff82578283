// Bakes one sound source (a .score or a .recipe under assets/audio/) into the Ogg Vorbis file that the game plays,
// with its level matched to the others of its kind, which the manifest gives:
//
//     quibbo-bake-sounds music|loop|cue SOURCE OUTPUT [--soundfont FILE]
//
// A source with a fault fails with its file and line, and no output is left.
#include <cstdio>
#include <exception>
#include <string>

#include "recipe.h"
#include "score.h"
#include "score_render.h"
#include "vorbis_writer.h"

namespace {

constexpr const char* kDefaultSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

// The loudness of each kind, as the ear weighs it: music over its whole loop, a cue at its loudest moment. Cues sit
// a little under the music, and looping effects well under it, so that they colour a scene without covering it.
struct Target {
    double bake::Levels::* measure;
    double loudnessDb;
    double ceilingDb;  // under full scale by enough that the encoder's ripple cannot clip
};

Target TargetFor(bake::SoundKind kind) {
    switch (kind) {
        case bake::SoundKind::Music: return {&bake::Levels::integratedDb, -18, -1.5};
        case bake::SoundKind::Loop: return {&bake::Levels::integratedDb, -25, -3};
        default: return {&bake::Levels::momentaryDb, -20, -1.5};
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<bake::SoundKind> kind = argc > 1 ? bake::ParseKind(argv[1]) : std::nullopt;
    if (!kind || (argc != 4 && !(argc == 6 && std::string(argv[4]) == "--soundfont"))) {
        std::fprintf(stderr, "usage: quibbo-bake-sounds music|loop|cue SOURCE OUTPUT [--soundfont FILE]\n");
        return 2;
    }
    const std::filesystem::path source = argv[2], output = argv[3];
    const std::string soundFont = argc == 6 ? argv[5] : kDefaultSoundFont;
    try {
        const bake::SourceFile file = bake::SourceFile::Read(source);
        bake::Signal signal;
        if (source.extension() == ".score") {
            signal = bake::RenderScore(bake::ParseScore(file, *kind), soundFont);
        } else if (source.extension() == ".recipe") {
            signal = bake::RenderRecipe(bake::ParseRecipe(file, *kind));
        } else {
            throw bake::BakeError(source.string() + ": a sound source is a .score or a .recipe");
        }
        if (signal.Frames() == 0 || bake::Measure(signal).peakDb < -90)
            throw bake::BakeError(source.string() + ": the sound is silent");
        // The encoder smears a sound that starts on its first frame back before it, where the smear is lost and
        // what remains overshoots; a few milliseconds of silence give it room.
        if (*kind == bake::SoundKind::Cue) signal.PadStart(256);
        const Target target = TargetFor(*kind);
        bake::Normalise(signal, target.measure, target.loudnessDb, target.ceilingDb, *kind != bake::SoundKind::Cue);
        bake::WriteVorbis(signal, output);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
