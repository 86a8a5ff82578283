/*
 * Advances a phase by the frame time and turns it into a scale through a sine. The result
 * multiplies the scale saved at creation, not the current one, so the pulse does not build up.
 */
#include "ui/widgets/scale_pulse.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

#include <cmath>

void ScalePulse::OnCreate() {
    _baseScale = Object().LocalScale();
}

void ScalePulse::OnEnable() {
    _currentPhase = _phase;
}

void ScalePulse::OnUpdate() {
    constexpr float kTau = 2 * Mathf::kPi;
    _currentPhase = std::fmod(_currentPhase + static_cast<float>(Time::Delta()) * _frequency * kTau, kTau);
    const float p = _currentPhase;
    const float f = _scaleFactor;
    // The rising half of a sine, so that outwards and inwards both start at rest.
    const float rise = (std::sin(p - Mathf::kPi / 2) + 1) / 2;
    float s = 0;
    // At p = pi and f = 0.1, `rise` is 1: outwards gives 1.1, inwards 0.9 and both 1.
    switch (_scaleDirection) {
        case eScaleDirection::OUTWARDS: s = f * rise; break;
        case eScaleDirection::INWARDS: s = -f * rise; break;
        case eScaleDirection::BOTH: s = f * std::sin(p); break;
    }
    Object().SetLocalScale(_baseScale * (1 + s));
}
