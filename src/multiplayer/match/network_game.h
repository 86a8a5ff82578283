#pragma once
// The networked match object of an online match. The master spawns exactly one per session when the match is to
// begin, in the form that fits the players (a duel, a match against a computer player, a party match), and every
// peer of the session holds its copy. It is shared: when the master leaves, the next master carries it on. There is
// at most one at a time, and the offline game asks it only whether an online match exists:
//
//     if (!NetworkGame::_pExists()) ... // a story round, a local match or the mini-game
//
// All three forms run one state machine, kept here: the master's start, the sync ticks that every peer leaves
// START_ROUND, DEAL and MATCH_FOUND on, the deck seeds, the hand numbers, the confirmation of a pair's winner and
// the desync exit. A form implements:
//   - the abstract questions (`_pGameMode`, `_pIsSinglePlayer`, `_pHasPlayersToPlayWith`, the scores, stars);
//   - the taps (`OnRemotePlayerCorrectTap`, `OnRemotePlayerIncorrectTap`), deciding a pair on the master with
//     `DecidePair` or, against its own pending tap, `ResolveClaim`; the local player's chaos cast
//     (`OnLocalPlayerChaosRequest`) and the place a local tap claims (`ClaimIndex`);
//   - `EnterState`, its entry actions after the shared ones, `AddPairToWinner` and `MarkMatchedSymbol` for the
//     pair, and `DealCards`, `UpdateMatchFound` (ending in `EndPair`) and `OnCardMoveComplete`;
//   - optionally `OnMatchStart`, `Update` (calling the base first) and `FixedUpdateNetwork` (calling the base
//     first; `UpdateSyncedStates` moves the synced states on).
// The base reaches its session, its controller and its table through its own runner, so several peers can share a
// process in tests; `_pInstance` is the device's match.
#include "content/config/ai_player.h"
#include "content/config/card_set_types.h"
#include "content/config/remote_player.h"
#include "content/config/round_enums.h"
#include "features/results/results_player_info.h"
#include "gameplay/cards/deck.h"
#include "platform/base/enum.h"
#include "platform/base/event.h"
#include "platform/scene/routine.h"
#include "platform/session/network_behaviour.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Card;
class ControllerNetwork;
class IRoundScreen;
class NetworkPlayer;

class NetworkGame : public NetworkBehaviour, public IOnlineDeckMatch {
public:
    static constexpr std::string_view DEBUG_LOG_PREFIX = "NetworkGame - ";
    static constexpr int DATA_VERSION = 2;
    static constexpr float DELAY_TIME_START = 2.0f;
    static constexpr float DELAY_TIME_DEAL = 0.75f, DELAY_TIME_DEAL_LONGER = 1.5f;
    static constexpr float DELAY_TIME_COUNTER_MATCH = 0.75f, DELAY_TIME_COUNTER_MATCH_LONGER = 1.5f;
    static constexpr float DELAY_TIME_MATCH_SYNC = 0.75f, DELAY_TIME_MATCH_SYNC_LONGER = 1.5f;
    static constexpr float TIME_DESYNC_EXIT = 5.0f;
    // The master's own right tap and another at most this many ticks apart are settled by chance.
    static constexpr int CLOSE_TAP_TICKS = 24;

    // The networked words of the base; a form appends its own from W_FORM on.
    static constexpr int W_SEED_CREATION = 0, W_HAND = 1, W_SEED_SHUFFLE = 2, W_STATE = 3, W_TICK = 4,
                         W_DATA_VERSION = 5, W_FORM = 6;

    // The state of the match on this peer.
    QUIBBO_NESTED_ENUM(eState, int, IDLE = 0, START_ROUND = 1, WAIT_COUNTDOWN = 2, DEAL = 3, WAIT_CLICK = 4,
                       MATCH_FOUND = 5, WAIT_COMPLETE = 6, WINNER = 7, DESYNCED = 8)

    // --- Statics ---
    // The device's match object, or none; with none, every question about it answers "no match".
    static NetworkGame* _pInstance();
    static bool _pExists() { return _pInstance() != nullptr; }
    // A match object exists and is between the start of its round and a confirmed match.
    static bool _pGameModeActive();
    // The match object of a runner's session (several runners share a process only in tests).
    static NetworkGame* Of(const SessionRunner* runner);

