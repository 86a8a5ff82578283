/*
 * Keeps the strip's buttons, mail pip and coin counter in step with permissions, mail and coin
 * payments. Showing the strip subscribes it to those changes and refreshes once; leaving it
 * unsubscribes. A coin payment lowers the shown count, then raises it again coin by coin as they
 * land, and if a popup shows it lifts the counter above it for the flight. The number of lifted
 * flights is shared between the payment, its completion and the late update, which keeps the
 * counter on top while any is under way.
 */
#include "flow/menu_layers/screen_layer_player_info_strip.h"

#include "content/permissions/controller_permissions.h"
#include "content/profile/controller_player_profile.h"
#include "flow/portraits/player_info_strip.h"
#include "flow/ui_data/player_coin_display.h"
#include "platform/audio/voice.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "services/sound/sound_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/floating_coin.h"
#include "ui/frame/ui_data.h"
#include "ui/layout/landscape_manager.h"
#include "ui/screens/screen_facade.h"

#include <string>
#include "social/mail/controller_mail.h"
#include "social/mail/screen_popup_mail.h"

namespace {

// Where the coins stand: beside the portrait, or beyond the name's banner in landscape.
constexpr float kCoinsX = 330;
constexpr float kCoinsXLandscape = 770;

}  // namespace

void ScreenLayerPlayerInfoStrip::OnShowScreen() {
    ScreenBaseProject<ScreenLayerPlayerInfoStrip>::OnShowScreen();
    ControllerPermissions::_OnPermissionsChanged().Subscribe(*this, [this] { UpdatePermissions(); });
    // The count follows removals too, so that a mail gone unread takes its pip with it.
    for (Event<>* changed : {&ControllerMail::_OnNewMailArrivedAny(), &ControllerMail::_OnMailReadAny(),
                             &ControllerMail::_OnMailRemovedAny(), &ScreenPopupMail::_OnShowingChanged()})
        changed->Subscribe(*this, [this] { UpdateMailPip(); });
    // The events only report later changes, so anything that changed while the strip was not
    // subscribed is picked up here.
    UpdatePermissions();
    UpdateMailPip();
    // A window wider than tall has room for the name's banner, and so has a landscape game's square one.
    const bool landscape = LandscapeManager::_pIsLandscape() || LandscapeManager::_pLaysOutWide();
    if (_sceneObjectBanner) _sceneObjectBanner->SetActive(landscape);
    // Only x depends on the orientation; y is kept as the layout set it.
    if (auto* coins = _rectTransCoins ? _rectTransCoins->GetComponent<RectTransform>() : nullptr)
        coins->SetAnchoredPosition({landscape ? kCoinsXLandscape : kCoinsX, coins->AnchoredPosition().y});
    if (_sceneObjectAddCoinsPlus) _sceneObjectAddCoinsPlus->SetActive(true);
    if (_btnAddCoins) _btnAddCoins->_pInteractable(true);
}

// Drops the same subscriptions that OnShowScreen makes. An event added to one list belongs in the
// other too, or showing the strip again would subscribe a second time.
void ScreenLayerPlayerInfoStrip::OnExitScreen() {
    ScreenBaseProject<ScreenLayerPlayerInfoStrip>::OnExitScreen();
    ControllerPermissions::_OnPermissionsChanged().UnsubscribeAll(*this);
    for (Event<>* changed : {&ControllerMail::_OnNewMailArrivedAny(), &ControllerMail::_OnMailReadAny(),
                             &ControllerMail::_OnMailRemovedAny(), &ScreenPopupMail::_OnShowingChanged()})
        changed->UnsubscribeAll(*this);
}

void ScreenLayerPlayerInfoStrip::UpdatePermissions() {
    // The portrait leads to the collections, so it follows their permission: it stays visible but
    // can't be pressed, whereas the mail button disappears altogether.
    if (_btnProfilePic)
        _btnProfilePic->_pInteractable(ControllerPermissions::CheckPermission(eFeature::NAVIGATION_COLLECTIONS));
    if (_btnMail) _btnMail->Object().SetActive(ControllerPermissions::CheckPermission(eFeature::MAIL));
}

void ScreenLayerPlayerInfoStrip::UpdateMailPip() {
    // The popup is not built to tell whether it shows.
    const ScreenFacade* facade = ScreenFacade::Instance();
    // While the mail popup shows, the pip is held at 0 whatever is unread. Its showing event runs
    // this again when it closes, which brings back the true count.
    const bool popupShows = facade && facade->IsScreenShowing(typeid(ScreenPopupMail));
    if (_btnMail) _btnMail->_pNotificationCount(popupShows ? 0 : ControllerMail::_pInstance()->_pNumMailsUnread());
}

