/*
 * Sends a group id and delay to the replacement player if one is set, otherwise to the sound
 * service, and does nothing when there is neither.
 */
#include "ui/screens/ui_sounds.h"

#include "services/sound/sound_facade.h"

namespace UiSounds {

namespace {

Player& Replacement() {
    static Player player;
    return player;
}

}  // namespace

// An empty function gives playback back to the service.
void SetPlayer(Player player) {
    Replacement() = std::move(player);
}

bool Exists() {
    return Replacement() || SoundFacade::_pExists();
}

void PlayOneShotSFX(const std::string& group, float delay) {
    if (Replacement()) {
        Replacement()(group, delay);
        return;
    }
    if (SoundFacade* sound = SoundFacade::_pInstance())
        sound->PlayOneShotSFX(group, delay, {}, std::nullopt, "SoundSpawnBehaviourBase");
}

}  // namespace UiSounds
