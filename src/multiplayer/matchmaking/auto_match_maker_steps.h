/*
 * Drives a matchmaker from the lobby to a ready session as a state machine polled by Update. A
 * step adds the frame's time to the state's timer, moves the progress, checks the connection and
 * then decides whether to change state. Changes go through SwitchToState, which tidies up the old
 * state, runs the new one's entry action and then tells subscribers. Session lists arrive by event
 * between steps and only record a choice in _sessionToJoin; the next matchmaking step acts on it.
 * Several tests compare states with < and >, so the order of the State enumerators matters.
 */
#pragma once
// The definitions of `AutoMatchMaker`'s step, for the two matchmakers' sources, each of which instantiates it for
// its own states.
#include "content/config/game_data.h"
#include "multiplayer/matchmaking/auto_match_maker.h"
#include "multiplayer/matchmaking/session_scan.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/base/log.h"
#include "platform/scene/time.h"

#include <algorithm>

// Subscribers still get an IDLE event during destruction, unless the matchmaker was already idle,
// because the switch then returns at once.
template <typename State>
AutoMatchMaker<State>::~AutoMatchMaker() {
    SwitchToState(eState::IDLE);
}

template <typename State>
void AutoMatchMaker<State>::Begin() {
    _progress = 0;
    if (ControllerNetwork::_pExists())
        SwitchToState(eState::ENTERING_LOBBY);
    else
        SwitchToState(eState::IN_ERROR, "no network controller exists.");
}

template <typename State>
float AutoMatchMaker<State>::_pProgressNorm() const {
    // Callers get a value from 0 to 1 whatever _progress holds.
    return std::clamp(_progress, 0.0f, 1.0f);
}

// The state, and in the two waits the time spent against the wait's length.
template <typename State>
std::string AutoMatchMaker<State>::GetDynamicInfoString() const {
    if (!_hasText) return {};
    std::string text = fmt::format("MM State: {}\n", _stateCurrent);
    if (_stateCurrent == eState::MATCHMAKING)
        text += fmt::format("{:.2f} / {:.2f}\n", _timerState, GameData::_pTimeMatchMakingWait());
    else if (_stateCurrent == eState::WAITING_FOR_OTHERS)
        text += fmt::format("{:.2f} / {:.2f}\n", _timerState, GameData::_pTimeOtherPlayerWait());
    return text;
}

template <typename State>
void AutoMatchMaker<State>::MatchMakeSessionList(const std::vector<SessionInfo>* sessions) {
    // Each list replaces the previous choice, so the session joined comes from the latest list
    // seen before the step. The pointer is null when matchmaking is entered without a network
    // controller.
    _sessionToJoin = SessionScan::Choose(sessions, _matchStake, _logPrefix);
}

template <typename State>
void AutoMatchMaker<State>::SwitchToState(eState newState, const std::string& info) {
    // Switching to the current state does nothing: the timer keeps running, the entry action is
    // not repeated and no event is raised.
    if (newState == _stateCurrent) return;
    // Leaving the search ends the subscription, so a later list cannot change the choice while it
    // is being joined. An id of 0 means not subscribed.
    if (_stateCurrent == eState::MATCHMAKING && _listSubscription) {
        ControllerNetwork::_OnSessionListUpdated().Unsubscribe(_listSubscription);
        _listSubscription = 0;
    }
    Log::Info("{}switching to state: {}", _logPrefix, newState);
    if (!info.empty()) Log::Info("{}info: {}", _logPrefix, info);
    // The timer and state are set before the entry action and the event, so both see the new state
    // with no time spent in it.
    _timerState = 0;
    _stateCurrent = newState;
    if (newState == eState::IDLE) {
        _hasText = false;
        _sessionToJoin.reset();
    }
    // The matchmaker's own entry goes first; the shared one runs only if it returns false.
    if (!EnterOwnState(newState)) EnterSearchState(newState);
    _OnStateChanged.Raise(newState);
}

