// The duel's states, deals, taps and card moves.
#include "multiplayer/match/network_game_two_player.h"

#include "content/config/game_data.h"
#include "gameplay/cards/card.h"
#include "gameplay/panels/player_game_panel.h"
#include "gameplay/round/round_screen.h"
#include "gameplay/screen/screen_game.h"
#include "multiplayer/match/multiplayer_game.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/match/screen_popup_lost_opponent_mp.h"
#include "multiplayer/matchmaking/match_maker_bracket.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/base/log.h"
#include "platform/scene/time.h"
#include "ui/frame/ui_data.h"
#include "ui/screens/screen_facade.h"

// Without a session controller the answer is 0, so callers can compare it with a player's number
// and need no null test of their own.
int NetworkGameTwoPlayer::LocalNumber() const {
    ControllerNetwork* network = Network();
    return network ? network->GetLocalPlayerNumber() : 0;
}

// Whatever is not player one's number reads player two's words, UNKNOWN included. The two numbers
// must have been set by OnMatchStart before the answer means anything.
int NetworkGameTwoPlayer::GetMatchesFromPlayerNumber(eRemotePlayer playerNumber) const {
    return playerNumber == _playerNumberOne ? _pPlayer1Matches() : _pPlayer2Matches();
}

int NetworkGameTwoPlayer::GetScoreFromPlayerNumber(eRemotePlayer playerNumber) const {
    return playerNumber == _playerNumberOne ? _pPlayer1Score() : _pPlayer2Score();
}

NetworkPlayer* NetworkGameTwoPlayer::FindOpponent() const {
    ControllerNetwork* network = Network();
    return network ? network->_pRemoteNetworkPlayer() : nullptr;
}

// The target must be above 0 before the scores count: with a target of 0, scores of 0 and 0 would
// already pass as a win.
bool NetworkGameTwoPlayer::MatchWon() const {
    return _matchesToWin > 0 && (_pPlayer1Score() >= _matchesToWin || _pPlayer2Score() >= _matchesToWin);
}

// A device without a controller answers false, so a missing controller is not taken for an
// opponent who walked out. With one, a count of 1 means that the other player has gone.
bool NetworkGameTwoPlayer::OpponentGone() const {
    ControllerNetwork* network = Network();
    return network && network->_pNumPlayersInSession() < 2;
}

// The networked bracket is read only from a spawned record. When the opponent has no record any
// more, the local player's own bracket stands in, and the result is reported as one against an
// equal.
int NetworkGameTwoPlayer::OpponentBracketForResult() const {
    NetworkPlayer* opponent = _remotePlayer.Get();
    return opponent && opponent->IsSpawned() ? opponent->_pPlayerBracket() : MatchMakerBracket::_pBracket();
}

void NetworkGameTwoPlayer::ReportToBracket(bool won) {
    MatchMakerBracket::OnGameComplete(won, OpponentBracketForResult());
}

// --- Life ---

void NetworkGameTwoPlayer::OnMatchStart() {
    const bool master = HasStateAuthority();
    NetworkPlayer* opponent = FindOpponent();
    // Each device fills the two fields crosswise so that both name the same player as one. With
    // the master as PLAYER_1 and the guest as PLAYER_2, the master stores itself in one and the
    // guest in two; the guest stores itself in two and its opponent, PLAYER_1, in one. Without an
    // opponent's record the other field keeps its value.
    const auto local = static_cast<eRemotePlayer>(LocalNumber());
    (master ? _playerNumberOne : _playerNumberTwo) = local;
    if (opponent) (master ? _playerNumberTwo : _playerNumberOne) = opponent->_pPlayerNumber();
    Log::Info("{} Player One: {}", LogPrefix(), _playerNumberOne);
    Log::Info("{} Player Two: {}", LogPrefix(), _playerNumberTwo);
}

