/*
 * Drives one network connection through its statuses, from disconnected through lobby and session
 * and back. Requests check the current status, switch to a waiting one and hand the work to the
 * SessionRunner on the same object; its answers and callbacks then switch to the final status.
 * SwitchToState is where the status changes, and it also does the clean-up for leaving the old
 * status and entering the new one. What a match needs to know travels through static state here
 * and in NetworkSessionProperties, which can be written before any controller exists and is read
 * when a session is created.
 */
#include "multiplayer/session/controller_network.h"

#include "multiplayer/match/network_game_one_player.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/party/network_game_three_plus.h"
#include "multiplayer/screens/screen_mp_lobby.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/scene/templates.h"

namespace {

// Kept apart from the controller because it has to outlive it: a screen can set the reward
// multiplier or subscribe to an event while no network object exists.
struct Statics {
    Ref<ControllerNetwork> instance;
    bool _autoMatchMake = false;
    bool _singlePlayer = false;
    bool devOnlyRooms = false;
    int coinRewardMultiplier = 1;
    // Raised with null when the list is dropped, so listeners must take null to mean "no list" and
    // let go of the records they hold.
    Event<const std::vector<SessionInfo>*> onSessionListUpdated;
    Event<NetworkPlayer*> onPlayerJoined;
    Event<NetworkPlayer*> onPlayerLeft;
    Event<const std::string&, const std::string&> onJoinedSession;
};

// Built on first use, so the state is ready whichever piece of code asks for it first.
Statics& State() {
    static Statics statics;
    return statics;
}

}  // namespace

ControllerNetwork* ControllerNetwork::_pInstance() {
    return State().instance.Get();
}

// False without a controller or a runner, so callers need no test of their own before asking.
bool ControllerNetwork::_pIsMaster() {
    ControllerNetwork* network = _pInstance();
    SessionRunner* runner = network ? network->_runner.Get() : nullptr;
    return runner && runner->IsMasterClient();
}

// -1 stands for "no controller"; otherwise the instance answers.
int ControllerNetwork::_pLocalPlayerNumber() {
    ControllerNetwork* network = _pInstance();
    return network ? network->GetLocalPlayerNumber() : -1;
}

SessionRunner* ControllerNetwork::_pRunner() {
    ControllerNetwork* network = _pInstance();
    return network ? network->_runner.Get() : nullptr;
}

// Gives 0 before the runner runs and after it stops, so 0 does not prove that a session is at its
// first tick.
int ControllerNetwork::_pTick() {
    SessionRunner* runner = _pRunner();
    return runner && runner->IsRunning() ? runner->Tick() : 0;
}

bool ControllerNetwork::_pAutoMatchmake() {
    return State()._autoMatchMake;
}
void ControllerNetwork::_pAutoMatchmake(bool value) {
    State()._autoMatchMake = value;
}
// Has no setter beside it: the methods that create or join a session set it, true for the
// single-player one and false for the rest.
bool ControllerNetwork::_pSinglePlayer() {
    return State()._singlePlayer;
}
float ControllerNetwork::_pPingCurrent() {
    ControllerNetwork* network = _pInstance();
    return network ? network->_pingCurrent : 0.0f;
}
int ControllerNetwork::_pCoinRewardMultiplier() {
    return State().coinRewardMultiplier;
}
void ControllerNetwork::_pCoinRewardMultiplier(int value) {
    State().coinRewardMultiplier = value;
}
bool& ControllerNetwork::_devOnlyRooms() {
    return State().devOnlyRooms;
}

// While true, a new controller leaves the earlier one alive. The newest still becomes the instance
// the static calls use.
bool& ControllerNetwork::_allowSeveral() {
    static bool several = false;
    return several;
}
Event<const std::vector<SessionInfo>*>& ControllerNetwork::_OnSessionListUpdated() {
    return State().onSessionListUpdated;
}
Event<NetworkPlayer*>& ControllerNetwork::_OnPlayerJoined() {
    return State().onPlayerJoined;
}
Event<NetworkPlayer*>& ControllerNetwork::_OnPlayerLeft() {
    return State().onPlayerLeft;
}
Event<const std::string&, const std::string&>& ControllerNetwork::_OnJoinedSession() {
    return State().onJoinedSession;
}

