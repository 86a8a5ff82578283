#include "multiplayer/screens/screen_mp_auto_match_making_3plus.h"

#include "flow/game_flow/controller_game_flow.h"
#include "flow/menu_layers/screen_layer_back_button.h"
#include "flow/transitions/screen_popup_transition.h"
#include "multiplayer/match/network_game.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/matchmaking/match_maker_auto_3plus.h"
#include "multiplayer/screens/mp_lobby_slot.h"
#include "multiplayer/screens/screen_mp_auto_match_making.h"
#include "multiplayer/screens/screen_online.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/animation/tweens.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/widgets/label.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/sound/sound_facade.h"
#include "social/friends/us_friends_controller.h"
#include "ui/frame/screen_layer_background.h"
#include "ui/frame/screen_layer_settings_button.h"
#include "ui/screens/screen_facade.h"

using Status = ControllerNetwork::eConnectionStatus;

ScreenMpAutoMatchMaking3Plus::ScreenMpAutoMatchMaking3Plus() = default;
ScreenMpAutoMatchMaking3Plus::~ScreenMpAutoMatchMaking3Plus() = default;

void ScreenMpAutoMatchMaking3Plus::OnNewScreensRegistered() {
    ScreenBaseProject<ScreenMpAutoMatchMaking3Plus>::OnNewScreensRegistered();
    if (auto* back = ScreenLayerBackButton::_pInstance()) AddLayer(back);
    if (auto* settings = ScreenLayerSettingsButton::_pInstance()) AddLayer(settings);
    if (auto* background = ScreenLayerBackground::_pInstance()) AddLayer(background);
}

void ScreenMpAutoMatchMaking3Plus::OnShowScreen() {
    ScreenBaseProject<ScreenMpAutoMatchMaking3Plus>::OnShowScreen();
    _exiting = false;
    _waitingForNetworkConnection = true;
    _safetyTimer = 0;
    _amm = std::make_unique<MatchMakerAuto3Plus>();
    _amm->_OnStateChanged.Subscribe(
        *this, [this](MatchMakerAuto3Plus::eState s) { MatchMaker_OnStateChanged(static_cast<int>(s)); });
    if (_goDebugInfo) _goDebugInfo->SetActive(false);
    const eGameRules rules = NetworkSessionProperties::_pRuleType();
    if (_txtGameType) _txtGameType->SetText(ScreenMpAutoMatchMaking::GameTypeText());
    _subscriptions = {
        ControllerNetwork::_OnPlayerJoined().Subscribe(*this, [this](NetworkPlayer* p) { OnPlayerJoined(p); }),
        ControllerNetwork::_OnPlayerLeft().Subscribe(*this, [this](NetworkPlayer* p) { OnPlayerLeft(p); })};
    if (UsFriendsController* friends = UsFriendsController::_pInstance())
        friends->UpdateActivityLocally(CloudAvailability::ONLINE, eFriendActivity::IN_LOBBY, true, false);
    if (auto* back = ScreenLayerBackButton::_pInstance()) back->ConfigureShowScreen(nullptr);
    if (auto* background = ScreenLayerBackground::_pInstance())
        background->SetColor(rules == eGameRules::CLASSIC  ? ScreenLayerBackground::eColor::ORANGE
                             : rules == eGameRules::CHAOS  ? ScreenLayerBackground::eColor::BLUE
                             : rules == eGameRules::BATTLE ? ScreenLayerBackground::eColor::GREEN
                                                           : ScreenLayerBackground::eColor::YELLOW);
    for (size_t i = 0; i < _lobbySlots.size(); ++i)
        _lobbySlots[i]->Object().SetActive(static_cast<int>(i) <= NetworkSessionProperties::_pStake());
    SetState_FindingOpponent();
}

