#pragma once
// The tuning values the round reads. Each gives the game configuration's value; while no configuration is
// published, the fallback that the configuration itself would give.
namespace RoundTuning {

// PENDING: GameData (each accessor below forwards to its `GameData::_p...` once the configuration exists)
inline float _pWrongSymbolFreezeTime() {
    return 2;
}
inline int _pScoreMatch() {
    return 100;
}
inline int _pScoreFastMatch() {
    return 100;
}
inline int _pScoreConsecutive3MatchStreak() {
    return 100;
}
inline int _pScorePerfectRound() {
    return 500;
}
inline int _pScorePerSecondLeft() {
    return 100;
}
inline float _pTamsisBonusPercentChance() {
    return 30;
}
inline int _pPlayerBaseHealth() {
    return 1500;
}
inline int _pUndoNumFree() {
    return 3;
}
inline float _pAiBalancingDefaultBaseReactionTime() {
    return 8;
}
inline float _pAiBalancingPlayerMatchedAdjustment() {
    return 0.5f;
}
inline float _pAiBalancingPlayerLostAdjustment() {
    return 1.3f;
}
inline int _pKeepPlayingMatchesReduction() {
    return 3;
}
inline int _pKeepPlayingHealthIncrease() {
    return 30;
}
inline int _pKeepPlayingTimeIncrease() {
    return 10;
}
inline int _pKeepPlayingTimesToShow() {
    return 3;
}
// The speed tables of the level's symbol motion: 0 for an index outside them, and no table is published yet.
inline float GetSymbolRotationSpeed(int /*speed*/) {
    return 0;
}
inline float GetSymbolPulseSpeed(int /*speed*/) {
    return 0;
}

}  // namespace RoundTuning
