/*
 * Show fills the one shared popup through Configure and hands it to the screen facade. Configure
 * stores the medal, then refreshes the requirement card and the equip button. UpdateProgress
 * leaves the destination in _cta, which OnBtnCallToAction reads when the player follows it. The
 * medal is held by address, also in the callbacks that reopen the popup after a trip elsewhere, so
 * it must outlive them.
 */
#include "features/progress/screen_popup_medal_info.h"

#include "content/collections/collectable_deck.h"
#include "content/config/game_text_lookups.h"
#include "content/medals/medal_extensions.h"
#include "content/profile/collection_item_extensions.h"
#include "content/profile/controller_player_profile.h"
#include "features/collections/screen_collections.h"
#include "features/progress/medal_ui.h"
#include "flow/router/screen_helper.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/panels/panel_manager.h"
#include "ui/screens/screen_facade.h"

namespace {

// A label the layout hasn't set reads as empty text, so the text getters can be called before
// BuildLayout.
std::string LabelText(const Label* label) {
    return label ? label->Text() : std::string();
}

}  // namespace

// Configure goes first because OnShowScreen loads the icon of the medal view, which must have its
// medal by then. Without a popup instance the call does nothing.
void ScreenPopupMedalInfo::Show(const Medal& medal) {
    ScreenPopupMedalInfo* popup = _pInstance();
    if (!popup) return;
    popup->Configure(medal);
    if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(popup);
}

void ScreenPopupMedalInfo::Configure(const Medal& medal) {
    _medal = &medal;
    if (_medalUI) {
        _medalUI->SetMedal(&medal, false);
        _medalUI->SetTier(static_cast<eMedalTier>(CollectionItemSaveData_Medal_Extensions::CurrentTier(medal)));
    }
    if (_txtName) _txtName->SetText(medal._pName());
    UpdateProgress();
    ConfigureEquipButton();
}

void ScreenPopupMedalInfo::UpdateProgress() {
    // Cleared before the early returns, so that a medal with nothing left to ask for can't keep
    // the destination of the medal shown before it.
    _cta = eCallToActionArea::NONE;
    if (!_medal || !_toUnlockOrUpgrade) return;
    const auto& messages = _medal->GetUnlockMessagesAndCTAs();
    // The test for no messages also guards the front() calls below. In either case the whole card
    // is hidden, and its labels keep their old text.
    if (CollectionItemSaveData_Medal_Extensions::IsComplete(*_medal) || messages.empty()) {
        _toUnlockOrUpgrade->SetActive(false);
        return;
    }
    _toUnlockOrUpgrade->SetActive(true);
    _cta = messages.front().second;
    if (_btnCta) {
        // Only the button is withheld for MEDALS; _cta keeps that value.
        const bool show = _cta != eCallToActionArea::NONE && _cta != eCallToActionArea::MEDALS;
        _btnCta->Object().SetActive(show);
        if (show && _txtCta) _txtCta->SetText(ProjectLocalisationFacade::Localised(_cta));
    }
    const bool owned = CollectionItemSaveData_Extensions::IsOwned(*_medal);
    if (_txtHeading) _txtHeading->SetText(Text(owned ? "General.ToUpgrade" : "General.ToUnlock"));
    if (_txtRequirement)
        _txtRequirement->SetText(owned ? CollectionItemSaveData_Medal_Extensions::GetUpgradeMessage(*_medal)
                                       : messages.front().first);
    // A target of 1 or less shows no counter. With a target of 20 and a total of 7, the label
    // reads "7/20", provided the medal allows its progress to be shown.
    if (_txtProgress) {
        const int target = CollectionItemSaveData_Medal_Extensions::NextTarget(*_medal);
        const bool show = target > 1 && _medal->_pShowProgress();
        _txtProgress->Object().SetActive(show);
        if (show)
            _txtProgress->SetText(std::to_string(CollectionItemSaveData_Medal_Extensions::TotalProgress(*_medal)) +
                                  "/" + std::to_string(target));
    }
}

