/*
 * Holds the state of the round in play and prepares it in steps: `ConfigureRound` fixes mode,
 * level, opponent and goal, `BeginRound` picks the cards and clears the counters, and `Deal`
 * brings out each pair. The order matters, because each step reads what the one before it stored.
 * `Deal` works through the registered round screen, and `AfterDeal` readies the new pair before
 * the state becomes `WAIT_DEAL`. The static accessors give other code this state without a
 * controller pointer; apart from the screen and the score, they return defaults and drop writes
 * when no controller exists.
 */
#include "gameplay/round/controller_round.h"

#include "ads_analytics/analytics/project/project_analytics_facade.h"
#include "content/collections/collection_datas.h"
#include "content/config/card_set_catalogue.h"
#include "content/config/game_data.h"
#include "content/lessons/lesson_hooks.h"
#include "content/permissions/controller_permissions.h"
#include "content/profile/controller_player_profile.h"
#include "content/profile/event_season_save_data.h"
#include "features/quests/controller_daily_quests.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/settings_popups/screen_popup_settings.h"
#include "gameplay/cards/controller_deck.h"
#include "gameplay/minigame/mini_game.h"
#include "gameplay/round/round_audio.h"
#include "gameplay/round/round_screen.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/run_local.h"
#include "platform/scene/time.h"

namespace {

// The screen that shows this run's round; a screen of an engine that has ended is gone with it.
IRoundScreen*& Screen() {
    static RunLocal<IRoundScreen*> screen;
    return screen.Get();
}
// Tests for existence before asking for the instance; the accessors below turn a null result into
// their defaults.
ControllerRound* Live() {
    return ControllerRound::_pExists() ? ControllerRound::_pInstance() : nullptr;
}

}  // namespace

// --- Static properties ---