void ScreenMpAutoMatchMaking3Plus::OnExitScreen() {
    ScreenBaseProject<ScreenMpAutoMatchMaking3Plus>::OnExitScreen();
    ControllerNetwork::_OnPlayerJoined().Unsubscribe(!_subscriptions.empty() ? _subscriptions[0] : 0);
    ControllerNetwork::_OnPlayerLeft().Unsubscribe(_subscriptions.size() > 1 ? _subscriptions[1] : 0);
    _subscriptions.clear();
    _amm.reset();
}

void ScreenMpAutoMatchMaking3Plus::OnDeviceBackButtonPressed(bool& isHandled) {
    isHandled = true;
    if (!_waitingForNetworkConnection) OnBtnBack();
}

void ScreenMpAutoMatchMaking3Plus::OnBtnBack() {
    if (_exiting) return;
    LeaveLobbyAndReturnToPreviousScreen();
}

void ScreenMpAutoMatchMaking3Plus::ShowSearching(bool searching) {
    if (_txtReady && searching) _txtReady->Object().SetActive(false);
    if (_searching) _searching->SetActive(searching);
    // "Finding players" while the search goes on; once everyone is there "Ready!" says it all.
    if (_txtStatus) _txtStatus->Object().SetActive(searching);
}

void ScreenMpAutoMatchMaking3Plus::SetState_FindingOpponent() {
    if (_amm) _amm->Start();
    _startGameTimer = 0;
    ShowSearching(true);
    PopulateLobbySlotsFromNetPlayers();
}

void ScreenMpAutoMatchMaking3Plus::SetState_Ready() {
    _exiting = true;
    SoundFacade::PlayOneShot("GUI_MP_LOBBY_JOIN");
    ShowSearching(false);
    if (Label* ready = _txtReady.Get()) {
        ready->Object().SetActive(true);
        ready->Object().SetLocalScale(0.2f);
        Tweens::Scale(ready->Object(), Vector3(1), 0.45).SetEase(Ease::OutBack);
    }
    _startGameTimer = TIME_SHOW_MATCH_INFO;
}

void ScreenMpAutoMatchMaking3Plus::StartGame() {
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    // The session, or a player in it, went during the countdown: search again rather than start a match that
    // would wait for someone who is gone.
    if (!network || network->_pStatus() != Status::IN_SESSION ||
        (ControllerNetwork::_pIsMaster() && _amm && !_amm->_pSessionRequirementsMet())) {
        _exiting = false;
        if (_amm && _amm->_pReadyForGame() && network && network->_pStatus() == Status::IN_SESSION) {
            _amm->ResumeWaiting();
            _startGameTimer = 0;
            ShowSearching(true);
            return;
        }
        _amm = std::make_unique<MatchMakerAuto3Plus>();
        _amm->_OnStateChanged.Subscribe(
            *this, [this](MatchMakerAuto3Plus::eState s) { MatchMaker_OnStateChanged(static_cast<int>(s)); });
        return SetState_FindingOpponent();
    }
    if (ControllerNetwork::_pIsMaster()) network->InstantiateGameController();
}

// A guest whose master went: once it has become the master it starts the match itself, or waits again when the
// session is short of players.
void ScreenMpAutoMatchMaking3Plus::TakeOverAsNewMaster() {
    if (_exiting || !_amm || !_amm->_pReadyForGame() || !ControllerNetwork::_pIsMaster() || NetworkGame::_pExists())
        return;
    if (_amm->_pSessionRequirementsMet())
        SetState_Ready();
    else
        _amm->ResumeWaiting();
}

void ScreenMpAutoMatchMaking3Plus::LeaveLobbyAndReturnToPreviousScreen() {
    _exiting = true;
    if (ControllerNetwork* network = ControllerNetwork::_pInstance()) network->Shutdown(true, ShutdownReason::Ok);
    ControllerGameFlow::_pScreenToLandOnFrontEnd(ScreenOnline::_pInstance());
    if (auto* cover = ScreenPopupTransition::_pInstance()) {
        cover->Configure(eGameFlowState::FRONTEND, {}, true);
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(cover);
    }
}

