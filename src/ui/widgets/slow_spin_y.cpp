#include "ui/widgets/slow_spin_y.h"

#include "platform/scene/scene_object.h"

float SlowSpinY::StartAngle() const {
    return ToEulerDegrees(Object().LocalRotation()).y;
}

void SlowSpinY::ApplyAngle(float angle) {
    // Only the angle about y turns; a tilt about x or z stays.
    Vector3 degrees = ToEulerDegrees(Object().LocalRotation());
    degrees.y = angle;
    Object().SetLocalRotation(EulerDegrees(degrees));
}
