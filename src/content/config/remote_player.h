#pragma once
// The number of a participant in an online session, and the flags every participant carries. The master hands out the
// lowest free one; at most four take part.
#include "platform/base/enum.h"

QUIBBO_ENUM(eRemotePlayer, int, UNKNOWN = -1, PLAYER_1 = 0, PLAYER_2 = 1, PLAYER_3 = 2, PLAYER_4 = 3, NUM_PLAYERS = 4)

// The bits of a participant's networked flag word (`NetworkPlayer` has them as its own). A participant with any
// chaos bit set is under a chaos effect.
struct NetPlayerFlags {
    enum eNetPlayerFlag : int {
        NONE = 0,
        INPUT_TEST = 1,
        CHAOS_DARKCLOUD = 2,
        CHAOS_BLIZZARD = 4,
        CHAOS_WHOOSH = 8,
        CHAOS_LIGHTNING = 16,
        CHAOS_WHIRLPOOL = 32,
        CHAOS_ALL = 62,
    };
};
