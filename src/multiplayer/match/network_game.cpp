// The match object's life, its remote calls, the ticks and the shared state machine of every form.
#include "multiplayer/match/network_game.h"

#include "content/config/game_data.h"
#include "flow/game_flow/game_flow_state.h"
#include "flow/transitions/screen_popup_transition.h"
#include "gameplay/cards/card.h"
#include "gameplay/cards/controller_deck.h"
#include "gameplay/round/round_screen.h"
#include "gameplay/screen/screen_game.h"
#include "multiplayer/match/multiplayer_game.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"
#include "platform/session/session_runner.h"
#include "services/localisation/project_localisation_facade.h"
#include "services/settings/project_settings.h"
#include "ui/screens/screen_facade.h"

#include <chrono>
#include <cmath>

namespace {

Ref<NetworkGame>& Instance() {
    static Ref<NetworkGame> instance;
    return instance;
}

bool IsPlayerNumber(int number) {
    // The range includes PLAYER_1 and excludes NUM_PLAYERS. The message handlers test numbers with
    // this before they cast them to the enum.
    return number >= static_cast<int>(eRemotePlayer::PLAYER_1) && number < static_cast<int>(eRemotePlayer::NUM_PLAYERS);
}

// The integer argument at `index`, or none when it is missing or not an integer.
std::optional<int> IntArg(const JsonNode& args, int index) {
    if (!args.IsArray() || index >= static_cast<int>(args.Count())) return std::nullopt;
    JsonPtr value = args.At(index);
    if (!value || !value->IsInt()) return std::nullopt;
    return value->Int();
}

// A sync tick arrived: it is the state's tick unless one is already held and unused, when it belongs to a later
// visit and waits behind it.
void RecordSyncTick(bool& set, int& tick, std::deque<int>& later, int value) {
    // If tick 100 is held for DEAL and 220 arrives before that state is left, 220 is queued.
    // Overwriting 100 would make this peer deal the current hand at the next hand's time.
    if (set) {
        later.push_back(value);
        return;
    }
    set = true;
    tick = value;
}

// The state is left, so its tick is used: the next one held for it, if any, takes its place.
void UseSyncTick(bool& set, int& tick, std::deque<int>& later) {
    // With 220 queued, the flag stays set and 220 becomes the held tick. With an empty queue the
    // flag is cleared and the old number stays behind, so the tick means something only while the
    // flag is set.
    set = !later.empty();
    if (!set) return;
    tick = later.front();
    later.pop_front();
}

JsonPtr Ints(std::initializer_list<int> values) {
    JsonPtr args = JsonNode::MakeArray();
    for (int value : values) args->Add(JsonNode::Make(value));
    return args;
}

}  // namespace

// --- Statics ---

NetworkGame* NetworkGame::_pInstance() {
    return Instance().Get();
}

bool NetworkGame::_pGameModeActive() {
    NetworkGame* game = _pInstance();
    return game && game->_pGameActive();
}

NetworkGame* NetworkGame::Of(const SessionRunner* runner) {
    // Searches the given runner's own objects instead of the shared instance, and returns the
    // first match object found, or null if there is none.
    if (!runner) return nullptr;
    for (NetworkBehaviour* object : runner->Objects())
        if (auto* game = dynamic_cast<NetworkGame*>(object)) return game;
    return nullptr;
}

// --- Properties ---

bool NetworkGame::_pIsMaster() const {
    SessionRunner* runner = Runner();
    return runner && runner->IsMasterClient();
}

bool NetworkGame::_pWeWonlastPair() const {
    // Reads the winner last stored by DecidePair or OnConfirmMatch, so the answer concerns the
    // latest decided pair.
    return IsLocalPlayer(_playerMatched);
}

float NetworkGame::_pDelayTimeDeal() const {
    return ProjectSettings::_pUseLongerMpDelays() ? DELAY_TIME_DEAL_LONGER : DELAY_TIME_DEAL;
}

float NetworkGame::_pDelayCounterMatch() const {
    return ProjectSettings::_pUseLongerMpDelays() ? DELAY_TIME_COUNTER_MATCH_LONGER : DELAY_TIME_COUNTER_MATCH;
}

