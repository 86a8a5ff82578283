#pragma once
// A button: it raises `_OnClick` when a press is released on it, tints its target graphic by state, and can be
// made non-interactable (or be so because a group above it is). The game's own button, with sounds, cost and
// press animation, is built on this one.
#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "platform/widgets/pointer_events.h"

class Graphic;

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on);
    // Interactable itself and allowed by every group above it.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed && _over; }

    // The graphic that shows the state; by default the first graphic on the button's object.
    void SetTargetGraphic(Graphic* graphic) { _target = graphic; }
    struct Tints {
        Color normal = Color::White();
        Color pressed = Color::Bytes(210, 210, 210);
        Color disabled = Color::Bytes(200, 200, 200, 128);
    };
    void SetTints(Tints tints) { _tints = tints; }
    void SetTinting(bool on) { _tinting = on; }

    // A click, as the pointer or a driver's tap makes it.
    Event<> _OnClick;
    // Pressed state changes (true on press, false on release or leaving), for press animations.
    Event<bool> _OnPressedChanged;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    // What a click does; the base raises `_OnClick`.
    virtual void Press();

private:
    void SetPressedState(bool pressed, bool over);

    bool _interactable = true;
    bool _pressed = false;
    bool _over = false;
    bool _tinting = true;
    Tints _tints;
    Ref<Graphic> _target;
};
