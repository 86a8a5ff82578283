#pragma once
// A switch: a button that is on or off and shows it (a check mark, a knob). Toggles in one `ToggleGroup` act as
// radio buttons: turning one on turns the others off, and none may be off unless the group allows it.
#include "platform/widgets/button.h"

#include <vector>

class ToggleGroup;

class Toggle : public Button {
public:
    bool IsOn() const { return _on; }
    // Changes the state and raises `_OnValueChanged` when it changed; `notify` false changes it silently.
    void SetIsOn(bool on, bool notify = true);
    // Shown while on.
    void SetCheckGraphic(Graphic* graphic);
    void SetGroup(ToggleGroup* group);

    Event<bool> _OnValueChanged;

protected:
    void Press() override;
    void OnCreate() override;

private:
    friend class ToggleGroup;
    void ShowState();

    bool _on = false;
    Ref<Graphic> _check;
    Ref<ToggleGroup> _group;
};

class ToggleGroup : public Component {
public:
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    Toggle* ActiveToggle() const;

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void TurnedOn(Toggle& toggle);

    std::vector<Ref<Toggle>> _toggles;
    bool _allowSwitchOff = false;
};
