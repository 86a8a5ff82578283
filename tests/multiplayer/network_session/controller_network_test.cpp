// The session controller of this device on a relay in process. Other devices are plain runners that spawn their
// own player records, as their games would.
#include "multiplayer/session/controller_network.h"
#include "content/profile/controller_player_profile.h"
#include "multiplayer/match/network_game.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/session/network_session_properties.h"
#include "storage/storage_fixture.h"
#include "support/session_peers.h"

#include <gtest/gtest.h>

namespace {

using Status = ControllerNetwork::eConnectionStatus;

// A match form that only says which one was chosen.
class TestGame : public NetworkGame {
public:
    // The answers are fixed because the tests look only at whether a match exists and at the name
    // of its root object.
    eGameMode _pGameMode() const override { return eGameMode::MULTIPLAYER; }
    bool _pIsSinglePlayer() const override { return false; }
    bool _pHasPlayersToPlayWith() const override { return false; }
    void OnRemotePlayerIncorrectTap(int, int, int) override {}
    void OnRemotePlayerCorrectTap(int, int, int, int) override {}
    bool OnLocalPlayerChaosRequest(eChaosAbility, eRemotePlayer) override { return false; }
    int GetMatchesFromPlayerNumber(eRemotePlayer) const override { return 0; }
    int GetScoreFromPlayerNumber(eRemotePlayer) const override { return 0; }
    int GetNumStarsForPlace(int) const override { return 0; }
};

class NetworkTest : public SessionTest {
protected:
    // The templates must be registered before a test asks for a match. The controller pointer does
    // not own its object, and some tests destroy that object on purpose.
    NetworkTest() {
        Log::SetMinimumLevel(LogLevel::Warning);
        PlayerPrefsFacade::AttachStore(&store);
        SaveDataFacade::InitOnLoad();
        SaveDataFacade::RuntimeInitOnLoad();
        ControllerPlayerProfile::_pPlayerName("Sam");
        // All three forms build the same component, so the root's name is the only thing that
        // tells which template was chosen. The lambda may keep the bare pointer because string
        // literals live as long as the program.
        for (const char* form : {"NetworkGame", "NetworkGameSp", "NetworkGame3Plus"})
            Templates::Register(form, [form](SceneObject& root) {
                root.AddComponent<TestGame>();
                root.SetName(form);
            });
        network = ControllerNetwork::BuildNetworkObject().GetComponent<ControllerNetwork>();
    }
    // Cached names are dropped and the save data is shut down while the store is still attached;
    // the store itself is a member and outlives this body.
    ~NetworkTest() override {
        ControllerPlayerProfile::ForgetCachedValues();
        SaveDataFacade::Shutdown();
        PlayerPrefsFacade::AttachStore(nullptr);
    }

    // Runs the session until the controller reports the status, and gives false if that does not
    // happen within the limit of Until.
    bool UntilStatus(Status status) {
        return Until([&] { return network->_pStatus() == status; });
    }
    // Hosts a room on this device; other devices join it by name.
    void Host(bool privateRoom) {
        // A multiplayer session is created from the lobby, so the lobby must be reached first. A
        // failed ASSERT leaves only this helper and not the calling test, which would then go on
        // without a session.
        ASSERT_TRUE(network->JoinLobby(""));
        ASSERT_TRUE(UntilStatus(Status::IN_LOBBY));
        network->CreateNewSessionMpFromLocalProperties(privateRoom);
        ASSERT_TRUE(UntilStatus(Status::IN_SESSION));
    }
    // Another device joins and spawns its record, as its own controller would.
    std::unique_ptr<Peer> Guest(const std::string& name) {
        auto peer = MakePeer(name);
        peer->runner->StartGame({.how = SessionStartHow::JoinOnly,
                                 .sessionName = NetworkSessionProperties::_pSessionId(),
                                 .playerCount = 8},
                                peer->Record());
        // The wait also ends on a recorded result, so a refused guest comes back without using up
        // the whole time limit.
        EXPECT_TRUE(Until([&] { return peer->runner->IsRunning() || !peer->results.empty(); }));
        // A guest that did not get in has no session to spawn into. The name is written in the
        // spawn callback, and the join event in the numbering test already reads it from the
        // record.
        if (peer->runner->IsRunning())
            peer->runner->Spawn(ControllerNetwork::kNetworkPlayerTemplate,
                                [name](NetworkBehaviour& b) { static_cast<NetworkPlayer&>(b)._pPlayerName(name); });
        return peer;
    }
    // A runner also holds copies of the other players' records, so state authority is what picks
    // out the peer's own. The result is null until that record has been spawned.
    NetworkPlayer* RecordOf(const Peer& peer) const {
        for (NetworkBehaviour* object : peer.runner->Objects())
            if (auto* record = dynamic_cast<NetworkPlayer*>(object); record && record->HasStateAuthority())
                return record;
        return nullptr;
    }

