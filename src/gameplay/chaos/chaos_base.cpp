#include "gameplay/chaos/chaos_base.h"

#include "services/sound/sound_facade.h"

void ChaosBase::_pActive(bool active) {
    if (active == _active) return;
    _active = active;
    (active ? _OnStart : _OnStop).Raise();
    // PENDING: NetworkPlayer (online, the local player's chaos flag of this effect is set or cleared with it)
}

void ChaosBase::PlayCastSounds(const char* own) {
    if (SoundFacade* sound = SoundFacade::_pInstance()) {
        sound->PlayOneShotSFX(own);
        sound->PlayOneShotSFX("GAME_CHAOS_CAST_BASE");
    }
}
