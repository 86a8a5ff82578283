#pragma once
// Keeps a background picture covering the whole window at its own proportions: it grows until both sides reach
// the window's edges and is cut off beyond them, whatever the window's shape.
#include "platform/scene/component.h"

class CoverWindow : public Component {
public:
    // How much bigger than the window the picture is drawn: room for a zoom or a drift.
    float _overscan = 1;

protected:
    // Covers at once as well, so that the first frame that shows the picture draws it at its size.
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    void Cover();
};
