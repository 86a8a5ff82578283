/*
 * Runs two popups: a column of buttons whose panel is sized to the ones on show, and a single
 * tick-box setting edited as a draft. On each show the first popup decides which buttons apply and
 * then resizes, in that order because the resize counts active buttons. Its parental button opens
 * the second popup, which loads the saved profile flag into _allowSocialMedia on show and flips
 * that copy on taps. The profile is written only on confirm, either directly or from the pin pad's
 * callback.
 */
#include "flow/settings_popups/screen_popup_advanced_settings.h"

#include "content/config/global_defines.h"
#include "content/profile/controller_player_profile.h"
#include "flow/parental/screen_popup_pin_pad.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_facade.h"

#include <algorithm>

namespace {

void ShowPopup(ScreenBase<>* popup) {
    if (ScreenFacade* facade = ScreenFacade::Instance(); facade && popup) facade->ShowPopupOverlay(popup);
}

void SetShown(const Ref<ProjectButton>& button, bool shown) {
    if (button) button->Object().SetActive(shown);
}

}  // namespace

bool ScreenPopupAdvancedSettings::_pShouldBtnConnectShow() {
    return GlobalDefines::_pShouldShowFacebookConnectButton();
}

bool ScreenPopupAdvancedSettings::_pShouldBtnParentControlShow() {
    return !ControllerPlayerProfile::_pIsPlayerAdult();
}

void ScreenPopupAdvancedSettings::OnShowScreen() {
    ScreenBaseProject<ScreenPopupAdvancedSettings>::OnShowScreen();
    SetShown(_btnLanguage, _pShouldBtnLanguageShow());
    SetShown(_btnControls, _pShouldBtnControlsShow());
    SetShown(_btnConnect, _pShouldBtnConnectShow());
    SetShown(_btnParentControl, _pShouldBtnParentControlShow());
    SetShown(_btnRedeemCode, _pShouldBtnRedeemCodeShow());
    SizeToButtons();
}

void ScreenPopupAdvancedSettings::SizeToButtons() {
    // The panel holds the title and the buttons that show, however many, with no empty band below the last.
    RectTransform* panel = _rectPopup.Get();
    if (!panel) return;
    int shown = 0;
    // Counts the flags that SetShown has just written instead of asking the predicates again. A
    // button added to the column must join this list too, or the panel comes out too short.
    for (const Ref<ProjectButton>* button :
         {&_btnLanguage, &_btnControls, &_btnConnect, &_btnParentControl, &_btnRedeemCode})
        if (*button && (*button)->Object().IsActiveSelf()) ++shown;
    // Gaps lie only between buttons, so there is one fewer than the count, and the max stops zero
    // buttons from giving a negative gap. Two buttons give 2 * 190 + 40 = 420, and a panel 210 +
    // 420 + 110 = 740 high.
    const float buttons =
        kButtonHeight * static_cast<float>(shown) + kSpacing * static_cast<float>(std::max(shown - 1, 0));
    panel->SetSizeDelta({panel->SizeDelta().x, kAboveButtons + buttons + kBelowButtons});
}

void ScreenPopupAdvancedSettings::OnBtnParentControl() {
    if (IsPopupInteractable()) ShowPopup(ScreenPopupKidsSettings::_pInstance());
}

void ScreenPopupAdvancedSettings::OnBtnRedeemCode() {
    if (!IsPopupInteractable()) return;
    if (ScreenFacade* facade = ScreenFacade::Instance()) ShowPopup(facade->FindScreen("ScreenPopupRedeemCode"));
}

void ScreenPopupAdvancedSettings::OnBtnClose() {
    if (IsPopupInteractable()) ClosePopup();
}

// --- Kids settings ---

void ScreenPopupKidsSettings::ShowTick(bool on) {
    if (_tickBoxAllowSocialMedia) _tickBoxAllowSocialMedia->SetActive(on);
}

void ScreenPopupKidsSettings::OnShowScreen() {
    ScreenBaseProject<ScreenPopupKidsSettings>::OnShowScreen();
    _allowSocialMedia = ControllerPlayerProfile::_pAllowSocialMediaAccountConnections();
    ShowTick(_allowSocialMedia);
}

void ScreenPopupKidsSettings::OnBtnAllowSocialMedia() {
    if (!IsPopupInteractable()) return;
    // Only the draft changes here; closing without confirming leaves the profile as it was.
    _allowSocialMedia = !_allowSocialMedia;
    ShowTick(_allowSocialMedia);
}

void ScreenPopupKidsSettings::OnBtnClose() {
    if (!IsPopupInteractable()) return;
    // Puts the tick back to the saved value, as the draft is being dropped. The field itself is
    // reloaded by the next OnShowScreen.
    ShowTick(ControllerPlayerProfile::_pAllowSocialMediaAccountConnections());
    ClosePopup();
}

void ScreenPopupKidsSettings::OnBtnConfirmChanges() {
    if (!IsPopupInteractable()) return;
    const bool allow = _allowSocialMedia;
    // Loosening a restriction is for a grown-up: it is saved only once the gate is passed.
    if (allow && !ControllerPlayerProfile::_pAllowSocialMediaAccountConnections()) {
        ScreenPopupPinPad* gate = ScreenPopupPinPad::_pInstance();
        // With no gate to ask, nothing is saved and the popup stays open.
        if (!gate) return;
        Ref<ScreenPopupKidsSettings> self(this);
        // The callback carries its own copy of the choice, so it saves the value that was
        // confirmed whatever the field holds by then. The Ref is tested before closing, while the
        // save does not depend on it.
        gate->ConfigureSettingsChange([self, allow] {
            ControllerPlayerProfile::_pAllowSocialMediaAccountConnections(allow);
            if (self) self->ClosePopup();
        });
        ShowPopup(gate);
        return;
    }
    ControllerPlayerProfile::_pAllowSocialMediaAccountConnections(allow);
    ClosePopup();
}
