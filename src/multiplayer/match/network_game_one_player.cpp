/*
 * Plays the second seat of a duel on the local device, adding a simulated opponent to the
 * two-player match it derives from. Each wait for a tap draws a reaction time and a chance of
 * error, and each deal prepares a shuffled list of wrong symbols. UpdateOpponent then counts the
 * timers down and makes taps through the same remote-player handlers. Under the chaos rules it
 * also runs one ability cast on the opponent and one that the opponent holds, with -1 meaning none
 * held.
 */
#include "multiplayer/match/network_game_one_player.h"

#include "content/config/game_data.h"
#include "gameplay/cards/card.h"
#include "gameplay/chaos/chaos_base.h"
#include "gameplay/round/round_screen.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/matchmaking/match_maker_bracket.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/session/session_runner.h"

// The two seats are the only ones with counts; any other number reads as 0, as it does for the
// scores below.
int NetworkGameOnePlayer::GetMatchesFromPlayerNumber(eRemotePlayer playerNumber) const {
    return playerNumber == eRemotePlayer::PLAYER_2   ? _pPlayer2Matches()
           : playerNumber == eRemotePlayer::PLAYER_1 ? _pPlayer1Matches()
                                                     : 0;
}

int NetworkGameOnePlayer::GetScoreFromPlayerNumber(eRemotePlayer playerNumber) const {
    return playerNumber == eRemotePlayer::PLAYER_2   ? _pPlayer2Score()
           : playerNumber == eRemotePlayer::PLAYER_1 ? _pPlayer1Score()
                                                     : 0;
}

// The opponent is the session's own computer player, or null when there is no session.
NetworkPlayer* NetworkGameOnePlayer::FindOpponent() const {
    ControllerNetwork* network = Network();
    return network ? network->_pLocalNetworkPlayerAi() : nullptr;
}

// The computer opponent is reported with the bracket that MatchMakerBracket currently holds.
int NetworkGameOnePlayer::OpponentBracketForResult() const {
    return MatchMakerBracket::_pBracket();
}

void NetworkGameOnePlayer::OnMatchStart() {
    // The numbers are fixed: the player is the first, the computer player the second.
    _playerNumberOne = eRemotePlayer::PLAYER_1;
    _playerNumberTwo = eRemotePlayer::PLAYER_2;
}

void NetworkGameOnePlayer::EnterState(eState state) {
    NetworkGameTwoPlayer::EnterState(state);
    // An ability gained but not yet cast is dropped when a countdown begins.
    if (state == eState::WAIT_COUNTDOWN) _aiChaosIndexHeld = -1;
    // Both values are drawn afresh for each wait, so one hand's speed and error chance do not
    // carry over to the next.
    if (state == eState::WAIT_CLICK) {
        _aiChooseTime = NetworkPlayer::_pTimeAiChooseNext();
        _aiIncorrectChance = NetworkPlayer::_pChanceAiIncorrectNext();
    }
}

// The base deal comes first, because the wrong indexes are read from the top card against the
// symbol that matches. The old list is cleared before the card is tested, so no index from an
// earlier card survives.
void NetworkGameOnePlayer::DealCards() {
    NetworkGameTwoPlayer::DealCards();
    IRoundScreen* table = Table();
    Card* top = table ? table->_pCardTop() : nullptr;
    _incorrectIndexes.clear();
    if (!top) return;
    const int matching = top->GetSymbolIndexFromId(_matchingSymbolID);
    for (int i = 0; i < top->SymbolCount(); ++i)
        if (i != matching) _incorrectIndexes.push_back(i);
    // An even shuffle from the back. Range leaves out its upper bound, so i + 1 lets an entry stay
    // in place: with indexes 0, 1, 3 and 4, the first step swaps the last entry with any of the
    // four.
    for (int i = static_cast<int>(_incorrectIndexes.size()) - 1; i > 0; --i)
        std::swap(_incorrectIndexes[static_cast<size_t>(i)],
                  _incorrectIndexes[static_cast<size_t>(Random::Range(0, i + 1))]);
    Log::Info("{} matching symbol ID = {}", DEBUG_LOG_PREFIX, _matchingSymbolID);
}

