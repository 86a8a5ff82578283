#pragma once
// Turns the frame's pointer input into user-interface events: it hit-tests each pointer event against the canvases
// (as of the last layout) and sends down, up, click, enter, exit and drag to the objects that take them. The whole
// system can be switched off, as a transition does while it covers the screen.
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/widgets/pointer_events.h"

#include <map>

class SceneObject;
class UiSystem;

class EventSystem {
public:
    explicit EventSystem(UiSystem& ui);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The input dispatcher of the user interface now, or none; the latest made while several exist.
    static EventSystem* Current();

    // Reads every pointer event waiting in `Input` and the wheel, and dispatches them.
    void Process();

    bool Enabled() const { return _enabled; }
    // Switching off cancels every press in progress.
    void SetEnabled(bool enabled);
    // How far (canvas units) a press must move to become a drag.
    void SetDragThreshold(float units) { _dragThreshold = units; }

    // The object, up from the one hit at a world point, that would take a press there; none when nothing would.
    SceneObject* PressTargetAt(Vector2 world) const;

private:
    struct Press {
        PointerEvent event;
        Ref<SceneObject> hit;  // what the pointer is over now
        Ref<SceneObject> clickTaker;
        Ref<SceneObject> dragTaker;
        bool moved = false;
    };
    void Down(int pointer, Vector2 world);
    void Move(int pointer, Vector2 world);
    void Up(int pointer, Vector2 world, bool cancelled);
    SceneObject* HitObject(Vector2 world) const;

    UiSystem& _ui;
    EventSystem* _previous = nullptr;
    bool _enabled = true;
    float _dragThreshold = 30;
    std::map<int, Press> _presses;
};
