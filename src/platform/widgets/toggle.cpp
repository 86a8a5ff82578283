/*
 * Keeps an on/off state, shows it by activating a check graphic, and lets a group hold its toggles
 * to one that is on. A press goes through SetIsOn, which may refuse, and then on to the button's
 * own handling; the group switches the others off through TurnedOn.
 */
#include "platform/widgets/toggle.h"

#include "platform/scene/scene_object.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"

#include <cmath>

void Toggle::OnCreate() {
    Button::OnCreate();
    ShowState();
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    _check = graphic;
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* check = _check.Get()) check->Object().SetActive(_on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) old->Unregister(*this);
    _group = group;
    if (group) group->Register(*this);
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == _on) return;
    // Without switch-off, the active toggle of a group can only go off when another goes on.
    if (!on && _group && !_group->AllowSwitchOff() && _group->ActiveToggle() == this) return;
    _on = on;
    ShowState();
    // The others go off, and raise their events, before this toggle raises its own.
    if (on && _group) _group->TurnedOn(*this);
    if (notify) _OnValueChanged.Raise(_on);
}

void Toggle::Press() {
    SetIsOn(!_on);
    Button::Press();
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& toggle : _toggles)
        if (toggle && toggle->IsOn()) return toggle.Get();
    return nullptr;
}

void ToggleGroup::Register(Toggle& toggle) {
    _toggles.emplace_back(&toggle);
    if (toggle.IsOn()) TurnedOn(toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(_toggles, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::TurnedOn(Toggle& on) {
    for (const Ref<Toggle>& toggle : _toggles)
        if (toggle && toggle.Get() != &on && toggle->IsOn()) {
            // Written directly, because SetIsOn could refuse to turn off the group's active
            // toggle. The event is raised even when the new toggle was set silently.
            toggle->_on = false;
            toggle->ShowState();
            toggle->_OnValueChanged.Raise(false);
        }
}
