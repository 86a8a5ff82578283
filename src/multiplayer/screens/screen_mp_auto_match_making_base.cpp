/*
 * Carries an automatic matchmaking screen from showing to leaving, with the concrete screen and
 * its matchmaker as template parameters. OnShowScreen resets the state, makes the matchmaker and
 * hands over to the screen's StartSearch; the screen's own update is then expected to call
 * Connected and, when that returns true, StepMatchMaker. SetState_Ready starts the countdown but
 * does not run it down: that too is left to the screen's update. Failures and the back button meet
 * in LeaveLobbyAndReturnToPreviousScreen, which raises _exiting so that the other paths stand
 * still.
 */
#include "multiplayer/screens/screen_mp_auto_match_making_base.h"

#include "flow/game_flow/controller_game_flow.h"
#include "flow/menu_layers/screen_layer_back_button.h"
#include "flow/transitions/screen_popup_transition.h"
#include "multiplayer/matchmaking/match_maker_auto.h"
#include "multiplayer/matchmaking/match_maker_auto_3plus.h"
#include "multiplayer/screens/screen_mp_auto_match_making.h"
#include "multiplayer/screens/screen_mp_auto_match_making_3plus.h"
#include "multiplayer/screens/screen_online.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/animation/tweens.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/sound/sound_facade.h"
#include "social/friends/us_friends_controller.h"
#include "ui/frame/screen_canvas.h"
#include "ui/frame/screen_layer_background.h"
#include "ui/frame/screen_layer_settings_button.h"
#include "ui/screens/screen_facade.h"
#include "ui/theme/parts.h"

using Status = ControllerNetwork::eConnectionStatus;

// Chooses a text key by the session's rule type, and looks it up only if the key has at least one
// character, so a rule type without a name of its own never reaches the lookup.
template <typename Screen, typename MatchMaker>
std::string ScreenMpAutoMatchMakingBase<Screen, MatchMaker>::GameTypeText() {
    const eGameRules rules = NetworkSessionProperties::_pRuleType();
    const char* key = rules == eGameRules::CLASSIC  ? "GameInfo.Classic.Name"
                      : rules == eGameRules::CHAOS  ? "GameInfo.Chaos.Name"
                      : rules == eGameRules::BATTLE ? "GameInfo.Battle.Name"
                                                    : "";
    return *key ? Text(key) : "";
}

template <typename Screen, typename MatchMaker>
void ScreenMpAutoMatchMakingBase<Screen, MatchMaker>::OnNewScreensRegistered() {
    Base::OnNewScreensRegistered();
    if (auto* back = ScreenLayerBackButton::_pInstance()) this->AddLayer(back);
    if (auto* settings = ScreenLayerSettingsButton::_pInstance()) this->AddLayer(settings);
    if (auto* background = ScreenLayerBackground::_pInstance()) this->AddLayer(background);
}

template <typename Screen, typename MatchMaker>
void ScreenMpAutoMatchMakingBase<Screen, MatchMaker>::OnShowScreen() {
    Base::OnShowScreen();
    // The screen object is used again for later showings, and leaving the lobby sets _exiting, so
    // the flags and the safety timer must start afresh before anything reads them.
    _exiting = false;
    _waitingForNetworkConnection = true;
    _safetyTimer = 0;
    // Must come before StartSearch, which starts the search on this matchmaker.
    MakeMatchMaker();
    if (_goDebugInfo) _goDebugInfo->SetActive(false);
    const eGameRules rules = NetworkSessionProperties::_pRuleType();
    if (_txtGameType) _txtGameType->SetText(GameTypeText());
    SubscribePlayerEvents();
    if (UsFriendsController* friends = UsFriendsController::_pInstance())
        friends->UpdateActivityLocally(CloudAvailability::ONLINE, eFriendActivity::IN_LOBBY, true, false);
    if (auto* back = ScreenLayerBackButton::_pInstance()) back->ConfigureShowScreen(nullptr);
    if (auto* background = ScreenLayerBackground::_pInstance())
        background->SetColor(rules == eGameRules::CLASSIC  ? ScreenLayerBackground::eColor::ORANGE
                             : rules == eGameRules::CHAOS  ? ScreenLayerBackground::eColor::BLUE
                             : rules == eGameRules::BATTLE ? ScreenLayerBackground::eColor::GREEN
                                                           : ScreenLayerBackground::eColor::YELLOW);
    StartSearch();
}

