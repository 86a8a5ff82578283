// The developer online screen on one machine alone, by taps: into the lobby, a session made, its player listed with
// the test input's pips following a press, no start for a lone master, and leaving empties the player list; and
// another player's session, listed in the lobby, joined by its row's Join.
#include "app/drive/driver.h"
#include "flow/router/screen_helper.h"
#include "multiplayer/screens/mp_dev_lists.h"
#include "multiplayer/screens/screen_mp_dev.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/base/json.h"
#include "platform/scene/scene_object.h"
#include "platform/session/session_runner.h"
#include "support/player_at_home.h"
#include "support/temp_folder.h"
#include "tutorial/controller/controller_ftue.h"

#include <gtest/gtest.h>

namespace {

using Status = ControllerNetwork::eConnectionStatus;

class DeveloperOnlineScreen : public GameAtHomeTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GameAtHomeTest::SetUp());
        // A screen of the online scene, whose network object it drives.
        ScreenHelper::ShowLoadingScreenLoadSceneAndShowScreen("Online", "ScreenMpDev", {}, "ScreenLoadingMp");
        ASSERT_EQ(driver->Command("until ScreenMpDev 10"), R"({"ok":true})");
        ASSERT_TRUE(ControllerNetwork::_pExists());
        driver->RunSeconds(1);
    }
    void Tap(const std::string& id) {
        ASSERT_EQ(driver->Command("tap " + id), R"({"ok":true})") << driver->Command("state");
        driver->RunSeconds(0.5);
    }
    bool StatusIs(Status status) {
        for (int i = 0; i < 300; ++i) {
            if (ControllerNetwork::_pInstance()->_pStatus() == status) return true;
            driver->Frame();
        }
        return false;
    }
};

TEST_F(DeveloperOnlineScreen, ASessionMadeByHandListsItsPlayerAndItsTestInput) {
    ScreenMpDev* screen = ScreenMpDev::_pInstance();
    ASSERT_NO_FATAL_FAILURE(Tap("MPDEV_JOIN_LOBBY"));
    ASSERT_TRUE(StatusIs(Status::IN_LOBBY));
    ASSERT_NO_FATAL_FAILURE(Tap("MPDEV_NEW_SESSION"));
    ASSERT_TRUE(StatusIs(Status::IN_SESSION));
    driver->RunSeconds(0.5);
    EXPECT_TRUE(screen->_pInGameShown());
    const auto& rows = screen->_pPlayerList()->_pPlayerEntries();
    ASSERT_EQ(rows.size(), 1u);
    // A lone master has nobody to start a duel with.
    EXPECT_FALSE(screen->_pStartShown());
    // The test input, held and let go: the row's pips follow the networked value, the flag and the remote call.
    PlayerListEntryMPDev* row = rows.front();
    screen->OnBtnInputTestDown();
    driver->RunSeconds(0.3);
    EXPECT_TRUE(row->_pPipNetBool());
    EXPECT_TRUE(row->_pPipFlag());
    EXPECT_TRUE(row->_pPipMsg());
    screen->OnBtnInputTestUp();
    driver->RunSeconds(0.3);
    EXPECT_FALSE(row->_pPipNetBool());
    EXPECT_FALSE(row->_pPipFlag());
    EXPECT_FALSE(row->_pPipMsg());
    // Leaving: back to disconnected, the player list hidden and emptied.
    ASSERT_NO_FATAL_FAILURE(Tap("MPDEV_LEAVE"));
    ASSERT_TRUE(StatusIs(Status::DISCONNECTED));
    driver->RunSeconds(0.3);
    EXPECT_FALSE(screen->_pInGameShown());
    EXPECT_TRUE(screen->_pPlayerList()->_pPlayerEntries().empty());
}

TEST_F(DeveloperOnlineScreen, AnotherPlayersSessionListedInTheLobbyIsJoinedByItsRow) {
    // Another player on this machine's relay opens a classic duel and waits for a second player.
    NetworkSessionProperties::_pRuleType(eGameRules::CLASSIC);
    bool opened = false;
    SceneObject::Create("OtherPlayer")
        .AddComponent<SessionRunner>()
        .StartGame({.sessionName = "ANN42",
                    .playerCount = 2,
                    .properties = NetworkSessionProperties::GetSessionPropertyDict()},
                   [&opened](const SessionResult& result) { opened = result.ok; });
    driver->RunSeconds(0.5);
    ASSERT_TRUE(opened);
    ASSERT_NO_FATAL_FAILURE(Tap("MPDEV_JOIN_LOBBY"));
    ASSERT_TRUE(StatusIs(Status::IN_LOBBY));
    ScreenMpDev* screen = ScreenMpDev::_pInstance();
    const SessionListEntry* row = screen->Object().GetComponentInChildren<SessionListEntry>();
    ASSERT_TRUE(row && row->_pInfo()) << "the lobby lists no session";
    EXPECT_EQ(row->_pInfo()->name, "ANN42");
    EXPECT_TRUE(row->_pJoinShown());
    // Joining leaves the lobby, whose list lets its rows go, the pressed one among them.
    ASSERT_NO_FATAL_FAILURE(Tap("MPDEV_JOIN"));
    ASSERT_TRUE(StatusIs(Status::IN_SESSION));
    EXPECT_NE(ControllerNetwork::_pInstance()->GetSessionInfoString().find("Session Name: ANN42"), std::string::npos);
    EXPECT_EQ(ControllerNetwork::_pInstance()->_pNumPlayersInSession(), 2);
}

}  // namespace
