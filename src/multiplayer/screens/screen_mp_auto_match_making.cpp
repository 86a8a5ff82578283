/*
 * Runs a duel search on top of the shared matchmaking base: search, show the opponent who joins,
 * count down, start. Each frame checks the connection, steps the matchmaker and then runs the
 * countdown, while the matchmaker's state changes arrive through a callback. `_startGameTimer`
 * ties them together: above zero means a countdown is running. A session lost by its end sends the
 * screen back to searching.
 */
#include "multiplayer/screens/screen_mp_auto_match_making.h"

#include "flow/portraits/player_info_strip.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/session/controller_network.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

using Status = ControllerNetwork::eConnectionStatus;

ScreenMpAutoMatchMaking::ScreenMpAutoMatchMaking() = default;
ScreenMpAutoMatchMaking::~ScreenMpAutoMatchMaking() = default;

void ScreenMpAutoMatchMaking::SubscribePlayerEvents() {
    ControllerNetwork::_OnPlayerJoined().Subscribe(*this, [this](NetworkPlayer* p) { OnPlayerJoined(p); });
}

void ScreenMpAutoMatchMaking::SetState_FindingOpponent() {
    // Also the way back from a failed start, so the timer and the last opponent's strip are reset
    // along with the search.
    if (_amm) _amm->Start(true);
    _startGameTimer = 0;
    ShowSearching(true);
    if (_goOpponent) _goOpponent->SetActive(false);
}

void ScreenMpAutoMatchMaking::StartGame() {
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    if (!network || network->_pStatus() != Status::IN_SESSION) {
        // The session went during the countdown: search again, with a matchmaker of its own.
        _exiting = false;
        // The new matchmaker must exist before the search state is entered, because that is what
        // starts it.
        MakeMatchMaker();
        return SetState_FindingOpponent();
    }
    // Only the master creates the game controller; on another player's device nothing more happens
    // here.
    if (ControllerNetwork::_pIsMaster()) network->InstantiateGameController();
}

void ScreenMpAutoMatchMaking::MatchMaker_OnStateChanged(State state) {
    if (!_pIsShowing() || _exiting) return;
    if (state == State::IN_ERROR) return LeaveLobbyAndReturnToPreviousScreen();
    // A second READY during the countdown is ignored, so it cannot start the count afresh.
    if (state == State::READY && _startGameTimer <= 0) SetState_Ready();
}

bool ScreenMpAutoMatchMaking::_pDisconnectionExpected() const {
    const State state = _amm ? _amm->_pStateCurrent() : State::IDLE;
    return state == State::LEAVING_SESSION || state == State::CREATING_SINGLE_PLAYER_SESSION;
}

void ScreenMpAutoMatchMaking::OnUpdate() {
    Base::OnUpdate();
    if (!_pIsShowing() || _exiting) return;
    const float seconds = Time::Delta();
    // Without a connection the frame ends here, so neither the matchmaker nor the countdown moves
    // on.
    if (!Connected(seconds, false)) return;
    StepMatchMaker();
    if (_goDebugInfo) _goDebugInfo->SetActive(false);
    if (_startGameTimer > 0) {
        _startGameTimer -= seconds;
        // Fires once, on the frame that crosses zero: 0.01 less 0.02 gives -0.01, and the outer
        // test then fails.
        if (_startGameTimer <= 0) StartGame();
    }
}

void ScreenMpAutoMatchMaking::OnPlayerJoined(NetworkPlayer* player) {
    if (!player || player->_pIsLocalPlayer()) return;
    if (PlayerInfoStrip* strip = _remotePlayerInfoStrip.Get())
        strip->Configure(player->_pPlayerAvatarId(), player->_pPlayerFrameId(), player->_pPlayerName(),
                         player->_pPlayerBannerId());
    if (_goOpponent) _goOpponent->SetActive(true);
}

std::string ScreenMpAutoMatchMaking::_pOpponentName() const {
    const PlayerInfoStrip* strip = _remotePlayerInfoStrip.Get();
    // A new search hides the strip without clearing its name, so the name counts only while the
    // strip is shown.
    return strip && _goOpponent && _goOpponent->IsActiveSelf() ? strip->_pName() : std::string();
}
