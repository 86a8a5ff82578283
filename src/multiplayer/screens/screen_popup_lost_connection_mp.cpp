/*
 * Handles the lost-connection popup from its message to the way out. The opener's choices decide
 * the text and whether the reconnect button shows, and the panel is then fitted to what is
 * visible. Both buttons follow the same path: set up the transition cover with the state to land
 * in, shut the network down, then show the cover.
 */
#include "multiplayer/screens/screen_popup_lost_connection_mp.h"

#include "flow/map/screen_map.h"
#include "flow/transitions/screen_popup_transition.h"
#include "multiplayer/session/controller_network.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/rect_transform.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/node.h"

// The choice is not stored: it goes straight into the label, so it has to be made after the layout
// has set _txtMsg.
void ScreenPopupLostConnectionMp::_pDesynced(bool value) {
    if (Label* message = _txtMsg.Get())
        message->SetText(ProjectLocalisationFacade::GetLocalisedText(value ? LOCALEID_LOST_CONNECTION_DESYNCED
                                                                           : LOCALEID_LOST_CONNECTION));
}

void ScreenPopupLostConnectionMp::OnShowScreen() {
    ScreenBaseProject<ScreenPopupLostConnectionMp>::OnShowScreen();
    // Must come before FitPanel, which measures the column with the button already shown or
    // hidden.
    if (_goReconnectBtn) _goReconnectBtn->SetActive(_allowRetry);
    FitPanel();
}

void ScreenPopupLostConnectionMp::FitPanel() {
    RectTransform* panel = _rectPopup.Get();
    if (!panel || !_lines || !_buttons) return;
    theme::Node buttons(*_buttons);
    buttons.Size(buttons.Rect().SizeDelta().x, buttons.ColumnHeight());
    panel->SetSizeDelta({panel->SizeDelta().x, kAboveLines + theme::Node(*_lines).ColumnHeight() + kBelowLines});
}

void ScreenPopupLostConnectionMp::OnBtnContinue() {
    if (!IsPopupInteractable()) return;
    ScreenMap::_pCentreOnMarker(false);
    auto* cover = ScreenPopupTransition::_pInstance();
    if (cover) cover->Configure(eGameFlowState::FRONTEND, {}, true);
    // The shutdown does not depend on the cover: without one the network still closes, but no
    // transition is shown.
    if (ControllerNetwork* network = ControllerNetwork::_pInstance())
        network->Shutdown(ControllerNetwork::_pIsPlayingOnlineAnonymous(), ShutdownReason::Ok);
    if (cover)
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(cover);
}

void ScreenPopupLostConnectionMp::OnBtnReconnect() {
    if (!IsPopupInteractable()) return;
    ScreenMap::_pCentreOnMarker(false);
    auto* cover = ScreenPopupTransition::_pInstance();
    // Reconnect differs from Continue in landing in LOBBY_MANUAL and in always passing true to
    // Shutdown.
    if (cover) cover->Configure(eGameFlowState::LOBBY_MANUAL, {}, true);
    if (ControllerNetwork* network = ControllerNetwork::_pInstance()) network->Shutdown(true, ShutdownReason::Ok);
    if (cover)
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(cover);
}
