/*
 * Runs the friends lobby from showing to leaving. OnShowScreen resets the per-showing flags,
 * starts a matchmaker in the mode that the session properties ask for and subscribes to the
 * network events. OnUpdate then steps the matchmaker each frame and reads master, session and
 * error state afresh, so most of the display follows polling, while the events fill in the room
 * name and the slots. Once _exiting is set, polling stops and only a popup's button or the
 * transition leads on. OnExitScreen drops the matchmaker and the subscriptions, and the handlers
 * treat a null matchmaker as "not in a room".
 */
#include "multiplayer/screens/screen_mp_lobby.h"
#include "multiplayer/chat/chat_interface.h"

#include "ads_analytics/analytics/project/project_analytics_facade.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/home/screen_home.h"
#include "flow/menu_layers/screen_layer_back_button.h"
#include "flow/transitions/screen_popup_transition.h"
#include "multiplayer/match/network_game.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/matchmaking/match_maker_manual.h"
#include "multiplayer/play_with_friends/screen_popup_play_with_friends.h"
#include "multiplayer/screens/mp_lobby_slot.h"
#include "multiplayer/screens/screen_popup_lost_connection_mp.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/animation/tweens.h"
#include "platform/base/log.h"
#include "platform/device/clipboard.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/sound/sound_facade.h"
#include "social/friends/us_friends_controller.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_layer_background.h"
#include "ui/frame/screen_layer_settings_button.h"
#include "ui/frame/screen_popup_dialogue.h"
#include "ui/layout/landscape_manager.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/node.h"

using Status = ControllerNetwork::eConnectionStatus;
using MmState = MatchMakerManual::eState;
using MmError = MatchMakerManual::eErrorType;

// Both are defined here and not in the header, because the unique_ptr to MatchMakerManual needs
// the complete type to destroy it and the header only forward-declares that class.
ScreenMpLobby::ScreenMpLobby() = default;
ScreenMpLobby::~ScreenMpLobby() = default;

// Each call restarts the timeout clock, whichever way the flag goes. The old tween is killed and
// the angle put back to zero first, so repeated calls neither stack rotations nor leave the
// spinner tilted. One loop is a full turn of 360 degrees, so it ends at the angle where the next
// begins and no jump shows.
void ScreenMpLobby::_pStartingGame(bool value) {
    _startingGame = value;
    _startingTimer = 0;
    if (_txtStartGame) _txtStartGame->Object().SetActive(!value);
    if (SceneObject* spinner = _spinnerStartingGame.Get()) {
        spinner->SetActive(value);
        Tweens::Kill(*spinner);
        spinner->SetLocalRotation(EulerDegrees(0, 0, 0));
        if (value) Tweens::RotateZ(*spinner, -360, 1.2).SetLoops(-1);
    }
}

void ScreenMpLobby::OnNewScreensRegistered() {
    ScreenBaseProject<ScreenMpLobby>::OnNewScreensRegistered();
    if (auto* back = ScreenLayerBackButton::_pInstance()) AddLayer(back);
    if (auto* settings = ScreenLayerSettingsButton::_pInstance()) AddLayer(settings);
    if (auto* background = ScreenLayerBackground::_pInstance()) AddLayer(background);
    _chatInterface = GetComponentInChildren<ChatInterface>(true);
    if (ChatInterface* chat = _chatInterface.Get()) chat->SetShowing(false, false);
}

// Cheap enough to call every frame: it returns unless the layout mode has flipped. _arrangedLow
// starts empty, and an empty optional equals neither true nor false, so the first call does place
// the parts. For example, the seats block moves from (0, -930) upright to (700, -380) in the low
// layout.
void ScreenMpLobby::ArrangeForWindow() {
    const bool low = LandscapeManager::_pLaysOutLow();
    if (_arrangedLow == low) return;
    _arrangedLow = low;
    for (const Place& place : _places)
        if (SceneObject* object = place.object.Get())
            theme::Node(*object).Pin(low ? place.lowAnchor : place.anchor, low ? place.low : place.upright);
}