float NetworkGame::_pDelayMatchSync() const {
    return ProjectSettings::_pUseLongerMpDelays() ? DELAY_TIME_MATCH_SYNC_LONGER : DELAY_TIME_MATCH_SYNC;
}

bool NetworkGame::_pIsInDesyncableState() const {
    // These are the three states that wait for a sync tick from the state authority. If the tick
    // never comes, Update leaves them for DESYNCED; a single-player match is exempt.
    return !_pIsSinglePlayer() && (_stateCurrent == eState::START_ROUND || _stateCurrent == eState::DEAL ||
                                   _stateCurrent == eState::MATCH_FOUND);
}

bool NetworkGame::_pIsThinkingOrWaiting() const {
    if (!IsSpawned()) return false;
    // The authority publishes its state in a network word. A difference means that this peer is
    // ahead of it or behind it, which counts as waiting in either case.
    if (static_cast<int>(_stateCurrent) != _pStateSynced()) return true;
    switch (_stateCurrent) {
        // In the tick states, waiting covers both a tick that has not arrived and one that has
        // arrived but is not yet reached.
        case eState::START_ROUND: return !_stateTickSetStartRound || _pWaitingForTickSyncStartRound();
        case eState::DEAL: return !_stateTickSetDeal || _pWaitingForTickSyncDeal();
        case eState::MATCH_FOUND: return !_stateTickSetMatchFound || _pWaitingForTickSyncMatchFound();
        // The local player has tapped the right symbol and the pair is still unconfirmed.
        case eState::WAIT_CLICK: return _localPlayerSelectedMatch;
        default: return false;
    }
}

ControllerNetwork* NetworkGame::Network() const {
    SessionRunner* runner = Runner();
    return runner ? runner->GetComponent<ControllerNetwork>() : nullptr;
}

IRoundScreen* NetworkGame::Table() const {
    // A table set on this object takes precedence over the game screen. The result can be null,
    // and the state machine carries on without one.
    if (_table) return _table;
    return ScreenGame::_pInstance();
}

bool NetworkGame::IsLocalPlayer(eRemotePlayer playerNumber) const {
    ControllerNetwork* network = Network();
    return network && static_cast<int>(playerNumber) == network->GetLocalPlayerNumber();
}

int NetworkGame::GetFutureTickFromDelayTime(float timeDelay) {
    SessionRunner* runner = Runner();
    // Also refreshes _tickCurrent, so the call has a side effect beyond its result.
    _tickCurrent = runner ? runner->Tick() : 0;
    const double interval = runner ? runner->TickInterval() : 1.0 / SessionRunner::kTickRate;
    // Part ticks are dropped: a quotient of 2.5 gives 2. The small addition makes up for
    // floating-point error, so 2.9999999 counts as 3 and not as 2.
    return _tickCurrent + static_cast<int>(std::trunc(timeDelay / interval + 1e-6));
}

std::string NetworkGame::GetCompleteString() const {
    ControllerNetwork* network = Network();
    NetworkPlayer* winner = network ? network->GetNetPlayerInstance(static_cast<int>(_playerWinner)) : nullptr;
    // Without a record for the winner, for instance after that player has left, the neutral text
    // is used.
    if (!winner) return ProjectLocalisationFacade::GetLocalisedText("ScreenGame.Complete.RoundComplete");
    std::string text = ProjectLocalisationFacade::GetLocalisedText("ScreenGame.Complete.PlayerWinsRound");
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, winner->_pPlayerName());
    return text;
}

std::vector<int> NetworkGame::CardsInPlay(std::string& description) const {
    std::vector<int> cards;
    // The caller's string is overwritten, not appended to. Without a network the heading stands
    // alone and the list is empty.
    description = "Cards in play:";
    ControllerNetwork* network = Network();
    if (!network) return cards;
    for (const auto& [id, record] : network->_pNetPlayers()) {
        NetworkPlayer* player = record.Get();
        if (!player || !player->IsSpawned()) continue;
        cards.push_back(player->_pBottomCardDeckIndex());
        description += " " + std::to_string(player->_pBottomCardDeckIndex());
    }
    return cards;
}

