#pragma once
// Keeps an element no taller than its parent's height less a band at the parent's top and foot, and as tall as it
// was built where there is room: a tall popup's panel in a low window gives up height to stand clear of the bars at
// the window's top and foot, and its parts anchored to its top and its foot close up over whatever stretches
// between them (a list's tray); a part laid out in a column gives up the same height itself. It runs every frame,
// so a resized window shows at the next layout.
//
//     auto& fit = panel.Object().AddComponent<HeightWithinParent>();
//     fit._clear = 300;
//     fit._least = 1600;
//     fit._giving = &tray.Rect();
#include "platform/scene/component.h"

class RectTransform;

class HeightWithinParent : public Component {
public:
    // How far the element keeps from its parent's top and from its foot, and the least height it takes whatever the
    // room.
    float _clear = 0;
    float _least = 0;
    // A part of fixed height inside the element that is that much shorter while the element is, or none.
    RectTransform* _giving = nullptr;

    // Sets the height now.
    void Fit();

protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    // The heights it and the giving part were built at, taken when first fitted.
    float _built = -1;
    float _givingBuilt = 0;
};