// Undoes what OnShowScreen set up. The player events belong to the network controller and outlive
// this showing, so they are unsubscribed by hand. From here on _amm is null until the next
// showing, which is why code that may run later tests it first.
template <typename Screen, typename MatchMaker>
void ScreenMpAutoMatchMakingBase<Screen, MatchMaker>::OnExitScreen() {
    Base::OnExitScreen();
    ControllerNetwork::_OnPlayerJoined().UnsubscribeAll(*this);
    ControllerNetwork::_OnPlayerLeft().UnsubscribeAll(*this);
    _amm.reset();
}

template <typename Screen, typename MatchMaker>
void ScreenMpAutoMatchMakingBase<Screen, MatchMaker>::OnDeviceBackButtonPressed(bool& isHandled) {
    // Marked as handled even when the press is then ignored, as it is while the connection is
    // awaited.
    isHandled = true;
    if (!_waitingForNetworkConnection) OnBtnBack();
}

template <typename Screen, typename MatchMaker>
void ScreenMpAutoMatchMakingBase<Screen, MatchMaker>::OnBtnBack() {
    // The timer is tested as well as _exiting because the base's ready state starts the countdown
    // without setting _exiting itself.
    if (_exiting || _startGameTimer > 0) return;
    LeaveLobbyAndReturnToPreviousScreen();
}

// Builds the top of the layout and returns the root, to which the screen adds its own parts before
// passing it to BuildReady. The game type label starts without text and is filled at each showing,
// when the session's rules are read.
template <typename Screen, typename MatchMaker>
theme::Node ScreenMpAutoMatchMakingBase<Screen, MatchMaker>::BuildTitle() {
    this->_canvasUiScreenDepth = ScreenDepth::kScreen;
    ScreenDepth::AddCanvas(this->Object(), this->_canvasUiScreenDepth);
    theme::Node root(this->Object());
    root.Fill();

    // Narrow enough to stand clear of the back button at the top left of the narrowest window.
    auto ribbon = root.Child("Title").Pin({0.5f, 1}, {0, -400}).Size(920, 200);
    theme::Slab(ribbon, theme::kTeal, {.radius = 60, .lip = 16});
    _txtGameType = &ribbon.Label("GameType", "", theme::Title(96), {860, 170});

    auto status = root.Child("Status").Pin({0.5f, 1}, {0, -640}).Size(1200, 120);
    _txtStatus = &status.Label("Text", Text("ScreenMp.FindingPlayers"), theme::Title(70), {1200, 120});
    return root;
}

// The pin and the offset work together: a pinY of 1 with -900 hangs the text below the top edge,
// while 0 with 500 stands it above the bottom edge.
template <typename Screen, typename MatchMaker>
void ScreenMpAutoMatchMakingBase<Screen, MatchMaker>::BuildReady(const theme::Node& root, float pinY, float offsetY) {
    auto ready = root.Child("Ready").Pin({0.5f, pinY}, {0, offsetY}).Size(900, 260);
    _txtReady = &ready.Label("Text", Text("ScreenMp.Ready"), theme::Title(150), {900, 260});
    _txtReady->Object().SetActive(false);

    auto debug = root.Child("DebugInfo");
    debug.Object().SetActive(false);
    _goDebugInfo = &debug.Object();
}

template <typename Screen, typename MatchMaker>
void ScreenMpAutoMatchMakingBase<Screen, MatchMaker>::MakeMatchMaker() {
    // Assigning destroys the previous matchmaker, so a pointer taken earlier from _pMatchMaker()
    // must not be kept across a new search. The subscription is made before the search is started,
    // so that its first state changes are heard.
    _amm = std::make_unique<MatchMaker>();
    _amm->_OnStateChanged.Subscribe(*this, [this](State state) { MatchMaker_OnStateChanged(state); });
}