// Can be called again for a later connection: templates that already exist are not registered a
// second time, while the object itself is new each time.
SceneObject& ControllerNetwork::BuildNetworkObject() {
    // Every peer builds the networked objects from the same templates.
    if (!Templates::Exists(kNetworkPlayerTemplate))
        Templates::Register(kNetworkPlayerTemplate, [](SceneObject& root) { root.AddComponent<NetworkPlayer>(); });
    if (!Templates::Exists(kNetworkGameTemplate))
        Templates::Register(kNetworkGameTemplate, [](SceneObject& root) { root.AddComponent<NetworkGameTwoPlayer>(); });
    if (!Templates::Exists(kNetworkGame3PlusTemplate))
        Templates::Register(kNetworkGame3PlusTemplate,
                            [](SceneObject& root) { root.AddComponent<NetworkGameThreePlus>(); });
    if (!Templates::Exists(kNetworkGameSpTemplate))
        Templates::Register(kNetworkGameSpTemplate,
                            [](SceneObject& root) { root.AddComponent<NetworkGameOnePlayer>(); });
    SceneObject& object = SceneObject::Create("Network");
    // The object stays inactive while it is put together, and the runner is added first, because
    // OnCreate looks for the runner on the same object and registers for its callbacks.
    object.SetActive(false);
    object.AddComponent<SessionRunner>();
    object.AddComponent<ControllerNetwork>();
    object.SetActive(true);
    return object;
}

bool ControllerNetwork::_pIsRunning() const {
    return _runner && _runner->IsRunning();
}
bool ControllerNetwork::_pIsShutdown() const {
    return _runner && _runner->IsShutdown();
}
// These three statuses wait for an answer from the runner. A new single-player session is refused
// during them, so that two requests do not overlap.
bool ControllerNetwork::_pIsBusyOrWaiting() const {
    return _statusCurrent == eConnectionStatus::ENTERING_LOBBY ||
           _statusCurrent == eConnectionStatus::CREATING_SESSION ||
           _statusCurrent == eConnectionStatus::JOINING_SESSION;
}
bool ControllerNetwork::_pIsDisconnectedOrInError() const {
    return _statusCurrent == eConnectionStatus::IN_ERROR || _statusCurrent == eConnectionStatus::DISCONNECTED;
}

// The newcomer wins: an earlier controller is destroyed, unless several are allowed, and this one
// takes its place.
void ControllerNetwork::OnCreate() {
    if (ControllerNetwork* other = _pInstance(); other && other != this && !_allowSeveral()) {
        Log::Warning("{} DUPLICATE network controller, this is bad.", DEBUG_LOG_PREFIX);
        other->Object().Destroy();
    }
    // Set after the old controller is told to go. Whether its OnDestroy runs before or after this
    // line, the instance ends up as this one, since OnDestroy clears the instance only if it is
    // its own.
    State().instance = this;
    _pendingDestroy = false;
    _runner = GetComponent<SessionRunner>();
    if (_runner) _runner->AddCallbacks(*this);
}

void ControllerNetwork::OnUpdate() {
    // Checked on each update, so the network object goes away soon after the "Offline" scene
    // becomes active, even if it was kept across scenes.
    if (Scenes::Active().Name() == "Offline") Object().Destroy();
}

void ControllerNetwork::OnDestroy() {
    // Pairs with AddCallbacks in OnCreate; without it the runner could call a controller that is
    // gone.
    if (_runner) _runner->RemoveCallbacks(*this);
    if (_pInstance() == this) State().instance.Reset();
}

