// What a participant does in a match: its taps and freeze-outs, the chaos attacks cast on it, the bottom card it
// holds, and the computer player of a party match.
#include "content/config/game_data.h"
#include "gameplay/cards/card.h"
#include "gameplay/chaos/chaos_base.h"
#include "gameplay/round/round_audio.h"
#include "gameplay/round/round_screen.h"
#include "gameplay/screen/screen_game.h"
#include "multiplayer/match/multiplayer_game.h"
#include "multiplayer/match/network_game.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/matchmaking/match_maker_bracket.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"
#include "platform/session/session_runner.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Reads one argument of a remote call and gives nullopt when the arguments are no array, are too
// short, or hold something other than an integer there. Handlers test the result before using it,
// so a malformed message is dropped instead of being read as zero.
std::optional<int> IntArg(const JsonNode& args, int index) {
    if (!args.IsArray() || index >= static_cast<int>(args.Count())) return std::nullopt;
    JsonPtr value = args.At(index);
    if (!value || !value->IsInt()) return std::nullopt;
    return value->Int();
}

// The order of the values is the order the receiving handler reads them by index, so a change here
// or in a caller must be matched in RegisterTapCalls.
JsonPtr Ints(std::initializer_list<int> values) {
    JsonPtr args = JsonNode::MakeArray();
    for (int value : values) args->Add(JsonNode::Make(value));
    return args;
}

// A range check on the raw number, made before it is cast to the enum. It holds only while
// DARKCLOUDS is the lowest and WHIRLPOOL the highest of the castable values.
bool IsAbility(int value) {
    return value >= static_cast<int>(eChaosAbility::DARKCLOUDS) && value <= static_cast<int>(eChaosAbility::WHIRLPOOL);
}

// NUM_PLAYERS is the end of the range and not itself a player, hence the strict upper comparison.
bool IsPlayerNumber(int number) {
    return number >= static_cast<int>(eRemotePlayer::PLAYER_1) && number < static_cast<int>(eRemotePlayer::NUM_PLAYERS);
}

// A symbol index on a card: every card of the game has at most this many.
constexpr int kMaxSymbolIndex = 16;

}  // namespace

// Looked up afresh on each call and possibly null, so callers check it before use.
NetworkGame* NetworkPlayer::Game() const {
    return NetworkGame::Of(Runner());
}

// --- The computer players' odds ---

float NetworkPlayer::_pBracketDifficultyMultiplier() {
    // A smaller factor lowers both the longest thinking time and the highest error chance, so
    // computer players get quicker and more accurate as the bracket rises. Bracket 0 gives 1.0 and
    // bracket 6 gives 0.6; a number outside the table gives 0.5.
    static constexpr float kByBracket[] = {1.0f, 0.95f, 0.9f, 0.85f, 0.8f, 0.7f, 0.6f};
    const int bracket = MatchMakerBracket::_pBracket();
    return bracket >= 0 && bracket < 7 ? kByBracket[bracket] : 0.5f;
}

// The longest thinking time in seconds. With 8 symbols, bracket 0 gives 1.0 * 5 + 2 = 7 and
// bracket 6 gives 0.6 * 5 + 2 = 5. With 4 symbols the minimum of 3 replaces 4 - 3 = 1, so bracket
// 0 gives 5.
float NetworkPlayer::_pTimeAiChooseMax() {
    const float symbols = static_cast<float>(NetworkSessionProperties::_pNumSymbolsPerCard());
    return _pBracketDifficultyMultiplier() * std::max(symbols - 3, TIME_AI_MIN_SYMBOL_ADDITION) + TIME_AI_CHOOSE_MAX;
}

float NetworkPlayer::_pTimeAiChooseNext() {
    return Random::Range(TIME_AI_CHOOSE_MIN, _pTimeAiChooseMax());
}

float NetworkPlayer::_pChanceAiIncorrectMax() {
    const float symbols = static_cast<float>(NetworkSessionProperties::_pNumSymbolsPerCard());
    return _pBracketDifficultyMultiplier() * (symbols - 3) * 0.05f + CHANCE_AI_INCORRECT_MAX;
}

float NetworkPlayer::_pChanceAiIncorrectNext() {
    return Random::Range(CHANCE_AI_INCORRECT_MIN, _pChanceAiIncorrectMax());
}

float NetworkPlayer::_pTimeAiUseChaosNext() {
    return Random::Range(TIME_AI_USE_CHAOS_MIN, TIME_AI_USE_CHAOS_MAX);
}

// --- Remote calls ---

