#pragma once
// When a pool or a manager component initialises itself: when it is created, before its first frame, when its
// owner says so, or as a step of the start-up graph (never by itself otherwise).
#include "platform/base/enum.h"

#include <cstdint>

QUIBBO_ENUM(EInitializeType, std::int32_t, ON_CREATE = 0, START = 1, MANUAL = 2, INIT_FACADE = 3)