// Works in three steps: clean up after the old status, store the new one, then act on it. `reason`
// is used only for the log on entering the error status.
void ControllerNetwork::SwitchToState(eConnectionStatus newState, const std::string& reason) {
    if (_statusCurrent == eConnectionStatus::IN_SESSION) _pingCurrent = 0;
    // Leaving the lobby makes its list stale. The list is dropped before listeners are told, and
    // they still see IN_LOBBY as the status while they handle the null.
    if (_statusCurrent == eConnectionStatus::IN_LOBBY) {
        _sessionList.reset();
        _OnSessionListUpdated().Raise(nullptr);
    }
    Log::Info("{} changing status to {}", DEBUG_LOG_PREFIX, newState);
    _statusCurrent = newState;
    switch (newState) {
        case eConnectionStatus::IN_ERROR:
            Log::Warning("{} entering error state.", DEBUG_LOG_PREFIX);
            Log::Warning("{}{}", DEBUG_LOG_PREFIX, reason);
            break;
        // The players and the reward multiplier belong to the match that has ended. Resetting the
        // multiplier keeps a video's bonus from carrying over to the next match.
        case eConnectionStatus::DISCONNECTED:
            _netPlayers.clear();
            State().coinRewardMultiplier = 1;
            // Completes a Shutdown that asked for destruction, which had to wait until the runner
            // reported its end.
            if (_pendingDestroy) Object().Destroy();
            break;
        case eConnectionStatus::ENTERING_LOBBY:
            _sessionList.reset();
            // The error type is cleared when a new attempt begins and not when one fails, so
            // screens can still read the cause in the error and disconnected statuses.
            _errorType = eErrorType::NONE;
            _OnSessionListUpdated().Raise(nullptr);
            break;
        case eConnectionStatus::IN_LOBBY: break;
        case eConnectionStatus::CREATING_SESSION:
        case eConnectionStatus::JOINING_SESSION: _errorType = eErrorType::NONE; break;
        case eConnectionStatus::IN_SESSION:
            _errorType = eErrorType::NONE;
            // The name and region are taken from the runner's session and not from the request, so
            // the properties hold the room that was really entered. Without a session nothing is
            // stored or raised.
            if (const SessionInfo* session = _runner ? _runner->Session() : nullptr) {
                NetworkSessionProperties::_pSessionId(session->name);
                NetworkSessionProperties::_pRegion(session->region);
                _OnJoinedSession().Raise(session->name, session->region);
            }
            break;
    }
}

// Starts only from the disconnected or error status. True means that the attempt began, not that
// the lobby was entered; the outcome shows in the status.
bool ControllerNetwork::JoinLobby(const std::string& region) {
    if (!_pIsDisconnectedOrInError()) return false;
    Log::Info("{} request to join a lobby", DEBUG_LOG_PREFIX);
    SwitchToState(eConnectionStatus::ENTERING_LOBBY);
    if (region.empty())
        EnterLobby();
    else
        EnterLobbyInRegion(region);
    return true;
}

void ControllerNetwork::EnterLobby() {
    EnterLobbyInRegion({});
}

void ControllerNetwork::EnterLobbyInRegion(const std::string& region) {
    if (!_runner) return SwitchToState(eConnectionStatus::IN_ERROR, "no session runner");
    // The answer may come after the controller was destroyed, so the callback holds a Ref and
    // gives up if it is empty.
    Ref<ControllerNetwork> self = this;
    _runner->JoinSessionLobby(region, [self, region](const SessionResult& result) {
        ControllerNetwork* network = self.Get();
        if (!network) return;
        if (result.ok) {
            // The lobby's name and region are stored before the switch, so whoever sees IN_LOBBY
            // also finds them filled in.
            if (const LobbyInfo* lobby = network->_runner->Lobby()) {
                NetworkSessionProperties::_lobbyId() = lobby->name;
                NetworkSessionProperties::_pRegion(lobby->region);
            }
            return network->SwitchToState(eConnectionStatus::IN_LOBBY);
        }
        // Only a request for a named region can be marked as ROOM_FULL. The mark is set before the
        // switch, and entering the error status leaves it in place.
        if (!region.empty() && result.errorMessage.find("32765") != std::string::npos)
            network->_errorType = eErrorType::ROOM_FULL;
        network->SwitchToState(eConnectionStatus::IN_ERROR, result.errorMessage);
    });
}

// The returned operation completes on every outcome: success, failure, no runner, or a controller
// destroyed in the meantime. It says only that the start is over, so a caller who needs the result
// must look at the status.
std::shared_ptr<AsyncOperation> ControllerNetwork::CreateSessionWithTask(StartGameArgs args) {
    auto task = std::make_shared<AsyncOperation>();
    if (!_runner) {
        SwitchToState(eConnectionStatus::IN_ERROR, "no session runner");
        task->Complete();
        return task;
    }
    Ref<ControllerNetwork> self = this;
    _runner->StartGame(std::move(args), [self, task](const SessionResult& result) {
        // One answer ends the reconnect attempt, good or bad, and this holds even if the
        // controller no longer exists.
        NetworkSessionProperties::_pAttemptReconnect(false);
        if (ControllerNetwork* network = self.Get()) {
            if (result.ok)
                network->SwitchToState(eConnectionStatus::IN_SESSION);
            else
                network->SwitchToState(eConnectionStatus::IN_ERROR, result.errorMessage);
        }
        // Completed after the status switch, so those who wait on it already see IN_SESSION or
        // IN_ERROR.
        task->Complete();
    });
    return task;
}

