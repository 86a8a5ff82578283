#include "multiplayer/matchmaking/match_maker_auto_3plus.h"

#include "content/config/game_data.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/matchmaking/search_step.h"
#include "multiplayer/matchmaking/session_scan.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/base/log.h"
#include "platform/scene/time.h"

#include <algorithm>

using Status = SearchStep::Status;

MatchMakerAuto3Plus::~MatchMakerAuto3Plus() {
    SwitchToState(eState::IDLE);
}

void MatchMakerAuto3Plus::Start() {
    _progress = 0;
    if (ControllerNetwork::_pExists())
        SwitchToState(eState::ENTERING_LOBBY);
    else
        SwitchToState(eState::IN_ERROR, "no network controller exists.");
}

void MatchMakerAuto3Plus::ResumeWaiting() {
    if (_stateCurrent == eState::READY) SwitchToState(eState::WAITING_FOR_OTHERS);
}

float MatchMakerAuto3Plus::_pProgressNorm() const {
    return std::clamp(_progress, 0.0f, 1.0f);
}

namespace {

// Everyone taking part: the members of the session, whose records may still be on their way, and the computer
// players.
int Participants(const ControllerNetwork& network, const SessionRunner& runner) {
    const auto computers = network.GetAllAiPlayers();
    return static_cast<int>(runner.ActivePlayers().size() + (computers ? computers->size() : 0));
}

}  // namespace

bool MatchMakerAuto3Plus::_pSessionRequirementsMet() const {
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    SessionRunner* runner = ControllerNetwork::_pRunner();
    if (!network || !runner || !runner->IsConnected() || !runner->Session()) return false;
    const int full = NetworkSessionProperties::_pStake() + 1;
    // A member whose record has not come yet still counts, or the game would start without it.
    return network->_pNumPlayersInSessionIncAi() == full && Participants(*network, *runner) == full;
}

std::string MatchMakerAuto3Plus::GetDynamicInfoString() const {
    return _hasText ? SearchStep::InfoText(_stateCurrent, _timerState) : std::string();
}

void MatchMakerAuto3Plus::SwitchToState(eState newState, const std::string& info) {
    if (newState == _stateCurrent) return;
    SearchStep::Switch(_stateCurrent, newState, DEBUG_LOG_PREFIX, info, _listSubscription);
    _timerState = 0;
    _stateCurrent = newState;
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    switch (newState) {
        case eState::IDLE:
            _hasText = false;
            _sessionToJoin.reset();
            break;
        default: SearchStep::Enter(newState, *this, network, _listSubscription, _sessionToJoin); break;
    }
    _OnStateChanged.Raise(newState);
}

void MatchMakerAuto3Plus::MatchMakeSessionList(const std::vector<SessionInfo>* sessions) {
    _sessionToJoin = SessionScan::Choose(sessions, true, DEBUG_LOG_PREFIX);
}

// A player who arrives just as a computer player is added makes one too many, and a session that is never exactly
// full would wait for ever: the computer player makes way.
void MatchMakerAuto3Plus::DropSurplusComputerPlayer() {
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

void MatchMakerAuto3Plus::UpdateProgress(float seconds) {
    switch (_stateCurrent) {
        case eState::IDLE: _progress = 0; return;
        case eState::IN_ERROR:
        case eState::NOTHING_FOUND:
        case eState::READY: _progress = 1; return;
        default: break;
    }
    _progress = SessionScan::Toward(_progress, SearchStep::Target(_stateCurrent, _timerState).value_or(0), seconds);
}

void MatchMakerAuto3Plus::Update() {
    const float seconds = Time::Delta();
    _timerState += seconds;
    UpdateProgress(seconds);
    if (_stateCurrent == eState::IN_ERROR) return;
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    if (auto stop = SearchStep::Stop(_stateCurrent, network)) return SwitchToState(stop->first, stop->second);
    const Status status = network->_pStatus();
    std::optional<eState> next;
    if (SearchStep::Next(_stateCurrent, status, _timerState, _sessionToJoin.has_value(), *network, next)) {
        if (next) SwitchToState(*next);
        return;
    }
    switch (_stateCurrent) {
        case eState::WAITING_FOR_OTHERS:
            if (status != Status::IN_SESSION) return SwitchToState(eState::IN_ERROR, "Session Lost");
            DropSurplusComputerPlayer();
            if (_pSessionRequirementsMet()) return SwitchToState(eState::READY);
            if (_timerState >= GameData::_pTimeOtherPlayerWait3Plus()) {
                _timerState = 0;
                SessionRunner* runner = ControllerNetwork::_pRunner();
                if (runner && Participants(*network, *runner) < NetworkSessionProperties::_pStake() + 1)
                    network->SpawnLocalNetworkPlayerFake();
            }
            return;
        case eState::NOTHING_FOUND:
            if (status != Status::IN_SESSION) return SwitchToState(eState::IN_ERROR, "Session Lost");
            DropSurplusComputerPlayer();
            if (_pSessionRequirementsMet()) SwitchToState(eState::READY);
            return;
        default: return;
    }
}
