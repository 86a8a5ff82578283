#pragma once
// Little turning things, each running by itself from its object's hooks.
//
// `Spinner`: a loading spinner, clockwise in 45-degree steps, eight steps a second. `ClockHands`: a clock whose
// hands run at two hours a second from a random hour, the hour hand jumping once an hour. `UIRotateZ`: a steady
// turn about the facing axis. `UIScrollUV`: a picture whose pattern scrolls on endlessly.
#include "platform/scene/component.h"

class Picture;
class RectTransform;

class Spinner : public Component {
public:
    static constexpr float DEGREES_PER_SEC = 360;

protected:
    void OnUpdate() override;
};

class ClockHands : public Component {
public:
    RectTransform* _minuteHand = nullptr;
    RectTransform* _hourHand = nullptr;
    float _pTime() const { return _time; }
    void _pTime(float hours) { _time = hours; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    float _time = 0;
};

class UIRotateZ : public Component {
public:
    float _speed = 90;

protected:
    void OnUpdate() override;
};

class UIScrollUV : public Component {
public:
    Picture* _image = nullptr;
    float _uSpeed = 0, _vSpeed = 0;

protected:
    void OnUpdate() override;
};
