#pragma once
// One row of a leaderboard as the web service sends it, and the request state that the leaderboard service and
// each reader keep, which callers watch every frame until it reads ERROR or SUCCESS.
#include "platform/base/enum.h"

#include <string>

QUIBBO_ENUM(eLeaderboardState, int, INVALID = -1, IDLE = 0, READING = 1, WRITING = 2, SAVING_USER = 3, ERROR = 4,
            SUCCESS = 5)

inline bool LeaderboardReady(eLeaderboardState state) {
    return state == eLeaderboardState::IDLE || state == eLeaderboardState::ERROR || state == eLeaderboardState::SUCCESS;
}

struct LeaderboardEntry {
    std::string _uid;
    std::string _name;
    int _position = 0;
    int _score = 0;
    std::string _avatar;
    std::string _frame;
    std::string _banner;
};
