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
    // Which height of the picture, as a share of its height from its top, stands at the window's middle when the
    // window cuts off its top and foot: a half keeps its middle; more shows more of its foot. It never leaves a gap.
    float _focusY = 0.5f;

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
