// The class-wide side of the game button: the registry by id, disable-all and its restore, the cost labels of every
// coin button, and the tutorial's ways of pointing at a button.
#include "core/extensions/extension_methods.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_base_project.h"
#include "ui/screens/screen_facade.h"

#include <algorithm>
#include <map>

namespace {

// `_allButtons` serves lookups; `_buttonsToDisable` is the part a hold may switch off.
// `_disabledButtons` and `_disabledButtonsInteractableStates` are paired by index: entry i of one
// belongs to entry i of the other, so both must grow and be cleared together.
struct Registry {
    std::vector<Ref<ProjectButton>> _allButtons;
    std::vector<Ref<ProjectButton>> _buttonsToDisable;
    std::vector<Ref<ProjectButton>> _disabledButtons;
    std::vector<bool> _disabledButtonsInteractableStates;
    bool _holding = false;  // from DisableAllButtons to EnableAllButtons
    // The screens of the game whose hold it is: a game that ends without letting go leaves no hold on the next.
    Ref<ScreenFacade> _holdingScreens;
    // Tells a hold begun without any screens from one whose screens have since been destroyed; in
    // both cases the reference reads as none.
    bool _holdHasScreens = false;
    std::vector<Ref<ProjectButton>> _holdExceptions;
    // Covers buttons that do not exist yet when the hold begins, which `_holdExceptions` cannot
    // name.
    std::vector<std::string> _holdExceptionIds;
    std::vector<ProjectButton*> _dummyButtonArray = {nullptr};
};

Registry& Buttons() {
    static Registry registry;
    return registry;
}

const std::map<ProjectButton::eSound, std::string>& _soundGroupLookup() {
    using S = ProjectButton::eSound;
    static const std::map<S, std::string> lookup = {{S::SELECT, "GUI_SELECT"},
                                                    {S::BACK, "GUI_BACK"},
                                                    {S::CANCEL, "GUI_CANCEL"},
                                                    {S::CLICK, "GUI_CLICK"},
                                                    {S::CLAIM, "GUI_CLAIM"},
                                                    {S::EQUIP, "GUI_EQUIP"},
                                                    {S::UNEQUIP, "GUI_UNEQUIP"},
                                                    {S::INCORRECT, "GUI_INCORRECT"},
                                                    {S::PURCHASE, "GUI_SPEND_COINS"},
                                                    {S::ACCEPT, "GUI_BUTTON_ACCEPT"},
                                                    {S::DECLINE, "GUI_BUTTON_DECLINE"},
                                                    {S::SWITCH, "GUI_SWITCH"}};
    return lookup;
}

std::string PathOf(const ProjectButton& button) {
    std::string path = button.Object().Path();
    if (!path.empty() && path.front() == '/') path.erase(0, 1);
    return path;
}

bool Contains(const std::vector<ProjectButton*>* list, const ProjectButton* button) {
    return list && std::find(list->begin(), list->end(), button) != list->end();
}

}  // namespace

// Created on first use and shared with project_button.cpp, which declares this function itself.
ProjectButtonHooks& ProjectButtonHooksRef() {
    static ProjectButtonHooks hooks;
    return hooks;
}

// Replaces the whole set: a hook left empty in the new one is gone, not kept from before.
void ProjectButton::SetHooks(ProjectButtonHooks hooks) {
    ProjectButtonHooksRef() = std::move(hooks);
}

Ref<ProjectButton>& ProjectButton::_currentButtonRef() {
    static Ref<ProjectButton> current;
    return current;
}

ProjectButton* ProjectButton::_pCurrentButton() {
    return _currentButtonRef().Get();
}

// The returned reference stays valid, as both the table and the fallback are static. NONE has no
// entry and gets the fallback without a log line; another sound absent from the table logs an
// error.
const std::string& ProjectButton::SoundGroupOf(eSound sound) {
    const auto& lookup = _soundGroupLookup();
    auto found = lookup.find(sound);
    if (found != lookup.end()) return found->second;
    static const std::string fallback = "GUI_SELECT";
    if (sound != eSound::NONE) Log::Error("[ProjectButton] No sound for {}; playing {}", sound, fallback);
    return fallback;
}

// Returns a copy, so a button registering during a caller's loop does not disturb it; the raw
// pointers hold only as long as their buttons live.
std::vector<ProjectButton*> ProjectButton::AllButtons() {
    std::vector<ProjectButton*> live;
    for (const auto& ref : Buttons()._allButtons)
        if (ProjectButton* button = ref.Get()) live.push_back(button);
    return live;
}

