// What a story or mini-game level, and a local two-player game, report to analytics when they start and end.
#include "ads_analytics/analytics/project/project_analytics_facade.h"
#include "content/config/card_set_catalogue.h"
#include "content/config/chapter.h"
#include "content/config/level.h"
#include "content/profile/controller_player_profile.h"
#include "gameplay/minigame/mini_game_memory_match.h"
#include "gameplay/round/controller_round.h"

#include <cmath>

namespace {

// `std::nearbyint` follows the current rounding mode, which by default sends ties to the even
// neighbour: 2.5 becomes 2 and 3.5 becomes 4. The cast then only drops a fraction that is already
// zero.
int RoundHalfEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

// The id of the level's chapter, empty without a story level or its chapter.
std::string ChapterId(const RoundLevel& level) {
    // Both the level and its chapter may be null, so each is tested before use; a round without
    // story content reports an empty id.
    const Chapter* chapter = level._storyLevel ? level._storyLevel->_pParentChapter() : nullptr;
    return chapter ? chapter->_pID() : std::string();
}

}  // namespace

// `_levelNumber` counts from zero while the report counts from one, so index 0 goes out as level
// 1. The end report shifts it the same way, which keeps the two comparable.
void ControllerRound::SendLevelStartAnalytics() const {
    ProjectAnalyticsFacade::OnMapLevelStart(_levelNumber + 1, _level ? ChapterId(*_level) : std::string());
}

// Reads the results that `EndRound` has just settled: the winner, `_stars` and `_coinsToDisplay`
// must be final before this is called.
void ControllerRound::SendLevelEndAnalytics() const {
    ProjectAnalyticsFacade::MapLevelEnd level;
    level.levelNumber = _levelNumber + 1;
    level.chapterID = _level ? ChapterId(*_level) : std::string();
    level.levelType = _levelType;
    level.won = _winningPlayer == eLocalPlayer::PLAYER_1;
    level.stars = _stars;
    level.powerUpsUsed.emplace(_powerUpsUsed.begin(), _powerUpsUsed.end());
    level.undosUsed = _undoCount;
    level.keepPlayingUsedCoins = _keepPlayingUsedCoins;
    level.keepPlayingUsedAds = _keepPlayingUsedAds;
    level.timeRemaining = _timeRemaining;
    // Adds this settling's payout to the profile's coins, so a `_coinsToDisplay` left from another
    // round would distort the figure.
    level.coinsRemaining = ControllerPlayerProfile::_pCoins() + _coinsToDisplay;
    if (_gameMode == eGameMode::MINI_GAME) {
        level.score = RoundHalfEven(static_cast<float>(MiniGameMemoryMatch::_pScore()));
        // Cards are found in pairs, so 8 found cards count as 4 matches. Health and reaction speed
        // are not filled in on this branch.
        level.playerMatches = static_cast<int>(MiniGameMemoryMatch::_pFoundCards().size()) / 2;
        level.aiMatches = _player2Matches;
    } else {
        level.score = RoundHalfEven(_player1Score);
        level.playerMatches = _player1Matches;
        level.aiMatches = _player2Matches;
        level.playerHealth = RoundHalfEven(_player1Health);
        level.bossHealth = RoundHalfEven(_player2Health);
        level.aiReactionSpeed = _initialAiReactionSpeed;
    }
    ProjectAnalyticsFacade::OnMapLevelEnd(level);
}

// Start and end send the same set of fields; only the facade call differs, so a field added here
// appears in both reports.
void ControllerRound::SendLocalGameAnalytics(bool start) const {
    ProjectAnalyticsFacade::LocalGame game;
    game.gameRules = _gameRules;
    game.symbolsPerCard = _symbolsPerCard;
    game.cardDeck = CardSetCatalogue::ImageSetOf(_localMultiplayerSelectedCardSet);
    game.matchesToWin = _matchesToWin;
    game.playerHealth = RoundHalfEven(_selectedPlayerHealth);
    game.player2AvatarID = ControllerPlayerProfile::_pPlayer2AvatarID();
    if (start)
        ProjectAnalyticsFacade::OnFriendsLocalTwoPlayerStartGame(game);
    else
        ProjectAnalyticsFacade::OnFriendsLocalTwoPlayerEndGame(game);
}
