#pragma once
// The app's top-level states. Values are stored and compared as integers; the names appear in the log.
#include "platform/base/enum.h"

QUIBBO_ENUM(eGameFlowState, int, INVALID = -1, INITIAL_LOADING = 0, INITIALISE = 1, PLAYER_SETUP = 2, ONBOARDING = 3,
            FRONTEND = 4, GAME_ROUND = 5, GAME_ROUND_MP = 6, LOBBY_MANUAL = 7, LOBBY_AUTO = 8,
            LEAVE_MAPZONE_CUTSCENE = 9, COMIC = 10, REPLAY_ONLINE = 11, MINI_GAME = 12)