// --- Life ---

void NetworkGame::Spawned() {
    // The name is what links a handler to its sender, so it must match the string passed to Rpc()
    // in the method of the same name. The source argument limits who may send: most of these
    // accept the state authority only.
    RegisterRpc("Rpc_StartGame", RpcSources::StateAuthority, RpcTargets::All,
                [this](const JsonNode&, PlayerRef) { OnStartGame(); });
    RegisterRpc("Rpc_ConfirmMatch", RpcSources::StateAuthority, RpcTargets::All,
                [this](const JsonNode& args, PlayerRef) {
                    const auto winner = IntArg(args, 0);
                    const auto hand = IntArg(args, 1);
                    // Arguments come from another peer, so a missing, mistyped or out-of-range one
                    // drops the whole message before a cast.
                    if (!winner || !IsPlayerNumber(*winner) || !hand || *hand < 0) return;
                    OnConfirmMatch(static_cast<eRemotePlayer>(*winner), *hand);
                });
    // Open to every peer, unlike the other calls registered here.
    RegisterRpc("Rpc_ChaosAbilityGainedEvent", RpcSources::All, RpcTargets::All,
                [this](const JsonNode& args, PlayerRef) {
                    const auto player = IntArg(args, 0);
                    const auto ability = IntArg(args, 1);
                    // WHIRLPOOL is the upper bound, so an ability placed after it in the enum is
                    // dropped here until the bound is moved.
                    if (!player || !IsPlayerNumber(*player) || !ability || *ability < 0 ||
                        *ability > static_cast<int>(eChaosAbility::WHIRLPOOL))
                        return;
                    OnChaosAbilityGained(static_cast<eRemotePlayer>(*player), static_cast<eChaosAbility>(*ability));
                });
    RegisterRpc("Rpc_CloseResolutionInfo", RpcSources::StateAuthority, RpcTargets::All,
                [this](const JsonNode& args, PlayerRef) {
                    const auto winner = IntArg(args, 0);
                    const auto local = IntArg(args, 1);
                    const auto remote = IntArg(args, 2);
                    if (!winner || !IsPlayerNumber(*winner) || !local || !remote) return;
                    OnCloseResolution(static_cast<eRemotePlayer>(*winner), *local, *remote);
                });
    RegisterRpc("Rpc_SetSyncTick", RpcSources::StateAuthority, RpcTargets::All,
                [this](const JsonNode& args, PlayerRef) {
                    const auto tick = IntArg(args, 0);
                    const auto state = IntArg(args, 1);
                    // The state is only checked for presence, since OnSetSyncTick ignores numbers
                    // it does not know.
                    if (!tick || *tick < 0 || !state) return;
                    OnSetSyncTick(*tick, *state);
                });
    _sentStartMsg = false;
    // Assigned directly and not through SetState, so no entry action runs and no state is
    // published.
    _stateCurrent = eState::IDLE;
    if (NetworkGame* other = _pInstance(); other && other != this)
        Log::Warning("{}a second match object replaces the first", DEBUG_LOG_PREFIX);
    Instance() = this;
    // The handle is kept because Despawned needs it to unsubscribe.
    _cardMoveSubscription = ScreenGame::_OnCardMoveComplete().Subscribe(*this, [this] { OnCardMoveComplete(); });
    Deck::_pOnlineMatch(this);
    // Written again when the authority changes, when a host migration ends and while IDLE, so
    // whichever peer is master puts its version in the shared words.
    if (_pIsMaster()) SetWord(W_DATA_VERSION, DATA_VERSION);
    // A replica that arrives with its seed already set builds the deck from it.
    if (_pRandomSeedDeckCreation() != 0) Npc_OnSeedSet();
}

void NetworkGame::Despawned() {
    ScreenGame::_OnCardMoveComplete().Unsubscribe(_cardMoveSubscription);
    _playersAtEnd.reset();
    // Deck and instance are released only if they still point here: a match that was replaced may
    // despawn after its successor has registered.
    if (Deck::_pOnlineMatch() == this) Deck::_pOnlineMatch(nullptr);
    if (_pInstance() == this) Instance().Reset();
}

