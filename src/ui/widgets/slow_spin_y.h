#pragma once
// `SlowSpin` about the y axis: turns its object about y and slows it evenly to rest exactly on a target angle
// after at least a given time (the online game-info popup's coin).
#include "platform/scene/component.h"

class SlowSpinY : public Component {
public:
    void BeginSlowDown(float targetAngle, float initialSpeed, float minSlowDownTime);
    void Initialise();

    bool _pIsSlowingDown() const { return _isSlowingDown; }
    bool _pIsTappable() const { return _isTappable; }
    float _pAngle() const { return _angle; }

protected:
    void OnUpdate() override;

private:
    float _initialAngle = 0;
    float _initialSpeed = 0;
    float _acceleration = 0;
    float _slowDownTime = 0;
    float _timer = 0;
    float _angle = 0;
    bool _isSlowingDown = false;
    bool _isTappable = false;
};
