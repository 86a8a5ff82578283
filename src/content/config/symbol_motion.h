#pragma once
// How a symbol moves on its card: the speeds of its turning and pulsing and the way it turns. Levels name them in
// the data files, so members keep their numbers.
#include "platform/base/enum.h"

QUIBBO_ENUM(eSymbolRotationSpeed, int, NONE = 0, VERY_SLOW = 1, SLOW = 2, MEDIUM = 3, FAST = 4, VERY_FAST = 5,
            INSANE = 6)
QUIBBO_ENUM(eSymbolPulseSpeed, int, NONE = 0, VERY_SLOW = 1, SLOW = 2, MEDIUM = 3, FAST = 4, VERY_FAST = 5, INSANE = 6)
QUIBBO_ENUM(eSymbolRotationDirection, int, CLOCKWISE = 0, ANTICLOCKWISE = 1, RANDOM = 2)
