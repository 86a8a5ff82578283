#pragma once
// One local round of the matching game: pair after pair, the local player's card at the bottom and the
// opponent's (the computer's, or a second player's on the same device) at the top, until one side wins. The
// round configures itself from the game mode and the level, builds the deck, deals through the in-game screen
// (`IRoundScreen`), judges taps, keeps matches, scores, health and timers, decides the winner, settles the round
// and offers keep-playing and undo.
//
//     ControllerRound::_pInstance()->Configure(eGameMode::SINGLE_PLAYER_STORY, eGameRules::CLASSIC, 3, &level, 10, 1);
//     ControllerRound::_pInstance()->SetState(ControllerRound::eState::START_ROUND);
//
// Every other part reads the round through the static properties, which give a neutral value when no round
// exists. The judging, the opponent and the end of the round live in files of their own.
#include "content/config/ai_player.h"
#include "content/config/card_set_types.h"
#include "content/config/round_enums.h"
#include "core/singletons/component_singleton.h"
#include "core/startup/initialisation.h"
#include "gameplay/cards/card.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ActiveDailyQuest;
class IRoundScreen;

struct CollectableDeck;
struct EventSeason;
class Level;

// What a round takes from its level: the story level's values with its opponent looked up, or the values a test or
// a mode without story content gives. `_storyLevel` is the configuration's level it was read from, which holds the
// player's progress; none outside story content.
struct RoundLevel {
    eLevelType _levelType = eLevelType::REGULAR;
    eCardSet _cardSet = eCardSet::CLASSIC_8;
    bool _isAI = false;
    AIPlayer _aiPlayer;  // used when `_isAI`
    int _matchesToWin = 3;
    float _roundTime = 60;
    float _extraTimePerMatch = 5;
    float _fastMatchTime = 2;
    float _aiSpeedModifier = 1;      // shown only
    std::vector<int> _symbolCounts;  // survival: how many cards of 3, 4, 5, 6 and 8 symbols
    std::vector<int> _starScores;
    CardMotion _topCard;
    CardMotion _bottomCard;
    // Memory match: how many cards, the score of each pair's card, and what a full clock is worth.
    int _miniGameType = -1;  // an `eMiniGameType`
    int _memoryMatchNumCards = 8;
    int _memoryMatchScorePerCard = 100;
    float _memoryMatchBonusPercentage = 0.2f;
    const Level* _storyLevel = nullptr;

    // The round's view of a story level; the opponent comes from the configuration's table.
    static RoundLevel From(const Level& level);
};

class ControllerRound : public VornComponentSingleton<ControllerRound>, public InitialisationProxy::ITarget {
public:
    QUIBBO_NESTED_ENUM(eState, int, IDLE = 0, START_ROUND = 1, RESTART_ROUND = 2, WAIT_COUNTDOWN = 3, DEAL = 4,
                       WAIT_DEAL = 5, WAIT_CLICK = 6, MATCH_FOUND_WAIT = 7, MATCH_FOUND = 8, END_ROUND = 9,
                       END_ROUND_TIME_REMAINING = 10, END_ROUND_FTUE = 11, WINNER = 12, TIMER_BONUS = 13,
                       KEEP_PLAYING = 14, UNDO = 15)

    // --- The in-game screen, while it exists ---
    static IRoundScreen* _pScreen();
    static void _pScreen(IRoundScreen* screen);

    // --- Static properties: neutral values without a round ---
    static eGameMode _pGameMode();
    static void _pGameMode(eGameMode) {}  // the mode changes only through Configure
    static eState _pState();
    static const RoundLevel* _pLevel();
    static eLevelType _pLevelType();
    static int _pLevelNumber();
    static int _pLevelCoinCost();
    static void _pLevelCoinCost(int cost);
    static bool _pRoundActive();
    static void _pRoundActive(bool active);
    static bool _pStartRoundHold();
    static void _pStartRoundHold(bool hold);
    static bool _pQueueUndo();
    static void _pQueueUndo(bool queue);
    static bool _pUpdateAI();
    static void _pUpdateAI(bool update);
    static bool _pIsAI();
    static std::string _pMatchingSymbolID();
    static int _pPlayer1Matches();
    static int _pPlayer2Matches();
    static float _pPlayer1FrozenOut();
    static float _pPlayer1FastMatchMultiplierTimer();
    static float _pPlayer1FreezeTimer();
    static void _pPlayer1FreezeTimer(float seconds);
    static float _pPlayer2FreezeTimer();
    static void _pPlayer2FreezeTimer(float seconds);
    static void _pMatchMethod(eMatchMethod method);
    static float& _pScore();
    static eCardSet _pEventCardSet();
    static void _pEventCardSet(eCardSet set);
    static float _pEventAIModifier();
    static void _pEventAIModifier(float modifier);

