/*
 * Polls a remote player's chaos flags on every update and copies them into the animator's
 * parameters. Setting up picks the player to follow, and shutting down lets go of them and clears
 * the parameters, so following again after a match needs a new set-up.
 */
#include "multiplayer/chaos/chaos_avatar_fx.h"

#include "multiplayer/match/network_game.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/session/controller_network.h"
#include "platform/animation/clip.h"

namespace {

// Matched by index with kParameters in the header: entry 0 drives "Blizzard", entry 4 "Whoosh".
// Reorder or extend both together.
constexpr int kFlags[] = {NetworkPlayer::CHAOS_BLIZZARD, NetworkPlayer::CHAOS_WHIRLPOOL, NetworkPlayer::CHAOS_DARKCLOUD,
                          NetworkPlayer::CHAOS_LIGHTNING, NetworkPlayer::CHAOS_WHOOSH};

}  // namespace

void ChaosAvatarFx::SetUpForPlayer(eRemotePlayer playerNumber) {
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    SetUpForPlayer(network ? network->GetNetPlayerInstance(static_cast<int>(playerNumber)) : nullptr);
}

void ChaosAvatarFx::SetUpForPlayer(NetworkPlayer* player) {
    _netPlayer = player;
    _localPlayer = true;
    if (!player) return;
    if (!_anims) _anims = GetComponent<Animator>();
    _localPlayer = player->_pIsLocalPlayer();
}

void ChaosAvatarFx::ShutDown() {
    _netPlayer = {};
    if (Animator* anims = _anims.Get())
        for (const char* parameter : kParameters) anims->SetBool(parameter, false);
}

void ChaosAvatarFx::OnUpdate() {
    NetworkPlayer* player = _netPlayer.Get();
    if (!player || _localPlayer) return;
    if (!NetworkGame::_pGameModeActive()) {
        ShutDown();
        return;
    }
    Animator* anims = _anims.Get();
    if (!anims) return;
    for (size_t i = 0; i < std::size(kParameters); ++i) {
        const bool on = player->CheckFlag(kFlags[i]);
        // Writes only on a change, so a steady flag leaves the animator alone.
        if (anims->GetBool(kParameters[i]) != on) anims->SetBool(kParameters[i], on);
    }
}