IRoundScreen* ControllerRound::_pScreen() {
    return Screen();
}
// Only the pointer is stored, so the screen must stay alive for as long as it is registered.
void ControllerRound::_pScreen(IRoundScreen* screen) {
    Screen() = screen;
}
eGameMode ControllerRound::_pGameMode() {
    auto* round = Live();
    return round ? round->_gameMode : eGameMode::INVALID;
}
// The `IDLE` default makes tests for `WAIT_CLICK`, such as the power-up button's, fail without a
// separate check for a round.
ControllerRound::eState ControllerRound::_pState() {
    auto* round = Live();
    return round ? round->_state : eState::IDLE;
}
// Points into the round's own copy of the level, which the next `ConfigureRound` resets, so do not
// keep it across rounds.
const RoundLevel* ControllerRound::_pLevel() {
    auto* round = Live();
    return round && round->_level ? &*round->_level : nullptr;
}
eLevelType ControllerRound::_pLevelType() {
    auto* round = Live();
    return round ? round->_levelType : eLevelType::INVALID;
}
int ControllerRound::_pLevelNumber() {
    auto* round = Live();
    return round ? round->_levelNumber : 0;
}
// The 200 is used only when no controller exists; a live one reports its own field.
int ControllerRound::_pLevelCoinCost() {
    auto* round = Live();
    return round ? round->_levelCoinCost : 200;
}
void ControllerRound::_pLevelCoinCost(int cost) {
    if (auto* round = Live()) round->_levelCoinCost = cost;
}
bool ControllerRound::_pRoundActive() {
    auto* round = Live();
    return round && round->_roundActive;
}
void ControllerRound::_pRoundActive(bool active) {
    if (auto* round = Live()) round->_roundActive = active;
}
bool ControllerRound::_pStartRoundHold() {
    auto* round = Live();
    return round && round->_startRoundHold;
}
void ControllerRound::_pStartRoundHold(bool hold) {
    if (auto* round = Live()) round->_startRoundHold = hold;
}
bool ControllerRound::_pQueueUndo() {
    auto* round = Live();
    return round && round->_queueUndo;
}
void ControllerRound::_pQueueUndo(bool queue) {
    if (auto* round = Live()) round->_queueUndo = queue;
}
bool ControllerRound::_pUpdateAI() {
    auto* round = Live();
    return round && round->_updateAI;
}
void ControllerRound::_pUpdateAI(bool update) {
    if (auto* round = Live()) round->_updateAI = update;
}
bool ControllerRound::_pIsAI() {
    auto* round = Live();
    return round && round->_isAI;
}
// Returned by value, so a caller's text does not change when the round moves on to the next pair.
std::string ControllerRound::_pMatchingSymbolID() {
    auto* round = Live();
    return round ? round->_matchingSymbolID : std::string();
}
int ControllerRound::_pPlayer1Matches() {
    auto* round = Live();
    return round ? round->_player1Matches : 0;
}
int ControllerRound::_pPlayer2Matches() {
    auto* round = Live();
    return round ? round->_player2Matches : 0;
}
float ControllerRound::_pPlayer1FrozenOut() {
    auto* round = Live();
    return round ? round->_player1FrozenOut : 0;
}
float ControllerRound::_pPlayer1FastMatchMultiplierTimer() {
    auto* round = Live();
    return round ? round->_player1FastMatchTimer : 0;
}
float ControllerRound::_pPlayer1FreezeTimer() {
    auto* round = Live();
    return round ? round->_player1FreezeTimer : 0;
}
// Replaces the time left rather than adding to it: 5 written with 2 s still to run gives 5, not 7.
void ControllerRound::_pPlayer1FreezeTimer(float seconds) {
    if (auto* round = Live()) round->_player1FreezeTimer = seconds;
}
float ControllerRound::_pPlayer2FreezeTimer() {
    auto* round = Live();
    return round ? round->_player2FreezeTimer : 0;
}
void ControllerRound::_pPlayer2FreezeTimer(float seconds) {
    if (auto* round = Live()) round->_player2FreezeTimer = seconds;
}
void ControllerRound::_pMatchMethod(eMatchMethod method) {
    if (auto* round = Live()) round->_matchMethod = method;
}
// Unlike the values around it, the score is a function static handed out by reference. It needs no
// controller, callers can write through it, and it outlives any one controller.
float& ControllerRound::_pScore() {
    static float score = 0;
    return score;
}
eCardSet ControllerRound::_pEventCardSet() {
    auto* round = Live();
    return round ? round->_eventCardSet : eCardSet::CLASSIC_8;
}
void ControllerRound::_pEventCardSet(eCardSet set) {
    if (auto* round = Live()) round->_eventCardSet = set;
}
float ControllerRound::_pEventAIModifier() {
    auto* round = Live();
    return round ? round->_eventAiModifier : 1;
}
void ControllerRound::_pEventAIModifier(float modifier) {
    if (auto* round = Live()) round->_eventAiModifier = modifier;
}

// --- Life ---

bool ControllerRound::IsMemoryMatch() const {
    // The level test has to come before the type is read, since a mini-game can be configured
    // without a level.
    return _gameMode == eGameMode::MINI_GAME && _level && _level->_miniGameType == EnumInt(eMiniGameType::MEMORY_MATCH);
}

// The newcomer is turned away, so the state of a round in progress stays with the existing
// controller.
bool ControllerRound::OnResolveSingletonConflict(ControllerRound* newInstance) {
    Log::Warning("ControllerRound - Controller already exists, deleting this duplicate: {}",
                 newInstance->Object().Name());
    return false;
}

