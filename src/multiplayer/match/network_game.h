#pragma once
// The networked match object of an online match. The master spawns exactly one per session when the match is to
// begin, in the form that fits the players (a duel, a match against a computer player, a party match), and every
// peer of the session holds its copy. It is shared: when the master leaves, the next master carries it on. There is at
// most one at a time, and the offline game asks it only whether an online match exists:
//
//     if (!NetworkGame::_pExists()) ... // a story round, a local match or the mini-game
#include "platform/base/enum.h"
#include "platform/session/network_behaviour.h"

class NetworkGame : public NetworkBehaviour {
public:
    static constexpr int DATA_VERSION = 2;

    // The state of the match on this peer.
    QUIBBO_NESTED_ENUM(eState, int, IDLE = 0, START_ROUND = 1, WAIT_COUNTDOWN = 2, DEAL = 3, WAIT_CLICK = 4,
                       MATCH_FOUND = 5, WAIT_COMPLETE = 6, WINNER = 7, DESYNCED = 8)

    // The current match object, or none; with none, every question about it answers "no match".
    static NetworkGame* _pInstance();
    static bool _pExists() { return _pInstance() != nullptr; }
    // A match object exists and is between the start of its round and a confirmed match.
    static bool _pGameModeActive();

    eState _pState() const { return _state; }
    // Past IDLE: a leaving player can no longer be replaced.
    bool _pGameStarted() const { return _state > eState::IDLE; }
    bool _pGameActive() const { return _state >= eState::START_ROUND && _state <= eState::MATCH_FOUND; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

    eState _state = eState::IDLE;
};
