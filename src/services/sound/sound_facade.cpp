/*
 * Starts the audio service, keeps its channel volumes and mutes, and moves the listener. The
 * static volume calls reach the running instance through WithMixer, change a channel's
 * MixerGroupVolume, and then ApplyChannel turns that state into decibels on the channel's bus.
 * OnCreate has to make the channel records before Initialise loads saved levels into them. After
 * that, OnUpdate drives scene watching, fades and pools, while OnLateUpdate and an end-of-frame
 * routine pass the listener's place to the mixer.
 */
#include "services/sound/sound_facade.h"

#include "platform/audio/mixer.h"
#include "platform/audio/voice.h"
#include "platform/base/log.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "services/sound/audio_listeners.h"
#include "services/sound/sound_spawn_behaviours.h"
#include "storage/prefs/player_prefs_facade.h"

#include <algorithm>
#include <cmath>

// The callbacks hold `this`, so the record must stay at one address while its requests live. That
// is why the channel map owns the records through pointers.
SoundFacade::MixerGroupVolume::MixerGroupVolume()
    : _muteRequests([this](bool state) { _requestedMute = state; }, [this] { return _requestedMute; }, false,
                    BooleanStateRequests::ERequestField::SOURCE) {}

void SoundFacade::MixerGroupVolume::RequestMute(bool wantMute, const Tracked& requester, int priority) {
    _muteRequests.RequestState(wantMute, requester, priority, true);
}

Ref<SoundFacade>& SoundFacade::Instance() {
    static Ref<SoundFacade> instance;
    return instance;
}

Ref<SceneObject>& SoundFacade::_audioListenerFollowTransform() {
    static Ref<SceneObject> follow;
    return follow;
}

// Parents stand before their children in the table, so a child's parent exists by the time the
// child is added. Buses already in the mixer are left alone, which makes a second call harmless.
void SoundFacade::AddBuses(Mixer& mixer) {
    for (auto [bus, parent] : {std::pair{"MasterVolume", "Master"},
                               {"MusicMasterVolume", "MasterVolume"},
                               {"SFXMaster", "MasterVolume"},
                               {"Music1Volume", "MusicMasterVolume"},
                               {"Music2Volume", "MusicMasterVolume"},
                               {"SFXGUIVolume", "SFXMaster"},
                               {"SFXGameVolume", "SFXMaster"}})
        if (!mixer.HasBus(bus)) mixer.AddBus(bus, parent);
}

std::string_view SoundFacade::ChannelParameter(eVolumeChannels channel) {
    switch (channel) {
        case eVolumeChannels::MASTER: return "MasterVolume";
        case eVolumeChannels::MUSIC_MASTER: return "MusicMasterVolume";
        case eVolumeChannels::SFX_MASTER: return "SFXMaster";
        case eVolumeChannels::SFX_GUI: return "SFXGUIVolume";
        case eVolumeChannels::SFX_GAME: return "SFXGameVolume";
        // SetParameter ignores an empty name, so a value that is no channel changes no bus.
        default: return "";
    }
}

double SoundFacade::_pRealTime() {
    return Time::Realtime();
}

void SoundFacade::OnCreate() {
    InitialisationObject::OnCreate();
    for (int channel = 0; channel < EnumInt(eVolumeChannels::NUM_CHANNELS); ++channel)
        _volumes[static_cast<eVolumeChannels>(channel)] = std::make_unique<MixerGroupVolume>();
    Scenes::KeepAcrossScenes(Object());
    StartRoutine(ListenerAtEndOfFrame());
}

void SoundFacade::OnDestroy() {
    InitialisationObject::OnDestroy();
    // A service destroyed before it started still holds default levels, and saving those would
    // overwrite the player's stored ones.
    if (_saveLevels && _initialised) SaveChannelSettings();
    // Another service may have taken the slot since, and its reference must stay.
    if (Instance().Get() == this) Instance() = Ref<SoundFacade>();
}

void SoundFacade::startInitialising() {
    if (_currentState != InitialisationState::WAITING_TO_START) return;
    _currentState = InitialisationState::INITIALISING;
    Initialise();
    _currentState = InitialisationState::FINISHED;
}

