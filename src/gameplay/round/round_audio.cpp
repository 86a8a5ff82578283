#include "gameplay/round/round_audio.h"

#include "services/sound/sound_facade.h"

namespace RoundAudio {

Event<std::string>& _OnPlayed() {
    static Event<std::string> played;
    return played;
}

void PlayOneShot(std::string_view id) {
    if (SoundFacade* sound = SoundFacade::_pInstance()) sound->PlayOneShotSFX(std::string(id));
    _OnPlayed().Raise(std::string(id));
}

void FadeMusicOut(float seconds) {
    if (SoundFacade* sound = SoundFacade::_pInstance()) sound->FadeMusicOut(seconds);
}

void PlayMusic(std::string_view id, float crossFade) {
    if (SoundFacade* sound = SoundFacade::_pInstance()) sound->PlayMusic(std::string(id), crossFade, false, true);
    _OnPlayed().Raise(std::string(id));
}

}  // namespace RoundAudio