void ProjectButton::AddButton(ProjectButton* button) {
    if (!button) return;
    Registry& registry = Buttons();
    bool reported = false;
    for (const auto& ref : registry._allButtons) {
        ProjectButton* existing = ref.Get();
        if (!existing) continue;
        if (existing == button) return;
        // The loop goes on after a clash has been logged, since it must still find out whether
        // this very button is listed. Buttons sharing an id are both registered, and GetButtonById
        // returns the earlier one.
        if (!reported && !button->_id.empty() && existing->_id == button->_id) {
            reported = true;
            Log::Error("A button with ID \"{}\" has already been added!\nExisting button:\t{}\nNew button:\t{}\n",
                       button->_id, PathOf(*existing), PathOf(*button));
        }
    }
    registry._allButtons.emplace_back(button);
    auto* screen = button->Object().GetComponentInParent<ScreenBaseProject<>>(true);
    // A screen that ignores holds keeps its buttons out of this list, though lookups still find
    // them. The screen is asked once, at registration.
    if (!screen || !screen->_pIgnoreDisableAllButtons()) registry._buttonsToDisable.emplace_back(button);
    if (screen && button->_isDeviceBackButtonHandler) screen->RegisterBackButtonHandler(button);
}

// `_disabledButtons` is left alone: erasing there would break its pairing with the saved states,
// and EnableAllButtons skips a destroyed button.
void ProjectButton::RemoveButton(ProjectButton* button) {
    Registry& registry = Buttons();
    std::erase(registry._allButtons, Ref<ProjectButton>(button));
    std::erase(registry._buttonsToDisable, Ref<ProjectButton>(button));
    // Destroyed buttons read as none: drop those too.
    std::erase_if(registry._allButtons, [](const Ref<ProjectButton>& ref) { return !ref; });
    std::erase_if(registry._buttonsToDisable, [](const Ref<ProjectButton>& ref) { return !ref; });
}

ProjectButton* ProjectButton::GetButtonById(std::string_view id) {
    auto find = [id]() -> ProjectButton* {
        for (const auto& ref : Buttons()._allButtons)
            if (ProjectButton* button = ref.Get(); button && button->_id == id) return button;
        return nullptr;
    };
    if (ProjectButton* button = find()) return button;
    // The button may stand on a screen not yet built: every such screen is built, and it is looked for again.
    ScreenFacade* facade = ScreenFacade::Instance();
    // The second search runs only when BuildWaitingScreens returns true.
    return facade && facade->BuildWaitingScreens() ? find() : nullptr;
}

bool ProjectButton::IsCurrentButton(std::string_view id) {
    ProjectButton* current = _pCurrentButton();
    return current && current->_id == id;
}

void ProjectButton::DisableAllButtons(const std::vector<ProjectButton*>* exceptions) {
    // Ends any earlier hold first. Without this, a button that was on and is now held would have
    // its off state saved, and the next EnableAllButtons would leave it off.
    EnableAllButtons();
    Registry& registry = Buttons();
    registry._disabledButtons.clear();
    registry._disabledButtonsInteractableStates.clear();
    registry._holding = true;
    registry._holdingScreens = ScreenFacade::Instance();
    registry._holdHasScreens = static_cast<bool>(registry._holdingScreens);
    if (exceptions)
        for (ProjectButton* button : *exceptions)
            if (button) {
                // An exception is turned on even if it was off, and its old state is not saved, so
                // ending the hold does not turn it off again.
                button->_pInteractable(true);
                registry._holdExceptions.emplace_back(button);
            }
    // Loops over a copy: _pInteractable raises an event, and a listener that adds or removes a
    // button would change the list under the loop.
    auto toDisable = registry._buttonsToDisable;
    for (const auto& ref : toDisable) {
        ProjectButton* button = ref.Get();
        if (!button || Contains(exceptions, button)) continue;
        registry._disabledButtonsInteractableStates.push_back(button->Interactable());
        button->_pInteractable(false);
        registry._disabledButtons.emplace_back(button);
    }
}

void ProjectButton::DisableAllButtons(ProjectButton* button) {
    if (!button) {
        DisableAllButtons(static_cast<const std::vector<ProjectButton*>*>(nullptr));
        return;
    }
    Registry& registry = Buttons();
    registry._dummyButtonArray[0] = button;
    // A copy, so a listener that starts another hold and rewrites the shared slot does not change
    // the list in use.
    const std::vector<ProjectButton*> exceptions = registry._dummyButtonArray;
    DisableAllButtons(&exceptions);
}

ProjectButton* ProjectButton::DisableAllButtonsExcept(std::string_view id) {
    ProjectButton* button = GetButtonById(id);
    if (!button) Log::Error("DisableAllButtonsExcept() - Couldn't find button with id \"{}\"", id);
    // An unknown id gives null here, which holds the buttons in `_buttonsToDisable` with no
    // exception.
    DisableAllButtons(button);
    return button;
}

