// The taps and pairs that every form of match shares: the local player's taps, the master's answer to a claim,
// the pair's entry actions and its end.
#include "core/device_helpers/haptic_manager.h"
#include "gameplay/cards/card.h"
#include "gameplay/round/round_audio.h"
#include "gameplay/round/round_screen.h"
#include "gameplay/screen/screen_game.h"
#include "multiplayer/match/network_game.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/session/controller_network.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"
#include "ui/frame/ui_data.h"

#include <algorithm>
#include <cstdlib>

// --- The local player's taps ---

int NetworkGame::ClaimIndex(const Card& bottom) const {
    return bottom._pSelectedIndex();
}

void NetworkGame::UpdateLocalTap() {
    IRoundScreen* table = Table();
    Card* bottom = table ? table->_pCardBottom() : nullptr;
    NetworkPlayer* local = _localPlayer.Get();
    if (_localPlayerSelectedMatch) {
        // The master's own claim wins once nobody has countered it in time.
        UpdateCounterMatchWait(Time::Delta());
        return;
    }
    if (!bottom || !local || local->_pIsFrozenOut()) return;
    if (_localPlayerWasFrozenOut) {
        if (OutlinesWrongTap()) bottom->SetOutlineOnSelectedImage(0, Color{0, 0, 0, 0});
        bottom->ResetSelected();
        bottom->EnableTapping(true);
    }
    if (bottom->_pSelectedIndex() >= 0 && !bottom->_pSelectedSymbolID().empty()) {
        const int claim = ClaimIndex(*bottom);
        ControllerNetwork* network = Network();
        const int number = network ? network->GetLocalPlayerNumber() : 0;
        if (bottom->_pSelectedSymbolID() == _matchingSymbolID) {
            bottom->SetOutlineOnSelectedImage(UIData::_pSymbolOutlineWidth(),
                                              UIData::_pColorCardSymbolOutlineMpPending());
            bottom->EnableTapping(false);
            OnLocalPlayerTappedRight();
            local->Rpc_OnRemotePlayerCorrectTap(claim, number, _pHandSynced());
            HapticManager::DoHaptic(eHapticType::LIGHT_IMPACT);
        } else {
            Log::Info("{} LocalPlayer Wrong Tap: {}", LogPrefix(), bottom->_pSelectedSymbolID());
            if (OutlinesWrongTap())
                bottom->SetOutlineOnSelectedImage(UIData::_pSymbolOutlineWidth(),
                                                  UIData::_pColorCardSymbolOutlineFrozen());
            bottom->WobbleSelectedImage();
            bottom->EnableTapping(false);
            bottom->WrongMatchStart(true);
            local->OnIncorrectTap(claim, true);
            HapticManager::DoHaptic(eHapticType::HEAVY_IMPACT);
        }
    }
    _localPlayerWasFrozenOut = local->_pIsFrozenOut();
}

// --- The master's answer to a claim ---

void NetworkGame::ResolveClaim(eRemotePlayer claimant, int tick) {
    if (!_localPlayerSelectedMatch) {
        // The first claim to reach the master wins; a second meets a decided hand.
        DecidePair(claimant);
        return;
    }
    ControllerNetwork* network = Network();
    const auto master = static_cast<eRemotePlayer>(network ? network->GetLocalPlayerNumber() : 0);
    const int own = _tickOnLocalPlayerMatch;
    if (std::abs(own - tick) > CloseTapTicks()) {
        const eRemotePlayer winner = own < tick ? master : claimant;
        if (DecidePair(winner)) Rpc_CloseResolutionInfo(winner, own, tick);
        return;
    }
    // Close taps: a draw from 1 to 9, of which 5 go to the master's own player.
    const bool masterWins = Random::Range(1, 10) < 6;
    const eRemotePlayer winner = masterWins ? master : claimant;
    const int low = std::min(own, tick), high = std::max(own, tick);
    if (DecidePair(winner)) Rpc_CloseResolutionInfo(winner, masterWins ? low : high, masterWins ? high : low);
}

// --- The pair ---

void NetworkGame::EnterMatchFound() {
    IRoundScreen* table = Table();
    if (ScreenGame* screen = ScreenGame::_pInstance(); screen && table == screen) screen->DeactivateChaosLightning();
    Card* bottom = table ? table->_pCardBottom() : nullptr;
    Card* top = table ? table->_pCardTop() : nullptr;
    if (bottom) bottom->EnableTapping(false);
    if (HasStateAuthority()) AddPairToWinner();
    const bool won = IsLocalPlayer(_playerMatched);
    if (won)
        OnLocalPlayerCorrectMatch(_matchingSymbolID);
    else
        OnRemotePlayerCorrectMatch(_playerMatched, _matchingSymbolID);
    if (Card* marked = won ? bottom : top) MarkMatchedSymbol(*marked);
    if (table) table->_pEnableCardRotation(false);
    RoundAudio::PlayOneShot("GAME_MATCH_SYMBOL");
}

void NetworkGame::MarkMatchedSymbol(Card& card) const {
    const int index = card.GetSymbolIndexFromId(_matchingSymbolID);
    card.SetOutlineOnImageByIconIndex(UIData::_pSymbolOutlineWidth(), UIData::_pColorCardSymbolOutlineSelected(),
                                      card.GetIconIndexFromImageIndex(index));
}

void NetworkGame::EndPair(eRemotePlayer winner) {
    // A peer behind the master reads scores that already count the pairs it has still to show: it ends the match
    // only once it has shown each of them, in order.
    if (winner == eRemotePlayer::UNKNOWN || HasPairsToShow()) {
        SetState(eState::DEAL);
        return;
    }
    _playerWinner = winner;
    IRoundScreen* table = Table();
    if (ScreenGame* screen = ScreenGame::_pInstance(); screen && table == screen) screen->_pShowBackgroundLayer(true);
    if (table) table->StartComplete(GetCompleteString());
    SetState(eState::WAIT_COMPLETE);
}