template <typename State>
void AutoMatchMaker<State>::EnterSearchState(eState state) {
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    switch (state) {
        case eState::ENTERING_LOBBY:
            if (network) network->JoinLobby("");
            break;
        case eState::MATCHMAKING:
            _listSubscription = ControllerNetwork::_OnSessionListUpdated().Subscribe(
                *this, [this](const std::vector<SessionInfo>* sessions) { MatchMakeSessionList(sessions); });
            // The list already held is searched at once, without waiting for the next update.
            MatchMakeSessionList(network ? network->_pSessionList() : nullptr);
            break;
        case eState::CREATING_SESSION:
            NetworkSessionProperties::_pIsHosting(true);
            if (network) network->CreateNewSessionMpFromLocalProperties(false);
            break;
        case eState::JOINING_SESSION:
            NetworkSessionProperties::_pIsHosting(false);
            // The pointer refers to this object's own copy, which lasts until IDLE resets it or
            // another choice replaces it.
            if (network && _sessionToJoin) network->JoinExistingSession(&*_sessionToJoin);
            break;
        default: break;
    }
}

// The progress slides toward the share of the bar that a searching state stands for after its time in it; the
// matchmaker's own states hold it at 0.
template <typename State>
void AutoMatchMaker<State>::UpdateProgress(float seconds) {
    auto clamp01 = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
    const float t = _timerState;
    std::optional<float> target;
    switch (_stateCurrent) {
        case eState::IDLE: _progress = 0; return;
        case eState::IN_ERROR:
        case eState::NOTHING_FOUND:
        case eState::READY: _progress = 1; return;
        case eState::ENTERING_LOBBY: target = 0.2f * clamp01(t / 3); break;
        // The ranges join end to end: with a 10 second wait, 5 seconds here give 0.2 + 0.2 * 0.5 =
        // 0.3, and the next state starts at 0.4.
        case eState::MATCHMAKING: target = 0.2f + 0.2f * clamp01(t / GameData::_pTimeMatchMakingWait()); break;
        case eState::CREATING_SESSION:
        case eState::JOINING_SESSION: target = 0.4f + 0.1f * clamp01(t / 2); break;
        case eState::WAITING_FOR_OTHERS: target = 0.5f + 0.5f * clamp01(t / GameData::_pTimeOtherPlayerWait()); break;
        default: _progress = 0; return;
    }
    // Finding a session early makes the target jump, for example from 0.26 to 0.4, so the bar
    // moves there by the frame's time.
    _progress = SessionScan::Toward(_progress, *target, seconds);
}

template <typename State>
void AutoMatchMaker<State>::Update() {
    using Status = ControllerNetwork::eConnectionStatus;
    const float seconds = Time::Delta();
    _timerState += seconds;
    UpdateProgress(seconds);
    if (_stateCurrent == eState::IN_ERROR) return;
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    if (!network) return SwitchToState(eState::IN_ERROR, "network controller has ceased to exist.");
    const Status status = network->_pStatus();
    if (status == Status::IN_ERROR) return SwitchToState(eState::IN_ERROR, "Network Controller status in error");
    // While entering the lobby a disconnection is answered below by joining again; in later states
    // it ends the matchmaking in IDLE.
    if (_stateCurrent > eState::ENTERING_LOBBY && status == Status::DISCONNECTED)
        return SwitchToState(eState::IDLE, "Network Controller has been disconnected. ");
    switch (_stateCurrent) {
        case eState::ENTERING_LOBBY:
            if (status >= Status::IN_LOBBY)
                SwitchToState(eState::MATCHMAKING);
            else if (status == Status::DISCONNECTED)
                network->JoinLobby("");
            return;
        case eState::MATCHMAKING:
            if (_sessionToJoin)
                SwitchToState(eState::JOINING_SESSION);
            else if (_timerState >= GameData::_pTimeMatchMakingWait())
                SwitchToState(eState::CREATING_SESSION);
            return;
        case eState::CREATING_SESSION:
            if (status == Status::IN_SESSION) SwitchToState(eState::WAITING_FOR_OTHERS);
            return;
        case eState::JOINING_SESSION:
            // A joiner becomes ready as soon as it is in the session; only a host goes through the
            // wait for others.
            if (status == Status::IN_SESSION) SwitchToState(eState::READY);
            return;
        case eState::WAITING_FOR_OTHERS:
        case eState::NOTHING_FOUND:
            if (status != Status::IN_SESSION) return SwitchToState(eState::IN_ERROR, "Session Lost");
            BeforeRequirementsTest();
            if (_pSessionRequirementsMet()) return SwitchToState(eState::READY);
            // NOTHING_FOUND keeps testing, so a session completed late still becomes READY, but it
            // takes no further waiting steps. The state is read again here because the hook above
            // may have changed it.
            if (_stateCurrent == eState::WAITING_FOR_OTHERS) WaitForOthers();
            return;
        default: StepOwnState(_stateCurrent); return;
    }
}
