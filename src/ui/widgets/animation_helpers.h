#pragma once
// Helpers for objects with a keyframe animation, and a two-faced element.
//
// `AnimationOffsetter` starts its object's clip at a chosen or random point, so that copies side by side do not
// move in step. `DisableOnAnimationEnd` hides its object once its clip has stopped. `DoubleSided` shows a front or
// a back object by how far the element is turned about y: the front up to 90 degrees either way.
#include "platform/base/enum.h"
#include "platform/scene/component.h"

class ClipPlayer;

class AnimationOffsetter : public Component {
public:
    QUIBBO_NESTED_ENUM(eOffsetType, int, NORMALISED = 0, TIME = 1)

    bool _randomOffset = true;
    eOffsetType _offsetType = eOffsetType::NORMALISED;
    float _normOffset = 0;
    float _timeOffset = 0;

protected:
    void OnEnable() override;
};

class DisableOnAnimationEnd : public Component {
public:
    bool _enableAtStart = true;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    ClipPlayer* _anim = nullptr;
};

class DoubleSided : public Component {
public:
    SceneObject* _sceneObjectFront = nullptr;
    SceneObject* _sceneObjectBack = nullptr;

protected:
    void OnLateUpdate() override;
};
