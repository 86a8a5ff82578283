/*
 * Turns elapsed time into a progress factor and blends a start and an end value by it.
 * CalculateTime holds the curves, and the Ease overloads apply its result: numbers and vectors
 * take it as it is, while colours and rotations clamp it to 0 to 1. WaveTransformTime is a
 * separate step for repeated motion, rewriting a time and duration pair that the caller can then
 * ease with. Nothing is stored between calls. Time is not limited to the duration, and the
 * duration must not be zero, because the curves divide by it.
 */
#include "core/maths/easing.h"

#include <cmath>
#include <limits>

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
// Sets how far the Back curves swing past their ends. In EaseInBack the factor is negative until t
// is about 0.63 and lowest, about -0.1, near t = 0.42.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = 2.5949094f;  // kBack × 1.525

// The curves' own test of "at the very start" or "at the very end": a relative tolerance, with a floor of a few
// of the smallest floats so that exact zero still compares.
bool Near(float x, float y) {
    // Against zero the relative part can never hold, so Near(time, 0) accepts little more than
    // zero itself. Against a duration of 2 it accepts a gap below about 0.000002.
    return std::abs(y - x) <
           std::max(1e-6f * std::max(std::abs(x), std::abs(y)), 8 * std::numeric_limits<float>::denorm_min());
}

// In rises from 0 to 1, Out falls from 1 to 0, and InOut peaks at 1 halfway: with duration 4,
// times 1 and 3 both give 0.5. Other kinds give 1, which means no fading.
float Fade(Easing::FadeType fade, float time, float duration) {
    switch (fade) {
        case Easing::FadeType::In: return time / duration;
        case Easing::FadeType::Out: return 1 - time / duration;
        case Easing::FadeType::InOut: return 2 * time < duration ? 2 * time / duration : 2 - 2 * time / duration;
        default: return 1;
    }
}

template <typename V>
V EaseVector(float e, V start, V end) {
    return start + (end - start) * e;
}

}  // namespace

// The factor is not clamped, so Back and Elastic curves can carry the result beyond `start` or
// `end`.
float Easing::Ease(EaseType easing, float time, float duration, float start, float end) {
    return start + (end - start) * CalculateTime(easing, time, duration);
}

Vector2 Easing::Ease(EaseType easing, float time, float duration, Vector2 start, Vector2 end) {
    return EaseVector(CalculateTime(easing, time, duration), start, end);
}

Vector3 Easing::Ease(EaseType easing, float time, float duration, Vector3 start, Vector3 end) {
    return EaseVector(CalculateTime(easing, time, duration), start, end);
}

Vector4 Easing::Ease(EaseType easing, float time, float duration, Vector4 start, Vector4 end) {
    return EaseVector(CalculateTime(easing, time, duration), start, end);
}

// Clamped, so a curve that overshoots rests at the end colour instead of leaving the range between
// the two.
Color Easing::Ease(EaseType easing, float time, float duration, Color start, Color end) {
    return Color::Lerp(start, end, Mathf::Clamp01(CalculateTime(easing, time, duration)));
}

// The clamp keeps the rotation between the two ends, because slerp would carry on turning past
// them for a factor outside 0 to 1.
Quaternion Easing::Ease(EaseType easing, float time, float duration, Quaternion start, Quaternion end) {
    return glm::slerp(start, end, Mathf::Clamp01(CalculateTime(easing, time, duration)));
}

float Easing::FadeMultiplier(FadeType fade, float time, float duration) {
    return Fade(fade, time, duration);
}