void ControllerNetwork::CreateSession(StartGameArgs args) {
    CreateSessionWithTask(std::move(args));
}

// Takes the same path as CreateSession. Whether a room is made or entered is decided by `how` in
// the arguments.
void ControllerNetwork::JoinSession(StartGameArgs args) {
    CreateSessionWithTask(std::move(args));
}

// Works only from the lobby and is silently ignored otherwise, so callers have to wait for
// IN_LOBBY first.
void ControllerNetwork::CreateNewSessionMpFromLocalProperties(bool privateRoom) {
    if (_statusCurrent != eConnectionStatus::IN_LOBBY) return;
    Log::Info("{} request to create a new Session", DEBUG_LOG_PREFIX);
    State()._singlePlayer = false;
    SwitchToState(eConnectionStatus::CREATING_SESSION);
    // Developer rooms are always private. This flag also picks the number of seats below: a
    // private room takes the set maximum, a public one stake + 1, so stake 2 asks for 3. It must
    // be set before the arguments are put together.
    NetworkSessionProperties::_pPrivateRoom(privateRoom || _devOnlyRooms());
    NetworkSessionProperties::_pDevOnlyRoom(_devOnlyRooms());
    // The name is the player's and the clock's millisecond; a replay opens its room while the last one may still
    // stand, and a name it shared with that one would be refused.
    std::string name = NetworkSessionProperties::GenerateRandomSessionName();
    if (name == NetworkSessionProperties::_pSessionId()) name += "1";
    NetworkSessionProperties::_pSessionId(name);
    // A new room is made, never entered: a stranger's of the same name refuses the start.
    CreateSession({.gameMode = SessionGameMode::Shared,
                   .how = SessionStartHow::CreateOnly,
                   .sessionName = NetworkSessionProperties::_pSessionId(),
                   .playerCount = NetworkSessionProperties::_pPrivateRoom()
                                      ? NetworkSessionProperties::_pNumPlayersMax()
                                      : NetworkSessionProperties::_pStake() + 1,
                   .properties = NetworkSessionProperties::GetSessionPropertyDict()});
}

// Needs no lobby: any status will do except the three that wait for an answer.
void ControllerNetwork::CreateNewSessionSpFromLocalProperties() {
    if (_pIsBusyOrWaiting()) return;
    Log::Info("{} request to create a new Session", DEBUG_LOG_PREFIX);
    State()._singlePlayer = true;
    SwitchToState(eConnectionStatus::CREATING_SESSION);
    // Set before the property dictionary is built for the start, like the session's name after it.
    NetworkSessionProperties::_pPrivateRoom(true);
    NetworkSessionProperties::_pSessionId(NetworkSessionProperties::GenerateRandomSessionName());
    std::shared_ptr<AsyncOperation> started =
        CreateSessionWithTask({.gameMode = SessionGameMode::Single,
                               .sessionName = NetworkSessionProperties::_pSessionId(),
                               .playerCount = NetworkSessionProperties::_pNumPlayersMax(),
                               .properties = NetworkSessionProperties::GetSessionPropertyDict()});
    // The computer player comes once the start is through, whatever its result.
    started->WhenDone(*this, [this] { SpawnLocalNetworkPlayerFake(_runner.Get()); });
}

// Ignored outside the lobby or with a null record. The room's own size, properties and region are
// passed on, not the local player's settings.
void ControllerNetwork::JoinExistingSession(const SessionInfo* info) {
    if (_statusCurrent != eConnectionStatus::IN_LOBBY || !info) return;
    Log::Info("{} request to join a Session", DEBUG_LOG_PREFIX);
    State()._singlePlayer = false;
    // Leaving the lobby empties its session list, and a list's rows then let go of the records they hold, the one
    // `info` points to among them: the session is read before that.
    SessionInfo session = *info;
    SwitchToState(eConnectionStatus::JOINING_SESSION);
    JoinSession({.gameMode = SessionGameMode::Shared,
                 .how = SessionStartHow::JoinOnly,
                 .sessionName = std::move(session.name),
                 .playerCount = session.maxPlayers,
                 .properties = std::move(session.properties),
                 .fixedRegion = std::move(session.region)});
}

