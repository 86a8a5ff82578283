/*
 * Key state becomes axis values, which the d-pad compares with a threshold once per update, and
 * button state becomes a progress between 0 and 1 that picks a point on a curve. The d-pad keeps
 * the previous frame's directions beside the current ones, so its getters and events both work
 * from that pair. The on-screen button passes its held state and the frame time to its core, which
 * does the timing.
 */
#include "ui/input/analog_input.h"

#include "platform/input/input.h"
#include "platform/scene/time.h"

#include <algorithm>

float InputAxes::Value(const std::string& axis) {
    auto held = [](const char* a, const char* b) { return Input::IsKeyDown(a) || Input::IsKeyDown(b); };
    if (axis == "Horizontal") return (held("Right", "D") ? 1.0f : 0.0f) - (held("Left", "A") ? 1.0f : 0.0f);
    if (axis == "Vertical") return (held("Up", "W") ? 1.0f : 0.0f) - (held("Down", "S") ? 1.0f : 0.0f);
    return 0;
}

AnalogDpad::AnalogDpad(std::string horzAxis, std::string vertAxis, float pressValueThreshold)
    : _horzAxis(std::move(horzAxis)), _vertAxis(std::move(vertAxis)), _pressValueThreshold(pressValueThreshold) {}

void AnalogDpad::OnUpdate() {
    // Must run before the new directions are worked out, or no change could be seen.
    _wasUp = _up, _wasDown = _down, _wasLeft = _left, _wasRight = _right;
    const float h = InputAxes::Value(_horzAxis);
    const float v = InputAxes::Value(_vertAxis);
    _down = v <= -_pressValueThreshold;
    _left = h <= -_pressValueThreshold;
    _up = v >= _pressValueThreshold;
    _right = h >= _pressValueThreshold;
    auto tell = [](bool now, bool was, Event<>& pressed, Event<>& released) {
        if (now && !was) pressed.Raise();
        if (was && !now) released.Raise();
    };
    // Raised after the four directions are updated, so a listener reads this frame's complete
    // state.
    tell(_up, _wasUp, _pOnJustPressedUp, _pOnJustReleasedUp);
    tell(_down, _wasDown, _pOnJustPressedDown, _pOnJustReleasedDown);
    tell(_left, _wasLeft, _pOnJustPressedLeft, _pOnJustReleasedLeft);
    tell(_right, _wasRight, _pOnJustPressedRight, _pOnJustReleasedRight);
}

void AnalogButtonCore::Update(bool buttonDown, float dt) {
    _buttonDown = buttonDown;
    // With a down time of 0.2, a frame of 0.05 adds 0.25 to the progress; a time of zero or less
    // jumps to the end.
    if (buttonDown)
        _currTime = _params._downTime <= 0 ? 1 : std::min(1.0f, _currTime + dt / _params._downTime);
    else
        _currTime = _params._upTime <= 0 ? 0 : std::max(0.0f, _currTime - dt / _params._upTime);
}

float AnalogButtonCore::_pValue() const {
    const Curve& curve = _buttonDown ? _params._downCurve : _params._upCurve;
    return curve.Evaluate(_currTime);
}

void AnalogButton::OnStart() {
    // The core takes a copy, so later changes to _params do not reach it.
    _core.SetParams(_params);
}

void AnalogButton::OnPressed() {
    _buttonDown = true;
    // Zero time switches the curve at once but moves the progress only when the matching time is
    // zero or less.
    _core.Update(true, 0);
}

void AnalogButton::OnReleased() {
    _buttonDown = false;
    _core.Update(false, 0);
}

void AnalogButton::OnUpdate() {
    // When both buttons are held, neither snaps back.
    if (_oppositeButton && _oppositeButton->_buttonDown && !_buttonDown) _core.SetFullyUp();
    _core.Update(_buttonDown, Time::Delta());
}
