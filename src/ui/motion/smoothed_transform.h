#pragma once
// Makes an object follow another's world position and rotation, each axis by its own rule: left alone, taken at
// once, closed by a fixed fraction a step, or closed with a half-life in seconds. Angles turn the shorter way.
#include "platform/base/enum.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"

class SceneObject;

class SmoothedTransform : public Component {
public:
    QUIBBO_NESTED_ENUM(EUpdateType, int, UPDATE = 0, FIXED_UPDATE = 1, LATE_UPDATE = 2, MANUAL = 3)
    QUIBBO_NESTED_ENUM(ESmoothingType, int, IGNORE = 0, NO_SMOOTH = 1, EXP = 2, LAMBDA = 3)

    struct SmoothingSpec {
        ESmoothingType _type = ESmoothingType::NO_SMOOTH;
        float _param = 0;
    };

    EUpdateType _updateType = EUpdateType::UPDATE;
    SmoothingSpec _positionX, _positionY, _positionZ, _rotationX, _rotationY, _rotationZ;

    void SetTarget(SceneObject* target) { _targetTransform = target; }
    // One smoothing step of `dt` seconds; the update hooks call it, and a manual owner may.
    void Smooth(float dt);

    static float SmoothLinear(float current, float target, const SmoothingSpec& spec, float dt);
    static float SmoothAngular(float current, float target, const SmoothingSpec& spec, float dt);

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    Ref<SceneObject> _targetTransform;
    double _fixedClock = 0;
};