void ScreenMpLobby::OnShowScreen() {
    ScreenBaseProject<ScreenMpLobby>::OnShowScreen();
    ArrangeForWindow();
    const eGameRules rules = NetworkSessionProperties::_pRuleType();
    if (auto* background = ScreenLayerBackground::_pInstance())
        background->SetColor(rules == eGameRules::CLASSIC  ? ScreenLayerBackground::eColor::ORANGE
                             : rules == eGameRules::CHAOS  ? ScreenLayerBackground::eColor::BLUE
                             : rules == eGameRules::BATTLE ? ScreenLayerBackground::eColor::GREEN
                                                           : ScreenLayerBackground::eColor::YELLOW);
    if (auto* back = ScreenLayerBackButton::_pInstance()) {
        back->Configure([this] { OnBtnBack(); });
        back->SetYOffset(0);
    }
    // The same screen object is shown again and again, so these flags must be cleared here. An
    // _exiting left over from the last leave would make OnUpdate return before it ever stepped the
    // new matchmaker.
    _exiting = false;
    _pStartingGame(false);
    _reachedRoom = false;
    _reportedFailure = false;
    if (UsFriendsController* friends = UsFriendsController::_pInstance())
        friends->UpdateActivityLocally(CloudAvailability::ONLINE, eFriendActivity::IN_LOBBY, true, false);

    const bool joinOnly = NetworkSessionProperties::_pJoinOnly();
    const bool hosting = NetworkSessionProperties::_pIsHosting();
    const bool reconnecting = NetworkSessionProperties::_pAttemptReconnect();
    // Join-only wins over the other flags. Otherwise the first argument of Start is true only for
    // a host who is not reconnecting. A host coming back after a lost connection (hosting and
    // reconnecting both true) therefore goes in with false and the known region, to rejoin the
    // room instead of creating another.
    _mmm = std::make_unique<MatchMakerManual>();
    if (joinOnly)
        _mmm->StartJoinOnly(NetworkSessionProperties::_pRegion());
    else if (!hosting || reconnecting)
        _mmm->Start(false, NetworkSessionProperties::_pRegion());
    else
        _mmm->Start(true, "");
    // The condition mirrors the choice of start mode above; if one changes, the other must too, or
    // the line will say "creating" while joining.
    if (_txtWaiting)
        _txtWaiting->SetText(
            Text(!hosting || joinOnly || reconnecting ? "ScreenMpLobby.JoiningRoom" : "ScreenMpLobby.CreatingRoom"));
    if (_txtRoomId) _txtRoomId->SetText("");
    if (_goCopyRoomNameBtn) _goCopyRoomNameBtn->SetActive(false);
    if (auto* invite = ScreenPopupInviteFriendsToLobby::_pInstance()) invite->ResetInviteList();

    // The handlers capture this, so they must not outlive the showing; OnExitScreen removes them
    // by owner.
    _subscriptions = {
        ControllerNetwork::_OnJoinedSession().Subscribe(
            *this, [this](const std::string& id, const std::string& region) { OnJoinedSession(id, region); }),
        ControllerNetwork::_OnPlayerJoined().Subscribe(*this, [this](NetworkPlayer* p) { OnPlayerJoined(p); }),
        ControllerNetwork::_OnPlayerLeft().Subscribe(*this, [this](NetworkPlayer* p) { OnPlayerLeft(p); })};
    UpdateWaitingForHostTextField();
    SetState_Waiting();
}

// With the matchmaker gone, OnUpdate and the join and leave handlers return at their null checks
// until the next showing makes a new one.
void ScreenMpLobby::OnExitScreen() {
    ScreenBaseProject<ScreenMpLobby>::OnExitScreen();
    ClearLobbySlots(false);
    _mmm.reset();
    ControllerNetwork::_OnJoinedSession().UnsubscribeAll(*this);
    ControllerNetwork::_OnPlayerJoined().UnsubscribeAll(*this);
    ControllerNetwork::_OnPlayerLeft().UnsubscribeAll(*this);
    _subscriptions.clear();
}

void ScreenMpLobby::OnDeviceBackButtonPressed(bool& isHandled) {
    isHandled = true;
    OnBtnBack();
}

void ScreenMpLobby::SetState_Waiting() {
    _isWaiting = true;
    if (_goWaitingRoot) _goWaitingRoot->SetActive(true);
    if (_goReadyRoot) _goReadyRoot->SetActive(false);
}

