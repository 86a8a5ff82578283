#pragma once
// Small parts that the menu layers share: the band that holds a bar to the window's top or bottom edge across its
// whole width, the notification pip on a button, and where the back button stands, for what must stand clear of it.
#include "platform/base/math.h"
#include "platform/scene/component.h"

class ProjectButton;

// The back button of the screens below home: its top-left corner this far from the layout's top-left corner, and
// lower by `kLowerInLandscape` on the landscape screens whose info strip needs the corner.
struct BackButtonPlace {
    static constexpr float kLeft = 50;
    static constexpr float kTop = 300;
    static constexpr float kSize = 170;
    static constexpr float kLowerInLandscape = 320;
};

class MenuLayerBand : public Component {
public:
    float _height = 260;
    bool _top = false;

protected:
    void OnLateUpdate() override;
};

// A coral pip with a count, pinned to a point of the button; hidden until the count is above 0.
void AddPip(ProjectButton& button, Vector2 anchor, Vector2 offset);
