#pragma once
// Turns its object about z and slows it down evenly, so that it comes to rest exactly on a target angle after at
// least a given time, adding whole turns in the direction of travel until the turn lasts long enough. The prize
// wheel spins with it.
//
//     spin.BeginSlowDown(finishAngle + 5, 540, 4);    // 540 degrees a second at first, at least 4 s
//     if (spin._pIsTappable()) ...                      // until 1 s before the end
#include "platform/scene/component.h"

class SlowSpin : public Component {
public:
    void BeginSlowDown(float targetAngle, float initialSpeed, float minSlowDownTime);
    // Stops a slow-down and forgets it; the angle stays.
    void Initialise();

    bool _pIsSlowingDown() const { return _isSlowingDown; }
    bool _pIsTappable() const { return _isTappable; }
    // Degrees, not reduced to a turn.
    float _pAngle() const { return _angle; }
    // Sets the angle at rest, as after a reset of the wheel.
    void SetAngle(float angle);

protected:
    void OnUpdate() override;
    // Where a slow-down starts from, and how an angle turns the object: about z here.
    virtual float StartAngle() const;
    virtual void ApplyAngle(float angle);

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