void NetworkGameTwoPlayer::OnCardMoveComplete() {
    ScreenGame* screen = ScreenGame::_pInstance();
    // The panels belong to ScreenGame, so a match on another table leaves them alone. The scores
    // are networked words, hence the test for a spawned object.
    if (!screen || Table() != screen || !IsSpawned()) return;
    // The words are kept by player one and two, the panels by mine and theirs. With scores of 3
    // for one and 5 for two, the guest shows 5 on panel 1 and 3 on panel 2, the master the
    // reverse.
    const bool localIsOne = LocalNumber() == static_cast<int>(_playerNumberOne);
    PlayerGamePanel* panel1 = screen->_pPlayer1Profile();
    PlayerGamePanel* panel2 = screen->_pPlayer2Profile();
    const int mine = localIsOne ? _pPlayer1Score() : _pPlayer2Score();
    const int theirs = localIsOne ? _pPlayer2Score() : _pPlayer1Score();
    // Each side's panel shows its own score, the player's on panel 1 on both devices.
    if (panel1) panel1->SetScore(mine);
    if (panel2) panel2->SetScore(theirs);
}

// --- Frames and ticks ---

void NetworkGameTwoPlayer::Update() {
    NetworkGame::Update();
    if (!Network()) return;
    // Refreshed before anything below uses it: the chaos timer and the result's bracket both read
    // the opponent through this reference.
    _remotePlayer = FindOpponent();
    if (!_localPlayer) return;
    const float dt = Time::Delta();
    UpdateChaosFeatures(dt);
    UpdateFrameStates();
    if (_stateCurrent == eState::WAIT_CLICK) {
        UpdateOpponent(dt);
        // UpdateOpponent is virtual and may settle the pair, so the state is tested again;
        // otherwise a local tap in the same frame would be handled after WAIT_CLICK had ended.
        if (_stateCurrent == eState::WAIT_CLICK) UpdateLocalTap();
    }
}

void NetworkGameTwoPlayer::FixedUpdateNetwork() {
    NetworkGame::FixedUpdateNetwork();
    // Once _opponentLeft is set this returns on each later tick, so the synced states stand still
    // and the popup below is raised no more than once.
    if (!_pHasPlayersToPlayWith()) return;
    // A guest that lags behind may lose its opponent once the opponent has its results and goes; a duel that is
    // already won still plays out to its own results there.
    if (!_opponentLeft && _pGameActive() && !MatchWon() && OpponentGone()) {
        _opponentLeft = true;
        Log::Info("{} the opponent has left", LogPrefix());
        auto* popup = ScreenPopupLostOpponentMp::_pInstance();
        // The flag is already set by now, so the duel stops even where no popup can be shown.
        if (ScreenFacade* facade = ScreenFacade::Instance(); popup && facade && Table() == ScreenGame::_pInstance())
            facade->ShowPopupOverlay(popup);
        return;
    }
    UpdateSyncedStates();
}

// --- States ---

void NetworkGameTwoPlayer::EnterState(eState state) {
    IRoundScreen* table = Table();
    switch (state) {
        case eState::START_ROUND:
            if (ScreenGame* screen = ScreenGame::_pInstance(); screen && table == screen) {
                // Zeroed directly and not through OnCardMoveComplete, so the panels show 0
                // whatever the score words hold at this moment.
                for (PlayerGamePanel* panel : {screen->_pPlayer1Profile(), screen->_pPlayer2Profile()})
                    if (panel) panel->SetScore(0);
            }
            break;
        case eState::WAIT_CLICK:
            if (MultiplayerGame* overlay = MultiplayerGame::_pInstance(); overlay && table == ScreenGame::_pInstance())
                overlay->SetDeckInfo();
            break;
        default: break;
    }
}

void NetworkGameTwoPlayer::AddPairToWinner() {
    // _playerMatched must be settled before this runs: a value other than player one's number
    // gives the pair to player two. Matches and score go up together, by one each.
    const bool one = _playerMatched == _playerNumberOne;
    SetWord(one ? W_PLAYER1_MATCHES : W_PLAYER2_MATCHES, Word(one ? W_PLAYER1_MATCHES : W_PLAYER2_MATCHES) + 1);
    SetWord(one ? W_PLAYER1_SCORE : W_PLAYER2_SCORE, Word(one ? W_PLAYER1_SCORE : W_PLAYER2_SCORE) + 1);
}

