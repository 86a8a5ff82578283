#pragma once
// The one component through which the game talks to the realtime session layer. It lives on the online scene's
// network object beside the session runner, keeps the connection status that every online screen and matchmaker
// polls, performs the session operations the game needs, answers the runner's callbacks, keeps the registry of
// networked player records with their numbers, and spawns the networked objects.
//
//     if (ControllerNetwork* network = ControllerNetwork::_pInstance(); network && network->JoinLobby(""))
//         ... // ENTERING_LOBBY until the lobby answers, then IN_LOBBY or IN_ERROR
//     ControllerNetwork::_OnPlayerJoined().Subscribe(*this, [this](NetworkPlayer* p) { ... });
//
// Requests made in the wrong status are ignored. Every static property answers a neutral value (false, 0, -1,
// none) while no controller exists, which is all the offline game ever sees.
#include "content/config/remote_player.h"
#include "platform/base/enum.h"
#include "platform/base/event.h"
#include "platform/scene/async_operation.h"
#include "platform/scene/component.h"
#include "platform/session/session_runner.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class NetworkGame;
class NetworkPlayer;

class ControllerNetwork : public Component, public SessionRunner::Callbacks {
public:
    static constexpr std::string_view DEBUG_LOG_PREFIX = "ControllerNetwork - ";
    static constexpr int DATA_VERSION = 1;
    // The templates every peer registers alike.
    static constexpr const char* kNetworkPlayerTemplate = "NetworkPlayer";
    static constexpr const char* kNetworkGameTemplate = "NetworkGame";
    static constexpr const char* kNetworkGameSpTemplate = "NetworkGameSp";
    static constexpr const char* kNetworkGame3PlusTemplate = "NetworkGame3Plus";

    QUIBBO_NESTED_ENUM(eConnectionStatus, int, IN_ERROR = 0, DISCONNECTED = 1, ENTERING_LOBBY = 2, IN_LOBBY = 3,
                       CREATING_SESSION = 4, JOINING_SESSION = 5, IN_SESSION = 6)
    QUIBBO_NESTED_ENUM(eErrorType, int, ROOM_CLOSED = 0, ROOM_FULL = 1, TEMPLATE_INSTANTIATE_FAIL = 2, UNKNOWN = 3,
                       NONE = 4)

    // --- Statics: neutral without a controller ---
    static ControllerNetwork* _pInstance();
    static bool _pExists() { return _pInstance() != nullptr; }
    static bool _pIsMaster();
    static int _pLocalPlayerNumber();
    static SessionRunner* _pRunner();
    static int _pTick();
    static bool _pAutoMatchmake();
    static void _pAutoMatchmake(bool value);
    static bool _pIsPlayingOnlineAnonymous() { return _pAutoMatchmake(); }
    static bool _pIsPlayingOnlineWithFriends() { return !_pAutoMatchmake(); }
    static bool _pSinglePlayer();
    static float _pPingCurrent();
    static int _pCoinRewardMultiplier();
    static void _pCoinRewardMultiplier(int value);
    // A developer switch: matchmaking sessions are private and developer-only, and only those are joined.
    static bool& _devOnlyRooms();
    // Several devices in one process (tests of many peers): a second controller leaves the first alone, and each
    // answers for its own runner; the statics answer for the last one made.
    static bool& _allowSeveral();

    // Raised with each list the runner reports, and with none when the list is cleared.
    static Event<const std::vector<SessionInfo>*>& _OnSessionListUpdated();
    static Event<NetworkPlayer*>& _OnPlayerJoined();
    static Event<NetworkPlayer*>& _OnPlayerLeft();
    static Event<const std::string&, const std::string&>& _OnJoinedSession();

    // --- The controller ---
    eConnectionStatus _pStatus() const { return _statusCurrent; }
    eErrorType _pErrorType() const { return _errorType; }
    bool _pIsRunning() const;
    bool _pIsShutdown() const;
    bool _pIsBusyOrWaiting() const;
    bool _pIsDisconnectedOrInError() const;
    const std::vector<SessionInfo>* _pSessionList() const { return _sessionList ? &*_sessionList : nullptr; }
    int _pNumSessions() const { return _sessionList ? static_cast<int>(_sessionList->size()) : 0; }

