#pragma once
// A camera's state as a value (place, turn, clip distances, field of view), a blend that eases a camera from one
// state to another, and picking the world point under a point of the view.
//
//     CameraBlend blend(camera, CameraState(camera), closeUp, 1.5f, Easing::EaseType::EaseInOut, [] { ... });
//     blend.Update(Time::Delta());     // once a frame, until it has called back
#include "core/maths/easing.h"
#include "core/maths/shapes.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"

#include <functional>

class Camera;

class CameraState {
public:
    CameraState() = default;
    explicit CameraState(const Camera& camera) { CopyFrom(camera); }

    void CopyFrom(const Camera& camera);
    void CopyFrom(const CameraState& state) { *this = state; }
    void CopyTo(Camera& camera) const;
    // This state becomes the mix of two, t held within [0, 1]; the turn is interpolated on the sphere.
    void Lerp(const CameraState& start, const CameraState& end, float t);

    Vector3 _pPosition() const { return _position; }
    void _pPosition(Vector3 position) { _position = position; }
    Quaternion _pRotation() const { return _rotation; }
    void _pRotation(Quaternion rotation) { _rotation = rotation; }
    float _pNearClip() const { return _nearClip; }
    void _pNearClip(float near) { _nearClip = near; }
    float _pFarClip() const { return _farClip; }
    void _pFarClip(float far) { _farClip = far; }
    float _pFieldOfView() const { return _fieldOfView; }
    void _pFieldOfView(float degrees) { _fieldOfView = degrees; }

private:
    Vector3 _position{0, 0, 0};
    Quaternion _rotation{1, 0, 0, 0};
    float _nearClip = 0.3f;
    float _farClip = 1000;
    float _fieldOfView = 60;
};

class CameraBlend {
public:
    CameraBlend(Camera& blendCamera, const CameraState& start, const CameraState& target, float duration,
                Easing::EaseType easeType, std::function<void()> onComplete = {});

    void Update(float dt);
    // Reads the target again from a live camera first.
    void Update(const Camera& targetCamera, float dt);
    const CameraState& _pBlendState() const { return _blendState; }

private:
    Ref<Camera> _blendCamera;
    float _duration;
    Easing::EaseType _easeType;
    std::function<void()> _onComplete;
    CameraState _startState, _targetState, _blendState;
    float _clock = 0;
};

namespace CameraUtils {

// Where the camera's ray through a point of the view (0 to 1 across) meets the plane; false and the origin when
// it does not, or with no camera.
bool ViewToWorldPositionOnPlane(const Camera* camera, Vector2 viewPos, const Plane& plane, Vector3& worldPos);

}  // namespace CameraUtils
