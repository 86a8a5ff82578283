// The automatic lobby in the whole game, on one machine alone: the loading screen, the online scene behind it,
// the matchmaking screen that seats the player and fills the session with computer players, the ready countdown
// and the master's start; and the ways back out of it.
#include "app/drive/driver.h"
#include "flow/game_flow/controller_game_flow.h"
#include "multiplayer/matchmaking/match_maker_auto.h"
#include "multiplayer/matchmaking/match_maker_auto_3plus.h"
#include "multiplayer/screens/mp_lobby_slot.h"
#include "multiplayer/screens/screen_mp_auto_match_making.h"
#include "multiplayer/screens/screen_mp_auto_match_making_3plus.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/base/json.h"
#include "services/localisation/project_localisation_facade.h"
#include "support/player_at_home.h"
#include "support/temp_folder.h"
#include "tutorial/controller/controller_ftue.h"
#include "ui/screens/screen_facade.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class AutomaticLobbyTest : public GameAtHomeTest {
protected:
    std::vector<std::string> Screens() {
        std::vector<std::string> names;
        const JsonPtr state = Json::Parse(driver->Command("state"));
        for (const JsonPtr& name : state->Get("screens")->Elements()) names.push_back(name->String());
        return names;
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> lines;
        const JsonPtr state = Json::Parse(driver->Command("state"));
        for (const JsonPtr& line : state->Get("texts")->Elements()) lines.push_back(line->String());
        return lines;
    }
    static std::string Text(std::string_view key) { return ProjectLocalisationFacade::GetLocalisedText(key); }
    bool Showing(const std::string& screen) {
        auto names = Screens();
        return std::find(names.begin(), names.end(), screen) != names.end();
    }
    // Into the automatic lobby for a party of `stake` + 1, as the game-info popup sends the player.
    void EnterLobby(int stake) {
        NetworkSessionProperties::_pStake(stake);
        NetworkSessionProperties::_pRuleType(eGameRules::CLASSIC);
        ControllerNetwork::_pAutoMatchmake(true);
        ControllerGameFlow::_pInstance()->SetGameFlowState(eGameFlowState::LOBBY_AUTO);
    }
    int SeatedPlayers() {
        auto* screen = ScreenMpAutoMatchMaking3Plus::_pInstance();
        if (!screen) return 0;
        const auto& slots = screen->_pLobbySlots();
        return static_cast<int>(
            std::count_if(slots.begin(), slots.end(), [](MpLobbySlot* s) { return s->_pIsInUse(); }));
    }
};

TEST_F(AutomaticLobbyTest, OneMachineAloneIsSeatedWithComputerPlayersAndTheMasterStarts) {
    EnterLobby(2);
    EXPECT_TRUE(Showing("ScreenLoadingMp"));
    ASSERT_EQ(driver->Command("until ScreenMpAutoMatchMaking3Plus 10"), R"({"ok":true})");
    ASSERT_TRUE(ControllerNetwork::_pExists());
    auto* screen = ScreenMpAutoMatchMaking3Plus::_pInstance();
    // Nobody else is online: after the search the player's own session fills with two computer players.
    for (int i = 0; i < 60 * 20 && screen->_pStartGameTimer() <= 0; ++i) driver->Frame();
    ASSERT_GT(screen->_pStartGameTimer(), 0) << "never ready";
    EXPECT_EQ(SeatedPlayers(), 3);
    EXPECT_EQ(ControllerNetwork::_pInstance()->GetAllAiPlayers()->size(), 2u);
    EXPECT_TRUE(ControllerNetwork::_pIsMaster());
    // Ready says so alone: the search's line has gone with the globe.
    driver->RunSeconds(0.5);
    const std::vector<std::string> texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), Text("ScreenMp.Ready")), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), Text("ScreenMp.FindingPlayers")), texts.end());
    // A room that needs one more slot copies its first: a whole slot, empty, that seats a player.
    MpLobbySlot* model = screen->_pLobbySlots().front();
    MpLobbySlot* copy = MpLobbySlot::CopyOf(*model, *model->Object().Parent(), "Slot5");
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->_pIsInUse());
    copy->SetPlayer(model->_pPlayer(), true);
    EXPECT_EQ(copy->_pPlayerName(), model->_pPlayerName());
    copy->Object().Destroy();
    // Back does nothing during the countdown.
    driver->Command("back");
    EXPECT_TRUE(ControllerNetwork::_pExists());
    driver->RunSeconds(3.2);
    EXPECT_LE(screen->_pStartGameTimer(), 0);
    EXPECT_EQ(ControllerGameFlow::_pGameFlowState(), eGameFlowState::LOBBY_AUTO);
}

