#pragma once
// What directional-pad navigation asks of a screen and of the elements on it: how many elements it has, which
// takes the focus first, how deep it lies and whether it blocks what lies below.
#include "platform/base/math.h"

#include <string>

namespace DpadUI {

class IElement;

class IScreen {
public:
    virtual ~IScreen() = default;
    virtual int _pElementCount() const = 0;
    virtual IElement* GetElement(int index) = 0;
    virtual IElement* _pInitialFocusElement() = 0;
    virtual int _pDepth() const = 0;
    virtual bool _pIsBlocking() const = 0;
    virtual bool _pIsScrollingHorizontal() const = 0;
    virtual bool _pIsScrollingVertical() const = 0;
    // False when nothing of the screen blocks; `depth` is then -1.
    virtual bool GetBlockingElementDepth(int& depth) const = 0;
    virtual void OnElementGainedFocus(IElement& element) = 0;
    virtual void OnElementLostFocus(IElement& element) = 0;
};

class IElement {
public:
    virtual ~IElement() = default;
    virtual IScreen* _pScreen() const = 0;
    virtual Rect _pRect() const = 0;
    virtual int _pDepth() const = 0;
    virtual bool _pIsVisible() const = 0;
    virtual void RefreshRect() = 0;
    virtual void OnGainedFocus() = 0;
    virtual void OnLostFocus() = 0;
};

}  // namespace DpadUI
