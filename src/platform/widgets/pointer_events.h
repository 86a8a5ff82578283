#pragma once
// The pointer's events, as user-interface components receive them. A component takes an event by implementing
// its interface. An event goes to the first object, from the one hit up through its parents, that takes it, so a
// button's label passes its press to the button:
//
//     class Button : public Component, public IPointerDownHandler, public IPointerClickHandler { ... };
//
// Click: a press and a release on the same taker, without a drag in between. Drag: a press that moves further than
// the drag threshold goes to the first object above the pressed one that takes drags (a scroll view), and is then
// no longer a click. Exit: the pointer left the object it pressed, or the press was taken over by a drag.
#include "platform/base/math.h"
#include "platform/base/ref.h"

class SceneObject;

struct PointerEvent {
    int pointer = 0;
    Vector2 position;          // canvas units
    Vector2 pressPosition;     // where the press began
    Vector2 delta;             // since the last event of this pointer
    float scroll = 0;          // wheel steps, for scroll events
    Ref<SceneObject> pressed;  // the object that took the press
    bool dragging = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& event) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& event) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEvent& event) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& event) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEvent& event) = 0;
};