void NetworkPlayer::RegisterTapCalls() {
    // A tap is the owner's, claimed for its own number, with indices in range; anything else is dropped.
    auto claim = [this](const JsonNode& args, int& index, int& player, int& hand) {
        const auto i = IntArg(args, 0), p = IntArg(args, 1), h = IntArg(args, 2);
        if (!i || !p || !h || *i < 0 || *i >= kMaxSymbolIndex || !IsPlayerNumber(*p) || *h < 0) return false;
        if (*p != static_cast<int>(_pPlayerNumber())) return false;
        index = *i;
        player = *p;
        hand = *h;
        return true;
    };
    // The handlers capture `claim` by value because the local lambda is gone once this method
    // returns, while they run later. Proxies leaves the owner out: it deals with its own wrong tap
    // in OnIncorrectTap.
    RegisterRpc("Rpc_OnRemotePlayerIncorrectTap", RpcSources::StateAuthority, RpcTargets::Proxies,
                [this, claim](const JsonNode& args, PlayerRef) {
                    int index = 0, player = 0, hand = 0;
                    if (!claim(args, index, player, hand)) return;
                    if (NetworkGame* game = Game()) game->OnRemotePlayerIncorrectTap(index, player, hand);
                });
    // Sent to All, so the sender's own game handles the tap through this same handler; UpdateAI
    // therefore does nothing locally after sending one.
    RegisterRpc("Rpc_OnRemotePlayerCorrectTap", RpcSources::StateAuthority, RpcTargets::All,
                [this, claim](const JsonNode& args, PlayerRef) {
                    int index = 0, player = 0, hand = 0;
                    if (!claim(args, index, player, hand)) return;
                    NetworkGame* game = Game();
                    SessionRunner* runner = Runner();
                    // The tick is the receiving peer's own at the moment the handler runs, not one
                    // carried in the message, and 0 without a runner.
                    if (game) game->OnRemotePlayerCorrectTap(index, runner ? runner->Tick() : 0, player, hand);
                });
    // Any member may cast an attack on a participant; it runs on the participant's owner.
    RegisterRpc("Rpc_OnChaosAbilityCastOnUs", RpcSources::All, RpcTargets::StateAuthority,
                [this](const JsonNode& args, PlayerRef) {
                    const auto ability = IntArg(args, 0), caster = IntArg(args, 1);
                    if (!ability || !IsAbility(*ability) || !caster || !IsPlayerNumber(*caster)) return;
                    OnChaosAbilityCastOnUs(static_cast<eChaosAbility>(*ability), *caster);
                });
}

bool NetworkPlayer::Rpc_OnRemotePlayerCorrectTap(int index, int playerId, int hand) {
    return IsSpawned() && Rpc("Rpc_OnRemotePlayerCorrectTap", Ints({index, playerId, hand}));
}

bool NetworkPlayer::Rpc_OnRemotePlayerIncorrectTap(int index, int playerId, int hand) {
    return IsSpawned() && Rpc("Rpc_OnRemotePlayerIncorrectTap", Ints({index, playerId, hand}));
}

bool NetworkPlayer::Rpc_OnChaosAbilityCastOnUs(eChaosAbility ability, int playerNumberCaster) {
    return IsSpawned() && Rpc("Rpc_OnChaosAbilityCastOnUs", Ints({static_cast<int>(ability), playerNumberCaster}));
}

bool NetworkPlayer::Rpc_InputTestPressed(bool pressed) {
    if (!IsSpawned()) return false;
    JsonPtr args = JsonNode::MakeArray();
    args->Add(JsonNode::Make(pressed));
    return Rpc("Rpc_InputTestPressed", args);
}

// --- Taps ---

void NetworkPlayer::OnIncorrectTap(int imageIndex, bool broadcast) {
    // Only the owner gets past this point, since it alone may write the words below; on any other
    // peer the call does nothing.
    if (!IsSpawned() || !(_pIsLocalPlayer() || _pIsAi()) || !HasStateAuthority()) return;
    if (!_pIsAi()) RoundAudio::PlayOneShot("GAME_WRONG_MATCH");
    SessionRunner* runner = Runner();
    const int now = runner ? runner->Tick() : 0;
    // The freeze is stored as the tick at which it ends, not as a duration. If the freeze were 2
    // seconds at 30 ticks a second, a wrong tap at tick 100 would store 160. The lower bound of 1
    // keeps the word positive even when both parts are 0.
    const int ticks = static_cast<int>(std::lround(GameData::_pWrongSymbolFreezeTime() * SessionRunner::kTickRate));
    SetWord(W_FROZEN_OUT, std::max(now + ticks, 1));
    SetWord(W_INCORRECT_TAP, imageIndex);
    NetworkGame* game = Game();
    if (broadcast && game)
        Rpc_OnRemotePlayerIncorrectTap(imageIndex, static_cast<int>(_pPlayerNumber()), game->_pHandSynced());
}

