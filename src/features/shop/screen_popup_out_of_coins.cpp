/*
 * Drives the popup after its layout has been built: showing it applies the one-time title choice,
 * and while it shows, each update works out the video offer again from the player's profile and
 * the state of the ads. The panel therefore moves between offer, countdown and no offer while it
 * stays open. A rewarded video adds coins to the profile, counts one watch and closes the popup.
 * The shop button closes the popup first and opens the shop from the closing callback.
 */
#include "features/shop/screen_popup_out_of_coins.h"

#include "ads_analytics/ads/ad_facade.h"
#include "ads_analytics/ads/project_ad_facade.h"
#include "content/config/game_data.h"
#include "content/config/global_defines.h"
#include "content/profile/controller_player_profile.h"
#include "core/text/placeholders.h"
#include "flow/menu_layers/screen_layer_player_info_strip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/time/internet_time.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_facade.h"

#include <string>

bool ScreenPopupOutOfCoins::_pHideTitleOnNextShowScreen() {
    return _pInstance() && _pInstance()->_hideTitleOnNextShowScreen;
}

// Has to be set before the popup opens, because OnShowScreen reads the flag once and clears it.
// Without an instance the request is dropped, and the getter answers false.
void ScreenPopupOutOfCoins::_pHideTitleOnNextShowScreen(bool hide) {
    if (auto* popup = _pInstance()) popup->_hideTitleOnNextShowScreen = hide;
}

void ScreenPopupOutOfCoins::Show() {
    ScreenFacade* facade = ScreenFacade::Instance();
    if (facade && _pInstance() && !_pInstance()->_pIsShowing()) facade->ShowPopupOverlay(_pInstance());
}

void ScreenPopupOutOfCoins::OnShowScreen() {
    ScreenBaseProject<ScreenPopupOutOfCoins>::OnShowScreen();
    // The title sits on its ribbon, which goes with it. Opened from the coin counter, where nothing was priced,
    // the popup does not say that something costs more than the player has either; the panel's height follows.
    if (_txtHeader && _txtHeader->Object().Parent())
        _txtHeader->Object().Parent()->SetActive(!_hideTitleOnNextShowScreen);
    if (_message) _message->SetActive(!_hideTitleOnNextShowScreen);
    _hideTitleOnNextShowScreen = false;
    // Comes after the message was switched on or off, since the panel's height is worked out from
    // whether the message is active.
    RefreshVideoPanel();
    _isWatchingAd = false;
}

void ScreenPopupOutOfCoins::OnUpdate() {
    ScreenBaseProject<ScreenPopupOutOfCoins>::OnUpdate();
    if (_pIsShowing()) RefreshVideoPanel();
}

void ScreenPopupOutOfCoins::RefreshVideoPanel() {
    // Runs before the watch count is read below, so a popup left open past midnight can go back
    // from the countdown to the offer.
    ControllerPlayerProfile::CheckResetCoinAdDate();
    const bool adsOk = ControllerPlayerProfile::_pIsPlayerAdult() && ProjectAdFacade::_pAreAdsPossible();
    if (_btnFreeCoins) _btnFreeCoins->_pInteractable(AdFacade::IsPlacementReady(std::string(AD_ID)));
    // With a daily limit of 3, counts 0 to 2 show the button and 3 shows the countdown. When ads
    // are not possible the whole section is hidden, and true here just skips the countdown's text.
    const bool canWatch = !adsOk || ControllerPlayerProfile::_pCoinAdWatches() < GameData::_pMaxDailyAdCoins();
    if (_freeCoinsSection) _freeCoinsSection->SetActive(adsOk);
    // Without the video offer the panel closes up round the way to the shop, and without the message round the bag.
    const float messageRoom = _message && !_message->IsActiveSelf() ? kMessageRoom : 0;
    // With the message the heights are 1560 and 1120; without it 186 units come off, which gives
    // 1374 and 934.
    if (RectTransform* panel = _pRectPopup()) panel->SetSizeDelta({1200, (adsOk ? 1560.0f : 1120.0f) - messageRoom});
    if (_separator) _separator->SetActive(adsOk);
    if (_freeCoinsButtonGroup) _freeCoinsButtonGroup->SetActive(canWatch);
    if (_nextAdGroup) _nextAdGroup->SetActive(!canWatch);
    if (!canWatch && _txtFreeCoinsNextAd) {
        // The count of videos resets at local midnight.
        const TimeSpan left =
            ControllerPlayerProfile::_pCoinAdDate() + TimeSpan::FromDays(1) - InternetTime::_pFallbackNowLocal();
        // The time left is the stored date plus one day, less the local time now: with a stored
        // date of today at 00:00, 21:30 leaves two and a half hours.
        _txtFreeCoinsNextAd->SetText(ProjectLocalisationFacade::GetLocalisedText("ScreenPopupTickets.NextAd") +
                                     "\n<size=120%><color=#FFFFFF>" +
                                     GlobalDefines::TimeSpanToFormattedTimeString(left));
    }
    if (_txtGetFreeCoins)
        _txtGetFreeCoins->SetText(
            Replace(ProjectLocalisationFacade::GetLocalisedText("ScreenPopupOutOfCoins.GetSomeFreeCoins"), "{0}",
                    std::to_string(GameData::_pCoinFreeWatchAd())));
}

void ScreenPopupOutOfCoins::OnBtnFreeCoins() {
    if (!IsPopupInteractable() || _isWatchingAd) return;
    _isWatchingAd = true;
    // The video can outlast the popup, so the callback holds a Ref and checks it instead of
    // relying on this.
    Ref<ScreenPopupOutOfCoins> self(this);
    ProjectAdFacade::ShowRewardVideoAd(std::string(AD_ID), [self](bool reward) {
        ScreenPopupOutOfCoins* popup = self.Get();
        // Cleared before the reward is looked at, so a video that earned nothing leaves the button
        // usable again.
        if (popup) popup->_isWatchingAd = false;
        if (!reward) return;
        const int coins = GameData::_pCoinFreeWatchAd();
        // The coins and the watch are booked even if the popup is gone by now; only the coin
        // effect and the closing need it.
        ControllerPlayerProfile::_pCoins(ControllerPlayerProfile::_pCoins() + coins);
        ControllerPlayerProfile::_pCoinAdWatches(ControllerPlayerProfile::_pCoinAdWatches() + 1);
        auto* strip = ScreenLayerPlayerInfoStrip::_pInstance();
        if (strip && popup && popup->_btnFreeCoins)
            if (auto* rect = popup->_btnFreeCoins->Object().GetComponent<RectTransform>()) {
                Corners corners = rect->WorldCorners();
                // Two opposite corners averaged give the button's centre: (100, 200) and (500,
                // 400) give (300, 300).
                strip->CoinExplosion(coins, 5, (corners[0] + corners[2]) * 0.5f);
            }
        if (popup && popup->_pIsShowing()) popup->ClosePopup();
    });
}

void ScreenPopupOutOfCoins::OnBtnShop() {
    if (!IsPopupInteractable()) return;
    ClosePopup([] {
        ScreenFacade* facade = ScreenFacade::Instance();
        ScreenBase<>* shop = facade ? facade->FindScreen("ScreenShop") : nullptr;
        // A shop that was found implies a facade, so the facade needs no check of its own here.
        if (shop && !shop->_pIsShowing()) facade->ShowScreen(shop, false, true);
    });
}
