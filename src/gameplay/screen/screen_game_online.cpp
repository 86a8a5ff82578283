// The in-game screen's watch over an online round: when the match or the session goes from under the table, the
// player is told the connection was lost and led out, rather than left before cards that never move.
#include "flow/game_flow/controller_game_flow.h"
#include "flow/router/screen_helper.h"
#include "gameplay/screen/screen_game.h"
#include "multiplayer/match/network_game.h"
#include "multiplayer/screens/screen_popup_lost_connection_mp.h"
#include "multiplayer/session/controller_network.h"
#include "ui/screens/screen_facade.h"

void ScreenGame::UpdateMpConnection() {
    if (_quittingOnLostConnection || ControllerGameFlow::_pGameFlowState() != eGameFlowState::GAME_ROUND_MP) return;
    if (ScreenHelper::IsScreenShowing("ScreenPopupLostOpponentMp")) {
        // That popup leads the player out.
        _quittingOnLostConnection = true;
        return;
    }
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    if (NetworkGame::_pExists() && network && network->_pIsRunning() && !network->_pIsShutdown() &&
        network->_pStatus() == ControllerNetwork::eConnectionStatus::IN_SESSION)
        return;
    _quittingOnLostConnection = true;
    auto* popup = ScreenPopupLostConnectionMp::_pInstance();
    ScreenFacade* facade = ScreenFacade::Instance();
    if (!popup || !facade || ScreenHelper::IsScreenShowing("ScreenPopupResultsOnline")) return;
    popup->_pAllowRetry(false);
    popup->_pDesynced(false);
    facade->ShowPopupOverlay(popup);
}
