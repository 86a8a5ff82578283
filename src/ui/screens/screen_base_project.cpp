/*
 * Carries a screen through registration, show, update and exit, adding popup behaviour, child
 * listeners, addressed content and back-key buttons to the base screen's hooks. Registration must
 * come first, as it caches the listeners and the popup's canvas group that show and exit rely on.
 * Showing poses a popup, tells the listeners and starts the content load, whose callback animates
 * the popup in and instantiates the content. Exit tells the listeners, then destroys the instance
 * and releases the asset. The popup registry and the show event are shared by all screens; the
 * rest is kept per screen.
 */
#include "ui/screens/screen_base_project.h"

#include "core/extensions/extension_methods_scene.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "ui/buttons/project_button.h"
#include "ui/loading/asset_address_loader.h"
#include "ui/loading/inactive_instance.h"
#include "ui/screens/screen_facade.h"
#include "ui/screens/ui_sounds.h"

#include <algorithm>

namespace {

template <typename I>
std::vector<Ref<I>> ChildrenWith(SceneObject& root) {
    std::vector<Ref<I>> found;
    for (I* component : root.GetComponentsInChildren<I>(true)) found.emplace_back(component);
    return found;
}

}  // namespace

Event<ScreenBaseProject<>*>& ScreenBaseProject<>::_OnShowAny() {
    static Event<ScreenBaseProject<>*> event;
    return event;
}

std::vector<Ref<ScreenBaseProject<>>>& ScreenBaseProject<>::_popups() {
    static std::vector<Ref<ScreenBaseProject<>>> popups;
    return popups;
}

// Entries whose Ref no longer resolves are left out of the result but stay in the registry. The
// raw pointers are meant for use at once, not for keeping.
std::vector<ScreenBaseProject<>*> ScreenBaseProject<>::_pPopups() {
    std::vector<ScreenBaseProject<>*> live;
    for (const auto& ref : _popups())
        if (ScreenBaseProject<>* popup = ref.Get()) live.push_back(popup);
    return live;
}

const CanvasFrame* ScreenBaseProject<>::_pUiCamera() const {
    ScreenFacade* facade = ScreenFacade::Instance();
    return facade ? facade->_pMainUICamera() : nullptr;
}

void ScreenBaseProject<>::OnRegisterScreen() {
    ScreenBase<>::OnRegisterScreen();
    if (_isPopup) {
        _popups().emplace_back(this);
        // The group is chosen in order: the subclass's override, one already on the object, then a
        // newly added one.
        CanvasGroup* group = _pCanvasGroupPopupOverride();
        if (!group) group = GetComponent<CanvasGroup>();
        if (!group) group = &Object().AddComponent<CanvasGroup>();
        _canvasGroupPopup = group;
        // Worked out once, so the times must be set before registration and a later change does
        // not reach these values. The defaults of 0.3 and 0.2 give about 3.33 and 5.
        _popupInTimeReciprocal = 1 / _popupInTime;
        _popupOutTimeReciprocal = 1 / _popupOutTime;
    }
    // These lists hold only what is below the screen now. Components that arrive later, such as
    // those in addressed content, are not in them and need a fresh search.
    _childIOnRegisterScreens = ChildrenWith<IOnRegisterScreen>(Object());
    _childIOnShowScreens = ChildrenWith<IOnShowScreen>(Object());
    _childIOnScreenExitCompletes = ChildrenWith<IOnScreenExitComplete>(Object());
    for (const auto& ref : _childIOnRegisterScreens)
        if (IOnRegisterScreen* child = ref.Get()) child->OnRegisterScreen();
    for (ProjectButton* button : Object().GetComponentsInChildren<ProjectButton>(true)) {
        button->Initialise();
        // Had the screen been built when it was registered, a hold on all buttons would have taken them too.
        if (_pIsRegisteringLate()) ProjectButton::HoldWithTheRest(button);
    }
}

void ScreenBaseProject<>::OnShowScreen() {
    ScreenBase<>::OnShowScreen();
    for (const auto& ref : _childIOnShowScreens)
        if (IOnShowScreen* child = ref.Get()) child->OnShowScreen();
    const AssetReference* content = GetAddressedAssetToLoadOnShowScreen();
    const bool hasContent = content && content->RuntimeKeyIsValid();
    if (_isPopup) {
        // The popup fades up from clear, yet it is in front from this frame on: it takes the presses that land on
        // it, on its veil too, so that a quick second press cannot reach what lies beneath it as it comes.
        if (CanvasGroup* group = _canvasGroupPopup.Get()) group->SetBlocksRaycastsWhenClear(true);
        // One update runs with the timer at zero and the in flag raised, then the flag drops, so
        // the popup holds there until `AnimatePopupIn`. That call comes just below, or from
        // `OnAddressedAssetLoaded` when there is content to wait for.
        _popupTimer = 0;
        _popupOutDelayCount = 0;
        _popupIn = true;
        _popupOut = false;
        PopupUpdate();
        _popupIn = false;
        if (_pAnimatePopupInOnShowScreen() && !hasContent) AnimatePopupIn();
    }
    _OnShowingChanged.Raise();
    _OnShowAny().Raise(this);
    if (hasContent) {
        // Both fields are set before the request, so that a callback arriving during the call
        // finds them ready and its clearing of the flag is not overwritten.
        _isLoadingAddressedAsset = true;
        _loadedAddressedAssetRef = content;
        // The load may finish after the screen is gone; the Ref then resolves to null and the
        // result is dropped.
        Ref<ScreenBaseProject<>> self(this);
        AssetAddressLoader::LoadAddressedAsset(content,
                                               AssetAddressLoader::DOnLoadedName([self](const std::string* name) {
                                                   if (ScreenBaseProject<>* screen = self.Get())
                                                       screen->OnAddressedAssetLoaded(name);
                                               }));
    }
}