void NetworkGameTwoPlayer::DealCards() {
    IRoundScreen* table = Table();
    if (!table) return;
    table->_pDealtCard(false);
    if (_firstDeal) {
        // The first card drawn is the master's on both devices.
        if (HasStateAuthority()) {
            // Both devices must draw in the same order. If the deck yields A and then B, the
            // master gets A at the bottom and B on top, the guest A on top and B at the bottom, so
            // each sees its own card below.
            table->DealBottomCard(true, -1, nullptr);
            table->DealTopCard(true, -1, nullptr, false);
        } else {
            table->DealTopCard(true, -1, nullptr, false);
            table->DealBottomCard(true, -1, nullptr);
        }
        _firstDeal = false;
    } else if (_pWeWonlastPair()) {
        // After the first deal only the loser draws. The winner's device replaces the top card and
        // the loser's device the bottom one, which keeps both decks in step at one card per pair.
        table->DealTopCard(false, -1, nullptr, false);
    } else {
        table->DealBottomCard(false, -1, nullptr);
    }
    Card* bottom = table->_pCardBottom();
    Card* top = table->_pCardTop();
    if (!bottom || !top) {
        Log::Error("{} the deal found no card to play with", LogPrefix());
        return;
    }
    bottom->Initialise(nullptr);
    top->Initialise(nullptr);
    // Only the player's own card takes taps; the top one just mirrors what the opponent does.
    bottom->EnableTapping(true);
    top->EnableTapping(false);
    table->_pEnableCardRotation(true);
    // Taken after both cards are initialised. The master checks the opponent's claims against this
    // ID, and UpdateMatchFound uses it for the match image.
    _matchingSymbolID = bottom->CalculateMatchingSymbol(top);
    Log::Info("{} matching symbol ID = {}", LogPrefix(), _matchingSymbolID);
}

void NetworkGameTwoPlayer::UpdateMatchFound() {
    IRoundScreen* table = Table();
    if (!table) return;
    Card* top = table->_pCardTop();
    Card* bottom = table->_pCardBottom();
    const bool won = _pWeWonlastPair();
    // Runs in two steps over repeated calls: the first starts the card's move and returns, the
    // later ones wait until the table reports its arrival and then close the pair.
    if (!_movedCard) {
        // Cleared before the move starts, or a flag left from the last pair would end the wait at
        // once.
        table->_pMovedTopCardDown(false);
        table->_pMovedBottomCardUp(false);
        if (won) {
            table->CardOrder(2, 1);
            table->MoveTopCardDown(false, false);
        } else {
            table->CardOrder(1, 2);
            table->MoveBottomCardUp();
        }
        table->MatchImage(_matchingSymbolID, top, bottom, won ? eLocalPlayer::PLAYER_1 : eLocalPlayer::PLAYER_2);
        for (Card* card : {top, bottom}) {
            if (!card) continue;
            card->SetOutlineOnSelectedImage(0, Color{0, 0, 0, 0});
            card->ResetSymbolScales();
        }
        _movedCard = true;
        return;
    }
    // Only one of the two cards was sent off, so either flag is enough.
    if (!table->_pMovedTopCardDown() && !table->_pMovedBottomCardUp()) return;
    table->CardOrder(2, 1);
    table->_pMovedTopCardDown(false);
    table->_pMovedBottomCardUp(false);
    if (Card* card = table->_pCardTop()) card->ResetSelected();
    if (Card* card = table->_pCardBottom()) card->ResetSelected();
    // The panels get the new score here, when the card has arrived, and not when the pair was won.
    OnCardMoveComplete();
    eRemotePlayer winner = eRemotePlayer::UNKNOWN;
    // With a target of 5, scores of 5 and 4 name player one the winner, while 4 and 4 leave
    // UNKNOWN, which tells EndPair that nobody has won the match yet.
    if (_pPlayer1Score() >= _matchesToWin)
        winner = _playerNumberOne;
    else if (_pPlayer2Score() >= _matchesToWin)
        winner = _playerNumberTwo;
    EndPair(winner);
}

