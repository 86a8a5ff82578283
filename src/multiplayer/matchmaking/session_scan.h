#pragma once
// What the automatic matchmakers share: the walk through a session list for one to join, and the progress
// estimate that slides toward the current state's target.
#include "platform/session/session_types.h"

#include <optional>
#include <string_view>
#include <vector>

namespace SessionScan {

inline constexpr float SPEED_PROGRESS_MOVE = 0.2f;
inline constexpr int CLOSE_BRACKET_RANGE = 1;

// The session to join, or none: an open, visible, not yet full session of our rules (and stake, when asked), of
// this build's data versions and not private, in our bracket (the first such) or else one bracket away (the last
// such). With developer rooms on, only developer-only sessions are taken. With the opponent's deck, the image set
// to use becomes the chosen session's.
std::optional<SessionInfo> Choose(const std::vector<SessionInfo>* sessions, bool matchStake, std::string_view prefix);

// Moves `progress` toward `target` by at most the progress speed over `seconds`.
float Toward(float progress, float target, float seconds);

}  // namespace SessionScan