// Entered from OnUpdate on the first frame that the matchmaker is in a session while the lobby
// still waits. The slots are counted first, then prepared for the slide, then filled, and only
// then does the animation routine start. From here on, a dropped connection counts as lost and no
// longer as a failed join.
void ScreenMpLobby::SetState_Ready() {
    _isWaiting = false;
    _reachedRoom = true;
    if (_goWaitingRoot) _goWaitingRoot->SetActive(false);
    if (_goReadyRoot) _goReadyRoot->SetActive(true);
    SetNumLobbySlots(std::max(1, NetworkSessionProperties::_pNumPlayersMax()));
    PrepareToAnimateLobbySlotsIn();
    PopulateLobbySlotsFromNetPlayers();
    StartRoutine(ReadyAnimation());
    // Only a notice: _exiting stays false, so the guest remains in the empty room after pressing
    // OK.
    if (_mmm && _mmm->_pJoinedEmptyRoom() && !NetworkSessionProperties::_pIsHosting())
        ScreenPopupDialogue::ShowOK("", Text("ScreenMpLobby.RoomEmpty"), {});
    // A guest who is neither join-only nor hosting is not reported; ReportFailure splits the cases
    // the same way.
    if (NetworkSessionProperties::_pJoinOnly())
        ProjectAnalyticsFacade::OnFriendJoinedGameByName(true, NetworkSessionProperties::_pRegion(),
                                                         NetworkSessionProperties::_pSessionId());
    else if (NetworkSessionProperties::_pIsHosting())
        ProjectAnalyticsFacade::OnFriendHostedGameCreate(true);
}

void ScreenMpLobby::OnUpdate() {
    ScreenBaseProject<ScreenMpLobby>::OnUpdate();
    // Stands before the _exiting check so that the parts still rearrange under an error popup when
    // the window changes.
    if (_pIsShowing()) ArrangeForWindow();
    if (!_pIsShowing() || _exiting || !_mmm) return;
    _mmm->Update();
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    // The matchmaker has just been stepped, so its error is this frame's. The same error can end
    // in two ways: DISCONNECTED before the room was reached gives the not-found message, and after
    // it gives the lost-connection popup. A missing network object gives that popup in both cases.
    if (_mmm->_pIsInError() || !network) {
        _pStartingGame(false);
        // Set before the popup is shown, so that the next frame does not raise a second one.
        _exiting = true;
        const MmError error = _mmm->_pErrorType();
        const bool connectionLost =
            error == MmError::SESSION_LOST || error == MmError::NETWORK_ERROR || error == MmError::DISCONNECTED;
        if (!network || (_reachedRoom && connectionLost))
            ShowLostConnection();
        else
            ShowError(static_cast<int>(error));
        ReportFailure();
    } else if (_reachedRoom && (_mmm->_pStateCurrent() == MmState::IDLE || network->_pIsDisconnectedOrInError())) {
        // The room was reached and the connection has gone since: the matchmaker only falls back to idle.
        _pStartingGame(false);
        _exiting = true;
        ShowLostConnection();
        ReportFailure();
    }
    if (_exiting) return;
    // Runs before the switch to the ready state below, so a guest already listed beyond the last
    // seat leaves without seeing the slots fill.
    if (CheckOverfull()) return;

    const bool master = ControllerNetwork::_pIsMaster();
    if (SceneObject* invite = _goBtnInviteRoot.Get()) {
        UsFriendsController* friends = UsFriendsController::_pInstance();
        const bool show = (master || NetworkSessionProperties::_pFriendsCanInviteFriends()) && friends &&
                          friends->_pHasFriends() && !_isWaiting;
        if (invite->IsActiveSelf() != show) invite->SetActive(show);
    }
    // Master is polled and not taken from an event, so the button appears on its own when this
    // player takes over the room. Comparing first avoids setting the same active state every
    // frame.
    if (ProjectButton* start = _btnStartGame.Get(); start && start->Object().IsActiveSelf() != master)
        start->Object().SetActive(master);
    UpdateWaitingForHostTextField();
    if (_isWaiting && _mmm->_pIsInSession()) SetState_Ready();
    // Half alpha only dims the button; a press is still delivered, and OnBtnStartGame checks
    // _pCanStart again.
    if (CanvasGroup* group = _btnStartGameGroup.Get()) group->SetAlpha(_pCanStart() ? 1 : 0.5f);
    UpdateStartingGame();
}

// Pressable once the room is ready and every member's player record has come.
bool ScreenMpLobby::_pCanStart() const {
    if (!_mmm || !_mmm->_pReadyForGame()) return false;
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    SessionRunner* runner = ControllerNetwork::_pRunner();
    if (!network || !runner || !runner->Session()) return false;
    // AI records are left out because they could stand in for a member whose own record has not
    // arrived. With three active players, two human records and one AI record, the count is 2 and
    // the start stays barred.
    int records = 0;
    for (const auto& [id, record] : network->_pNetPlayers())
        if (NetworkPlayer* player = record.Get(); player && player->IsSpawned() && !player->_pIsAi()) ++records;
    return records >= static_cast<int>(runner->ActivePlayers().size());
}