// Starts only from DISCONNECTED. An error status is not enough here, unlike in JoinLobby.
void ControllerNetwork::JoinOrCreateSessionByNameAndRegion(const std::string& sessionName, const std::string& region) {
    if (_statusCurrent != eConnectionStatus::DISCONNECTED) return;
    Log::Info("{} request to join an existing session {} in Region {}", DEBUG_LOG_PREFIX, sessionName, region);
    State()._singlePlayer = false;
    SwitchToState(eConnectionStatus::JOINING_SESSION);
    // Made anew, a room named by an invitation or a reconnection is for the friends who know its name.
    NetworkSessionProperties::_pPrivateRoom(true);
    // The region goes along with the name so that the runner looks for the room where it was made.
    // If it no longer stands there, a new one is opened with the local properties.
    StartGameArgs args{.gameMode = SessionGameMode::Shared,
                       .how = SessionStartHow::JoinOrCreate,
                       .sessionName = sessionName,
                       .playerCount = NetworkSessionProperties::_pNumPlayersMax(),
                       .properties = NetworkSessionProperties::GetSessionPropertyDict(),
                       .fixedRegion = region};
    CreateSession(std::move(args));
}

// The result can be waited on in either case. With nothing to stop it is already complete,
// otherwise it is the runner's own operation.
std::shared_ptr<AsyncOperation> ControllerNetwork::Shutdown(bool andDestroy, ShutdownReason reason) {
    SessionRunner* runner = _runner.Get();
    // A runner can have shut down its session and still be connected, so both are tested before
    // the work is skipped.
    if (!runner || (runner->IsShutdown() && !runner->IsConnected())) {
        if (andDestroy) Object().Destroy();
        auto done = std::make_shared<AsyncOperation>();
        done->Complete();
        return done;
    }
    Log::Info("{} request to Disconnect", DEBUG_LOG_PREFIX);
    if (andDestroy) {
        // Stopping takes time, and a scene change in between would take the object away before the
        // runner is done. It is therefore kept, and marked to be destroyed on reaching
        // DISCONNECTED.
        Scenes::KeepAcrossScenes(Object());
        _pendingDestroy = true;
    }
    return runner->Shutdown(reason, andDestroy);
}

void ControllerNetwork::CloseSession() {
    // Does nothing without a session or when it is already closed, so repeated calls send no
    // further change.
    if (!_runner || !_runner->Session() || !_runner->Session()->isOpen) return;
    Log::Info("{} Closing Session", DEBUG_LOG_PREFIX);
    _runner->SetSessionOpen(false);
}

void ControllerNetwork::OpenSession() {
    if (!_runner || !_runner->Session() || _runner->Session()->isOpen) return;
    Log::Info("{} Opening Session", DEBUG_LOG_PREFIX);
    _runner->SetSessionOpen(true);
}

void ControllerNetwork::HideSession(bool hide) {
    // Only the master client may change the room's visibility, and only while in the session;
    // calls from other players are dropped.
    if (_statusCurrent != eConnectionStatus::IN_SESSION || !IsMaster() || !_runner || !_runner->Session()) return;
    _runner->SetSessionVisible(!hide);
    Log::Info("{} hiding Session: {}", DEBUG_LOG_PREFIX, hide ? "True" : "False");
}

// The pointer leads into the controller's own list. It ends with the next list update or on
// leaving the lobby, so copy the record to keep it. Without a list or with an index out of range
// the result is null.
const SessionInfo* ControllerNetwork::GetSessionInfoByIndex(int index) const {
    if (!_sessionList || index < 0 || static_cast<size_t>(index) >= _sessionList->size()) return nullptr;
    return &(*_sessionList)[static_cast<size_t>(index)];
}

