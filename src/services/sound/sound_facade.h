#pragma once
// The game's one audio service: five volume channels over the mixer's buses, two music tracks that cross-fade into
// each other, and fixed pools of one-shot and looping effect sources, every sound asked for by its group id.
//
//     SoundFacade::PlayOneShot("GUI_CLICK");
//     SoundFacade::_pInstance()->PlayMusic("MUSIC_MAIN_MENUS", 1.5f);
//     SoundFacade::SetVolumeLevel(SoundFacade::eVolumeChannels::SFX_MASTER, 0.5f);
//
// It is a start-up step: `_pInstance` is set, and sounds play, once its step has run. Its buses must exist in the
// mixer it is given (`AddBuses` makes the tree). Volumes are linear in the game and 20 x log10(volume) in the mixer,
// clamped to 0.0001..1, so silence is -80 dB. Unknown ids are logged and play nothing.
#include "core/events/boolean_state_requests.h"
#include "core/startup/initialisation.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "services/sound/sound_facade_pool.h"
#include "services/sound/sound_groups.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Mixer;
class Scene;
class Voice;
class AudioListener;

class SoundFacade : public InitialisationObject {
public:
    QUIBBO_NESTED_ENUM(eVolumeChannels, int, MASTER = 0, MUSIC_MASTER = 1, SFX_MASTER = 2, SFX_GUI = 3, SFX_GAME = 4,
                       NUM_CHANNELS = 5)
    QUIBBO_NESTED_ENUM(eMusicState, int, NONE = 0, TRACK1 = 1, TRACK2 = 2)

    static constexpr float VOLUME_DB_MIN = -80, VOLUME_DB_MAX = 0;
    static constexpr float VOLUME_SCALAR_MIN = 0.0001f, VOLUME_SCALAR_MAX = 1;
    static constexpr std::string_view SAVE_KEY_VOLUME = "sfv_", SAVE_KEY_MUTE = "sfm_";
    static constexpr std::string_view DEFAULT_SPAWN_BEHAVIOUR = "SoundSpawnBehaviourBase";

    // One channel's settings.
    class MixerGroupVolume : public Tracked {
    public:
        MixerGroupVolume();
        bool _userMute = false;
        float _volume = 1;
        bool _requestedMute = false;
        BooleanStateRequests _muteRequests;
        bool _pMute() const { return _requestedMute || _userMute; }
        void RequestMute(bool wantMute, const Tracked& requester, int priority);
    };

    using DOnCompleted = SoundFacadePooledElement::DOnCompletedBespoke;

    // Set where the service is built.
    bool _saveLevels = false;
    Mixer* _mixerProject = nullptr;
    std::string _mixerGroupMusicTrack1 = "Music1Volume", _mixerGroupMusicTrack2 = "Music2Volume";
    int _oneShotPoolSize = 32;
    int _loopingPoolSize = 16;
    std::vector<SoundFacadeMusicInfo> _music;
    std::vector<SoundFacadeSoundEffectInfo> _soundEffectGroups;
    bool _debugReportPoolStatus = false;

    // The bus tree the service drives, added under the mixer's "Master".
    static void AddBuses(Mixer& mixer);
    // The mixer parameter of a channel; empty for a value that is no channel.
    static std::string_view ChannelParameter(eVolumeChannels channel);

    static SoundFacade* _pInstance() { return Instance().Get(); }
    static bool _pExists() { return _pInstance() != nullptr; }
    // A one-shot effect by its group id, after `delay` seconds, once the service has started; before that, and with
    // no service, nothing plays.
    static void PlayOneShot(const std::string& soundGroupID, float delay = 0) {
        if (SoundFacade* sound = _pInstance()) sound->PlayOneShotSFX(soundGroupID, delay);
    }

    static void SetVolumeLevel(eVolumeChannels channel, float volume);
    static float GetVolumeLevel(eVolumeChannels channel);
    static void RequestMuteChannel(eVolumeChannels channel, bool mute, const Tracked& requester, int priority = 0);
    static void UserMuteChannel(eVolumeChannels channel, bool mute);
    static bool IsChannelMutedByUser(eVolumeChannels channel);
    static void MakeAudioListenerTrackTransform(SceneObject* followTarget);
    static SceneObject* _pAudioListenerFollowTransform() { return _audioListenerFollowTransform().Get(); }
    static double _pRealTime();

    // Plays a music group on the idle track, cross-fading over `crossFadeTime` seconds (0 switches at once).
    void PlayMusic(const std::string& soundGroupID, float crossFadeTime = 0, bool allowRetrigger = false,
                   bool sync = false);
    std::string GetCurrentPlayingMusic() const;
    void FadeMusicOut(float fadeTime);
    void FadeGameSFXOut(float fadeTime, bool resetFadeOnActiveSceneChange = true);
    void ResetGameSFXFade();

