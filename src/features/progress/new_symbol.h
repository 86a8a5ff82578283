#pragma once
// A newly earned symbol: it pops up, hangs a moment, then flies to the chapter's stickers button, which pulses as it
// lands. The new-symbols popup shows a page of them.
#include "platform/base/math.h"
#include "platform/scene/component.h"

#include <string>

class CanvasGroup;
class Picture;
class RectTransform;

class NewSymbol : public Component {
public:
    void SetImage(const std::string& symbol, const std::string& outline);
    // After `delay` seconds it pops up; two seconds later it flies to `destPos`, a point in window pixels.
    void StartAnimation(float delay, Vector2 destPos);
    RectTransform* _pRectSymbol() const { return _rectSymbol; }

    // Set by the layout.
    Picture* _imgSymbol = nullptr;
    Picture* _imgOutline = nullptr;
    RectTransform* _rectSymbol = nullptr;
    CanvasGroup* _fadeGroup = nullptr;
};