TEST_F(AutomaticLobbyTest, BackingOutOfTheSearchShutsTheSessionDownAndLandsOnTheOnlineHub) {
    EnterLobby(1);
    ASSERT_EQ(driver->Command("until ScreenMpAutoMatchMaking3Plus 10"), R"({"ok":true})");
    driver->RunSeconds(2.5);
    ASSERT_EQ(driver->Command("back"), R"({"ok":true})");
    // The automatic lobby was entered from the online hub, and that is where the player lands.
    ASSERT_EQ(driver->Command("until ScreenOnline 10"), R"({"ok":true})");
    EXPECT_EQ(ControllerGameFlow::_pGameFlowState(), eGameFlowState::FRONTEND);
    EXPECT_FALSE(ControllerNetwork::_pExists());
}

TEST_F(AutomaticLobbyTest, BackingOutOfTheLoadingScreenCancelsTheLobbyAndLandsOnTheOnlineHub) {
    EnterLobby(1);
    driver->RunSeconds(0.05);
    ASSERT_TRUE(Showing("ScreenLoadingMp"));
    driver->Command("back");
    ASSERT_EQ(driver->Command("until ScreenOnline 10"), R"({"ok":true})");
    driver->RunSeconds(2);
    EXPECT_FALSE(Showing("ScreenMpAutoMatchMaking3Plus"));
    EXPECT_EQ(ControllerGameFlow::_pGameFlowState(), eGameFlowState::FRONTEND);
}

// The duel's own screen, which no state of the game flow opens: alone on the machine, its matchmaker gives up the
// wait for others and meets a computer opponent in a session of its own; Ready shows the opponent, back does
// nothing in the countdown, and the master starts the match.
TEST_F(AutomaticLobbyTest, TheDuelScreenAloneMeetsAComputerOpponentAndIgnoresBackInItsCountdown) {
    NetworkSessionProperties::_pRuleType(eGameRules::CLASSIC);
    ControllerNetwork::_pAutoMatchmake(true);
    ControllerNetwork::BuildNetworkObject();
    ScreenFacade::Instance()->ShowScreen("ScreenMpAutoMatchMaking", false, true);
    ASSERT_EQ(driver->Command("until ScreenMpAutoMatchMaking 10"), R"({"ok":true})");
    auto* screen = ScreenMpAutoMatchMaking::_pInstance();
    for (int i = 0; i < 60 * 30 && screen->_pStartGameTimer() <= 0; ++i) driver->Frame();
    ASSERT_GT(screen->_pStartGameTimer(), 0) << "never ready";
    EXPECT_EQ(screen->_pMatchMaker()->_pStateCurrent(), MatchMakerAuto::eState::READY);
    EXPECT_TRUE(ControllerNetwork::_pSinglePlayer());
    EXPECT_FALSE(screen->_pOpponentName().empty());
    driver->RunSeconds(0.5);
    const std::vector<std::string> texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), Text("ScreenMp.Ready")), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), Text("ScreenMp.FindingPlayers")), texts.end());
    driver->Command("back");
    EXPECT_FALSE(screen->_pExiting());
    EXPECT_TRUE(ControllerNetwork::_pExists());
    driver->RunSeconds(3);
    EXPECT_LE(screen->_pStartGameTimer(), 0);
    EXPECT_TRUE(ControllerNetwork::_pExists());
}

}  // namespace