void SoundFacade::Initialise() {
    Log::Info("Initialising Sound Facade");
    // Must come before LoadChannelSettings, which restores volumes through the static
    // SetVolumeLevel and so needs the instance in place.
    Instance() = Ref<SoundFacade>(this);
    SoundSpawnBehaviourRegistrar::Register();

    // Each source is one of the mixer's voices; a pool is never larger than the voices it has.
    auto poolSize = [this](int wanted, int voices) {
        if (!_mixerProject) return 0;
        if (wanted > voices)
            Log::Warning("[SoundFacade] The mixer has only {} voices for a pool of {}", voices, wanted);
        // A pool of 32 over 24 voices becomes 24, and a negative size becomes 0.
        return std::clamp(wanted, 0, voices);
    };
    Mixer* mixer = _mixerProject;
    // The voice callbacks dereference `mixer`, so without one the size passed has to be 0.
    _oneShotPool.Build(Object(), "OneShot", poolSize(_oneShotPoolSize, mixer ? mixer->OneShotVoiceCount() : 0),
                       [mixer](int index) -> Voice& { return mixer->OneShotVoice(index); });
    _loopingPool.Build(Object(), "Looping", poolSize(_loopingPoolSize, mixer ? mixer->LoopingVoiceCount() : 0),
                       [mixer](int index) -> Voice& { return mixer->LoopingVoice(index); });

    Object().AddChild("Music1");
    Object().AddChild("Music2");
    // Both tracks are set up or neither is: with fewer than two music voices both pointers stay
    // null.
    if (mixer && mixer->MusicVoiceCount() >= 2) {
        _asMusic1 = &mixer->MusicVoice(0);
        _asMusic2 = &mixer->MusicVoice(1);
        for (auto [voice, bus] :
             {std::pair{_asMusic1, &_mixerGroupMusicTrack1}, {_asMusic2, &_mixerGroupMusicTrack2}}) {
            voice->SetSpatial({});
            voice->SetLoop(true);
            if (!bus->empty() && mixer->HasBus(*bus)) voice->SetBus(*bus);
        }
    }

    SceneObject* listenerObject = Object().FindChild("Listener");
    if (!listenerObject) listenerObject = &Object().AddChild("Listener");
    AudioListener* listener = listenerObject->GetComponent<AudioListener>();
    if (!listener) listener = &listenerObject->AddComponent<AudioListener>();
    _listener = Ref<AudioListener>(listener);

    if (_mixerGroupMusicTrack1.empty() || (mixer && !mixer->HasBus(_mixerGroupMusicTrack1)))
        Log::Warning("mixerMusicTrack1 has not been set on SoundFacade");
    if (_mixerGroupMusicTrack2.empty() || (mixer && !mixer->HasBus(_mixerGroupMusicTrack2)))
        Log::Warning("mixerMusicTrack2 has not been set on SoundFacade");

    // The lookups point into the two vectors, which must not be resized or replaced from here on.
    // If a name occurs twice, the later entry wins.
    for (const SoundFacadeMusicInfo& music : _music) _musicLookup[music.musicGroupName] = &music;
    for (const SoundFacadeSoundEffectInfo& effect : _soundEffectGroups) _sfxLookup[effect.soundGroupName] = &effect;

    // Both tracks start silent at -80 dB. These are the track buses, apart from the five channels,
    // so loading the settings doesn't raise them.
    SetParameter(_mixerGroupMusicTrack1, VOLUME_DB_MIN);
    SetParameter(_mixerGroupMusicTrack2, VOLUME_DB_MIN);
    if (_saveLevels) LoadChannelSettings();
    // Noting the current scene now keeps the first update from taking it for a scene change.
    _watchedScene = &Scenes::Active();
    _initialised = true;
}

SoundFacade* SoundFacade::WithMixer() {
    SoundFacade* sound = _pInstance();
    return sound && sound->_mixerProject ? sound : nullptr;
}

void SoundFacade::SetParameter(std::string_view parameter, float db) {
    if (_mixerProject && !parameter.empty() && _mixerProject->HasBus(parameter))
        _mixerProject->SetBusVolumeDb(parameter, db);
}

float SoundFacade::GetParameter(std::string_view parameter) const {
    if (_mixerProject && !parameter.empty() && _mixerProject->HasBus(parameter))
        return _mixerProject->BusVolumeDb(parameter);
    return VOLUME_DB_MIN;
}

// A volume of 1 gives 0 dB, 0.5 about -6 dB and 0.0001 gives -80 dB. Muting writes -80 dB but
// leaves `_volume` as it was, so the old level returns when the mute ends.
void SoundFacade::ApplyChannel(eVolumeChannels channel) {
    auto found = _volumes.find(channel);
    if (found == _volumes.end()) return;
    const MixerGroupVolume& volume = *found->second;
    SetParameter(ChannelParameter(channel), volume._pMute() ? VOLUME_DB_MIN : 20 * std::log10(volume._volume));
}

void SoundFacade::SetVolumeLevel(eVolumeChannels channel, float volume) {
    SoundFacade* sound = WithMixer();
    if (!sound || !sound->_volumes.contains(channel)) return;
    // NaN compares false with both bounds and would pass through std::clamp into the mixer.
    if (std::isnan(volume)) volume = VOLUME_SCALAR_MIN;
    sound->_volumes[channel]->_volume = std::clamp(volume, VOLUME_SCALAR_MIN, VOLUME_SCALAR_MAX);
    sound->ApplyChannel(channel);
}

float SoundFacade::GetVolumeLevel(eVolumeChannels channel) {
    SoundFacade* sound = WithMixer();
    // 0 lies below the lowest volume that can be set, 0.0001, so it marks a missing service, mixer
    // or channel. A muted channel still reports its own volume.
    if (!sound || !sound->_volumes.contains(channel)) return 0;
    return sound->_volumes[channel]->_volume;
}

void SoundFacade::RequestMuteChannel(eVolumeChannels channel, bool mute, const Tracked& requester, int priority) {
    SoundFacade* sound = WithMixer();
    if (!sound || !sound->_volumes.contains(channel)) return;
    sound->_volumes[channel]->RequestMute(mute, requester, priority);
    sound->ApplyChannel(channel);
}