// --- Taps ---

void NetworkGameTwoPlayer::OnRemotePlayerIncorrectTap(int index, int playerId, int hand) {
    // The index is a place on the card of the hand in which the tap was made. A message from hand
    // 3 that arrives during hand 4 would mark an unrelated symbol, so it is dropped.
    if (hand != _pHandSynced()) return;
    IRoundScreen* table = Table();
    Card* top = table ? table->_pCardTop() : nullptr;
    if (!top) return;
    Log::Info("{} Remote Player Wrong Tap: {}", LogPrefix(), top->GetSymbolIdFromIndex(index));
    top->OnRemotePlayerWrongTap(UIData::_pSymbolOutlineWidth(), UIData::_pColorCardSymbolOutlineFrozen(), index,
                                playerId);
}

void NetworkGameTwoPlayer::OnRemotePlayerCorrectTap(int index, int tick, int playerId, int hand) {
    if (hand != _pHandSynced()) return;
    IRoundScreen* table = Table();
    Card* top = table ? table->_pCardTop() : nullptr;
    const bool own = playerId == LocalNumber();
    if (top && !own) {
        Log::Info("{} Remote Player Correct Tap: {}", LogPrefix(), top->GetSymbolIdFromIndex(index));
        top->OnRemotePlayerCorrectTap(UIData::_pSymbolOutlineWidth(), UIData::_pColorCardSymbolOutlineMpPending(),
                                      index);
    }
    // Only the master decides, and only while the pair is open, so a claim that arrives after the
    // pair has been settled changes nothing here.
    if (!HasStateAuthority() || own || _stateCurrent != eState::WAIT_CLICK) return;
    // The opponent's card is the master's top card: a claim of any other symbol is no right tap.
    if (!top || top->GetSymbolIdFromIndex(index) != _matchingSymbolID) {
        Log::Warning("{} a right tap on a symbol the cards do not share was dropped", LogPrefix());
        return;
    }
    ResolveClaim(static_cast<eRemotePlayer>(playerId), tick);
}

// --- Chaos ---

bool NetworkGameTwoPlayer::OnLocalPlayerChaosRequest(eChaosAbility ability, eRemotePlayer) {
    NetworkPlayer* opponent = _remotePlayer.Get();
    // False means that nothing was sent. An opponent already under an effect cannot be hit again
    // until it ends, and the spell count below rises only for casts that go out.
    if (NetworkSessionProperties::_pRuleType() != eGameRules::CHAOS || !_localPlayer || !opponent || !_pGameActive() ||
        opponent->_pHasChaosAffectActive())
        return false;
    ++_numSpellsCast;
    opponent->Rpc_OnChaosAbilityCastOnUs(ability, LocalNumber());
    return true;
}

void NetworkGameTwoPlayer::UpdateChaosFeatures(float dt) {
    NetworkPlayer* opponent = _remotePlayer.Get();
    NetworkPlayer* local = _localPlayer.Get();
    ScreenGame* screen = ScreenGame::_pInstance();
    if (NetworkSessionProperties::_pRuleType() != eGameRules::CHAOS || !local || !opponent || !_pGameActive() ||
        local->_pHasChaosAffectActive() || opponent->_pHasChaosAffectActive() || !screen || Table() != screen)
        return;
    if (screen->_pChaosBubbleActive() || screen->_pChaosButtonActive()) return;
    // The timer pauses, and is not reset, while the tests above fail. With a spawn time of 10
    // seconds, an effect that begins at 6 leaves 4 still to run once it is over.
    _timerChaosSpawn += dt;
    if (_timerChaosSpawn < GameData::_pTimeChaosAbilitySpawn()) return;
    _timerChaosSpawn = 0;
    screen->SpawnChaosBubble();
}