// A start whose match does not come (a player left at that moment, or the master went) opens the room again,
// so that the new or the same master may start once more.
void ScreenMpLobby::UpdateStartingGame() {
    if (!_startingGame) return;
    // Once the match exists the clock stops, and the spinner keeps turning until the screen is
    // left or shown anew.
    if (NetworkGame::_pExists()) return;
    _startingTimer += Time::Delta();
    const bool master = ControllerNetwork::_pIsMaster();
    // Waiting goes on only while all three hold. Losing the master role or readiness after two
    // seconds ends the start at once, without sitting out the remaining six.
    if (_startingTimer < TIME_START_GAME_TIMEOUT && master && _mmm->_pReadyForGame()) return;
    Log::Info("ScreenMpLobby - the match did not start; the room opens again");
    _pStartingGame(false);
    // Undoes the CloseSession made by OnBtnStartGame, and only if this player was still master
    // when checked above.
    if (ControllerNetwork* network = ControllerNetwork::_pInstance(); network && master) network->OpenSession();
}

// A guest who arrived when every seat was already taken leaves: the room is full.
bool ScreenMpLobby::CheckOverfull() {
    SessionRunner* runner = ControllerNetwork::_pRunner();
    if (!runner || !runner->Session() || ControllerNetwork::_pIsMaster() || !_mmm->_pIsInSession()) return false;
    const auto& members = runner->ActivePlayers();
    // The smaller limit counts. With 4 in the properties and 6 in the session there are 4 seats:
    // the member at index 3 stays and the one at index 4 leaves. A limit of zero or less turns
    // nobody away, nor does a local player not yet in the list.
    const int seats = std::min(NetworkSessionProperties::_pNumPlayersMax(), runner->Session()->maxPlayers);
    const auto at = std::find(members.begin(), members.end(), runner->LocalPlayer());
    if (seats <= 0 || at == members.end() || at - members.begin() < seats) return false;
    // Must come before the shutdown, or OnUpdate would take the ended session for a lost
    // connection and raise a second popup.
    _exiting = true;
    ShowError(static_cast<int>(MmError::ROOM_FULL));
    if (ControllerNetwork* network = ControllerNetwork::_pInstance()) network->Shutdown(false, ShutdownReason::Ok);
    return true;
}

// The error travels as an int because the header cannot name an enum nested in a class it only
// forward-declares. ROOM_CLOSED has its own text; every other error, ROOM_FULL included, shares
// the not-found-or-full one. The lobby is left only when OK is pressed, and the callback goes
// through a Ref so that a lobby already gone is skipped.
void ScreenMpLobby::ShowError(int errorType) {
    const bool started = static_cast<MmError>(errorType) == MmError::ROOM_CLOSED;
    Ref<ScreenMpLobby> self(this);
    ScreenPopupDialogue::ShowOK(
        "", Text(started ? "ScreenMpLobby.ErrorMatchStarted" : "ScreenMpLobby.ErrorNotFoundOrFull"), [self] {
            if (ScreenMpLobby* lobby = self.Get()) lobby->LeaveLobbyAndReturnToPreviousScreen();
        });
}

void ScreenMpLobby::ShowLostConnection() {
    ScreenPopupLostConnectionMp* popup = ScreenPopupLostConnectionMp::_pInstance();
    ScreenFacade* facade = ScreenFacade::Instance();
    if (!popup || !facade) return LeaveLobbyAndReturnToPreviousScreen();
    // Its reconnect goes back into this room by name; a room made anew that way is private.
    const bool knowsRoom =
        !NetworkSessionProperties::_pSessionId().empty() && !NetworkSessionProperties::_pRegion().empty();
    // OnShowScreen reads this flag on the next showing and then joins by region, even for a former
    // host.
    if (knowsRoom) NetworkSessionProperties::_pAttemptReconnect(true);
    popup->_pAllowRetry(true);
    popup->_pDesynced(false);
    facade->ShowPopupOverlay(popup);
}

// Reports at most once per showing; OnShowScreen rearms it.
void ScreenMpLobby::ReportFailure() {
    if (_reportedFailure) return;
    _reportedFailure = true;
    if (NetworkSessionProperties::_pJoinOnly())
        ProjectAnalyticsFacade::OnFriendJoinedGameByName(false, NetworkSessionProperties::_pRegion(),
                                                         NetworkSessionProperties::_pSessionId());
    else if (NetworkSessionProperties::_pIsHosting())
        ProjectAnalyticsFacade::OnFriendHostedGameCreate(false);
}

