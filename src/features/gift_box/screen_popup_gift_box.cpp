/*
 * Shows the time left until the gift box is ready and, once it is, pays out its coins. While open,
 * the popup asks the profile on each update which of two columns to show and fits the panel to it.
 * Collecting pays, restarts the timer, locks the buttons and closes; the buttons come back and the
 * game flow goes on after the interstitial step.
 */
#include "features/gift_box/screen_popup_gift_box.h"

#include "ads_analytics/ads/project_ad_facade.h"
#include "content/config/game_data.h"
#include "content/config/global_defines.h"
#include "content/profile/controller_player_profile.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/menu_layers/screen_layer_player_info_strip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "ui/buttons/project_button.h"
#include "ui/theme/node.h"

void ScreenPopupGiftBox::OnRegisterScreen() {
    ScreenBaseProject<ScreenPopupGiftBox>::OnRegisterScreen();
    if (_txtCoins) _txtCoins->SetText(std::to_string(GameData::_pGiftBoxCoins()));
}

void ScreenPopupGiftBox::OnShowScreen() {
    ScreenBaseProject<ScreenPopupGiftBox>::OnShowScreen();
    if (_txtCoins) _txtCoins->SetText(std::to_string(GameData::_pGiftBoxCoins()));
    // Collecting hides the coins, and OnBtnCollect refuses while they are hidden, so each showing
    // must bring them back.
    if (_sceneObjectCoins) _sceneObjectCoins->SetActive(true);
    RefreshPanel();
    // RefreshPanel fits the panel only when the state flips, so a popup that opens in the state it
    // last had is fitted here.
    FitPanel(ControllerPlayerProfile::_pIsGiftBoxReady());
}

void ScreenPopupGiftBox::OnUpdate() {
    ScreenBaseProject<ScreenPopupGiftBox>::OnUpdate();
    // Stops during the exit: collecting restarts the timer, and a refresh would swap in the
    // countdown while the popup closes.
    if (_pIsShowing() && !_pIsPopupExiting()) RefreshPanel();
}

void ScreenPopupGiftBox::RefreshPanel() {
    const bool ready = ControllerPlayerProfile::_pIsGiftBoxReady();
    // The ready column's own active flag serves as the memory of the last state, so the swap and
    // the fit run once per change.
    if (_transReady && _transNotReady && _transReady->IsActiveSelf() != ready) {
        _transReady->SetActive(ready);
        _transNotReady->SetActive(!ready);
        FitPanel(ready);
    }
    if (!ready && _txtTimer)
        _txtTimer->SetText(
            GlobalDefines::TimeSpanToFormattedTimeString(ControllerPlayerProfile::_pTimeUntilGiftBoxReady()));
}

void ScreenPopupGiftBox::FitPanel(bool ready) {
    RectTransform* panel = _rectPopup.Get();
    // Measures the column for the given state, so the panel's height follows its content while its
    // width is kept.
    SceneObject* column = ready ? _transReady : _transNotReady;
    if (!panel || !column) return;
    const float top = ready ? kReadyTop : kNotReadyTop;
    panel->SetSizeDelta({panel->SizeDelta().x, top + theme::Node(*column).ColumnHeight() + kFoot});
}

void ScreenPopupGiftBox::OnBtnCollect() {
    if (!IsPopupInteractable() || !ControllerPlayerProfile::_pIsGiftBoxReady() || !_sceneObjectCoins ||
        !_sceneObjectCoins->IsActiveSelf())
        return;
    // Hidden before the payment, which makes the visible coins a one-time token: a second tap
    // fails the check above and pays nothing.
    _sceneObjectCoins->SetActive(false);
    ControllerPlayerProfile::_pCoins(ControllerPlayerProfile::_pCoins() + GameData::_pGiftBoxCoins());
    if (auto* strip = ScreenLayerPlayerInfoStrip::_pInstance())
        if (auto* rect = _sceneObjectCoins->GetComponent<RectTransform>()) {
            Corners corners = rect->WorldCorners();
            // The middle of two opposite corners is the centre: (100, 200) and (300, 400) give
            // (200, 300), where the coins burst out.
            strip->CoinExplosion(GameData::_pGiftBoxCoins(), 20, (corners[0] + corners[2]) * 0.5f);
        }
    ControllerPlayerProfile::ResetGiftBoxTimer();
    ProjectButton::DisableAllButtons(static_cast<const std::vector<ProjectButton*>*>(nullptr));
    // The popup may be gone by the time the closing ends, so the callback holds a Ref and tests it
    // instead of using a bare this.
    Ref<ScreenPopupGiftBox> self(this);
    ClosePopup([self] {
        if (self) self->OnClosedAfterCollect();
    });
}

void ScreenPopupGiftBox::OnClosedAfterCollect() {
    // Captures nothing, so it can run long after the popup has closed. The buttons are enabled
    // before a notifications popup may open.
    auto goOn = [] {
        ProjectButton::EnableAllButtons();
        ControllerGameFlow::TryShowNotificationsPopup();
    };
    // The buttons come back when the interstitial is over, or at once when none shows.
    ProjectAdFacade::TryShowInterstitial(ProjectAdFacade::eInterstitialPlacement::POST_GIFTBOX_POST_REWARDS, 1, goOn);
}

void ScreenPopupGiftBox::OnBtnClose() {
    if (IsPopupInteractable()) ClosePopup();
}
