/*
 * Steps through states that lead into a named room or create one. The two start methods choose the
 * first state, SwitchToState does the work of entering a state, and Update compares the state with
 * the controller's status to move on. MatchMakeSessionList only records a session it finds, and a
 * later Update joins it. Update never leaves IN_ERROR, so a new attempt needs another start call.
 */
#include "multiplayer/matchmaking/match_maker_manual.h"

#include "content/config/game_data.h"
#include "multiplayer/match/network_game.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/base/log.h"
#include "platform/scene/time.h"

using Status = ControllerNetwork::eConnectionStatus;

MatchMakerManual::~MatchMakerManual() {
    // Leaving the scan this way also drops the list subscription, whose callback holds a pointer
    // to this object.
    SwitchToState(eState::IDLE);
    _sessionToJoin.reset();
}

void MatchMakerManual::Start(bool hosting, const std::string& region) {
    _region = region;
    _isHosting = hosting;
    _joinedEmptyRoom = false;
    if (!ControllerNetwork::_pExists())
        return SwitchToState(eState::IN_ERROR, "no network controller exists.", eErrorType::NO_NETWORK_CONTROLLER);
    // Only a guest with a region joins directly by name; a host, or a guest with an empty region,
    // goes through the lobby.
    SwitchToState(hosting || region.empty() ? eState::ENTERING_LOBBY : eState::JOINING_SESSION_BY_NAME_AND_REGION);
}

void MatchMakerManual::StartJoinOnly(const std::string& region) {
    _region = region;
    _isHosting = false;
    if (!ControllerNetwork::_pExists())
        return SwitchToState(eState::IN_ERROR, "no network controller exists.", eErrorType::NO_NETWORK_CONTROLLER);
    // Goes through the session list even when a region is given, so an unknown room ends as
    // ROOM_NOT_FOUND instead of being created by the direct join.
    SwitchToState(eState::ENTERING_LOBBY);
}

bool MatchMakerManual::_pSessionRequirementsMet() const {
    SessionRunner* runner = ControllerNetwork::_pRunner();
    if (!runner || !runner->IsConnected() || !runner->Session()) return false;
    const int players = runner->Session()->playerCount;
    // Both limits are inclusive.
    return players >= NetworkSessionProperties::_pNumPlayersMin() &&
           players <= NetworkSessionProperties::_pNumPlayersMax();
}

void MatchMakerManual::SwitchToState(eState newState, const std::string& info, eErrorType errorType) {
    // Entering the current state again does nothing: the timer runs on, and no event is raised.
    if (newState == _stateCurrent) return;
    if (_stateCurrent == eState::MATCHMAKING && _listSubscription) {
        ControllerNetwork::_OnSessionListUpdated().Unsubscribe(_listSubscription);
        _listSubscription = 0;
    }
    // Kept because the entry to READY depends on the state it was reached from.
    const eState previous = _stateCurrent;
    // Each wait is measured from the entry to its state.
    _timerState = 0;
    // Set before the entry work, which may call this method again: the first scan can switch
    // straight to IN_ERROR, and that inner call must see MATCHMAKING to unsubscribe.
    _stateCurrent = newState;
    Log::Info("{}switching to state: {}", DEBUG_LOG_PREFIX, newState);
    if (!info.empty()) Log::Info("{}info: {}", DEBUG_LOG_PREFIX, info);
    if (newState == eState::IN_ERROR) Log::Info("{}error Type: {}", DEBUG_LOG_PREFIX, errorType);
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    switch (newState) {
        case eState::IDLE: _sessionToJoin.reset(); break;
        case eState::IN_ERROR: _errorType = errorType; break;
        case eState::JOINING_SESSION_BY_NAME_AND_REGION:
            if (network) network->JoinOrCreateSessionByNameAndRegion(NetworkSessionProperties::_pSessionId(), _region);
            break;
        case eState::ENTERING_LOBBY:
            if (network) network->JoinLobby(_region);
            break;
        case eState::MATCHMAKING:
            // Subscribed before the scan below, so that a scan ending in error already has an id
            // to give back.
            _listSubscription = ControllerNetwork::_OnSessionListUpdated().Subscribe(
                *this, [this](const std::vector<SessionInfo>* sessions) { MatchMakeSessionList(sessions); });
            // Scans the list the controller already holds, instead of waiting for its next update.
            MatchMakeSessionList(network ? network->_pSessionList() : nullptr);
            break;
        case eState::CREATING_SESSION:
            // The host uses its own image set; a guest takes the room's in MatchMakeSessionList.
            NetworkSessionProperties::_pImageSetTypeToUse(NetworkSessionProperties::_pImageSetTypeLocal());
            if (network) network->CreateNewSessionMpFromLocalProperties(true);
            break;
        case eState::JOINING_SESSION:
            if (network && _sessionToJoin) network->JoinExistingSession(&*_sessionToJoin);
            break;
        case eState::READY:
            // The direct join creates the room when there is none, so a count of one or less means
            // that nobody else is there.
            if (previous == eState::JOINING_SESSION_BY_NAME_AND_REGION && network &&
                network->_pNumPlayersInSession() <= 1)
                _joinedEmptyRoom = true;
            break;
        default: break;
    }
    _OnStateChanged.Raise(newState);
}

