#pragma once
// The pieces of the prize wheel that the spin screen makes for each segment, and the lights round its rim.
#include "platform/base/enum.h"
#include "platform/scene/component.h"

class Label;
class Picture;

// One coloured slice of the wheel.
class DailySpinSegment : public Component {
public:
    Picture* _imgSegment = nullptr;
};

// A segment's prize: its picture and, when more than one, its count.
class DailySpinReward : public Component {
public:
    Picture* _imgReward = nullptr;
    Label* _txtReward = nullptr;
};

// A bulb on the rim: dim, lit, or flashing and fading back down.
class DailySpinLight : public Component {
public:
    QUIBBO_NESTED_ENUM(eState, int, OFF = 0, ON = 1, PULSE = 2)

    void SetState(eState state);
    eState _pState() const { return _state; }
    float _pAlpha() const { return _alpha; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    eState _state = eState::OFF;
    float _alpha = 0.3f;
    Picture* _image = nullptr;
};
