/*
 * Drives the two loading screens of online play: one covers the way into a lobby, the other waits
 * a moment and then asks for a new match. Both add the shared layers when screens are registered,
 * and point the shared back button at their own GoBack each time they show. Leaving for the front
 * end or a lobby goes through the card transition, while backing out of the replay screen loads
 * the offline scene directly. In both, `_isGoingBack` lets only the first request to leave
 * through.
 */
#include "multiplayer/screens/screen_loading_mp.h"

#include "ads_analytics/analytics/project/project_analytics_facade.h"
#include "content/profile/controller_player_profile.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/home/screen_home.h"
#include "flow/menu_layers/screen_layer_back_button.h"
#include "flow/router/screen_helper.h"
#include "flow/transitions/screen_popup_transition.h"
#include "multiplayer/matchmaking/match_maker_bracket.h"
#include "multiplayer/screens/screen_online.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/base/log.h"
#include "platform/scene/time.h"
#include "services/sound/sound_facade.h"
#include "ui/frame/screen_layer_background.h"
#include "ui/frame/screen_layer_settings_button.h"
#include "ui/screens/screen_facade.h"

namespace {

// A layer that has no instance is left out, and the screen works without it.
void AddLoadingLayers(ScreenBaseProject<>& screen) {
    if (auto* background = ScreenLayerBackground::_pInstance()) screen.AddLayer(background);
    if (auto* back = ScreenLayerBackButton::_pInstance()) screen.AddLayer(back);
    if (auto* settings = ScreenLayerSettingsButton::_pInstance()) screen.AddLayer(settings);
}

// Leaves the online states through the card transition; the game flow then shuts the session down and loads the
// offline scene.
void BackToFrontEnd() {
    // An automatic lobby was entered from the online hub, a friends lobby from home.
    if (ControllerNetwork::_pAutoMatchmake())
        ControllerGameFlow::_pScreenToLandOnFrontEnd(ScreenOnline::_pInstance());
    else
        ControllerGameFlow::_pScreenToLandOnFrontEnd(ScreenHome::_pInstance());
    // The landing screen is chosen before the transition is shown, so that it is already set when
    // the flow reaches the front end.
    if (auto* cover = ScreenPopupTransition::_pInstance()) {
        cover->Configure(eGameFlowState::FRONTEND, {}, true);
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(cover);
    }
}

}  // namespace

void ScreenLoadingMp::OnNewScreensRegistered() {
    ScreenBaseProject<ScreenLoadingMp>::OnNewScreensRegistered();
    AddLoadingLayers(*this);
}

void ScreenLoadingMp::OnShowScreen() {
    ScreenBaseProject<ScreenLoadingMp>::OnShowScreen();
    // The same screen object can show again, and a flag left from an earlier exit would make
    // GoBack refuse every press.
    _isGoingBack = false;
    if (auto* background = ScreenLayerBackground::_pInstance())
        background->SetColor(ScreenLayerBackground::eColor::YELLOW);
    // The back button is shared between screens, so each show has to claim it again.
    if (auto* back = ScreenLayerBackButton::_pInstance()) back->Configure([this] { GoBack(); });
}

// Backing out cancels the lobby the load was for: its screen never shows, and the player lands in the front end
// rather than on a previous screen under a lobby state that nothing drives.
void ScreenLoadingMp::GoBack() {
    if (_isGoingBack) return;
    _isGoingBack = true;
    // Dropped before the transition starts, so that a scene load finishing in the meantime has no
    // lobby screen to open.
    ScreenHelper::DropScreenOnSceneLoadComplete();
    BackToFrontEnd();
}

void ScreenLoadingMp::OnDeviceBackButtonPressed(bool& isHandled) {
    // The base class goes first, and a press it has handled does not also leave the screen.
    ScreenBaseProject<ScreenLoadingMp>::OnDeviceBackButtonPressed(isHandled);
    if (isHandled || _isGoingBack) return;
    GoBack();
    isHandled = true;
}

void ScreenLoadingMpPlayAgain::OnNewScreensRegistered() {
    ScreenBaseProject<ScreenLoadingMpPlayAgain>::OnNewScreensRegistered();
    AddLoadingLayers(*this);
}

void ScreenLoadingMpPlayAgain::OnShowScreen() {
    ScreenBaseProject<ScreenLoadingMpPlayAgain>::OnShowScreen();
    _isGoingBack = false;
    _startTimer = 0;
    // The session properties still hold the last match's rules here, so the background takes that
    // mode's colour; a mode outside the three named gets yellow.
    const eGameRules rules = NetworkSessionProperties::_pRuleType();
    if (auto* background = ScreenLayerBackground::_pInstance())
        background->SetColor(rules == eGameRules::CLASSIC  ? ScreenLayerBackground::eColor::ORANGE
                             : rules == eGameRules::CHAOS  ? ScreenLayerBackground::eColor::BLUE
                             : rules == eGameRules::BATTLE ? ScreenLayerBackground::eColor::GREEN
                                                           : ScreenLayerBackground::eColor::YELLOW);
    if (auto* back = ScreenLayerBackButton::_pInstance()) back->Configure([this] { GoBack(); });
}