    // --- The networked words ---
    int _pRandomSeedDeckCreation() const { return Word(W_SEED_CREATION); }
    int _pHandSynced() const { return Word(W_HAND); }
    int _pRandomSeedDeckShuffle() const { return Word(W_SEED_SHUFFLE); }
    int _pStateSynced() const { return Word(W_STATE); }
    int _pTickSynced() const { return Word(W_TICK); }
    int _pDataVersion() const { return Word(W_DATA_VERSION); }

    // --- What every form answers ---
    virtual eGameMode _pGameMode() const = 0;
    virtual bool _pIsSinglePlayer() const = 0;
    // False once nobody is left to play against: the updates, the start and the confirmations then do nothing.
    virtual bool _pHasPlayersToPlayWith() const = 0;
    virtual void OnRemotePlayerIncorrectTap(int index, int playerId, int hand) = 0;
    // `tick` is this peer's session tick when the tap arrived.
    virtual void OnRemotePlayerCorrectTap(int index, int tick, int playerId, int hand) = 0;
    virtual bool OnLocalPlayerChaosRequest(eChaosAbility ability, eRemotePlayer playerAffected) = 0;
    virtual int GetMatchesFromPlayerNumber(eRemotePlayer playerNumber) const = 0;
    virtual int GetScoreFromPlayerNumber(eRemotePlayer playerNumber) const = 0;
    // Stars for a final place, from 1.
    virtual int GetNumStarsForPlace(int place) const = 0;

    // --- Properties ---
    bool _pIsMaster() const;
    eState _pState() const { return _stateCurrent; }
    // Past IDLE: a leaving player can no longer be replaced.
    bool _pGameStarted() const { return _stateCurrent > eState::IDLE; }
    bool _pGameActive() const { return _stateCurrent >= eState::START_ROUND && _stateCurrent <= eState::MATCH_FOUND; }
    int _pHand() const { return _hand; }
    float _pTimerGameActive() const { return _timerGame; }
    eCardSet _pCardSet() const { return _cardSet; }
    int _pNumSpellsHitLocalPlayer() const { return _numSpellsHitUs; }
    void _pNumSpellsHitLocalPlayer(int value) { _numSpellsHitUs = value; }
    int _pNumSpellsCastByLocalPlayer() const { return _numSpellsCast; }
    void _pNumSpellsCastByLocalPlayer(int value) { _numSpellsCast = value; }
    bool _pWeWonlastPair() const;
    bool _pWaitingForTickSyncStartRound() const { return _tickCurrent < _tickSyncStartRound; }
    bool _pWaitingForTickSyncDeal() const { return _tickCurrent < _tickSyncDeal; }
    bool _pWaitingForTickSyncMatchFound() const { return _tickCurrent < _tickSyncMatchFound; }
    float _pDelayTimeDeal() const;
    float _pDelayCounterMatch() const;
    float _pDelayMatchSync() const;
    bool _pIsInDesyncableState() const;
    // This peer waits for the others: the overlay shows its thinking indicator.
    bool _pIsThinkingOrWaiting() const;
    eRemotePlayer _pPlayerMatched() const { return _playerMatched; }
    eRemotePlayer _pPlayerWinner() const { return _playerWinner; }
    const std::string& _pMatchingSymbolID() const { return _matchingSymbolID; }
    int _pMatchesToWin() const { return _matchesToWin; }
    int _pNumFastMatchesLocalPlayer() const { return _numFastMatchesLocalPlayer; }
    int _pCurrentStreakLocalPlayer() const { return _currentStreakLocalPlayer; }
    int _pBestStreakLocalPlayer() const { return _bestStreakLocalPlayer; }
    // The records as the match ended; none before WAIT_COMPLETE.
    const std::optional<std::vector<Ref<NetworkPlayer>>>& _pPlayersAtEnd() const { return _playersAtEnd; }

    // Raised at the end of every network tick.
    Event<> _OnNetworkUpdate;

    // --- Remote calls; false when this peer may not send them ---
    bool Rpc_StartGame();
    bool Rpc_ConfirmMatch(eRemotePlayer playerMatched);
    bool Rpc_ChaosAbilityGainedEvent(eRemotePlayer playerNumber, eChaosAbility abilityId);
    bool Rpc_CloseResolutionInfo(eRemotePlayer winner, int pLocalTick, int pRemoteTick);
    bool Rpc_SetSyncTick(int tick, eState state);

