#pragma once
// The matchmaker of every automatic online game, duels and party games alike: it enters the lobby, joins a listed
// session of the same rules, stake and data versions in a near bracket, or else creates one of its own and tops it
// up with computer players, one every party wait, until it is full.
//
//     _matchMaker = std::make_unique<MatchMakerAuto3Plus>();
//     _matchMaker->Start();
#include "multiplayer/matchmaking/auto_match_maker.h"
#include "platform/base/enum.h"

#include <string_view>

struct MatchMakerAuto3PlusStates {
    QUIBBO_NESTED_ENUM(eState, int, IDLE = 0, IN_ERROR = 1, ENTERING_LOBBY = 2, MATCHMAKING = 3, CREATING_SESSION = 4,
                       JOINING_SESSION = 5, WAITING_FOR_OTHERS = 6, NOTHING_FOUND = 7, READY = 8)
};

class MatchMakerAuto3Plus : public AutoMatchMaker<MatchMakerAuto3PlusStates::eState> {
public:
    static constexpr std::string_view DEBUG_LOG_PREFIX = "MatchMakerAuto3Plus - ";

    MatchMakerAuto3Plus() : AutoMatchMaker(DEBUG_LOG_PREFIX, true) {}

    void Start() { Begin(); }
    // A READY matchmaker goes back to waiting for others (and topping the session up), for a device that has become
    // the master of a session that is no longer complete.
    void ResumeWaiting();
    // In a session of the controller's running runner that holds stake + 1 players, computer players counted.
    bool _pSessionRequirementsMet() const override;

private:
    // A player who arrives just as a computer player is added makes one too many: the computer player makes way.
    void BeforeRequirementsTest() override;
    // Every party wait, one more computer player while the session is short of players.
    void WaitForOthers() override;
};