// Expects the counter to include the payment already. With 500 shown and a total of 100, it drops
// to 400 and is back at 500 once coins worth 100 in all have landed.
void ScreenLayerPlayerInfoStrip::CoinExplosion(int totalCoinValue, int numCoins, Vector2 worldStart,
                                               std::function<void()> onComplete, SceneObject* parent) {
    ShowCoins(_pShownCoins() - totalCoinValue);
    Vector2 end{};
    if (auto* rect = _rectTransCoins ? _rectTransCoins->GetComponent<RectTransform>() : nullptr) {
        Corners corners = rect->WorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their mean is the counter's centre: (0, 0)
        // and (100, 40) give (50, 20).
        end = (corners[0] + corners[2]) * 0.5f;
    }
    // With the strip not showing, the coins aim 500 units above the counter's place instead.
    if (!_pIsShowing()) end.y += 500;
    // Paid from a popup, the coins would fly under its veil (and that of the next one): the coin display and the
    // coins are lifted above every popup until the last one lands.
    if (!parent && _rectTransCoins && PopupShowing()) {
        // Flights can overlap, so only the first one lifts the counter. Two flights take the count
        // to 2, and the sorting is restored when the second completion brings it back to 0.
        if (_liftedFlights++ == 0) {
            if (ScreenFacade* facade = ScreenFacade::Instance())
                facade->SetToPopupLayerAndBringToFront(_rectTransCoins);
        }
        // Flying under the counter itself puts the coins in the lifted canvas with it.
        parent = _rectTransCoins;
        Ref<ScreenLayerPlayerInfoStrip> strip = this;
        // Wraps the caller's callback, which is moved into the new lambda before the variable is
        // overwritten. The Ref lets the completion skip the strip's part if the strip is gone; the
        // caller's callback still runs, after the sorting is restored.
        onComplete = [strip, onComplete = std::move(onComplete)] {
            if (ScreenLayerPlayerInfoStrip* self = strip.Get(); self && --self->_liftedFlights == 0) {
                if (ScreenFacade* facade = ScreenFacade::Instance())
                    facade->ResetCanvasSorting(self->_rectTransCoins, true);
            }
            if (onComplete) onComplete();
        };
    }
    Ref<ScreenLayerPlayerInfoStrip> self = this;
    UIData::CoinExplosion(
        totalCoinValue, numCoins, {worldStart.x, worldStart.y, 0}, {end.x, end.y, 0}, parent ? *parent : Object(),
        [self](FloatingCoin& coin) {
            // Runs as each coin lands, possibly after the strip has gone, hence the check. Adding
            // to the count shown at that moment lets overlapping flights share one counter.
            ScreenLayerPlayerInfoStrip* strip = self.Get();
            if (!strip) return;
            strip->ShowCoins(strip->_pShownCoins() + coin._pCoinValue());
            if (strip->_coinDisplay) strip->_coinDisplay->Ping();
            if (SoundFacade* sound = SoundFacade::_pInstance())
                if (Voice* clink = sound->PlayOneShotSFX("GUI_COIN_CLINK")) clink->SetPitch(Random::Range(0.8f, 1.1f));
        },
        std::move(onComplete));
}

void ScreenLayerPlayerInfoStrip::OnLateUpdate() {
    ScreenBaseProject<ScreenLayerPlayerInfoStrip>::OnLateUpdate();
    // After the frame's updates, so that a popup opened in them is already known.
    if (_liftedFlights <= 0 || !_rectTransCoins) return;
    // A popup opened during the flight is drawn above the lifted coins: they go above it again.
    const Canvas* lifted = _rectTransCoins->GetComponent<Canvas>();
    if (!lifted) return;
    // Sorting orders are only compared within the same sorting layer, and popups that aren't
    // showing are passed over.
    for (const ScreenBaseProject<>* popup : ScreenBaseProject<>::_pPopups())
        if (const Canvas* canvas = popup->_pIsShowing() ? popup->GetComponent<Canvas>() : nullptr;
            canvas && canvas->SortingLayer() == lifted->SortingLayer() &&
            canvas->SortingOrder() > lifted->SortingOrder()) {
            if (ScreenFacade* facade = ScreenFacade::Instance())
                facade->SetToPopupLayerAndBringToFront(_rectTransCoins);
            // One popup above the coins is reason enough to raise them, so the rest need no look;
            // the next frame checks afresh.
            return;
        }
}

bool ScreenLayerPlayerInfoStrip::PopupShowing() {
    for (const ScreenBaseProject<>* popup : ScreenBaseProject<>::_pPopups())
        if (popup->_pIsShowing()) return true;
    return false;
}

void ScreenLayerPlayerInfoStrip::UpdateProfilePic(bool animate) {
    if (_playerInfoStrip) _playerInfoStrip->UpdateProfilePicFromPlayer(animate);
}

void ScreenLayerPlayerInfoStrip::UpdateBanner(bool animate) {
    if (_playerInfoStrip) _playerInfoStrip->UpdateBannerFromPlayer(animate);
}

// Reads the count on display, which lags behind the player's real coins during a flight. Without a
// display it is 0.
int ScreenLayerPlayerInfoStrip::_pShownCoins() const {
    return _coinDisplay ? _coinDisplay->_pDisplayValue() : 0;
}

void ScreenLayerPlayerInfoStrip::ShowCoins(int coins) {
    if (_coinDisplay) _coinDisplay->_pDisplayValue(coins);
}