void NetworkGame::StateAuthorityChanged() {
    Log::Info("{} State Authority changed: {}", DEBUG_LOG_PREFIX, StateAuthority());
    if (_pIsMaster()) SetWord(W_DATA_VERSION, DATA_VERSION);
}

void NetworkGame::OnHostMigrationFinished() {
    Log::Info("{} Host Migration Finished: {}", DEBUG_LOG_PREFIX, StateAuthority());
    if (_pIsMaster() && HasStateAuthority()) SetWord(W_DATA_VERSION, DATA_VERSION);
}

void NetworkGame::SetWordIfMaster(int index, int value) {
    // The test is for state authority, despite the name. On other peers the call does nothing,
    // which lets SetState run the same code everywhere.
    if (HasStateAuthority()) SetWord(index, value);
}

void NetworkGame::OnNetworkChanged(const std::vector<int>& words) {
    // Only the creation seed needs a reaction on arrival; the other words are read when they are
    // wanted.
    for (int word : words)
        if (word == W_SEED_CREATION) Npc_OnSeedSet();
}

void NetworkGame::Npc_OnSeedSet() {
    const int seed = _pRandomSeedDeckCreation();
    // A seed that has been handled already must not rebuild a deck that may be in use. Spawned and
    // the change notice can both deliver the same one.
    if (seed == _lastSeed) return;
    _lastSeed = seed;
    // The seed can arrive before the start message has chosen a card set, so the set is derived
    // here from the session properties. The same set and seed on each peer are what give them the
    // same deck.
    if (_cardSet == eCardSet::INVALID)
        _cardSet = GameData::GetSelectedCardSet(NetworkSessionProperties::_pImageSetTypeToUse(),
                                                NetworkSessionProperties::_pNumSymbolsPerCard());
    if (ControllerDeck* deck = ControllerDeck::_pInstance()) deck->CreateDeck(_cardSet, seed);
}

// --- Ticks and frames ---

void NetworkGame::FixedUpdateNetwork() {
    SessionRunner* runner = Runner();
    // The authority publishes its tick and the other peers adopt the published one, so sync ticks
    // are compared against a common clock and not against each peer's own.
    if (HasStateAuthority() && runner) {
        _tickCurrent = runner->Tick();
        SetWord(W_TICK, _tickCurrent);
    } else {
        _tickCurrent = _pTickSynced();
    }
    // Raised after _tickCurrent is settled, so listeners see the tick of this step.
    _OnNetworkUpdate.Raise();
}

void NetworkGame::Update() {
    const float dt = Time::Delta();
    // The timers advance before the network check, so they keep running while the controller
    // cannot be found.
    if (_pGameActive()) _timerGame += dt;
    _timerStateLocal += dt;
    ControllerNetwork* network = Network();
    if (!network) return;
    _localPlayer = network->_pLocalNetworkPlayer();
    if (_stateCurrent == eState::WAIT_CLICK && _timerFastMatch > 0) _timerFastMatch -= dt;
    // The match stays IDLE until the start message is handled, so the flag is what keeps it from
    // being sent every frame. It is set before the call for the same reason.
    if (_stateCurrent == eState::IDLE && HasStateAuthority() && _pIsMaster() && !_sentStartMsg) {
        SetWord(W_DATA_VERSION, DATA_VERSION);
        if (_timerStateLocal >= DELAY_TIME_START) {
            _sentStartMsg = true;
            Rpc_StartGame();
        }
    }
    // SetState resets the timer, so the limit applies to one stay in one state and not to the
    // match as a whole.
    if (_pIsInDesyncableState() && _timerStateLocal > TIME_DESYNC_EXIT) SetState(eState::DESYNCED);
}

