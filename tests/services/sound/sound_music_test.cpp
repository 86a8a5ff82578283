/*
 * Tests music on two tracks, each with its own bus, where a new tune starts on the track that is
 * not in use. A switch with no duration sets both buses at once, while one with a duration eases
 * them in opposite directions as frames pass. Several tests start a second change while a fade is
 * still running, since a leftover fade would go on writing to the buses.
 */
#include "sound_fixture.h"

#include <cmath>

using State = SoundFacade::eMusicState;

namespace {

// A quarter-circle curve over 0 to 1 that starts slowly and ends steeply: 0.5 gives 1 -
// sqrt(0.75), about 0.134. Above 1 the root has no real value, so callers must keep x within the
// fade.
float EaseIn(float x) {
    return 1 - std::sqrt(1 - x * x);
}
// The mirror image of EaseIn, equal to 1 - EaseIn(1 - x): 0.5 gives about 0.866.
float EaseOut(float x) {
    return std::sqrt(1 - (x - 1) * (x - 1));
}

}  // namespace

TEST_F(SoundTest, MusicSwitchesBetweenItsTwoTracks) {
    SoundFacade& sound = StartSound();
    sound.PlayMusic("TUNE_A");
    EXPECT_EQ(sound._pMusicState(), State::TRACK1);
    EXPECT_EQ(sound.GetCurrentPlayingMusic(), "TUNE_A");
    Voice& track1 = mixer.MusicVoice(0);
    Voice& track2 = mixer.MusicVoice(1);
    EXPECT_TRUE(track1.IsPlaying());
    EXPECT_EQ(track1.Clip()->Name(), "TUNE_A");
    EXPECT_EQ(track1.Bus(), "Music1Volume");
    EXPECT_TRUE(track1.Loop());
    EXPECT_EQ(Db("Music1Volume"), 0);
    EXPECT_EQ(Db("Music2Volume"), -80);

    // The same tune again changes nothing; retriggered, it starts again on the other track.
    Frames(30);
    sound.PlayMusic("TUNE_A");
    EXPECT_EQ(sound._pMusicState(), State::TRACK1);
    EXPECT_GT(track1.SamplePosition(), 0);
    sound.PlayMusic("TUNE_A", 0, true);
    EXPECT_EQ(sound._pMusicState(), State::TRACK2);
    EXPECT_TRUE(track2.IsPlaying());
    EXPECT_EQ(track2.Bus(), "Music2Volume");
    EXPECT_FALSE(track1.IsPlaying());
    EXPECT_EQ(Db("Music2Volume"), 0);
    EXPECT_EQ(Db("Music1Volume"), -80);

    sound.PlayMusic("NOPE");
    EXPECT_EQ(log.warnings.back(), "No Music with Group ID Key: NOPE");
    sound.FadeMusicOut(0);
    EXPECT_EQ(sound.GetCurrentPlayingMusic(), "");
    EXPECT_FALSE(track2.IsPlaying());
    EXPECT_EQ(Db("Music2Volume"), -80);
}

TEST_F(SoundTest, ACrossFadeEasesOneTrackInAndTheOtherOut) {
    SoundFacade& sound = StartSound();
    sound.PlayMusic("TUNE_A");
    Frames(1);
    // Taken from the service's own clock just before the fade starts, so that the progress below
    // can be worked out from the same time the fade uses.
    const double start = SoundFacade::_pRealTime();
    sound.PlayMusic("TUNE_B", 1);
    EXPECT_EQ(sound._pMusicState(), State::TRACK2);
    EXPECT_TRUE(mixer.MusicVoice(0).IsPlaying());
    EXPECT_TRUE(mixer.MusicVoice(1).IsPlaying());
    RunSeconds(0.5);
    // The fade lasts one second, so the elapsed seconds are also its progress from 0 to 1. Reading
    // them back avoids assuming that the frames add up to exactly 0.5.
    const float x = float(SoundFacade::_pRealTime() - start);
    // Halfway, both buses stand near -10.7 dB: -80 + 0.866 * 80 for the new tune and 0.134 * -80
    // for the old one.
    EXPECT_NEAR(Db("Music2Volume"), -80 + EaseOut(x) * 80, 1e-3);
    EXPECT_NEAR(Db("Music1Volume"), EaseIn(x) * -80, 1e-3);
    RunSeconds(0.6);
    EXPECT_EQ(Db("Music2Volume"), 0);
    EXPECT_EQ(Db("Music1Volume"), -80);
    EXPECT_FALSE(mixer.MusicVoice(0).IsPlaying());
    EXPECT_EQ(mixer.MusicVoice(1).Clip()->Name(), "TUNE_B");
}