// A result that comes when the screen is no longer showing is ignored. A null name still animates
// the popup in, just without content, so a popup is not left waiting for it.
void ScreenBaseProject<>::OnAddressedAssetLoaded(const std::string* templateName) {
    if (!_pIsShowing()) return;
    _isLoadingAddressedAsset = false;
    // A popup already closing stays closed: its content does not bring it back.
    if (_isPopup && !_popupOut) AnimatePopupIn();
    if (!templateName) return;
    SceneObject* instance = InstantiateInactive(*templateName, &Object());
    if (!instance) return;
    instance->SetActive(true);
    _loadedAddressedAssetInstance = instance;
    OnAddressedAssetInstantiated(*instance);
}

void ScreenBaseProject<>::OnAddressedAssetInstantiated(SceneObject& /*instance*/) {
    // Searches afresh because the cached list predates the content. Listeners cached at
    // registration therefore hear `OnShowScreen` twice in one show and must tolerate that.
    for (IOnShowScreen* listener : Object().GetComponentsInChildren<IOnShowScreen>(true)) listener->OnShowScreen();
}

void ScreenBaseProject<>::OnScreenExitComplete() {
    if (CanvasGroup* group = _canvasGroupPopup.Get()) group->SetBlocksRaycastsWhenClear(false);
    ScreenBase<>::OnScreenExitComplete();
    for (const auto& ref : _childIOnScreenExitCompletes)
        if (IOnScreenExitComplete* child = ref.Get()) child->OnScreenExitComplete();
    // Told before the content is destroyed, so that its own listeners can still react. The cached
    // listeners hear the exit a second time here.
    if (SceneObject* content = _loadedAddressedAssetInstance.Get()) {
        for (IOnScreenExitComplete* listener : Object().GetComponentsInChildren<IOnScreenExitComplete>(true))
            listener->OnScreenExitComplete();
        content->Destroy();
        _loadedAddressedAssetInstance.Reset();
    }
    // Tests the reference and not the instance, so a load that has not produced an instance yet is
    // released too. Clearing it keeps a second exit from unloading again.
    if (_loadedAddressedAssetRef && _loadedAddressedAssetRef->RuntimeKeyIsValid()) {
        AssetAddressLoader::UnloadAddressedAsset(_loadedAddressedAssetRef);
        _loadedAddressedAssetRef = nullptr;
        _isLoadingAddressedAsset = false;
    }
    _OnShowingChanged.Raise();
}

void ScreenBaseProject<>::OnUpdate() {
    ScreenBase<>::OnUpdate();
    if (_isPopup) PopupUpdate();
}

// --- Back-handler buttons ---

void ScreenBaseProject<>::RegisterBackButtonHandler(ProjectButton* button) {
    if (!button) return;
    // List order is the priority on a back press. Registering a listed button again keeps its old
    // place and does not make it the newest.
    if (std::find(_deviceBackButtonHandlerButtons.begin(), _deviceBackButtonHandlerButtons.end(),
                  Ref<ProjectButton>(button)) == _deviceBackButtonHandlerButtons.end())
        _deviceBackButtonHandlerButtons.emplace_back(button);
}

void ScreenBaseProject<>::UnregisterBackButtonHandler(ProjectButton* button) {
    std::erase(_deviceBackButtonHandlerButtons, Ref<ProjectButton>(button));
}

void ScreenBaseProject<>::OnDeviceBackButtonPressed(bool& isHandled) {
    ScreenBase<>::OnDeviceBackButtonPressed(isHandled);
    // Counts down, so with three entries it visits 2, 1, 0, and erasing a dead entry does not
    // shift those still to be visited.
    for (size_t i = _deviceBackButtonHandlerButtons.size(); i-- > 0 && !isHandled;) {
        ProjectButton* button = _deviceBackButtonHandlerButtons[i].Get();
        if (!button) {
            _deviceBackButtonHandlerButtons.erase(_deviceBackButtonHandlerButtons.begin() + static_cast<long>(i));
            continue;
        }
        // A button that cannot be used now is passed over but stays registered for later presses.
        if (!button->IsEnabled() || !button->Object().IsActiveInHierarchy() || !button->IsInteractable()) continue;
        if (!ExtensionMethods::IsTouchable(button->GetComponent<RectTransform>())) continue;
        // Only the click's listeners: no sound, no coins, no pulse.
        button->_OnClick.Raise();
        // Ends the loop, so the list is not indexed again after click listeners that may have
        // changed it.
        isHandled = true;
    }
}

void ScreenBaseProject<>::PlaySFX(const std::string& id) {
    if (UiSounds::Exists()) UiSounds::PlayOneShotSFX(id, 0);
}