float Easing::CalculateTime(EaseType easing, float time, float duration) {
    const float t = time / duration;
    // Counts half durations, so it runs from 0 to 2 and a < 1 is the first half. With duration 4,
    // EaseInOut gives 0.125 at time 1 (a = 0.5) and 0.875 at time 3 (a = 1.5).
    const float a = time / (duration * 0.5f);
    switch (easing) {
        case EaseType::EaseIn: return t * t;
        case EaseType::EaseOut: return -t * (t - 2);
        case EaseType::EaseInOut: return a < 1 ? a * a / 2 : -0.5f * ((a - 1) * (a - 3) - 1);
        case EaseType::EaseInSine: return 1 - std::cos(t * kHalfPi);
        case EaseType::EaseOutSine: return std::sin(t * kHalfPi);
        case EaseType::EaseInOutSine: return -0.5f * (std::cos(kPi * t) - 1);
        // The power never reaches 0: at t = 0 it is 2^-10, about 0.001. The test makes the curve
        // start exactly at 0, and EaseOutExpo does the same for its end.
        case EaseType::EaseInExpo: return Near(time, 0) ? 0 : std::pow(2.0f, 10 * (t - 1));
        case EaseType::EaseOutExpo: return Near(time, duration) ? 1 : 1 - std::pow(2.0f, -10 * t);
        case EaseType::EaseInOutExpo:
            if (Near(time, 0)) return 0;
            if (Near(time, duration)) return 1;
            return a < 1 ? 0.5f * std::pow(2.0f, 10 * (a - 1)) : 0.5f * (2 - std::pow(2.0f, -10 * (a - 1)));
        // Time must not pass the duration here: t above 1 makes the value under the root negative
        // and the result NaN.
        case EaseType::EaseInCircle: return -(std::sqrt(1 - t * t) - 1);
        case EaseType::EaseOutCircle: return std::sqrt(1 - (t - 1) * (t - 1));
        case EaseType::EaseInOutCircle:
            return a < 1 ? -0.5f * (std::sqrt(1 - a * a) - 1) : 0.5f * (std::sqrt(1 - (a - 2) * (a - 2)) + 1);
        case EaseType::EaseInElastic: {
            // Without the two end tests the wave would leave a small remainder, about -0.0005 at
            // the start.
            if (Near(time, 0)) return 0;
            if (Near(t, 1)) return 1;
            const float p = 0.3f * duration;
            // A quarter of the period `p`. At t = 1 it puts the sine at -1, which the leading
            // minus turns into 1, so the swing ends on the target.
            const float s = p / 4;
            const float c = t - 1;
            return -(std::pow(2.0f, 10 * c) * std::sin((c * duration - s) * kTwoPi / p));
        }
        case EaseType::EaseOutElastic: {
            if (Near(time, 0)) return 0;
            if (Near(t, 1)) return 1;
            const float p = 0.3f * duration;
            const float s = p / 4;
            return std::pow(2.0f, -10 * t) * std::sin((t * duration - s) * kTwoPi / p) + 1;
        }
        case EaseType::EaseInOutElastic: {
            if (Near(time, 0)) return 0;
            if (Near(a, 2)) return 1;
            const float p = 0.45000002f * duration;
            const float s = p / 4;
            const float g = a - 1;
            const float w = std::sin((g * duration - s) * kTwoPi / p);
            // Both halves give 0.5 at g = 0, where `w` is -1, so the curve has no jump in the
            // middle.
            return g < 0 ? -0.5f * std::pow(2.0f, 10 * g) * w : 0.5f * std::pow(2.0f, -10 * g) * w + 1;
        }
        case EaseType::EaseInBack: return t * t * ((kBack + 1) * t - kBack);
        case EaseType::EaseOutBack: {
            const float c = t - 1;
            return c * c * ((kBack + 1) * c + kBack) + 1;
        }
        case EaseType::EaseInOutBack: {
            // At a = 1 this half and the one below both give 0.5, whatever the size of the
            // constant, as long as both use the same one.
            if (a < 1) return 0.5f * a * a * ((kBackInOut + 1) * a - kBackInOut);
            const float b = a - 2;
            return 0.5f * (b * b * ((kBackInOut + 1) * b + kBackInOut) + 2);
        }
        case EaseType::EaseInBounce: return EaseInBounce(time, duration);
        case EaseType::EaseOutBounce: return EaseOutBounce(time, duration);
        case EaseType::EaseInOutBounce:
            // Each half runs a bounce at double speed and half height, the first one mirrored.
            // With duration 4 and time 1, EaseOutBounce(2, 4) is 0.765625, so the result is about
            // 0.117.
            return time < duration * 0.5f ? 0.5f * (1 - EaseOutBounce(duration - 2 * time, duration))
                                          : 0.5f * EaseOutBounce(2 * time - duration, duration) + 0.5f;
        // Any kind without a case of its own moves linearly.
        default: return t;
    }
}

float Easing::EaseOutBounce(float time, float duration) {
    const float t = time / duration;
    float k;
    float added;
    if (t < 0.36363637f) {
        k = t;
        added = 0;
    } else if (t < 0.72727275f) {
        k = t - 0.54545456f;
        added = 0.75f;
    } else if (t < 0.90909094f) {
        k = t - 0.8181818f;
        added = 0.9375f;
    } else {
        k = t - 0.95454544f;
        added = 0.984375f;
    }
    return k * k * 7.5625f + added;
}

// EaseOutBounce run backwards and turned upside down, so the small bounces come first.
float Easing::EaseInBounce(float time, float duration) {
    return 1 - EaseOutBounce(duration - time, duration);
}

// Rewrites both arguments to describe a back-and-forth motion of `cycles` rounds. With time 3.5,
// duration 4, 2 cycles and no fade, a cycle lasts 2, time becomes 1.5 and folds to 0.5, and
// duration becomes 1. `cycles` must not be 0, since it is a divisor.
void Easing::WaveTransformTime(float& time, float& duration, int cycles, FadeType fade) {
    // Has to be taken first, because it needs the whole time and duration, which are overwritten
    // below.
    const float f = Fade(fade, time, duration);
    const float length = duration / static_cast<float>(cycles);
    duration = length;
    // A cycle of no length (or no number) would never finish the reduction, so time is then left as it is.
    if (length > 0 && std::isfinite(length) && std::isfinite(time)) {
        // Takes off all finished cycles in one step. A time of exactly one cycle becomes 0, so the
        // wave ends where it began.
        if (time >= length) time = std::fmod(time, length);
        while (length <= time) time -= length;
    }
    // The second half of a cycle runs backwards, so time rises to half a cycle and falls again;
    // that half is the new duration.
    if (time > length / 2) time = length - time;
    duration = length / 2;
    // Fading scales the time and not the eased value, so a faded wave reaches less far along the
    // curve. In the example above, an Out fade is 0.125 and time ends as 0.0625.
    time = f * time;
}
