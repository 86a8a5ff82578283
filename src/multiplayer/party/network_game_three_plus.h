#pragma once
// The party match: three or four players, computer players included. Every player keeps a card of their own at
// the bottom and all share the card in the middle, so each hunts the one symbol their own card shares with it.
// The first confirmed claim wins the pair: the middle card becomes the winner's own card, the winner's old one is
// discarded, the others keep theirs, and a new middle card is dealt. The other players show as panels in the
// online overlay. The master draws the seeds, counts the scores, decides every pair and plays the computer
// players; every other peer follows its copy of the machine.
#include "multiplayer/match/network_game.h"

#include <string>

class ScreenGame;

class NetworkGameThreePlus : public NetworkGame {
public:
    static constexpr std::string_view DEBUG_LOG_PREFIX = "NetworkGameThreePlus - ";
    // Player N's score and matches, for the players numbered PLAYER_1 to PLAYER_4.
    static constexpr int W_PLAYER1_SCORE = W_FORM, W_PLAYER1_MATCHES = W_FORM + 1, W_PLAYER2_SCORE = W_FORM + 2,
                         W_PLAYER2_MATCHES = W_FORM + 3, W_PLAYER3_SCORE = W_FORM + 4, W_PLAYER3_MATCHES = W_FORM + 5,
                         W_PLAYER4_SCORE = W_FORM + 6, W_PLAYER4_MATCHES = W_FORM + 7, WORDS = W_FORM + 8;

    int _pPlayer1Score() const { return Word(W_PLAYER1_SCORE); }
    int _pPlayer1Matches() const { return Word(W_PLAYER1_MATCHES); }
    int _pPlayer2Score() const { return Word(W_PLAYER2_SCORE); }
    int _pPlayer2Matches() const { return Word(W_PLAYER2_MATCHES); }
    int _pPlayer3Score() const { return Word(W_PLAYER3_SCORE); }
    int _pPlayer3Matches() const { return Word(W_PLAYER3_MATCHES); }
    int _pPlayer4Score() const { return Word(W_PLAYER4_SCORE); }
    int _pPlayer4Matches() const { return Word(W_PLAYER4_MATCHES); }
    int _pMatchingSymbolIndexTop() const { return _matchingSymbolIndexTop; }
    const std::string& _pRemotePlayerCorrectTapId() const { return _remotePlayerCorrectTapId; }
    bool _pLeavingGame() const { return _leavingGame; }
    // Some player's score has reached the matches to win.
    bool _pMatchWon() const;

    eGameMode _pGameMode() const override { return eGameMode::MULTIPLAYER_3PLUS; }
    bool _pIsSinglePlayer() const override { return false; }
    bool _pHasPlayersToPlayWith() const override;
    // Other players' wrong taps are not shown in a party.
    void OnRemotePlayerIncorrectTap(int, int, int) override {}
    void OnRemotePlayerCorrectTap(int index, int tick, int playerId, int hand) override;
    bool OnLocalPlayerChaosRequest(eChaosAbility ability, eRemotePlayer playerAffected) override;
    int GetMatchesFromPlayerNumber(eRemotePlayer playerNumber) const override;
    int GetScoreFromPlayerNumber(eRemotePlayer playerNumber) const override;
    int GetNumStarsForPlace(int place) const override;
    // A pair won: one more to the score and the matches of that player; any other number changes nothing.
    void IncrementMatchesFromPlayerNumber(eRemotePlayer playerNumber);
    void SetState(eState newState) override;

    // Writes the local player's score to the bottom panel and has the overlay refresh the others'.
    void OnCardMoveComplete() override;

protected:
    int WordCount() const override { return WORDS; }
    void FixedUpdateNetwork() override;
    void Update() override;
    void OnPairConfirmed(eRemotePlayer winner) override;
    void EnterState(eState state) override;
    void DealCards() override;
    void UpdateMatchFound() override;
    void AddPairToWinner() override { IncrementMatchesFromPlayerNumber(_playerMatched); }
    // The claim names the symbol's place on the middle card, which every peer holds alike.
    int ClaimIndex(const Card& bottom) const override;
    // Unlike the duel, a wrong tap draws no frozen outline.
    bool OutlinesWrongTap() const override { return false; }
    void MarkMatchedSymbol(Card& card) const override;
    std::string_view LogPrefix() const override { return DEBUG_LOG_PREFIX; }

private:
    // network_game_three_plus_play.cpp
    void UpdateChaosFeatures(float dt);
    void UpdateAi();
    void OnDealAi();

    int LocalNumber() const;
    // The in-game screen, when it is the table this match plays on.
    ScreenGame* Screen() const;
    static int ScoreWord(eRemotePlayer playerNumber);

    int _matchingSymbolIndexTop = -1;
    std::string _remotePlayerCorrectTapId;
    bool _leavingGame = false;
};
