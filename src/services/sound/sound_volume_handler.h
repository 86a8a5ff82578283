#pragma once
// The player's two sound settings, music and effects (0 to 1), kept in the save data and applied every frame to
// the sound service's MUSIC_MASTER and SFX_MASTER channels. The music can be ducked smoothly through
// `_pMusicRelativeVolume`, and silenced for a while through mute requests:
//
//     SoundVolumeHandler::_pInstance()->RequestMute(*this);     // an ad starts
//     SoundVolumeHandler::_pInstance()->RequestUnmute(*this);   // and ends: the player's settings come back
//
// A mute by request never reaches the save data, so a run that ends while muted keeps the player's settings.
// It takes part in start-up through an `InitialisationProxy` on its object.
#include "core/events/boolean_state_requests.h"
#include "core/startup/initialisation.h"
#include "platform/scene/component.h"

#include <memory>
#include <string_view>

class SoundVolumeHandler : public Component, public InitialisationProxy::ITarget {
public:
    static constexpr std::string_view LOG_TAG = "[SoundVolumeHandler] ";
    static constexpr std::string_view MUSIC_VOLUME_KEY = "SOUND_MUSVOL", SFX_VOLUME_KEY = "SOUND_SFXVOL";
    static constexpr float MUSIC_MAX_VOLUME = 1, SFX_MAX_VOLUME = 1;
    static constexpr float MUSIC_INITIAL_VOLUME = 0.66f, SFX_INITIAL_VOLUME = 1;
    // How fast the relative music level moves, in level per second of game time.
    static constexpr float RELATIVE_VOLUME_SPEED = 0.8f;

    static SoundVolumeHandler* _pInstance() { return Instance().Get(); }
    // Sets the relative music level to approach, when there is a handler.
    static void _pMusicRelativeVolume(float volume);
    float _pMusicRelativeVolumeNow() const { return _musicRelativeVolume; }

    void GetVolumeSliderValues(float& musicVolume, float& sfxVolume) const;
    void SetMusicVolume(float volume);
    void SetSFXVolume(float volume);
    static float _pMusicMaxVolume() { return MUSIC_MAX_VOLUME; }
    static float _pSfxMaxVolume() { return SFX_MAX_VOLUME; }

    void RequestMute(const Tracked& requester);
    void RequestUnmute(const Tracked& requester);
    bool _pIsMutedByRequest() const { return _isMutedByRequest; }
    static bool IsSoundFacadeValid();

    InitialisationState _pInitialisationState() const override { return _initialisationState; }
    void _pInitialisationState(InitialisationState state) override { _initialisationState = state; }
    void OnStartInitialising() override;
    InitialisationState OnUpdateInitialising() override { return _initialisationState; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static Ref<SoundVolumeHandler>& Instance();
    void LoadSettings();
    void SetMutedByRequest(bool muted);

    float _musicVolume = 1;
    float _sfxVolume = 1;
    bool _isMutedByRequest = false;
    std::unique_ptr<BooleanStateRequests> _muteRequests;
    float _cachedMusicVolume = 0, _cachedSfxVolume = 0;
    float _musicRelativeVolume = 1;
    float _musicDestRelativeVolume = 1;
    InitialisationState _initialisationState = InitialisationState::WAITING_TO_START;
};
