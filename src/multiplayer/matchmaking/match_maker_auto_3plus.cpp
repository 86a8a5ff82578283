#include "multiplayer/matchmaking/match_maker_auto_3plus.h"

#include "multiplayer/match/network_player.h"
#include "multiplayer/matchmaking/auto_match_maker_steps.h"

template class AutoMatchMaker<MatchMakerAuto3PlusStates::eState>;

namespace {

// Everyone taking part: the members of the session, whose records may still be on their way, and the computer
// players.
int Participants(const ControllerNetwork& network, const SessionRunner& runner) {
    const auto computers = network.GetAllAiPlayers();
    return static_cast<int>(runner.ActivePlayers().size() + (computers ? computers->size() : 0));
}

}  // namespace

void MatchMakerAuto3Plus::ResumeWaiting() {
    if (_pStateCurrent() == eState::READY) SwitchToState(eState::WAITING_FOR_OTHERS);
}

bool MatchMakerAuto3Plus::_pSessionRequirementsMet() const {
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    SessionRunner* runner = ControllerNetwork::_pRunner();
    if (!network || !runner || !runner->IsConnected() || !runner->Session()) return false;
    const int full = NetworkSessionProperties::_pStake() + 1;
    // A member whose record has not come yet still counts, or the game would start without it.
    return network->_pNumPlayersInSessionIncAi() == full && Participants(*network, *runner) == full;
}

// A session that is never exactly full would wait for ever.
void MatchMakerAuto3Plus::BeforeRequirementsTest() {
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    SessionRunner* runner = ControllerNetwork::_pRunner();
    if (!network || !runner || Participants(*network, *runner) <= NetworkSessionProperties::_pStake() + 1) return;
    if (auto computers = network->GetAllAiPlayers())
        for (NetworkPlayer* computer : *computers)
            if (computer->HasStateAuthority()) {
                Log::Info("{}one player too many: a computer player leaves", DEBUG_LOG_PREFIX);
                return runner->Despawn(*computer);
            }
}

void MatchMakerAuto3Plus::WaitForOthers() {
    if (_timerState < GameData::_pTimeOtherPlayerWait3Plus()) return;
    _timerState = 0;
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    SessionRunner* runner = ControllerNetwork::_pRunner();
    if (network && runner && Participants(*network, *runner) < NetworkSessionProperties::_pStake() + 1)
        network->SpawnLocalNetworkPlayerFake();
}