    SettingsStore store;
    LogLines log;
    ControllerNetwork* network = nullptr;
};

TEST_F(NetworkTest, WithoutAControllerEveryQuestionHasANeutralAnswer) {
    network->Object().Destroy();
    Frames(1);
    EXPECT_FALSE(ControllerNetwork::_pExists());
    EXPECT_FALSE(ControllerNetwork::_pIsMaster());
    // The answer is -1 because 0 is a real number, the one the host itself gets.
    EXPECT_EQ(ControllerNetwork::_pLocalPlayerNumber(), -1);
    EXPECT_EQ(ControllerNetwork::_pTick(), 0);
    EXPECT_EQ(ControllerNetwork::_pRunner(), nullptr);
    EXPECT_EQ(ControllerNetwork::_pPingCurrent(), 0.0f);
    EXPECT_FALSE(NetworkGame::_pExists());
    EXPECT_FALSE(NetworkGame::_pGameModeActive());
}

TEST_F(NetworkTest, RequestsAreTakenOnlyInTheirStatus) {
    EXPECT_EQ(network->_pStatus(), Status::DISCONNECTED);
    // The error type reads ROOM_CLOSED before anything has failed, so it is the status that tells
    // whether there is an error.
    EXPECT_EQ(network->_pErrorType(), ControllerNetwork::eErrorType::ROOM_CLOSED);
    std::vector<bool> listed;
    // A null list means the listing was cleared, so recording only null or not null shows the
    // order of clearing and filling.
    ControllerNetwork::_OnSessionListUpdated().Subscribe(
        *network, [&](const std::vector<SessionInfo>* list) { listed.push_back(list != nullptr); });
    ASSERT_TRUE(network->JoinLobby(""));
    // The first request is still under way, so a second is refused; once in the lobby it is
    // refused again.
    EXPECT_FALSE(network->JoinLobby(""));
    EXPECT_TRUE(network->_pIsBusyOrWaiting());
    ASSERT_TRUE(UntilStatus(Status::IN_LOBBY));
    EXPECT_FALSE(network->JoinLobby(""));
    EXPECT_EQ(NetworkSessionProperties::_pRegion(), "eu");
    // Entering the lobby first clears the old list and then delivers the new one.
    EXPECT_EQ(listed, (std::vector<bool>{false, true}));
    network->JoinOrCreateSessionByNameAndRegion("ROOM", "eu");  // only from DISCONNECTED
    EXPECT_EQ(network->_pStatus(), Status::IN_LOBBY);
    // Both ends are tried, one below the first index and one past the last; each gives null.
    EXPECT_EQ(network->GetSessionInfoByIndex(-1), nullptr);
    EXPECT_EQ(network->GetSessionInfoByIndex(network->_pNumSessions()), nullptr);

    NetworkSessionProperties::_pStake(2);
    network->CreateNewSessionMpFromLocalProperties(false);
    EXPECT_EQ(network->_pStatus(), Status::CREATING_SESSION);
    ASSERT_TRUE(UntilStatus(Status::IN_SESSION));
    EXPECT_EQ(listed.back(), false);  // leaving the lobby clears the list
    const SessionInfo* session = network->_pRunner()->Session();
    EXPECT_EQ(session->maxPlayers, 3);
    // The room name begins with the player's name in capitals, so Sam gives SAM.
    EXPECT_TRUE(session->name.starts_with("SAM"));
    EXPECT_EQ(NetworkSessionProperties::_pSessionId(), session->name);
    EXPECT_FALSE(network->JoinLobby(""));
    EXPECT_NE(network->GetDynamicInfoString().find("Players: 1 / 3"), std::string::npos);
}

TEST_F(NetworkTest, AFailedLobbyEntryEndsInError) {
    ASSERT_TRUE(network->JoinLobby("xx"));
    ASSERT_TRUE(UntilStatus(Status::IN_ERROR));
    // The type stays NONE although the status is IN_ERROR, so a caller has to test the status and
    // cannot rely on the type.
    EXPECT_EQ(network->_pErrorType(), ControllerNetwork::eErrorType::NONE);
    EXPECT_TRUE(network->JoinLobby(""));  // from IN_ERROR again
}

TEST_F(NetworkTest, TheMasterNumbersThePlayersAndTurnsAFifthAway) {
    // Eight places leave the session itself open to a fifth device, so it is the master's own
    // limit of four that turns the guest away.
    NetworkSessionProperties::_pNumPlayersMax(8);
    Host(true);
    NetworkPlayer* own = network->_pLocalNetworkPlayer();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->_pPlayerName(), "Sam");
    EXPECT_EQ(ControllerNetwork::_pLocalPlayerNumber(), 0);
    std::vector<std::string> joined;
    // The subscription comes after hosting, so the host's own record is not in the list and just
    // the three guests are expected.
    ControllerNetwork::_OnPlayerJoined().Subscribe(*network,
                                                   [&](NetworkPlayer* p) { joined.push_back(p->_pPlayerName()); });

