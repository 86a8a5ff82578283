// The party match's life, states, deals and card moves.
#include "multiplayer/party/network_game_three_plus.h"

#include "gameplay/cards/card.h"
#include "gameplay/panels/player_game_panel.h"
#include "gameplay/round/round_screen.h"
#include "gameplay/screen/screen_game.h"
#include "multiplayer/match/multiplayer_game.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/match/screen_popup_lost_opponent_mp.h"
#include "multiplayer/session/controller_network.h"
#include "platform/base/log.h"
#include "platform/scene/time.h"
#include "ui/frame/ui_data.h"
#include "ui/screens/screen_facade.h"

// Without a network the number falls back to 0, which is the first player's.
int NetworkGameThreePlus::LocalNumber() const {
    ControllerNetwork* network = Network();
    return network ? network->GetLocalPlayerNumber() : 0;
}

// Callers must expect null and then either do without the screen's extras or work on the table
// alone.
ScreenGame* NetworkGameThreePlus::Screen() const {
    ScreenGame* screen = ScreenGame::_pInstance();
    return screen && Table() == screen ? screen : nullptr;
}

// Each player owns two neighbouring words, the score and then the matches, hence the stride of 2:
// number 2 gives W_PLAYER1_SCORE + 4, which is W_PLAYER3_SCORE. A number out of range gives -1,
// which callers must test for before they touch a word. The constants in the header have to keep
// this layout.
int NetworkGameThreePlus::ScoreWord(eRemotePlayer playerNumber) {
    const int number = static_cast<int>(playerNumber);
    if (number < 0 || number >= static_cast<int>(eRemotePlayer::NUM_PLAYERS)) return -1;
    return W_PLAYER1_SCORE + 2 * number;
}

// A number out of range and a match not yet spawned both read as 0, so the result alone does not
// tell them from a real score of 0.
int NetworkGameThreePlus::GetScoreFromPlayerNumber(eRemotePlayer playerNumber) const {
    const int word = ScoreWord(playerNumber);
    return word >= 0 && IsSpawned() ? Word(word) : 0;
}

// The matches sit one word after the score.
int NetworkGameThreePlus::GetMatchesFromPlayerNumber(eRemotePlayer playerNumber) const {
    const int word = ScoreWord(playerNumber);
    return word >= 0 && IsSpawned() ? Word(word + 1) : 0;
}

// Both words go up together, so a pair won shows in the score and in the matches alike.
// AddPairToWinner comes here with _playerMatched.
void NetworkGameThreePlus::IncrementMatchesFromPlayerNumber(eRemotePlayer playerNumber) {
    const int word = ScoreWord(playerNumber);
    if (word < 0 || !IsSpawned()) return;
    SetWord(word, Word(word) + 1);
    SetWord(word + 1, Word(word + 1) + 1);
}

int NetworkGameThreePlus::GetNumStarsForPlace(int place) const {
    switch (place) {
        case 1: return 3;
        case 2: return 2;
        case 3:
        case 4: return 1;
        default: return 0;
    }
}

// Update and FixedUpdateNetwork both stop their work when this is false. The order of the tests
// matters: a match being left never goes on, a peer without authority otherwise always does, and
// only the master looks at the number of players, computer players included.
bool NetworkGameThreePlus::_pHasPlayersToPlayWith() const {
    if (_leavingGame) return false;
    if (!HasStateAuthority()) return true;
    ControllerNetwork* network = Network();
    if (network && network->_pNumPlayersInSessionIncAi() > 1) return true;
    // A peer that lagged behind may be left alone, as the master, once the others have their results and go; a
    // match that someone has already won still plays out to its own results there.
    return _pMatchWon();
}

bool NetworkGameThreePlus::_pMatchWon() const {
    // Without this test a target of 0 would make every score of 0 a win.
    if (_matchesToWin <= 0) return false;
    for (int number = 0; number < static_cast<int>(eRemotePlayer::NUM_PLAYERS); ++number)
        if (GetScoreFromPlayerNumber(static_cast<eRemotePlayer>(number)) >= _matchesToWin) return true;
    return false;
}

// --- Life ---

