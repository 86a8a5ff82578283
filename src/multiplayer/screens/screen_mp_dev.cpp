/*
 * Shows the network controller's state by polling: OnUpdate reads the status each frame and
 * switches the lamps, the session tray and the in-session part to match. The buttons only pass
 * requests to the controller and do not touch those parts themselves, so the effect of a press
 * shows once the status has changed. The player list is told when it appears and disappears, and
 * the panel is fitted again whenever one of the two large parts is switched.
 */
#include "multiplayer/screens/screen_mp_dev.h"

#include "flow/map/screen_map.h"
#include "flow/transitions/screen_popup_transition.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/screens/mp_dev_lists.h"
#include "multiplayer/session/controller_network.h"
#include "platform/base/enum.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/label.h"
#include "social/friends/us_friends_controller.h"
#include "ui/frame/screen_layer_background.h"
#include "ui/screens/screen_facade.h"

using Status = ControllerNetwork::eConnectionStatus;

void ScreenMpDev::OnNewScreensRegistered() {
    ScreenBaseProject<ScreenMpDev>::OnNewScreensRegistered();
    if (auto* background = ScreenLayerBackground::_pInstance()) AddLayer(background);
    // Both lists are made by BuildLayout and looked up once here; the other methods test them
    // before use.
    _sessionList = Object().GetComponentInChildren<SessionList>(true);
    _playerList = Object().GetComponentInChildren<PlayerListMPDev>(true);
}

void ScreenMpDev::OnShowScreen() {
    ScreenBaseProject<ScreenMpDev>::OnShowScreen();
    if (SessionList* list = _sessionList.Get()) list->OnScreenShown();
    if (UsFriendsController* friends = UsFriendsController::_pInstance())
        friends->UpdateActivityLocally(CloudAvailability::ONLINE, eFriendActivity::IN_LOBBY, true, false);
    if (auto* background = ScreenLayerBackground::_pInstance())
        background->SetColor(ScreenLayerBackground::eColor::YELLOW);
}

void ScreenMpDev::OnExitScreen() {
    ScreenBaseProject<ScreenMpDev>::OnExitScreen();
    if (SessionList* list = _sessionList.Get()) list->OnExitScreen();
    // The in-session part is put away here so that the player list hears OnHidden. If the screen
    // is shown again during a session, OnUpdate then finds the part inactive and calls OnShown
    // anew.
    if (_goInGame && _goInGame->IsActiveSelf()) {
        _goInGame->SetActive(false);
        if (PlayerListMPDev* players = _playerList.Get()) players->OnHidden();
    }
}

// Accepts null, and calls SetActive only on a change, since OnUpdate asks for the same states
// every frame.
void ScreenMpDev::Switch(SceneObject* object, bool on) {
    if (object && object->IsActiveSelf() != on) object->SetActive(on);
}

void ScreenMpDev::OnUpdate() {
    ScreenBaseProject<ScreenMpDev>::OnUpdate();
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    if (!_pIsShowing() || !network) return;
    const Status status = network->_pStatus();
    if (_txtStatus) _txtStatus->SetText(EnumName(status));
    Switch(_goNotConnected.Get(), status == Status::IN_ERROR || status == Status::DISCONNECTED);
    Switch(_goWorking.Get(), network->_pIsBusyOrWaiting());
    Switch(_goInLobby.Get(), status == Status::IN_LOBBY);
    const bool inGame = status == Status::IN_SESSION;
    // Runs only on entering or leaving a session. The session's description is therefore written
    // once on entry, while the live figures at the end of OnUpdate are refreshed each frame.
    if (SceneObject* game = _goInGame.Get(); game && game->IsActiveSelf() != inGame) {
        game->SetActive(inGame);
        if (PlayerListMPDev* players = _playerList.Get()) {
            if (inGame)
                players->OnShown();
            else
                players->OnHidden();
        }
        if (inGame && _txtSessionInfo) _txtSessionInfo->SetText(network->GetSessionInfoString());
        // Must follow SetActive, because the panel is measured from what the column now shows: a
        // column 600 high gives a panel of 190 + 600 + 50 = 840.
        FitPanel();
    }
    // The lobby's sessions are listed only in the lobby: elsewhere their tray would stand empty.
    if (SceneObject* tray = _sessionList ? &_sessionList->Object() : nullptr;
        tray && tray->IsActiveSelf() != (status == Status::IN_LOBBY)) {
        tray->SetActive(status == Status::IN_LOBBY);
        FitPanel();
    }
    Switch(_goBtnToggle.Get(), false);
    // Start needs exactly two players and this device as master; with one or three players it is
    // hidden.
    Switch(_goBtnStartGame.Get(), ControllerNetwork::_pIsMaster() && network->_pNumPlayersInSession() == 2);
    if (inGame && _txtDynamicInfo) _txtDynamicInfo->SetText(network->GetDynamicInfoString());
}

