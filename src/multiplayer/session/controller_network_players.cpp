// The registry of networked player records, their numbers, and the spawning of networked objects.
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "multiplayer/match/network_game.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/matchmaking/match_maker_bracket.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"

#include <algorithm>

// Every path here meets in one list of records kept in registration order: spawning fills a record
// in, registering numbers and lists it, and the lookups walk the list past references that have
// gone empty. Numbers are handed out, and the session closed or reopened, on the master client
// alone. The form of the match object depends on how many records are listed, so they have to be
// registered before the match is spawned. Spawn failures put the controller into the error status.
void ControllerNetwork::RegisterNewNetworkPlayerInstance(NetworkPlayer* netPlayer) {
    if (!netPlayer) return;
    netPlayer->Object().SetParent(&Object());
    if (IsMaster()) {
        const int number = GetAvailablePlayerNumber();
        if (number == -1) {
            // No number is free: the participant's device is asked to leave and is never announced.
            netPlayer->RemoveFromSession();
            return;
        }
        netPlayer->SetPlayerNumberAfterDelay(static_cast<eRemotePlayer>(number));
    }
    const std::int64_t id = netPlayer->_pPlayerObjectId();
    // An id that is already listed keeps its first entry and skips the capacity check, but the
    // joined event below is still raised for it.
    const bool known =
        std::any_of(_netPlayers.begin(), _netPlayers.end(), [&](const auto& entry) { return entry.first == id; });
    if (!known) {
        _netPlayers.emplace_back(id, netPlayer);
        const SessionInfo* session = _runner ? _runner->Session() : nullptr;
        // The newcomer is already in the list, so it counts: with maxPlayers 2, the second record
        // closes the session. AI records fill seats too. Outside IN_SESSION the count is 0, so
        // nothing closes then.
        if (IsMaster() && session && _pNumPlayersInSessionIncAi() >= session->maxPlayers) CloseSession();
    }
    _OnPlayerJoined().Raise(netPlayer);
}

void ControllerNetwork::UnRegisterNewNetworkPlayerInstance(NetworkPlayer* netPlayer) {
    if (!netPlayer) return;
    auto found = std::find_if(_netPlayers.begin(), _netPlayers.end(),
                              [&](const auto& entry) { return entry.second.Get() == netPlayer; });
    // A record that OnPlayerLeft has already taken out stops here, so its departure is not
    // announced again.
    if (found == _netPlayers.end()) return;
    _netPlayers.erase(found);
    _OnPlayerLeft().Raise(netPlayer);
}

// Gives the lowest number from 0 to 3 that no listed record holds: with 0 and 2 taken, 1 and 3
// remain and the answer is 1. A number is free again once its holder leaves the list. The result
// is -1 both when all four are taken and when this device is not the master.
int ControllerNetwork::GetAvailablePlayerNumber() const {
    if (!IsMaster()) return -1;
    Log::Info("{}Getting available Player Number", DEBUG_LOG_PREFIX);
    std::vector<int> candidates = {0, 1, 2, 3};
    Log::Info("{}number net players {}", DEBUG_LOG_PREFIX, _netPlayers.size());
    for (const auto& [id, record] : _netPlayers)
        if (NetworkPlayer* player = record.Get()) std::erase(candidates, static_cast<int>(player->_pPlayerNumber()));
    Log::Info("{}number available numbers players {}", DEBUG_LOG_PREFIX, candidates.size());
    if (candidates.empty()) return -1;
    Log::Info("{}chosen {}", DEBUG_LOG_PREFIX, static_cast<eRemotePlayer>(candidates.front()));
    return candidates.front();
}

// None can mean either that the id is unknown or that its record no longer exists.
NetworkPlayer* ControllerNetwork::GetNetPlayerInstanceById(std::int64_t playerId) const {
    for (const auto& [id, record] : _netPlayers)
        if (id == playerId) return record.Get();
    return nullptr;
}

