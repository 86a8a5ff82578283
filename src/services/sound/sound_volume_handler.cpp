/*
 * Holds the music and effects levels and pushes them to the sound service from the update, so a
 * setter changes only a field and the save data and is heard at the next update. Stored levels are
 * loaded raw and pass through the clamping setters when start-up runs. A standing mute request
 * swaps both levels for zero. The music is also multiplied by a relative level that glides towards
 * its target.
 */
#include "services/sound/sound_volume_handler.h"

#include "platform/base/log.h"
#include "platform/scene/time.h"
#include "services/sound/sound_facade.h"
#include "storage/savedata/save_data_facade.h"

#include <algorithm>
#include <cmath>

namespace {

float Clamped(float volume, float max) {
    // NaN is caught first because std::clamp would hand it straight back; 1.4 with a max of 1
    // gives 1.
    return std::isnan(volume) ? 0 : std::clamp(volume, 0.0f, max);
}

}  // namespace

Ref<SoundVolumeHandler>& SoundVolumeHandler::Instance() {
    static Ref<SoundVolumeHandler> instance;
    return instance;
}

void SoundVolumeHandler::OnCreate() {
    // The first handler stays the shared one; a later one does not take its place in _pInstance.
    if (!Instance()) Instance() = Ref<SoundVolumeHandler>(this);
    _muteRequests = std::make_unique<BooleanStateRequests>([this](bool muted) { SetMutedByRequest(muted); },
                                                           [this] { return _isMutedByRequest; }, false,
                                                           BooleanStateRequests::ERequestField::SOURCE);
    LoadSettings();
    _musicRelativeVolume = 1;
    _musicDestRelativeVolume = 1;
}

void SoundVolumeHandler::OnDestroy() {
    if (Instance().Get() == this) Instance() = Ref<SoundVolumeHandler>();
}

void SoundVolumeHandler::LoadSettings() {
    _musicVolume = SaveDataFacade::GetFloat(std::string(MUSIC_VOLUME_KEY), MUSIC_INITIAL_VOLUME);
    _sfxVolume = SaveDataFacade::GetFloat(std::string(SFX_VOLUME_KEY), SFX_INITIAL_VOLUME);
}

void SoundVolumeHandler::OnStartInitialising() {
    _initialisationState = InitialisationState::INITIALISING;
    LoadSettings();
    // Going through the setters clamps what was loaded and writes it back, so a stored 1.5 becomes
    // 1 both here and in the save data.
    SetMusicVolume(_musicVolume);
    SetSFXVolume(_sfxVolume);
    _initialisationState = InitialisationState::FINISHED;
}

void SoundVolumeHandler::GetVolumeSliderValues(float& musicVolume, float& sfxVolume) const {
    musicVolume = _musicVolume;
    sfxVolume = _sfxVolume;
}

void SoundVolumeHandler::SetMusicVolume(float volume) {
    _musicVolume = Clamped(volume, MUSIC_MAX_VOLUME);
    SaveDataFacade::SetFloat(std::string(MUSIC_VOLUME_KEY), _musicVolume);
}

void SoundVolumeHandler::SetSFXVolume(float volume) {
    _sfxVolume = Clamped(volume, SFX_MAX_VOLUME);
    SaveDataFacade::SetFloat(std::string(SFX_VOLUME_KEY), _sfxVolume);
}

void SoundVolumeHandler::_pMusicRelativeVolume(float volume) {
    if (SoundVolumeHandler* handler = _pInstance()) handler->_musicDestRelativeVolume = volume;
}

void SoundVolumeHandler::RequestMute(const Tracked& requester) {
    _muteRequests->RequestState(requester, BooleanStateRequests::DEFAULT_PRIORITY, true);
}

void SoundVolumeHandler::RequestUnmute(const Tracked& requester) {
    _muteRequests->CancelRequest(requester, BooleanStateRequests::DEFAULT_PRIORITY, true);
}

void SoundVolumeHandler::SetMutedByRequest(bool muted) {
    // A repeated mute must stop here, or the second pass would cache the zeros and the unmute
    // would bring back silence.
    if (muted == _isMutedByRequest) return;
    _isMutedByRequest = muted;
    if (muted) {
        // Held aside, not written: the save data keeps the player's own settings throughout.
        _cachedMusicVolume = _musicVolume;
        _cachedSfxVolume = _sfxVolume;
        _musicVolume = 0;
        _sfxVolume = 0;
    } else {
        SetMusicVolume(_cachedMusicVolume);
        SetSFXVolume(_cachedSfxVolume);
    }
}

bool SoundVolumeHandler::IsSoundFacadeValid() {
    if (SoundFacade::_pExists()) return true;
    Log::Warning("Sound Facade instance not set.");
    return false;
}

void SoundVolumeHandler::OnUpdate() {
    // Without the service the glide stands still too, and goes on from the same level later.
    if (!SoundFacade::_pExists()) return;
    const float step = RELATIVE_VOLUME_SPEED * Time::Delta();
    const float distance = _musicDestRelativeVolume - _musicRelativeVolume;
    // Moves by one step at most and lands exactly on the target when it is nearer than that, so
    // the level cannot swing around it. With a frame of 0.05 s the step is 0.04, and going from 1
    // to 0.2 takes about 20 updates, one second.
    _musicRelativeVolume =
        std::abs(distance) <= step ? _musicDestRelativeVolume : _musicRelativeVolume + std::copysign(step, distance);
    SoundFacade::SetVolumeLevel(SoundFacade::eVolumeChannels::MUSIC_MASTER, _musicRelativeVolume * _musicVolume);
    SoundFacade::SetVolumeLevel(SoundFacade::eVolumeChannels::SFX_MASTER, _sfxVolume);
}
