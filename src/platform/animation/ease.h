#pragma once
// The easing curves of tweens and clips: how a motion's progress from 0 to 1 maps to its value's progress. `In`
// starts slowly, `Out` ends slowly, `InOut` does both; Back overshoots, Elastic springs and Bounce bounces.
#include "platform/base/enum.h"

QUIBBO_ENUM(Ease, int, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
            InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
            InOutBounce)

// The eased progress for a progress t in [0, 1]; t outside is clamped. Back and Elastic leave [0, 1] on the way.
float EaseValue(Ease ease, float t);
