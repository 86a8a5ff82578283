#pragma once
// The enumerations every part of a match shares. Their values are stored in content data and passed between
// parts: keep them.
#include "platform/base/enum.h"

QUIBBO_ENUM(eGameMode, int, INVALID = -1, SINGLE_PLAYER_STORY = 0, LOCAL_MULTIPLAYER = 1, MULTIPLAYER = 2,
            MULTIPLAYER_3PLUS = 3, SEASON_EVENT = 4, MINI_GAME = 5, MAX = 6)
QUIBBO_ENUM(eLevelType, int, INVALID = -1, REGULAR = 0, BOSS = 1, TIMED = 2, SURVIVAL = 3, ONBOARDING = 4,
            EVENTBOSS = 5, MINI_GAME = 6, MAX = 7)
QUIBBO_ENUM(eGameRules, int, INVALID = -1, CLASSIC = 0, BATTLE = 1, CHAOS = 2, MAX = 3)
QUIBBO_ENUM(eMatchMethod, int, TAP = 0, WAND = 1)
QUIBBO_ENUM(eLocalPlayer, int, INVALID = -1, PLAYER_1 = 0, PLAYER_2 = 1)