    std::vector<std::unique_ptr<Peer>> guests;
    // Each call waits for its guest to be running before the next one starts, which keeps the
    // order of arrival, and so the numbers 1, 2 and 3, predictable.
    for (const char* name : {"ANA", "BO", "CY"}) guests.push_back(Guest(name));
    ASSERT_TRUE(Until([&] { return network->_pNetPlayers().size() == 4; }));
    EXPECT_EQ(joined, (std::vector<std::string>{"ANA", "BO", "CY"}));
    EXPECT_EQ(network->GetNetPlayerInstance(2)->_pPlayerName(), "BO");
    // The owners hear their numbers a second later.
    RunSeconds(1.5);
    // The number is read from the guest's own record on its own runner, not from the host's copy,
    // so this shows that it really reached the owner.
    EXPECT_EQ(RecordOf(*guests[0])->_pPlayerNumberInt(), 1);
    EXPECT_EQ(RecordOf(*guests[2])->_pPlayerNumberInt(), 3);

    auto fifth = Guest("DEE");
    // The fifth gets as far as running and is then shut down with GameIsFull. It never counts as a
    // player and raises no join event.
    ASSERT_TRUE(Until([&] { return !fifth->shutdowns.empty(); }));
    EXPECT_EQ(fifth->shutdowns.front(), ShutdownReason::GameIsFull);
    EXPECT_EQ(network->_pNetPlayers().size(), 4u);
    EXPECT_EQ(joined.size(), 3u);

    // One leaves: the next comes in on the freed number.
    const PlayerRef leaving = guests[1]->runner->LocalPlayer();
    // BO holds number 2, and as 0, 1 and 3 remain taken, EVE must come in as 2.
    guests[1]->runner->Shutdown();
    ASSERT_TRUE(Until([&] { return network->_pNetPlayers().size() == 3; }));
    (void)leaving;
    auto next = Guest("EVE");
    ASSERT_TRUE(Until([&] { return network->_pNetPlayers().size() == 4; }));
    EXPECT_EQ(network->GetNetPlayerInstance(2)->_pPlayerName(), "EVE");
    EXPECT_EQ(network->GetOpponent2P()->_pPlayerName(), "ANA");
    EXPECT_EQ(network->GetAllRemotePlayers(false)->size(), 3u);
    EXPECT_TRUE(network->GetAllAiPlayers()->empty());
}

TEST_F(NetworkTest, AFullSessionClosesAndALeaverBeforeTheMatchReopensIt) {
    NetworkSessionProperties::_pNumPlayersMax(2);
    Host(true);
    auto guest = Guest("ANA");
    // With a limit of two, the host and one guest fill the session, and it closes without a
    // request from the test.
    ASSERT_TRUE(Until([&] { return !network->_pRunner()->Session()->isOpen; }));
    // No match object has been made yet, which is the condition for reopening after a player
    // leaves.
    guest->runner->Shutdown();
    ASSERT_TRUE(Until([&] { return network->_pRunner()->Session()->isOpen; }));
    EXPECT_EQ(network->_pNetPlayers().size(), 1u);
}

TEST_F(NetworkTest, ASinglePlayerSessionHasTheComputerPlayerAndChoosesItsMatch) {
    // A single player session is started straight from DISCONNECTED, without entering a lobby.
    network->CreateNewSessionSpFromLocalProperties();
    ASSERT_TRUE(UntilStatus(Status::IN_SESSION));
    Frames(1);
    EXPECT_TRUE(ControllerNetwork::_pSinglePlayer());
    EXPECT_EQ(network->_pNumPlayersInSession(), 1);
    // The computer player appears only in the count that includes it: one person, two players.
    EXPECT_EQ(network->_pNumPlayersInSessionIncAi(), 2);
    ASSERT_NE(network->_pLocalNetworkPlayerAi(), nullptr);
    EXPECT_TRUE(network->_pLocalNetworkPlayerAi()->_pIsAi());
    EXPECT_FALSE(network->_pLocalNetworkPlayerAi()->_pPlayerName().empty());
    EXPECT_EQ(network->GetAllAiPlayers()->size(), 1u);
    EXPECT_EQ(network->GetRandomePlayer(0), network->_pLocalNetworkPlayerAi());
    network->InstantiateGameController();
    ASSERT_TRUE(NetworkGame::_pExists());
    EXPECT_EQ(NetworkGame::_pInstance()->Object().Name(), "NetworkGameSp");
    network->InstantiateGameController();  // once a session
    // Two player records and one match make three objects, so the second call added nothing.
    EXPECT_EQ(network->_pRunner()->Objects().size(), 3u);
}

