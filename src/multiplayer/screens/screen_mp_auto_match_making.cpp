#include "multiplayer/screens/screen_mp_auto_match_making.h"

#include "flow/game_flow/controller_game_flow.h"
#include "flow/menu_layers/screen_layer_back_button.h"
#include "flow/portraits/player_info_strip.h"
#include "flow/transitions/screen_popup_transition.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/matchmaking/match_maker_auto.h"
#include "multiplayer/screens/screen_online.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/animation/tweens.h"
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

std::string ScreenMpAutoMatchMaking::GameTypeText() {
    const eGameRules rules = NetworkSessionProperties::_pRuleType();
    const char* key = rules == eGameRules::CLASSIC  ? "GameInfo.Classic.Name"
                      : rules == eGameRules::CHAOS  ? "GameInfo.Chaos.Name"
                      : rules == eGameRules::BATTLE ? "GameInfo.Battle.Name"
                                                    : "";
    return *key ? ProjectLocalisationFacade::GetLocalisedText(key) : "";
}

ScreenMpAutoMatchMaking::ScreenMpAutoMatchMaking() = default;
ScreenMpAutoMatchMaking::~ScreenMpAutoMatchMaking() = default;

void ScreenMpAutoMatchMaking::OnNewScreensRegistered() {
    ScreenBaseProject<ScreenMpAutoMatchMaking>::OnNewScreensRegistered();
    if (auto* back = ScreenLayerBackButton::_pInstance()) AddLayer(back);
    if (auto* settings = ScreenLayerSettingsButton::_pInstance()) AddLayer(settings);
    if (auto* background = ScreenLayerBackground::_pInstance()) AddLayer(background);
}

void ScreenMpAutoMatchMaking::OnShowScreen() {
    ScreenBaseProject<ScreenMpAutoMatchMaking>::OnShowScreen();
    _exiting = false;
    _waitingForNetworkConnection = true;
    _safetyTimer = 0;
    _amm = std::make_unique<MatchMakerAuto>();
    _amm->_OnStateChanged.Subscribe(
        *this, [this](MatchMakerAuto::eState s) { MatchMaker_OnStateChanged(static_cast<int>(s)); });
    if (_goDebugInfo) _goDebugInfo->SetActive(false);
    const eGameRules rules = NetworkSessionProperties::_pRuleType();
    if (_txtGameType) _txtGameType->SetText(ScreenMpAutoMatchMaking::GameTypeText());
    ControllerNetwork::_OnPlayerJoined().Subscribe(*this, [this](NetworkPlayer* p) { OnPlayerJoined(p); });
    if (UsFriendsController* friends = UsFriendsController::_pInstance())
        friends->UpdateActivityLocally(CloudAvailability::ONLINE, eFriendActivity::IN_LOBBY, true, false);
    if (auto* back = ScreenLayerBackButton::_pInstance()) back->ConfigureShowScreen(nullptr);
    if (auto* background = ScreenLayerBackground::_pInstance())
        background->SetColor(rules == eGameRules::CLASSIC  ? ScreenLayerBackground::eColor::ORANGE
                             : rules == eGameRules::CHAOS  ? ScreenLayerBackground::eColor::BLUE
                             : rules == eGameRules::BATTLE ? ScreenLayerBackground::eColor::GREEN
                                                           : ScreenLayerBackground::eColor::YELLOW);
    SetState_FindingOpponent();
}

void ScreenMpAutoMatchMaking::OnExitScreen() {
    ScreenBaseProject<ScreenMpAutoMatchMaking>::OnExitScreen();
    ControllerNetwork::_OnPlayerJoined().UnsubscribeAll(*this);
    _amm.reset();
}

void ScreenMpAutoMatchMaking::OnDeviceBackButtonPressed(bool& isHandled) {
    isHandled = true;
    if (!_waitingForNetworkConnection) OnBtnBack();
}

void ScreenMpAutoMatchMaking::OnBtnBack() {
    // During the ready countdown back does nothing: the match is about to start.
    if (_exiting || _startGameTimer > 0) return;
    LeaveLobbyAndReturnToPreviousScreen();
}

