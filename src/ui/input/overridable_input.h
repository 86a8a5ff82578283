#pragma once
// The touches the user interface sees, which code may replace for a moment; and pressing a button from code.
//
// `OverridableInput` answers the touch count and each touch from its overrides while they are set, else from the
// platform, and feeds what the overrides say to the interface's pointer as if a finger had done it.
// `OverridableInputModule` puts one on its object. `SimulateButtonPress::SimulateButtonPressAttempt` taps a
// button through that path, a finger down on it in one frame and up in the next, so blockers and hit tests apply
// as to a player's finger; `SimulateButtonPressSuccess` raises its click at once.
#include "platform/input/input.h"
#include "platform/scene/component.h"

#include <functional>

class Button;

class OverridableInput : public Component {
public:
    static OverridableInput* _pInstance();

    std::function<int()> _pGetTouchCountOverride;
    std::function<Touch(int)> _pGetTouchOverride;

    int TouchCount() const;
    Touch GetTouch(int index) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
};

class OverridableInputModule : public Component {
protected:
    void OnCreate() override;
};

namespace SimulateButtonPress {
void SimulateButtonPressSuccess(Button& button);
void SimulateButtonPressAttempt(Button& button);
}  // namespace SimulateButtonPress
