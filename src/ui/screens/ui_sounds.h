#pragma once
// How the screens and buttons play their one-shot sounds by group id: through the sound service while it exists,
// with the plain spawn behaviour. A player set here takes the service's place, as tests do to hear what plays.
#include <functional>
#include <string>

namespace UiSounds {

using Player = std::function<void(const std::string& group, float delay)>;
void SetPlayer(Player player);
// Whether something is there to play sounds.
bool Exists();
void PlayOneShotSFX(const std::string& group, float delay = 0);

}  // namespace UiSounds