void ScreenMpAutoMatchMaking::ShowSearching(bool searching) {
    if (_txtReady && searching) _txtReady->Object().SetActive(false);
    if (_goSearching) _goSearching->SetActive(searching);
    // "Finding players" while the search goes on; once the opponent is there "Ready!" says it all.
    if (_txtStatus) _txtStatus->Object().SetActive(searching);
}

void ScreenMpAutoMatchMaking::SetState_FindingOpponent() {
    if (_amm) _amm->Start(true);
    _startGameTimer = 0;
    ShowSearching(true);
    if (_goOpponent) _goOpponent->SetActive(false);
}

void ScreenMpAutoMatchMaking::SetState_Ready() {
    SoundFacade::PlayOneShot("GUI_MP_LOBBY_JOIN");
    ShowSearching(false);
    if (Label* ready = _txtReady.Get()) {
        ready->Object().SetActive(true);
        ready->Object().SetLocalScale(0.2f);
        Tweens::Scale(ready->Object(), Vector3(1), 0.45).SetEase(Ease::OutBack);
    }
    _startGameTimer = TIME_SHOW_MATCH_INFO;
}

void ScreenMpAutoMatchMaking::StartGame() {
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    if (!network || network->_pStatus() != Status::IN_SESSION) {
        // The session went during the countdown: search again, with a matchmaker of its own.
        _exiting = false;
        _amm = std::make_unique<MatchMakerAuto>();
        _amm->_OnStateChanged.Subscribe(
            *this, [this](MatchMakerAuto::eState s) { MatchMaker_OnStateChanged(static_cast<int>(s)); });
        return SetState_FindingOpponent();
    }
    if (ControllerNetwork::_pIsMaster()) network->InstantiateGameController();
}

void ScreenMpAutoMatchMaking::LeaveLobbyAndReturnToPreviousScreen() {
    _exiting = true;
    if (ControllerNetwork* network = ControllerNetwork::_pInstance()) network->Shutdown(true, ShutdownReason::Ok);
    ControllerGameFlow::_pScreenToLandOnFrontEnd(ScreenOnline::_pInstance());
    if (auto* cover = ScreenPopupTransition::_pInstance()) {
        cover->Configure(eGameFlowState::FRONTEND, {}, true);
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(cover);
    }
}

void ScreenMpAutoMatchMaking::MatchMaker_OnStateChanged(int state) {
    if (!_pIsShowing() || _exiting) return;
    const auto changed = static_cast<MatchMakerAuto::eState>(state);
    if (changed == MatchMakerAuto::eState::IN_ERROR) return LeaveLobbyAndReturnToPreviousScreen();
    if (changed == MatchMakerAuto::eState::READY && _startGameTimer <= 0) SetState_Ready();
}

void ScreenMpAutoMatchMaking::OnUpdate() {
    ScreenBaseProject<ScreenMpAutoMatchMaking>::OnUpdate();
    if (!_pIsShowing() || _exiting) return;
    const float seconds = Time::Delta();
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    if (_waitingForNetworkConnection) {
        _safetyTimer += seconds;
        if (_safetyTimer < TIME_SAFTEY_OUT_SHOW_BACK_BUTTON &&
            !(network && network->_pStatus() > Status::ENTERING_LOBBY))
            return;
        if (auto* back = ScreenLayerBackButton::_pInstance()) back->Configure([this] { OnBtnBack(); });
        _waitingForNetworkConnection = false;
    }
    if (!network || network->_pIsDisconnectedOrInError()) return LeaveLobbyAndReturnToPreviousScreen();
    if (_amm && (_amm->_pIsWorking() || _amm->_pNoMatches())) _amm->Update();
    if (_goDebugInfo) _goDebugInfo->SetActive(false);
    if (_startGameTimer > 0) {
        _startGameTimer -= seconds;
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
    return strip && _goOpponent && _goOpponent->IsActiveSelf() ? strip->_pName() : std::string();
}