    bool JoinLobby(const std::string& region);
    void CreateNewSessionMpFromLocalProperties(bool privateRoom);
    void CreateNewSessionSpFromLocalProperties();
    void JoinExistingSession(const SessionInfo* info);
    void JoinOrCreateSessionByNameAndRegion(const std::string& sessionName, const std::string& region);
    std::shared_ptr<AsyncOperation> Shutdown(bool andDestroy, ShutdownReason reason = ShutdownReason::Ok);
    void CloseSession();
    void OpenSession();
    void HideSession(bool hide);
    void OnGameStarted() {}
    const SessionInfo* GetSessionInfoByIndex(int index) const;
    std::string GetSessionInfoString() const;
    std::string GetDynamicInfoString() const;

    // --- The player registry and spawning ---
    void RegisterNewNetworkPlayerInstance(NetworkPlayer* netPlayer);
    void UnRegisterNewNetworkPlayerInstance(NetworkPlayer* netPlayer);
    int GetAvailablePlayerNumber() const;
    NetworkPlayer* GetNetPlayerInstanceById(std::int64_t playerId) const;
    NetworkPlayer* GetNetPlayerInstance(int playerNumber) const;
    int GetLocalPlayerNumber() const;
    NetworkPlayer* _pLocalNetworkPlayer() const;
    NetworkPlayer* _pLocalNetworkPlayerAi() const;
    NetworkPlayer* GetOpponent2P() const;
    NetworkPlayer* _pRemoteNetworkPlayer() const { return GetOpponent2P(); }
    std::string GetHostPlayerName() const;
    // None, rather than an empty list, while the registry is empty.
    std::optional<std::vector<NetworkPlayer*>> GetAllRemotePlayers(bool includingAi) const;
    std::optional<std::vector<NetworkPlayer*>> GetAllAiPlayers() const;
    std::optional<std::vector<NetworkPlayer*>> GetAllPlayers() const;
    NetworkPlayer* GetRandomePlayer(int excluding) const;
    const std::vector<std::pair<std::int64_t, Ref<NetworkPlayer>>>& _pNetPlayers() const { return _netPlayers; }
    int _pNumPlayersInSession() const;
    int _pNumPlayersInSessionIncAi() const;
    void InstantiateGameController();
    void SpawnNetworkGame(SessionRunner* runner);
    NetworkPlayer* SpawnLocalNetworkPlayer(SessionRunner* runner, PlayerRef player);
    NetworkPlayer* SpawnLocalNetworkPlayerFake(SessionRunner* runner = nullptr);
    void UpdatePlayerPingTime();

    // The online scene's network object: the runner and this controller.
    static SceneObject& BuildNetworkObject();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // The runner's callbacks.
    void OnConnectedToServer() override;
    void OnDisconnectedFromServer() override;
    void OnConnectFailed(const std::string& reason) override;
    void OnPlayerJoined(PlayerRef player) override;
    void OnPlayerLeft(PlayerRef player) override;
    void OnSessionListUpdated(const std::vector<SessionInfo>& sessions) override;
    void OnShutdown(ShutdownReason reason) override;
    void OnHostMigration() override;

private:
    bool IsMaster() const { return _runner && _runner->IsMasterClient(); }
    void SwitchToState(eConnectionStatus newState, const std::string& reason = {});
    void EnterLobby();
    void EnterLobbyInRegion(const std::string& region);
    void CreateSession(StartGameArgs args);
    std::shared_ptr<AsyncOperation> CreateSessionWithTask(StartGameArgs args);
    void JoinSession(StartGameArgs args);
    NetworkPlayer* SpawnRecord(SessionRunner* runner, bool ai);

    // The templates of what this controller spawns: the player records and the three forms of the match.
    std::string _networkPlayerTemplate = kNetworkPlayerTemplate;
    std::string _networkGameTemplate = kNetworkGameTemplate;
    std::string _networkGameSpTemplate = kNetworkGameSpTemplate;
    std::string _networkGame3PlusTemplate = kNetworkGame3PlusTemplate;
    bool _pendingDestroy = false;
    float _pingCurrent = 0;
    Ref<NetworkPlayer> _netPlayerLocal;
    Ref<NetworkPlayer> _netPlayerLocalAi;
    Ref<NetworkGame> _netGame;
    Ref<SessionRunner> _runner;
    eErrorType _errorType = eErrorType::ROOM_CLOSED;
    eConnectionStatus _statusCurrent = eConnectionStatus::DISCONNECTED;
    std::optional<std::vector<SessionInfo>> _sessionList;
    // In the order the records registered.
    std::vector<std::pair<std::int64_t, Ref<NetworkPlayer>>> _netPlayers;
};
