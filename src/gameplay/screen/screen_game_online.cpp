// The in-game screen's watch over an online round: when the match or the session goes from under the table, the
// player is told the connection was lost and led out, rather than left before cards that never move.
#include "flow/game_flow/controller_game_flow.h"
#include "flow/router/screen_helper.h"
#include "gameplay/round/online_match.h"
#include "gameplay/screen/screen_game.h"

void ScreenGame::UpdateMpConnection() {
    if (_quittingOnLostConnection || ControllerGameFlow::_pGameFlowState() != eGameFlowState::GAME_ROUND_MP) return;
    if (ScreenHelper::IsScreenShowing("ScreenPopupLostOpponentMp")) {
        // That popup leads the player out.
        _quittingOnLostConnection = true;
        return;
    }
    OnlineMatch& online = OnlineMatch::Get();
    if (online.SessionInPlay()) return;
    _quittingOnLostConnection = true;
    online.ShowLostConnection();
}
