// The sound service's two music tracks and the fades of music and game effects.
#include "core/maths/easing.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/voice.h"
#include "platform/base/log.h"
#include "services/sound/sound_facade.h"

#include <algorithm>

namespace {

// Turns elapsed time into a fade factor from 0 to 1. The clamp keeps a level from passing either
// end of its fade. Callers subtract the times as doubles and only the short difference is narrowed
// to float, so precision does not suffer as the clock grows.
float Eased(Easing::EaseType type, double elapsed, float duration) {
    return std::clamp(Easing::Ease(type, static_cast<float>(elapsed), duration, 0.0f, 1.0f), 0.0f, 1.0f);
}

}  // namespace

// The two tracks take turns: from TRACK1 the new tune goes to TRACK2, from TRACK2 or NONE to
// TRACK1. A crossFadeTime of zero switches at once; otherwise this only starts the fade and
// UpdateMusicFade carries it through. Loudness has two parts, the voice's volume from the group
// and the mixer parameter in decibels, and fades move only the latter.
void SoundFacade::PlayMusic(const std::string& soundGroupID, float crossFadeTime, bool allowRetrigger, bool sync) {
    auto found = _musicLookup.find(soundGroupID);
    if (found == _musicLookup.end()) {
        Log::Warning("No Music with Group ID Key: {}", soundGroupID);
        return;
    }
    const SoundFacadeMusicInfo& group = *found->second;
    // A tune that is fading out is no longer playing for the player: asking for it brings it back.
    if (&group == _currentMusicGroup && !allowRetrigger && _currentMusicState != eMusicState::NONE) return;
    // Both voices are needed even for a first tune, since both are bound by reference below. The
    // check comes before any state changes, so a refused call leaves the current music as it was.
    if (!_asMusic1 || !_asMusic2) return;
    _currentMusicGroup = &group;
    const eMusicState newState = _currentMusicState == eMusicState::TRACK1 ? eMusicState::TRACK2 : eMusicState::TRACK1;
    Voice& incoming = newState == eMusicState::TRACK1 ? *_asMusic1 : *_asMusic2;
    Voice& other = newState == eMusicState::TRACK1 ? *_asMusic2 : *_asMusic1;

    // Both levels are read as they stand now, so a fade begun in the middle of another goes on
    // from the levels reached instead of jumping.
    if (crossFadeTime != 0) {
        _music1FadeStartDB = GetParameter(_mixerGroupMusicTrack1);
        _music2FadeStartDB = GetParameter(_mixerGroupMusicTrack2);
        _musicFadeStartTime = _pRealTime();
        _musicFadeDuration = crossFadeTime;
        _currentMusicState = newState;
        incoming.SetClip(group.GetClip());
        incoming.SetPan(group.pan);
        incoming.SetVolume(group.volume);
        // The new tune joins at the other track's sample position, unless its clip is too short
        // for that. With the other at 500000 and a clip of 400000 frames, it starts at 0.
        if (sync && incoming.Clip()) {
            const std::int64_t position = other.SamplePosition();
            incoming.SetSamplePosition(position < incoming.Clip()->Frames() ? position : 0);
        }
        incoming.Play();
        _isMusicFading = true;
        return;
    }
    incoming.SetClip(group.GetClip());
    incoming.SetVolume(group.volume);
    incoming.SetPan(group.pan);
    incoming.SetSamplePosition(0);
    other.SetVolume(0);
    other.Stop();
    // A switch at once ends any fade, which would otherwise go on moving the tracks the switch has just set.
    _isMusicFading = false;
    // The mixer levels are set before Play, so the new tune is not heard at a level left by an
    // earlier fade.
    SetParameter(newState == eMusicState::TRACK1 ? _mixerGroupMusicTrack1 : _mixerGroupMusicTrack2, VOLUME_DB_MAX);
    SetParameter(newState == eMusicState::TRACK1 ? _mixerGroupMusicTrack2 : _mixerGroupMusicTrack1, VOLUME_DB_MIN);
    incoming.Play();
    _currentMusicState = newState;
}

// During a timed fade-out the name is still reported; it becomes empty once the fade ends and the
// group is cleared.
std::string SoundFacade::GetCurrentPlayingMusic() const {
    return _currentMusicGroup ? _currentMusicGroup->musicGroupName : "";
}

