#pragma once
// On the picture of an online player: shows which chaos effects that player is suffering, as their flags arrive.
// The local player's own picture never shows any, since the effect itself covers their screen. Everything goes
// off once the match is no longer in play.
//
//     avatarFx->SetUpForPlayer(eRemotePlayer::PLAYER_3);   // and ShutDown() when the panel is let go
#include "content/config/remote_player.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"

class Animator;
class NetworkPlayer;
namespace theme {
class Node;
}

class ChaosAvatarFx : public Component {
public:
    // The animator's parameters, in the order of the flags they follow.
    static constexpr const char* kParameters[] = {"Blizzard", "Whirlpool", "DarkClouds", "Lightning", "Whoosh"};

    void SetUpForPlayer(eRemotePlayer playerNumber);
    void SetUpForPlayer(NetworkPlayer* player);
    void ShutDown();
    NetworkPlayer* _pNetPlayer() const { return _netPlayer.Get(); }
    bool _pLocalPlayer() const { return _localPlayer; }

    // The effects' marks over a portrait of `size` units.
    static ChaosAvatarFx& Build(const theme::Node& portrait, float size);

    Ref<Animator> _anims;

protected:
    void OnUpdate() override;

private:
    bool _localPlayer = true;
    Ref<NetworkPlayer> _netPlayer;
};
