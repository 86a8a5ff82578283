#include "ui/widgets/slow_spin_y.h"

#include "platform/scene/scene_object.h"

#include <cmath>

float SlowSpinY::StartAngle() const {
    // The angle about y, read from where the element faces (Euler angles fold it past 90 degrees).
    const Vector3 facing = Object().LocalRotation() * Vector3(0, 0, 1);
    return std::atan2(facing.x, facing.z) * Mathf::kRadToDeg;
}

void SlowSpinY::ApplyAngle(float angle) {
    Object().SetLocalRotation(glm::angleAxis(angle * Mathf::kDegToRad, Vector3(0, 1, 0)));
}
