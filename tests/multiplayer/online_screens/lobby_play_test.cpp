// A friends lobby between two games on one real server, each a process of its own: the host's room is joined by
// its name, the host's start waits for the guest and greys again when the guest leaves, the guest sees whom it
// waits for and no start; and when the server is killed, the host's lobby ends in the lost-connection popup with
// its way back into the room.
#include "flow/game_flow/controller_game_flow.h"
#include "lobby_player.h"
#include "multiplayer/screens/screen_mp_lobby.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using LobbyPlay = GamesOnServer;

TEST_F(LobbyPlay, AGuestJoinsByNameTheStartWaitsForItAndALostServerOffersTheWayBack) {
    pid_t host = -1, guest = -1;
    ASSERT_TRUE(InOwnProcess(
        [&] {
            LobbyPlayer me(folder, "host", url);
            ASSERT_NO_FATAL_FAILURE(me.SetUp("Hosty"));
            const std::string room = me.HostFriendsLobby(3, 2);
            ASSERT_FALSE(room.empty());
            ScreenMpLobby* lobby = ScreenMpLobby::_pInstance();
            EXPECT_TRUE(lobby->_pStartButtonShown());
            EXPECT_FLOAT_EQ(lobby->_pStartButtonAlpha(), 0.5f);
            me.Mark("room", room);
            // The guest comes: its seat fills and the start can be pressed.
            ASSERT_TRUE(me.Until([&] { return LobbyPlayer::Seated() == 2 && lobby->_pCanStart(); }, 60));
            EXPECT_FLOAT_EQ(lobby->_pStartButtonAlpha(), 1);
            EXPECT_EQ(lobby->_pWaitingForHostText(), "");
            me.Mark("host-saw-guest");
            // The guest goes: its seat empties and the start greys again.
            me.WaitFor("guest-left");
            EXPECT_TRUE(me.Until([&] { return LobbyPlayer::Seated() == 1 && !lobby->_pCanStart(); }, 30));
            EXPECT_FLOAT_EQ(lobby->_pStartButtonAlpha(), 0.5f);
            me.Mark("host-alone");
            // The server is killed: the lobby ends in the lost-connection popup, with the way back into the room.
            EXPECT_TRUE(me.Until([&] { return me.Showing("ScreenPopupLostConnectionMp"); }, 30));
            me.Drive().RunSeconds(1);
            EXPECT_TRUE(me.CanTap("LOSTCONNECTION_RECONNECT"));
            EXPECT_TRUE(NetworkSessionProperties::_pAttemptReconnect());
        },
        host));
    ASSERT_TRUE(InOwnProcess(
        [&] {
            LobbyPlayer me(folder, "guest", url);
            ASSERT_NO_FATAL_FAILURE(me.SetUp("Guesty"));
            const std::string room = me.WaitFor("room");
            std::optional<NetworkSessionProperties::RoomName> parsed = NetworkSessionProperties::ParseRoomName(room);
            ASSERT_TRUE(parsed) << room;
            // As the join-by-name popup sends the player.
            NetworkSessionProperties::_pIsHosting(false);
            NetworkSessionProperties::_pJoinOnly(true);
            NetworkSessionProperties::_pSessionId(parsed->sessionId);
            NetworkSessionProperties::_pRegion(parsed->region);
            NetworkSessionProperties::_pNumPlayersMax(4);
            ControllerNetwork::_pAutoMatchmake(false);
            ControllerGameFlow::_pInstance()->SetGameFlowState(eGameFlowState::LOBBY_MANUAL);
            ASSERT_TRUE(me.Until(
                [] {
                    const ScreenMpLobby* lobby = ScreenMpLobby::_pInstance();
                    return lobby && lobby->_pIsShowing() && !lobby->_pIsWaiting() && LobbyPlayer::Seated() == 2;
                },
                60));
            ScreenMpLobby* lobby = ScreenMpLobby::_pInstance();
            EXPECT_FALSE(ControllerNetwork::_pIsMaster());
            EXPECT_FALSE(lobby->_pStartButtonShown());
            // The host's name, as its record carries it, in the waiting line.
            EXPECT_TRUE(me.Until([&] {
                std::string line = lobby->_pWaitingForHostText();
                std::transform(line.begin(), line.end(), line.begin(), [](unsigned char c) { return std::toupper(c); });
                return line.find("HOSTY") != std::string::npos;
            })) << lobby->_pWaitingForHostText();
            EXPECT_EQ(lobby->_pRoomName(), room);
            me.WaitFor("host-saw-guest");
            ASSERT_EQ(me.Drive().Command("back"), R"({"ok":true})");
            EXPECT_TRUE(me.Until([&] { return me.Showing("ScreenHome") && !ControllerNetwork::_pExists(); }, 30));
            me.Mark("guest-left");
        },
        guest));
    ASSERT_TRUE(WaitForMark(folder / "host-alone", 120));
    server.Stop(SIGKILL);
    EXPECT_TRUE(Succeeded(guest));
    EXPECT_TRUE(Succeeded(host));
}

}  // namespace
