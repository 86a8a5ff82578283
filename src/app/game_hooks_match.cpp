// The hooks and the interface through which the folders below the online match reach it.
#include "ads_analytics/analytics/project/online_session_facts.h"
#include "app/game_hooks.h"
#include "gameplay/round/online_match.h"
#include "multiplayer/match/network_game.h"
#include "multiplayer/match/network_online_match.h"
#include "multiplayer/screens/screen_online.h"
#include "multiplayer/screens/screen_popup_online_game_info.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "social/shared/online_match_hooks.h"
#include "ui/screens/screen_facade.h"

namespace GameHooks {
namespace {

// Gives analytics a view of the online session without a dependency on the networking code. Each
// fact is gathered when asked for, so a description shows the session at that moment and does not
// change with it later.
void InstallOnlineSessionFacts() {
    using Props = NetworkSessionProperties;
    OnlineSessionFacts::Set({
        .description =
            [] {
                return OnlineSessionFacts::Description{.rules = Props::_pRuleType(),
                                                       .symbolsPerCard = Props::_pNumSymbolsPerCard(),
                                                       .deck = Props::_pImageSetTypeToUse(),
                                                       .matchesToWin = Props::_pNumMatchesForWin(),
                                                       .friendsCanInvite = Props::_pFriendsCanInviteFriends(),
                                                       .hosting = Props::_pIsHosting()};
            },
        .playersInSession =
            [] {
                ControllerNetwork* network = ControllerNetwork::_pInstance();
                // Zero stands both for a missing controller and for a session without players; a
                // caller cannot tell the two apart.
                return network ? network->_pNumPlayersInSession() : 0;
            },
        .matchTime = []() -> std::optional<float> {
            const NetworkGame* game = NetworkGame::_pInstance();
            // An empty result keeps "no match" distinct from a match whose timer reads 0.
            if (!game) return std::nullopt;
            return game->_pTimerGameActive();
        },
    });
}

void InstallOnlineMatchHooks() {
    OnlineMatchHooks::Set({
        .inNetworkMatch = [] { return NetworkGame::_pExists(); },
        .playingOnlineAnonymous = [] { return ControllerNetwork::_pIsPlayingOnlineAnonymous(); },
        .shutDownSession = [](bool andDestroy) -> std::shared_ptr<AsyncOperation> {
            ControllerNetwork* network = ControllerNetwork::_pInstance();
            // The returned pointer is null when there was nothing to shut down, so a caller must
            // test it before waiting on the operation.
            return network ? network->Shutdown(andDestroy, ShutdownReason::Ok) : nullptr;
        },
        .showOnlineGameInfo =
            [](bool chaos) {
                ScreenFacade* facade = ScreenFacade::Instance();
                ScreenOnline* hub = ScreenOnline::_pInstance();
                ScreenPopupOnlineGameInfo* info = ScreenPopupOnlineGameInfo::_pInstance();
                // All three are checked before anything is shown, so the hub does not open without
                // the popup that was asked for.
                if (!facade || !hub || !info) return;
                // The hub goes up first and the popup is laid over it afterwards. A hub already on
                // screen is left as it is.
                if (!hub->_pIsShowing()) facade->ShowScreen(hub, false, true);
                info->Configure(chaos ? ScreenPopupOnlineGameInfo::eGameType::CHAOS
                                      : ScreenPopupOnlineGameInfo::eGameType::CLASSIC);
                facade->ShowPopupOverlay(info);
            },
    });
}

}  // namespace

void InstallMatch() {
    // Static because `OnlineMatch::Install` is given its address: a plain local would be destroyed
    // on return and leave that pointer dangling. It is built on the first call, and a later call
    // passes the same object.
    static NetworkOnlineMatch match;
    OnlineMatch::Install(&match);
    InstallOnlineSessionFacts();
    InstallOnlineMatchHooks();
}

}  // namespace GameHooks
