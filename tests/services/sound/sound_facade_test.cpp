/*
 * Exercises the sound service through its static volume calls and its pooled one-shot and looping
 * effects. Volume levels, user mutes and mute requests combine into a decibel value on a mixer
 * bus, which the tests read back. An effect borrows a voice from a pool, plays on its group's bus,
 * and returns the voice when it ends or is stopped. Voices advance with the fixture's frames, so
 * endings and delayed starts show up only after time has been stepped.
 */
#include "sound_fixture.h"

using Channel = SoundFacade::eVolumeChannels;

TEST_F(SoundTest, IsReachableOnlyOnceItsStepHasRun) {
    SceneObject& object = SceneObject::Create("SoundFacade");
    auto& sound = object.AddComponent<SoundFacade>();
    sound._mixerProject = &mixer;
    EXPECT_FALSE(SoundFacade::_pExists());
    // Volume calls made before the service exists are ignored, so the bus keeps its 0 dB.
    SoundFacade::SetVolumeLevel(Channel::SFX_GUI, 0.5f);  // nothing to set yet
    EXPECT_EQ(Db("SFXGUIVolume"), 0);
    sound.Start();
    EXPECT_EQ(SoundFacade::_pInstance(), &sound);
    EXPECT_EQ(sound._pInitialisationState(), InitialisationState::FINISHED);
    EXPECT_EQ(Db("Music1Volume"), -80);
    EXPECT_EQ(Db("Music2Volume"), -80);
    EXPECT_TRUE(object.FindChild("OneShotSFXPool0"));
    EXPECT_TRUE(object.FindChild("LoopingSFXPool15"));
    EXPECT_TRUE(object.FindChild("Listener"));
}

TEST_F(SoundTest, ChannelsSetTheirBusesInDecibels) {
    StartSound();
    SoundFacade::SetVolumeLevel(Channel::SFX_GUI, 0.5f);
    EXPECT_NEAR(Db("SFXGUIVolume"), DbOf(0.5f), 1e-4);
    // Zero is raised to 0.0001 because the logarithm of zero has no finite value: 20 *
    // log10(0.0001) = -80 dB, the floor used for silence.
    SoundFacade::SetVolumeLevel(Channel::MASTER, 0);
    EXPECT_FLOAT_EQ(SoundFacade::GetVolumeLevel(Channel::MASTER), 0.0001f);
    EXPECT_FLOAT_EQ(Db("MasterVolume"), -80);
    // Levels above 1 are cut to 1, which is 0 dB, so a channel can't amplify.
    SoundFacade::SetVolumeLevel(Channel::MASTER, 7);
    EXPECT_FLOAT_EQ(Db("MasterVolume"), 0);

    SoundFacade::UserMuteChannel(Channel::SFX_GUI, true);
    EXPECT_FLOAT_EQ(Db("SFXGUIVolume"), -80);
    // A mute acts on the bus alone. The stored level stays 0.5, which is what lets the unmute
    // below restore it.
    EXPECT_FLOAT_EQ(SoundFacade::GetVolumeLevel(Channel::SFX_GUI), 0.5f);
    EXPECT_TRUE(SoundFacade::IsChannelMutedByUser(Channel::SFX_GUI));
    SoundFacade::UserMuteChannel(Channel::SFX_GUI, false);
    EXPECT_NEAR(Db("SFXGUIVolume"), DbOf(0.5f), 1e-4);

    BooleanStateRequests::Context ad("Ad"), popup("Popup");
    SoundFacade::RequestMuteChannel(Channel::MUSIC_MASTER, true, ad);
    SoundFacade::RequestMuteChannel(Channel::MUSIC_MASTER, true, popup);
    // Requests are held per context: "Ad" lets go here, but "Popup" still holds the channel silent
    // until it releases too.
    SoundFacade::RequestMuteChannel(Channel::MUSIC_MASTER, false, ad);
    EXPECT_FLOAT_EQ(Db("MusicMasterVolume"), -80);
    SoundFacade::RequestMuteChannel(Channel::MUSIC_MASTER, false, popup);
    EXPECT_FLOAT_EQ(Db("MusicMasterVolume"), 0);
    EXPECT_EQ(SoundFacade::ChannelParameter(Channel::NUM_CHANNELS), "");
}

TEST_F(SoundTest, SavesChannelsAtTheEndAndLoadsThemAtTheStart) {
    // The number in a key is the channel's enum value, "sfv_" for its level and "sfm_" for its
    // mute flag. Both must be stored before StartSound, since they are read as the service starts.
    store.SetFloat("sfv_3", 0.25f);
    store.SetInt("sfm_4", 1);
    SoundFacade& sound = StartSound(true);
    EXPECT_NEAR(Db("SFXGUIVolume"), DbOf(0.25f), 1e-4);
    EXPECT_FLOAT_EQ(Db("SFXGameVolume"), -80);
    SoundFacade::SetVolumeLevel(Channel::MASTER, 0.5f);
    // Destroying the service is what writes the channels, and the frame after it lets the
    // destruction take place.
    sound.Object().Destroy();
    Frames(1);
    EXPECT_FLOAT_EQ(PlayerPrefsFacade::GetFloat("sfv_0"), 0.5f);
    EXPECT_EQ(PlayerPrefsFacade::GetInt("sfm_4"), 1);
    EXPECT_EQ(PlayerPrefsFacade::GetInt("sfm_0"), 0);
}

