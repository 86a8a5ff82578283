// The end of a party match: the results, the profile and the analytics, then the popups in turn. The party
// leaves the skill bracket as it is; only the duel reports to it.
#include "ads_analytics/analytics/project/project_analytics_facade.h"
#include "content/medals/medals_progress_manager.h"
#include "content/profile/controller_player_profile.h"
#include "features/results/results_player_info.h"
#include "gameplay/screen/screen_game.h"
#include "multiplayer/match/screen_popup_results_online.h"
#include "multiplayer/party/network_game_three_plus.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"

// Gathers the results, updates the profile, shows the popup, then reports to medals and analytics.
// Only the popup depends on the in-game screen; the profile and the reports are handled without it
// too.
void NetworkGameThreePlus::EnterWinner() {
    std::vector<ResultsPlayerInfo> rows;
    // Points start at -1 to mean none, and the popup shows them only from 0 up.
    int coins = 0, points = -1;
    bool showPoints = false, newLeaderboard = false;
    std::string leaderboardID;
    BuildPlayerInfoForResults(rows, coins, points, showPoints, leaderboardID, newLeaderboard);
    const bool won = IsLocalPlayer(_playerWinner);
    // The wins are read on both sides of the profile update, so their difference tells whether
    // this match added one: 7 before and 8 after hands the popup 8 and true.
    const int winsBefore = ControllerPlayerProfile::_pDuelWins();
    UpdateLocalPlayerProfile(coins, won);
    const int winsAfter = ControllerPlayerProfile::_pDuelWins();
    const eGameRules rules = NetworkSessionProperties::_pRuleType();
    const bool automatic = ControllerNetwork::_pIsPlayingOnlineAnonymous();
    // Duel wins appear only after an automatic match under classic or chaos rules.
    const bool showDuelWins = automatic && (rules == eGameRules::CLASSIC || rules == eGameRules::CHAOS);
    if (auto* popup = ScreenPopupResultsOnline::_pInstance(); popup && Screen()) {
        popup->Configure(eGameMode::MULTIPLAYER_3PLUS, rows, coins > 0, coins, showPoints && points >= 0, points, false,
                         showDuelWins, winsAfter, winsAfter != winsBefore, leaderboardID);
        StartRoutine(ResultsRoutine(newLeaderboard, leaderboardID));
    }
    MedalsProgressManager::OnOnlineGamePlayed(rules);
    ControllerNetwork* network = Network();
    // Automatic and friend matches are reported apart, and only the latter count toward the friend
    // game medals. Without a network the player count is given as 0.
    if (automatic)
        ProjectAnalyticsFacade::OnFinishRandomMpGame(rules == eGameRules::CLASSIC, true, won, false, _numSpellsCast,
                                                     _numSpellsHitUs,
                                                     network ? network->_pNumPlayersInSessionIncAi() : 0);
    else {
        ProjectAnalyticsFacade::OnFriendHostedGameFinish(won);
        MedalsProgressManager::OnFriendGamePlayed();
    }
}
