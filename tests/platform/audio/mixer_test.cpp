/*
 * Checks the mixer's timing, gains and buses without a sound device, so that results depend on the
 * numbers given. A test sets up a voice and calls Play, then moves on in one of two ways: Advance
 * or Update lets time pass unheard, while Mix fills a buffer of interleaved left and right samples
 * to compare. Clips of one constant value make an output sample equal to that value times the
 * gain. A changed gain ramps across a block, so tests that want the settled gain read the last
 * frame through MixOne.
 */
#include "platform/audio/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/base/clock.h"
#include "platform/base/programming_error.h"

namespace {

// This is the default rate of the clips, not of the mixer, which Silent sets to 8000. One clip
// sample lasts a millisecond, so a sample position reads as milliseconds.
constexpr int kRate = 1000;  // a slow mixer keeps the numbers readable

// The returned mixer is built directly in the caller's variable, with no copy or move.
Mixer Silent(int oneShots = 2) {
    return Mixer(
        {.sampleRate = 8000, .musicVoices = 1, .oneShotVoices = oneShots, .loopingVoices = 1, .openDevice = false});
}

// A mono clip holding one value throughout, so that a mixed frame shows the gains directly.
std::shared_ptr<const AudioClip> Constant(float value, double seconds, int rate = kRate) {
    // The cast drops any fraction of a sample.
    return AudioClip::FromSamples("constant", rate, 1, std::vector<float>(std::size_t(seconds * rate), value));
}

struct Frame {
    float left, right;
};

Frame MixOne(Mixer& mixer) {
    // 64 frames of two samples each, 8 ms at Silent's rate; frame 63 therefore sits at 126 and
    // 127.
    std::vector<float> out(2 * 64);
    mixer.Mix(out);
    return {out[126], out[127]};  // the last frame, once any ramp is over
}

TEST(Mixer, OneShotEndsOnTheMixersClockWithNoDevice) {
    struct Case {
        double clipSeconds;
        int clipRate;
        float pitch;
        double endsAfter;
    };
    // A clip lasts its seconds divided by the pitch: 1.0 s at pitch 0.5 ends after 2.0 s. The
    // clip's own rate must not matter, so the last two cases use rates other than kRate, one of
    // them above the mixer's 8000.
    for (const Case& c : {Case{0.5, kRate, 1, 0.5}, Case{0.5, kRate, 2, 0.25}, Case{1.0, 2 * kRate, 0.5, 2.0},
                          Case{0.5, 16000, 1, 0.5}}) {
        Mixer mixer = Silent();
        EXPECT_FALSE(mixer.HasDevice());
        Voice& voice = mixer.OneShotVoice(0);
        voice.SetClip(Constant(0.5f, c.clipSeconds, c.clipRate));
        voice.SetPitch(c.pitch);
        voice.Play();
        mixer.Advance(c.endsAfter - 0.01);
        EXPECT_TRUE(voice.IsPlaying()) << c.clipSeconds << " s at pitch " << c.pitch;
        mixer.Advance(0.02);
        EXPECT_FALSE(voice.IsPlaying()) << c.clipSeconds << " s at pitch " << c.pitch;
        EXPECT_EQ(voice.SamplePosition(), 0) << "an ended voice is rewound";
    }
}

TEST(Mixer, UpdateFollowsTheClockItIsGiven) {
    // The mixer is given a pointer to this clock, so the clock is declared first and destroyed
    // last.
    ManualClock clock(DateTime::ParseIso("2027-03-01T12:00:00Z").value());
    Mixer mixer({.sampleRate = 8000, .openDevice = false, .clock = &clock});
    Voice& voice = mixer.OneShotVoice(5);
    voice.SetClip(Constant(0.5f, 0.49));
    mixer.Update();
    voice.Play();
    int frames = 0;
    // The bound of 100 ends the loop if the voice never stops, and the count below then fails.
    for (; voice.IsPlaying() && frames < 100; ++frames) {
        clock.Advance(1.0 / 60);
        mixer.Update();
    }
    EXPECT_EQ(frames, 30);  // 0.49 s ends within the 30th frame of 1/60 s
}

TEST(Mixer, LoopingVoicePlaysOnAndWraps) {
    Mixer mixer = Silent();
    Voice& voice = mixer.LoopingVoice(0);
    voice.SetClip(Constant(0.5f, 0.4));
    voice.SetLoop(true);
    voice.Play();
    mixer.Advance(10.1);
    EXPECT_TRUE(voice.IsPlaying());
    // 25 rounds of 0.4 s take 10.0 s, which leaves 0.1 s, or sample 100.
    EXPECT_NEAR(double(voice.SamplePosition()), 0.1 * kRate, 1);  // 10.1 s into a 0.4 s loop
}

TEST(Mixer, BusesScaleInDecibelsDownTheirTree) {
    struct Case {
        float masterDb, sfxDb, guiDb, expected;
    };
    // Decibels add up along the path to Master: -6 and -6 give -12, a gain of about 0.251, so 0.5
    // comes out near 0.126. At -80 the gain is 0.0001 and 0.5 would leave 0.00005, within the
    // tolerance of the zero expected.
    for (const Case& c : {Case{0, 0, 0, 0.5f}, Case{0, -6, 0, 0.5f * std::pow(10.0f, -6.0f / 20)},
                          Case{-6, 0, -6, 0.5f * std::pow(10.0f, -12.0f / 20)}, Case{0, -80, 0, 0}, Case{-80, 0, 0, 0},
                          Case{0, 0, -100, 0}}) {
        Mixer mixer = Silent();
        mixer.AddBus("SFXMaster");
        mixer.AddBus("SFXGUIVolume", "SFXMaster");
        mixer.SetBusVolumeDb("Master", c.masterDb);
        mixer.SetBusVolumeDb("SFXMaster", c.sfxDb);
        mixer.SetBusVolumeDb("SFXGUIVolume", c.guiDb);
        Voice& voice = mixer.OneShotVoice(0);
        voice.SetClip(Constant(0.5f, 1));
        voice.SetBus("SFXGUIVolume");
        voice.Play();
        const Frame frame = MixOne(mixer);
        EXPECT_NEAR(frame.left, c.expected, 1e-4) << c.masterDb << " " << c.sfxDb << " " << c.guiDb;
        EXPECT_NEAR(frame.right, c.expected, 1e-4);
        // Reading a bus back gives its own setting, not the sum along its path.
        EXPECT_FLOAT_EQ(mixer.BusVolumeDb("SFXMaster"), c.sfxDb);
    }
}

TEST(Mixer, VolumePanAndPlaceSetEachSide) {
    struct Case {
        float volume, pan, blend;
        Vector3 place;
        float left, right;
    };
    // Pan lowers the far side and leaves the near one full: 0.5 to the right gives 0.5 * (1 - 0.5)
    // = 0.25 on the left. Fall-off is the least distance over the real one, here 1 / 4. A blend of
    // 0.5 goes half the way to that, 1 - 0.5 * 0.75 = 0.625, and pans by half.
    for (const Case& c :
         {Case{0.5f, 0, 0, {}, 0.25f, 0.25f}, Case{1, -1, 0, {}, 0.5f, 0}, Case{1, 0.5f, 0, {}, 0.25f, 0.5f},
          // Four units away, heard from one, on the listener's right.
          Case{1, 0, 1, {4, 0, 0}, 0, 0.125f},
          // Half placed: half the pan and half the fall-off.
          Case{1, 0, 0.5f, {-4, 0, 0}, 0.5f * (1 - 0.375f), 0.5f * 0.5f * (1 - 0.375f)}}) {
        Mixer mixer = Silent();
        Voice& voice = mixer.OneShotVoice(1);
        voice.SetClip(Constant(0.5f, 1));
        voice.SetVolume(c.volume);
        voice.SetPan(c.pan);
        voice.SetSpatial({.blend = c.blend, .minDistance = 1, .maxDistance = 100});
        voice.SetPosition(c.place);
        voice.Play();
        const Frame frame = MixOne(mixer);
        EXPECT_NEAR(frame.left, c.left, 1e-4) << c.volume << " " << c.pan << " " << c.blend;
        EXPECT_NEAR(frame.right, c.right, 1e-4) << c.volume << " " << c.pan << " " << c.blend;
    }
}

TEST(Mixer, TurnedListenerHearsTheSidesSwapped) {
    Mixer mixer = Silent();
    mixer.SetListener({0, 0, 0}, EulerDegrees(0, 180, 0));
    Voice& voice = mixer.OneShotVoice(0);
    voice.SetClip(Constant(0.5f, 1));
    // The voice is 5 away, inside the least distance of 10, so nothing falls off and the side
    // alone is tested.
    voice.SetSpatial({.blend = 1, .minDistance = 10, .maxDistance = 100});
    voice.SetPosition({5, 0, 0});
    voice.Play();
    const Frame frame = MixOne(mixer);
    EXPECT_NEAR(frame.left, 0.5f, 1e-4);
    EXPECT_NEAR(frame.right, 0, 1e-4);
}

TEST(Mixer, PitchReadsBetweenSamples) {
    Mixer mixer = Silent();
    Voice& voice = mixer.OneShotVoice(0);
    voice.SetClip(AudioClip::FromSamples("ramp", 8000, 1, {0, 0.1f, 0.2f, 0.3f, 0.4f}));
    // Clip and mixer both run at 8000, so pitch 0.5 steps half a sample per frame and every second
    // output is the mean of two neighbours. The values also show that a new voice starts at its
    // full gain, with no ramp up.
    voice.SetPitch(0.5f);
    voice.Play();
    std::vector<float> out(2 * 6);
    mixer.Mix(out);
    const std::vector<float> expected = {0, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f};
    // Within half of a 16-bit step, the precision a clip keeps.
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(out[i * 2], expected[std::size_t(i)], 0.5 / 32767 + 1e-6) << i;
}

TEST(Mixer, GainChangesRampAcrossABlock) {
    Mixer mixer = Silent();
    Voice& voice = mixer.OneShotVoice(0);
    voice.SetClip(Constant(1, 1));
    voice.Play();
    // This block is mixed at full gain, which gives the ramp below its starting point.
    MixOne(mixer);
    voice.SetVolume(0);
    std::vector<float> out(2 * 100);
    mixer.Mix(out);
    // Over 100 frames the gain drops by 0.01 a frame, the first included: frame 0 has 0.99, frame
    // 50 has 1 - 51 / 100 = 0.49 and frame 99 has 0.
    EXPECT_NEAR(out[0], 0.99f, 1e-4) << "the block starts where the last one ended";
    EXPECT_NEAR(out[100], 0.49f, 1e-4);
    EXPECT_EQ(out[198], 0);
}

TEST(Mixer, StopFreesTheVoiceAtOnceAndFadesItsSound) {
    Mixer mixer = Silent();
    Voice& voice = mixer.OneShotVoice(0);
    voice.SetClip(Constant(0.5f, 1));
    voice.Play();
    MixOne(mixer);
    // The voice is free and rewound as soon as Stop returns; the fading sound lives on in the
    // mixer and comes out with the next Mix.
    voice.Stop();
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_EQ(voice.SamplePosition(), 0);
    std::vector<float> out(2 * 64);
    mixer.Mix(out);
    EXPECT_GT(out[0], 0.4f) << "the sound does not stop in one step";
    for (int i = 1; i < 40; ++i) EXPECT_LE(out[i * 2], out[i * 2 - 2]);
    EXPECT_EQ(out[2 * 63], 0) << "and is gone after a few milliseconds";
}

TEST(Mixer, MisusedBusesAreProgrammingErrors) {
    // A name may be added once, and a parent or bus must exist before it is named; each breach
    // throws at the call itself.
    Mixer mixer = Silent();
    mixer.AddBus("Music");
    EXPECT_THROW(mixer.AddBus("Music"), ProgrammingError);
    EXPECT_THROW(mixer.AddBus("Music1", "Nowhere"), ProgrammingError);
    EXPECT_THROW(mixer.OneShotVoice(0).SetBus("Nowhere"), ProgrammingError);
    EXPECT_THROW(mixer.SetBusVolumeDb("Nowhere", 0), ProgrammingError);
}

TEST(Mixer, AVoiceWithoutAClipDoesNotPlay) {
    Mixer mixer = Silent();
    Voice& voice = mixer.OneShotVoice(0);
    // Play without a clip is quietly ignored rather than an error, and taking the clip away from a
    // playing voice stops it.
    voice.Play();
    EXPECT_FALSE(voice.IsPlaying());
    voice.SetClip(Constant(0.5f, 1));
    voice.Play();
    voice.SetClip(nullptr);
    EXPECT_FALSE(voice.IsPlaying());
}

}  // namespace
