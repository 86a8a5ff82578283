/*
 * Adds the duel matchmaker's own states to the shared template: leaving the shared session, then
 * creating a single-player one. WaitForOthers picks the way out when the wait ends, EnterOwnState
 * starts a state's work, and StepOwnState watches for its end through the handle kept in _leaving.
 */
#include "multiplayer/matchmaking/match_maker_auto.h"

#include "multiplayer/matchmaking/auto_match_maker_steps.h"

// Emits the template's members for this enumeration here, since their bodies come from the steps
// header.
template class AutoMatchMaker<MatchMakerAutoStates::eState>;

void MatchMakerAuto::Start(bool startSpGameAfterWait) {
    // Stored before Begin, so that a restart never waits with the previous run's choice.
    _startSpGame = startSpGameAfterWait;
    Begin();
}

bool MatchMakerAuto::_pSessionRequirementsMet() const {
    SessionRunner* runner = ControllerNetwork::_pRunner();
    // A session still open is not ready, however many players it holds.
    return runner && runner->IsConnected() && runner->Session() && !runner->Session()->isOpen;
}

bool MatchMakerAuto::EnterOwnState(eState state) {
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    switch (state) {
        case eState::IDLE: _leaving.reset(); return true;
        case eState::LEAVING_SESSION:
            // The single-player session starts once the shared one has shut down; the step watches the wait.
            if (network) _leaving = network->Shutdown(false, ShutdownReason::Ok);
            return true;
        case eState::CREATING_SINGLE_PLAYER_SESSION:
            NetworkSessionProperties::_pIsHosting(true);
            if (network) network->CreateNewSessionSpFromLocalProperties();
            return true;
        default: return false;
    }
}

void MatchMakerAuto::StepOwnState(eState state) {
    if (state == eState::LEAVING_SESSION) {
        if (_leaving && _leaving->IsDone()) SwitchToState(eState::CREATING_SINGLE_PLAYER_SESSION);
    } else if (state == eState::CREATING_SINGLE_PLAYER_SESSION) {
        ControllerNetwork* network = ControllerNetwork::_pInstance();
        if (network && network->_pStatus() == ControllerNetwork::eConnectionStatus::IN_SESSION)
            SwitchToState(eState::READY);
    }
}

void MatchMakerAuto::WaitForOthers() {
    if (_timerState >= GameData::_pTimeOtherPlayerWait())
        SwitchToState(_startSpGame ? eState::LEAVING_SESSION : eState::NOTHING_FOUND);
}
