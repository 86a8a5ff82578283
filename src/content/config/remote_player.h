#pragma once
// The number of a participant in an online session. The master hands out the lowest free one; at most four take
// part.
#include "platform/base/enum.h"

QUIBBO_ENUM(eRemotePlayer, int, UNKNOWN = -1, PLAYER_1 = 0, PLAYER_2 = 1, PLAYER_3 = 2, PLAYER_4 = 3, NUM_PLAYERS = 4)
