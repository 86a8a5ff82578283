/*
 * Turns taps on the shop's pages into purchases, rewarded videos, equip offers or moves to another
 * page. Handlers ignore taps while their page animates out, then pick a route and hand over to the
 * buying flow in the base class. Refresh callbacks hold buttons through `Ref`, because a popup or
 * ad can finish after the button has gone. Collection buttons are built once, on first need, while
 * their assets are loaded and unloaded with each showing; power-up buttons are made at
 * registration and only shown or hidden later.
 */
#include "features/shop/shop_panels.h"

#include "ads_analytics/ads/project_ad_facade.h"
#include "content/collections/collection_datas.h"
#include "content/collections/collection_item.h"
#include "content/collections/reward_manager.h"
#include "content/config/game_data.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/controller_player_profile.h"
#include "features/collections/collection_item_button.h"
#include "features/deals/controller_featured_shop.h"
#include "features/deals/daily_deal_button.h"
#include "features/rewards/screen_popup_rewards.h"
#include "features/shop/screen_popup_mystery_box_purchase_confirm.h"
#include "features/shop/screen_shop.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "services/sound/sound_facade.h"
#include "services/time/internet_time.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/palette.h"

#include <algorithm>

// The setter that goes with the getter of the same name. Each part is optional, so a tab may lack
// a background, a label or a button.
void ShopTabButton::_pIsSelected(bool selected) {
    _isSelected = selected;
    if (_bgSelected) _bgSelected->SetActive(selected);
    if (_bgUnselected) _bgUnselected->SetActive(!selected);
    if (_txtLabel) {
        // The style is copied, recoloured and set back whole, which keeps the label's other style
        // settings.
        TextStyle style = _txtLabel->Style();
        style.color = selected ? _labelColorSelected : _labelColorUnselected;
        _txtLabel->SetStyle(style);
    }
    // The selected tab can't be pressed, so its page can't be asked for again while it is open.
    if (_button) _button->_pInteractable(!selected);
}

// --- Featured ---

void ShopPanel_Featured::OnBtnDailyDeal(DailyDealButton* button) {
    if (_pIsAnimatingOut() || !button) return;
    const int index = button->_pDailyDealIdx();
    // A deal already bought today ignores the tap, without even a sound.
    if (ControllerFeaturedShop::HasPurchasedTodaysDeal(index)) return;
    // These four are filled in by `GetTodaysDeal`. Depending on the kind, either `item` or
    // `powerUp` may stay null, which is why both are tested before use.
    const CollectionItem* item = nullptr;
    const PowerUp* powerUp = nullptr;
    int cost = 0, percent = 0;
    const auto kind = ControllerFeaturedShop::GetTodaysDeal(index, item, powerUp, cost, percent);
    // A video deal leaves here before the coin check, so a player short of coins can still take
    // it.
    if (button->_pIsRV()) {
        SoundFacade::PlayOneShot("GUI_BUTTON_ACCEPT");
        ControllerFeaturedShop::DoDailyDealRV({}, {});
        return;
    }
    if (!ControllerPlayerProfile::CanAffordCoins(cost)) {
        SoundFacade::PlayOneShot("GUI_BUTTON_DECLINE");
        ShowCantAffordPopup(cost);
        return;
    }
    SoundFacade::PlayOneShot("GUI_BUTTON_ACCEPT");
    // The purchase counts on the day of the tap, even when it is confirmed after midnight.
    const DateTime tapped = InternetTime::_pFallbackNowUtc();
    // The confirmation may come after the button has been destroyed. The purchase is then still
    // recorded, and only the redraw is skipped.
    Ref<DailyDealButton> shown(button);
    auto onPurchased = [index, kind, tapped, shown] {
        ControllerFeaturedShop::SetHasPurchasedDailyDeal(index, kind, tapped);
        if (DailyDealButton* deal = shown.Get()) deal->UpdateDeal();
    };
    // Both routes pass `cost` as the override, so the popup gets the same deal price that was
    // checked against the player's coins above. The counter is off for a power-up deal. If neither
    // pointer is set, nothing opens.
    if (kind == ControllerFeaturedShop::eDailyDealType::POWERUP && powerUp)
        ShowPurchasePowerUpConfirm(*powerUp, false, cost, onPurchased, eSpendCoinsPlacement::DAILY_DEAL);
    else if (item)
        ShowPurchaseCollectionItemConfirm(*item, true, cost, onPurchased, {}, eSpendCoinsPlacement::DAILY_DEAL);
}

