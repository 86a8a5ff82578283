#pragma once
// Keeps an element no taller than its parent's height less a band at the parent's top and foot, and as tall as it
// was built where there is room: a tall popup's panel in a low window gives up height to stand clear of the bars at
// the window's top and foot, and its parts anchored to its top and its foot close up over whatever stretches
// between them (a list's tray). It runs every frame, so a resized window shows at the next layout.
//
//     auto& fit = panel.Object().AddComponent<HeightWithinParent>();
//     fit._clear = 300;
//     fit._least = 1600;
#include "platform/scene/component.h"

class HeightWithinParent : public Component {
public:
    // How far the element keeps from its parent's top and from its foot, and the least height it takes whatever the
    // room.
    float _clear = 0;
    float _least = 0;

    // Sets the height now.
    void Fit();

protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    float _built = -1;  // the height it was built at, taken when first fitted
};
