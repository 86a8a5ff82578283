#pragma once
// Analog input for controllers and on-screen controls.
//
// `InputAxes` reads the named axes from the keys: "Horizontal" is Right or D against Left or A, "Vertical" Up or W
// against Down or S, each from -1 to 1. `AnalogDpad` turns two axes into four directions, each pressed, just
// pressed and just released, with an event for each change; its owner calls `OnUpdate` once a frame.
// `AnalogButton` is an on-screen button whose value rises along a press curve while it is held and falls along a
// release curve after; holding one of two opposite buttons snaps the other back.
#include "platform/animation/curve.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

#include <string>

namespace InputAxes {
float Value(const std::string& axis);
}  // namespace InputAxes

class AnalogDpad {
public:
    explicit AnalogDpad(std::string horzAxis = "Horizontal", std::string vertAxis = "Vertical",
                        float pressValueThreshold = 0.9f);
    void OnUpdate();

    bool _pIsPressedUp() const { return _up; }
    bool _pIsJustPressedUp() const { return _up && !_wasUp; }
    bool _pIsJustReleasedUp() const { return _wasUp && !_up; }
    bool _pIsPressedDown() const { return _down; }
    bool _pIsJustPressedDown() const { return _down && !_wasDown; }
    bool _pIsJustReleasedDown() const { return _wasDown && !_down; }
    bool _pIsPressedLeft() const { return _left; }
    bool _pIsJustPressedLeft() const { return _left && !_wasLeft; }
    bool _pIsJustReleasedLeft() const { return _wasLeft && !_left; }
    bool _pIsPressedRight() const { return _right; }
    bool _pIsJustPressedRight() const { return _right && !_wasRight; }
    bool _pIsJustReleasedRight() const { return _wasRight && !_right; }

    Event<> _pOnJustPressedUp, _pOnJustReleasedUp, _pOnJustPressedDown, _pOnJustReleasedDown;
    Event<> _pOnJustPressedLeft, _pOnJustReleasedLeft, _pOnJustPressedRight, _pOnJustReleasedRight;

private:
    std::string _horzAxis, _vertAxis;
    float _pressValueThreshold;
    bool _up = false, _down = false, _left = false, _right = false;
    bool _wasUp = false, _wasDown = false, _wasLeft = false, _wasRight = false;
};

struct AnalogButtonParams {
    float _downTime = 0.2f;
    Curve _downCurve;
    float _upTime = 0.2f;
    Curve _upCurve;
};

class AnalogButtonCore {
public:
    void Update(bool buttonDown, float dt);
    void SetParams(const AnalogButtonParams& params) { _params = params; }
    void SetFullyUp() {
        _buttonDown = false;
        _currTime = 0;
    }
    float _pValue() const;
    bool _pButtonDown() const { return _buttonDown; }
    float _pProgress() const { return _currTime; }

private:
    AnalogButtonParams _params;
    bool _buttonDown = false;
    float _currTime = 0;
};

class AnalogButton : public Component {
public:
    AnalogButtonParams _params;
    AnalogButton* _oppositeButton = nullptr;

    void OnPressed();
    void OnReleased();
    float _pValue() const { return _core._pValue(); }
    bool _pButtonDown() const { return _buttonDown; }
    const AnalogButtonCore& _pCore() const { return _core; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    AnalogButtonCore _core;
    bool _buttonDown = false;
};
