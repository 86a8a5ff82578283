// An online duel in the whole game, against the computer player the automatic lobby seats when nobody else is
// online: the table's panels follow the session's player numbers and show no offline frost, and quitting the
// match reports a finished random game, lost and quit, before the quit itself.
#include "ads_analytics/analytics/adapters/analytics_system_game_stats_sdk.h"
#include "ads_analytics/analytics/analytics_event_data.h"
#include "app/drive/driver.h"
#include "flow/game_flow/controller_game_flow.h"
#include "gameplay/panels/player_game_panel.h"
#include "gameplay/panels/screen_layer_player_game_panels.h"
#include "gameplay/round/controller_round.h"
#include "multiplayer/match/network_game.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/base/json.h"
#include "support/temp_folder.h"
#include "tutorial/controller/controller_ftue.h"

#include <gtest/gtest.h>

namespace {

// Owns the whole game for one test. SetUp takes a fresh profile to the home screen, StartDuel goes
// on from there into a match, and Sent reads back the events caught on the way.
class OnlineRound : public ::testing::Test {
protected:
    void SetUp() override {
        AppOptions options;
        options.data = folder.Path();
        options.clock = DateTime::ParseIso("2027-03-01T12:00:00Z");
        options.width = 540;
        options.height = 960;
        // Handed over before the Driver is built, so the game starts up with the empty set in
        // place.
        ControllerFtue::SetModuleFactories({});
        driver = std::make_unique<Driver>(options);
        ASSERT_TRUE(driver->Ready()) << driver->Error();
        ASSERT_EQ(driver->Command("until ScreenPlayerSetup 10"), R"({"ok":true})");
        driver->RunSeconds(0.6);
        // The press goes to the coordinates the state reports for its first field, so the test
        // holds no position of its own that a new layout would put wrong.
        const JsonPtr field = State()->Get("fields")->Elements().front();
        driver->Command("down " + std::to_string(field->Get("x")->Int()) + " " +
                        std::to_string(field->Get("y")->Int()));
        driver->Command("up");
        driver->Command("type Quinn");
        driver->Command("enter");
        ASSERT_EQ(driver->Command("tap SETUP_PLAY"), R"({"ok":true})");
        ASSERT_EQ(driver->Command("until ScreenHome 10"), R"({"ok":true})");
        // Installed once home is reached, so the set-up's own events are not kept. Each event is
        // stored as its id, a space and its values, the form that Sent searches.
        AnalyticsSystem_GameStatsSdk::SetCustomEventHandler(
            [this](const std::string& id, const AnalyticsEventData& data) {
                events.push_back(id + " " + AnalyticsSystem_GameStatsSdk::ValueText(data));
                return true;
            });
    }
    // The handler captures this fixture, so it must be replaced before the fixture goes.
    // GoogleTest runs TearDown even when an ASSERT in SetUp has failed.
    void TearDown() override { AnalyticsSystem_GameStatsSdk::SetCustomEventHandler({}); }

    JsonPtr State() { return Json::Parse(driver->Command("state")); }
    // A classic duel through the automatic lobby, as the game-info popup sends the player, up to its first pair.
    void StartDuel() {
        // These values are static and are set before the flow enters the lobby. A minimum and a
        // maximum of 2 make the match a duel.
        NetworkSessionProperties::_pStake(1);
        NetworkSessionProperties::_pNumPlayersMin(2);
        NetworkSessionProperties::_pNumPlayersMax(2);
        NetworkSessionProperties::_pRuleType(eGameRules::CLASSIC);
        NetworkSessionProperties::_pImageSetTypeToUse(eImageSet::CLASSIC);
        NetworkSessionProperties::_pNumSymbolsPerCard(6);
        NetworkSessionProperties::_pNumMatchesForWin(5);
        ControllerNetwork::_pAutoMatchmake(true);
        ControllerGameFlow::_pInstance()->SetGameFlowState(eGameFlowState::LOBBY_AUTO);
        // Short steps let the loop stop soon after the match appears. 400 steps of 0.1 bound the
        // wait at 40, and the ASSERT below tells the two endings apart.
        for (int i = 0; i < 400 && !NetworkGame::_pExists(); ++i) driver->Command("run 0.1");
        ASSERT_TRUE(NetworkGame::_pExists()) << "no match against a computer player";
        ASSERT_EQ(driver->Command("until ScreenGame 20"), R"({"ok":true})");
        for (int i = 0; i < 200 && State()->Get("match")->String() != "WAIT_CLICK"; ++i) driver->Command("run 0.1");
        ASSERT_EQ(State()->Get("match")->String(), "WAIT_CLICK");
    }
    // Keeps the order of arrival. Callers end the prefix with the space after the id, so that a
    // longer id with the same beginning does not match.
    std::vector<std::string> Sent(std::string_view prefix) const {
        std::vector<std::string> sent;
        for (const std::string& event : events)
            if (event.starts_with(prefix)) sent.push_back(event);
        return sent;
    }

