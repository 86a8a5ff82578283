// The round's view of a story level.
#include "content/config/game_data.h"
#include "content/config/level.h"
#include "gameplay/round/controller_round.h"

// Turns a story level's configuration into the plain values a round plays by, and configures the
// round controller from it. From copies the values, converting enums and times to the types
// RoundLevel holds, and both Configure forms pass such a copy on to ConfigureRound, differing only
// in the season they hand over. An opponent id that the configuration lacks leaves _aiPlayer at
// its default.
RoundLevel RoundLevel::From(const Level& level) {
    RoundLevel round;
    round._levelType = level._pLevelType();
    round._cardSet = level._pCardSet();
    round._isAI = level._pIsAI();
    if (const AIPlayer* ai = GameData::GetAIPlayer(level._pAIPlayerID())) round._aiPlayer = *ai;
    round._matchesToWin = level._pMatchesToWin();
    round._roundTime = static_cast<float>(level._pRoundTime());
    round._extraTimePerMatch = static_cast<float>(level._pExtraTimePerMatch());
    round._fastMatchTime = level._pFastMatchTime();
    round._aiSpeedModifier = level._pAiSpeedModifier();
    round._symbolCounts = level._pSymbolCounts();
    round._starScores = level._pStarScores();
    round._topCard = {level._pTopCardRotatingSymbols(), static_cast<int>(level._pTopCardSymbolRotationSpeed()),
                      static_cast<int>(level._pTopCardSymbolRotationDirection()), level._pTopCardPulsingSymbols(),
                      static_cast<int>(level._pTopCardSymbolPulseSpeed())};
    round._bottomCard = {level._pBottomCardRotatingSymbols(), static_cast<int>(level._pBottomCardSymbolRotationSpeed()),
                         static_cast<int>(level._pBottomCardSymbolRotationDirection()),
                         level._pBottomCardPulsingSymbols(), static_cast<int>(level._pBottomCardSymbolPulseSpeed())};
    round._miniGameType = static_cast<int>(level._pMiniGameType());
    round._memoryMatchNumCards = level._pMemoryMatchNumCards();
    round._memoryMatchScorePerCard = level._pMemoryMatchScorePerCard();
    round._memoryMatchBonusPercentage = level._pMemoryMatchBonusPercentage();
    // The one link back to the source: a pointer, not a copy, so the level has to outlive every
    // use of _storyLevel.
    round._storyLevel = &level;
    return round;
}

void ControllerRound::Configure(eGameMode gameMode, eGameRules gameRules, int levelNumber, const Level* level,
                                int localMpMatchesToWin, int coinRewardMultiplier) {
    std::optional<RoundLevel> read;
    // The copy lives in this call, so the pointer passed below is valid only until ConfigureRound
    // returns. Without a level, a null pointer goes through instead.
    if (level) read = RoundLevel::From(*level);
    ConfigureRound(gameMode, gameRules, levelNumber, read ? &*read : nullptr, nullptr, localMpMatchesToWin,
                   coinRewardMultiplier);
}

void ControllerRound::Configure(eGameMode gameMode, eGameRules gameRules, int levelNumber, const Level* level,
                                const EventSeason* eventSeason, int localMpMatchesToWin, int coinRewardMultiplier) {
    std::optional<RoundLevel> read;
    if (level) read = RoundLevel::From(*level);
    // As above, the pointer refers to a local copy and ends with this call.
    ConfigureRound(gameMode, gameRules, levelNumber, read ? &*read : nullptr, eventSeason, localMpMatchesToWin,
                   coinRewardMultiplier);
}
