/*
 * Keeps one process-wide set of hooks, empty until Set replaces it whole and Get hands out.
 */
#include "social/leaderboards/leaderboard_hooks.h"

#include <utility>

namespace {

LeaderboardHooks& Hooks() {
    static LeaderboardHooks hooks;
    return hooks;
}

}  // namespace

void LeaderboardHooks::Set(LeaderboardHooks hooks) {
    Hooks() = std::move(hooks);
}

const LeaderboardHooks& LeaderboardHooks::Get() {
    return Hooks();
}