void ScreenLoadingMpPlayAgain::OnUpdate() {
    ScreenBaseProject<ScreenLoadingMpPlayAgain>::OnUpdate();
    // Once the timer reaches TIME_DELAY this test ends each later frame, so the match is requested
    // once per show. At 1.99 seconds a frame of 0.02 brings 2.01 and starts it; the next frame
    // stops here. Backing out freezes the countdown the same way.
    if (!_pIsShowing() || _isGoingBack || _startTimer >= TIME_DELAY) return;
    _startTimer += Time::Delta();
    if (_startTimer >= TIME_DELAY) StartMPGame(NetworkSessionProperties::_pRuleType());
}

void ScreenLoadingMpPlayAgain::OnDeviceBackButtonPressed(bool& isHandled) {
    ScreenBaseProject<ScreenLoadingMpPlayAgain>::OnDeviceBackButtonPressed(isHandled);
    if (isHandled || _isGoingBack) return;
    GoBack();
    isHandled = true;
}

void ScreenLoadingMpPlayAgain::GoBack() {
    if (_isGoingBack) return;
    _isGoingBack = true;
    // The callback captures nothing and looks up its screens when it runs, so it does not depend
    // on this screen still being there once the load ends.
    ControllerGameFlow::LoadOffLineScene([] {
        if (ScreenFacade* facade = ScreenFacade::Instance())
            if (ScreenOnline* hub = ScreenOnline::_pInstance()) facade->ShowScreen(hub, false, true);
    });
}

void ScreenLoadingMpPlayAgain::StartMPGame(eGameRules gameType) {
    // An equal minimum and maximum make the new match a duel, whatever the size of the last one.
    NetworkSessionProperties::_pNumPlayersMin(2);
    NetworkSessionProperties::_pNumPlayersMax(2);
    // The player's own deck, kept through the last match whoever hosted it.
    NetworkSessionProperties::_pImageSetTypeToUse(NetworkSessionProperties::_pImageSetTypeLocal());
    // The bracket and the symbols per card are both read from MatchMakerBracket, so they describe
    // the same level.
    NetworkSessionProperties::_pPlayerBracket(MatchMakerBracket::_pBracket());
    NetworkSessionProperties::_pNumSymbolsPerCard(MatchMakerBracket::_pSymbolsPerCardForBracket());
    NetworkSessionProperties::_pNumMatchesForWin(10);
    // BackToFrontEnd reads this flag too: backing out of the load that follows lands in the online
    // hub, not at home.
    ControllerNetwork::_pAutoMatchmake(true);
    switch (gameType) {
        case eGameRules::CHAOS:
            NetworkSessionProperties::_pRuleType(eGameRules::CHAOS);
            // An attempt is counted twice, in the profile's total and in the separate `Sesh`
            // counter; both change when the match is requested, not when it is played.
            ControllerPlayerProfile::_pNumChaosGamesAttempted(ControllerPlayerProfile::_pNumChaosGamesAttempted() + 1);
            ++ControllerPlayerProfile::_numChaosGamesAttemptedSesh;
            // The argument tells the modes apart: false for chaos, true for classic.
            ProjectAnalyticsFacade::OnRequestRandomMpGame(false);
            break;
        case eGameRules::CLASSIC:
            NetworkSessionProperties::_pRuleType(eGameRules::CLASSIC);
            ControllerPlayerProfile::_pNumClassicGamesAttempted(ControllerPlayerProfile::_pNumClassicGamesAttempted() +
                                                                1);
            ++ControllerPlayerProfile::_numClassicGamesAttemptedSesh;
            ProjectAnalyticsFacade::OnRequestRandomMpGame(true);
            break;
        case eGameRules::BATTLE: Log::Error("Not Implemented yet: {}", gameType); break;
        default: Log::Error("Unhandled game type: {}", gameType); break;
    }
    // Set ahead of the transition, so that a later return to the front end opens the online hub.
    ControllerGameFlow::_pScreenToLandOnFrontEnd(ScreenOnline::_pInstance());
    if (auto* cover = ScreenPopupTransition::_pInstance()) {
        cover->Configure(eGameFlowState::LOBBY_AUTO, {}, true);
        if (ScreenFacade* facade = ScreenFacade::Instance()) facade->ShowPopupOverlay(cover);
    }
    SoundFacade::PlayOneShot("GUI_MATCH_START_MP");
}
