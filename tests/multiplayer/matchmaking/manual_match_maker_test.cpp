// The friends lobby's matchmaker: hosting, joining by a typed name, and coming in by invitation or reconnection.
#include "content/profile/controller_player_profile.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/matchmaking/match_maker_manual.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "storage/storage_fixture.h"
#include "support/session_peers.h"

#include <gtest/gtest.h>

namespace {

using State = MatchMakerManual::eState;
using Error = MatchMakerManual::eErrorType;

// The tests call Update on the matchmaker themselves, alternating it with frames of the in-process
// session, so nothing in it moves on unless Step or a loop of the test's own runs.
class ManualTest : public SessionTest {
protected:
    // These setters and facades are static, so the values set here are shared by the whole
    // process. The player limits are set afresh for each test, and the limit of four is what the
    // hosting test finds on its session.
    ManualTest() {
        Log::SetMinimumLevel(LogLevel::Warning);
        PlayerPrefsFacade::AttachStore(&store);
        SaveDataFacade::InitOnLoad();
        SaveDataFacade::RuntimeInitOnLoad();
        ControllerPlayerProfile::_pPlayerName("Sam");
        NetworkSessionProperties::_pNumPlayersMin(2);
        NetworkSessionProperties::_pNumPlayersMax(4);
        network = ControllerNetwork::BuildNetworkObject().GetComponent<ControllerNetwork>();
    }
    // The destructor body runs before the members are destroyed, so the store is detached while it
    // still exists. Left attached, the static facade would keep the address of a dead object for
    // the next test.
    ~ManualTest() override {
        ControllerPlayerProfile::ForgetCachedValues();
        SaveDataFacade::Shutdown();
        PlayerPrefsFacade::AttachStore(nullptr);
    }
    // The condition is checked before each update, so one that already holds costs no frame. The
    // default of 5 seconds allows 300 rounds, and the last return looks once more at what the
    // final frame brought.
    bool Step(const std::function<bool()>& until, double seconds = 5) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (until()) return true;
            matchMaker.Update();
            Frames(1);
        }
        return until();
    }
    // A room of a friend's device, as its lobby made it.
    std::unique_ptr<Peer> FriendsRoom(std::string name, bool open = true, bool visible = true) {
        auto host = MakePeer("Friend");
        SessionProperties props;
        props._pPrivateRoom(true);
        host->runner->StartGame({.how = SessionStartHow::CreateOnly,
                                 .sessionName = std::move(name),
                                 .playerCount = 4,
                                 .properties = props.CreateSessionPropDictFromData(),
                                 .isOpen = open,
                                 .isVisible = visible},
                                host->Record());
        // The helper returns a value, and a fatal ASSERT works only in a void function, so a room
        // that fails to start is reported here and the test still goes on.
        EXPECT_TRUE(Until([&] { return host->runner->IsRunning(); }));
        return host;
    }

    SettingsStore store;
    ControllerNetwork* network = nullptr;
    MatchMakerManual matchMaker;
};

TEST_F(ManualTest, AHostWaitsUntilAFriendComesAndWaitsAgainWhenTheFriendGoes) {
    matchMaker.Start(true, "");
    ASSERT_TRUE(Step([&] { return matchMaker._pStateCurrent() == State::WAITING_FOR_OTHERS; }));
    EXPECT_TRUE(*FindIntProperty(network->_pRunner()->Session()->properties, "MP_PR"));
    EXPECT_EQ(network->_pRunner()->Session()->maxPlayers, 4);
    auto guest = MakePeer("Guest");
    // The guest joins under the session id that hosting left in the shared properties, so this
    // must come after the wait for WAITING_FOR_OTHERS.
    guest->runner->StartGame(
        {.how = SessionStartHow::JoinOnly, .sessionName = NetworkSessionProperties::_pSessionId(), .playerCount = 4},
        guest->Record());
    ASSERT_TRUE(Step([&] { return matchMaker._pReadyForGame(); }));
    guest->runner->Shutdown();
    ASSERT_TRUE(Step([&] { return matchMaker._pStateCurrent() == State::WAITING_FOR_OTHERS; }));
}

TEST_F(ManualTest, ATypedNameJoinsTheVisibleRoomOfThatName) {
    auto hidden = FriendsRoom("ROOM", true, false);
    NetworkSessionProperties::_pSessionId("ROOM");
    matchMaker.StartJoinOnly("EU");
    // Hidden, the room is not found.
    ASSERT_TRUE(Step([&] { return matchMaker._pIsInError(); }, 5));
    EXPECT_EQ(matchMaker._pErrorType(), Error::ROOM_NOT_FOUND);
    hidden->runner->SetSessionVisible(true);
    Frames(2);
    // Step drives only the fixture's matchmaker, so the second attempt has a loop of its own, with
    // the same 300 rounds.
    MatchMakerManual again;
    // Passing false ends the connection but keeps the controller, which the second attempt uses
    // again. The wait for DISCONNECTED keeps that attempt from starting during the shutdown.
    network->Shutdown(false);
    ASSERT_TRUE(Until([&] { return network->_pStatus() == ControllerNetwork::eConnectionStatus::DISCONNECTED; }));
    again.StartJoinOnly("EU");
    for (int i = 0; i < 300 && !again._pReadyForGame(); ++i) again.Update(), Frames(1);
    EXPECT_TRUE(again._pReadyForGame());
    EXPECT_EQ(network->_pRunner()->Session()->name, "ROOM");
}

TEST_F(ManualTest, AClosedRoomFailsAtOnce) {
    auto closed = FriendsRoom("ROOM", false);
    NetworkSessionProperties::_pSessionId("ROOM");
    matchMaker.StartJoinOnly("");
    // Half a second allows 30 rounds, a tenth of the usual wait, so a failure that came only after
    // a long search would not pass.
    ASSERT_TRUE(Step([&] { return matchMaker._pIsInError(); }, 0.5));
    EXPECT_EQ(matchMaker._pErrorType(), Error::ROOM_CLOSED);
}

TEST_F(ManualTest, AnInvitationToARoomWhoseHostLeftMakesItAnewAndSaysSo) {
    NetworkSessionProperties::_pSessionId("GONE");
    matchMaker.Start(false, "EU");
    // The state is read before any Update, so Start itself must choose the route by name and
    // region.
    EXPECT_EQ(matchMaker._pStateCurrent(), State::JOINING_SESSION_BY_NAME_AND_REGION);
    ASSERT_TRUE(Step([&] { return matchMaker._pReadyForGame(); }));
    EXPECT_TRUE(matchMaker._pJoinedEmptyRoom());
    EXPECT_EQ(*FindIntProperty(network->_pRunner()->Session()->properties, "MP_PR"), 1);
}

TEST_F(ManualTest, AnInvitationToARoomStillThereJoinsItsHost) {
    auto host = FriendsRoom("HERE");
    NetworkSessionProperties::_pSessionId("HERE");
    matchMaker.Start(false, "eu");
    ASSERT_TRUE(Step([&] { return matchMaker._pReadyForGame(); }));
    EXPECT_FALSE(matchMaker._pJoinedEmptyRoom());
    EXPECT_EQ(host->runner->ActivePlayers().size(), 2u);
}

TEST_F(ManualTest, WithoutAControllerItFailsAsSuch) {
    // The frame after Destroy lets the removal take effect. No Update follows Start, so the error
    // has to be set within Start.
    network->Object().Destroy();
    Frames(1);
    matchMaker.Start(true, "");
    EXPECT_EQ(matchMaker._pErrorType(), Error::NO_NETWORK_CONTROLLER);
}

}  // namespace