    // --- Instance properties ---
    eCardSet _pLocalMultiplayerSelectedCardSet() const { return _localMultiplayerSelectedCardSet; }
    void _pLocalMultiplayerSelectedCardSet(eCardSet set) { _localMultiplayerSelectedCardSet = set; }
    int _pSymbolsPerCard() const { return _symbolsPerCard; }
    void _pSymbolsPerCard(int count) { _symbolsPerCard = count; }
    float _pSelectedPlayerHealth() const { return _selectedPlayerHealth; }
    void _pSelectedPlayerHealth(float health) { _selectedPlayerHealth = health; }
    const AIPlayer* _pAIPlayer() const { return _aiPlayer ? &*_aiPlayer : nullptr; }
    eLocalPlayer _pWinningPlayer() const { return _winningPlayer; }
    eLocalPlayer _pPlayerMatched() const { return _playerMatched; }
    float _pPlayer1Score() const { return _player1Score; }
    float _pPlayer1Health() const { return _player1Health; }
    float _pPlayer2Health() const { return _player2Health; }
    float _pGameTimer() const { return _gameTimer; }
    float _pAIThinkingTimer() const { return _aiThinkingTimer; }
    int _pUndoCount() const { return _undoCount; }
    int _pPlayer1TotalWins() const { return _player1TotalWins; }
    int _pPlayer2TotalWins() const { return _player2TotalWins; }
    int _pCoinsToDisplay() const { return _coinsToDisplay; }
    int _pScoreToDisplay() const { return _scoreToDisplay; }
    bool _pShowCoins() const { return _showCoins; }
    bool _pShowScore() const { return _showScore; }
    // The stars the last settling earned.
    int _pStars() const { return _stars; }
    bool _pCanShowKeepPlaying() const { return _canShowKeepPlaying; }
    float _pMatchTotalReactionTime() const { return _matchTotalReactionTime; }
    int _pMatchNumReactionsCounted() const { return _matchNumReactionsCounted; }

    // --- Operations ---
    void Configure(eGameMode gameMode, eGameRules gameRules, int levelNumber, const Level* level,
                   int localMpMatchesToWin, int coinRewardMultiplier);
    // The same with the level's values already read (rounds without story content, and tests).
    void Configure(eGameMode gameMode, eGameRules gameRules, int levelNumber, const RoundLevel* level,
                   int localMpMatchesToWin, int coinRewardMultiplier);
    // A season's boss round: the season gives the round's time and the opponent.
    void Configure(eGameMode gameMode, eGameRules gameRules, int levelNumber, const Level* level,
                   const EventSeason* eventSeason, int localMpMatchesToWin, int coinRewardMultiplier);
    const EventSeason* _pEventSeason() const { return _eventSeason; }
    void SetState(eState newState);
    void InitialiseTotalWins() { _player1TotalWins = _player2TotalWins = 0; }
    // Symbols matched for the first time, kept across rounds until cleared.
    const std::vector<std::string>& _pNewStickersEarned() const { return _newStickersEarned; }
    void ClearNewStickersEarned() { _newStickersEarned.clear(); }
    int NewStickersEarnedThisRound() const { return _newStickersEarnedThisRound; }
    // The daily quests that moved during this round, in the order they first moved, with their steps.
    using QuestProgress = std::vector<std::pair<std::shared_ptr<ActiveDailyQuest>, int>>;
    const QuestProgress& _pDailyQuestsThatMadeProgressThisRound() const {
        return _dailyQuestsThatMadeProgressThisRound;
    }
    // The debug overlay's lines: the base reaction time, the player's average, and the level's modifier.
    std::vector<std::string> GetDebugLines() const;
    void PowerUpUsed(const std::string& id);
    void InitialiseAIReactionTimer();
    bool AttemptAIChaos(eChaosAbility ability);
    void UpdatePlayerReactionSpeed(bool playerWon);
    void AddPlayerReactionTime(float time);
    void InitialisePlayerReactionSpeed() { _matchTotalReactionTime = 0, _matchNumReactionsCounted = 0; }
    // The complete banner's text, in the player's language; empty when the round has no winner to announce.
    std::string GetCompleteString() const;
    // The text table's key of that text.
    std::string_view CompleteKey() const;
    void EndRound();
    int GetNextSurvivalSymbolCount();
    // The undo button's press: at once in `WAIT_CLICK`, else on the next frame of it.
    void QueuedUndo();
    // The memory match found its last pair: the player has won.
    void MiniGameWon() { _winningPlayer = eLocalPlayer::PLAYER_1; }