std::string ControllerNetwork::GetSessionInfoString() const {
    std::string text = fmt::format("Game Type: {}\n", NetworkSessionProperties::_pRuleType());
    text += fmt::format("Image Type: {}\n", NetworkSessionProperties::_pImageSetTypeToUse());
    text += fmt::format("# Icon/Card: {}\n", NetworkSessionProperties::_pNumSymbolsPerCard());
    text += fmt::format("Bracket: {}\n", NetworkSessionProperties::_pPlayerBracket());
    text += fmt::format("Dev Only: {}\n", NetworkSessionProperties::_pDevOnlyRoom() ? "True" : "False");
    text += fmt::format("Data vN: {}\n", NetworkSessionProperties::_pDataVersionNetwork());
    text += fmt::format("Data vP: {}\n", NetworkSessionProperties::_pDataVersionPlayer());
    text += fmt::format("Data vG: {}\n", NetworkSessionProperties::_pDataVersionGame());
    // The lines above come from the local properties and are there in any status; the room's name
    // and region are added only once in a session.
    if (_statusCurrent == eConnectionStatus::IN_SESSION && _runner && _runner->Session()) {
        text += "Session Name: " + _runner->Session()->name + "\n";
        text += "Region: " + _runner->Session()->region + "\n";
    }
    return text;
}

// Empty outside a session. "INVALID" marks the case where the status says in session but the
// runner has none.
std::string ControllerNetwork::GetDynamicInfoString() const {
    if (_statusCurrent != eConnectionStatus::IN_SESSION) return {};
    if (!_runner || !_runner->Session()) return "INVALID";
    return fmt::format("Tick: {}\nPlayers: {} / {}\n", _runner->Tick(), _runner->Session()->playerCount,
                       _runner->Session()->maxPlayers);
}

// --- The runner's callbacks ---

void ControllerNetwork::OnConnectedToServer() {
    Log::Info("{} Connected to server", DEBUG_LOG_PREFIX);
}

void ControllerNetwork::OnDisconnectedFromServer() {
    Log::Info("{} Disconnected from server", DEBUG_LOG_PREFIX);
    SwitchToState(eConnectionStatus::DISCONNECTED);
}

void ControllerNetwork::OnConnectFailed(const std::string& reason) {
    Log::Info("{} Connect failed {}", DEBUG_LOG_PREFIX, reason);
    SwitchToState(eConnectionStatus::IN_ERROR, reason);
}

// The list is copied first and listeners get a pointer to that copy, since the runner's reference
// is only given for this call. Each update replaces the copy and ends pointers into the old one.
void ControllerNetwork::OnSessionListUpdated(const std::vector<SessionInfo>& sessions) {
    _sessionList = sessions;
    _OnSessionListUpdated().Raise(&*_sessionList);
}

void ControllerNetwork::OnHostMigration() {
    Log::Info("{} HOST MIGRATED", DEBUG_LOG_PREFIX);
    // There may be no game yet when the host changes, for instance while players still gather, so
    // the result is tested.
    if (NetworkGame* game = NetworkGame::Of(_runner.Get())) game->OnHostMigrationFinished();
}

// The order counts: record why it ended, settle the session properties while they still say "in
// session", and switch the status last.
void ControllerNetwork::OnShutdown(ShutdownReason reason) {
    Log::Info("{} OnShutdown {}", DEBUG_LOG_PREFIX, reason);
    // This mark survives the switch below, because entering DISCONNECTED does not clear the error
    // type.
    if (reason == ShutdownReason::GameClosed) _errorType = eErrorType::ROOM_CLOSED;
    if (NetworkSessionProperties::_pIsInSession()) {
        // A time-out while the friends lobby shows lets the lobby go back into the room by name.
        const ScreenMpLobby* lobby = ScreenMpLobby::_pInstance();
        const bool lobbyShowing = lobby && lobby->_pIsShowing();
        const bool timedOut = reason == ShutdownReason::CloudTimeout || reason == ShutdownReason::ConnectionTimeout;
        // Both conditions are needed. A time-out during a match, with the lobby hidden, passes
        // false, and so does a closed room while the lobby shows.
        NetworkSessionProperties::OnLeftSession(lobbyShowing && timedOut);
    }
    // Comes last because it may destroy this object if a Shutdown asked for that.
    SwitchToState(eConnectionStatus::DISCONNECTED);
}