// Affordability is settled before the popup opens, so a player short of coins sees only the
// not-enough-coins message.
void ShopPanel_Featured::OnBtnMysteryBox() {
    if (_pIsAnimatingOut()) return;
    const int cost = GameData::_pMysteryBoxCoinCost();
    if (!ControllerPlayerProfile::CanAffordCoins(cost)) {
        ShowCantAffordPopup(cost);
        SoundFacade::PlayOneShot("GUI_BUTTON_DECLINE");
        return;
    }
    SoundFacade::PlayOneShot("GUI_BUTTON_ACCEPT");
    if (auto* popup = ScreenPopupMysteryBoxPurchaseConfirm::_pInstance())
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(popup);
}

// --- Star shop and social ---

void ShopPanel_StarShop::OnPreShow(bool doAnimate) {
    ShopPanel::OnPreShow(doAnimate);
    // Worked out anew at each showing, so a power-up unlocked since the last visit brings the
    // button up. Any one of the three permissions is enough, as is the shop's temporary override.
    if (_btnPowerups)
        _btnPowerups->Object().SetActive(ControllerPermissions::CheckPermission(eFeature::POWERUP_HAMMER) ||
                                         ControllerPermissions::CheckPermission(eFeature::POWERUP_FREEZE) ||
                                         ControllerPermissions::CheckPermission(eFeature::POWERUP_WAND) ||
                                         ScreenShop::_pTmpShowPowerUps());
}

void ShopPanel_StarShop::OnBtn(int panelId) {
    if (_pIsAnimatingOut()) return;
    // The number is cast to the enum unchecked, so whoever wires the button must pass a valid
    // panel id.
    ScreenShop::ShowPanelStatic(static_cast<ScreenShop::ePanelId>(panelId), false, -1);
}

void ShopPanel_Social::OnBtn(int panelId) {
    if (_pIsAnimatingOut()) return;
    ScreenShop::ShowPanelStatic(static_cast<ScreenShop::ePanelId>(panelId), false, -1);
}

// --- A collection ---

void ShopPanel_Collection::BuildButtons() {
    // Both `OnPreShow` and `_pButtons` call this, in either order, and the flag makes the later
    // calls free.
    if (_buttonsBuilt) return;
    const CollectionDatas* collections = GameData::_pCollections();
    const CollectionData* collection = collections ? collections->GetCollection(_collectionType) : nullptr;
    // Leaves the flag down, so a call made before the collection or the factory is ready does not
    // stop a later one from building.
    if (!collection || !_makeButton) return;
    _buttonsBuilt = true;
    std::vector<const CollectionItem*> items;
    for (const CollectionItem* item : collection->_pCollectionItems())
        if (item && item->_pShowInCoinShop()) items.push_back(item);
    // Video items first, then the rest by price.
    auto key = [](const CollectionItem* item) {
        // Far below any real price, so video items sort first. Items costing 500, video and 200
        // come out as video, 200, 500.
        return item->IsInPlacement(eRewardPlacement::REWARD_VIDEO) ? -100000 : item->_pCoinCost();
    };
    // Stable, so items with equal keys keep the collection's order; that includes the video items,
    // which all share one key.
    std::stable_sort(items.begin(), items.end(),
                     [&key](const CollectionItem* a, const CollectionItem* b) { return key(a) < key(b); });
    for (const CollectionItem* item : items) {
        CollectionItemButton& button = _makeButton(*item);
        button.SetCollectionItem(item);
        button._OnItemClicked.Subscribe(*this, [this](CollectionItemButton* b) { OnCollectionItemButtonClicked(b); });
        _buttons.push_back(&button);
    }
}

void ShopPanel_Collection::OnPreShow(bool doAnimate) {
    ShopPanel::OnPreShow(doAnimate);
    BuildButtons();
    // Needs the finished button list, so it follows `BuildButtons`. It runs at every showing
    // because hiding the page unloads the assets again.
    CollectionItemButton::LoadAssetsOutwardFrom(_buttons, _pButtonToScrollToOnNextShow());
}

void ShopPanel_Collection::OnHideComplete(bool didAnimate) {
    ShopPanel::OnHideComplete(didAnimate);
    // Only the assets go; the buttons stay in `_buttons` for the next showing.
    for (CollectionItemButton* button : _buttons) button->UnloadAssets();
}