void NetworkGame::UpdateSyncedStates() {
    switch (_stateCurrent) {
        case eState::START_ROUND:
            // Both conditions are needed: without a held tick the comparison would use a leftover
            // number from an earlier round.
            if (_stateTickSetStartRound && !_pWaitingForTickSyncStartRound()) SetState(eState::WAIT_COUNTDOWN);
            break;
        case eState::DEAL:
            if (_stateTickSetDeal && !_pWaitingForTickSyncDeal()) {
                DealCards();
                // DealCards may itself move to another state, and that choice must not be
                // overwritten with WAIT_CLICK.
                if (_stateCurrent == eState::DEAL) SetState(eState::WAIT_CLICK);
            }
            break;
        case eState::MATCH_FOUND:
            if (_stateTickSetMatchFound && !_pWaitingForTickSyncMatchFound()) UpdateMatchFound();
            break;
        default: break;
    }
}

void NetworkGame::UpdateFrameStates() {
    IRoundScreen* table = Table();
    switch (_stateCurrent) {
        case eState::WAIT_COUNTDOWN:
            // A missing table counts as a finished countdown, so the match does not stall without
            // a screen. WAIT_COMPLETE below follows the same rule.
            if (!table || !table->_pCountDownActive()) SetState(eState::DEAL);
            break;
        case eState::WAIT_COMPLETE:
            if (!table || !table->_pCompleteActive()) SetState(eState::WINNER);
            break;
        default: break;
    }
}

// --- The start ---

bool NetworkGame::Rpc_StartGame() {
    return Rpc("Rpc_StartGame");
}

void NetworkGame::OnStartGame() {
    if (!_pHasPlayersToPlayWith()) return;
    // A repeated start would reset the local counts, set up the screen again and charge a second
    // time.
    if (_startReceived) {
        Log::Warning("{} Second Start Game Message ignored.", DEBUG_LOG_PREFIX);
        return;
    }
    _startReceived = true;
    Log::Info("{} Start Game Message Recieved.", DEBUG_LOG_PREFIX);
    OnMatchStart();
    _numFastMatchesLocalPlayer = _currentStreakLocalPlayer = _bestStreakLocalPlayer = 0;
    ControllerNetwork* network = Network();
    // An automatically matched master may take over the opponent's image set. This has to happen
    // before the card set is worked out from the session properties below.
    if (_pIsMaster() && ControllerNetwork::_pAutoMatchmake() && !_pIsSinglePlayer() &&
        NetworkSessionProperties::_pUseOpponentsDeck() && network)
        if (NetworkPlayer* opponent = network->GetOpponent2P())
            NetworkSessionProperties::_pImageSetTypeToUse(static_cast<eImageSet>(opponent->_pImageSetToUse()));
    _matchesToWin = NetworkSessionProperties::_pNumMatchesForWin();
    _cardSet = GameData::GetSelectedCardSet(NetworkSessionProperties::_pImageSetTypeToUse(),
                                            NetworkSessionProperties::_pNumSymbolsPerCard());
    // With a table of its own the match touches neither the game screen nor the covering
    // transition, and starts the round directly.
    ScreenGame* screen = _table ? nullptr : ScreenGame::_pInstance();
    if (_cardSet != eCardSet::INVALID && screen) {
        screen->Configure(_pGameMode(), NetworkSessionProperties::_pRuleType(), static_cast<const Level*>(nullptr));
        screen->OnMatchStartMp();
    }
    auto* cover = _table ? nullptr : ScreenPopupTransition::_pInstance();
    ScreenFacade* facade = ScreenFacade::Instance();
    if (cover && facade) {
        // The callback runs later, when the match may be gone, so it holds a Ref and tests it
        // instead of capturing `this`. The IDLE test keeps a late callback from restarting a round
        // that is already running.
        Ref<NetworkGame> self = this;
        cover->Configure(
            eGameFlowState::GAME_ROUND_MP,
            [self] {
                if (NetworkGame* game = self.Get(); game && game->_stateCurrent == eState::IDLE)
                    game->SetState(eState::START_ROUND);
            },
            true);
        facade->ShowPopupOverlay(cover);
    } else {
        // Nothing to cover the way in: the round starts at once.
        SetState(eState::START_ROUND);
    }
    // Reached on both paths, covered or not, and once per match thanks to the check on
    // _startReceived.
    ChargeAtMatchStart();
}

