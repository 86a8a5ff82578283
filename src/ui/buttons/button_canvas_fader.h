#pragma once
// Dims a button's opacity group while the button is not interactable, at once or over `_time` seconds.
#include "platform/scene/component.h"

class Button;
class CanvasGroup;

class ButtonCanvasFader : public Component {
public:
    float _disabledAlpha = 0.5f;
    float _time = 0;

    // Finds the button and the group on the object, adding the group when there is none. The button calls it.
    void Initialise();
    void DisableInstant();
    void EnableInstant();

protected:
    void OnUpdate() override;

private:
    Ref<Button> _btnParent;
    Ref<CanvasGroup> _canvasGroup;
};