// The player's mute is kept apart from the requested one, and the channel is silent while either
// is set. Ending one therefore doesn't undo the other.
void SoundFacade::UserMuteChannel(eVolumeChannels channel, bool mute) {
    SoundFacade* sound = WithMixer();
    if (!sound || !sound->_volumes.contains(channel)) return;
    sound->_volumes[channel]->_userMute = mute;
    sound->ApplyChannel(channel);
}

bool SoundFacade::IsChannelMutedByUser(eVolumeChannels channel) {
    SoundFacade* sound = WithMixer();
    if (!sound || !sound->_volumes.contains(channel)) return false;
    return sound->_volumes[channel]->_userMute;
}

// Keys end in the channel's number, so MUSIC_MASTER uses "sfm_1" and "sfv_1"; renumbering the enum
// would hand saved levels to other channels. A missing key leaves that setting at its default.
void SoundFacade::LoadChannelSettings() {
    for (int number = 0; number < EnumInt(eVolumeChannels::NUM_CHANNELS); ++number) {
        const auto channel = static_cast<eVolumeChannels>(number);
        const std::string muteKey = std::string(SAVE_KEY_MUTE) + std::to_string(number);
        const std::string volumeKey = std::string(SAVE_KEY_VOLUME) + std::to_string(number);
        if (PlayerPrefsFacade::HasKey(muteKey)) {
            _volumes[channel]->_userMute = PlayerPrefsFacade::GetInt(muteKey) > 0;
            ApplyChannel(channel);
        }
        // Going through SetVolumeLevel clamps a stored value that is out of range, and applies the
        // mute restored just above.
        if (PlayerPrefsFacade::HasKey(volumeKey)) SetVolumeLevel(channel, PlayerPrefsFacade::GetFloat(volumeKey));
    }
}

// Requested mutes are left out, since their requesters belong to this run; the player's own mute
// is stored.
void SoundFacade::SaveChannelSettings() {
    for (int number = 0; number < EnumInt(eVolumeChannels::NUM_CHANNELS); ++number) {
        const MixerGroupVolume& volume = *_volumes[static_cast<eVolumeChannels>(number)];
        PlayerPrefsFacade::SetFloat(std::string(SAVE_KEY_VOLUME) + std::to_string(number), volume._volume);
        PlayerPrefsFacade::SetInt(std::string(SAVE_KEY_MUTE) + std::to_string(number), volume._userMute ? 1 : 0);
    }
}

void SoundFacade::OnUpdate() {
    if (!_initialised) return;
    // Comes before the fades, so a reset caused by a new scene is in place when this frame's fade
    // step runs.
    WatchActiveScene();
    UpdateMusicFade();
    UpdateGameSfxFade();
    const double now = _pRealTime();
    _oneShotPool.UpdateInUse(now);
    _loopingPool.UpdateInUse(now);
    if (_debugReportPoolStatus) {
        Log::Info("{}", _oneShotPool.StatusReport());
        // The flag asks for one report and clears itself, or the log would get a line each frame.
        _debugReportPoolStatus = false;
    }
}

void SoundFacade::OnLateUpdate() {
    if (!_initialised) return;
    _oneShotPool.ForEachInUse([](SoundFacadePooledElement& element) { element.FollowTarget(); });
    _loopingPool.ForEachInUse([](SoundFacadePooledElement& element) { element.FollowTarget(); });
    CopyListener();
}

// The target is held outside the instance, so it can be set before the service exists. Passing
// null ends the following and leaves the listener where it last stood.
void SoundFacade::MakeAudioListenerTrackTransform(SceneObject* followTarget) {
    _audioListenerFollowTransform() = Ref<SceneObject>(followTarget);
}

// Moves the service's own listener, then gives the mixer the place of whichever listener Hearing
// picks, which may be a different one. When none is heard, the mixer isn't given a new place.
void SoundFacade::CopyListener() {
    AudioListener* listener = _listener.Get();
    if (!listener) return;
    if (SceneObject* follow = _audioListenerFollowTransform().Get()) {
        listener->Object().SetPosition(follow->Position());
        listener->Object().SetRotation(follow->Rotation());
    }
    if (_mixerProject)
        if (AudioListener* hearing = AudioListener::Hearing())
            _mixerProject->SetListener(hearing->Object().Position(), hearing->Object().Rotation());
}

// Copies again after the late update, so that moves made later in the frame still reach the mixer.
// Until Initialise has set `_listener`, each pass does nothing.
Routine SoundFacade::ListenerAtEndOfFrame() {
    for (;;) {
        co_await EndOfFrame();
        CopyListener();
    }
}

void SoundFacade::WatchActiveScene() {
    const Scene* active = &Scenes::Active();
    if (active == _watchedScene) return;
    _watchedScene = active;
    if (_resetFadeOnSceneChange) {
        // Cleared before the reset, so one request resets the fade at the next scene change and
        // not at those after it.
        _resetFadeOnSceneChange = false;
        ResetGameSFXFade();
    }
}
