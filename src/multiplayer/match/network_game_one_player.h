#pragma once
// A match against a computer player presented as an online opponent, when automatic matchmaking found nobody in
// time. It runs the duel's machine on this one device, always the master, and plays the computer player: its
// reaction time and wrong taps by the player's bracket, and, under the chaos rules, the abilities it gains and
// casts. It never loses its opponent and never falls out of step.
#include "multiplayer/match/network_game_two_player.h"

#include <vector>

class NetworkGameOnePlayer : public NetworkGameTwoPlayer {
public:
    static constexpr std::string_view DEBUG_LOG_PREFIX = "NetworkGameOnePlayer - ";
    static constexpr float TIME_AI_CHOOSE_MIN = 0.75f;
    static constexpr float TIME_AI_CHOOSE_MAX = 2.0f;
    static constexpr float TIME_AI_MIN_SYMBOL_ADDITION = 3.0f;
    static constexpr float TIME_AI_USE_CHAOS_MIN = 1.0f, TIME_AI_USE_CHAOS_MAX = 5.0f;
    static constexpr float CHANCE_AI_INCORRECT_MIN = 0.0f, CHANCE_AI_INCORRECT_MAX = 0.15f;
    // The computer player's and the player's right taps fewer than this many ticks apart are settled by chance.
    static constexpr int CLOSE_TAP_TICKS_SP = 20;

    bool _pIsSinglePlayer() const override { return true; }
    bool _pHasPlayersToPlayWith() const override { return true; }
    int GetMatchesFromPlayerNumber(eRemotePlayer playerNumber) const override;
    int GetScoreFromPlayerNumber(eRemotePlayer playerNumber) const override;
    bool OnLocalPlayerChaosRequest(eChaosAbility ability, eRemotePlayer playerAffected) override;

    float _pAiChooseTime() const { return _aiChooseTime; }
    float _pAiIncorrectChance() const { return _aiIncorrectChance; }
    int _pAiChaosIndexHeld() const { return _aiChaosIndexHeld; }
    eChaosAbility _pAiChaosActive() const { return _aiChaosActive; }
    const std::vector<int>& _pIncorrectIndexes() const { return _incorrectIndexes; }

protected:
    void OnMatchStart() override;
    void EnterState(eState state) override;
    void DealCards() override;
    std::string_view LogPrefix() const override { return DEBUG_LOG_PREFIX; }
    NetworkPlayer* FindOpponent() const override;
    int CloseTapTicks() const override { return CLOSE_TAP_TICKS_SP - 1; }
    bool OpponentGone() const override { return false; }
    void UpdateOpponent(float dt) override;
    bool AgainstRealPlayer() const override { return false; }
    int OpponentBracketForResult() const override;

private:
    int _aiChaosIndexHeld = -1;
    eChaosAbility _aiChaosActive = eChaosAbility::NONE;
    float _aiChooseTime = 0;
    float _aiIncorrectChance = 0;
    float _aiTimerChaosSpawn = 0;
    float _aiTimerChaosUse = 0;
    float _aiTimerChaosActive = 0;
    std::vector<int> _incorrectIndexes;
};
