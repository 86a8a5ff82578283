#pragma once
// The search step of both automatic matchmakers, over their own state enumerations, whose searching states share
// their names: enter the lobby, look through its session list while the matchmaking wait lasts, then join the
// session found or create one, and wait for the others. Only the two matchmakers' sources include this.
#include "content/config/game_data.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/base/log.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace SearchStep {

using Status = ControllerNetwork::eConnectionStatus;

// What a step must do before anything else: a vanished controller or one in error ends the search in error, a
// lost connection after the lobby ends it idle. The state to go to with its reason, or none to carry on.
template <typename State>
std::optional<std::pair<State, std::string>> Stop(State current, ControllerNetwork* network) {
    if (!network) return std::pair{State::IN_ERROR, std::string("network controller has ceased to exist.")};
    const Status status = network->_pStatus();
    if (status == Status::IN_ERROR)
        return std::pair{State::IN_ERROR, std::string("Network Controller status in error")};
    if (current > State::ENTERING_LOBBY && status == Status::DISCONNECTED)
        return std::pair{State::IDLE, std::string("Network Controller has been disconnected. ")};
    return std::nullopt;
}

// The bookkeeping of every state change, before the new state's entry: leaving the scan stops watching the session
// list, and the change is logged with its reason.
template <typename State>
void Switch(State from, State to, std::string_view prefix, const std::string& info, SubscriptionId& listSubscription) {
    if (from == State::MATCHMAKING && listSubscription) {
        ControllerNetwork::_OnSessionListUpdated().Unsubscribe(listSubscription);
        listSubscription = 0;
    }
    Log::Info("{}switching to state: {}", prefix, to);
    if (!info.empty()) Log::Info("{}info: {}", prefix, info);
}

// The diagnostic text: the state, and in the two waits the time spent against the wait's length.
template <typename State>
std::string InfoText(State state, float seconds) {
    std::string text = fmt::format("MM State: {}\n", state);
    if (state == State::MATCHMAKING)
        text += fmt::format("{:.2f} / {:.2f}\n", seconds, GameData::_pTimeMatchMakingWait());
    else if (state == State::WAITING_FOR_OTHERS)
        text += fmt::format("{:.2f} / {:.2f}\n", seconds, GameData::_pTimeOtherPlayerWait());
    return text;
}

// What entering a searching state starts. False for a state that is not one of the search's.
template <typename Maker>
bool Enter(typename Maker::eState state, Maker& maker, ControllerNetwork* network, SubscriptionId& listSubscription,
           const std::optional<SessionInfo>& sessionToJoin) {
    using State = typename Maker::eState;
    switch (state) {
        case State::ENTERING_LOBBY:
            if (network) network->JoinLobby("");
            return true;
        case State::MATCHMAKING:
            listSubscription = ControllerNetwork::_OnSessionListUpdated().Subscribe(
                maker, [&maker](const std::vector<SessionInfo>* sessions) { maker.MatchMakeSessionList(sessions); });
            maker.MatchMakeSessionList(network ? network->_pSessionList() : nullptr);
            return true;
        case State::CREATING_SESSION:
            NetworkSessionProperties::_pIsHosting(true);
            if (network) network->CreateNewSessionMpFromLocalProperties(false);
            return true;
        case State::JOINING_SESSION:
            NetworkSessionProperties::_pIsHosting(false);
            if (network && sessionToJoin) network->JoinExistingSession(&*sessionToJoin);
            return true;
        default: return false;
    }
}

// The state a searching state moves on to at this status after `seconds` in it, in `next` (left none to stay).
// False for a state that is not one of the search's.
template <typename State>
bool Next(State state, Status status, float seconds, bool foundSession, ControllerNetwork& network,
          std::optional<State>& next) {
    switch (state) {
        case State::ENTERING_LOBBY:
            if (status >= Status::IN_LOBBY)
                next = State::MATCHMAKING;
            else if (status == Status::DISCONNECTED)
                network.JoinLobby("");
            return true;
        case State::MATCHMAKING:
            if (foundSession)
                next = State::JOINING_SESSION;
            else if (seconds >= GameData::_pTimeMatchMakingWait())
                next = State::CREATING_SESSION;
            return true;
        case State::CREATING_SESSION:
            if (status == Status::IN_SESSION) next = State::WAITING_FOR_OTHERS;
            return true;
        case State::JOINING_SESSION:
            if (status == Status::IN_SESSION) next = State::READY;
            return true;
        default: return false;
    }
}

// The share of the bar a searching state slides toward after `seconds` in it; none for another state.
template <typename State>
std::optional<float> Target(State state, float seconds) {
    auto clamp01 = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
    switch (state) {
        case State::ENTERING_LOBBY: return 0.2f * clamp01(seconds / 3);
        case State::MATCHMAKING: return 0.2f + 0.2f * clamp01(seconds / GameData::_pTimeMatchMakingWait());
        case State::CREATING_SESSION:
        case State::JOINING_SESSION: return 0.4f + 0.1f * clamp01(seconds / 2);
        case State::WAITING_FOR_OTHERS: return 0.5f + 0.5f * clamp01(seconds / GameData::_pTimeOtherPlayerWait());
        default: return std::nullopt;
    }
}

}  // namespace SearchStep
