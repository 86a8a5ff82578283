#pragma once
// The platforms a build may target, and the one this build runs on. Settings that differ by platform carry one of
// these; `NULL` stands for every platform.
#include "platform/base/enum.h"

QUIBBO_ENUM(ETargetPlatform, int, NULL_ = 0, STANDALONE = 1, ANDROID = 2, IOS = 3, WEBPLAYER = 4, WEBGL = 5, WSA = 6,
            TVOS = 7, SWITCH = 8)

namespace TargetPlatform {
// A desktop program: the standalone platform.
inline constexpr ETargetPlatform kCurrent = ETargetPlatform::STANDALONE;
inline bool Applies(ETargetPlatform platform) {
    return platform == ETargetPlatform::NULL_ || platform == kCurrent;
}
}  // namespace TargetPlatform