std::vector<ProjectButton*> ProjectButton::DisableAllButtonsExcept(const std::vector<std::string>& ids) {
    std::vector<ProjectButton*> exceptions;
    // Looks only among registered buttons and builds no waiting screens, unlike the single-id
    // form.
    for (ProjectButton* button : AllButtons())
        if (std::find(ids.begin(), ids.end(), button->_id) != ids.end()) exceptions.push_back(button);
    // Must come before the ids are stored, because it calls EnableAllButtons, which clears them.
    DisableAllButtons(&exceptions);
    // A button of these ids on a screen built later is an exception too.
    Buttons()._holdExceptionIds = ids;
    return exceptions;
}

// Writes back the state each held button had when the hold took it, overriding changes made since.
// With no hold the lists are empty and no button changes.
void ProjectButton::EnableAllButtons() {
    Registry& registry = Buttons();
    for (size_t i = 0; i < registry._disabledButtons.size(); ++i)
        if (ProjectButton* button = registry._disabledButtons[i].Get())
            button->_pInteractable(registry._disabledButtonsInteractableStates[i]);
    registry._disabledButtons.clear();
    registry._disabledButtonsInteractableStates.clear();
    registry._holding = false;
    registry._holdExceptions.clear();
    registry._holdExceptionIds.clear();
}

void ProjectButton::HoldWithTheRest(ProjectButton* button) {
    Registry& registry = Buttons();
    if (!button || !registry._holding) return;
    // A hold counts only for the screens it began with. The first test catches another facade
    // being current; the second catches the old one destroyed with none in its place, where both
    // sides of the first read as none.
    if (registry._holdingScreens.Get() != ScreenFacade::Instance() ||
        (registry._holdHasScreens && !registry._holdingScreens))
        return;
    const Ref<ProjectButton> ref(button);
    // The button must already be registered, or it is missing from `_buttonsToDisable` and nothing
    // happens. One already held is skipped too: saving it twice would record its off state, and
    // the restore, which runs in order, would end with that.
    if (std::find(registry._holdExceptions.begin(), registry._holdExceptions.end(), ref) !=
            registry._holdExceptions.end() ||
        std::find(registry._holdExceptionIds.begin(), registry._holdExceptionIds.end(), button->_id) !=
            registry._holdExceptionIds.end() ||
        std::find(registry._buttonsToDisable.begin(), registry._buttonsToDisable.end(), ref) ==
            registry._buttonsToDisable.end() ||
        std::find(registry._disabledButtons.begin(), registry._disabledButtons.end(), ref) !=
            registry._disabledButtons.end())
        return;
    registry._disabledButtonsInteractableStates.push_back(button->Interactable());
    button->_pInteractable(false);
    registry._disabledButtons.push_back(ref);
}

void ProjectButton::SetCoinsActive(bool active) {
    // Only the labels change: a button that refreshes its label every frame goes back to its own rule.
    for (ProjectButton* button : AllButtons()) {
        // Press and Charge look at the label, so a button whose label stays hidden is pressed for
        // free.
        if (!button->_requiresCoins) continue;
        if (auto* label = dynamic_cast<Component*>(button->_coinsOnButton.Get())) label->Object().SetActive(active);
    }
}

Vector2 ProjectButton::GetButtonScreenPosition(std::string_view id) {
    ProjectButton* button = GetButtonById(id);
    ScreenFacade* facade = ScreenFacade::Instance();
    const CanvasFrame* camera = facade ? facade->_pMainUICamera() : nullptr;
    // The result is also (0, 0) when there is no screen facade or no main camera.
    if (!button || !camera) return {0, 0};
    const Vector3 world = button->_pPosition();
    return camera->ToPixels({world.x, world.y});
}

void ProjectButton::HighlightForFtue(std::string_view id, bool highlight, bool doZoom) {
    ProjectButton* button = GetButtonById(id);
    if (!button) return;
    if (highlight) {
        // Sets only the flag; UpdateScale then eases the zoom factor from 1 to 1.3 at 1.4 a
        // second, in about 0.21 s.
        button->_doFtueZoom = doZoom;
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->SetToPopupLayerAndBringToFront(&button->Object());
    } else {
        button->_doFtueZoom = false;
        button->Object().RemoveComponent<Canvas>();
    }
}

// UpdateScale picks the timer up on its next run. `_doPunchScale` is not asked, so this also
// pulses buttons whose clicks do not.
void ProjectButton::PunchScale(std::string_view id, float /*punchAmount*/, float /*time*/) {
    // The amount and the time are the caller's wish; every pulse is the standard one.
    if (ProjectButton* button = GetButtonById(id)) button->_buttonPressScaleTime = 1;
}