TEST_F(SoundTest, AskingForATuneThatIsFadingOutPlaysIt) {
    SoundFacade& sound = StartSound();
    sound.PlayMusic("TUNE_A");
    sound.FadeMusicOut(1);
    RunSeconds(0.5);
    // A tune that is fading out still counts as the current one until the fade is over.
    EXPECT_EQ(sound.GetCurrentPlayingMusic(), "TUNE_A");
    sound.PlayMusic("TUNE_A", 0.5f);
    // Runs well past the moment when the first fade would have ended. Had that fade not been
    // dropped, it would have stopped the tune by then.
    RunSeconds(1.5);
    EXPECT_EQ(sound.GetCurrentPlayingMusic(), "TUNE_A");
    EXPECT_EQ(sound._pMusicState(), State::TRACK1);
    EXPECT_TRUE(mixer.MusicVoice(0).IsPlaying());
    EXPECT_EQ(Db("Music1Volume"), 0);
}

TEST_F(SoundTest, ASwitchAtOnceEndsTheFadeBeforeIt) {
    SoundFacade& sound = StartSound();
    sound.PlayMusic("TUNE_A");
    sound.PlayMusic("TUNE_B", 1);
    RunSeconds(0.3);
    // Two switches at once while the fade into the second track runs: the last lands on that track.
    sound.PlayMusic("TUNE_C");
    // "TUNE_B" was fading in on track 2, "TUNE_C" then took track 1, and this switch lands back on
    // track 2, the one whose fade was cut short.
    sound.PlayMusic("TUNE_A");
    EXPECT_EQ(sound._pMusicState(), State::TRACK2);
    // Ninety frames are 1.5 s, more than the 0.7 s the old fade had left. Checking each frame
    // catches a single stray write that a check at the end would miss.
    for (int frame = 0; frame < 90; ++frame) {
        Frames(1);
        ASSERT_EQ(Db("Music2Volume"), 0) << frame;
        ASSERT_EQ(Db("Music1Volume"), -80) << frame;
    }
    EXPECT_TRUE(mixer.MusicVoice(1).IsPlaying());
    EXPECT_EQ(mixer.MusicVoice(1).Clip()->Name(), "TUNE_A");
    EXPECT_FALSE(mixer.MusicVoice(0).IsPlaying());
}

TEST_F(SoundTest, GameEffectsFadeOutAndComeBackWithTheirChannel) {
    SoundFacade& sound = StartSound();
    SoundFacade::SetVolumeLevel(SoundFacade::eVolumeChannels::SFX_GAME, 0.5f);
    sound.FadeGameSFXOut(1);
    RunSeconds(0.5);
    EXPECT_LT(Db("SFXGameVolume"), DbOf(0.5f));
    EXPECT_GT(Db("SFXGameVolume"), -80);
    RunSeconds(0.6);
    EXPECT_EQ(Db("SFXGameVolume"), -80);
    // The reset goes back to the channel's own level of 0.5, about -6 dB, and not to full volume.
    sound.ResetGameSFXFade();
    EXPECT_NEAR(Db("SFXGameVolume"), DbOf(0.5f), 1e-4);

    // A mute that stands holds through the reset.
    BooleanStateRequests::Context ad("Ad");
    SoundFacade::RequestMuteChannel(SoundFacade::eVolumeChannels::SFX_GAME, true, ad);
    sound.FadeGameSFXOut(0);
    sound.ResetGameSFXFade();
    EXPECT_EQ(Db("SFXGameVolume"), -80);
    SoundFacade::RequestMuteChannel(SoundFacade::eVolumeChannels::SFX_GAME, false, ad);
    EXPECT_NEAR(Db("SFXGameVolume"), DbOf(0.5f), 1e-4);
}
