#include "gameplay/chaos/chaos_base.h"

#include "multiplayer/match/network_game.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/session/controller_network.h"
#include "services/sound/sound_facade.h"

void ChaosBase::_pActive(bool active) {
    if (active == _active) return;
    _active = active;
    (active ? _OnStart : _OnStop).Raise();
    // Offline (story bosses) only the field changes.
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    if (!network || !NetworkGame::_pExists()) return;
    if (NetworkPlayer* local = network->_pLocalNetworkPlayer()) local->SetFlag(GetPlayerFlagFromType(_pType()), active);
}

int ChaosBase::GetPlayerFlagFromType(eChaosAbility type) {
    switch (type) {
        case eChaosAbility::DARKCLOUDS: return NetworkPlayer::CHAOS_DARKCLOUD;
        case eChaosAbility::BLIZZARD: return NetworkPlayer::CHAOS_BLIZZARD;
        case eChaosAbility::WHOOSH: return NetworkPlayer::CHAOS_WHOOSH;
        case eChaosAbility::LIGHTNING: return NetworkPlayer::CHAOS_LIGHTNING;
        case eChaosAbility::WHIRLPOOL: return NetworkPlayer::CHAOS_WHIRLPOOL;
        default: return NetworkPlayer::NONE;
    }
}

void ChaosBase::PlayCastSounds(const char* own) {
    if (SoundFacade* sound = SoundFacade::_pInstance()) {
        sound->PlayOneShotSFX(own);
        sound->PlayOneShotSFX("GAME_CHAOS_CAST_BASE");
    }
}
