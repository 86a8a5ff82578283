#pragma once
// The easing curves. A caller names a curve, gives a time and a duration, and gets the curve's value between a start
// and an end: a float, a vector, a colour or a rotation. `Wave` runs a curve out to a maximum and back again, over a
// number of cycles, optionally fading as it goes.
//
//     float volume = Easing::Ease(Easing::EaseType::EaseOutCircle, elapsed, 0.5f, 0.0f, 1.0f);
//     Vector3 scale = Easing::Wave(Easing::EaseType::EaseInOut, elapsed, 2, Vector3(1), Vector3(1.2f), 3);
//
// Time is not clamped to the duration: the curves carry on past their end (Back and Elastic overshoot, Circle gives
// no number outside its domain). Colours and rotations clamp the eased fraction to [0, 1] instead.
#include "platform/base/enum.h"
#include "platform/base/math.h"

#include <cstdint>

class Easing {
public:
    QUIBBO_NESTED_ENUM(EaseType, std::int32_t, Linear = 0, EaseIn, EaseOut, EaseInOut, EaseInSine, EaseOutSine,
                       EaseInOutSine, EaseInExpo, EaseOutExpo, EaseInOutExpo, EaseInCircle, EaseOutCircle,
                       EaseInOutCircle, EaseInElastic, EaseOutElastic, EaseInOutElastic, EaseInBack, EaseOutBack,
                       EaseInOutBack, EaseInBounce, EaseOutBounce, EaseInOutBounce)

    QUIBBO_NESTED_ENUM(FadeType, std::int32_t, None = 0, In, Out, InOut)

    Easing() = default;

    static float Ease(EaseType easing, float time, float duration, float start, float end);
    static Vector2 Ease(EaseType easing, float time, float duration, Vector2 start, Vector2 end);
    static Vector3 Ease(EaseType easing, float time, float duration, Vector3 start, Vector3 end);
    static Vector4 Ease(EaseType easing, float time, float duration, Vector4 start, Vector4 end);
    static Color Ease(EaseType easing, float time, float duration, Color start, Color end);
    static Quaternion Ease(EaseType easing, float time, float duration, Quaternion start, Quaternion end);

    // Start at the beginning and end of each cycle, max at its middle.
    template <typename T>
    static T Wave(EaseType easing, float time, float duration, T start, T max, int cycles = 1,
                  FadeType fade = FadeType::None) {
        WaveTransformTime(time, duration, cycles, fade);
        return Ease(easing, time, duration, start, max);
    }

    // The fade factor at a moment: rising (In), falling (Out), or up and down again (InOut).
    static float FadeMultiplier(FadeType fade, float time, float duration);

private:
    static float CalculateTime(EaseType easing, float time, float duration);
    static void WaveTransformTime(float& time, float& duration, int cycles, FadeType fade);
    static float EaseOutBounce(float time, float duration);
    static float EaseInBounce(float time, float duration);
};
