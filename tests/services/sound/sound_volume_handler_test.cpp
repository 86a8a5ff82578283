/*
 * Tests the layer that holds the player's music and effects settings, saves them, and passes them
 * to the sound service. A setting is saved as soon as it is set, but the buses follow on the next
 * frame, so the tests step a frame before they read decibels. Mute requests and the relative music
 * level change what is heard without touching the saved values. The last tests cover which audio
 * listener is active and what the service's own listener follows.
 */
#include "services/sound/sound_volume_handler.h"
#include "services/sound/audio_listeners.h"
#include "sound_fixture.h"
#include "storage/savedata/save_data_facade.h"

// The base fixture is constructed first and destroyed last, so the settings store is attached for
// the whole life of the save data.
class VolumeTest : public SoundTest {
protected:
    VolumeTest() {
        SaveDataFacade::InitOnLoad();
        SaveDataFacade::RuntimeInitOnLoad();
    }
    ~VolumeTest() override { SaveDataFacade::Shutdown(); }

    SoundVolumeHandler& StartHandler() {
        SceneObject& object = SceneObject::Create("SoundVolumeHandler");
        auto& handler = object.AddComponent<SoundVolumeHandler>();
        handler.OnStartInitialising();
        return handler;
    }
    // Settings lie between 0 and 1, so the default of -1 can't be mistaken for a saved value.
    static float Saved(std::string_view key) { return SaveDataFacade::GetFloat(std::string(key), -1); }
};

TEST_F(VolumeTest, TheFirstRunWritesTheInitialSettings) {
    // The service has to exist first, because the handler's levels reach the mixer through it.
    StartSound();
    SoundVolumeHandler& handler = StartHandler();
    EXPECT_EQ(handler._pInitialisationState(), InitialisationState::FINISHED);
    EXPECT_FLOAT_EQ(Saved("SOUND_MUSVOL"), 0.66f);
    EXPECT_FLOAT_EQ(Saved("SOUND_SFXVOL"), 1);
    Frames(1);
    EXPECT_NEAR(Db("MusicMasterVolume"), DbOf(0.66f), 1e-4);
    EXPECT_FLOAT_EQ(Db("SFXMaster"), 0);

    // Out-of-range values are clamped before they are saved: 1.5 becomes 1 and -2 becomes 0.
    handler.SetMusicVolume(1.5f);
    handler.SetSFXVolume(-2);
    EXPECT_FLOAT_EQ(Saved("SOUND_MUSVOL"), 1);
    EXPECT_FLOAT_EQ(Saved("SOUND_SFXVOL"), 0);
    Frames(1);
    EXPECT_FLOAT_EQ(Db("SFXMaster"), -80);
}

TEST_F(VolumeTest, TheRelativeMusicLevelEasesAtAFixedPace) {
    StartSound();
    SoundVolumeHandler& handler = StartHandler();
    // With the player's setting at 1, the relative level is the only factor left in the bus value.
    handler.SetMusicVolume(1);
    Frames(1);
    SoundVolumeHandler::_pMusicRelativeVolume(0);
    Frames(1);
    EXPECT_NEAR(handler._pMusicRelativeVolumeNow(), 1 - 0.8f / 60, 1e-5);
    EXPECT_NEAR(Db("MusicMasterVolume"), DbOf(1 - 0.8f / 60), 1e-3);
    // The level falls by 0.8 a second, or 0.8 / 60 a frame, and needs 75 frames to go from 1 to 0.
    // After 74 about 0.013 is left, and the two frames that follow leave room for rounding.
    Frames(73);
    EXPECT_GT(handler._pMusicRelativeVolumeNow(), 0);
    Frames(2);
    EXPECT_EQ(handler._pMusicRelativeVolumeNow(), 0);
    EXPECT_FLOAT_EQ(Db("MusicMasterVolume"), -80);
}

TEST_F(VolumeTest, AMuteByRequestIsNeverSaved) {
    StartSound();
    SoundVolumeHandler& handler = StartHandler();
    handler.SetMusicVolume(0.5f);
    handler.SetSFXVolume(0.8f);
    BooleanStateRequests::Context ad("Ad"), popup("Popup");
    handler.RequestMute(ad);
    handler.RequestMute(popup);
    Frames(1);
    EXPECT_FLOAT_EQ(Db("MusicMasterVolume"), -80);
    EXPECT_FLOAT_EQ(Db("SFXMaster"), -80);
    // A run that ends now keeps the player's settings.
    EXPECT_FLOAT_EQ(Saved("SOUND_MUSVOL"), 0.5f);
    EXPECT_FLOAT_EQ(Saved("SOUND_SFXVOL"), 0.8f);

    handler.RequestUnmute(ad);
    Frames(1);
    // One of the two contexts has let go, and the other is enough to keep both buses silent.
    EXPECT_TRUE(handler._pIsMutedByRequest());
    EXPECT_FLOAT_EQ(Db("SFXMaster"), -80);
    handler.RequestUnmute(popup);
    Frames(1);
    float music = 0, sfx = 0;
    handler.GetVolumeSliderValues(music, sfx);
    EXPECT_FLOAT_EQ(music, 0.5f);
    EXPECT_FLOAT_EQ(sfx, 0.8f);
    EXPECT_NEAR(Db("SFXMaster"), DbOf(0.8f), 1e-4);
}

TEST_F(VolumeTest, TheListenerOfHighestPriorityIsHeard) {
    SceneObject& first = SceneObject::Create("First");
    // Kept inactive until the priority is set, so that the component doesn't come into play with
    // its default.
    first.SetActive(false);
    auto& firstListener = first.AddComponent<AudioListener>();
    first.AddComponent<AudioListenerPriority>()._priority = 5;
    SceneObject& second = SceneObject::Create("Second");
    second.SetActive(false);
    auto& secondListener = second.AddComponent<AudioListener>();
    second.AddComponent<AudioListenerPriority>()._priority = 5;
    first.SetActive(true);
    second.SetActive(true);
    // At equal priority the listener that became active first keeps its place. The other takes
    // over when that one is switched off.
    EXPECT_TRUE(firstListener.IsEnabled());
    EXPECT_FALSE(secondListener.IsEnabled());
    first.SetActive(false);
    EXPECT_TRUE(secondListener.IsEnabled());
    EXPECT_EQ(AudioListener::Hearing(), &secondListener);

    SceneObject& lonely = SceneObject::Create("NoListener");
    lonely.AddComponent<AudioListenerPriority>();
    EXPECT_FALSE(log.errors.empty());
}

TEST_F(VolumeTest, TheServiceListenerFollowsItsTarget) {
    StartSound();
    SceneObject& camera = SceneObject::Create("Camera");
    camera.AddComponent<MakeAudioListenerFollowThisOnCreate>();
    EXPECT_EQ(SoundFacade::_pAudioListenerFollowTransform(), &camera);
    camera.SetPosition({30, 40, 0});
    // The listener catches up with its target during a frame, as tracked effects do.
    Frames(1);
    EXPECT_EQ(AudioListener::Hearing()->Object().Position().x, 30);
}
