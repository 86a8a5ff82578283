#pragma once
// Into the automatic lobby for a classic duel to `matchesToWin` pairs, as the online game-info popup sends the
// player: the journeys that play an online duel begin here.
#include "flow/game_flow/controller_game_flow.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"

inline void EnterDuelLobby(int matchesToWin) {
    NetworkSessionProperties::_pStake(1);
    NetworkSessionProperties::_pNumPlayersMin(2);
    NetworkSessionProperties::_pNumPlayersMax(2);
    NetworkSessionProperties::_pRuleType(eGameRules::CLASSIC);
    NetworkSessionProperties::_pImageSetTypeToUse(eImageSet::CLASSIC);
    NetworkSessionProperties::_pNumSymbolsPerCard(6);
    NetworkSessionProperties::_pNumMatchesForWin(matchesToWin);
    ControllerNetwork::_pAutoMatchmake(true);
    ControllerGameFlow::_pInstance()->SetGameFlowState(eGameFlowState::LOBBY_AUTO);
}