NetworkPlayer* ControllerNetwork::GetNetPlayerInstance(int playerNumber) const {
    for (const auto& [id, record] : _netPlayers)
        if (NetworkPlayer* player = record.Get(); player && static_cast<int>(player->_pPlayerNumber()) == playerNumber)
            return player;
    return nullptr;
}

// Without a local record the answer is 0, which is also a real player number, so 0 alone does not
// prove that a local record is registered.
int ControllerNetwork::GetLocalPlayerNumber() const {
    for (const auto& [id, record] : _netPlayers)
        if (NetworkPlayer* player = record.Get(); player && player->_pIsLocalPlayer())
            return static_cast<int>(player->_pPlayerNumber());
    return 0;
}

// Set while the record is being spawned, not when it registers, so it can answer before the
// registry lists the record.
NetworkPlayer* ControllerNetwork::_pLocalNetworkPlayer() const {
    return _netPlayerLocal.Get();
}

// Each AI spawn overwrites this reference, so with several AI players it is the latest one.
NetworkPlayer* ControllerNetwork::_pLocalNetworkPlayerAi() const {
    return _netPlayerLocalAi.Get();
}

// With more than two players this is just the earliest registered record that is not local.
NetworkPlayer* ControllerNetwork::GetOpponent2P() const {
    for (const auto& [id, record] : _netPlayers)
        if (NetworkPlayer* player = record.Get(); player && !player->_pIsLocalPlayer()) return player;
    return nullptr;
}

std::string ControllerNetwork::GetHostPlayerName() const {
    for (const auto& [id, record] : _netPlayers)
        if (NetworkPlayer* player = record.Get(); player && player->IsSpawned() && player->_pIsHost())
            return player->_pPlayerName();
    return {};
}

// The flag only adds AI records that count as local; an AI record that is not local is returned
// either way. A registry with entries but no match gives an empty list, not none.
std::optional<std::vector<NetworkPlayer*>> ControllerNetwork::GetAllRemotePlayers(bool includingAi) const {
    if (_netPlayers.empty()) return std::nullopt;
    std::vector<NetworkPlayer*> players;
    for (const auto& [id, record] : _netPlayers) {
        NetworkPlayer* player = record.Get();
        if (!player) continue;
        if (!player->_pIsLocalPlayer() || (includingAi && player->IsSpawned() && player->_pIsAi()))
            players.push_back(player);
    }
    return players;
}

std::optional<std::vector<NetworkPlayer*>> ControllerNetwork::GetAllAiPlayers() const {
    if (_netPlayers.empty()) return std::nullopt;
    std::vector<NetworkPlayer*> players;
    for (const auto& [id, record] : _netPlayers)
        if (NetworkPlayer* player = record.Get(); player && player->IsSpawned() && player->_pIsAi())
            players.push_back(player);
    return players;
}

std::optional<std::vector<NetworkPlayer*>> ControllerNetwork::GetAllPlayers() const {
    if (_netPlayers.empty()) return std::nullopt;
    std::vector<NetworkPlayer*> players;
    for (const auto& [id, record] : _netPlayers)
        if (NetworkPlayer* player = record.Get()) players.push_back(player);
    return players;
}

NetworkPlayer* ControllerNetwork::GetRandomePlayer(int excluding) const {
    std::vector<NetworkPlayer*> choices;
    for (const auto& [id, record] : _netPlayers)
        if (NetworkPlayer* player = record.Get(); player && static_cast<int>(player->_pPlayerNumber()) != excluding)
            choices.push_back(player);
    if (choices.empty()) return nullptr;
    // The index must stay below the size, so this relies on Range leaving out its upper end: three
    // choices need 0, 1 or 2.
    return choices[static_cast<size_t>(Random::Range(0, static_cast<int>(choices.size())))];
}

int ControllerNetwork::_pNumPlayersInSession() const {
    if (_statusCurrent != eConnectionStatus::IN_SESSION || !_runner || !_runner->Session()) return 0;
    if (_runner->IsSinglePlayer()) return 1;
    return _runner->Session()->playerCount;
}