    // --- Operations the forms and the rest of the game use ---
    // The session's tick now (kept in `_tickCurrent`) plus `timeDelay` in whole ticks.
    int GetFutureTickFromDelayTime(float timeDelay);
    bool IsLocalPlayer(eRemotePlayer playerNumber) const;
    std::string GetCompleteString() const;
    // The local player's accounting of a pair (network_game_accounting.cpp).
    void OnLocalPlayerCorrectMatch(const std::string& symbolId);
    void OnRemotePlayerCorrectMatch(eRemotePlayer player, const std::string& symbolId);
    void NotifyDailyQuestsOfMatchMade();
    void SetState_WaitComplete();
    void OnDesynced();
    void BuildPlayerInfoForResults(std::vector<ResultsPlayerInfo>& playerInfo, int& numCoins, int& numLeaderboardPoints,
                                   bool& showLeaderboardPoints, std::string& leaderboardID, bool& newLeaderboard);
    void UpdateLocalPlayerProfile(int numCoins, bool localPlayerWon);
    // The popups after a match, each once the one before has closed: a newly unlocked duel board, a new
    // leaderboard period, then the results.
    static Routine ResultsRoutine(bool newLeaderboard, std::string leaderboardID);

    // The state change: the shared bookkeeping and entry actions, then the form's `EnterState`.
    virtual void SetState(eState newState);

    // The table the match plays on: the in-game screen unless a test gave one of its own.
    IRoundScreen* Table() const;
    void SetTable(IRoundScreen* table) { _table = table; }
    // The session controller of this match's runner, or none.
    ControllerNetwork* Network() const;
    // The session controller's report that a new master has taken over.
    void OnHostMigrationFinished();
    // The in-game screen finished moving the pair's cards: the form writes the scores to its panels.
    virtual void OnCardMoveComplete() {}

    // The deck's questions (IOnlineDeckMatch).
    int ShuffleSeed() const override { return IsSpawned() ? _pRandomSeedDeckShuffle() : 0; }
    bool RebuildsWhenEmpty() const override { return _pGameMode() == eGameMode::MULTIPLAYER_3PLUS; }
    eCardSet CardSet() const override { return _cardSet; }
    int CreationSeed() const override { return IsSpawned() ? _pRandomSeedDeckCreation() : 0; }
    std::vector<int> CardsInPlay(std::string& description) const override;

protected:
    int WordCount() const override { return W_FORM; }
    void OnUpdate() override { Update(); }
    // The per-frame step: timers, the master's start and the desync exit. A form calls it first.
    virtual void Update();
    // The start call arrived; before the rest of the start. Empty here.
    virtual void OnMatchStart() {}
    // A pair's winner was confirmed, just before MATCH_FOUND: the party form lets the winner's first card go.
    virtual void OnPairConfirmed(eRemotePlayer winner) { (void)winner; }
    // The form's entry action of a state, after the shared one.
    virtual void EnterState(eState state) { (void)state; }
    // The deal tick was reached: deal, then the base enters WAIT_CLICK.
    virtual void DealCards() {}
    // Each tick in MATCH_FOUND once its sync tick was reached: move the cards, then enter DEAL or WAIT_COMPLETE.
    virtual void UpdateMatchFound() {}
    // The master's answer to a pair: `winner` is confirmed on every peer. Only in WAIT_CLICK, once a hand; false
    // when the hand was decided already.
    bool DecidePair(eRemotePlayer winner);
    // The master's answer to another player's right claim made at `tick`: with no own tap pending the claimant
    // wins; otherwise the earlier tap wins, and taps at most `CloseTapTicks()` apart are drawn, 5 chances in 9 for
    // the master's player. A decided pair's resolution is reported to every peer.
    void ResolveClaim(eRemotePlayer claimant, int tick);
    virtual int CloseTapTicks() const { return CLOSE_TAP_TICKS; }
    // The local player's taps in WAIT_CLICK, every frame: a right one is claimed, a wrong one freezes the player.
    void UpdateLocalTap();
    // The place a local tap claims, which the other peers can find on their own cards.
    virtual int ClaimIndex(const Card& bottom) const;
    // A wrong tap is outlined in the frozen colour, cleared when the freeze ends.
    virtual bool OutlinesWrongTap() const { return true; }
    // The master's pair count for `_playerMatched`, on entering MATCH_FOUND.
    virtual void AddPairToWinner() {}
    // Outlines the matched symbol on the card of the pair's winner, found by its id.
    virtual void MarkMatchedSymbol(Card& card) const;
    // After the pair's card move: with a winner the completion banner starts and WAIT_COMPLETE follows, without
    // one the next hand is dealt.
    void EndPair(eRemotePlayer winner);
    // The master has confirmed pairs that this peer has not shown yet.
    bool HasPairsToShow() const;
    // Entering WINNER: the results, the profile and the analytics, then the popups in turn.
    void EnterWinner();
    // The opponent was a person (the analytics of an automatic match).
    virtual bool AgainstRealPlayer() const { return true; }
    // An automatic match ended: the duel moves the skill bracket.
    virtual void ReportToBracket(bool won) { (void)won; }
    virtual std::string_view LogPrefix() const { return DEBUG_LOG_PREFIX; }
    // The master's pending own tap that nobody countered in time wins (call every frame in WAIT_CLICK).
    void UpdateCounterMatchWait(float dt);
    // Moves START_ROUND, DEAL and MATCH_FOUND on at their sync ticks (call from the per-tick step).
    void UpdateSyncedStates();
    // The player-independent waits of the frame: the countdown, the complete banner.
    void UpdateFrameStates();
    // Marks the local player's right tap as pending (the master starts its counter-tap wait).
    void OnLocalPlayerTappedRight();
    // The deck of the match, from the creation seed, when it changes.
    void Npc_OnSeedSet();