void ShopPanel_Collection::OnCollectionItemButtonClicked(CollectionItemButton* button) {
    if (_pIsAnimatingOut() || !button || !button->_pCollectionItem()) return;
    const CollectionItem& item = *button->_pCollectionItem();
    Ref<CollectionItemButton> shown(button);
    // Shared by the video, daily-deal and coin routes. It redraws both the owned and the selected
    // mark, and does nothing if the button no longer exists.
    auto refresh = [shown] {
        if (CollectionItemButton* b = shown.Get()) {
            b->UpdateOwned(true);
            b->UpdateSelected(true);
        }
    };
    // An item not yet owned tries the basic video, then the daily-deal video, then coins. An owned
    // one that isn't selected gets the equip offer, and a selected one only the decline sound.
    if (!item._pIsOwned()) {
        if (button->_pIsRVBasic()) {
            SoundFacade::PlayOneShot("GUI_BUTTON_ACCEPT");
            ProjectAdFacade::DoCollectionItemRV(item, refresh, {});
        } else if (button->_pIsRVDailyDeal()) {
            SoundFacade::PlayOneShot("GUI_BUTTON_ACCEPT");
            ControllerFeaturedShop::DoDailyDealRV(refresh, {});
        } else if (ControllerPlayerProfile::CanAffordCoins(item._pCoinCost())) {
            SoundFacade::PlayOneShot("GUI_BUTTON_ACCEPT");
            // No override is passed, so the price checked just above is the item's own coin cost.
            ShowPurchaseCollectionItemConfirm(item, true, std::nullopt, refresh, {}, eSpendCoinsPlacement::SHOP);
        } else {
            SoundFacade::PlayOneShot("GUI_BUTTON_DECLINE");
            ShowCantAffordPopup(item._pCoinCost());
        }
    } else if (!item._pIsSelected()) {
        SoundFacade::PlayOneShot("GUI_BUTTON_ACCEPT");
        OfferToEquipItem(item, "", {});
    } else {
        SoundFacade::PlayOneShot("GUI_BUTTON_DECLINE");
    }
}

// --- Power-ups ---

void ShopPowerUpButton::SetPowerup(const PowerUp& powerUp) {
    // Only the address is kept, so the power-up must outlive the button.
    _powerUp = &powerUp;
    if (_txtName) _txtName->SetText(powerUp._pName());
    if (_imgIcon)
        if (auto* picture = _imgIcon->GetComponent<Picture>()) picture->SetPicture(powerUp._pSprIconLarge());
    _id = "SHOPPOWERUPBUTTON_" + powerUp._pID();
}

void ShopPanel_PowerUps::OnRegisterScreen() {
    ShopPanel::OnRegisterScreen();
    if (_btnFtueBundle) _btnFtueBundle->Object().SetActive(false);
    if (!_makeButton) return;
    // The buttons point into this member vector, so it is filled before the loop and must not be
    // resized or reassigned afterwards. Pointers into a local list would dangle once this method
    // returned.
    _powerUps = GameData::_pPowerUps();
    for (const PowerUp& powerUp : _powerUps) {
        ShopPowerUpButton& button = _makeButton(powerUp);
        button.SetPowerup(powerUp);
        button._OnClick.Subscribe(*this, [this, b = &button] { OnPowerUpButtonClicked(b); });
        _btnPowerUps.push_back(&button);
    }
}

void ShopPanel_PowerUps::OnPreShow(bool doAnimate) {
    ShopPanel::OnPreShow(doAnimate);
    // Permissions are read at each showing, so a newly unlocked power-up appears without its
    // button being made again.
    for (ShopPowerUpButton* button : _btnPowerUps)
        if (const PowerUp* powerUp = button->_pPowerUp())
            button->Object().SetActive(ControllerPermissions::CheckPermission(powerUp->_pFeature()));
}

void ShopPanel_PowerUps::OnPowerUpButtonClicked(ShopPowerUpButton* button) {
    if (_pIsAnimatingOut() || !button || !button->_pPowerUp()) return;
    // Coins are not checked before opening, unlike on the collection page: the popup has its
    // counter on and takes no price override.
    ShowPurchasePowerUpConfirm(*button->_pPowerUp(), true, std::nullopt, {}, eSpendCoinsPlacement::SHOP);
}

void ShopPanel_PowerUps::OnFtueFreeBundleClicked() {
    if (_pIsAnimatingOut()) return;
    // The order matters: the rewards are initialised, then parsed from the bundle, before the
    // popup is configured for the same source.
    RewardManager::InitRewards();
    RewardManager::ParseRewards("FTUE_POWERUP_BUNDLE", eRewardSource::POWERUP_BUNDLE_FTUE);
    if (auto* rewards = ScreenPopupRewards::_pInstance()) {
        rewards->Configure(eRewardSource::POWERUP_BUNDLE_FTUE, "", eBoxType::NONE);
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(rewards);
    }
    // Outside the popup's block, so the flush happens even when there is no popup to show the
    // rewards.
    RewardManager::FlushRewards(eRewardSource::POWERUP_BUNDLE_FTUE);
}