// Outside a networked game the card comes from the game screen. The word is written only when the
// card differs, and with no bottom card it keeps its last value.
void NetworkPlayer::UpdateBottomCardWord() {
    NetworkGame* game = Game();
    IRoundScreen* table = game ? game->Table() : ScreenGame::_pInstance();
    Card* bottom = table ? table->_pCardBottom() : nullptr;
    if (bottom && _pBottomCardDeckIndex() != bottom->_pDeckIndex()) SetWord(W_BOTTOM_CARD, bottom->_pDeckIndex());
}

// --- Chaos attacks ---

void NetworkPlayer::OnChaosAbilityCastOnUs(eChaosAbility ability, int playerNumberCaster) {
    if (!HasStateAuthority()) return;
    NetworkGame* game = Game();
    // A computer player has no screen to cover, so an attack on it is only a flag and a timer.
    // While the flag is set, UpdateAI holds back its taps; the timer there clears it after 4 to 7
    // seconds for DARKCLOUDS and BLIZZARD, or 3 to 4 for the others.
    if (_pIsAi()) {
        // A second attack replaces the first: its time and its flag, so the first's flag never lingers.
        if (_aiChaosActive != eChaosAbility::NONE) SetFlag(ChaosBase::GetPlayerFlagFromType(_aiChaosActive), false);
        const bool longer = ability == eChaosAbility::DARKCLOUDS || ability == eChaosAbility::BLIZZARD;
        _aiTimerChaosActive = longer ? Random::Range(4.0f, 7.0f) : Random::Range(3.0f, 4.0f);
        _aiChaosActive = ability;
        SetFlag(ChaosBase::GetPlayerFlagFromType(ability), true);
    } else if (ScreenGame* screen =
                   game && game->Table() == ScreenGame::_pInstance() ? ScreenGame::_pInstance() : nullptr) {
        // Reached only when the match is played on the game screen itself; with another table no
        // effect is started, but the hit is still counted below.
        switch (ability) {
            case eChaosAbility::DARKCLOUDS: screen->InitialiseChaosClouds(); break;
            case eChaosAbility::BLIZZARD: screen->InitialiseChaosBlizzard(); break;
            case eChaosAbility::WHOOSH: screen->InitialiseChaosWhoosh(); break;
            case eChaosAbility::LIGHTNING: screen->InitialiseChaosLightning(); break;
            case eChaosAbility::WHIRLPOOL: screen->InitialiseChaosWhirlpool(); break;
            default: break;
        }
    }
    if (!game) return;
    if (_pIsLocalPlayer()) game->_pNumSpellsHitLocalPlayer(game->_pNumSpellsHitLocalPlayer() + 1);
    ControllerNetwork* network = game->Network();
    // The overlay's message needs the caster's name, so it is left out when no record is found for
    // that number.
    NetworkPlayer* caster = network ? network->GetNetPlayerInstance(playerNumberCaster) : nullptr;
    if (MultiplayerGame* overlay = MultiplayerGame::_pInstance(); overlay && caster && _pIsLocalPlayer())
        overlay->OnRemotePlayerUsedChaos(caster->_pPlayerName(), ability);
}

// --- The computer player of a party match ---

void NetworkPlayer::OnDealAi() {
    // Speed and error chance are drawn anew for each hand. Setting a positive time here is also
    // what lets UpdateAI tap again after a right answer.
    _aiChooseTime = _pTimeAiChooseNext();
    _aiIncorrectChance = _pChanceAiIncorrectNext();
    NetworkGame* game = Game();
    IRoundScreen* table = game ? game->Table() : nullptr;
    Card* top = table ? table->_pCardTop() : nullptr;
    Card* bottom = table ? table->_pCardBottom() : nullptr;
    // The match is kept as an id and turned into an index on the top card, because taps are made
    // on that card and the bottom card's index need not be the same.
    _aiMatchingSymbolID = top && bottom ? bottom->CalculateMatchingSymbol(top) : std::string();
    _aiIncorrectIndexes.clear();
    const int symbols = NetworkSessionProperties::_pNumSymbolsPerCard();
    const int matching = top ? top->GetSymbolIndexFromId(_aiMatchingSymbolID) : -1;
    // Gathers the wrong answers for this hand: with 6 symbols and the match at index 2 the list is
    // 0, 1, 3, 4, 5.
    for (int i = 0; i < symbols; ++i)
        if (i != matching) _aiIncorrectIndexes.push_back(i);
    // A Fisher-Yates shuffle, so UpdateAI can take wrong answers from the front in random order.
    // It relies on the integer Range leaving out its upper bound: i + 1 lets an element stay in
    // place without reading past the end.
    for (int i = static_cast<int>(_aiIncorrectIndexes.size()) - 1; i > 0; --i)
        std::swap(_aiIncorrectIndexes[static_cast<size_t>(i)],
                  _aiIncorrectIndexes[static_cast<size_t>(Random::Range(0, i + 1))]);
}

