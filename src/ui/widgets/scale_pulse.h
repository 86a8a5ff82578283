#pragma once
// An endless breathing of an object's scale about the scale it had when created: outwards (up to 1 + factor),
// inwards (down to 1 - factor) or both ways, at a given number of cycles a second.
#include "platform/base/enum.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

class ScalePulse : public Component {
public:
    QUIBBO_NESTED_ENUM(eScaleDirection, int, OUTWARDS = 0, INWARDS = 1, BOTH = 2)

    float _frequency = 1;  // cycles a second
    float _phase = 0;      // where a cycle starts when enabled, in radians
    eScaleDirection _scaleDirection = eScaleDirection::OUTWARDS;

    float _pScaleFactor() const { return _scaleFactor; }
    void _pScaleFactor(float factor) { _scaleFactor = factor; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    float _scaleFactor = 0.1f;
    float _currentPhase = 0;
    Vector3 _baseScale{1, 1, 1};
};