template <typename Screen, typename MatchMaker>
void ScreenMpAutoMatchMakingBase<Screen, MatchMaker>::ShowSearching(bool searching) {
    // Only hides "Ready!" and never shows it; SetState_Ready does that itself after calling this
    // with false.
    if (_txtReady && searching) _txtReady->Object().SetActive(false);
    if (_goSearching) _goSearching->SetActive(searching);
    // "Finding players" while the search goes on; once everyone is there "Ready!" says it all.
    if (_txtStatus) _txtStatus->Object().SetActive(searching);
}

template <typename Screen, typename MatchMaker>
void ScreenMpAutoMatchMakingBase<Screen, MatchMaker>::SetState_Ready() {
    SoundFacade::PlayOneShot("GUI_MP_LOBBY_JOIN");
    ShowSearching(false);
    if (Label* ready = _txtReady.Get()) {
        ready->Object().SetActive(true);
        // Starts at a fifth of full size, so the tween to 1 has something to grow from; OutBack
        // overshoots a little before it settles.
        ready->Object().SetLocalScale(0.2f);
        Tweens::Scale(ready->Object(), Vector3(1), 0.45).SetEase(Ease::OutBack);
    }
    // Each call starts the countdown again from the full three seconds.
    _startGameTimer = TIME_SHOW_MATCH_INFO;
}

template <typename Screen, typename MatchMaker>
bool ScreenMpAutoMatchMakingBase<Screen, MatchMaker>::Connected(float seconds, bool backAtRest) {
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    if (_waitingForNetworkConnection) {
        _safetyTimer += seconds;
        // Waits until the status is past ENTERING_LOBBY or the time is up, so the order of the
        // status values matters here. With no controller and frames of 0.5 s, the calls at 0.5,
        // 1.0 and 1.5 return false, and the one at 2.0 goes on to the check below and leaves.
        if (_safetyTimer < TIME_SAFTEY_OUT_SHOW_BACK_BUTTON &&
            !(network && network->_pStatus() > Status::ENTERING_LOBBY))
            return false;
        if (auto* back = ScreenLayerBackButton::_pInstance()) {
            back->Configure([this] { OnBtnBack(); });
            if (backAtRest) back->SetYOffset(0);
        }
        _waitingForNetworkConnection = false;
    }
    // An error status always counts as lost; another disconnection counts only if the screen does
    // not expect it.
    const bool lost = !network || network->_pStatus() == Status::IN_ERROR ||
                      (network->_pIsDisconnectedOrInError() && !_pDisconnectionExpected());
    if (lost) {
        LeaveLobbyAndReturnToPreviousScreen();
        return false;
    }
    return true;
}

template <typename Screen, typename MatchMaker>
bool ScreenMpAutoMatchMakingBase<Screen, MatchMaker>::StepMatchMaker() {
    // True means only that Update ran, not that a match was found, so the caller must still ask
    // the matchmaker for its result.
    if (!_amm || !(_amm->_pIsWorking() || _amm->_pNoMatches())) return false;
    _amm->Update();
    return true;
}

template <typename Screen, typename MatchMaker>
void ScreenMpAutoMatchMakingBase<Screen, MatchMaker>::LeaveLobbyAndReturnToPreviousScreen() {
    // Set before the shutdown, so that a state change it brings about cannot start leaving a
    // second time.
    _exiting = true;
    if (ControllerNetwork* network = ControllerNetwork::_pInstance()) network->Shutdown(true, ShutdownReason::Ok);
    // The landing screen is chosen before the cover is configured to take the flow to the front
    // end.
    ControllerGameFlow::_pScreenToLandOnFrontEnd(ScreenOnline::_pInstance());
    if (auto* cover = ScreenPopupTransition::_pInstance()) {
        cover->Configure(eGameFlowState::FRONTEND, {}, true);
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(cover);
    }
}

// The member definitions stand in this source file, so each pair of screen and matchmaker must be
// instantiated here; a new screen without its line would fail to link.
template class ScreenMpAutoMatchMakingBase<ScreenMpAutoMatchMaking, MatchMakerAuto>;
template class ScreenMpAutoMatchMakingBase<ScreenMpAutoMatchMaking3Plus, MatchMakerAuto3Plus>;
