#pragma once
// The duel-only automatic matchmaker: as the party matchmaker, but with no stake filter, a session that counts as
// ready once it is full (closed by its master), and, when nobody comes in time, a way out: it leaves its session
// and starts a single-player one against a computer opponent, or waits on when told not to.
//
//     _matchMaker = std::make_unique<MatchMakerAuto>();
//     _matchMaker->Start(true);  // a computer opponent when nobody comes
#include "platform/base/enum.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/session/session_types.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class AsyncOperation;

class MatchMakerAuto : public Tracked {
public:
    static constexpr std::string_view DEBUG_LOG_PREFIX = "MatchMakerAuto - ";

    QUIBBO_NESTED_ENUM(eState, int, IDLE = 0, IN_ERROR = 1, LEAVING_SESSION = 2, CREATING_SINGLE_PLAYER_SESSION = 3,
                       ENTERING_LOBBY = 4, MATCHMAKING = 5, CREATING_SESSION = 6, JOINING_SESSION = 7,
                       WAITING_FOR_OTHERS = 8, NOTHING_FOUND = 9, READY = 10, READY_SINGLE_PLAYER = 11)

    MatchMakerAuto() = default;
    ~MatchMakerAuto();
    MatchMakerAuto(const MatchMakerAuto&) = delete;
    MatchMakerAuto& operator=(const MatchMakerAuto&) = delete;

    void Start(bool startSpGameAfterWait);
    void Update();

    eState _pStateCurrent() const { return _stateCurrent; }
    bool _pIsInError() const { return _stateCurrent == eState::IN_ERROR; }
    bool _pNoMatches() const { return _stateCurrent == eState::NOTHING_FOUND; }
    bool _pIsWorking() const {
        return _stateCurrent >= eState::LEAVING_SESSION && _stateCurrent <= eState::WAITING_FOR_OTHERS;
    }
    bool _pIsInSession() const { return _stateCurrent > eState::JOINING_SESSION; }
    bool _pReadyForGame() const { return _stateCurrent == eState::READY; }
    float _pProgressNorm() const;
    bool _pSessionRequirementsMet() const;
    std::string GetDynamicInfoString() const;
    void MatchMakeSessionList(const std::vector<SessionInfo>* sessions);
    void FabricateFalsePlayer() {}

    Event<eState> _OnStateChanged;

private:
    void SwitchToState(eState newState, const std::string& info = {});
    void UpdateProgress(float seconds);

    bool _startSpGame = false;
    float _timerState = 0;
    float _progress = 0;
    eState _stateCurrent = eState::IDLE;
    std::optional<SessionInfo> _sessionToJoin;
    bool _hasText = true;
    SubscriptionId _listSubscription = 0;
    std::shared_ptr<AsyncOperation> _leaving;
};
