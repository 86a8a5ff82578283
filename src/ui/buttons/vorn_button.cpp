/*
 * Keeps a shared list of live buttons and adds sound, events and a stored pointer event to the
 * platform button. A button joins the list on creation and leaves it on destruction. The calls
 * that switch buttons off and on walk a fresh copy of the list and set the state through one
 * private setter. The pointer handlers do nothing while the button is not interactable; otherwise
 * they store the event, run the base handler and raise their own event.
 */
#include "ui/buttons/vorn_button.h"

#include "platform/scene/scene_object.h"
#include "ui/screens/ui_sounds.h"

#include <algorithm>

std::vector<Ref<VornButton>>& VornButton::Registry() {
    static std::vector<Ref<VornButton>> buttons;
    return buttons;
}

Ref<VornButton>& VornButton::Current() {
    static Ref<VornButton> current;
    return current;
}

VornButton* VornButton::_pCurrentButton() {
    return Current().Get();
}

std::vector<VornButton*> VornButton::_pAllButtons() {
    std::vector<VornButton*> live;
    for (const auto& ref : Registry())
        if (VornButton* button = ref.Get()) live.push_back(button);
    return live;
}

void VornButton::AddButton(VornButton* button) {
    // An id belongs to the first button that registers it. A later one with the same id stays out
    // of the list, so the calls for all buttons pass it by.
    if (!button || GetButtonById(button->_id)) return;
    if (std::find(Registry().begin(), Registry().end(), Ref<VornButton>(button)) != Registry().end()) return;
    Registry().emplace_back(button);
}

void VornButton::RemoveButton(VornButton* button) {
    std::erase(Registry(), Ref<VornButton>(button));
    // Entries whose button has gone are swept out on the same occasion.
    std::erase_if(Registry(), [](const Ref<VornButton>& ref) { return !ref; });
}

VornButton* VornButton::GetButtonById(std::string_view id) {
    for (VornButton* button : _pAllButtons())
        if (button->_id == id) return button;
    return nullptr;
}

void VornButton::SetDisabledByRegistry(bool disabled) {
    // The registry sets the state directly and raises no change.
    SetInteractable(!disabled);
    // Only the registry's calls write this flag; `_pInteractable` leaves it as it was.
    _hasBeenDisabled = disabled;
}

void VornButton::DisableButton(std::string_view id) {
    if (VornButton* button = GetButtonById(id)) button->SetDisabledByRegistry(true);
}

void VornButton::DisableButton(VornButton* button) {
    if (button) DisableButton(button->_id);
}

void VornButton::DisableAllButtonsExcept(const std::vector<std::string>& ids) {
    for (VornButton* button : _pAllButtons()) {
        // A listed button is switched on even if it was off before. An unlisted one with
        // `_includeInDisable` unset keeps the state it has.
        if (std::find(ids.begin(), ids.end(), button->_id) != ids.end())
            button->SetDisabledByRegistry(false);
        else if (button->_includeInDisable)
            button->SetDisabledByRegistry(true);
    }
}

void VornButton::DisableAllButtonsExcept(const std::vector<VornButton*>& buttons) {
    for (VornButton* button : _pAllButtons()) {
        if (std::find(buttons.begin(), buttons.end(), button) != buttons.end())
            button->SetDisabledByRegistry(false);
        else if (button->_includeInDisable)
            button->SetDisabledByRegistry(true);
    }
}

void VornButton::DisableAllButtons() {
    for (VornButton* button : _pAllButtons())
        if (button->_includeInDisable) button->SetDisabledByRegistry(true);
}

void VornButton::EnableAllButtons() {
    for (VornButton* button : _pAllButtons()) button->SetDisabledByRegistry(false);
}

void VornButton::_pInteractable(bool on) {
    SetInteractable(on);
    _OnInteractableChanged.Raise(on);
}

Vector3 VornButton::_pPosition() const {
    const RectTransform* rect = _rect.Get();
    return rect ? rect->Object().Position() : Vector3(0);
}

void VornButton::OnCreate() {
    Button::OnCreate();
    AddButton(this);
    _rect = GetComponent<RectTransform>();
    if (RectTransform* rect = _rect.Get()) _rectLocalScale = rect->Object().LocalScale();
}

void VornButton::OnEnable() {
    // Goes back to the scale read at creation, so a scale changed while the button was in use does
    // not carry over.
    if (RectTransform* rect = _rect.Get()) rect->Object().SetLocalScale(_rectLocalScale);
}

void VornButton::OnDisable() {
    if (RectTransform* rect = _rect.Get()) rect->Object().SetLocalScale(_rectLocalScale);
}

void VornButton::OnDestroy() {
    RemoveButton(this);
}

void VornButton::OnPointerClick(PointerEvent& event) {
    if (!IsInteractable()) return;
    // Stored before the base handler and the events run, so that their listeners can read it
    // through `_pPointerEventData`.
    _pointerEventData = event;
    if (!_audioGroup.empty() && UiSounds::Exists()) UiSounds::PlayOneShotSFX(_audioGroup, 0);
    Button::OnPointerClick(event);
    _OnPressed.Raise();
    // Set last: while `_OnPressed` is being raised, `_pCurrentButton` still gives the earlier
    // button.
    Current() = this;
}

void VornButton::OnPointerDown(PointerEvent& event) {
    if (!IsInteractable()) return;
    _pointerEventData = event;
    Button::OnPointerDown(event);
    _onPointerDown.Raise();
}

void VornButton::OnPointerUp(PointerEvent& event) {
    if (!IsInteractable()) return;
    _pointerEventData = event;
    Button::OnPointerUp(event);
    _onPointerUp.Raise();
}