// --- The state machine ---

void NetworkGame::SetState(eState newState) {
    // The order in here matters: the hand number is settled, the old state gives up its tick, the
    // new state is stored and published, and only then do the entry actions run. They may send
    // messages or change state again, so they must find everything above already done.
    if (newState == eState::WAIT_CLICK)
        _timerFastMatch = GameData::_pMpFastMatchTime() + (ProjectSettings::_pUseLongerMpDelays() ? 1.5f : 0.75f);
    if (newState == eState::DEAL) {
        // START_ROUND sets the hand to 0 and each DEAL adds one, so the first hand is 1. Every
        // peer counts for itself in _hand while the authority counts in the shared word;
        // confirmations are matched by these numbers.
        ++_hand;
        SetWordIfMaster(W_HAND, _pHandSynced() + 1);
    }
    if (newState == eState::START_ROUND) {
        _hand = 0;
        SetWordIfMaster(W_HAND, 0);
    }
    // _stateCurrent is still the state being left here, so this must stay above the assignment. A
    // tick that arrived early for a later visit moves up at this point.
    switch (_stateCurrent) {
        case eState::START_ROUND:
            UseSyncTick(_stateTickSetStartRound, _tickSyncStartRound, _laterTicksStartRound);
            break;
        case eState::DEAL: UseSyncTick(_stateTickSetDeal, _tickSyncDeal, _laterTicksDeal); break;
        case eState::MATCH_FOUND:
            UseSyncTick(_stateTickSetMatchFound, _tickSyncMatchFound, _laterTicksMatchFound);
            break;
        default: break;
    }
    Log::Info("{} SetState: {} -> {}", DEBUG_LOG_PREFIX, _stateCurrent, newState);
    _timerStateLocal = 0;
    _stateCurrent = newState;
    // The published state is what _pIsThinkingOrWaiting compares with the local one on the other
    // peers.
    SetWordIfMaster(W_STATE, static_cast<int>(newState));

    // The shared entry actions.
    const bool master = HasStateAuthority();
    IRoundScreen* table = Table();
    switch (newState) {
        case eState::START_ROUND:
            _firstDeal = true;
            // A new round clears the words from W_FORM to the end; the words before it, such as
            // the hand and the state, are kept.
            if (master)
                for (int word = W_FORM; word < WordCount(); ++word) SetWord(word, 0);
            if (table) {
                table->CardOrder(2, 1);
                table->_pEnableCardRotation(false);
            }
            if (master) {
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                // The time in units of 100 nanoseconds, cut to its low 31 bits so that the seed is
                // never negative as an int.
                const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
                int seed = static_cast<int>(ticks & 0x7FFFFFFF);
                // Zero stands for no seed in Spawned, and a seed equal to the last one would be
                // ignored by Npc_OnSeedSet, leaving the old deck. Both are moved on by one, so 0
                // becomes 1.
                if (seed == 0 || seed == _lastSeed) seed = (seed + 1) & 0x7FFFFFFF;
                SetWord(W_SEED_CREATION, seed);
                // The shuffle seed is drawn from the creation seed but travels as its own word.
                SetWord(W_SEED_SHUFFLE, RandomGenerator(static_cast<std::uint32_t>(seed)).Range(0, 100));
                // The authority alone picks the tick, some way ahead, so that the message can
                // reach the others before it is due.
                Rpc_SetSyncTick(GetFutureTickFromDelayTime(_pDelayMatchSync()), eState::START_ROUND);
            }
            break;
        case eState::WAIT_COUNTDOWN:
            if (table) table->StartCountDown();
            if (ControllerNetwork* network = Network()) network->OnGameStarted();
            break;
        case eState::DEAL:
            if (master) Rpc_SetSyncTick(GetFutureTickFromDelayTime(_pDelayTimeDeal()), eState::DEAL);
            // Clears the last hand's tap; otherwise UpdateCounterMatchWait could claim the new
            // hand for the local player.
            _localPlayerSelectedMatch = false;
            _timerWaitForCounterMatch = 0;
            break;
        case eState::MATCH_FOUND:
            _movedCard = false;
            if (master) Rpc_SetSyncTick(GetFutureTickFromDelayTime(_pDelayMatchSync()), eState::MATCH_FOUND);
            EnterMatchFound();
            break;
        case eState::WAIT_COMPLETE: SetState_WaitComplete(); break;
        case eState::WINNER: EnterWinner(); break;
        case eState::DESYNCED:
            if (!_pIsSinglePlayer()) OnDesynced();
            break;
        default: break;
    }
    EnterState(newState);
    // An early confirmation is applied last because it calls SetState again from inside this call,
    // so the entry into WAIT_CLICK has to be complete. Nothing may be added after it that assumes
    // the state is still `newState`.
    if (newState == eState::WAIT_CLICK) ApplyPendingConfirmation();
}

