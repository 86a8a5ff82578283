/*
 * Fills two popups from the power-up tables and the player's profile: the list of three and the
 * description of a single one. An index from 0 to 2 ties everything together, picking the
 * power-up's name, its widgets and its lock. Showing the list refreshes it, and so does a
 * completed purchase, through a callback handed to the purchase popup. Both popups opened from the
 * list are configured before they are shown.
 */
#include "features/shop/screen_popup_power_ups.h"

#include "content/config/game_data.h"
#include "content/config/global_defines.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/controller_player_profile.h"
#include "features/shop/screen_popup_purchase_power_up.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/sound/sound_facade.h"
#include "ui/frame/ui_data.h"
#include "ui/screens/screen_facade.h"

namespace {

// Gives null for an index outside the name table, which the callers treat as locked or as nothing
// to open.
const PowerUp* PowerUpAt(int index) {
    if (index < 0 || index >= static_cast<int>(GlobalDefines::POWERUPNAMES.size())) return nullptr;
    return GameData::GetPowerUp(std::string(GlobalDefines::POWERUPNAMES[static_cast<size_t>(index)]));
}

bool Unlocked(const PowerUp& powerUp) {
    return ControllerPermissions::CheckPermission(powerUp._pFeature());
}

}  // namespace

bool ScreenPopupPowerUps::_pClosePressed() {
    return !_pInstance() || _pInstance()->_closePressed;
}

void ScreenPopupPowerUps::OnShowScreen() {
    ScreenBaseProject<ScreenPopupPowerUps>::OnShowScreen();
    Refresh();
    // A new showing forgets the last press, so the flag tells only about the current or latest
    // showing.
    _closePressed = false;
}

// Returns a reference to the pointer itself, so the layout can assign the widget through the same
// lookup that Refresh reads it with. An index other than 0 or 1 gives the wand.
Label*& ScreenPopupPowerUps::CountText(int index) {
    return index == 0 ? _txtFreezeCount : index == 1 ? _txtHammerCount : _txtWandCount;
}

Picture*& ScreenPopupPowerUps::PowerUpPicture(int index) {
    return index == 0 ? _imgFreeze : index == 1 ? _imgHammer : _imgWand;
}

void ScreenPopupPowerUps::Refresh() {
    for (int i = 0; i < 3; ++i) {
        const PowerUp* powerUp = PowerUpAt(i);
        // A power-up that was not found counts as locked: grey picture, lock shown, count hidden.
        const bool unlocked = powerUp && Unlocked(*powerUp);
        const auto slot = static_cast<size_t>(i);
        if (Picture* picture = PowerUpPicture(i))
            picture->SetMaterial(unlocked ? UIData::_pMatUIRegular() : UIData::_pMatUIGreyScale());
        if (_locks[slot]) _locks[slot]->SetActive(!unlocked);
        if (_countGroups[slot]) _countGroups[slot]->SetActive(unlocked);
        // The text is set even while its group is hidden, so it is right once the feature opens
        // and the list is refreshed.
        if (Label* count = CountText(i))
            count->SetText(std::to_string(
                ControllerPlayerProfile::GetPowerUpCount(std::string(GlobalDefines::POWERUPNAMES[slot]))));
    }
}

void ScreenPopupPowerUps::OnBtnClose() {
    if (!IsPopupInteractable()) return;
    // Set before closing starts, so code that runs during the close already sees that the button
    // caused it.
    _closePressed = true;
    ClosePopup();
}

void ScreenPopupPowerUps::OnBtnPowerUp(int index) {
    if (!IsPopupInteractable()) return;
    const PowerUp* powerUp = PowerUpAt(index);
    auto* info = ScreenPopupPowerUpInfo::_pInstance();
    if (!powerUp || !info) return;
    info->Configure(powerUp);
    if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(info);
}

void ScreenPopupPowerUps::OnBtnPowerUpBuy(int index) {
    if (!IsPopupInteractable()) return;
    const PowerUp* powerUp = PowerUpAt(index);
    auto* purchase = ScreenPopupPurchasePowerUp::_pInstance();
    if (!powerUp || !purchase) return;
    Ref<ScreenPopupPowerUps> self(this);
    // The counter is shown, and without an override the power-up's own price applies. The callback
    // runs after the count has gone up, so Refresh reads the new number; the Ref covers a list
    // that is gone by then.
    purchase->Configure(
        *powerUp, true, std::nullopt,
        [self] {
            if (self) self->Refresh();
        },
        eSpendCoinsPlacement::POWERUP_INFO);
    if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(purchase);
    SoundFacade::PlayOneShot("GUI_SELECT");
}

// Copies what it needs into the widgets and keeps no pointer to the power-up. The lock state is
// read here once, so each opening has to configure the popup again.
void ScreenPopupPowerUpInfo::Configure(const PowerUp* powerUp) {
    if (!powerUp) return;
    if (_txtName) _txtName->SetText(powerUp->_pName());
    const bool unlocked = Unlocked(*powerUp);
    if (_txtDesc)
        _txtDesc->SetText(unlocked ? powerUp->_pDesc()
                                   : ProjectLocalisationFacade::GetLocalisedText("UnlockMessage.PowerUps"));
    if (_imgPowerUp) {
        _imgPowerUp->SetMaterial(unlocked ? UIData::_pMatUIRegular() : UIData::_pMatUIGreyScale());
        _imgPowerUp->SetPicture(powerUp->_pSprIconLarge());
    }
    if (_lock) _lock->SetActive(!unlocked);
}
