// The end of a match, in every form: the results, the profile, the analytics and, for a duel, the bracket; then
// the popups in turn.
#include "ads_analytics/analytics/project/project_analytics_facade.h"
#include "content/medals/medals_progress_manager.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/controller_player_profile.h"
#include "features/progress/screen_popup_feature_unlocked.h"
#include "features/results/results_player_info.h"
#include "gameplay/screen/screen_game.h"
#include "multiplayer/match/network_game.h"
#include "multiplayer/match/screen_popup_results_online.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/scene/routine.h"
#include "social/leaderboards/controller_leaderboards.h"
#include "social/leaderboards/screen_popup_online_leaderboard.h"
#include "ui/screens/screen_facade.h"

#include <algorithm>

namespace {

// A popup without an instance counts as not showing, so a wait on it ends instead of holding up
// the popups after it.
template <typename T>
bool Showing() {
    T* screen = T::_pInstance();
    return screen && screen->_pIsShowing();
}

// Does nothing without a facade or with a null screen, so callers may pass an instance unchecked.
void Show(ScreenBase<>* screen) {
    if (ScreenFacade* facade = ScreenFacade::Instance(); facade && screen) facade->ShowPopupOverlay(screen);
}

}  // namespace

// Runs the popups one after another: the unlocked feature, the new leaderboard, then the results.
// The id is taken by value because the routine outlives EnterWinner's local string.
Routine NetworkGame::ResultsRoutine(bool newLeaderboard, std::string leaderboardID) {
    if (std::vector<eFeature>* unlocked = ControllerPermissions::_pFeaturesUnlocked()) {
        auto found = std::find(unlocked->begin(), unlocked->end(), eFeature::DUEL_LEADERBOARDS);
        if (found != unlocked->end()) {
            // Taken off the list before the popup is shown, so this unlock is not announced again
            // after a later match.
            unlocked->erase(found);
            if (auto* popup = ScreenPopupFeatureUnlocked::_pInstance()) {
                popup->Configure(eFeature::DUEL_LEADERBOARDS);
                Show(popup);
                // The popup gets one frame to come up. If it were not yet showing when tested, the
                // wait below would end at once and the next popup would open over it.
                co_await NextFrame();
                co_await While([] { return Showing<ScreenPopupFeatureUnlocked>(); });
            }
        }
    }
    if (newLeaderboard) {
        // The leaderboard popup is not configured until the leaderboards can be read.
        co_await Until([] { return ControllerLeaderboards::_pReadyToReadWrite(); });
        if (auto* popup = ScreenPopupOnlineLeaderboard::_pInstance()) {
            popup->Configure(leaderboardID, false, false, false);
            Show(popup);
            co_await NextFrame();
            co_await While([] { return Showing<ScreenPopupOnlineLeaderboard>(); });
        }
    }
    // Every path comes through here, so the results of a friend-hosted match also wait for the
    // leaderboards to be ready.
    co_await Until([] { return ControllerLeaderboards::_pReadyToReadWrite(); });
    Show(ScreenPopupResultsOnline::_pInstance());
}

// The order matters: building the rows yields the coin prize that the profile update pays out, and
// the popup needs the win count from after that update. Profile, medals and analytics are handled
// whether or not a popup is shown.
void NetworkGame::EnterWinner() {
    std::vector<ResultsPlayerInfo> rows;
    int coins = 0, points = -1;
    bool showPoints = false, newLeaderboard = false;
    std::string leaderboardID;
    BuildPlayerInfoForResults(rows, coins, points, showPoints, leaderboardID, newLeaderboard);
    const bool won = IsLocalPlayer(_playerWinner);
    // Read before the profile update; a difference afterwards tells the popup that this match
    // added a duel win.
    const int winsBefore = ControllerPlayerProfile::_pDuelWins();
    UpdateLocalPlayerProfile(coins, won);
    const int winsAfter = ControllerPlayerProfile::_pDuelWins();
    const eGameRules rules = NetworkSessionProperties::_pRuleType();
    const bool automatic = ControllerNetwork::_pIsPlayingOnlineAnonymous();
    const bool showDuelWins = automatic && (rules == eGameRules::CLASSIC || rules == eGameRules::CHAOS);
    // Popups are meant for a match played on the game screen; with any other table the routine is
    // not started.
    const bool onScreen = Table() == ScreenGame::_pInstance();
    if (auto* popup = ScreenPopupResultsOnline::_pInstance(); popup && onScreen) {
        popup->Configure(_pGameMode(), rows, coins > 0, coins, showPoints && points >= 0, points, false, showDuelWins,
                         winsAfter, winsAfter != winsBefore, leaderboardID);
        // The popup is already configured when the routine starts. The routine spreads over later
        // frames, while the medals and analytics below do not wait for the player to close
        // anything.
        StartRoutine(ResultsRoutine(newLeaderboard, leaderboardID));
    }
    MedalsProgressManager::OnOnlineGamePlayed(rules);
    if (automatic) {
        ControllerNetwork* network = Network();
        ProjectAnalyticsFacade::OnFinishRandomMpGame(rules == eGameRules::CLASSIC, AgainstRealPlayer(), won, false,
                                                     _numSpellsCast, _numSpellsHitUs,
                                                     network ? network->_pNumPlayersInSessionIncAi() : 0);
        // Only an automatic match reports to the bracket, and only while the network object
        // exists.
        if (network) ReportToBracket(won);
    } else {
        ProjectAnalyticsFacade::OnFriendHostedGameFinish(won);
        MedalsProgressManager::OnFriendGamePlayed();
    }
}