TEST_F(SoundTest, AOneShotPlaysItsClipOnItsBusAndIsHandedBack) {
    SoundFacade& sound = StartSound();
    int finished = 0;
    Voice* voice = sound.PlayOneShotSFX(
        "CLICK", 0,
        [&](const SoundFacadeSoundEffectInfo& group) {
            EXPECT_EQ(group.soundGroupName, "CLICK");
            ++finished;
        },
        "button");
    ASSERT_TRUE(voice);
    // The first element taken is the last one built.
    EXPECT_EQ(voice, &mixer.OneShotVoice(31));
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_EQ(voice->Clip()->Name(), "CLICK");
    EXPECT_EQ(voice->Bus(), "SFXGUIVolume");
    EXPECT_FLOAT_EQ(voice->Volume(), 0.8f);
    EXPECT_EQ(sound.GetPlayingAudioSourceByTag("button"), voice);
    EXPECT_EQ(sound.GetPlayingAudioSourceByClipName("CLICK"), voice);
    EXPECT_EQ(sound._pOneShotPool()._pInUseCount(), 1);

    // The clip lasts 0.1 s, so 0.2 s is enough for it to end, for the callback to run and for the
    // voice to go back to the pool.
    RunSeconds(0.2);
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(sound._pOneShotPool()._pInUseCount(), 0);
    // Starts with a stale entry to show that the query empties the vector before it fills it.
    std::vector<Voice*> found = {voice};
    sound.GetAllPlayingAudioSourcesByTag("button", found);
    EXPECT_TRUE(found.empty());

    EXPECT_EQ(sound.PlayOneShotSFX("NOPE"), nullptr);
    ASSERT_FALSE(log.warnings.empty());
    EXPECT_EQ(log.warnings.back(), "No SFX with Group ID Key: NOPE");
}

TEST_F(SoundTest, AFullPoolGivesWayOnlyToAHigherPriority) {
    SoundFacade& sound = StartSound();
    int firstFinished = 0;
    Voice* first = sound.PlayOneShotSFX("HUM", 0, [&](const SoundFacadeSoundEffectInfo&) { ++firstFinished; });
    // Together with the first, this makes 32 sounds of priority 0 and uses up the pool. One more
    // of the same priority gets null.
    for (int i = 1; i < 32; ++i) ASSERT_TRUE(sound.PlayOneShotSFX("HUM"));
    EXPECT_EQ(sound.PlayOneShotSFX("HUM"), nullptr);

    // "BOOM" has priority 1, so it takes over a voice in use, here the one that was started first.
    Voice* boom = sound.PlayOneShotSFX("BOOM");
    EXPECT_EQ(boom, first);
    EXPECT_EQ(boom->Clip()->Name(), "BOOM");
    EXPECT_EQ(boom->Bus(), "SFXGameVolume");
    RunSeconds(1.2);
    // The sound that was pushed out doesn't report an ending: its callback stays uncalled even
    // after the clip's full length has passed.
    EXPECT_EQ(firstFinished, 0);
    EXPECT_EQ(sound._pOneShotPool()._pInUseCount(), 0);
}

TEST_F(SoundTest, ADelayedSoundStoppedBeforeItStartsNeverPlays) {
    SoundFacade& sound = StartSound();
    int finished = 0;
    // A delayed sound gets its voice at once, although playback is a second away, so the caller
    // already has a handle to stop it by.
    Voice* voice = sound.PlayLoopingSFX("HUM", 1, [&](const SoundFacadeSoundEffectInfo&) { ++finished; });
    ASSERT_TRUE(voice);
    EXPECT_FALSE(voice->IsPlaying());
    sound.StopLoopingAudioByAudioSource(voice);
    Frames(1);
    // Stopping counts as finishing even if nothing was heard, so the callback still runs once.
    EXPECT_EQ(finished, 1);
    RunSeconds(1.5);
    EXPECT_FALSE(voice->IsPlaying());

    // Not stopped, it starts when due, loops, and ends only when stopped.
    Voice* looping = sound.PlayLoopingSFX("HUM", 0.5f, {}, "engine");
    RunSeconds(0.3);
    EXPECT_FALSE(looping->IsPlaying());
    RunSeconds(0.3);
    EXPECT_TRUE(looping->IsPlaying());
    EXPECT_TRUE(looping->Loop());
    // Two seconds is twice the length of "HUM", so the voice is still playing only because it
    // loops.
    RunSeconds(2);
    EXPECT_TRUE(looping->IsPlaying());
    sound.StopAllLoopingAudioByTag("engine");
    EXPECT_FALSE(looping->IsPlaying());
}

TEST_F(SoundTest, AnEffectFollowsItsTarget) {
    SoundFacade& sound = StartSound();
    SceneObject& car = SceneObject::Create("Car");
    car.SetPosition({100, 0, 0});
    Voice* voice = sound.PlayLoopingSFX("HUM", car);
    EXPECT_EQ(voice->Position().x, 100);
    car.SetPosition({250, 10, 0});
    // The voice copies its target's position during the frame, not when the target moves.
    Frames(1);
    EXPECT_EQ(voice->Position().x, 250);
    // The target also serves as a key: the pool can find an element by it, and the call below
    // stops all loops that track it.
    EXPECT_EQ(sound._pLoopingPool().FindActiveAudioElementByTransform(&car)->_pAudioSource(), voice);
    sound.StopAllLoopingAudioByTrackedTransform(&car);
    EXPECT_FALSE(voice->IsPlaying());
}