void ScreenMpAutoMatchMaking3Plus::MatchMaker_OnStateChanged(int state) {
    if (static_cast<MatchMakerAuto3Plus::eState>(state) == MatchMakerAuto3Plus::eState::IN_ERROR && _pIsShowing() &&
        !_exiting)
        LeaveLobbyAndReturnToPreviousScreen();
}

void ScreenMpAutoMatchMaking3Plus::OnUpdate() {
    ScreenBaseProject<ScreenMpAutoMatchMaking3Plus>::OnUpdate();
    if (!_pIsShowing()) return;
    const float seconds = Time::Delta();
    if (_startGameTimer > 0) {
        _startGameTimer -= seconds;
        if (_startGameTimer <= 0) StartGame();
    }
    if (_exiting) return;
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    if (_waitingForNetworkConnection) {
        _safetyTimer += seconds;
        if (_safetyTimer >= TIME_SAFTEY_OUT_SHOW_BACK_BUTTON ||
            (network && network->_pStatus() > Status::ENTERING_LOBBY)) {
            if (auto* back = ScreenLayerBackButton::_pInstance()) {
                back->Configure([this] { OnBtnBack(); });
                back->SetYOffset(0);
            }
            _waitingForNetworkConnection = false;
        } else {
            return;
        }
    }
    if (!network || network->_pIsDisconnectedOrInError()) return LeaveLobbyAndReturnToPreviousScreen();
    if (_amm && (_amm->_pIsWorking() || _amm->_pNoMatches())) {
        _amm->Update();
        if (_amm && _amm->_pReadyForGame() && _amm->_pSessionRequirementsMet()) return SetState_Ready();
    }
    TakeOverAsNewMaster();
    if (_goDebugInfo) _goDebugInfo->SetActive(false);
}

// --- Slots: found by the record they show ---

MpLobbySlot* ScreenMpAutoMatchMaking3Plus::GetLobbySlotUsedByPlayer(NetworkPlayer* player) const {
    for (MpLobbySlot* slot : _lobbySlots)
        if (slot->Object().IsActiveSelf() && slot->_pIsInUse() && slot->_pPlayer() == player) return slot;
    return nullptr;
}

MpLobbySlot* ScreenMpAutoMatchMaking3Plus::GetUnusedLobbySlot() {
    for (MpLobbySlot* slot : _lobbySlots)
        if (!slot->_pIsInUse()) {
            slot->Object().SetActive(true);
            return slot;
        }
    return InstantiateLobbySlot();
}

MpLobbySlot* ScreenMpAutoMatchMaking3Plus::InstantiateLobbySlot() {
    return MpLobbySlot::AddCopy(_lobbySlotTemplate.Get(), _lobbySlotsContainer.Get(), _lobbySlots);
}

void ScreenMpAutoMatchMaking3Plus::ClearLobbySlots() {
    for (auto slot = _lobbySlots.rbegin(); slot != _lobbySlots.rend(); ++slot) (*slot)->ClearPlayer(false);
}

void ScreenMpAutoMatchMaking3Plus::PopulateLobbySlotsFromNetPlayers() {
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    if (!network) return;
    ClearLobbySlots();
    for (const auto& [id, record] : network->_pNetPlayers())
        if (NetworkPlayer* player = record.Get())
            if (MpLobbySlot* slot = GetUnusedLobbySlot()) slot->SetPlayer(player, false);
}

void ScreenMpAutoMatchMaking3Plus::OnPlayerJoined(NetworkPlayer* player) {
    if (!player || GetLobbySlotUsedByPlayer(player)) return;
    if (MpLobbySlot* slot = GetUnusedLobbySlot()) slot->SetPlayer(player, true);
}

void ScreenMpAutoMatchMaking3Plus::OnPlayerLeft(NetworkPlayer* player) {
    if (!_amm || !_amm->_pIsInSession()) return;
    if (MpLobbySlot* slot = GetLobbySlotUsedByPlayer(player)) {
        slot->ClearPlayer(true);
        SoundFacade::PlayOneShot("GUI_MP_LOBBY_LEAVE");
    }
}
