/*
 * Pointer events feed two flags, held and over, through one setter that announces changes of their
 * combination, while a click goes separately through the overridable Press. Each late update turns
 * the resulting state into a tint.
 */
#include "platform/widgets/button.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/ui_system.h"

void Button::OnCreate() {
    if (!_target) _target = GetComponent<Graphic>();
}

void Button::SetInteractable(bool on) {
    _interactable = on;
    if (!on) SetPressedState(false, false);
}

bool Button::IsInteractable() const {
    return _interactable && UiSystem::GroupsAllowInteraction(Object());
}

void Button::SetPressedState(bool pressed, bool over) {
    // Only a change of held-and-over is raised: dragging off a held button raises false, dragging
    // back raises true, and releasing outside raises nothing more.
    bool was = IsPressed();
    _pressed = pressed;
    _over = over;
    if (was != IsPressed()) _OnPressedChanged.Raise(IsPressed());
}

void Button::OnPointerDown(PointerEvent&) {
    if (IsInteractable()) SetPressedState(true, true);
}

void Button::OnPointerUp(PointerEvent&) {
    SetPressedState(false, _over);
}

void Button::OnPointerEnter(PointerEvent&) {
    SetPressedState(_pressed, true);
}

void Button::OnPointerExit(PointerEvent&) {
    SetPressedState(_pressed, false);
}

void Button::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) Press();
}

void Button::Press() {
    _OnClick.Raise();
}

void Button::OnLateUpdate() {
    if (!_tinting) return;
    Graphic* target = _target.Get();
    if (!target) return;
    // Worked out anew each time, so a group's change shows without any event; disabled wins over
    // pressed.
    Color tint = !IsInteractable() ? _tints.disabled : IsPressed() ? _tints.pressed : _tints.normal;
    target->SetStateTint(tint);
}
