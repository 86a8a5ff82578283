// The party match's taps, claims, chaos and computer players.
#include "content/config/game_data.h"
#include "gameplay/cards/card.h"
#include "gameplay/round/round_screen.h"
#include "gameplay/screen/screen_game.h"
#include "multiplayer/chaos/mp_chaos_event_3player_plus.h"
#include "multiplayer/match/multiplayer_game.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/party/network_game_three_plus.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/base/log.h"
#include "ui/frame/ui_data.h"

// --- The local player's taps ---

int NetworkGameThreePlus::ClaimIndex(const Card& bottom) const {
    // The tapped symbol usually sits at different places on the two cards, and other peers do not
    // share this player's own card. If it is at place 2 there and at place 5 on the middle card,
    // the claim says 5. Without a middle card the place on the own card is used.
    IRoundScreen* table = Table();
    Card* top = table ? table->_pCardTop() : nullptr;
    return top ? top->GetIconIndexFromImageIndex(bottom._pSelectedImageIndex()) : bottom._pSelectedIndex();
}

// --- Claims, on every peer ---

void NetworkGameThreePlus::OnRemotePlayerCorrectTap(int index, int tick, int playerId, int hand) {
    // A claim of an earlier pair.
    if (hand != _pHandSynced()) return;
    IRoundScreen* table = Table();
    Card* top = table ? table->_pCardTop() : nullptr;
    // The sender's own claim is neither marked as pending nor resolved here.
    const bool own = playerId == LocalNumber();
    if (top && !own) {
        _remotePlayerCorrectTapId = top->GetSymbolIdFromIndex(index);
        Log::Info("{} Remote Player Correct Tap: {}", DEBUG_LOG_PREFIX, _remotePlayerCorrectTapId);
        top->OnRemotePlayerCorrectTap(UIData::_pSymbolOutlineWidth(), UIData::_pColorCardSymbolOutlineMpPending(),
                                      _matchingSymbolIndexTop);
    }
    // Every peer marks the claim above, but only the master decides it. Once the pair has been
    // decided and the state has moved on, a slower claim for the same hand ends here.
    if (!HasStateAuthority() || own || _stateCurrent != eState::WAIT_CLICK) return;
    // A claim must name a symbol of the middle card in play.
    if (!top || index >= static_cast<int>(top->_pCardImages().size()) ||
        top->GetSymbolIdFromIndex(index) == "INVALID") {
        Log::Warning("{} a claim naming no symbol of the middle card was dropped", DEBUG_LOG_PREFIX);
        return;
    }
    ResolveClaim(static_cast<eRemotePlayer>(playerId), tick);
}

// --- Chaos ---

bool NetworkGameThreePlus::OnLocalPlayerChaosRequest(eChaosAbility ability, eRemotePlayer playerAffected) {
    // Returns true only when the cast was really sent. Each refusal comes before the spell is
    // counted, so _numSpellsCast, which goes into the analytics at the end, holds sent casts only.
    ControllerNetwork* network = Network();
    if (!network || NetworkSessionProperties::_pRuleType() != eGameRules::CHAOS || !_localPlayer || !_pGameActive())
        return false;
    NetworkPlayer* target = network->GetNetPlayerInstance(static_cast<int>(playerAffected));
    // A target can be under one effect at a time; a second cast is refused, not queued.
    if (!target || target->_pHasChaosAffectActive()) return false;
    ++_numSpellsCast;
    target->Rpc_OnChaosAbilityCastOnUs(ability, LocalNumber());
    // The caster sees who it hit with what.
    if (MultiplayerGame* overlay = MultiplayerGame::_pInstance(); overlay && Screen())
        if (MpChaosEvent3PlayerPlus* banner = overlay->_pChaosEvent3PlayerPlus())
            banner->ShowMessage(ChaosEventData(ability, static_cast<eRemotePlayer>(LocalNumber()), playerAffected));
    return true;
}

// Offers the local player a new chaos bubble at intervals, never while one is on screen, its
// button is showing or an effect is active on this player.
void NetworkGameThreePlus::UpdateChaosFeatures(float dt) {
    NetworkPlayer* local = _localPlayer.Get();
    ScreenGame* screen = Screen();
    // Other players' effects do not hold the bubble back in a party.
    if (NetworkSessionProperties::_pRuleType() != eGameRules::CHAOS || !local || !_pGameActive() ||
        local->_pHasChaosAffectActive() || !screen || screen->_pChaosBubbleActive() || screen->_pChaosButtonActive())
        return;
    // The timer stands still while any test above fails, but it keeps its value. With a spawn time
    // of 10 seconds, an effect that strikes at 6 leaves 4 still to wait after it ends.
    _timerChaosSpawn += dt;
    if (_timerChaosSpawn < GameData::_pTimeChaosAbilitySpawn()) return;
    _timerChaosSpawn = 0;
    screen->SpawnChaosBubble();
}

// --- Computer players ---

void NetworkGameThreePlus::UpdateAi() {
    IRoundScreen* table = Table();
    ControllerNetwork* network = Network();
    // The master alone plays the computer players, and only while there is a middle card for them
    // to look at.
    if (!HasStateAuthority() || !_pGameActive() || !table || !table->_pCardTop() || !network) return;
    std::optional<std::vector<NetworkPlayer*>> players = network->GetAllAiPlayers();
    if (!players) return;
    for (auto player = players->rbegin(); player != players->rend(); ++player)
        if (*player) (*player)->UpdateAI(this);
}

// Called on entering WAIT_CLICK. Unlike UpdateAi it does not ask for authority, so each peer
// passes the deal on to the computer players it knows of.
void NetworkGameThreePlus::OnDealAi() {
    ControllerNetwork* network = Network();
    if (!_pGameActive() || !network) return;
    std::optional<std::vector<NetworkPlayer*>> players = network->GetAllAiPlayers();
    // No list at all and an empty list both mean there is nobody to tell.
    if (!players) return;
    for (auto player = players->rbegin(); player != players->rend(); ++player)
        if (*player) (*player)->OnDealAi();
}