// A timed fade sets the state to NONE, which makes UpdateMusicFade lower both tracks. The group is
// kept until that fade ends, while a fadeTime of zero clears it here.
void SoundFacade::FadeMusicOut(float fadeTime) {
    if (fadeTime != 0) {
        _music1FadeStartDB = GetParameter(_mixerGroupMusicTrack1);
        _music2FadeStartDB = GetParameter(_mixerGroupMusicTrack2);
        _musicFadeStartTime = _pRealTime();
        _musicFadeDuration = fadeTime;
        _currentMusicState = eMusicState::NONE;
        _isMusicFading = true;
        return;
    }
    for (Voice* voice : {_asMusic1, _asMusic2})
        if (voice) {
            voice->SetVolume(0);
            voice->Stop();
        }
    _isMusicFading = false;
    SetParameter(_mixerGroupMusicTrack1, VOLUME_DB_MIN);
    SetParameter(_mixerGroupMusicTrack2, VOLUME_DB_MIN);
    _currentMusicGroup = nullptr;
    _currentMusicState = eMusicState::NONE;
}

// Progress comes from the clock, not from a count of calls, so uneven frames do not change a
// fade's length. The division relies on the callers starting a fade only with a nonzero duration.
void SoundFacade::UpdateMusicFade() {
    if (!_isMusicFading) return;
    const double elapsed = _pRealTime() - _musicFadeStartTime;
    if (elapsed / _musicFadeDuration >= 1) {
        _isMusicFading = false;
        // The end levels are written exactly rather than left at the last eased step, and a track
        // is silenced in the mixer before its voice stops.
        switch (_currentMusicState) {
            case eMusicState::TRACK1:
                SetParameter(_mixerGroupMusicTrack2, VOLUME_DB_MIN);
                SetParameter(_mixerGroupMusicTrack1, VOLUME_DB_MAX);
                if (_asMusic2) _asMusic2->Stop();
                break;
            case eMusicState::TRACK2:
                SetParameter(_mixerGroupMusicTrack1, VOLUME_DB_MIN);
                SetParameter(_mixerGroupMusicTrack2, VOLUME_DB_MAX);
                if (_asMusic1) _asMusic1->Stop();
                break;
            default:
                SetParameter(_mixerGroupMusicTrack1, VOLUME_DB_MIN);
                SetParameter(_mixerGroupMusicTrack2, VOLUME_DB_MIN);
                if (_asMusic1) _asMusic1->Stop();
                if (_asMusic2) _asMusic2->Stop();
                _currentMusicGroup = nullptr;
                break;
        }
        return;
    }
    const float in = Eased(Easing::EaseType::EaseInCircle, elapsed, _musicFadeDuration);
    const float out = Eased(Easing::EaseType::EaseOutCircle, elapsed, _musicFadeDuration);
    // Each level moves from its own start by a share of the distance to its end: from -20 towards
    // 0, a factor of 0.5 gives -10. The current track rises on one curve while the other falls on
    // its own.
    auto level = [&](eMusicState track, float start) {
        return _currentMusicState == track ? start + out * (VOLUME_DB_MAX - start)
                                           : start + in * (VOLUME_DB_MIN - start);
    };
    SetParameter(_mixerGroupMusicTrack1, level(eMusicState::TRACK1, _music1FadeStartDB));
    SetParameter(_mixerGroupMusicTrack2, level(eMusicState::TRACK2, _music2FadeStartDB));
}

// The flag ends up as this call's argument, so an earlier fade's wish does not carry over. The
// level stays at VOLUME_DB_MIN after the fade until something sets the parameter again, as
// ResetGameSFXFade does through ApplyChannel.
void SoundFacade::FadeGameSFXOut(float fadeTime, bool resetFadeOnActiveSceneChange) {
    _resetFadeOnSceneChange = false;
    const std::string_view parameter = ChannelParameter(eVolumeChannels::SFX_GAME);
    if (fadeTime != 0) {
        _gameSfxFadeStartDB = GetParameter(parameter);
        _gameSfxFadeStartTime = _pRealTime();
        _gameSfxFadeDuration = fadeTime;
        _isGameSfxFading = true;
    } else {
        _isGameSfxFading = false;
        SetParameter(parameter, VOLUME_DB_MIN);
    }
    _resetFadeOnSceneChange = resetFadeOnActiveSceneChange;
}

// The fade is switched off first, or the next update would overwrite the restored level.
void SoundFacade::ResetGameSFXFade() {
    _isGameSfxFading = false;
    // The channel's own level comes back, so a mute that stands (an ad's, the player's) still holds.
    ApplyChannel(eVolumeChannels::SFX_GAME);
}

void SoundFacade::UpdateGameSfxFade() {
    if (!_isGameSfxFading) return;
    const double elapsed = _pRealTime() - _gameSfxFadeStartTime;
    const std::string_view parameter = ChannelParameter(eVolumeChannels::SFX_GAME);
    if (elapsed / _gameSfxFadeDuration >= 1) {
        _isGameSfxFading = false;
        SetParameter(parameter, VOLUME_DB_MIN);
        return;
    }
    const float in = Eased(Easing::EaseType::EaseInCircle, elapsed, _gameSfxFadeDuration);
    SetParameter(parameter, _gameSfxFadeStartDB + in * (VOLUME_DB_MIN - _gameSfxFadeStartDB));
}
