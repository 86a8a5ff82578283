#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"

// The mixer on a real device (SDL's dummy one, which plays into nothing at the pace of a sound card): it keeps time
// by the clock it is given, however far that runs ahead of the device.
namespace {

TEST(AudioDevice, VoicesKeepTheMixersTimeWhenTheDeviceLagsBehind) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer mixer;
    ASSERT_TRUE(mixer.HasDevice());
    Voice& voice = mixer.OneShotVoice(0);
    voice.SetClip(AudioClip::FromSamples("tone", 44100, 1, std::vector<float>(44100 / 2, 0.25f)));
    voice.Play();
    // Ten virtual seconds in a moment: far more than the device can have played.
    for (int frame = 0; frame < 29; ++frame) mixer.Advance(1.0 / 60);
    EXPECT_TRUE(voice.IsPlaying());
    mixer.Advance(1.0 / 60);
    EXPECT_FALSE(voice.IsPlaying()) << "the half-second clip ends after 30 frames";
    for (int frame = 0; frame < 570; ++frame) mixer.Advance(1.0 / 60);
    EXPECT_FALSE(voice.IsPlaying());
}

TEST(AudioDevice, NoDeviceLeavesTheMixerSilentAndOnTime) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Mixer mixer;
    EXPECT_FALSE(mixer.HasDevice());
    Voice& voice = mixer.LoopingVoice(0);
    voice.SetClip(AudioClip::FromSamples("tone", 44100, 1, std::vector<float>(44100, 0.25f)));
    voice.Play();
    mixer.Advance(0.99);
    EXPECT_TRUE(voice.IsPlaying());
    mixer.Advance(0.02);
    EXPECT_FALSE(voice.IsPlaying());
}

}  // namespace
