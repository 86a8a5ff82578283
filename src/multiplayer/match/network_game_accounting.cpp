// The local player's accounting of an online match: the charge and counters at its start, each pair won, the
// results rows with the coin prize and leaderboard points, and the profile at its end. Every peer accounts for
// its own player only; nothing here goes over the network.
#include "ads_analytics/analytics/project/project_analytics_facade.h"
#include "content/config/game_data.h"
#include "content/config/game_tables.h"
#include "content/medals/medals_progress_manager.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/controller_player_profile.h"
#include "content/profile/event_season_save_data.h"
#include "features/quests/controller_daily_quests.h"
#include "features/results/results_player_info.h"
#include "gameplay/layers/screen_layer_game_fast_match.h"
#include "gameplay/round/round_audio.h"
#include "multiplayer/match/network_game.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/screens/screen_popup_lost_connection_mp.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/base/log.h"
#include "services/time/internet_time.h"
#include "social/leaderboards/controller_leaderboards.h"
#include "social/sign_in/us_authentication_controller.h"
#include "ui/screens/screen_facade.h"

#include <algorithm>

namespace {

// The returned id is the key for the board's configuration and for the threshold, end time and
// score kept in the profile, so a changed string would no longer find what was stored under the
// old one. CLASSIC and CHAOS are the two rule types that name a board here.
const char* LeaderboardIdFor(eGameRules rules) {
    switch (rules) {
        case eGameRules::CLASSIC: return "DUEL_CLASSIC_DAILY";
        case eGameRules::CHAOS: return "DUEL_CHAOS_DAILY";
        default: return "";
    }
}

}  // namespace

// Runs two independent steps: the pending coin cost is settled for any kind of match, then the
// start is counted under one heading, either friend-hosted or the automatic match's rule type.
// UpdateLocalPlayerProfile keeps the matching finished counters with the same split, so a new rule
// type needs a branch in both.
void NetworkGame::ChargeAtMatchStart() {
    const int pending = ControllerPlayerProfile::_pPendingCoinSpendAmount();
    if (pending > 0) {
        // Spent once: the pending cost is cleared with the spend, so a second start never charges again.
        const std::string id = ControllerPlayerProfile::_pPendingCoinSpendID();
        // The id is copied above before the stored one is blanked, because SpendCoins still needs
        // it.
        ControllerPlayerProfile::_pPendingCoinSpendAmount(0);
        ControllerPlayerProfile::_pPendingCoinSpendID("");
        ControllerPlayerProfile::SpendCoins(pending, eSpendCoinsPlacement::START_GAME, id);
        // Reached only when a charge was made, so a free start tells the event season nothing.
        if (const EventSeason* season = GameData::GetActiveEventSeason())
            season->GetPlayerSaveData().OnCoinsSpentWhenEnteringGameRound();
    }
    // A friend-hosted match raises one counter and leaves here, so its rule type never reaches the
    // classic or chaos counts.
    if (!ControllerNetwork::_pIsPlayingOnlineAnonymous()) {
        ControllerPlayerProfile::_pNumFriendGamesStarted(ControllerPlayerProfile::_pNumFriendGamesStarted() + 1);
        ProjectAnalyticsFacade::OnFriendHostedGameStart();
        return;
    }
    const eGameRules rules = NetworkSessionProperties::_pRuleType();
    if (rules == eGameRules::CLASSIC) {
        ControllerPlayerProfile::_pNumClassicGamesStarted(ControllerPlayerProfile::_pNumClassicGamesStarted() + 1);
        ++ControllerPlayerProfile::_numClassicGamesStartedSesh;
    } else if (rules == eGameRules::CHAOS) {
        ControllerPlayerProfile::_pNumChaosGamesStarted(ControllerPlayerProfile::_pNumChaosGamesStarted() + 1);
        ++ControllerPlayerProfile::_numChaosGamesStartedSesh;
    }
    // Without a network object the player count is reported as 0. The second argument is false for
    // a match against the computer player.
    ControllerNetwork* network = Network();
    ProjectAnalyticsFacade::OnStartRandomMpGame(rules == eGameRules::CLASSIC, !_pIsSinglePlayer(),
                                                network ? network->_pNumPlayersInSessionIncAi() : 0);
}

