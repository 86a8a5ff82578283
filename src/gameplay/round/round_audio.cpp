/*
 * Starts and stops the round's sounds through the sound facade and raises the id of each sound it
 * starts on one shared event, even when no facade instance exists. Running loops are also kept in
 * a list of ids here, so whether a loop plays is answered without asking the facade.
 */
#include "gameplay/round/round_audio.h"

#include "services/sound/sound_facade.h"

#include <algorithm>
#include <vector>

namespace RoundAudio {

Event<std::string>& _OnPlayed() {
    static Event<std::string> played;
    return played;
}

void PlayOneShot(std::string_view id) {
    SoundFacade::PlayOneShot(std::string(id));
    _OnPlayed().Raise(std::string(id));
}

namespace {
std::vector<std::string>& Loops() {
    static std::vector<std::string> loops;
    return loops;
}
}  // namespace

void PlayLooping(std::string_view id) {
    if (SoundFacade* sound = SoundFacade::_pInstance()) sound->PlayLoopingSFX(std::string(id));
    // Starting a running loop again still reaches the facade and the event, but its id is listed
    // once.
    if (!IsLooping(id)) Loops().emplace_back(id);
    _OnPlayed().Raise(std::string(id));
}

void StopLooping(std::string_view id) {
    if (!IsLooping(id)) return;
    if (SoundFacade* sound = SoundFacade::_pInstance()) sound->StopAllLoopingAudioByGroupName(std::string(id));
    std::erase(Loops(), std::string(id));
}

bool IsLooping(std::string_view id) {
    return std::find(Loops().begin(), Loops().end(), id) != Loops().end();
}

void FadeMusicOut(float seconds) {
    if (SoundFacade* sound = SoundFacade::_pInstance()) sound->FadeMusicOut(seconds);
}

void PlayMusic(std::string_view id, float crossFade) {
    if (SoundFacade* sound = SoundFacade::_pInstance()) sound->PlayMusic(std::string(id), crossFade, false, true);
    _OnPlayed().Raise(std::string(id));
}

}  // namespace RoundAudio
