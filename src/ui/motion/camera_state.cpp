/*
 * Moves camera settings about as plain values: a state is copied out of a camera, mixed, and
 * copied back. `CameraBlend` holds a start, a target and the current mix; an update advances its
 * clock, eases that to a weight and writes the mix to the camera. Picking on a plane is separate
 * and keeps no state.
 */
#include "ui/motion/camera_state.h"

#include "platform/scene/scene_object.h"
#include "ui/motion/camera.h"

#include <algorithm>
#include <cmath>

void CameraState::CopyFrom(const Camera& camera) {
    _position = camera.Object().Position();
    _rotation = camera.Object().Rotation();
    _nearClip = camera._nearClip;
    _farClip = camera._farClip;
    _fieldOfView = camera._fieldOfView;
}

void CameraState::CopyTo(Camera& camera) const {
    camera.Object().SetPosition(_position);
    camera.Object().SetRotation(_rotation);
    camera._nearClip = _nearClip;
    camera._farClip = _farClip;
    camera._fieldOfView = _fieldOfView;
}

// Each field is computed only from the same field of the two inputs, so this state may itself be
// `start` or `end`.
void CameraState::Lerp(const CameraState& start, const CameraState& end, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    _position = glm::mix(start._position, end._position, t);
    _nearClip = start._nearClip + (end._nearClip - start._nearClip) * t;
    _farClip = start._farClip + (end._farClip - start._farClip) * t;
    _fieldOfView = start._fieldOfView + (end._fieldOfView - start._fieldOfView) * t;
    _rotation = glm::slerp(start._rotation, end._rotation, t);
}

CameraBlend::CameraBlend(Camera& blendCamera, const CameraState& start, const CameraState& target, float duration,
                         Easing::EaseType easeType, std::function<void()> onComplete)
    : _blendCamera(&blendCamera),
      _duration(duration),
      _easeType(easeType),
      _onComplete(std::move(onComplete)),
      _startState(start),
      _targetState(target),
      _blendState(start) {
    // The camera takes the start state at once, before the first update.
    _blendState.CopyTo(blendCamera);
}

void CameraBlend::Update(float dt) {
    _clock = std::min(_clock + dt, _duration);
    const float t = Easing::Ease(_easeType, _clock, _duration, 0, 1);
    _blendState.Lerp(_startState, _targetState, t);
    if (Camera* camera = _blendCamera.Get()) _blendState.CopyTo(*camera);
    // The clock stays at the duration, so a further update would call back again; the owner stops
    // updating after the first call.
    if (_clock >= _duration && _onComplete) _onComplete();
}

void CameraBlend::Update(const Camera& targetCamera, float dt) {
    _targetState.CopyFrom(targetCamera);
    Update(dt);
}

bool CameraUtils::ViewToWorldPositionOnPlane(const Camera* camera, Vector2 viewPos, const Plane& plane,
                                             Vector3& worldPos) {
    worldPos = Vector3(0);
    if (!camera) return false;
    const Extensions::Ray ray = camera->ViewportPointToRay(viewPos);
    const float facing = glm::dot(plane.normal, ray.direction);
    if (std::abs(facing) < 1e-6f) return false;
    // The plane holds the points where dot(normal, p) + distance is 0. With normal (0, 1, 0),
    // plane distance 0, origin height 10 and direction y -0.5, the ray meets it at 20; a negative
    // result lies behind the ray's origin.
    const float distance = -(glm::dot(plane.normal, ray.origin) + plane.distance) / facing;
    if (distance < 0) return false;
    worldPos = ray.origin + ray.direction * distance;
    return true;
}
