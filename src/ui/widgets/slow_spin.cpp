/*
 * Solves an even slow-down once, in `BeginSlowDown`, and then works out each angle from the time
 * elapsed, so frame steps add no error to the end angle. `StartAngle` and `ApplyAngle` are the
 * points where a subclass picks another axis.
 */
#include "ui/widgets/slow_spin.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

void SlowSpin::BeginSlowDown(float targetAngle, float initialSpeed, float minSlowDownTime) {
    if (initialSpeed == 0) return;
    _initialAngle = StartAngle();
    _initialSpeed = initialSpeed;
    const float direction = initialSpeed >= 0 ? 1.0f : -1.0f;
    // The mean speed is half the first, so time = 2 * distance / speed. From 0 to 90 at 540 with
    // at least 4 s, the direct way takes 0.33 s; three added turns make it 1170 degrees in 4.33 s.
    float time = 2 * (targetAngle - _initialAngle) / initialSpeed;
    for (int turns = 1; time < minSlowDownTime && turns < 10000; ++turns)
        time = 2 * (targetAngle - _initialAngle + direction * 360.0f * static_cast<float>(turns)) / initialSpeed;
    _slowDownTime = time;
    _timer = 0;
    _acceleration = -initialSpeed / time;
    _isSlowingDown = true;
    _isTappable = true;
}

void SlowSpin::Initialise() {
    _initialAngle = _initialSpeed = _acceleration = _slowDownTime = _timer = 0;
    _isSlowingDown = _isTappable = false;
}

float SlowSpin::StartAngle() const {
    // The angle the transform reports, within one turn: the wheel may have been turned by something else.
    return ToEulerDegrees(Object().LocalRotation()).z;
}

void SlowSpin::ApplyAngle(float angle) {
    // Only the angle about z turns; a tilt about x or y stays.
    Vector3 degrees = ToEulerDegrees(Object().LocalRotation());
    degrees.z = angle;
    Object().SetLocalRotation(EulerDegrees(degrees));
}

void SlowSpin::SetAngle(float angle) {
    _angle = angle;
    ApplyAngle(angle);
}

void SlowSpin::OnUpdate() {
    if (!_isSlowingDown) return;
    _timer += static_cast<float>(Time::Delta());
    if (_timer >= _slowDownTime - 1) _isTappable = false;
    if (_timer >= _slowDownTime) {
        // Past this time the formula would turn the object back; held here, it gives the target.
        _timer = _slowDownTime;
        _isSlowingDown = false;
    }
    SetAngle(_initialAngle + _initialSpeed * _timer + 0.5f * _acceleration * _timer * _timer);
}