// EnterMatchFound calls this when the local player won the pair. The pair is credited to medals,
// profile and quests, and the streak is raised before it is tested, so the pair just won counts
// towards it.
void NetworkGame::OnLocalPlayerCorrectMatch(const std::string& symbolId) {
    MedalsProgressManager::OnSymbolMatchMade(false);
    ControllerPlayerProfile::NotifySymbolMatched(NetworkSessionProperties::_pImageSetTypeToUse(), symbolId);
    // The pair is fast while _timerFastMatch is still above zero. A fast pair reaches the medals
    // twice, first with false as a pair and then with true as a fast one.
    const bool fast = _timerFastMatch > 0;
    if (fast) {
        ++_numFastMatchesLocalPlayer;
        MedalsProgressManager::OnSymbolMatchMade(true);
        ControllerDailyQuests::NotifyFastMatchMade();
    }
    ++_currentStreakLocalPlayer;
    // The best streak only rises: with a best of 5 and a current streak of 3 it stays 5.
    _bestStreakLocalPlayer = std::max(_bestStreakLocalPlayer, _currentStreakLocalPlayer);
    // A streak starts at the second pair in a row. A first pair that is not fast therefore shows
    // nothing, while a fast first pair shows the layer with streak false and a count of 1.
    const bool streak = _currentStreakLocalPlayer >= 2;
    if (fast || streak)
        if (auto* layer = ScreenLayerGameFastMatch::_pInstance())
            layer->FastMatch(fast, streak, _currentStreakLocalPlayer);
    NotifyDailyQuestsOfMatchMade();
}

// A pair won by anyone else ends the local streak, whoever it was and whatever the symbol. The
// best streak is kept.
void NetworkGame::OnRemotePlayerCorrectMatch(eRemotePlayer, const std::string&) {
    _currentStreakLocalPlayer = 0;
}

// Turns the matched symbol into its image definition by way of the card set's image set. If either
// lookup finds nothing, the quests are not told of the pair.
void NetworkGame::NotifyDailyQuestsOfMatchMade() {
    const class CardSet* set = GameData::GetCardSet(_cardSet);
    if (!set) return;
    if (const ImageDefinition* definition = GameData::GetImageDefinition(set->_pImageSet(), _matchingSymbolID))
        ControllerDailyQuests::NotifyMatchMade(definition);
}

// Takes the snapshot that BuildPlayerInfoForResults later reads. Matches and scores are not part
// of it; they are looked up by player number when the results are built.
void NetworkGame::SetState_WaitComplete() {
    RoundAudio::FadeMusicOut(0.5f);
    // Assigned even when there is no network, so the optional holds an empty list and the results
    // code can tell an ended match from one that never got here.
    _playersAtEnd = std::vector<Ref<NetworkPlayer>>{};
    ControllerNetwork* network = Network();
    if (auto all = network ? network->GetAllPlayers() : std::nullopt)
        for (NetworkPlayer* player : *all) _playersAtEnd->emplace_back(player);
    // Each record keeps what the results need even if its player leaves before they are built.
    _resultsAtEnd.clear();
    for (const Ref<NetworkPlayer>& ref : *_playersAtEnd) {
        NetworkPlayer* player = ref.Get();
        // A reference that no longer resolves gives no row, which also lowers the row count that
        // picks the prize table.
        if (!player) continue;
        player->OnGameEnd();
        ResultsPlayerInfo row;
        row._avatarID = player->_pPlayerAvatarId();
        row._frameID = player->_pPlayerFrameId();
        row._bannerID = player->_pPlayerBannerId();
        row._name = player->_pPlayerName();
        row._playerNumber = static_cast<int>(player->_pPlayerNumber());
        _resultsAtEnd.push_back(row);
    }
}

// Shows the lost connection popup with retry turned off and the desync flag set, both before it
// goes on screen. Nothing is shown when _table is set.
void NetworkGame::OnDesynced() {
    auto* popup = ScreenPopupLostConnectionMp::_pInstance();
    ScreenFacade* facade = ScreenFacade::Instance();
    if (!popup || !facade || _table) return;
    popup->_pAllowRetry(false);
    popup->_pDesynced(true);
    facade->ShowPopupOverlay(popup);
}