void NetworkGameThreePlus::OnCardMoveComplete() {
    ScreenGame* screen = Screen();
    if (!screen || !IsSpawned()) return;
    if (PlayerGamePanel* panel = screen->_pPlayer1Profile())
        panel->SetScore(GetScoreFromPlayerNumber(static_cast<eRemotePlayer>(LocalNumber())));
    if (MultiplayerGame* overlay = MultiplayerGame::_pInstance()) overlay->RefreshScores();
}

void NetworkGameThreePlus::OnPairConfirmed(eRemotePlayer winner) {
    // The winner's first card, dealt at the start, is discarded as the middle card takes its place.
    if (ScreenGame* screen = Screen()) screen->OnMpPlayerBottomCardFinishedWith(static_cast<int>(winner));
}

// --- Frames and ticks ---

void NetworkGameThreePlus::Update() {
    if (!_pHasPlayersToPlayWith()) return;
    NetworkGame::Update();
    if (!Network() || !_localPlayer) return;
    const float dt = Time::Delta();
    UpdateChaosFeatures(dt);
    UpdateAi();
    // The state is read again after this call, so a change to or from WAIT_CLICK made in it
    // already counts for the tap check below.
    UpdateFrameStates();
    if (_stateCurrent == eState::WAIT_CLICK) UpdateLocalTap();
}

void NetworkGameThreePlus::FixedUpdateNetwork() {
    NetworkGame::FixedUpdateNetwork();
    if (!_pHasPlayersToPlayWith()) {
        // Only the master gets here: it is the last player left.
        if (!_leavingGame && _pGameActive()) {
            // The flag makes this branch run once: from here on _pHasPlayersToPlayWith is false
            // and the test above fails, until START_ROUND clears the flag. The popup is left out
            // when the match is not on the in-game screen.
            _leavingGame = true;
            Log::Info("{} nobody is left to play with", DEBUG_LOG_PREFIX);
            auto* popup = ScreenPopupLostOpponentMp::_pInstance();
            if (ScreenFacade* facade = ScreenFacade::Instance(); popup && facade && Screen())
                facade->ShowPopupOverlay(popup);
        }
        return;
    }
    UpdateSyncedStates();
}

// --- States ---

void NetworkGameThreePlus::SetState(eState newState) {
    // This has to be worked out before the base call, which may replace _stateCurrent. The score
    // panels are then refreshed after the change, and only on really leaving MATCH_FOUND, not on
    // setting it again.
    const bool leavingMatchFound = _stateCurrent == eState::MATCH_FOUND && newState != eState::MATCH_FOUND;
    NetworkGame::SetState(newState);
    if (leavingMatchFound) OnCardMoveComplete();
}

void NetworkGameThreePlus::EnterState(eState state) {
    ScreenGame* screen = Screen();
    switch (state) {
        case eState::START_ROUND:
            // Lifts the stop that FixedUpdateNetwork puts on a match with nobody left.
            _leavingGame = false;
            if (screen) {
                // Only the panels are set to 0 here; the score words are not touched.
                if (PlayerGamePanel* panel = screen->_pPlayer1Profile()) panel->SetScore(0);
                if (PlayerGamePanel* panel = screen->_pPlayer2Profile()) panel->SetScore(0);
            }
            break;
        case eState::WAIT_CLICK:
            if (MultiplayerGame* overlay = MultiplayerGame::_pInstance(); overlay && screen) overlay->SetDeckInfo();
            // This stands outside the screen check, so the computer players hear of each deal even
            // when there is no overlay to fill.
            OnDealAi();
            break;
        default: break;
    }
}

void NetworkGameThreePlus::MarkMatchedSymbol(Card& card) const {
    card.SetOutlineOnSelectedImage(UIData::_pSymbolOutlineWidth(), UIData::_pColorCardSymbolOutlineSelected());
}