bool NetworkGame::Rpc_SetSyncTick(int tick, eState state) {
    return Rpc("Rpc_SetSyncTick", Ints({tick, static_cast<int>(state)}));
}

void NetworkGame::OnSetSyncTick(int tick, int state) {
    Log::Info("{} Setting Sync Tick {} in state {}", DEBUG_LOG_PREFIX, tick, _stateCurrent);
    // The tick is filed under the state named in the message, not the current one, so a peer that
    // lags behind keeps it until it gets there.
    switch (state) {
        case static_cast<int>(eState::START_ROUND):
            RecordSyncTick(_stateTickSetStartRound, _tickSyncStartRound, _laterTicksStartRound, tick);
            break;
        case static_cast<int>(eState::DEAL):
            RecordSyncTick(_stateTickSetDeal, _tickSyncDeal, _laterTicksDeal, tick);
            break;
        case static_cast<int>(eState::MATCH_FOUND):
            RecordSyncTick(_stateTickSetMatchFound, _tickSyncMatchFound, _laterTicksMatchFound, tick);
            break;
        default: break;
    }
}

// --- Taps and confirmations ---

void NetworkGame::OnLocalPlayerTappedRight() {
    _localPlayerSelectedMatch = true;
    if (!HasStateAuthority()) return;
    // On the authority its own tap is not decided at once: the delay leaves time for a rival's
    // claim to arrive. On other peers only the flag above is set, and the confirmation has to come
    // by message.
    _timerWaitForCounterMatch = _pDelayCounterMatch();
    SessionRunner* runner = Runner();
    _tickOnLocalPlayerMatch = runner ? runner->Tick() : 0;
}

void NetworkGame::UpdateCounterMatchWait(float dt) {
    // Without a local tap the timer must not run, since its resting value of 0 would claim the
    // pair at once.
    if (!_localPlayerSelectedMatch || !HasStateAuthority() || _stateCurrent != eState::WAIT_CLICK) return;
    _timerWaitForCounterMatch -= dt;
    if (_timerWaitForCounterMatch > 0) return;
    ControllerNetwork* network = Network();
    // The wait ran out with the hand still undecided, so the local player gets the pair.
    if (network) DecidePair(static_cast<eRemotePlayer>(network->GetLocalPlayerNumber()));
}

bool NetworkGame::DecidePair(eRemotePlayer winner) {
    // Only a hand in play is decided, and only once: a later claim for it never changes the winner.
    if (!HasStateAuthority() || _stateCurrent != eState::WAIT_CLICK || _handConfirmed == _pHandSynced()) return false;
    _playerMatched = winner;
    return Rpc_ConfirmMatch(winner);
}

bool NetworkGame::Rpc_ConfirmMatch(eRemotePlayer playerMatched) {
    // The hand number travels with the winner, so a receiver can tell a confirmation for its
    // current hand from an early or a repeated one.
    return Rpc("Rpc_ConfirmMatch", Ints({static_cast<int>(playerMatched), _pHandSynced()}));
}