    void Spawned() override;
    void Despawned() override;
    void FixedUpdateNetwork() override;
    void OnNetworkChanged(const std::vector<int>& words) override;
    void StateAuthorityChanged() override;

    void SetWordIfMaster(int index, int value);

    // --- Fields ---
    int _matchesToWin = 0;
    int _tickCurrent = 0;
    int _tickOnLocalPlayerMatch = 0;
    int _tickSyncStartRound = 0, _tickSyncDeal = 0, _tickSyncMatchFound = 0;
    int _numSpellsCast = 0, _numSpellsHitUs = 0;
    int _numFastMatchesLocalPlayer = 0, _currentStreakLocalPlayer = 0, _bestStreakLocalPlayer = 0;
    int _hand = 0;
    bool _stateTickSetStartRound = false, _stateTickSetDeal = false, _stateTickSetMatchFound = false;
    bool _firstDeal = true;
    bool _localPlayerWasFrozenOut = false;
    bool _localPlayerSelectedMatch = false;
    bool _movedCard = false;
    float _timerStateLocal = 0;
    float _timerWaitForCounterMatch = 0;
    float _timerChaosSpawn = 0;
    float _timerGame = 0;
    float _timerFastMatch = 0;
    std::string _matchingSymbolID;
    eState _stateCurrent = eState::IDLE;
    eCardSet _cardSet = eCardSet::INVALID;
    eRemotePlayer _playerMatched = eRemotePlayer::UNKNOWN;
    eRemotePlayer _playerWinner = eRemotePlayer::UNKNOWN;
    Ref<NetworkPlayer> _localPlayer;
    std::optional<std::vector<Ref<NetworkPlayer>>> _playersAtEnd;
    bool _sentStartMsg = false;
    SubscriptionId _cardMoveSubscription = 0;
    // The rows of the players as they were on entering WAIT_COMPLETE (looks, names, numbers).
    std::vector<ResultsPlayerInfo> _resultsAtEnd;

private:
    void OnStartGame();
    void OnConfirmMatch(eRemotePlayer winner, int hand);
    void OnSetSyncTick(int tick, int state);
    void OnChaosAbilityGained(eRemotePlayer player, eChaosAbility ability);
    void OnCloseResolution(eRemotePlayer winner, int localTick, int remoteTick);
    void ChargeAtMatchStart();
    void AwardLeaderboardPoints(int score, int& points, bool& show, std::string& id, bool& isNew);
    void ApplyPendingConfirmation();
    void EnterMatchFound();

    IRoundScreen* _table = nullptr;
    int _lastSeed = 0;
    bool _startReceived = false;
    // The hand the last confirmation decided, so a second one for it is a duplicate.
    int _handConfirmed = -1;
    // Confirmations for hands this peer has not reached WAIT_CLICK on yet, by hand: each is applied when it
    // does, in hand order, so a peer behind the master still shows every pair.
    std::map<int, eRemotePlayer> _pendingConfirmations;
    // Sync ticks that came while the one before them for the same state was still unused (a peer a whole pair
    // behind the master), in the order they came: each is the tick of a later visit of that state.
    std::deque<int> _laterTicksStartRound, _laterTicksDeal, _laterTicksMatchFound;
};
