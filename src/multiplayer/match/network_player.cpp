/*
 * Holds one player's networked record and keeps its plain fields and networked words in step. The
 * device with state authority writes the words, while the others read them and ask for changes by
 * remote call. Spawned registers those calls and enters the record with the session's controller,
 * and Despawned takes it out again. In between, the network tick copies the flags outward on the
 * owner's device and inward elsewhere.
 */
#include "multiplayer/match/network_player.h"

#include "content/config/card_set_types.h"
#include "multiplayer/session/controller_network.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/session/session_runner.h"

namespace {

// The controller of the runner the record belongs to: the device's one, found without the global instance so that
// a record never reaches another session's controller.
ControllerNetwork* ControllerOf(const NetworkBehaviour& record) {
    SessionRunner* runner = record.Runner();
    return runner ? runner->GetComponent<ControllerNetwork>() : nullptr;
}

bool IsPlayerNumber(int number) {
    return number >= static_cast<int>(eRemotePlayer::PLAYER_1) && number < static_cast<int>(eRemotePlayer::NUM_PLAYERS);
}

}  // namespace

eRemotePlayer NetworkPlayer::_pPlayerNumber() const {
    SessionRunner* runner = Runner();
    // The master hands the numbers out, so its own field is right before the owner has written the
    // word. Other devices trust the word, and only if it is in range.
    if (!IsSpawned() || (runner && runner->IsMasterClient())) return _playerNumber;
    const int number = _pPlayerNumberInt();
    return IsPlayerNumber(number) ? static_cast<eRemotePlayer>(number) : eRemotePlayer::UNKNOWN;
}

void NetworkPlayer::_pPlayerNumber(eRemotePlayer number) {
    _playerNumber = number;
    // The plain field changes on any device, the word only where this device has authority over
    // the record.
    if (IsSpawned() && HasStateAuthority()) SetWord(W_PLAYER_NUMBER, static_cast<int>(number));
}

int NetworkPlayer::_pImageSetToUse() const {
    const int imageSet = Word(W_IMAGE_SET);
    // The word may come from another device, so a value outside the enum falls back to CLASSIC and
    // is never used as an index.
    return imageSet >= 0 && imageSet < static_cast<int>(eImageSet::MAX) ? imageSet
                                                                        : static_cast<int>(eImageSet::CLASSIC);
}

bool NetworkPlayer::_pIsLocalPlayer() const {
    if (!IsSpawned()) return true;
    return HasStateAuthority() && !_pIsAi();
}

bool NetworkPlayer::_pIsLocalAi() const {
    // An unspawned record answers true here and in _pIsLocalPlayer alike; only after the spawn do
    // the two exclude each other.
    if (!IsSpawned()) return true;
    return HasStateAuthority() && _pIsAi();
}

bool NetworkPlayer::_pIsLocal() const {
    return !IsSpawned() || HasStateAuthority();
}

bool NetworkPlayer::_pIsFrozenOut() const {
    const int expires = _pTimerFrozenOut();
    SessionRunner* runner = Runner();
    // The word holds the tick at which the freeze ends, and 0 means none. With 120 the player is
    // still frozen at tick 119 and free at 120.
    return expires > 0 && runner && runner->Tick() < expires;
}

PlayerRef NetworkPlayer::_pPlayerRef() const {
    return _pHasRunner() ? StateAuthority() : 0;
}

bool NetworkPlayer::_pHasRunner() const {
    SessionRunner* runner = Runner();
    return IsSpawned() && runner && runner->IsRunning();
}

void NetworkPlayer::SetFlag(int flag, bool set) {
    // Changes only the local mask. On a device without authority the next network tick overwrites
    // it with the owner's flags.
    _flags = set ? (_flags | flag) : (_flags & ~flag);
}

void NetworkPlayer::OnGameEnd() {
    if (_pIsLocal()) _flags = 0;
}

