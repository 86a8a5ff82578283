#pragma once
// What the round asks of the in-game screen and its layers. The round decides; the screen only shows: it deals
// and moves the cards, plays the match feedback, runs the countdown, the complete banner and the clock, and
// raises its flags when an animation has landed. The in-game screen implements this and publishes itself with
// `ControllerRound::_pScreen` while it exists; with none, the round stands still. A table without power-ups, chaos,
// the golden card's coins or the opponent's reactions leaves those calls as they are.
#include "content/config/ai_player.h"
#include "content/config/round_enums.h"
#include "platform/base/enum.h"

#include <string>

class Card;
class SceneObject;
struct AIPlayer;

// The computer opponent's finger: it wanders over the top card and taps a symbol through the card.
class IOpponentFinger {
public:
    virtual ~IOpponentFinger() = default;
    // Starts wandering over the card, to tap `symbol` (or, now and then, a wrong one) at the end.
    virtual void Configure(Card& topCard, const std::string& symbol, const AIPlayer& opponent, int levelNumber) = 0;
    // The symbols it may tap by mistake: the top card's, without `correctSymbol`.
    virtual void InitialiseWrongSymbols(Card& topCard, const std::string& correctSymbol) = 0;
    virtual void SetWanderTime(float seconds) = 0;
    virtual bool IsActive() const = 0;
    virtual bool _pClicked() const = 0;
    virtual void ResetClicked() = 0;
    virtual void Deactivate() = 0;
    // Seconds from the start of its tap animation to the tap.
    virtual float GetAnimClickTime() const = 0;
};

class IRoundScreen {
public:
    QUIBBO_NESTED_ENUM(eKeepPlayingEmoji, int, KEEP_PLAYING_MATCHES = 0, KEEP_PLAYING_HEALTH = 1, KEEP_PLAYING_TIME = 2,
                       UNDO_LAST_AI_MOVE = 3)

    virtual ~IRoundScreen() = default;

    // --- Cards ---
    virtual Card* _pCardTop() = 0;
    virtual Card* _pCardBottom() = 0;
    // Deals a card of `size` symbols (-1: any) that shares one symbol with `base` (none: any).
    virtual void DealBottomCard(bool firstDeal, int size, Card* base) = 0;
    virtual void DealTopCard(bool firstDeal, int size, Card* base, bool fromSide) = 0;
    // The deal animation has placed its card; the round clears it before each deal.
    virtual bool _pDealtCard() const = 0;
    virtual void _pDealtCard(bool dealt) = 0;
    virtual bool _pMovedTopCardDown() const = 0;
    virtual void _pMovedTopCardDown(bool moved) = 0;
    virtual bool _pMovedBottomCardUp() const = 0;
    virtual void _pMovedBottomCardUp(bool moved) = 0;
    // After the opponent's match its card slides down over the player's; after the player's, the player's
    // card moves up to take the top.
    virtual void MoveBottomCardUp() = 0;
    virtual void MoveTopCardDown(bool instanceChest, bool chestOpened) = 0;
    // Takes back the opponent's last match.
    virtual void UndoLastAIWin() = 0;
    // Which card draws over the other (the larger number on top).
    virtual void CardOrder(int top, int bottom) = 0;
    virtual void _pEnableCardRotation(bool enabled) = 0;

    // --- Feedback ---
    virtual void SetPlayer1GlowActive(bool active) = 0;
    virtual void MatchImage(const std::string& symbol, Card* top, Card* bottom, eLocalPlayer player) = 0;
    virtual void EnableUndoButton(bool enabled) = 0;
    virtual void SetUndoCost(int cost) = 0;
    virtual void InitialiseKeepPlaying() = 0;

    // --- Layers ---
    virtual void StartCountDown() = 0;
    virtual bool _pCountDownActive() const = 0;
    virtual void StartComplete(const std::string& text) = 0;
    virtual bool _pCompleteActive() const = 0;
    virtual void SetTime(float seconds, bool lowTimePulse) = 0;
    // The opponent's finger; none without an opponent.
    virtual IOpponentFinger* Finger() = 0;

    // --- Power-ups and chaos; index 0 is player 1's card, 1 player 2's ---
    virtual bool IsPowerUpHammerActive(int /*index*/) const { return false; }
    virtual bool IsPowerUpWandActive(int /*index*/) const { return false; }
    virtual void DeactivateHammerPowerUp(int /*index*/) {}
    // Starts a boss's chaos effect on the player's card; false when it is not loaded or already running.
    virtual bool StartChaos(eChaosAbility /*ability*/) { return false; }
    virtual void DeactivateChaosLightning() {}

    // --- Effects of a match and of the round's end ---
    // The golden card's count starts again; its coins fly from the matched symbol.
    virtual void InitialiseTamsisBonus() {}
    virtual void GiveTamsisBonus(SceneObject* /*symbol*/, int /*coins*/) {}
    virtual void MatchBattleProjectile(const std::string& /*matchingSymbolID*/, Card* /*cardTop*/, Card* /*cardBottom*/,
                                       eLocalPlayer /*player*/, float /*multiplier*/) {}
    virtual void MatchStarsProjectile(const std::string& /*matchingSymbolID*/, Card* /*cardBottom*/, float /*score*/) {}
    // The opponent's reaction to the player playing on.
    virtual void KeepPlayingAIEmoji(eKeepPlayingEmoji /*type*/) {}
    // The survival tree's chest opens at the end of a won survival round.
    virtual void OpenSurvivalChest() {}
};
