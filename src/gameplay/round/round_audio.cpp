#include "gameplay/round/round_audio.h"

namespace RoundAudio {

Event<std::string>& _OnPlayed() {
    static Event<std::string> played;
    return played;
}

void PlayOneShot(std::string_view id) {
    // PENDING: SoundFacade
    _OnPlayed().Raise(std::string(id));
}

void FadeMusicOut(float /*seconds*/) {
    // PENDING: SoundFacade
}

}  // namespace RoundAudio
