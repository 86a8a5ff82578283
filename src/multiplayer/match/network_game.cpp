#include "multiplayer/match/network_game.h"

#include "platform/base/log.h"

namespace {

Ref<NetworkGame>& Instance() {
    static Ref<NetworkGame> instance;
    return instance;
}

}  // namespace

NetworkGame* NetworkGame::_pInstance() {
    return Instance().Get();
}

bool NetworkGame::_pGameModeActive() {
    NetworkGame* game = _pInstance();
    return game && game->_pGameActive();
}

void NetworkGame::OnCreate() {
    if (NetworkGame* other = _pInstance(); other && other != this)
        Log::Warning("NetworkGame - a second match object replaces the first");
    Instance() = this;
}

void NetworkGame::OnDestroy() {
    if (_pInstance() == this) Instance().Reset();
}