// Fills the rows and, for an automatic match, also awards the leaderboard points along the way.
// That changes the saved profile, so a second call for the same match would count the points
// again. Rows are appended to playerInfo, which must therefore arrive empty.
void NetworkGame::BuildPlayerInfoForResults(std::vector<ResultsPlayerInfo>& playerInfo, int& numCoins,
                                            int& numLeaderboardPoints, bool& showLeaderboardPoints,
                                            std::string& leaderboardID, bool& newLeaderboard) {
    // The outputs are reset before the early return, so the caller gets defined values even
    // without a snapshot. Points of -1 mean that none were awarded, which keeps them apart from an
    // award of 0.
    numCoins = 0;
    numLeaderboardPoints = -1;
    showLeaderboardPoints = false;
    newLeaderboard = false;
    leaderboardID.clear();
    if (!_playersAtEnd) return;
    ControllerNetwork* network = Network();
    // The local number falls back to the static value when the network object is gone, so the
    // player's own row can still be recognised.
    const int localNumber = network ? network->GetLocalPlayerNumber() : ControllerNetwork::_pLocalPlayerNumber();
    const bool automatic = ControllerNetwork::_pIsPlayingOnlineAnonymous();
    // The rows come from the snapshot, so a player who left after the end keeps their place.
    for (ResultsPlayerInfo row : _resultsAtEnd) {
        const auto number = static_cast<eRemotePlayer>(row._playerNumber);
        row._displayMatches = true;
        row._matches = GetMatchesFromPlayerNumber(number);
        row._score = GetScoreFromPlayerNumber(number);
        row._displayFullMatchString = false;
        row._showPosition = true;
        row._isLocalPlayer = row._playerNumber == localNumber;
        // Points go to the local row alone, and only in an automatic match.
        if (row._isLocalPlayer && automatic)
            AwardLeaderboardPoints(row._score, numLeaderboardPoints, showLeaderboardPoints, leaderboardID,
                                   newLeaderboard);
        playerInfo.push_back(row);
    }
    // Equal scores keep their snapshot order. Scores of 3, 5 and 3 become 5, 3, 3 with the earlier
    // 3 in second place, so tied players still get different places and prizes.
    std::stable_sort(playerInfo.begin(), playerInfo.end(),
                     [](const ResultsPlayerInfo& a, const ResultsPlayerInfo& b) { return a._score > b._score; });
    const int rows = static_cast<int>(playerInfo.size());
    for (int i = 0; i < rows; ++i) {
        ResultsPlayerInfo& row = playerInfo[static_cast<size_t>(i)];
        // Stars depend on the place counted from 1, so they can only be set after the sort. The
        // count is filled in although both star flags stay off.
        row._numStars = GetNumStarsForPlace(i + 1);
        row._showStars = false;
        row._isLevelStars = false;
        if (!row._isLocalPlayer) continue;
        // The prize list follows the kind of match and the number of rows; anything other than 3
        // or 4 rows uses the two-player list.
        const std::vector<int> prizes = automatic ? (rows == 4   ? GameData::_pCoinPrizesDuel4()
                                                     : rows == 3 ? GameData::_pCoinPrizesDuel3()
                                                                 : GameData::_pCoinPrizesDuel2())
                                                  : (rows == 4   ? GameData::_pCoinPrizesPartyPlay4()
                                                     : rows == 3 ? GameData::_pCoinPrizesPartyPlay3()
                                                                 : GameData::_pCoinPrizesPartyPlay2());
        // The list is indexed by place from 0: second of three reads entry 1, and a prize of 50
        // with a multiplier of 2 pays 100. A place beyond the end of the list leaves the coins at
        // 0.
        if (i < static_cast<int>(prizes.size()))
            numCoins = prizes[static_cast<size_t>(i)] * ControllerNetwork::_pCoinRewardMultiplier();
    }
}