void NetworkPlayer::UpdateAI(NetworkGame* game) {
    // A freeze-out stops everything below, the chaos timers included, so an attack running on this
    // player lasts longer by the time it was frozen.
    if (!IsSpawned() || !_pIsLocalAi() || _pIsFrozenOut() || !game || !game->_pGameActive()) return;
    const float dt = Time::Delta();
    if (NetworkSessionProperties::_pRuleType() == eGameRules::CHAOS) {
        // One of three branches runs per frame: suffering an attack, waiting for an ability, or
        // holding one until its time to cast. An attack thus pauses both the wait and the cast.
        if (_aiTimerChaosActive > 0) {
            _aiTimerChaosActive -= dt;
            if (_aiTimerChaosActive <= 0) {
                SetFlag(ChaosBase::GetPlayerFlagFromType(_aiChaosActive), false);
                _aiChaosActive = eChaosAbility::NONE;
            }
        } else if (_aiChaosIndexHeld < 0) {
            _aiTimerChaosSpawn += dt;
            if (_aiTimerChaosSpawn >= GameData::_pTimeChaosAbilitySpawn() + 2) {
                _aiTimerChaosSpawn = 0;
                // The number drawn, 0 to 4, is cast straight to eChaosAbility; -1 stands for
                // holding none. The target's owner drops a cast whose number fails IsAbility, so
                // the castable values must stay in step with this range.
                _aiChaosIndexHeld = Random::Range(0, 5);
                game->Rpc_ChaosAbilityGainedEvent(_pPlayerNumber(), static_cast<eChaosAbility>(_aiChaosIndexHeld));
                _aiTimerChaosUse = _pTimeAiUseChaosNext();
            }
        } else if (_aiTimerChaosUse > 0) {
            _aiTimerChaosUse -= dt;
            if (_aiTimerChaosUse <= 0) {
                ControllerNetwork* network = game->Network();
                if (NetworkPlayer* target = network ? network->GetRandomePlayer(_pPlayerNumberInt()) : nullptr)
                    target->Rpc_OnChaosAbilityCastOnUs(static_cast<eChaosAbility>(_aiChaosIndexHeld),
                                                       _pPlayerNumberInt());
                // The ability is given up even when no target was found, which starts the wait for
                // the next one.
                _aiChaosIndexHeld = -1;
            }
        }
    }
    // A choose time at or below zero means this hand's answer has been given or no hand was dealt,
    // so nothing more happens until OnDealAi.
    if (game->_pState() != NetworkGame::eState::WAIT_CLICK || _aiChooseTime <= 0 || _pHasChaosAffectActive()) return;
    _aiChooseTime -= dt;
    if (_aiChooseTime > 0) return;
    IRoundScreen* table = game->Table();
    Card* top = table ? table->_pCardTop() : nullptr;
    // With a chance of 0.3, about 70% of the draws give the right answer. Once the wrong indexes
    // are used up the answer is the right one regardless.
    if (Random::Value() >= _aiIncorrectChance || _aiIncorrectIndexes.empty()) {
        const int index = top ? top->GetSymbolIndexFromId(_aiMatchingSymbolID) : -1;
        if (index >= 0) Rpc_OnRemotePlayerCorrectTap(index, _pPlayerNumberInt(), game->_pHand());
        return;
    }
    // The next try comes after half a normal wait, and that wait counts down only once the freeze
    // set below has ended.
    _aiChooseTime = _pTimeAiChooseNext() * 0.5f;
    const int index = _aiIncorrectIndexes.front();
    // Removed so that the same wrong symbol is not tapped twice in one hand.
    _aiIncorrectIndexes.erase(_aiIncorrectIndexes.begin());
    game->OnRemotePlayerIncorrectTap(index, _pPlayerNumberInt(), game->_pHand());
    // Sends no remote call, as `broadcast` is false; the freeze itself is in the networked words
    // that OnIncorrectTap writes.
    OnIncorrectTap(index, false);
}
