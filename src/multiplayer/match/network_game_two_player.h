#pragma once
// The duel: two players on two devices, each seeing its own card at the bottom and the opponent's at the top. The
// first to tap the symbol both cards share wins the pair and takes the loser's card; the loser is dealt a new one
// from the shared deck. The master draws the seeds, keeps the scores and decides every pair; the other device
// follows. The match against a computer player runs this same machine on one device.
#include "multiplayer/match/network_game.h"

class NetworkGameTwoPlayer : public NetworkGame {
public:
    static constexpr std::string_view DEBUG_LOG_PREFIX = "NetworkGameTwoPlayer - ";
    static constexpr int W_PLAYER1_SCORE = W_FORM, W_PLAYER1_MATCHES = W_FORM + 1, W_PLAYER2_SCORE = W_FORM + 2,
                         W_PLAYER2_MATCHES = W_FORM + 3, WORDS = W_FORM + 4;

    int _pPlayer1Score() const { return Word(W_PLAYER1_SCORE); }
    int _pPlayer1Matches() const { return Word(W_PLAYER1_MATCHES); }
    int _pPlayer2Score() const { return Word(W_PLAYER2_SCORE); }
    int _pPlayer2Matches() const { return Word(W_PLAYER2_MATCHES); }
    eRemotePlayer _pPlayerNumberOne() const { return _playerNumberOne; }
    eRemotePlayer _pPlayerNumberTwo() const { return _playerNumberTwo; }
    bool _pOpponentLeft() const { return _opponentLeft; }

    eGameMode _pGameMode() const override { return eGameMode::MULTIPLAYER; }
    bool _pIsSinglePlayer() const override { return false; }
    bool _pHasPlayersToPlayWith() const override { return !_opponentLeft; }
    void OnRemotePlayerIncorrectTap(int index, int playerId, int hand) override;
    void OnRemotePlayerCorrectTap(int index, int tick, int playerId, int hand) override;
    bool OnLocalPlayerChaosRequest(eChaosAbility ability, eRemotePlayer playerAffected) override;
    int GetMatchesFromPlayerNumber(eRemotePlayer playerNumber) const override;
    int GetScoreFromPlayerNumber(eRemotePlayer playerNumber) const override;
    int GetNumStarsForPlace(int place) const override { return place == 1 ? 3 : place == 2 ? 1 : 0; }

    // Writes the scores to the two player panels, the local player's on panel 1.
    void OnCardMoveComplete() override;

protected:
    int WordCount() const override { return WORDS; }
    void FixedUpdateNetwork() override;
    void Update() override;
    void OnMatchStart() override;
    void EnterState(eState state) override;
    void DealCards() override;
    void UpdateMatchFound() override;
    void AddPairToWinner() override;
    void ReportToBracket(bool won) override;
    std::string_view LogPrefix() const override { return DEBUG_LOG_PREFIX; }

    // --- What the match against a computer player changes ---
    // The opponent's record, refreshed every frame.
    virtual NetworkPlayer* FindOpponent() const;
    // The session has lost the opponent (the duel's test, every tick).
    virtual bool OpponentGone() const;
    // Before the local tap in WAIT_CLICK: the computer player's step.
    virtual void UpdateOpponent(float dt) { (void)dt; }
    virtual int OpponentBracketForResult() const;

    void UpdateChaosFeatures(float dt);
    int LocalNumber() const;
    // A player's score has reached the matches to win.
    bool MatchWon() const;

    bool _opponentLeft = false;
    Ref<NetworkPlayer> _remotePlayer;
    eRemotePlayer _playerNumberOne = eRemotePlayer::PLAYER_1;
    eRemotePlayer _playerNumberTwo = eRemotePlayer::PLAYER_1;
};