// Each early return leaves points at -1 and show at false, so the results show no points. The
// steps run from finding the board, through the match threshold and the end time, to scoring and
// upload.
void NetworkGame::AwardLeaderboardPoints(int score, int& points, bool& show, std::string& id, bool& isNew) {
    id = LeaderboardIdFor(NetworkSessionProperties::_pRuleType());
    const LeaderboardData* data = GameData::_pLeaderboardData();
    const Leaderboard* board = data && !id.empty() ? data->GetLeaderboard(id) : nullptr;
    if (!board) return;
    // This match is counted before the test. With a threshold of 3 and a count starting at 0, the
    // first two matches stop at the next line and the third goes on to score.
    ControllerPlayerProfile::LeaderboardThresholdIncrease(id, 1);
    if (ControllerPlayerProfile::LeaderboardGetThreshold(id) < board->_threshold) return;
    ControllerPermissions::SetPermission(eFeature::DUEL_LEADERBOARDS, true, true);
    // A stored end time that has been reached blocks scoring. With no end time stored the board
    // counts as new, and that flag makes ResultsRoutine show the leaderboard popup.
    if (ControllerPlayerProfile::LeaderboardEndTimeExists(id)) {
        if (ControllerPlayerProfile::LeaderboardGetEndTime(id) <= InternetTime::_pFallbackNowUtc()) return;
    } else {
        isNew = true;
    }
    // Stakes count from 1 and the table from 0, so stake 2 reads entry 1. A stake outside the
    // table gives 10 points a match: with a score of 7 that makes 70.
    const int stake = NetworkSessionProperties::_pStake();
    const auto& table = board->_pointsPerMatch;
    const int perMatch =
        stake >= 1 && stake <= static_cast<int>(table.size()) ? table[static_cast<size_t>(stake - 1)] : 10;
    points = perMatch * score;
    // The profile's score is raised before the upload because the upload sends the running total,
    // not this match's points.
    ControllerPlayerProfile::LeaderboardScoreIncrease(id, points);
    ControllerPlayerProfile::SaveUserToLeaderboards();
    // Existence is tested first, so the other questions are asked only of a controller that
    // exists. A player who is not signed in keeps the points in the profile, but show stays false.
    if (UsAuthenticationController::_pExists() && UsAuthenticationController::_pActiveAndValid() &&
        !UsAuthenticationController::_pPlayerID().empty()) {
        ControllerLeaderboards::UploadScore(UsAuthenticationController::_pPlayerID(), id,
                                            ControllerPlayerProfile::LeaderboardGetScore(id), "");
        show = true;
    }
}

// Coins and the app rating's win count apply to every kind of match; what follows the early return
// is for automatic matches alone.
void NetworkGame::UpdateLocalPlayerProfile(int numCoins, bool localPlayerWon) {
    ControllerPlayerProfile::_pCoins(ControllerPlayerProfile::_pCoins() + numCoins);
    if (localPlayerWon) ControllerPlayerProfile::_pAppRateWins(ControllerPlayerProfile::_pAppRateWins() + 1);
    if (!ControllerNetwork::_pIsPlayingOnlineAnonymous()) {
        ControllerPlayerProfile::_pNumFriendGamesFinished(ControllerPlayerProfile::_pNumFriendGamesFinished() + 1);
        return;
    }
    const eGameRules rules = NetworkSessionProperties::_pRuleType();
    // EnterWinner reads the duel wins on both sides of this call to see whether they changed, so
    // the increase has to happen in here.
    if ((rules == eGameRules::CLASSIC || rules == eGameRules::CHAOS) && localPlayerWon)
        ControllerPlayerProfile::IncreaseDuelWins();
    if (rules == eGameRules::CLASSIC) {
        ControllerPlayerProfile::_pNumClassicGamesFinished(ControllerPlayerProfile::_pNumClassicGamesFinished() + 1);
        ++ControllerPlayerProfile::_numClassicGamesFinishedSesh;
    } else if (rules == eGameRules::CHAOS) {
        ControllerPlayerProfile::_pNumChaosGamesFinished(ControllerPlayerProfile::_pNumChaosGamesFinished() + 1);
        ++ControllerPlayerProfile::_numChaosGamesFinishedSesh;
    }
}