    // Each returns the voice that plays the effect, or none.
    Voice* PlayOneShotSFX(const std::string& soundGroupID, float delay = 0, DOnCompleted onCompletedAction = {},
                          std::optional<std::string> tagName = {},
                          std::string_view spawnBehaviour = DEFAULT_SPAWN_BEHAVIOUR);
    Voice* PlayOneShotSFX(const std::string& soundGroupID, Vector3 location, float delay = 0,
                          DOnCompleted onCompletedAction = {}, std::optional<std::string> tagName = {},
                          std::string_view spawnBehaviour = DEFAULT_SPAWN_BEHAVIOUR);
    Voice* PlayOneShotSFX(const std::string& soundGroupID, SceneObject& followTarget, float delay = 0,
                          DOnCompleted onCompletedAction = {}, std::optional<std::string> tagName = {},
                          std::string_view spawnBehaviour = DEFAULT_SPAWN_BEHAVIOUR);
    Voice* PlayLoopingSFX(const std::string& soundGroupID, float delay = 0, DOnCompleted onCompletedAction = {},
                          std::optional<std::string> tagName = {},
                          std::string_view spawnBehaviour = DEFAULT_SPAWN_BEHAVIOUR);
    Voice* PlayLoopingSFX(const std::string& soundGroupID, Vector3 location, float delay = 0,
                          DOnCompleted onCompletedAction = {}, std::optional<std::string> tagName = {},
                          std::string_view spawnBehaviour = DEFAULT_SPAWN_BEHAVIOUR);
    Voice* PlayLoopingSFX(const std::string& soundGroupID, SceneObject& followTarget, float delay = 0,
                          DOnCompleted onCompletedAction = {}, std::optional<std::string> tagName = {},
                          std::string_view spawnBehaviour = DEFAULT_SPAWN_BEHAVIOUR);

    Voice* GetPlayingAudioSourceByTag(const std::string& tagName) const;
    void GetAllPlayingAudioSourcesByTag(const std::string& tagName, std::vector<Voice*>& list) const;
    Voice* GetPlayingAudioSourceByClipName(const std::string& clipName) const;
    void GetAllPlayingAudioSourcesByClipName(const std::string& clipName, std::vector<Voice*>& list) const;

    void StopAllLoopingAudio();
    void StopAllLoopingAudioByGroupName(const std::string& soundGroupID);
    void StopAllLoopingAudioByClipName(const std::string& clipName);
    void StopAllLoopingAudioByTag(const std::string& tagName);
    void StopAllLoopingAudioByTrackedTransform(const SceneObject* followTarget);
    void StopLoopingAudioByAudioSource(Voice* source);

    eMusicState _pMusicState() const { return _currentMusicState; }
    const SoundFacadePool& _pOneShotPool() const { return _oneShotPool; }
    const SoundFacadePool& _pLoopingPool() const { return _loopingPool; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void startInitialising() override;

private:
    static Ref<SoundFacade>& Instance();
    static Ref<SceneObject>& _audioListenerFollowTransform();
    // The service when it is up and has a mixer.
    static SoundFacade* WithMixer();

    void Initialise();
    void ApplyChannel(eVolumeChannels channel);
    void SetParameter(std::string_view parameter, float db);
    float GetParameter(std::string_view parameter) const;
    void LoadChannelSettings();
    void SaveChannelSettings();

    void UpdateMusicFade();
    void UpdateGameSfxFade();
    void WatchActiveScene();
    void CopyListener();
    Routine ListenerAtEndOfFrame();

    Voice* PlaySFX(bool looping, const std::string& soundGroupID, std::optional<Vector3> location,
                   SceneObject* followTarget, float delay, DOnCompleted onCompletedAction,
                   std::optional<std::string> tagName, std::string_view spawnBehaviour);
    void StopLoopingWhere(const std::function<bool(SoundFacadePooledElement&)>& matches);
    static const std::string* ClipName(const Voice& voice);

    std::map<std::string, const SoundFacadeMusicInfo*> _musicLookup;
    std::map<std::string, const SoundFacadeSoundEffectInfo*> _sfxLookup;
    std::map<eVolumeChannels, std::unique_ptr<MixerGroupVolume>> _volumes;
    eMusicState _currentMusicState = eMusicState::NONE;
    Voice* _asMusic1 = nullptr;
    Voice* _asMusic2 = nullptr;
    const SoundFacadeMusicInfo* _currentMusicGroup = nullptr;
    Ref<AudioListener> _listener;
    bool _isMusicFading = false;
    double _musicFadeStartTime = 0;
    float _musicFadeDuration = 0;
    float _music1FadeStartDB = VOLUME_DB_MIN, _music2FadeStartDB = VOLUME_DB_MIN;
    bool _isGameSfxFading = false;
    double _gameSfxFadeStartTime = 0;
    float _gameSfxFadeDuration = 0;
    float _gameSfxFadeStartDB = 0;
    bool _initialised = false;
    bool _resetFadeOnSceneChange = false;
    const Scene* _watchedScene = nullptr;
    SoundFacadePool _oneShotPool;
    SoundFacadePool _loopingPool;
};
