/*
 * Brings an object towards its target one step at a time. The update hooks choose from
 * `_updateType` when `Smooth` runs; it reads both poses, passes six values through `SmoothLinear`
 * or `SmoothAngular`, and writes the results back. In manual mode neither hook acts, so the owner
 * must call `Smooth`.
 */
#include "ui/motion/smoothed_transform.h"

#include "core/maths/math_helper.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

#include <cmath>

namespace {

// The scene steps physics at 50 Hz; a fixed update runs as many such steps as the frame covered.
constexpr double kFixedStep = 0.02;

}  // namespace

float SmoothedTransform::SmoothLinear(float current, float target, const SmoothingSpec& spec, float dt) {
    switch (spec._type) {
        case ESmoothingType::IGNORE: return current;
        case ESmoothingType::NO_SMOOTH: return target;
        // This takes no account of `dt`, so the speed depends on the step rate: from 10 to 0 with
        // 0.25, one step gives 7.5.
        case ESmoothingType::EXP: return current - (current - target) * spec._param;
        case ESmoothingType::LAMBDA: return MathHelper::LambdaApproach(current, target, spec._param, dt);
    }
    return current;
}

float SmoothedTransform::SmoothAngular(float current, float target, const SmoothingSpec& spec, float dt) {
    float d = current - target;
    while (d > 180) d -= 360;
    while (d < -180) d += 360;
    // The wrapped difference is smoothed towards 0 and the target added back. From 350 to 10, d
    // goes from 340 to -20; an EXP step of 0.5 makes it -10, and the result is 0.
    return SmoothLinear(d, 0, spec, dt) + target;
}

void SmoothedTransform::OnUpdate() {
    if (_updateType == EUpdateType::UPDATE) return Smooth(Time::Delta());
    if (_updateType != EUpdateType::FIXED_UPDATE) return;
    // Time left over carries to the next frame: 0.05 s runs two steps and keeps 0.01.
    for (_fixedClock += Time::Delta(); _fixedClock >= kFixedStep; _fixedClock -= kFixedStep)
        Smooth(static_cast<float>(kFixedStep));
}

void SmoothedTransform::OnLateUpdate() {
    if (_updateType == EUpdateType::LATE_UPDATE) Smooth(Time::Delta());
}

void SmoothedTransform::Smooth(float dt) {
    SceneObject* target = _targetTransform.Get();
    if (!target) return;
    const Vector3 at = Object().Position(), goal = target->Position();
    const Vector3 position{SmoothLinear(at.x, goal.x, _positionX, dt), SmoothLinear(at.y, goal.y, _positionY, dt),
                           SmoothLinear(at.z, goal.z, _positionZ, dt)};
    const Vector3 turned = ToEulerDegrees(Object().Rotation()), aim = ToEulerDegrees(target->Rotation());
    const Vector3 angles{SmoothAngular(turned.x, aim.x, _rotationX, dt), SmoothAngular(turned.y, aim.y, _rotationY, dt),
                         SmoothAngular(turned.z, aim.z, _rotationZ, dt)};
    Object().SetPosition(position);
    Object().SetRotation(EulerDegrees(angles));
}
