#pragma once
// Memory match: pairs of symbols lie face down in a grid, the player turns two at a time, a pair that shows the
// same symbol is won and flies away, a pair that differs turns back. The round runs the countdown and the clock;
// finding every pair before the clock runs out wins the level with a time bonus. One game runs at a time, so
// its state is the class's own.
#include "content/config/card_set_types.h"
#include "core/routines/routine_helper.h"
#include "gameplay/minigame/mini_game.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"

#include <string>
#include <vector>

class CardImage;
struct CollectableDeck;
class MemoryMatchCard;
struct RoundLevel;

class MiniGameMemoryMatch : public MiniGameBase {
public:
    QUIBBO_NESTED_ENUM(eState, int, INITIALISE = 0, RUNNING = 1, GAME_WIN = 2, GAME_LOSE = 3)

    eMiniGameType _pMiniGameType() const override { return eMiniGameType::MEMORY_MATCH; }
    bool _pIsInGame() const override { return State()._state == eState::RUNNING; }
    // Parameter 0: the level (a `const RoundLevel*`).
    void OnInitialise(const std::vector<std::any>& parameters) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFinish() override;

    // --- The game, read by the screen, the round and the layers ---
    static const std::vector<Ref<CardImage>>& _pCardImages() { return State()._cardImages; }
    static const std::vector<Ref<MemoryMatchCard>>& _pTappedCards() { return State()._tappedCards; }
    static const std::vector<Ref<MemoryMatchCard>>& _pFoundCards() { return State()._foundCards; }
    static eState _pState() { return State()._state; }
    static int _pScore();
    static int _pNumFastMatches() { return State()._numFastMatches; }
    static void _pNumFastMatches(int count) { State()._numFastMatches = count; }
    static bool _pIsLastMatchFound() { return State()._isLastMatchFound; }
    static void _pIsLastMatchFound(bool found) { State()._isLastMatchFound = found; }
    static const std::vector<std::string>& _pNewStickersEarned() { return State()._newStickersEarned; }
    static const CollectableDeck* _pCollectableDeck() { return State()._collectableDeck; }
    static int MatchStreak() { return State()._matchStreak; }
    // Where won pairs gather before they fly off, in the grid's space; the memory screen sets it as it deals.
    static Vector2& _pCardMatchPos();

    static void RegisterCard(MemoryMatchCard& card);
    static void UnregisterCard(MemoryMatchCard& card);
    static void OnTappedCard(MemoryMatchCard& card);
    static void OnCorrectMatch(const std::string& id);
    // Hooks for a lost pair and a finished grid; the game needs nothing of them.
    static void OnWrongMatch(const std::string& /*id*/) {}
    static void OnGameComplete() {}
    static bool IsFound(const MemoryMatchCard& card);

private:
    struct Statics {
        const RoundLevel* _level = nullptr;
        CardSet* _cardSet = nullptr;
        std::vector<Ref<CardImage>> _cardImages;
        std::vector<Ref<MemoryMatchCard>> _remainingCards;
        std::vector<Ref<MemoryMatchCard>> _tappedCards;
        std::vector<Ref<MemoryMatchCard>> _foundCards;
        eState _state = eState::INITIALISE;
        bool _isFastMatch = false;
        float _fastMatchTimer = 0;
        int _matchStreak = 0;
        std::vector<std::string> _newStickersEarned;
        const CollectableDeck* _collectableDeck = nullptr;
        int _numFastMatches = 0;
        bool _isLastMatchFound = false;
        int _foundPairs = 0;
        // A won or lost pair stays turned up this long; the music starts this long after play does.
        RoutineHelper::Wait _waitOneSecond = Seconds(1);
        RoutineHelper::Wait _musicDelay = Seconds(0.55);
        std::vector<RoutineHandle> _routines;  // the game's own, run by the routine helper, ended with it
        Tracked _owner;                        // ends the game's delayed sounds with it
    };
    static Statics& State();
    static void SwitchState(eState state);
    static void SetUp();
    static void SetRemainingInteractable(bool on);
    static void Begin(Routine routine);
    static void EndRoutines();
    static Routine StartMusic();
    static Routine TakePair(std::string id);
    static Routine TurnBackPair();
};