// Three states come out of this: an unearned medal hides the button, an earned one offers it, and
// the one already on show keeps it visible but half faded and not interactable. The panel is 1600
// high with the button and 1280 without. With no medal set, both flags are false and the button is
// hidden.
void ScreenPopupMedalInfo::ConfigureEquipButton() {
    const bool equipped = _medal && ControllerPlayerProfile::_pPlayerShowcaseMedal() == _medal;
    // A medal not yet earned has nothing to show off.
    const bool owned = _medal && CollectionItemSaveData_Extensions::IsOwned(*_medal);
    if (_btnEquip) {
        _btnEquip->Object().SetActive(owned);
        _btnEquip->_pInteractable(!equipped);
    }
    // Without the button the panel ends below the card, with no empty band where the button stood.
    if (RectTransform* panel = _rectPopup.Get())
        panel->SetSizeDelta({panel->SizeDelta().x, owned ? kHeight : kHeight - kEquipRoom});
    if (_cgEquip) _cgEquip->SetAlpha(equipped ? 0.5f : 1.0f);
    if (_txtEquip) _txtEquip->SetText(Text(equipped ? "ScreenPopupMedalInfo.Equipped" : "ScreenPopupMedalInfo.Equip"));
}

void ScreenPopupMedalInfo::OnShowScreen() {
    ScreenBaseProject<ScreenPopupMedalInfo>::OnShowScreen();
    if (_medalUI) _medalUI->LoadIcon();
}

void ScreenPopupMedalInfo::OnScreenExitComplete() {
    ScreenBaseProject<ScreenPopupMedalInfo>::OnScreenExitComplete();
}

void ScreenPopupMedalInfo::OnBtnEquip() {
    if (!IsPopupInteractable() || !_medal) return;
    // The state is tested again here, so the press doesn't depend on how the button was last
    // drawn. The layout silences the button's own sound, which is why each outcome plays one.
    if (ControllerPlayerProfile::_pPlayerShowcaseMedal() != _medal &&
        CollectionItemSaveData_Extensions::IsOwned(*_medal)) {
        ControllerPlayerProfile::_pPlayerShowcaseMedal(_medal);
        // This must follow the change of showcase medal, since it compares the profile's current
        // medal with this one to choose text and fade.
        ConfigureEquipButton();
        PlaySFX("GUI_EQUIP");
    } else {
        PlaySFX("GUI_BUTTON_DECLINE");
    }
}

void ScreenPopupMedalInfo::OnBtnCallToAction() {
    if (!IsPopupInteractable() || !_medal) return;
    // The closing callback works on copies, because the popup is shared and another Configure may
    // replace _medal and _cta.
    const Medal* medal = _medal;
    const eCallToActionArea area = _cta;
    ClosePopup([medal, area] {
        ScreenCollections* collections = ScreenCollections::_pInstance();
        // The current page is read before the jump below, which may itself change the collections'
        // page.
        const auto remembered = collections ? collections->_pCurrentPanelID() : std::nullopt;
        ScreenHelper::GoToCallToActionArea(
            area, [medal] { Show(*medal); },
            [remembered] {
                // The collections screen is looked up anew instead of captured, as it may have
                // gone by the time this runs.
                if (ScreenCollections* screen = ScreenCollections::_pInstance(); screen && remembered)
                    screen->_pPanelToShowOnNextShowScreen(*remembered);
            });
        // An area that is one of the collections' own pages comes back to the page the player was on.
        if (collections && remembered && ScreenHelper::IsScreenShowing(collections))
            if (PanelManager* panels = collections->_pPanelManager()) {
                // This way back also goes through Show, so the medal is configured afresh and any
                // progress made on the trip appears.
                panels->_pForceNextPrevPanelID = std::string(EnumName(*remembered));
                panels->_pOnNextShowPrevPanel = [medal] { Show(*medal); };
            }
    });
}

void ScreenPopupMedalInfo::OnBtnClose() {
    if (IsPopupInteractable()) ClosePopup();
}

std::string ScreenPopupMedalInfo::EquipText() const {
    return LabelText(_txtEquip);
}
std::string ScreenPopupMedalInfo::RequirementText() const {
    return LabelText(_txtRequirement);
}
// UpdateProgress hides the counter without clearing it, so this can return text that isn't on
// screen.
std::string ScreenPopupMedalInfo::ProgressText() const {
    return LabelText(_txtProgress);
}