void NetworkGame::OnConfirmMatch(eRemotePlayer winner, int hand) {
    if (!_pHasPlayersToPlayWith()) return;
    if (_stateCurrent == eState::WAIT_CLICK && hand == _hand && hand != _handConfirmed) {
        // The hand is marked as confirmed before SetState, so a second message for it falls
        // through to the warning below.
        _handConfirmed = hand;
        _pendingConfirmations.erase(hand);
        Log::Info("{} Confirmed Match Winner: {}", DEBUG_LOG_PREFIX, winner);
        _playerMatched = winner;
        OnPairConfirmed(winner);
        SetState(eState::MATCH_FOUND);
        return;
    }
    // A hand this peer has not reached WAIT_CLICK on: kept for it, once, beside any others still to come.
    const bool ahead =
        hand > _hand || (hand == _hand && _stateCurrent < eState::WAIT_CLICK && _stateCurrent >= eState::START_ROUND);
    // On hand 2, a confirmation for hand 3 is kept; so is one for hand 2 while this peer is still
    // dealing. The comparison of states relies on the enum listing START_ROUND and DEAL before
    // WAIT_CLICK. If a hand already has an entry, emplace reports false, the first winner stays
    // and the repeat is logged.
    if (ahead && hand != _handConfirmed && _pendingConfirmations.emplace(hand, winner).second) return;
    Log::Warning("{} Dupe match msg: {}", DEBUG_LOG_PREFIX, winner);
}

void NetworkGame::ApplyPendingConfirmation() {
    if (_stateCurrent != eState::WAIT_CLICK) return;
    // Hands this peer has passed no longer need theirs.
    _pendingConfirmations.erase(_pendingConfirmations.begin(), _pendingConfirmations.lower_bound(_hand));
    // With _hand at 3 and entries for 2, 3 and 5, the erase above drops 2, this finds 3, and 5
    // stays for later.
    const auto next = _pendingConfirmations.find(_hand);
    if (next == _pendingConfirmations.end()) return;
    // Copied out first, because the erase invalidates the iterator.
    const eRemotePlayer winner = next->second;
    _pendingConfirmations.erase(next);
    // Goes through the normal path, so the checks and the move to MATCH_FOUND are the same as for
    // a message that arrives on time.
    OnConfirmMatch(winner, _hand);
}

bool NetworkGame::HasPairsToShow() const {
    return !_pendingConfirmations.empty();
}

bool NetworkGame::Rpc_CloseResolutionInfo(eRemotePlayer winner, int pLocalTick, int pRemoteTick) {
    return Rpc("Rpc_CloseResolutionInfo", Ints({static_cast<int>(winner), pLocalTick, pRemoteTick}));
}

void NetworkGame::OnCloseResolution(eRemotePlayer winner, int localTick, int remoteTick) {
    Log::Info("{} Close Resolution. Winner {}, p1tick {}, p2Tick {}", DEBUG_LOG_PREFIX, winner, localTick, remoteTick);
    // The log line is written even when there is no overlay to show the result.
    if (MultiplayerGame* overlay = MultiplayerGame::_pInstance())
        overlay->OnCloseResolution(winner, localTick, remoteTick);
}

bool NetworkGame::Rpc_ChaosAbilityGainedEvent(eRemotePlayer playerNumber, eChaosAbility abilityId) {
    return Rpc("Rpc_ChaosAbilityGainedEvent", Ints({static_cast<int>(playerNumber), static_cast<int>(abilityId)}));
}

void NetworkGame::OnChaosAbilityGained(eRemotePlayer player, eChaosAbility ability) {
    // Only the two-player form shows this banner, and only for the opponent's gain; the sender's
    // own message is filtered out here.
    if (_pGameMode() != eGameMode::MULTIPLAYER || IsLocalPlayer(player)) return;
    Log::Info("{} remote player GAINED chaos Ability: {}, {}", DEBUG_LOG_PREFIX, player, ability);
    ControllerNetwork* network = Network();
    NetworkPlayer* record = network ? network->GetNetPlayerInstance(static_cast<int>(player)) : nullptr;
    MultiplayerGame* overlay = MultiplayerGame::_pInstance();
    // Both the player's record and the overlay are needed, since the banner opens with the
    // player's name.
    if (record && overlay) overlay->OnRemotePlayerGainedChaos(record->_pPlayerName(), ability);
}