// Counts list entries, including any whose record has since gone, whereas the count without AI
// comes from the session itself.
int ControllerNetwork::_pNumPlayersInSessionIncAi() const {
    if (_statusCurrent != eConnectionStatus::IN_SESSION || !_runner || !_runner->Session()) return 0;
    return static_cast<int>(_netPlayers.size());
}

void ControllerNetwork::InstantiateGameController() {
    if (IsMaster() && !NetworkGame::_pExists()) SpawnNetworkGame(_runner.Get());
}

void ControllerNetwork::SpawnNetworkGame(SessionRunner* runner) {
    if (!runner || !runner->IsMasterClient()) return;
    Log::Info("{} Spawning Network Game instance On Master Client", DEBUG_LOG_PREFIX);
    const int humans = _pNumPlayersInSession(), everyone = _pNumPlayersInSessionIncAi();
    const std::string* chosen = nullptr;
    // This test must come before the plain test for two, which would also match. One human with
    // one AI gets the single-player form, two humans the two-player form, and one human with two
    // AIs the form for three or more. With fewer than two records nothing is chosen.
    if (humans == 1 && everyone == 2)
        chosen = &_networkGameSpTemplate;
    else if (everyone == 2)
        chosen = &_networkGameTemplate;
    else if (everyone >= 3)
        chosen = &_networkGame3PlusTemplate;
    // Too few players or an unregistered template ends quietly and leaves the status as it was;
    // only a failed spawn below counts as an error.
    if (!chosen || !Templates::Exists(*chosen)) return;
    NetworkBehaviour* spawned = runner->Spawn(
        *chosen,
        [this](NetworkBehaviour& behaviour) {
            auto* game = dynamic_cast<NetworkGame*>(&behaviour);
            if (!game) return;
            _netGame = game;
            // The ping is refreshed at the pace of the match object's network updates.
            game->_OnNetworkUpdate.Subscribe(*this, [this] { UpdatePlayerPingTime(); });
        },
        true);
    if (!spawned) {
        _errorType = eErrorType::TEMPLATE_INSTANTIATE_FAIL;
        SwitchToState(eConnectionStatus::IN_ERROR, "the match object could not be spawned: " + *chosen);
    }
}

// Fills in the identity inside the spawn callback, from the player's profile for a human or from
// the game data for an AI.
NetworkPlayer* ControllerNetwork::SpawnRecord(SessionRunner* runner, bool ai) {
    NetworkBehaviour* spawned = runner->Spawn(_networkPlayerTemplate, [this, ai](NetworkBehaviour& behaviour) {
        auto* record = dynamic_cast<NetworkPlayer*>(&behaviour);
        if (!record) return;
        if (ai) {
            // The name is drawn first because the avatar, frame, banner and chat style are looked
            // up by it.
            const std::string name = GameData::GetNextPlayerName();
            std::string avatar, frame, banner, chatStyle;
            GameData::GetCollectionItemsForName(name, avatar, frame, banner, chatStyle);
            record->_pPlayerName(name);
            record->_pPlayerAvatarId(avatar);
            record->_pPlayerFrameId(frame);
            record->_pPlayerBannerId(banner);
            record->_pPlayerChatStyleId(chatStyle);
        } else {
            _netPlayerLocal = record;
            record->_pPlayerName(ControllerPlayerProfile::_pPlayerName());
            record->_pPlayerAvatarId(ControllerPlayerProfile::_pPlayerAvatarID());
            record->_pPlayerFrameId(ControllerPlayerProfile::_pPlayerFrameID());
            record->_pPlayerBannerId(ControllerPlayerProfile::_pPlayerBannerID());
            record->_pPlayerChatStyleId(ControllerPlayerProfile::_pPlayerChatStyleID());
        }
        record->_pIsAi(ai);
        // An AI record takes the same bracket and image set as this device's own player.
        record->_pPlayerBracket(MatchMakerBracket::_pBracket());
        record->_pImageSetToUse(static_cast<int>(NetworkSessionProperties::_pImageSetTypeToUse()));
        if (ai) _netPlayerLocalAi = record;
    });
    if (!spawned) {
        _errorType = eErrorType::TEMPLATE_INSTANTIATE_FAIL;
        SwitchToState(eConnectionStatus::IN_ERROR, "a player record could not be spawned");
        return nullptr;
    }
    // A spawned object of another type gives none here without entering the error status.
    return dynamic_cast<NetworkPlayer*>(spawned);
}

