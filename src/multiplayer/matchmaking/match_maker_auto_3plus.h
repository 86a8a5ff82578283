#pragma once
// The matchmaker of every automatic online game, duels and party games alike: it enters the lobby, joins a listed
// session of the same rules, stake and data versions in a near bracket, or else creates one of its own and tops it
// up with computer players, one every party wait, until it is full. Its screen owns it, starts it and steps it
// once a frame while it works; a matchmaker that is READY is no longer stepped.
//
//     _matchMaker = std::make_unique<MatchMakerAuto3Plus>();
//     _matchMaker->_OnStateChanged.Subscribe(*this, [this](MatchMakerAuto3Plus::eState s) { ... });
//     _matchMaker->Start();
//     if (_matchMaker->_pIsWorking() || _matchMaker->_pNoMatches()) _matchMaker->Update();
#include "platform/base/enum.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/session/session_types.h"

#include <optional>
#include <string>
#include <vector>

class MatchMakerAuto3Plus : public Tracked {
public:
    static constexpr std::string_view DEBUG_LOG_PREFIX = "MatchMakerAuto3Plus - ";

    QUIBBO_NESTED_ENUM(eState, int, IDLE = 0, IN_ERROR = 1, ENTERING_LOBBY = 2, MATCHMAKING = 3, CREATING_SESSION = 4,
                       JOINING_SESSION = 5, WAITING_FOR_OTHERS = 6, NOTHING_FOUND = 7, READY = 8)

    MatchMakerAuto3Plus() = default;
    ~MatchMakerAuto3Plus();
    MatchMakerAuto3Plus(const MatchMakerAuto3Plus&) = delete;
    MatchMakerAuto3Plus& operator=(const MatchMakerAuto3Plus&) = delete;

    void Start();
    void Update();
    // A READY matchmaker goes back to waiting for others (and topping the session up), for a device that has become
    // the master of a session that is no longer complete.
    void ResumeWaiting();

    eState _pStateCurrent() const { return _stateCurrent; }
    bool _pIsInError() const { return _stateCurrent == eState::IN_ERROR; }
    bool _pNoMatches() const { return _stateCurrent == eState::NOTHING_FOUND; }
    bool _pIsWorking() const {
        return _stateCurrent >= eState::ENTERING_LOBBY && _stateCurrent <= eState::WAITING_FOR_OTHERS;
    }
    bool _pIsInSession() const { return _stateCurrent > eState::JOINING_SESSION; }
    bool _pReadyForGame() const { return _stateCurrent == eState::READY; }
    float _pProgressNorm() const;
    // In a session of the controller's running runner that holds stake + 1 players, computer players counted.
    bool _pSessionRequirementsMet() const;
    std::string GetDynamicInfoString() const;
    void MatchMakeSessionList(const std::vector<SessionInfo>* sessions);

    Event<eState> _OnStateChanged;

private:
    void SwitchToState(eState newState, const std::string& info = {});
    void UpdateProgress(float seconds);
    void DropSurplusComputerPlayer();

    float _timerState = 0;
    float _progress = 0;
    eState _stateCurrent = eState::IDLE;
    std::optional<SessionInfo> _sessionToJoin;
    bool _hasText = true;
    SubscriptionId _listSubscription = 0;
};