void ControllerRound::OnStart() {
    // The results show how far the round moved each daily quest.
    ControllerDailyQuests::_OnQuestProgressAdded().Subscribe(*this, [this](ActiveDailyQuest& quest) {
        // Progress that comes in while no round is running is left out of the results.
        if (_state == eState::IDLE) return;
        for (auto& [moved, steps] : _dailyQuestsThatMadeProgressThisRound)
            if (moved.get() == &quest) {
                // A quest has one entry however often it moves: two moves give a single entry with
                // 2 steps.
                ++steps;
                return;
            }
        // The callback brings only a reference, so the pointer to store is found by address among
        // the active quests; a quest that is not there is left out.
        for (const auto& active : ControllerDailyQuests::_pActiveQuests())
            if (active.get() == &quest) _dailyQuestsThatMadeProgressThisRound.emplace_back(active, 1);
    });
    _localMultiplayerSelectedCardSet = eCardSet::CLASSIC_8;
    SetState(eState::IDLE);
    _gameMode = eGameMode::INVALID;
    _powerUpsUsed.clear();
    _startRoundHold = false;
}

// Counts only ids that `ResetPowerUpCounts` has entered. The daily quests are told of every use,
// also when the table is empty, as after `OnStart`.
void ControllerRound::PowerUpUsed(const std::string& id) {
    if (auto found = _powerUpsUsed.find(id); found != _powerUpsUsed.end()) ++found->second;
    ControllerDailyQuests::NotifyPowerupUsed();
}

void ControllerRound::ResetPowerUpCounts() {
    _powerUpsUsed.clear();
    // Each power-up gets an entry at 0, because `PowerUpUsed` raises existing entries and adds
    // none.
    for (const PowerUp& powerUp : GameData::_pPowerUps()) _powerUpsUsed.emplace(powerUp._id, 0);
}

// Null without a level, as in local multiplayer and season events; otherwise the pointer lives no
// longer than the round's copy of the level.
const CardMotion* ControllerRound::MotionFor(bool topCard) const {
    if (!_level) return nullptr;
    return topCard ? &_level->_topCard : &_level->_bottomCard;
}

// --- Configuration ---

void ControllerRound::Configure(eGameMode gameMode, eGameRules gameRules, int levelNumber, const RoundLevel* level,
                                int localMpMatchesToWin, int coinRewardMultiplier) {
    // Passes no season, so a season event configured this way gets the 60 s time and no boss data.
    ConfigureRound(gameMode, gameRules, levelNumber, level, nullptr, localMpMatchesToWin, coinRewardMultiplier);
}

