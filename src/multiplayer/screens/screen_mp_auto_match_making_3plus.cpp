/*
 * Runs the automatic lobby frame by frame: OnUpdate waits for the connection, steps the matchmaker
 * and, once the session is complete, goes to the ready state, whose countdown ends in StartGame.
 * Slots are filled in bulk when a search starts and singly from the join event, both through
 * GetUnusedLobbySlot. The base class's _exiting and _startGameTimer decide which of these steps
 * may run in a frame.
 */
#include "multiplayer/screens/screen_mp_auto_match_making_3plus.h"

#include "multiplayer/match/network_game.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/screens/mp_lobby_slot.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "services/sound/sound_facade.h"

using Status = ControllerNetwork::eConnectionStatus;

ScreenMpAutoMatchMaking3Plus::ScreenMpAutoMatchMaking3Plus() = default;
ScreenMpAutoMatchMaking3Plus::~ScreenMpAutoMatchMaking3Plus() = default;

void ScreenMpAutoMatchMaking3Plus::SubscribePlayerEvents() {
    ControllerNetwork::_OnPlayerJoined().Subscribe(*this, [this](NetworkPlayer* p) { OnPlayerJoined(p); });
    ControllerNetwork::_OnPlayerLeft().Subscribe(*this, [this](NetworkPlayer* p) { OnPlayerLeft(p); });
}

void ScreenMpAutoMatchMaking3Plus::StartSearch() {
    // Slots 0 to _pStake() are shown, so a stake of 1 shows two slots and a stake of 3 shows four;
    // no slot is created here.
    for (size_t i = 0; i < _lobbySlots.size(); ++i)
        _lobbySlots[i]->Object().SetActive(static_cast<int>(i) <= NetworkSessionProperties::_pStake());
    SetState_FindingOpponent();
}

void ScreenMpAutoMatchMaking3Plus::SetState_FindingOpponent() {
    if (_amm) _amm->Start();
    _startGameTimer = 0;
    ShowSearching(true);
    PopulateLobbySlotsFromNetPlayers();
}

void ScreenMpAutoMatchMaking3Plus::SetState_Ready() {
    // While this is set, OnUpdate stops after the timer, so the connection check and the
    // matchmaker rest, and an error state no longer makes the screen leave the lobby.
    _exiting = true;
    ScreenMpAutoMatchMakingBase::SetState_Ready();
}

void ScreenMpAutoMatchMaking3Plus::StartGame() {
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    // The session, or a player in it, went during the countdown: search again rather than start a match that
    // would wait for someone who is gone.
    if (!network || network->_pStatus() != Status::IN_SESSION ||
        (ControllerNetwork::_pIsMaster() && _amm && !_amm->_pSessionRequirementsMet())) {
        // Lowered again so that OnUpdate goes on to the connection check and the matchmaker, in
        // this same frame.
        _exiting = false;
        // Here the session still stands and only its requirements have failed, so the same
        // matchmaker waits on in it. In the other cases a new matchmaker starts from the
        // beginning.
        if (_amm && _amm->_pReadyForGame() && network && network->_pStatus() == Status::IN_SESSION) {
            _amm->ResumeWaiting();
            _startGameTimer = 0;
            ShowSearching(true);
            return;
        }
        MakeMatchMaker();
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

void ScreenMpAutoMatchMaking3Plus::MatchMaker_OnStateChanged(State state) {
    if (state == State::IN_ERROR && _pIsShowing() && !_exiting) LeaveLobbyAndReturnToPreviousScreen();
}

void ScreenMpAutoMatchMaking3Plus::OnUpdate() {
    Base::OnUpdate();
    if (!_pIsShowing()) return;
    const float seconds = Time::Delta();
    // The timer runs before the _exiting test because the ready state sets _exiting; placed after
    // it, the countdown would never move. With 0.02 left and a frame of 0.03 it ends at -0.01, and
    // being no longer above zero it calls StartGame once per countdown.
    if (_startGameTimer > 0) {
        _startGameTimer -= seconds;
        if (_startGameTimer <= 0) StartGame();
    }
    if (_exiting || !Connected(seconds, true)) return;
    if (StepMatchMaker() && _amm && _amm->_pReadyForGame() && _amm->_pSessionRequirementsMet()) return SetState_Ready();
    TakeOverAsNewMaster();
    if (_goDebugInfo) _goDebugInfo->SetActive(false);
}

// --- Slots: found by the record they show ---

MpLobbySlot* ScreenMpAutoMatchMaking3Plus::GetLobbySlotUsedByPlayer(NetworkPlayer* player) const {
    for (MpLobbySlot* slot : _lobbySlots)
        if (slot->Object().IsActiveSelf() && slot->_pIsInUse() && slot->_pPlayer() == player) return slot;
    return nullptr;
}

// Takes the first free slot in order, showing it if it was hidden, and copies the template only
// when all are in use: with four slots taken, a fifth player gets a copy.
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
    // Emptied first, or a player already shown would take a second slot when the search starts
    // again.
    ClearLobbySlots();
    for (const auto& [id, record] : network->_pNetPlayers())
        if (NetworkPlayer* player = record.Get())
            if (MpLobbySlot* slot = GetUnusedLobbySlot()) slot->SetPlayer(player, false);
}

void ScreenMpAutoMatchMaking3Plus::OnPlayerJoined(NetworkPlayer* player) {
    // The bulk filling may already have given this player a slot, so a second one is refused.
    if (!player || GetLobbySlotUsedByPlayer(player)) return;
    if (MpLobbySlot* slot = GetUnusedLobbySlot()) slot->SetPlayer(player, true);
}

void ScreenMpAutoMatchMaking3Plus::OnPlayerLeft(NetworkPlayer* player) {
    // A departure clears a slot only while the matchmaker is in a session, and the sound plays
    // only if the player had a slot.
    if (!_amm || !_amm->_pIsInSession()) return;
    if (MpLobbySlot* slot = GetLobbySlotUsedByPlayer(player)) {
        slot->ClearPlayer(true);
        SoundFacade::PlayOneShot("GUI_MP_LOBBY_LEAVE");
    }
}
