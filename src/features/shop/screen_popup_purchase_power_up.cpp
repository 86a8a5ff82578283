/*
 * Sells one kind of power-up at a time. Configure stores what is for sale and starts the count at
 * 1, the plus and minus buttons change the count, and Refresh derives the total and the buttons'
 * state from it. Buying checks the coins first, then closes the popup, and Purchase does the
 * booking from the closing callback with the stored count and total.
 */
#include "features/shop/screen_popup_purchase_power_up.h"

#include "content/config/game_tables.h"
#include "content/medals/medals_progress_manager.h"
#include "content/profile/controller_player_profile.h"
#include "features/shop/shop_dialogues.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/sound/sound_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/cost/coin_cost.h"

void ScreenPopupPurchasePowerUp::Configure(const PowerUp& powerUp, bool showCounter,
                                           std::optional<int> costPerPowerUpOverride, std::function<void()> onPurchased,
                                           eSpendCoinsPlacement placement) {
    // Only the address is kept, so the power-up has to outlive the popup's use of it.
    _powerUp = &powerUp;
    // An override of 0 is still an override and makes the price 0; only an empty one falls back to
    // the power-up's price.
    _costPerPowerUp = costPerPowerUpOverride.value_or(powerUp._pCoinCost());
    if (_imgPowerUpIcon) _imgPowerUpIcon->SetPicture(powerUp._pSprIconLarge());
    if (_txtName) _txtName->SetText(powerUp._pName());
    if (_txtDescription) _txtDescription->SetText(powerUp._pDesc());
    _count = 1;
    if (_goCounter) _goCounter->SetActive(showCounter);
    _onPurchased = std::move(onPurchased);
    _placement = EnumInt(placement);
    Refresh();
}

void ScreenPopupPurchasePowerUp::OnShowScreen() {
    ScreenBaseProject<ScreenPopupPurchasePowerUp>::OnShowScreen();
    Refresh();
}

void ScreenPopupPurchasePowerUp::Refresh() {
    if (_txtCount) _txtCount->SetText(std::to_string(_count));
    // At 250 coins each, a count of 3 costs 750. Any change of the count has to pass through here,
    // because the purchase spends this stored total.
    _cost = _costPerPowerUp * _count;
    if (_coinCost) _coinCost->SetCost(_cost);
    if (_btnMinus) _btnMinus->_pInteractable(_count > 1);
    if (_btnPlus) _btnPlus->_pInteractable(_count < MAX_COUNT);
}

void ScreenPopupPurchasePowerUp::OnBtnMinus() {
    if (!IsPopupInteractable() || _count <= 1) return;
    --_count;
    Refresh();
}

void ScreenPopupPurchasePowerUp::OnBtnPlus() {
    if (!IsPopupInteractable() || _count > MAX_COUNT - 1) return;
    ++_count;
    Refresh();
}

void ScreenPopupPurchasePowerUp::OnBtnPurchase() {
    if (!IsPopupInteractable() || !_powerUp) return;
    if (!ControllerPlayerProfile::CanAffordCoins(_cost)) {
        ShopDialogues::ShowNotEnoughCoins(_cost);
        return;
    }
    ClosePopup([this] { Purchase(); });
}

void ScreenPopupPurchasePowerUp::Purchase() {
    const PowerUp* powerUp = _powerUp;
    if (!powerUp) return;
    // Cleared at once, so another call finds nothing to sell until Configure runs again.
    _powerUp = nullptr;
    MedalsProgressManager::OnStarItemPurchased();
    ControllerPlayerProfile::SpendCoins(_cost, static_cast<eSpendCoinsPlacement>(_placement), powerUp->_pID());
    ControllerPlayerProfile::IncreasePowerUpCount(powerUp->_pID(), _count);
    SoundFacade::PlayOneShot("GUI_SPEND_COINS");
    // Moved out and cleared before the call, so the callback runs once and may configure this
    // popup anew without its new callback being wiped afterwards.
    std::function<void()> onPurchased = std::move(_onPurchased);
    _onPurchased = nullptr;
    if (onPurchased) onPurchased();
    // The message tells the total now held, not the number bought: 2 held and 3 bought show 5.
    ShopDialogues::ShowOK(
        ShopDialogues::Format(ProjectLocalisationFacade::GetLocalisedText("Shop.PowerUpPurchased.Title"),
                              powerUp->_pName()),
        ShopDialogues::Format(
            ProjectLocalisationFacade::GetLocalisedText("Shop.PowerUpPurchased.Message"),
            ShopDialogues::Highlight(std::to_string(ControllerPlayerProfile::GetPowerUpCount(powerUp->_pID())))));
}
