// The friends lobby on one machine alone: a host's room is made on this machine's own relay, its name shows (and
// is copied) only once the room is reached, the start waits for a second player, and back leads home.
#include "app/drive/driver.h"
#include "flow/game_flow/controller_game_flow.h"
#include "multiplayer/matchmaking/match_maker_manual.h"
#include "multiplayer/screens/mp_lobby_slot.h"
#include "multiplayer/screens/screen_mp_lobby.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/base/json.h"
#include "platform/device/clipboard.h"
#include "support/player_at_home.h"
#include "support/temp_folder.h"
#include "tutorial/controller/controller_ftue.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class FriendsLobbyTest : public GameAtHomeTest {
protected:
    void HostLobby(int seats) {
        NetworkSessionProperties::_pIsHosting(true);
        NetworkSessionProperties::_pJoinOnly(false);
        NetworkSessionProperties::_pAttemptReconnect(false);
        NetworkSessionProperties::_pNumPlayersMin(2);
        NetworkSessionProperties::_pNumPlayersMax(seats);
        NetworkSessionProperties::_pRuleType(eGameRules::CLASSIC);
        ControllerNetwork::_pAutoMatchmake(false);
        ControllerGameFlow::_pInstance()->SetGameFlowState(eGameFlowState::LOBBY_MANUAL);
    }
    bool Showing(const std::string& screen) {
        const JsonPtr state = Json::Parse(driver->Command("state"));
        for (const JsonPtr& name : state->Get("screens")->Elements())
            if (name->String() == screen) return true;
        return false;
    }
};

TEST_F(FriendsLobbyTest, AHostAloneSeesTheRoomNameOnceJoinedAndAGreyedStartThatStartsNothing) {
    HostLobby(4);
    ASSERT_EQ(driver->Command("until ScreenMpLobby 10"), R"({"ok":true})");
    ScreenMpLobby* lobby = ScreenMpLobby::_pInstance();
    // Until the room is reached nothing names it, and no seats show.
    if (lobby->_pIsWaiting()) EXPECT_EQ(lobby->_pRoomName(), "");
    for (int i = 0; i < 600 && lobby->_pIsWaiting(); ++i) driver->Frame();
    ASSERT_FALSE(lobby->_pIsWaiting());
    driver->RunSeconds(1);
    const std::string room = lobby->_pRoomName();
    EXPECT_TRUE(NetworkSessionProperties::ParseRoomName(room).has_value()) << room;
    EXPECT_TRUE(room.starts_with(NetworkSessionProperties::_pSessionId() + "_")) << room;
    // Four seats shown and slid in, the host in the first.
    const auto& slots = ScreenMpLobby::_pInstance()->_pLobbySlots();
    ASSERT_GE(slots.size(), 4u);
    int shown = 0, used = 0;
    for (MpLobbySlot* slot : slots) {
        if (!slot->Object().IsActiveSelf()) continue;
        ++shown;
        used += slot->_pIsInUse() ? 1 : 0;
        EXPECT_NEAR(slot->_pPositionOffsetter()->LocalPosition().x, 0, 1);
    }
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(used, 1);
    EXPECT_TRUE(ControllerNetwork::_pIsMaster());
    EXPECT_TRUE(lobby->_pStartButtonShown());
    EXPECT_FLOAT_EQ(lobby->_pStartButtonAlpha(), 0.5f);
    EXPECT_EQ(lobby->_pWaitingForHostText(), "");
    // Alone, the start does nothing; the room stays open for friends.
    ASSERT_EQ(driver->Command("tap LOBBY_START"), R"({"ok":true})");
    EXPECT_FALSE(lobby->_pStartingGame());
    EXPECT_TRUE(ControllerNetwork::_pRunner()->Session()->isOpen);
    // The copy button puts the room's name on the clipboard.
    ASSERT_EQ(driver->Command("tap LOBBY_COPY"), R"({"ok":true})");
    EXPECT_EQ(Clipboard::GetText(), room);
    driver->RunSeconds(0.5);
    EXPECT_TRUE(Showing("ScreenPopupDialogue"));
}

TEST_F(FriendsLobbyTest, BackLeavesTheRoomAndLandsHome) {
    HostLobby(2);
    ASSERT_EQ(driver->Command("until ScreenMpLobby 10"), R"({"ok":true})");
    driver->RunSeconds(1.5);
    ASSERT_EQ(driver->Command("back"), R"({"ok":true})");
    ASSERT_EQ(driver->Command("until ScreenHome 10"), R"({"ok":true})");
    EXPECT_EQ(ControllerGameFlow::_pGameFlowState(), eGameFlowState::FRONTEND);
    EXPECT_FALSE(ControllerNetwork::_pExists());
}

}  // namespace