    // Declared before the driver and so destroyed after it: the data folder outlives the game that
    // uses it.
    TempFolder folder;
    std::unique_ptr<Driver> driver;
    std::vector<std::string> events;
};

TEST_F(OnlineRound, ThePanelsShowTheSessionsPlayersAndQuittingReportsALostRandomGameFirst) {
    StartDuel();
    // An ASSERT that fails inside StartDuel returns from StartDuel alone, so the test has to stop
    // itself before it reaches for a match that is not there.
    if (HasFatalFailure()) return;
    ControllerNetwork* network = ControllerNetwork::_pInstance();
    NetworkPlayer* opponent = network->GetOpponent2P();
    ASSERT_TRUE(opponent);
    ScreenLayerPlayerGamePanels* panels = ScreenLayerPlayerGamePanels::_pInstance();
    PlayerGamePanel* mine = panels->_pPlayer1GamePanel();
    PlayerGamePanel* theirs = panels->_pPlayer2GamePanel();
    EXPECT_EQ(mine->_pRemotePlayerNumber(), ControllerNetwork::_pLocalPlayerNumber());
    EXPECT_EQ(theirs->_pRemotePlayerNumber(), static_cast<int>(opponent->_pPlayerNumber()));
    // Without this, both checks above could pass with the two panels following one and the same
    // player.
    EXPECT_NE(mine->_pRemotePlayerNumber(), theirs->_pRemotePlayerNumber());
    EXPECT_EQ(theirs->_pName(), opponent->_pPlayerName());
    // The offline round's freeze, left over from a last round, frosts neither side of a networked match.
    ControllerRound::_pPlayer1FreezeTimer(3);
    ControllerRound::_pPlayer2FreezeTimer(3);
    driver->Command("run 0.1");
    EXPECT_FALSE(mine->_pFreezeShown());
    EXPECT_FALSE(theirs->_pFreezeShown());
    // The timers are static and would outlast this check, so both go back to 0.
    ControllerRound::_pPlayer1FreezeTimer(0);
    ControllerRound::_pPlayer2FreezeTimer(0);

    // Quitting through the back key and the dialogue's yes.
    events.clear();
    // The list was emptied just before, so the counts of one below cover the quit alone.
    driver->Command("back");
    driver->RunSeconds(0.5);
    ASSERT_EQ(driver->Command("tap DIALOGUE_YES"), R"({"ok":true})");
    driver->RunSeconds(0.2);
    const std::vector<std::string> ends = Sent("OnlineClassicEndMatch ");
    // Exactly one event, checked before the first is read: none would leave nothing to index, and
    // two would mean that the match was reported twice.
    ASSERT_EQ(ends.size(), 1u) << ::testing::PrintToString(events);
    EXPECT_NE(ends[0].find("AgainstPlayer=False;Win=False;QuitGame=True;NumPlayers=2;"), std::string::npos) << ends[0];
    const std::vector<std::string> quits = Sent("QuitGame ");
    ASSERT_EQ(quits.size(), 1u) << ::testing::PrintToString(events);
    EXPECT_TRUE(quits[0].starts_with("QuitGame GameMode=MULTIPLAYER;PlayerMatches=0;")) << quits[0];
    // The end comes before the quit.
    EXPECT_LT(std::find(events.begin(), events.end(), ends[0]), std::find(events.begin(), events.end(), quits[0]));
    // The flow has to arrive at the online screen as well, not just send its events.
    ASSERT_EQ(driver->Command("until ScreenOnline 20"), R"({"ok":true})");
}

}  // namespace
