#pragma once
// Small parts that the menu layers share: the band that holds a bar to the window's top or bottom edge across its
// whole width, and the notification pip on a button.
#include "platform/base/math.h"
#include "platform/scene/component.h"

class ProjectButton;

class MenuLayerBand : public Component {
public:
    float _height = 260;
    bool _top = false;

protected:
    void OnLateUpdate() override;
};

// A coral pip with a count, pinned to a point of the button; hidden until the count is above 0.
void AddPip(ProjectButton& button, Vector2 anchor, Vector2 offset);