NetworkPlayer* ControllerNetwork::SpawnLocalNetworkPlayer(SessionRunner* runner, PlayerRef) {
    if (!runner) return nullptr;
    Log::Info("{} Spawning Network Player instance for local player", DEBUG_LOG_PREFIX);
    return SpawnRecord(runner, false);
}

NetworkPlayer* ControllerNetwork::SpawnLocalNetworkPlayerFake(SessionRunner* runner) {
    if (!runner) runner = _runner.Get();
    if (!runner) return nullptr;
    Log::Info("{} Spawning Network Player instance for fake player", DEBUG_LOG_PREFIX);
    return SpawnRecord(runner, true);
}

// The value is cleared first, so it reads 0 whenever this device is not the master or is not
// connected. Otherwise it is the largest round trip among the local records with a positive player
// reference.
void ControllerNetwork::UpdatePlayerPingTime() {
    _pingCurrent = 0;
    if (!IsMaster() || !_runner || !_runner->IsConnected()) return;
    for (const auto& [id, record] : _netPlayers) {
        NetworkPlayer* player = record.Get();
        if (!player || !player->_pIsLocalPlayer() || player->_pPlayerRef() <= 0) continue;
        _pingCurrent = std::max(_pingCurrent, static_cast<float>(_runner->GetPlayerRtt(player->_pPlayerRef())));
    }
}

// --- The player callbacks, which the registry answers ---

void ControllerNetwork::OnPlayerJoined(PlayerRef player) {
    Log::Info("{} Player {} Joined!", DEBUG_LOG_PREFIX, player);
    // Each device spawns a record for its own player only; the arrival of anyone else creates
    // nothing here.
    if (!_runner || player != _runner->LocalPlayer()) return;
    Log::Info("{} This player is the local one", DEBUG_LOG_PREFIX);
    SpawnLocalNetworkPlayer(_runner.Get(), player);
    if (const SessionInfo* session = _runner->Session())
        NetworkSessionProperties::OnJoinedSession(session, session->region);
}

void ControllerNetwork::OnPlayerLeft(PlayerRef player) {
    Log::Info("{} {} disconnected.", DEBUG_LOG_PREFIX, player);
    if (_runner && player == _runner->LocalPlayer()) NetworkSessionProperties::OnLeftSession(false);
    for (auto entry = _netPlayers.begin(); entry != _netPlayers.end(); ++entry) {
        NetworkPlayer* record = entry->second.Get();
        if (!record || !record->IsSpawned() || record->_pIsAi() || record->_pRealPlayerId() != player) continue;
        // Raised while the record is still listed, so subscribers can look it up; unregistering
        // raises the same event after removal.
        _OnPlayerLeft().Raise(record);
        if (_runner && player == _runner->LocalPlayer() && record->HasStateAuthority()) _runner->Despawn(*record);
        // Removal goes by record and not by the loop's iterator, because the event or the despawn
        // may already have changed the list. The iterator cannot be used afterwards, hence the
        // break.
        std::erase_if(_netPlayers, [&](const auto& e) { return e.second.Get() == record; });
        break;
    }
    const SessionInfo* session = _runner ? _runner->Session() : nullptr;
    NetworkGame* game = NetworkGame::_pInstance();
    // A seat is offered again only before play begins: one player left of two reopens the session
    // if there is no match object or it has not started, but a departure during a running match
    // leaves it as it is.
    if (IsMaster() && session && session->playerCount < session->maxPlayers && (!game || !game->_pGameStarted()))
        OpenSession();
}
