#pragma once
// A sound service over a mixer with no device, on the virtual clock of the frames fixture, with a few groups of
// short made-up clips: "CLICK" (0.1 s, interface bus), "BOOM" (0.5 s, game bus, priority 1), "HUM" (1 s, game
// bus) and the tunes "TUNE_A", "TUNE_B" and "TUNE_C" (10 s each).
#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/audio/voice.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/store/settings_store.h"
#include "services/sound/sound_facade.h"
#include "storage/prefs/player_prefs_facade.h"
#include "support/frames.h"
#include "support/log_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

class SoundTest : public FramesTest {
protected:
    SoundTest() {
        Log::SetMinimumLevel(LogLevel::Warning);
        PlayerPrefsFacade::AttachStore(&store);
        SoundFacade::AddBuses(mixer);
        engine.AddHook(FramePhase::Tweens, "mixer", [this] { mixer.Update(); });
    }
    ~SoundTest() override { PlayerPrefsFacade::AttachStore(nullptr); }

    static std::shared_ptr<const AudioClip> Tone(const char* name, double seconds) {
        const int rate = 8000;
        return AudioClip::FromSamples(name, rate, 1, std::vector<float>(size_t(seconds * rate), 0.25f));
    }

    static SoundFacadeSoundEffectInfo Effect(const char* name, double seconds, const char* bus, int priority = 0) {
        SoundFacadeSoundEffectInfo effect;
        effect.soundGroupName = name;
        effect.audioClips.emplace_back(Tone(name, seconds));
        effect.mixer = bus;
        effect.poolPriority = priority;
        effect.volume = 0.8f;
        effect.pitch = 1.0f;
        return effect;
    }

    static SoundFacadeMusicInfo Music(const char* name) {
        SoundFacadeMusicInfo music;
        music.musicGroupName = name;
        music.audioClips.emplace_back(Tone(name, 10));
        return music;
    }

    // The service, built inactive, set up as the app sets it up, created and started.
    SoundFacade& StartSound(bool saveLevels = false) {
        SceneObject& object = SceneObject::Create("SoundFacade");
        object.SetActive(false);
        auto& sound = object.AddComponent<SoundFacade>();
        sound._mixerProject = &mixer;
        sound._saveLevels = saveLevels;
        sound._soundEffectGroups = {Effect("CLICK", 0.1, "SFXGUIVolume"), Effect("BOOM", 0.5, "SFXGameVolume", 1),
                                    Effect("HUM", 1, "SFXGameVolume")};
        sound._music = {Music("TUNE_A"), Music("TUNE_B"), Music("TUNE_C")};
        object.SetActive(true);
        sound.Start();
        return sound;
    }

    float Db(const char* bus) const { return mixer.BusVolumeDb(bus); }
    static float DbOf(float volume) { return 20 * std::log10(volume); }

    Mixer mixer{MixerOptions{.openDevice = false}};
    SettingsStore store;
    LogLines log;
};