// Called each frame, so it touches the label only when its visibility or text really changes. An
// empty text hides the line.
void ScreenMpLobby::UpdateWaitingForHostTextField() {
    Label* line = _txtWaitingForHost.Get();
    if (!line) return;
    const std::string text = _pWaitingForHostText();
    const bool show = !text.empty();
    if (line->Object().IsActiveSelf() != show) line->Object().SetActive(show);
    if (show && line->Text() != text) line->SetText(text);
}

std::string ScreenMpLobby::_pWaitingForHostText() const {
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    if (!network || ControllerNetwork::_pIsMaster()) return {};
    const std::string host = network->GetHostPlayerName();
    if (host.empty()) return {};
    std::string text = Text(LOCALEID_WAITING_FOR_HOST);
    // The 3 is the length of "{0}". A text "Waiting for {0}" with host "Ann" becomes "Waiting for
    // Ann"; a translation without the mark is shown as it is.
    if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, host);
    return text;
}

void ScreenMpLobby::OnJoinedSession(const std::string& sessionId, const std::string& region) {
    if (_txtRoomId) _txtRoomId->SetText(NetworkSessionProperties::RoomNameOf(sessionId, region));
    if (_goCopyRoomNameBtn) _goCopyRoomNameBtn->SetActive(true);
}

float ScreenMpLobby::_pStartButtonAlpha() const {
    return _btnStartGameGroup ? _btnStartGameGroup->Alpha() : 0;
}

bool ScreenMpLobby::_pStartButtonShown() const {
    return _btnStartGame && _btnStartGame->Object().IsActiveSelf();
}

bool ScreenMpLobby::_pInviteShown() const {
    return _goBtnInviteRoot && _goBtnInviteRoot->IsActiveSelf();
}

// The label itself holds the name, so the copy button puts on the clipboard exactly what is
// displayed.
std::string ScreenMpLobby::_pRoomName() const {
    return _txtRoomId ? _txtRoomId->Text() : std::string();
}

void ScreenMpLobby::OnPlayerJoined(NetworkPlayer* player) {
    if (!_mmm || !_mmm->_pIsInSession() || !player) return;
    // The record may already have a slot from the fill in SetState_Ready, so it is looked up first
    // to avoid showing a player twice. The sound plays even when no slot is free.
    if (!GetLobbySlotUsedByPlayer(player))
        if (MpLobbySlot* slot = GetUnusedLobbySlot()) slot->SetPlayer(player, true);
    SoundFacade::PlayOneShot("GUI_MP_LOBBY_JOIN");
}

void ScreenMpLobby::OnPlayerLeft(NetworkPlayer* player) {
    if (!_mmm || !_mmm->_pIsInSession()) return;
    if (MpLobbySlot* slot = GetLobbySlotUsedByPlayer(player)) slot->ClearPlayer(true);
    SoundFacade::PlayOneShot("GUI_MP_LOBBY_LEAVE");
}

void ScreenMpLobby::OnBtnStartGame() {
    // Checked again at the press, since the button stays pressable while dimmed and a second press
    // must not create another game controller.
    if (_exiting || _startingGame || !ControllerNetwork::_pIsMaster() || !_pCanStart()) return;
    _pStartingGame(true);
    if (ControllerNetwork* network = ControllerNetwork::_pInstance()) {
        // The session is closed before the game controller is made; UpdateStartingGame opens it
        // again if no match follows.
        network->CloseSession();
        network->InstantiateGameController();
    }
}

void ScreenMpLobby::OnBtnInvite() {
    if (_exiting || _startingGame) return;
    if (auto* popup = ScreenPopupInviteFriendsToLobby::_pInstance())
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(popup);
}

void ScreenMpLobby::OnBtnCopyRoomName() {
    if (_exiting) return;
    Clipboard::SetText(_pRoomName());
    ScreenPopupDialogue::ShowOK("", Text("ScreenMpLobby.RoomNameCopied"), {});
}

void ScreenMpLobby::OnBtnBack() {
    // Ignored once an exit is under way or an error popup is up, so the transition is not
    // configured twice. The popup's OK calls the leave method directly, as this check would stop
    // it.
    if (_exiting) return;
    LeaveLobbyAndReturnToPreviousScreen();
}

void ScreenMpLobby::LeaveLobbyAndReturnToPreviousScreen() {
    _exiting = true;
    // The landing screen is set before the cover starts the move to the front end. The matchmaker
    // is not released here but in OnExitScreen.
    ControllerGameFlow::_pScreenToLandOnFrontEnd(ScreenHome::_pInstance());
    if (auto* cover = ScreenPopupTransition::_pInstance()) {
        cover->Configure(eGameFlowState::FRONTEND, {}, true);
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(cover);
    }
}