// Reports what is on display, not the session itself, so a change in the session shows here only
// after the next OnUpdate.
bool ScreenMpDev::_pStartShown() const {
    return _goBtnStartGame && _goBtnStartGame->IsActiveSelf();
}

bool ScreenMpDev::_pInGameShown() const {
    return _goInGame && _goInGame->IsActiveSelf();
}

// The cover goes up at once, without waiting for the shutdown; only the loading of the offline
// scene waits for it. With no controller there is nothing to shut down, and that scene is not
// loaded from here.
void ScreenMpDev::OnBtnBack() {
    // The lobby is left in the background, and the offline scene loaded once it has gone.
    if (ControllerNetwork* network = ControllerNetwork::_pInstance())
        network->Shutdown(true, ShutdownReason::Ok)->WhenDone(*this, [] { Scenes::LoadAsync("Offline"); });
    ScreenMap::_pCentreOnMarker(false);
    if (auto* cover = ScreenPopupTransition::_pInstance()) {
        cover->Configure(eGameFlowState::FRONTEND, {}, true);
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(cover);
    }
}

void ScreenMpDev::OnBtnJoinLobby() {
    if (ControllerNetwork* network = ControllerNetwork::_pInstance()) network->JoinLobby("");
}

void ScreenMpDev::OnBtnNewSession() {
    if (ControllerNetwork* network = ControllerNetwork::_pInstance())
        network->CreateNewSessionMpFromLocalProperties(false);
}

void ScreenMpDev::OnBtnStartGame() {
    // Mastership is asked again at the press, as it may have passed to another player since the
    // button was last switched.
    if (ControllerNetwork* network = ControllerNetwork::_pInstance(); network && ControllerNetwork::_pIsMaster())
        network->InstantiateGameController();
}

void ScreenMpDev::OnBtnLeaveSession() {
    if (ControllerNetwork* network = ControllerNetwork::_pInstance()) network->Shutdown(false, ShutdownReason::Ok);
}

namespace {

// Sends one press or release by three routes, as a property, a flag and a remote call, to match
// the three pips in each player's row. Outside a session, or without a local player, the input is
// dropped.
void PressTestInput(bool pressed) {
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    if (!network || network->_pStatus() != ControllerNetwork::eConnectionStatus::IN_SESSION) return;
    NetworkPlayer* local = network->_pLocalNetworkPlayer();
    if (!local) return;
    local->_pInputTest(pressed);
    local->SetFlag(NetworkPlayer::INPUT_TEST, pressed);
    local->Rpc_InputTestPressed(pressed);
}

}  // namespace

// Bound to the button's pointer-down event, while the release is bound to its click, so one full
// press sends true and then false.
void ScreenMpDev::OnBtnInputTestDown() {
    PressTestInput(true);
}

void ScreenMpDev::OnBtnInputTestUp() {
    PressTestInput(false);
}

// Changes this device's picture only; nothing is sent to the session.
void ScreenMpDev::ToggleCard() {
    if (SceneObject* card = _goCard.Get()) card->SetActive(!card->IsActiveSelf());
}
