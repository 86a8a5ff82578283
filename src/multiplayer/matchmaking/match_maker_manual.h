#pragma once
// Brings the player into a friends lobby: a private session that a host creates for two to four players and that
// others enter by the room's name, typed in or carried by an invitation, or go back into after a lost connection.
// The lobby screen owns it, starts it the way its description says and steps it once a frame; failures come back
// as an error type that the screen turns into a message. The host starts the game from the screen.
//
//     _matchMaker = std::make_unique<MatchMakerManual>();
//     _matchMaker->Start(NetworkSessionProperties::_pIsHosting(), "");      // host
//     _matchMaker->StartJoinOnly(NetworkSessionProperties::_pRegion());     // a typed room name
#include "platform/base/enum.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/session/session_types.h"

#include <optional>
#include <string>
#include <vector>

class MatchMakerManual : public Tracked {
public:
    static constexpr std::string_view DEBUG_LOG_PREFIX = "MatchMakerManual - ";

    QUIBBO_NESTED_ENUM(eState, int, IDLE = 0, IN_ERROR = 1, JOINING_SESSION_BY_NAME_AND_REGION = 2, ENTERING_LOBBY = 3,
                       MATCHMAKING = 4, CREATING_SESSION = 5, JOINING_SESSION = 6, WAITING_FOR_OTHERS = 7,
                       NOTHING_FOUND = 8, READY = 9)
    QUIBBO_NESTED_ENUM(eErrorType, int, ROOM_CLOSED = 0, ROOM_FULL = 1, ROOM_NOT_FOUND = 2, NO_NETWORK_CONTROLLER = 3,
                       DISCONNECTED = 4, NETWORK_ERROR = 5, SESSION_LOST = 6, UNKNOWN = 7)

    MatchMakerManual() = default;
    ~MatchMakerManual();
    MatchMakerManual(const MatchMakerManual&) = delete;
    MatchMakerManual& operator=(const MatchMakerManual&) = delete;

    void Start(bool hosting, const std::string& region);
    void StartJoinOnly(const std::string& region);
    void Update();

    eState _pStateCurrent() const { return _stateCurrent; }
    eErrorType _pErrorType() const { return _errorType; }
    bool _pJoinedEmptyRoom() const { return _joinedEmptyRoom; }
    bool _pIsInError() const { return _stateCurrent == eState::IN_ERROR; }
    bool _pNoMatches() const { return _stateCurrent == eState::NOTHING_FOUND; }
    bool _pIsWorking() const {
        return _stateCurrent >= eState::JOINING_SESSION_BY_NAME_AND_REGION &&
               _stateCurrent <= eState::WAITING_FOR_OTHERS;
    }
    bool _pReadyForGame() const { return _stateCurrent == eState::READY; }
    bool _pIsInSession() const { return _stateCurrent == eState::WAITING_FOR_OTHERS || _stateCurrent == eState::READY; }
    // In a session of the controller's connected runner with between the lobby's least and most players.
    bool _pSessionRequirementsMet() const;
    void MatchMakeSessionList(const std::vector<SessionInfo>* sessions);

    Event<eState> _OnStateChanged;

private:
    void SwitchToState(eState newState, const std::string& info = {}, eErrorType errorType = eErrorType::UNKNOWN);

    bool _isHosting = false;
    bool _joinedEmptyRoom = false;
    float _timerState = 0;
    std::string _region;
    eState _stateCurrent = eState::IDLE;
    eErrorType _errorType = eErrorType::UNKNOWN;
    std::optional<SessionInfo> _sessionToJoin;
    SubscriptionId _listSubscription = 0;
};
