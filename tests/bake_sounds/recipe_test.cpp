/*
 * Feeds short recipe texts to the parser and checks the fields it fills, the faults it throws and
 * the signals rendered from the result. Each test goes through Parse, which wraps the text as a
 * source named "sound.recipe", so that name heads every expected fault. The rendering tests pass
 * the parsed recipe on to RenderRecipe and look at samples, level or frame count.
 */
#include "bake/sounds/recipe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace bake {
namespace {

Recipe Parse(const std::string& text, SoundKind kind = SoundKind::Cue) {
    return ParseRecipe(SourceFile::FromText("sound.recipe", text), kind);
}

TEST(Recipe, ReadsLayersWithNotesGlidesAndRanges) {
    const Recipe recipe = Parse(R"(
        length 0.5
        seed 3
        sine at 0.1 for 0.2 freq a4>a5 amp 0.4 decay 0.05 pan -1>1 wobble 0.5@6
        grains of noise rate 30 grain 0.02 freq 1000..4000 q 3
    )");
    EXPECT_EQ(recipe.length, 0.5);
    ASSERT_EQ(recipe.layers.size(), 2u);
    const RecipeLayer& tone = recipe.layers[0];
    EXPECT_EQ(tone.at, 0.1);
    EXPECT_EQ(tone.duration, 0.2);
    EXPECT_DOUBLE_EQ(tone.freq.from, 440);
    EXPECT_DOUBLE_EQ(tone.freq.to, 880);
    // Halfway in equal ratios is 440 * sqrt(880 / 440), about 622 Hz; a straight line would give
    // 660.
    EXPECT_DOUBLE_EQ(tone.freq.At(0.5), 440 * std::sqrt(2.0));  // glides in equal ratios
    // Pan runs from -1 to 1 and is read with Linear, since a path in equal ratios cannot cross
    // zero.
    EXPECT_EQ(tone.pan.Linear(0.5), 0);
    EXPECT_EQ(tone.wobble.rate, 6);
    EXPECT_TRUE(recipe.layers[1].freqRange);
    EXPECT_EQ(recipe.layers[1].grainWave, Wave::Noise);
}

TEST(Recipe, FaultsNameTheFileAndLine) {
    struct Case {
        std::string text, fault;
    };
    const Case cases[] = {
        {"hum freq 100", "sound.recipe:1: \"hum\" is not a setting or a layer"},
        {"sine freq 100 loudness 2", "sound.recipe:1: a layer has no setting \"loudness\""},
        {"sine freq", "sound.recipe:1: \"freq\" needs a value"},
        {"sine wobble 3", "sound.recipe:1: a modulation reads like 0.5@4"},
        {"grains rate 0", "sound.recipe:1: grains need a rate and a grain length above 0"},
        {"length 1", "sound.recipe: the recipe has no layer"},
    };
    for (const Case& c : cases) {
        // Stays empty if nothing is thrown, and the search below then fails, so a text that parses
        // by mistake is caught too.
        std::string fault;
        try {
            Parse(c.text);
        } catch (const BakeError& error) {
            fault = error.what();
        }
        EXPECT_NE(fault.find(c.fault), std::string::npos) << c.text << " gave: " << fault;
    }
}

TEST(Recipe, RendersTheSameEveryTime) {
    const std::string text = "length 0.3\nseed 9\ngrains of sine rate 40 grain 0.03 freq 500..2000\nnoise amp 0.1";
    const Signal first = RenderRecipe(Parse(text)), second = RenderRecipe(Parse(text));
    // Compares every left sample for exact equality. Both the grains and the noise layer must
    // therefore repeat bit for bit under seed 9.
    EXPECT_EQ(first.left, second.left);
    // Two silent renders would also be equal, so the level has to show that something sounded.
    EXPECT_GT(Measure(first).peakDb, -40);
}

TEST(Recipe, ALoopLastsItsLengthExactly) {
    const Signal loop = RenderRecipe(Parse("length 2\nnoise amp 0.3 lowpass 800", SoundKind::Loop));
    EXPECT_EQ(loop.Frames(), 2u * kSampleRate);
}

}  // namespace
}  // namespace bake