void MatchMakerManual::MatchMakeSessionList(const std::vector<SessionInfo>* sessions) {
    // Each list replaces the last result, so a room missing from a newer list is not joined.
    _sessionToJoin.reset();
    if (!sessions || sessions->empty()) return;
    Log::Info("{}Session List Updated, Entries: {}", DEBUG_LOG_PREFIX, sessions->size());
    const std::string& wanted = NetworkSessionProperties::_pSessionId();
    for (const SessionInfo& info : *sessions) {
        if (info.name != wanted) continue;
        // Tested before visibility, so a closed room is reported even when hidden, while an open
        // hidden one is passed over and the search goes on.
        if (!info.isOpen) return SwitchToState(eState::IN_ERROR, {}, eErrorType::ROOM_CLOSED);
        if (!info.isVisible) continue;
        if (info.playerCount >= info.maxPlayers) return SwitchToState(eState::IN_ERROR, {}, eErrorType::ROOM_FULL);
        SessionProperties props(&info);
        // All three versions must match. A mismatch is no error here: nothing is recorded, and the
        // search lasts until a newer list fits or the wait runs out.
        if (props._pDataVersionNetwork() != ControllerNetwork::DATA_VERSION ||
            props._pDataVersionPlayer() != NetworkPlayer::DATA_VERSION ||
            props._pDataVersionGame() != NetworkGame::DATA_VERSION) {
            Log::Info("{}MATCH FOUND, BUT DATA VERSIONS NOT CORRECT, cant join room.", DEBUG_LOG_PREFIX);
            return;
        }
        Log::Info("{}MATCH FOUND", DEBUG_LOG_PREFIX);
        NetworkSessionProperties::_pImageSetTypeToUse(props._pImageSetTypeLocal());
        // A copy, because the join comes in a later step, when the controller's list may have
        // changed.
        _sessionToJoin = info;
        return;
    }
}

void MatchMakerManual::Update() {
    _timerState += Time::Delta();
    if (_stateCurrent == eState::IN_ERROR) return;
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    if (!network)
        return SwitchToState(eState::IN_ERROR, "network controller has ceased to exist.",
                             eErrorType::NO_NETWORK_CONTROLLER);
    const Status status = network->_pStatus();
    if (status == Status::IN_ERROR) {
        const auto own = network->_pErrorType();
        // Only the closed and full errors keep their meaning; any other becomes NETWORK_ERROR.
        const eErrorType error = own == ControllerNetwork::eErrorType::ROOM_CLOSED ? eErrorType::ROOM_CLOSED
                                 : own == ControllerNetwork::eErrorType::ROOM_FULL ? eErrorType::ROOM_FULL
                                                                                   : eErrorType::NETWORK_ERROR;
        return SwitchToState(eState::IN_ERROR, "Network Controller status in error", error);
    }
    // Relies on the order of the enumeration. MATCHMAKING (4) falls back to IDLE, while
    // ENTERING_LOBBY (3) and the direct join (2) may still begin disconnected.
    if (_stateCurrent > eState::ENTERING_LOBBY && status == Status::DISCONNECTED)
        return SwitchToState(eState::IDLE, "Network Controller has been disconnected. ");
    switch (_stateCurrent) {
        case eState::ENTERING_LOBBY:
            // Asks for the lobby again on each step that finds the controller disconnected.
            if (status == Status::DISCONNECTED) {
                network->JoinLobby(_region);
                return;
            }
            if (status >= Status::IN_LOBBY) SwitchToState(_isHosting ? eState::CREATING_SESSION : eState::MATCHMAKING);
            return;
        case eState::MATCHMAKING:
            // Tested before the timer, so a session found just as the wait ends is still joined.
            if (_sessionToJoin) return SwitchToState(eState::JOINING_SESSION);
            if (_timerState >= GameData::_pTimeMatchMakingWait()) SwitchToState(eState::NOTHING_FOUND);
            return;
        case eState::CREATING_SESSION:
            if (status == Status::IN_SESSION) SwitchToState(eState::WAITING_FOR_OTHERS);
            return;
        case eState::WAITING_FOR_OTHERS:
            if (status != Status::IN_SESSION)
                return SwitchToState(eState::IN_ERROR, "Session Lost", eErrorType::SESSION_LOST);
            if (_pSessionRequirementsMet()) SwitchToState(eState::READY);
            return;
        case eState::NOTHING_FOUND:
            // NOTHING_FOUND normally lasts until the next step, which turns it into
            // ROOM_NOT_FOUND.
            if (status != Status::IN_SESSION)
                SwitchToState(eState::IN_ERROR, "Nothing Found", eErrorType::ROOM_NOT_FOUND);
            return;
        case eState::READY:
            if (status != Status::IN_SESSION)
                return SwitchToState(eState::IN_ERROR, "Session Lost", eErrorType::SESSION_LOST);
            // Only the master goes back to waiting when players leave; the others stay READY.
            if (ControllerNetwork::_pIsMaster() && !_pSessionRequirementsMet())
                SwitchToState(eState::WAITING_FOR_OTHERS);
            return;
        case eState::JOINING_SESSION_BY_NAME_AND_REGION:
        case eState::JOINING_SESSION:
            // A guest becomes READY without a player count test, unlike a host, which first passes
            // through WAITING_FOR_OTHERS.
            if (status == Status::IN_SESSION) SwitchToState(eState::READY);
            return;
        default: return;
    }
}