void ControllerRound::ConfigureRound(eGameMode gameMode, eGameRules gameRules, int levelNumber, const RoundLevel* level,
                                     const EventSeason* eventSeason, int localMpMatchesToWin,
                                     int coinRewardMultiplier) {
    _gameMode = gameMode;
    // The season is kept as a pointer and must outlive its use here, while the level is copied
    // below and the caller's may go.
    _eventSeason = eventSeason;
    _gameRules = gameRules;
    _coinRewardMultiplier = coinRewardMultiplier;
    _updateGameTimer = false;
    // The type, level and opponent are cleared first because not every mode sets them. Local
    // multiplayer, for one, leaves the type at `INVALID` and has neither a level nor an opponent.
    _levelType = eLevelType::INVALID;
    _level.reset();
    _aiPlayer.reset();
    switch (gameMode) {
        case eGameMode::SINGLE_PLAYER_STORY:
            if (level) _level = *level;
            _levelNumber = levelNumber;
            // Either the flow state or the level's type makes this an onboarding round. That
            // overrides the level's own opponent and goal: no AI and 3 matches.
            if (ControllerGameFlow::_pGameFlowState() == eGameFlowState::ONBOARDING ||
                (level && level->_levelType == eLevelType::ONBOARDING)) {
                _isAI = false;
                _levelType = eLevelType::ONBOARDING;
                _matchesToWin = 3;
            } else if (level) {
                _levelType = level->_levelType;
                _isAI = level->_isAI;
                _matchesToWin = level->_matchesToWin;
                if (_isAI) _aiPlayer = level->_aiPlayer;
                if (_levelType == eLevelType::TIMED || _levelType == eLevelType::SURVIVAL) {
                    _gameTimer = level->_roundTime;
                    if (IRoundScreen* screen = _pScreen()) screen->SetTime(_gameTimer, true);
                }
                if (_levelType == eLevelType::SURVIVAL) {
                    // The index goes back to 0 with the new list, as an earlier survival round may
                    // have left it further on.
                    _survivalSymbolsCounts = level->_symbolCounts;
                    _survivalIndex = 0;
                }
            }
            ResetPowerUpCounts();
            SendLevelStartAnalytics();
            break;
        case eGameMode::LOCAL_MULTIPLAYER:
            _levelNumber = 0;
            _isAI = false;
            _matchesToWin = localMpMatchesToWin;
            // The game is counted at setup, so one that is left early counts too.
            ControllerPlayerProfile::_pNumLocal2PlayerGames(ControllerPlayerProfile::_pNumLocal2PlayerGames() + 1);
            SendLocalGameAnalytics(true);
            break;
        case eGameMode::SEASON_EVENT:
            // The season sets the boss's time and the boss plays; without one the round lasts 60 s.
            _gameTimer = eventSeason ? static_cast<float>(eventSeason->_pBossGameTime()) : 60;
            if (IRoundScreen* screen = _pScreen()) screen->SetTime(_gameTimer, true);
            _levelNumber = 0;
            _isAI = true;
            // With no season, or a boss id that finds nothing, `_aiPlayer` stays empty although
            // `_isAI` is true. This is why `AfterDeal` tests both.
            if (const AIPlayer* boss = eventSeason ? GameData::GetAIPlayer(eventSeason->_pBossID()) : nullptr)
                _aiPlayer = *boss;
            // Nobody can make this many matches in the 60 s default, so the goal is out of reach
            // and the clock sets the length.
            _matchesToWin = 100000;
            _levelType = eLevelType::TIMED;
            if (eventSeason)
                ProjectAnalyticsFacade::OnSeasonEventBossStart(
                    std::string(EnumName(eventSeason->_season)),
                    eventSeason->GetPlayerSaveData()._pNumOwnedCollectables());
            break;
        case eGameMode::MINI_GAME:
            if (level) _level = *level;
            _levelNumber = levelNumber;
            // A mini-game has no opponent, whatever the round before it had.
            _isAI = false;
            if (level) {
                _levelType = level->_levelType;
                if (level->_miniGameType == EnumInt(eMiniGameType::MEMORY_MATCH)) {
                    // Two cards make one match: 12 cards need 6 matches, and 13 would also give 6,
                    // as the division drops the remainder.
                    _matchesToWin = level->_memoryMatchNumCards / 2;
                    _gameTimer = level->_roundTime;
                    if (IRoundScreen* screen = _pScreen()) screen->SetTime(_gameTimer, false);
                }
            }
            ResetPowerUpCounts();
            SendLevelStartAnalytics();
            // The mini-game is handed a pointer to the round's own copy, not the caller's level,
            // so it holds until the next `ConfigureRound`. `std::any` matches types exactly, so
            // the receiver has to take it out as `const RoundLevel*`.
            if (level)
                ControllerMiniGame::InitialiseMiniGame(static_cast<eMiniGameType>(level->_miniGameType),
                                                       {std::any(static_cast<const RoundLevel*>(&*_level))});
            break;
        default: break;
    }
}

// --- The start of a round ---