TEST_F(NetworkTest, ADuelAndAPartyChooseTheirForms) {
    NetworkSessionProperties::_pNumPlayersMax(4);
    Host(true);
    auto guest = Guest("ANA");
    ASSERT_TRUE(Until([&] { return network->_pNetPlayers().size() == 2; }));
    EXPECT_EQ(network->_pNumPlayersInSession(), 2);
    // The fake player raises the count with computer players from 2 to 3 while two people remain
    // in the session. That makes it the form for three or more.
    network->SpawnLocalNetworkPlayerFake();
    EXPECT_EQ(network->_pNumPlayersInSessionIncAi(), 3);
    network->InstantiateGameController();
    ASSERT_TRUE(NetworkGame::_pExists());
    EXPECT_EQ(NetworkGame::_pInstance()->Object().Name(), "NetworkGame3Plus");
    // The guest sees three player records and the match, so what the host spawned has been copied
    // to the other device.
    ASSERT_TRUE(Until([&] { return guest->runner->Objects().size() == 4; }));
}

TEST_F(NetworkTest, ARoomOpenedInTheSameMillisecondAsTheLastIsNamedApart) {
    ASSERT_TRUE(network->JoinLobby(""));
    ASSERT_TRUE(UntilStatus(Status::IN_LOBBY));
    // No frame runs between making this name and creating the room, so both fall in the same
    // millisecond. The name is stored as the session id, and creation must end up with a different
    // one.
    const std::string last = NetworkSessionProperties::GenerateRandomSessionName();
    NetworkSessionProperties::_pSessionId(last);
    network->CreateNewSessionMpFromLocalProperties(false);
    EXPECT_NE(NetworkSessionProperties::_pSessionId(), last);
    EXPECT_TRUE(UntilStatus(Status::IN_SESSION));
}

TEST_F(NetworkTest, ShuttingDownEndsDisconnectedAndDestroysTheControllerWhenAsked) {
    NetworkSessionProperties::_pNumPlayersMax(4);
    Host(true);
    ControllerNetwork::_pCoinRewardMultiplier(3);
    // The call only begins the shutdown, so the controller still exists right after it. It is gone
    // once the operation is done and a frame has passed.
    auto done = network->Shutdown(true);
    EXPECT_TRUE(ControllerNetwork::_pExists());
    ASSERT_TRUE(Until([&] { return done->IsDone(); }));
    Frames(1);
    EXPECT_FALSE(ControllerNetwork::_pExists());
    // The multiplier is asked for through the class, and without a controller it reads 1, not the
    // 3 set before.
    EXPECT_EQ(ControllerNetwork::_pCoinRewardMultiplier(), 1);
    EXPECT_FALSE(NetworkSessionProperties::_pIsInSession());
}

TEST_F(NetworkTest, ARoomMadeByNameIsPrivateAndAStrangersRoomIsNeverEntered) {
    // The local setting says public, so the private flag found on the session must come from the
    // route by name and region.
    NetworkSessionProperties::_pPrivateRoom(false);
    network->JoinOrCreateSessionByNameAndRegion("FRIENDS", "EU");
    ASSERT_TRUE(UntilStatus(Status::IN_SESSION));
    EXPECT_EQ(*FindIntProperty(network->_pRunner()->Session()->properties, "MP_PR"), 1);

    // A stranger holds the very name this device makes next: the start fails rather than join the stranger.
    network->Shutdown(false);
    // The lobby can only be entered again once the shutdown has finished, so the status is awaited
    // before going on.
    ASSERT_TRUE(UntilStatus(Status::DISCONNECTED));
    auto stranger = MakePeer("Stranger");
    stranger->runner->StartGame(Room("X500"), stranger->Record());
    ASSERT_TRUE(Until([&] { return stranger->runner->IsRunning(); }));
    ControllerPlayerProfile::_pPlayerName("x");
    ASSERT_TRUE(network->JoinLobby(""));
    ASSERT_TRUE(UntilStatus(Status::IN_LOBBY));
    // A new room's name is the player's name in capitals followed by the milliseconds, so x at 500
    // gives X500. The clock is set after all the waits, directly before the creation that reads
    // it.
    clock->SetUtc(DateTime::FromUnixSeconds(1'900'000'000).Add(TimeSpan::FromMilliseconds(500)));
    network->CreateNewSessionMpFromLocalProperties(false);
    ASSERT_TRUE(UntilStatus(Status::IN_ERROR));
    EXPECT_EQ(NetworkSessionProperties::_pSessionId(), "X500");
    // The stranger is still alone in the room, so the failed start did not enter it even briefly
    // enough to remain as a player.
    EXPECT_EQ(stranger->runner->ActivePlayers().size(), 1u);
}

}  // namespace