    // What the keep-playing popup reports once it closes.
    struct KeepPlayingChoice {
        bool taken = false;
        int amount = 0;
        bool usedAds = false;
    };
    void KeepPlayingAnswered(KeepPlayingChoice choice) { _keepPlayingChoice = choice; }

    bool OnResolveSingletonConflict(ControllerRound* newInstance) override;

    // --- Start-up: the round runs no frame until its start-up job has started ---
    InitialisationState _pInitialisationState() const override { return _initState; }
    void _pInitialisationState(InitialisationState state) override { _initState = state; }
    void OnStartInitialising() override { _initState = InitialisationState::FINISHED; }
    InitialisationState OnUpdateInitialising() override { return _initState; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    // controller_round.cpp
    void ConfigureRound(eGameMode gameMode, eGameRules gameRules, int levelNumber, const RoundLevel* level,
                        const EventSeason* eventSeason, int localMpMatchesToWin, int coinRewardMultiplier);
    void EnterState(eState state);
    void UpdateState(float dt);
    void BeginRound();
    void Deal();
    void AfterDeal();
    void UpdateClock(float dt, bool& stop);
    void StopLeftovers();
    void ResetPowerUpCounts();
    // Analytics of a story or mini-game level's start and end.
    void SendLevelStartAnalytics() const;
    void SendLevelEndAnalytics() const;
    // A local two-player game's start or end: its rules, deck, target, health and the second player's avatar.
    void SendLocalGameAnalytics(bool start) const;
    const CardMotion* MotionFor(bool topCard) const;
    bool IsStory() const { return _gameMode == eGameMode::SINGLE_PLAYER_STORY; }
    bool IsOnboarding() const { return _levelType == eLevelType::ONBOARDING; }

    // controller_round_judging.cpp
    void ShowGoldenCard();
    void Judge(float dt);
    void PlayerMatch();
    void OpponentMatch();
    void ScoreMatch(eLocalPlayer player);
    void EnterMatchFoundWait();
    void CountMatch();
    void LowHealthMusic(float health, float maxHealth);

    // controller_round_panels.cpp
    void ShowPanelsAtStart();
    void ShowMatchOnPanels();
    void ShowHealthOnPanel(bool player1);
    void ShowMatchesOnPanel(bool player1);

    // controller_round_opponent.cpp
    bool UpdateAI(float dt);

    // controller_round_end.cpp
    bool TestWinner();
    // A won story level that was the chapter's next: the map moves on, and its rewards wait for their popup.
    void SettleLevelProgress(const Level& level);
    void StartEndSequence();
    // The complete banner, upright or upside down; the background stops fading.
    void StartBanner(bool upsideDown);
    void EnterWinner();
    void EnterKeepPlaying();
    void UpdateKeepPlaying();
    void EnterUndo();
    void UpdateUndo();
    void OfferUndo();
    Routine TimeBonus();
    void MoveClockToCentre();
    void ShowClockScore();
    void PutClockAway();
    Routine MemoryMatchBonus();
    // The reward popups, the golden marker and the interstitials, then the results popup of the mode.
    Routine ResultsRoutine();
    // Opens the keep-playing popup for the level's kind; without one the offer is declined at once.
    void ShowKeepPlayingOffer();
    bool IsMemoryMatch() const;

    // --- Set-up ---
    InitialisationState _initState = InitialisationState::WAITING_TO_START;
    eState _state = eState::IDLE;
    float _stateTimer = 0;
    eGameMode _gameMode = eGameMode::INVALID;
    eLevelType _levelType = eLevelType::INVALID;
    eGameRules _gameRules = eGameRules::CLASSIC;
    eCardSet _localMultiplayerSelectedCardSet = eCardSet::CLASSIC_8;
    int _symbolsPerCard = 8;
    bool _firstDeal = false;
    int _levelNumber = 0;
    bool _completedNewLevel = false;
    std::optional<RoundLevel> _level;
    eCardSet _cardSet = eCardSet::CLASSIC_8;
    eCardSet _eventCardSet = eCardSet::CLASSIC_8;
    eImageSet _imageSet = eImageSet::CLASSIC;
    const CollectableDeck* _collectableDeck = nullptr;
    const EventSeason* _eventSeason =
        nullptr;  // the season of a season-event round  // the deck of the image set: first matches become stickers
    std::string _matchingSymbolID;
    int _matchesToWin = 10;
    std::vector<int> _survivalSymbolsCounts;
    int _survivalIndex = 0;
    std::vector<int> _survivalNumSymbols{3, 4, 5, 6, 8};
    int _survivalNumSymbolsCount = 8;
    int _coinRewardMultiplier = 1;

    // --- Opponent ---
    bool _isAI = false;
    bool _updateAI = false;
    std::optional<AIPlayer> _aiPlayer;
    float _aiThinkingTimer = 0;
    float _eventAiModifier = 1;

    // --- Character bonus ---
    bool _tamsisBonusAvailable = false;
    int _tamsisBonusCount = 0;
    float _tamsisBonusTimer = 0;
    int _levelCoinCost = 200;

    // --- Health ---
    float _selectedPlayerHealth = 1000;
    float _player1Health = 0, _player2Health = 0;
    float _player1MaxHealth = 0, _player2MaxHealth = 0;
    float _player1HealthUndo = 0;

    // --- Per side ---
    float _player1FrozenOut = 0, _player2FrozenOut = 0;
    float _player1FreezeTimer = 0, _player2FreezeTimer = 0;
    float _player1FastMatchTimer = 0, _player2FastMatchTimer = 0;
    float _player1Score = 0, _player2Score = 0;
    int _player1Matches = 0, _player2Matches = 0;
    int _player1TotalFastMatches = 0, _player2TotalFastMatches = 0;
    int _player1ConsecutiveMatches = 0, _player2ConsecutiveMatches = 0;
    int _player1BestMatchStreak = 0, _player2BestMatchStreak = 0;
    int _player1TotalWins = 0, _player2TotalWins = 0;

    // --- The current pair ---
    eLocalPlayer _playerMatched = eLocalPlayer::INVALID;
    eLocalPlayer _winningPlayer = eLocalPlayer::INVALID;
    float _matchScore = 0;
    eMatchMethod _matchMethod = eMatchMethod::TAP;
    float _matchWaitTimer = 0;

    // --- Reaction times ---
    bool _countMatchReactionTime = false;
    float _matchReactionTime = 0;
    float _matchTotalReactionTime = 0;
    int _matchNumReactionsCounted = 0;
    float _initialAiReactionSpeed = 0;

    // --- Flow ---
    bool _startRoundHold = false;
    bool _canShowKeepPlaying = true;
    int _keepPlayingDisplayCount = 0, _keepPlayingUsedCoins = 0, _keepPlayingUsedAds = 0;
    int _undoCount = 0;
    bool _queueUndo = false;
    std::map<std::string, int> _powerUpsUsed;
    bool _roundActive = false;
    bool _musicChanged = false;
    float _gameTimer = 0;
    bool _updateGameTimer = false;
    float _timeRemaining = -1;
    std::optional<KeepPlayingChoice> _keepPlayingChoice;
    RoutineHandle _timeBonus;
    bool _movedAfterMatch = false;

    // --- Results ---
    bool _showNewHighScore = false, _showScore = false, _showCoins = false, _showMatchInfo = false;
    bool _showTotalWins = false, _showGoldenMarker = false;
    bool _showGoldenMarkerPopup = false;
    RoutineHandle _results;
    int _scoreToDisplay = 0, _coinsToDisplay = 0, _fastMatchesToDisplay = 0, _bestMatchStreakToDisplay = -1;
    int _collectablesToDisplay = 0;
    int _stars = 0;
    std::vector<std::string> _newStickersEarned;  // symbol ids
    int _newStickersEarnedThisRound = 0;
    QuestProgress _dailyQuestsThatMadeProgressThisRound;
};