void ControllerRound::BeginRound() {
    // Clears what the last round left behind and derives the cards, health and bonus of this one.
    // `ConfigureRound` must have run first, since the mode, level type and opponent flag steer all
    // three.
    _newStickersEarnedThisRound = 0;
    _dailyQuestsThatMadeProgressThisRound.clear();
    _canShowKeepPlaying = true;
    _keepPlayingUsedAds = _undoCount = _keepPlayingDisplayCount = _keepPlayingUsedCoins = 0;
    _timeRemaining = -1;
    _initialAiReactionSpeed = ControllerPlayerProfile::_pAIBaseReactionSpeed();
    _coinsToDisplay = 0;  // an earlier round's coins never reach these results

    std::int64_t ticks = Clock::Current().UtcNow().Ticks();
    // Keeps the low 32 bits of the tick count and clears the top one, so the seed is never
    // negative: low bits of 0x80000005 give 5.
    int seed = static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks)) & 0x7fffffff;

    // Onboarding takes `CLASSIC_8` whatever set its level names, as does a story round with no
    // level.
    if (_gameMode == eGameMode::SEASON_EVENT)
        _cardSet = _eventCardSet;
    else if (_gameMode == eGameMode::LOCAL_MULTIPLAYER)
        _cardSet = _localMultiplayerSelectedCardSet;
    else if (IsStory())
        _cardSet = IsOnboarding() || !_level ? eCardSet::CLASSIC_8 : _level->_cardSet;

    if (ControllerDeck* decks = ControllerDeck::_pInstance()) {
        decks->CreateDeck(_cardSet, seed);
        // The seed comes from the clock, so the deck's order differs between rounds. Onboarding
        // needs known cards, and they are forced up only after `CreateDeck` has made the deck.
        if (IsOnboarding())
            for (const char* name :
                 {"Card_8_Classic_004", "Card_8_Classic_022", "Card_8_Classic_044", "Card_8_Classic_037"})
                decks->ForceToTop(name);
    }
    _imageSet = CardSetCatalogue::ImageSetOf(_cardSet);
    // Follows from the image set just found, so it must come after the choice of card set. It is
    // null when the collections or their decks are missing, and readers have to allow for that.
    const CollectionDatas* collections = GameData::_pCollections();
    _collectableDeck =
        collections && collections->_pDecks() ? collections->_pDecks()->GetDeckForImageSet(_imageSet) : nullptr;

    _player1FastMatchTimer = _player2FastMatchTimer = 0;
    _tamsisBonusAvailable = false;

    if (_gameMode == eGameMode::LOCAL_MULTIPLAYER) {
        _player1Health = _player2Health = _player1MaxHealth = _player2MaxHealth = _selectedPlayerHealth;
    } else if (IsStory()) {
        // Current and maximum health start equal, so both sides begin full. A story round whose
        // level has no AI still gives the second side 1000.
        _player1Health = _player1MaxHealth = static_cast<float>(GameData::_pPlayerBaseHealth());
        float opponent = _level && _level->_isAI ? static_cast<float>(_level->_aiPlayer._health) : 1000;
        _player2Health = _player2MaxHealth = opponent;
    }

    // Only a regular story level against an AI can have the bonus; other rounds keep the false set
    // above.
    if (IsStory() && _levelType == eLevelType::REGULAR && _isAI) {
        if (ControllerPermissions::CheckPermission(eFeature::TAMSIS_BONUS) &&
            !ControllerPermissions::FeatureUnlockedContains(eFeature::TAMSIS_BONUS)) {
            // Until its lesson is complete the bonus comes on the first deal.
            if (!LessonHooks::Get().isComplete(eFtueModuleType::TAMSISBONUSGAMEPLAY)) {
                _tamsisBonusAvailable = true;
                _tamsisBonusCount = 1;
            } else if (Random::Range(0.0f, 100.0f) < GameData::_pTamsisBonusPercentChance()) {
                // With a chance of 25, a draw below 25 grants the bonus, which is about one round
                // in four.
                _tamsisBonusAvailable = true;
                // Starts at 1 and is bounded by the level's matches to win, which ties the bonus
                // to the length of the round.
                _tamsisBonusCount = Random::Range(1, _level ? _level->_matchesToWin : 10);
            }
        }
    }

    _player1FrozenOut = _player2FrozenOut = 0;
    _player1Score = _player2Score = 0;
    _player1FreezeTimer = _player2FreezeTimer = 0;
    _player1Matches = _player2Matches = 0;
    _player1TotalFastMatches = _player2TotalFastMatches = 0;
    _player1ConsecutiveMatches = _player2ConsecutiveMatches = 0;
    _player1BestMatchStreak = _player2BestMatchStreak = 0;
    // Comes after health, scores and matches are set; earlier, the panels would start from the
    // last round's values.
    ShowPanelsAtStart();

    _completedNewLevel = false;
    _roundActive = true;
    _musicChanged = false;
    _updateAI = true;
}

