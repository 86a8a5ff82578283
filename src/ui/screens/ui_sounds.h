#pragma once
// How the screens and buttons play their one-shot sounds by group id.
// PENDING: SoundFacade (PlayOneShotSFX with the spawn behaviour "SoundSpawnBehaviourBase"); until the sound
// service exists, sounds go to the player that app/ sets here, and none plays without one.
#include <functional>
#include <string>

namespace UiSounds {

using Player = std::function<void(const std::string& group, float delay)>;
void SetPlayer(Player player);
// Whether a sound service is there to play sounds.
bool Exists();
void PlayOneShotSFX(const std::string& group, float delay = 0);

}  // namespace UiSounds
