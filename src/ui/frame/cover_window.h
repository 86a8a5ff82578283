#pragma once
// Keeps a background picture covering the whole window at its own proportions: it grows until both sides reach
// the window's edges and is cut off beyond them, whatever the window's shape.
#include "platform/base/math.h"
#include "platform/scene/component.h"

#include <optional>

class CoverWindow : public Component {
public:
    // How much bigger than the window the picture is drawn: room for a zoom or a drift.
    float _overscan = 1;

    // Has the picture read ahead at the size that covers the window now, for a screen that is about to show.
    void PrepareCover() const;

protected:
    // Covers at once as well, so that the first frame that shows the picture draws it at its size.
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    void Cover();
    // The picture's size that covers the window, or none without a picture or a window.
    std::optional<Vector2> CoverSize() const;
};