void NetworkPlayer::Spawned() {
    RegisterRpc("Rpc_InputTestPressed", RpcSources::StateAuthority, RpcTargets::All,
                [this](const JsonNode& args, PlayerRef) {
                    JsonPtr pressed = args.Count() == 1 ? args.At(0) : nullptr;
                    if (pressed && pressed->IsBoolean()) _inputTestFromMsg = pressed->Bool();
                });
    RegisterRpc("Rpc_SetPlayerNumber", RpcSources::All, RpcTargets::StateAuthority,
                [this](const JsonNode& args, PlayerRef sender) {
                    // Only the master hands numbers out, and only one of the four.
                    JsonPtr number = args.Count() == 1 ? args.At(0) : nullptr;
                    SessionRunner* runner = Runner();
                    if (!number || !number->IsInt() || !IsPlayerNumber(number->Int())) return;
                    // Any client can send this call, so the sender is checked here: the master, or
                    // this device itself.
                    if (!runner || (sender != runner->MasterPlayer() && sender != runner->LocalPlayer())) return;
                    const auto player = static_cast<eRemotePlayer>(number->Int());
                    Log::Info("{}setting player number: {}", DEBUG_LOG_PREFIX, player);
                    _pPlayerNumber(player);
                });
    RegisterRpc("Rpc_RemovePlayerFromSession", RpcSources::Proxies, RpcTargets::StateAuthority,
                [this](const JsonNode&, PlayerRef sender) {
                    SessionRunner* runner = Runner();
                    if (!runner || sender != runner->MasterPlayer()) return;
                    // Leaving through the controller lets it close its own side too; the bare
                    // runner is shut down only when there is none.
                    if (ControllerNetwork* network = ControllerOf(*this))
                        network->Shutdown(false, ShutdownReason::GameIsFull);
                    else
                        runner->Shutdown(ShutdownReason::GameIsFull);
                });
    RegisterTapCalls();
    RegisterChatCalls();
    if (ControllerNetwork* network = ControllerOf(*this)) network->RegisterNewNetworkPlayerInstance(this);
    Object().SetName(fmt::format("NetworkPlayer-{}-{}", _pPlayerName(), StateAuthority()));
    _flags = 0;
    _aiChaosIndexHeld = -1;
    // A computer player's record is left out, because its authority is the device that runs it and
    // not a player of its own.
    if (HasStateAuthority() && !_pIsAi()) {
        SetWord(W_DATA_VERSION, DATA_VERSION);
        SetWord(W_REAL_PLAYER_ID, StateAuthority());
    }
}

void NetworkPlayer::Despawned() {
    if (ControllerNetwork* network = ControllerOf(*this)) network->UnRegisterNewNetworkPlayerInstance(this);
    _flags = 0;
}

void NetworkPlayer::FixedUpdateNetwork() {
    // The owner's mask is the source and everyone else's is a copy, so the direction depends on
    // authority.
    if (HasStateAuthority())
        SetWord(W_FLAGS, _flags);
    else
        _flags = _pNetworkedFlags();
    if (!HasStateAuthority() || _pIsAi()) return;
    UpdateBottomCardWord();
    const bool master = Runner() && Runner()->IsMasterClient();
    // Checked each tick because the master role can pass to another client, but written only on a
    // change.
    if (_pIsHost() != master) SetWord(W_IS_HOST, master ? 1 : 0);
}

void NetworkPlayer::OnNetworkChanged(const std::vector<int>& words) {
    for (int word : words)
        if (word == W_PLAYER_NUMBER) OnNetworkPlayerNumberChanged();
}

void NetworkPlayer::OnNetworkPlayerNumberChanged() {
    const int number = _pPlayerNumberInt();
    // A number out of range leaves the last good one in place.
    if (IsPlayerNumber(number)) _playerNumber = static_cast<eRemotePlayer>(number);
}

void NetworkPlayer::SetPlayerNumberAfterDelay(eRemotePlayer number) {
    _pPlayerNumber(number);
    SessionRunner* runner = Runner();
    // No message is needed for a computer player, in a single player session or on the owner's own
    // device, where the call above has already written the word.
    if ((IsSpawned() && _pIsAi()) || !runner || runner->IsSinglePlayer() || HasStateAuthority()) return;
    // The owner hears a second later, by which time its record has surely arrived everywhere.
    Invoke(
        [this, number] {
            // The record may have despawned during the second's wait.
            if (IsSpawned())
                Rpc("Rpc_SetPlayerNumber", [&] {
                    JsonPtr args = JsonNode::MakeArray();
                    args->Add(JsonNode::Make(static_cast<int>(number)));
                    return args;
                }());
        },
        1.0);
}

void NetworkPlayer::RemoveFromSession() {
    // The owner is asked to leave by its own device, which obeys only if the sender is the master;
    // on the owner's device this does nothing.
    if (IsSpawned() && !HasStateAuthority()) Rpc("Rpc_RemovePlayerFromSession");
}