// --- The deal ---

void ControllerRound::Deal() {
    // A round screen must be registered before the first deal, because the pointer is used here
    // directly.
    IRoundScreen& screen = *_pScreen();
    screen._pDealtCard(false);
    bool survival = _levelType == eLevelType::SURVIVAL;
    if (_firstDeal) {
        // The bottom card comes first because in survival the top one is dealt against it. Other
        // modes pass -1 as the size and no card to pair with.
        int bottomSize = survival ? GetNextSurvivalSymbolCount() : -1;
        screen.DealBottomCard(true, bottomSize, nullptr);
        int topSize = survival ? GetNextSurvivalSymbolCount() : -1;
        screen.DealTopCard(true, topSize, survival ? screen._pCardBottom() : nullptr, false);
        _firstDeal = false;
        // On the first deal no earlier card has to move across, so both moves are marked as done.
        screen._pMovedTopCardDown(true);
        screen._pMovedBottomCardUp(true);
    } else if (_playerMatched == eLocalPlayer::PLAYER_2) {
        // After player 2's match the bottom card is replaced, except in survival, where the top
        // one is. That deal reuses the current symbol count, so a match by player 2 does not take
        // the next entry of the survival list.
        if (survival)
            screen.DealTopCard(false, _survivalNumSymbolsCount, screen._pCardBottom(), true);
        else
            screen.DealBottomCard(false, -1, nullptr);
    } else {
        // Reached after player 1's match, and also when no player is recorded as having matched.
        int size = survival ? GetNextSurvivalSymbolCount() : -1;
        screen.DealTopCard(false, size, survival ? screen._pCardBottom() : nullptr, false);
    }
    // The early return keeps `AfterDeal` and `WAIT_DEAL` from being reached with a card missing.
    if (!screen._pCardTop() || !screen._pCardBottom()) {
        // A deck with nothing left to pair with the card in play cannot go on: leave rather than wait for ever.
        Log::Error("ControllerRound - The deal found no card to play with; leaving the round");
        SetState(eState::IDLE);
        ScreenPopupSettings::LeaveCurrentGame();
        return;
    }
    // Runs before the state changes, so whatever acts on `WAIT_DEAL` finds the cards' motion and
    // the timers already set.
    AfterDeal();
    SetState(eState::WAIT_DEAL);
}

void ControllerRound::AfterDeal() {
    IRoundScreen& screen = *_pScreen();
    screen._pEnableCardRotation(true);
    Card* top = screen._pCardTop();
    Card* bottom = screen._pCardBottom();
    if (bottom) bottom->Initialise(MotionFor(false));
    if (top) top->Initialise(MotionFor(true));
    // Two seconds is the default. A round against an AI takes the level's own time below, or keeps
    // 2 when it has no level, as against a season boss.
    _player1FastMatchTimer = _player2FastMatchTimer = 2;
    if (_isAI && _aiPlayer) {
        InitialiseAIReactionTimer();
        // The finger's wrong symbols leave out the pair that is now open, not the last one.
        if (IOpponentFinger* finger = screen.Finger(); finger && top)
            finger->InitialiseWrongSymbols(*top, bottom ? bottom->CalculateMatchingSymbol(top) : std::string());
        _player1FastMatchTimer = _player2FastMatchTimer = _level ? _level->_fastMatchTime : 2;
    }
    // Back to a plain tap, so a wand used on the last pair does not mark the match of the new one.
    _matchMethod = eMatchMethod::TAP;
    // `Deal` has by now used this to choose which card to replace. Left set, it would carry the
    // old winner over to the new pair.
    _playerMatched = eLocalPlayer::INVALID;
    _matchReactionTime = 0;
}
