#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"

// A streamed clip plays exactly as the same file decoded whole: through its start, after a jump, and round its loop.
namespace {

const std::filesystem::path kTune = std::filesystem::path(QUIBBO_SHARE_DIR) / "audio" / "MUSIC_MAIN_MENUS.ogg";

std::vector<float> Play(const std::shared_ptr<const AudioClip>& clip, float pitch, std::int64_t from) {
    Mixer mixer({.openDevice = false});
    Voice& voice = mixer.MusicVoice(0);
    voice.SetClip(clip);
    voice.SetLoop(true);
    voice.SetPitch(pitch);
    voice.SetSamplePosition(from);
    voice.Play();
    std::vector<float> heard, block(2 * 1000);
    for (int i = 0; i < 20; ++i) {
        mixer.Mix(block);
        heard.insert(heard.end(), block.begin(), block.end());
        if (i == 9) mixer.Advance(0.5);  // unheard time moves the stream on too
    }
    return heard;
}

TEST(VoiceStream, PlaysAsTheDecodedClip) {
    const auto decoded = AudioClip::Load(kTune);
    const auto streamed = AudioClip::Stream(kTune);
    ASSERT_TRUE(decoded && streamed);
    EXPECT_TRUE(streamed->IsStreamed());
    EXPECT_EQ(streamed->SampleCount(), 0u);
    EXPECT_EQ(streamed->Frames(), decoded->Frames());
    const std::int64_t end = decoded->Frames();
    struct Case {
        float pitch;
        std::int64_t from;
    };
    for (const Case& c : {Case{1, 0}, Case{1, end - 5000}, Case{0.75f, end - 12000}, Case{1.5f, 3000}}) {
        const std::vector<float> expected = Play(decoded, c.pitch, c.from), heard = Play(streamed, c.pitch, c.from);
        ASSERT_EQ(heard.size(), expected.size());
        // The decoded clip keeps 16-bit samples, so the two differ by at most half of its step.
        int differing = 0;
        for (std::size_t i = 0; i < heard.size(); ++i)
            differing += std::abs(heard[i] - expected[i]) > 0.5f / 32767 + 1e-6f;
        EXPECT_EQ(differing, 0) << "pitch " << c.pitch << " from " << c.from;
    }
}

// A one-shot streamed voice lets its file go when it stops or ends; played again, it opens the file afresh and
// sounds as the decoded clip does from its start.
TEST(VoiceStream, AStreamedOneShotPlaysAgainFromItsStartAfterItStopsOrEnds) {
    const auto fanfare = kTune.parent_path() / "GAME_WIN_FANFARE.ogg";
    const auto decoded = AudioClip::Load(fanfare);
    const auto streamed = AudioClip::Stream(fanfare);
    ASSERT_TRUE(decoded && streamed);
    auto opening = [](Mixer& mixer, Voice& voice) {
        voice.Play();
        std::vector<float> heard, block(2 * 1000);
        for (int i = 0; i < 8; ++i) {
            mixer.Mix(block);
            heard.insert(heard.end(), block.begin(), block.end());
        }
        return heard;
    };
    Mixer reference({.openDevice = false});
    reference.OneShotVoice(0).SetClip(decoded);
    const std::vector<float> expected = opening(reference, reference.OneShotVoice(0));

    Mixer mixer({.openDevice = false});
    Voice& voice = mixer.OneShotVoice(0);
    voice.SetClip(streamed);
    opening(mixer, voice);
    voice.Stop();
    // The stop's few milliseconds of fade are heard first.
    std::vector<float> fade(2 * 1000);
    mixer.Mix(fade);
    for (const char* after : {"a stop", "the end"}) {
        const std::vector<float> heard = opening(mixer, voice);
        ASSERT_EQ(heard.size(), expected.size());
        int differing = 0;
        for (std::size_t i = 0; i < heard.size(); ++i)
            differing += std::abs(heard[i] - expected[i]) > 0.5f / 32767 + 1e-6f;
        EXPECT_EQ(differing, 0) << "played again after " << after;
        // On to the end, unheard.
        mixer.Advance(streamed->Seconds() + 1);
        EXPECT_FALSE(voice.IsPlaying());
    }
}

// A file is decoded whole when its 16-bit samples fit the size given, and streamed when they do not.
TEST(VoiceStream, LoadOrStreamDecodesUpToTheSizeGiven) {
    const auto fanfare = kTune.parent_path() / "GAME_WIN_FANFARE.ogg";
    const auto header = AudioClip::Stream(fanfare);
    ASSERT_TRUE(header);
    const std::size_t bytes = std::size_t(header->Frames()) * std::size_t(header->Channels()) * 2;
    const auto whole = AudioClip::LoadOrStream(fanfare, bytes);
    const auto streamed = AudioClip::LoadOrStream(fanfare, bytes - 1);
    ASSERT_TRUE(whole && streamed);
    EXPECT_FALSE(whole->IsStreamed());
    EXPECT_EQ(whole->SampleBytes(), bytes);
    EXPECT_TRUE(streamed->IsStreamed());
    EXPECT_EQ(streamed->SampleBytes(), 0u);
    EXPECT_EQ(streamed->Frames(), whole->Frames());
    EXPECT_EQ(AudioClip::LoadOrStream(kTune.parent_path() / "NO_SUCH_SOUND.ogg", bytes), nullptr);
}

TEST(VoiceStream, AMissingFileIsNoClip) {
    EXPECT_EQ(AudioClip::Stream(kTune.parent_path() / "NO_SUCH_SOUND.ogg"), nullptr);
    EXPECT_EQ(AudioClip::Load(kTune.parent_path() / "NO_SUCH_SOUND.ogg"), nullptr);
}

}  // namespace
