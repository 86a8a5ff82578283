#pragma once
// The record of one computer opponent: how it looks, how its finger moves, how often it errs, which chaos it can
// set off and how much health it has. The opponent table of the content holds them; levels and seasons name one
// by `_id`.
#include "platform/base/describe.h"
#include "platform/base/enum.h"

#include <string>
#include <vector>

QUIBBO_ENUM(eChaosAbility, int, NONE = -1, DARKCLOUDS = 0, BLIZZARD = 1, WHOOSH = 2, LIGHTNING = 3, WHIRLPOOL = 4)

struct AIPlayer {
    std::string _id;
    int _bossID = 0;  // an `eBoss`
    std::string _avatarID;
    std::string _frameID;
    std::string _bannerID;
    float _ditherDistance = 500;
    float _ditherMoveSpeed = 2;
    int _wrongChancePercentage = 0;
    float _clickSpeed = 1;
    eChaosAbility _chaosAbility = eChaosAbility::NONE;
    float _chaosChancePercentage = 10;
    float _chaosChanceLowHealthPercentage = 20;
    float _chaosChanceLowHealthThreshold = 0.4f;
    std::string _sprFinger;
    int _health = 0;

    const std::string& _pID() const { return _id; }
    int _pBossID() const { return _bossID; }
    float _pClickSpeed() const { return _clickSpeed; }
    eChaosAbility _pChaosAbility() const { return _chaosAbility; }
    int _pHealth() const { return _health; }
    int _pWrongChancePercentage() const { return _wrongChancePercentage; }

    // The members that the content files set, and those the served configuration may retune.
    static void Describe(TypeBuilder<AIPlayer>& type);
};

// Every opponent of the game; the configuration finds one by id.
struct AIPlayerData {
    std::vector<AIPlayer> _aiPlayers;
    const std::vector<AIPlayer>& _pAIPlayers() const { return _aiPlayers; }
    static void Describe(TypeBuilder<AIPlayerData>& type);
};
