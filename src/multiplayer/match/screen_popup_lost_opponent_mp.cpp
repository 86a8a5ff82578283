/*
 * Builds the lost-opponent popup and takes the player out of the match from its one button. The
 * press sets up a transition to the front end, shuts the session down and then shows the
 * transition, whose callback ends this popup's flow. Without a transition the session is still
 * shut down, but this code does not end the popup.
 */
#include "multiplayer/match/screen_popup_lost_opponent_mp.h"

#include "flow/map/screen_map.h"
#include "flow/transitions/screen_popup_transition.h"
#include "multiplayer/session/controller_network.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "services/localisation/project_localisation_facade.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_canvas.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/parts.h"

void ScreenPopupLostOpponentMp::OnBtnContinue() {
    if (!IsPopupInteractable()) return;
    // Turned off before the transition is set up, so the map has the setting by the time the front
    // end is reached.
    ScreenMap::_pCentreOnMarker(false);
    auto* cover = ScreenPopupTransition::_pInstance();
    if (cover) cover->Configure(eGameFlowState::FRONTEND, [this] { EndFlow(); }, true);
    if (ControllerNetwork* network = ControllerNetwork::_pInstance())
        network->Shutdown(ControllerNetwork::_pIsPlayingOnlineAnonymous(), ShutdownReason::Ok);
    if (cover)
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(cover);
}

void ScreenPopupLostOpponentMp::BuildLayout() {
    _isPopup = true;
    _canvasUiScreenDepth = ScreenDepth::kLayer + 110;
    ScreenDepth::AddCanvas(Object(), _canvasUiScreenDepth);
    theme::Node root(Object());
    root.Fill();
    auto popup =
        theme::Popup(root, {.title = Text("LostOpponent.Title"), .width = 1160, .height = 1090, .close = false});
    // Points into the panel just built, so it is valid only as long as that panel exists.
    _rectPopup = &popup.panel.Rect();
    auto column = popup.body.Column("Lines", {.spacing = 40, .align = Alignment::UpperCenter});
    column.Fill(0, 380, 0, 60);
    // The picture is decoration and takes no touches.
    column.Picture("Wave", "noto/waving-hand", 280).SetRaycastTarget(false);
    _txtWinner = &column.Label("Message", Text("LostOpponent.Message"), theme::Body(62, TextAlign::Center), {980, 180});
    auto& next = theme::Button(popup.panel, "Continue", theme::kLeaf,
                               {.text = Text("General.Continue"), .id = "LOSTOPPONENT_CONTINUE", .width = 620});
    theme::Node(next.Object()).Pin({0.5f, 0}, {0, 150});
    next._OnClick.Subscribe(this, &ScreenPopupLostOpponentMp::OnBtnContinue);
}
