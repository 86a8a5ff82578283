/*
 * Switches a chaos effect on or off for the local player: a change of state raises the matching
 * event, then sets the match flag looked up from the subclass's `_pType()`.
 */
#include "gameplay/chaos/chaos_base.h"

#include "content/config/remote_player.h"
#include "gameplay/round/online_match.h"
#include "services/sound/sound_facade.h"

void ChaosBase::_pActive(bool active) {
    if (active == _active) return;
    // Stored before the event is raised, so a handler that reads `_pActive()` sees the new state
    // and one that sets it again stops at the check above.
    _active = active;
    (active ? _OnStart : _OnStop).Raise();
    // Offline (story bosses) only the field changes.
    OnlineMatch::Get().SetLocalPlayerFlag(GetPlayerFlagFromType(_pType()), active);
}

int ChaosBase::GetPlayerFlagFromType(eChaosAbility type) {
    switch (type) {
        case eChaosAbility::DARKCLOUDS: return NetPlayerFlags::CHAOS_DARKCLOUD;
        case eChaosAbility::BLIZZARD: return NetPlayerFlags::CHAOS_BLIZZARD;
        case eChaosAbility::WHOOSH: return NetPlayerFlags::CHAOS_WHOOSH;
        case eChaosAbility::LIGHTNING: return NetPlayerFlags::CHAOS_LIGHTNING;
        case eChaosAbility::WHIRLPOOL: return NetPlayerFlags::CHAOS_WHIRLPOOL;
        default: return NetPlayerFlags::NONE;
    }
}

void ChaosBase::PlayCastSounds(const char* own) {
    // With no sound facade both sounds are skipped.
    if (SoundFacade* sound = SoundFacade::_pInstance()) {
        sound->PlayOneShotSFX(own);
        sound->PlayOneShotSFX("GAME_CHAOS_CAST_BASE");
    }
}
