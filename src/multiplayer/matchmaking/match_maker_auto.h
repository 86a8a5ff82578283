#pragma once
// The duel-only automatic matchmaker: as the party matchmaker, but with no stake filter, a session that counts as
// ready once it is full (closed by its master), and, when nobody comes in time, a way out: it leaves its session
// and starts a single-player one against a computer opponent, or waits on when told not to.
//
//     _matchMaker = std::make_unique<MatchMakerAuto>();
//     _matchMaker->Start(true);  // a computer opponent when nobody comes
#include "multiplayer/matchmaking/auto_match_maker.h"
#include "platform/base/enum.h"

#include <memory>
#include <string_view>

class AsyncOperation;

struct MatchMakerAutoStates {
    QUIBBO_NESTED_ENUM(eState, int, IDLE = 0, IN_ERROR = 1, LEAVING_SESSION = 2, CREATING_SINGLE_PLAYER_SESSION = 3,
                       ENTERING_LOBBY = 4, MATCHMAKING = 5, CREATING_SESSION = 6, JOINING_SESSION = 7,
                       WAITING_FOR_OTHERS = 8, NOTHING_FOUND = 9, READY = 10, READY_SINGLE_PLAYER = 11)
};

class MatchMakerAuto : public AutoMatchMaker<MatchMakerAutoStates::eState> {
public:
    static constexpr std::string_view DEBUG_LOG_PREFIX = "MatchMakerAuto - ";

    MatchMakerAuto() : AutoMatchMaker(DEBUG_LOG_PREFIX, false) {}

    void Start(bool startSpGameAfterWait);
    // In a session that its master has closed, as it does once the session is full.
    bool _pSessionRequirementsMet() const override;
    void FabricateFalsePlayer() {}

private:
    bool EnterOwnState(eState state) override;
    void StepOwnState(eState state) override;
    void WaitForOthers() override;

    bool _startSpGame = false;
    std::shared_ptr<AsyncOperation> _leaving;
};