// Refuses without changing anything unless a chaos match is active, both players exist and no
// ability already affects the opponent. That last condition matters because one timer and one
// stored ability serve the effect.
bool NetworkGameOnePlayer::OnLocalPlayerChaosRequest(eChaosAbility ability, eRemotePlayer) {
    NetworkPlayer* ai = _remotePlayer.Get();
    if (NetworkSessionProperties::_pRuleType() != eGameRules::CHAOS || !_localPlayer || !ai || !_pGameActive() ||
        ai->_pHasChaosAffectActive())
        return false;
    _aiChaosActive = ability;
    ++_numSpellsCast;
    const bool longer = ability == eChaosAbility::DARKCLOUDS || ability == eChaosAbility::BLIZZARD;
    _aiTimerChaosActive = longer ? Random::Range(4.0f, 7.0f) : Random::Range(3.0f, 4.0f);
    ai->SetFlag(ChaosBase::GetPlayerFlagFromType(ability), true);
    return true;
}

// A frozen opponent stops here, so its reaction and ability timers stand still as well.
void NetworkGameOnePlayer::UpdateOpponent(float dt) {
    NetworkPlayer* ai = _remotePlayer.Get();
    IRoundScreen* table = Table();
    Card* top = table ? table->_pCardTop() : nullptr;
    if (!_pGameActive() || !ai || ai->_pIsFrozenOut() || !top) return;
    if (NetworkSessionProperties::_pRuleType() == eGameRules::CHAOS) {
        // One branch runs per update: an active effect first, then gaining an ability, then
        // casting it. While the opponent is affected, it neither gains an ability nor gets closer
        // to casting one.
        if (_aiTimerChaosActive > 0) {
            _aiTimerChaosActive -= dt;
            if (_aiTimerChaosActive <= 0) ai->SetFlag(ChaosBase::GetPlayerFlagFromType(_aiChaosActive), false);
        } else if (_aiChaosIndexHeld < 0) {
            _aiTimerChaosSpawn += dt;
            // The opponent waits 2 longer than the configured spawn time: a setting of 8 gives it
            // an ability after 10.
            if (_aiTimerChaosSpawn >= GameData::_pTimeChaosAbilitySpawn() + 2) {
                _aiTimerChaosSpawn = 0;
                // Draws 0 to 4, which is cast directly to an ability, so those enum values must
                // stay castable.
                _aiChaosIndexHeld = Random::Range(0, 5);
                Rpc_ChaosAbilityGainedEvent(ai->_pPlayerNumber(), static_cast<eChaosAbility>(_aiChaosIndexHeld));
                _aiTimerChaosUse = NetworkPlayer::_pTimeAiUseChaosNext();
            }
        } else if (_aiTimerChaosUse > 0) {
            _aiTimerChaosUse -= dt;
            if (_aiTimerChaosUse <= 0) {
                if (NetworkPlayer* local = _localPlayer.Get())
                    local->Rpc_OnChaosAbilityCastOnUs(static_cast<eChaosAbility>(_aiChaosIndexHeld),
                                                      ai->_pPlayerNumberInt());
                _aiChaosIndexHeld = -1;
            }
        }
    }
    // A time at or below zero means that no tap is due. A right tap leaves it there, so the
    // opponent claims once and then waits for the next draw.
    if (_aiChooseTime <= 0 || ai->_pHasChaosAffectActive()) return;
    _aiChooseTime -= dt;
    if (_aiChooseTime > 0) return;
    const int number = static_cast<int>(ai->_pPlayerNumber());
    // With a chance of 0.15, a draw of 0.10 gives a wrong tap and 0.40 a right one. With no wrong
    // symbols left the tap is right regardless.
    if (Random::Value() >= _aiIncorrectChance || _incorrectIndexes.empty()) {
        SessionRunner* runner = Runner();
        OnRemotePlayerCorrectTap(top->GetSymbolIndexFromId(_matchingSymbolID), runner ? runner->Tick() : 0, number,
                                 _hand);
        return;
    }
    // The next try comes after half a fresh draw: 1.5 becomes 0.75.
    _aiChooseTime = NetworkPlayer::_pTimeAiChooseNext() * 0.5f;
    const int place = _incorrectIndexes.front();
    // Removed once used, so the opponent does not repeat a wrong symbol within the same deal.
    _incorrectIndexes.erase(_incorrectIndexes.begin());
    OnRemotePlayerIncorrectTap(place, number, _hand);
    ai->OnIncorrectTap(place, false);
}
