#include "multiplayer/matchmaking/match_maker_auto.h"

#include "content/config/game_data.h"
#include "multiplayer/matchmaking/search_step.h"
#include "multiplayer/matchmaking/session_scan.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/scene/time.h"

#include <algorithm>

using Status = SearchStep::Status;

MatchMakerAuto::~MatchMakerAuto() {
    SwitchToState(eState::IDLE);
}

void MatchMakerAuto::Start(bool startSpGameAfterWait) {
    _startSpGame = startSpGameAfterWait;
    _progress = 0;
    if (ControllerNetwork::_pExists())
        SwitchToState(eState::ENTERING_LOBBY);
    else
        SwitchToState(eState::IN_ERROR, "no network controller exists.");
}

float MatchMakerAuto::_pProgressNorm() const {
    return std::clamp(_progress, 0.0f, 1.0f);
}

bool MatchMakerAuto::_pSessionRequirementsMet() const {
    SessionRunner* runner = ControllerNetwork::_pRunner();
    return runner && runner->IsConnected() && runner->Session() && !runner->Session()->isOpen;
}

std::string MatchMakerAuto::GetDynamicInfoString() const {
    return _hasText ? SearchStep::InfoText(_stateCurrent, _timerState) : std::string();
}

void MatchMakerAuto::MatchMakeSessionList(const std::vector<SessionInfo>* sessions) {
    _sessionToJoin = SessionScan::Choose(sessions, false, DEBUG_LOG_PREFIX);
}

void MatchMakerAuto::SwitchToState(eState newState, const std::string& info) {
    if (newState == _stateCurrent) return;
    SearchStep::Switch(_stateCurrent, newState, DEBUG_LOG_PREFIX, info, _listSubscription);
    _timerState = 0;
    _stateCurrent = newState;
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    switch (newState) {
        case eState::IDLE:
            _hasText = false;
            _sessionToJoin.reset();
            _leaving.reset();
            break;
        case eState::LEAVING_SESSION:
            // The single-player session starts once the shared one has shut down; the step watches the wait.
            if (network) _leaving = network->Shutdown(false, ShutdownReason::Ok);
            break;
        case eState::CREATING_SINGLE_PLAYER_SESSION:
            NetworkSessionProperties::_pIsHosting(true);
            if (network) network->CreateNewSessionSpFromLocalProperties();
            break;
        default: SearchStep::Enter(newState, *this, network, _listSubscription, _sessionToJoin); break;
    }
    _OnStateChanged.Raise(newState);
}

void MatchMakerAuto::UpdateProgress(float seconds) {
    switch (_stateCurrent) {
        case eState::IDLE:
        case eState::LEAVING_SESSION:
        case eState::CREATING_SINGLE_PLAYER_SESSION:
        case eState::READY_SINGLE_PLAYER: _progress = 0; return;
        case eState::IN_ERROR:
        case eState::NOTHING_FOUND:
        case eState::READY: _progress = 1; return;
        default: break;
    }
    _progress = SessionScan::Toward(_progress, SearchStep::Target(_stateCurrent, _timerState).value_or(0), seconds);
}

void MatchMakerAuto::Update() {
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
        case eState::LEAVING_SESSION:
            if (_leaving && _leaving->IsDone()) SwitchToState(eState::CREATING_SINGLE_PLAYER_SESSION);
            return;
        case eState::CREATING_SINGLE_PLAYER_SESSION:
            if (status == Status::IN_SESSION) SwitchToState(eState::READY);
            return;
        case eState::WAITING_FOR_OTHERS:
            if (status != Status::IN_SESSION) return SwitchToState(eState::IN_ERROR, "Session Lost");
            if (_pSessionRequirementsMet()) return SwitchToState(eState::READY);
            if (_timerState >= GameData::_pTimeOtherPlayerWait())
                SwitchToState(_startSpGame ? eState::LEAVING_SESSION : eState::NOTHING_FOUND);
            return;
        case eState::NOTHING_FOUND:
            if (status != Status::IN_SESSION) return SwitchToState(eState::IN_ERROR, "Session Lost");
            if (_pSessionRequirementsMet()) SwitchToState(eState::READY);
            return;
        default: return;
    }
}