// Deals a new middle card every time but the players' own cards only on the first deal, because
// later the winner's own card is the middle card just won. It then works out which symbol the
// local player has to find.
void NetworkGameThreePlus::DealCards() {
    IRoundScreen* table = Table();
    if (!table) return;
    table->_pDealtCard(false);
    table->DealTopCard(_firstDeal, -1, nullptr, false);
    if (_firstDeal) {
        // One card for each of the four places, in player order; the local player's is its own card.
        if (ScreenGame* screen = Screen())
            screen->DealCardsToAllMpPlayers(true);
        else
            table->DealBottomCard(true, -1, nullptr);
        _firstDeal = false;
    }
    // The cards are fetched only now, since the calls above are what put them on the table.
    Card* bottom = table->_pCardBottom();
    Card* top = table->_pCardTop();
    if (!bottom || !top) {
        Log::Error("{} the deal found no card to play with", DEBUG_LOG_PREFIX);
        return;
    }
    // Taps belong to the player's own card; the middle card is only there to compare with.
    bottom->EnableTapping(true);
    top->EnableTapping(false);
    bottom->Initialise(nullptr);
    top->Initialise(nullptr);
    table->_pEnableCardRotation(true);
    // The symbol is worked out from the local player's own card, so it may differ from peer to
    // peer. Its place on the middle card is kept as well, because OnRemotePlayerCorrectTap hands
    // it to that card when another player's claim arrives.
    _matchingSymbolID = bottom->CalculateMatchingSymbol(top);
    _matchingSymbolIndexTop = top->GetSymbolIndexFromId(_matchingSymbolID);
    Log::Info("{} matching symbol ID = {}", DEBUG_LOG_PREFIX, _matchingSymbolID);
}

// Works over many calls. The first starts the winning card's move and returns; later ones wait
// until the move is reported as done, then tidy up and end the pair. _movedCard tells the two
// phases apart.
void NetworkGameThreePlus::UpdateMatchFound() {
    IRoundScreen* table = Table();
    if (!table) return;
    ScreenGame* screen = Screen();
    Card* top = table->_pCardTop();
    Card* bottom = table->_pCardBottom();
    const bool won = IsLocalPlayer(_playerMatched);
    if (!_movedCard) {
        _movedCard = true;
        // Both flags are cleared before the move begins, or one left over from an earlier pair
        // would end this one on the next call.
        table->_pMovedTopCardDown(false);
        if (screen) screen->_pMovedTopCardUp(false);
        if (won) {
            table->CardOrder(2, 1);
            table->MoveTopCardDown(false, false);
            table->MatchImage(_matchingSymbolID, top, bottom, eLocalPlayer::PLAYER_1);
        } else if (screen) {
            MultiplayerGame* overlay = MultiplayerGame::_pInstance();
            if (overlay && overlay->GetTransformForPlayerInfoDisplay(_playerMatched)) {
                screen->MatchImageToRemotePlayer(_matchingSymbolID, top, _playerMatched);
                screen->MoveTopCardToRemotePlayer(_playerMatched);
            } else {
                // No panel to fly to: the card simply leaves, so that the match goes on.
                screen->ReturnTopCardToDeck();
                screen->DestroyTopCard();
                screen->_pMovedTopCardUp(true);
            }
        }
        // An outline width of 0 and the reset scales take the tap's marks off both cards while the
        // move is under way. Either card may be null, for instance the top one after it was
        // destroyed or a bottom one never dealt.
        for (Card* card : {top, bottom}) {
            if (!card) continue;
            card->SetOutlineOnSelectedImage(0, Color{1, 1, 1, 1});
            card->ResetSymbolScales();
        }
        return;
    }
    // Without the in-game screen a remote winner's card has nowhere to fly: the pair is over at once.
    const bool moved = table->_pMovedTopCardDown() || (screen ? screen->_pMovedTopCardUp() : !won);
    if (!moved) return;
    table->CardOrder(2, 1);
    // Clears the finished move's flags again, so that they cannot be taken for the next pair's.
    table->_pMovedTopCardDown(false);
    if (screen) screen->_pMovedTopCardUp(false);
    if (Card* card = table->_pCardTop()) card->ResetSelected();
    if (Card* card = table->_pCardBottom()) card->ResetSelected();
    // The first player number to reach the target wins. With 5 matches to win and scores of 3, 5,
    // 2 and 4, the loop stops at number 1, the second player. If nobody is there yet, UNKNOWN is
    // passed on.
    eRemotePlayer winner = eRemotePlayer::UNKNOWN;
    for (int number = 0; number < static_cast<int>(eRemotePlayer::NUM_PLAYERS); ++number)
        if (GetScoreFromPlayerNumber(static_cast<eRemotePlayer>(number)) >= _matchesToWin) {
            winner = static_cast<eRemotePlayer>(number);
            break;
        }
    EndPair(winner);
}
