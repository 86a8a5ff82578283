#include "ui/widgets/slow_spin_y.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

#include <cmath>

void SlowSpinY::BeginSlowDown(float targetAngle, float initialSpeed, float minSlowDownTime) {
    if (initialSpeed == 0) return;
    // The angle about y, read from where the element faces (Euler angles fold it past 90 degrees).
    const Vector3 facing = Object().LocalRotation() * Vector3(0, 0, 1);
    _initialAngle = std::atan2(facing.x, facing.z) * Mathf::kRadToDeg;
    _initialSpeed = initialSpeed;
    const float direction = initialSpeed >= 0 ? 1.0f : -1.0f;
    float time = 2 * (targetAngle - _initialAngle) / initialSpeed;
    for (int turns = 1; time < minSlowDownTime && turns < 10000; ++turns)
        time = 2 * (targetAngle - _initialAngle + direction * 360.0f * static_cast<float>(turns)) / initialSpeed;
    _slowDownTime = time;
    _timer = 0;
    _acceleration = -initialSpeed / time;
    _isSlowingDown = true;
    _isTappable = true;
}

void SlowSpinY::Initialise() {
    _initialAngle = _initialSpeed = _acceleration = _slowDownTime = _timer = 0;
    _isSlowingDown = _isTappable = false;
}

void SlowSpinY::OnUpdate() {
    if (!_isSlowingDown) return;
    _timer += Time::Delta();
    if (_timer >= _slowDownTime - 1) _isTappable = false;
    if (_timer >= _slowDownTime) {
        _timer = _slowDownTime;
        _isSlowingDown = false;
    }
    _angle = _initialAngle + _initialSpeed * _timer + 0.5f * _acceleration * _timer * _timer;
    Object().SetLocalRotation(glm::angleAxis(_angle * Mathf::kDegToRad, Vector3(0, 1, 0)));
}
