// The computer opponent: its thinking time, drawn from the player's own base reaction time; its update in each
// frame of an open pair; its chaos attempts; and the balancing that moves the base after a round.
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "gameplay/round/controller_round.h"
#include "gameplay/round/round_screen.h"
#include "platform/base/random.h"

#include <fmt/format.h>
#include <algorithm>

// Splits one reaction time into thinking, before the finger starts, and wandering. The click
// animation is deducted first, as it takes time too. With a base of 3, both factors at 1, a click
// of 0.5 and a think share of 0.4, the reaction is 2.5: 1.0 of thinking and 1.5 of wandering. The
// reaction is never below 0.5.
void ControllerRound::InitialiseAIReactionTimer() {
    IRoundScreen* screen = _pScreen();
    IOpponentFinger* finger = screen ? screen->Finger() : nullptr;
    if (!finger) return;
    float modifier = _gameMode == eGameMode::SEASON_EVENT ? _eventAiModifier : 1;
    float base = ControllerPlayerProfile::_pAIBaseReactionSpeed();
    float r = Random::Range(0.9f, 1.1f);
    float clickSpeed = _aiPlayer ? _aiPlayer->_clickSpeed : 1;
    float clickTime = finger->GetAnimClickTime();
    float think = Random::Range(0.4f, 0.6f);
    float reaction = std::max(modifier * base * r - clickTime / clickSpeed, 0.5f);
    _aiThinkingTimer = think * reaction;
    finger->SetWanderTime(reaction - think * reaction);
}

// Returns true when the active finger reports a click. The frame that sends the finger out still
// returns false, so Judge learns of the tap in a later one.
bool ControllerRound::UpdateAI(float dt) {
    IRoundScreen* screen = _pScreen();
    IOpponentFinger* finger = screen ? screen->Finger() : nullptr;
    if (!_updateAI || !_aiPlayer || !finger) return false;
    if (ControllerPlayerProfile::_pDebugAiDisabled()) {
        if (finger->IsActive()) finger->Deactivate();
        return false;
    }
    if (_state != eState::WAIT_CLICK || _player2FrozenOut > 0 || _player2FreezeTimer > 0) return false;
    // While the player's hammer or wand runs the opponent thinks again, so it starts only once that ends.
    if (screen->IsPowerUpHammerActive(0) || screen->IsPowerUpWandActive(0)) {
        InitialiseAIReactionTimer();
        return false;
    }
    // With the finger out, the thinking timer rests and the finger alone decides when the tap
    // comes.
    if (finger->IsActive()) return finger->_pClicked();
    _aiThinkingTimer -= dt;
    if (_aiThinkingTimer >= 0) return false;
    if (_levelType == eLevelType::BOSS) {
        float draw = Random::Range(0.0f, 100.0f);
        // The first test guards the division. With a threshold of 0.3, a health of 250 out of 1000
        // counts as losing if the player has more than 250.
        bool losing = _player2MaxHealth > 0 &&
                      _player2Health / _player2MaxHealth <= _aiPlayer->_chaosChanceLowHealthThreshold &&
                      _player1Health > _player2Health;
        float chance = losing ? _aiPlayer->_chaosChanceLowHealthPercentage : _aiPlayer->_chaosChancePercentage;
        // A draw of exactly 0 would pass against a chance of 0, so the chance is tested first.
        // AttemptAIChaos stands last because it starts the ability; if it is refused, the finger
        // goes out as usual.
        if (chance > 0 && draw <= chance && _aiPlayer->_chaosAbility != eChaosAbility::NONE &&
            AttemptAIChaos(_aiPlayer->_chaosAbility))
            return false;
    }
    if (Card* top = screen->_pCardTop()) finger->Configure(*top, _matchingSymbolID, *_aiPlayer, _levelNumber);
    return false;
}

bool ControllerRound::AttemptAIChaos(eChaosAbility ability) {
    IRoundScreen* screen = _pScreen();
    return screen && screen->StartChaos(ability);
}

void ControllerRound::AddPlayerReactionTime(float time) {
    _matchTotalReactionTime += time;
    ++_matchNumReactionsCounted;
}

// A higher base means a slower opponent. After a win it moves part of the way to the player's
// average: from 3 towards 2 with an adjustment of 0.5 gives 2.5. Without a counted reaction it
// stays put.
void ControllerRound::UpdatePlayerReactionSpeed(bool playerWon) {
    float base = ControllerPlayerProfile::_pAIBaseReactionSpeed();
    if (playerWon) {
        if (_matchNumReactionsCounted > 0) {
            float average = _matchTotalReactionTime / static_cast<float>(_matchNumReactionsCounted);
            base = base + (average - base) * GameData::_pAiBalancingPlayerMatchedAdjustment();
        }
    } else {
        base = base * GameData::_pAiBalancingPlayerLostAdjustment();
    }
    // The default base is the upper bound, and std::clamp needs it to be at least 1.
    ControllerPlayerProfile::_pAIBaseReactionSpeed(
        std::clamp(base, 1.0f, GameData::_pAiBalancingDefaultBaseReactionTime()));
}

std::vector<std::string> ControllerRound::GetDebugLines() const {
    std::string average =
        _matchNumReactionsCounted > 0
            ? fmt::format("{:.2f}", _matchTotalReactionTime / static_cast<float>(_matchNumReactionsCounted))
            : "----";
    std::string modifier = _level ? fmt::format("{:.2f}", _level->_aiSpeedModifier) : "----";
    return {fmt::format("AI BASE REACTION SPEED: {:.2f}", ControllerPlayerProfile::_pAIBaseReactionSpeed()),
            "PLAYER AVERAGE REACTION SPEED: " + average, "LEVEL AI MODIFIER: " + modifier};
}
