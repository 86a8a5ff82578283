/*
 * Four independent components that each run from their own update. The spinner and the clock set
 * an angle worked out from a time, while the other two add a small step to the present state.
 */
#include "ui/widgets/spinning_widgets.h"

#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"

#include <algorithm>
#include <cmath>

void Spinner::OnUpdate() {
    // Flooring makes the spinner jump: at 0.3 s, 108 degrees become two steps, 90.
    const float steps = std::floor(static_cast<float>(Time::Elapsed()) * DEGREES_PER_SEC / 45);
    const float angle = std::fmod(steps * 45, 360.0f);
    Object().SetLocalRotation(EulerDegrees(0, 0, -angle));
}

void ClockHands::OnCreate() {
    _time = Random::Range(0.0f, 12.0f);
}

void ClockHands::OnUpdate() {
    const float time = _time + 2 * Time::Delta();
    // Wraps to the 12-hour dial: 12.5 becomes 0.5.
    _time = std::clamp(time - 12 * std::floor(time / 12), 0.0f, 12.0f);
    if (_minuteHand) _minuteHand->Object().SetLocalRotation(EulerDegrees(0, 0, 7.5f - _time * 360));
    if (_hourHand) _hourHand->Object().SetLocalRotation(EulerDegrees(0, 0, 7.5f - 30 * std::floor(_time)));
}

void UIRotateZ::OnUpdate() {
    const Quaternion step = glm::angleAxis(_speed * Time::Delta() * Mathf::kDegToRad, Vector3(0, 0, 1));
    Object().SetLocalRotation(Object().LocalRotation() * step);
}

void UIScrollUV::OnUpdate() {
    if (!_image) return;
    const Vector2 offset = _image->RepeatOffset();
    // Keeps the fraction, so the offset stays small however long it scrolls; -0.25 wraps to 0.75.
    auto wrap = [](float value) { return std::clamp(value - std::floor(value), 0.0f, 1.0f); };
    _image->SetRepeat(_image->RepeatScale(),
                      {wrap(offset.x + Time::Delta() * _uSpeed), wrap(offset.y + Time::Delta() * _vSpeed)});
}
