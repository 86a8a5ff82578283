// One machine alone plays an online duel against a computer player, in the whole game and by taps: the automatic
// lobby finds nobody and seats a computer player, the match starts, the player taps the shared symbol of every
// pair, the results show, and Continue lands on the online hub with the match over and the prize paid once. The
// table's panels follow the session's player numbers, and quitting reports a lost random game before the quit.
#include "ads_analytics/analytics/adapters/analytics_system_game_stats_sdk.h"
#include "ads_analytics/analytics/analytics_event_data.h"
#include "app/drive/driver.h"
#include "content/profile/controller_player_profile.h"
#include "flow/game_flow/controller_game_flow.h"
#include "gameplay/layers/screen_layer_game_fast_match.h"
#include "gameplay/panels/player_game_panel.h"
#include "gameplay/panels/screen_layer_player_game_panels.h"
#include "gameplay/round/controller_round.h"
#include "multiplayer/match/multiplayer_game.h"
#include "multiplayer/match/network_game_one_player.h"
#include "multiplayer/match/network_player.h"
#include "multiplayer/match/screen_popup_results_online.h"
#include "multiplayer/screens/screen_popup_lost_connection_mp.h"
#include "multiplayer/session/controller_network.h"
#include "multiplayer/session/network_session_properties.h"
#include "platform/base/json.h"
#include "platform/scene/scene_object.h"
#include "support/duel_lobby.h"
#include "support/player_at_home.h"
#include "support/temp_folder.h"
#include "tutorial/controller/controller_ftue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

class OnlineAlone : public GameAtHomeTest {
protected:
    JsonPtr State() { return Json::Parse(driver->Command("state")); }
    // Taps the shared symbol of each pair as soon as the match waits for taps, until the match has a winner.
    std::string PlayByTaps(int& taps, const std::function<void()>& everyStep = {}) {
        std::string match;
        for (int step = 0; step < 2000; ++step) {
            const JsonPtr state = State();
            match = state->Get("match")->String();
            if (match == "WINNER" || match == "DESYNCED") break;
            if (match == "WAIT_CLICK")
                for (const JsonPtr& symbol : state->Get("symbols")->Elements())
                    if (symbol->Get("shared")->Bool()) {
                        driver->Command("down " + std::to_string(symbol->Get("x")->Int()) + " " +
                                        std::to_string(symbol->Get("y")->Int()));
                        driver->Command("up");
                        ++taps;
                        break;
                    }
            driver->Command("run 0.1");
            if (everyStep) everyStep();
        }
        return match;
    }
};

TEST_F(OnlineAlone, APlayerAloneBeatsTheComputerPlayerByTapsAndLandsOnTheOnlineHub) {
    EnterDuelLobby(3);
    ASSERT_EQ(driver->Command("until ScreenMpAutoMatchMaking3Plus 10"), R"({"ok":true})");
    // Nobody else is online: the search gives up, a computer player is seated and the match starts.
    for (int i = 0; i < 400 && !NetworkGame::_pExists(); ++i) driver->Command("run 0.1");
    auto* match = dynamic_cast<NetworkGameOnePlayer*>(NetworkGame::_pInstance());
    ASSERT_NE(match, nullptr) << "no match against a computer player";
    ASSERT_EQ(driver->Command("until ScreenGame 20"), R"({"ok":true})");
    const int coinsBefore = ControllerPlayerProfile::_pCoins();
    int taps = 0;
    // The waiting pill between the deals stands where "Fast match!" shows: never both at once.
    int bannerSteps = 0, overlaps = 0;
    ASSERT_EQ(PlayByTaps(taps,
                         [&] {
                             auto* banner = ScreenBaseProject<ScreenLayerGameFastMatch>::_pInstance();
                             MultiplayerGame* overlay = MultiplayerGame::_pInstance();
                             if (!banner || !banner->_pShowing()) return;
                             ++bannerSteps;
                             if (overlay && overlay->_pThinkingAlpha() > 0) ++overlaps;
                         }),
              "WINNER");
    EXPECT_GE(taps, 3);
    EXPECT_GT(bannerSteps, 0) << "no quick pair showed \"Fast match!\"";
    EXPECT_EQ(overlaps, 0) << "the waiting pill showed over \"Fast match!\"";
    // The player, quick on every pair, mostly beats the computer player; the result agrees with the scores.
    const int mine = match->GetScoreFromPlayerNumber(eRemotePlayer::PLAYER_1);
    const int theirs = match->GetScoreFromPlayerNumber(eRemotePlayer::PLAYER_2);
    EXPECT_EQ(std::max(mine, theirs), 3);
    EXPECT_EQ(match->_pPlayerWinner(), mine == 3 ? eRemotePlayer::PLAYER_1 : eRemotePlayer::PLAYER_2);
    // Both panels show a side's score alike: the player's on the lower panel, the opponent's on the upper.
    ScreenLayerPlayerGamePanels* panels = ScreenLayerPlayerGamePanels::_pInstance();
    EXPECT_EQ(panels->_pPlayer1GamePanel()->_pScoreText(), std::to_string(mine));
    EXPECT_EQ(panels->_pPlayer2GamePanel()->_pScoreText(), std::to_string(theirs));
    ASSERT_EQ(driver->Command("until ScreenPopupResultsOnline 20"), R"({"ok":true})");
    driver->RunSeconds(1.5);
    // Each place's pop has settled back to its size, the last place's too.
    for (int place = 1; place <= 4; ++place) {
        const SceneObject* holder = ScreenPopupResultsOnline::_pInstance()->Object().Find(
            "Popup/Panel/Body/Lines/Players/Player" + std::to_string(place));
        ASSERT_TRUE(holder) << "place " << place;
        EXPECT_FLOAT_EQ(holder->LocalScale().x, 1) << "place " << place;
    }
    EXPECT_GE(ControllerPlayerProfile::_pCoins(), coinsBefore);
    const int coinsAtResults = ControllerPlayerProfile::_pCoins();
    ASSERT_EQ(driver->Command("tap RESULTSONLINE_CONTINUE"), R"({"ok":true})");
    // A second press does nothing more.
    driver->Command("tap RESULTSONLINE_CONTINUE");
    ASSERT_EQ(driver->Command("until ScreenOnline 20"), R"({"ok":true})");
    driver->RunSeconds(1);
    EXPECT_EQ(ControllerGameFlow::_pGameFlowState(), eGameFlowState::FRONTEND);
    EXPECT_EQ(ControllerPlayerProfile::_pCoins(), coinsAtResults);
    EXPECT_FALSE(ScreenPopupLostConnectionMp::_pInstance()->_pIsShowing());
}

TEST_F(OnlineAlone, PlayAgainPaysItsCostOnceWhenTheNextMatchStarts) {
    EnterDuelLobby(1);
    ASSERT_EQ(driver->Command("until ScreenMpAutoMatchMaking3Plus 10"), R"({"ok":true})");
    for (int i = 0; i < 400 && !NetworkGame::_pExists(); ++i) driver->Command("run 0.1");
    int taps = 0;
    ASSERT_EQ(PlayByTaps(taps), "WINNER");
    ASSERT_EQ(driver->Command("until ScreenPopupResultsOnline 20"), R"({"ok":true})");
    driver->RunSeconds(1.5);
    // The cost the game-info popup gave the replay.
    ScreenPopupResultsOnline::_pInstance()->SetPlayAgainCost(100);
    const int coins = ControllerPlayerProfile::_pCoins();
    ASSERT_EQ(driver->Command("tap RESULTSONLINE_REPLAY"), R"({"ok":true})");
    driver->Command("tap RESULTSONLINE_REPLAY");
    // Nothing is taken at the press; the cost waits for the next match.
    EXPECT_EQ(ControllerPlayerProfile::_pCoins(), coins);
    EXPECT_EQ(ControllerPlayerProfile::_pPendingCoinSpendAmount(), 100);
    auto playing = [] { return NetworkGame::_pExists() && NetworkGame::_pInstance()->_pGameActive(); };
    for (int i = 0; i < 600 && !playing(); ++i) driver->Command("run 0.1");
    ASSERT_TRUE(playing()) << "the replay never started";
    driver->RunSeconds(1);
    EXPECT_EQ(ControllerPlayerProfile::_pCoins(), coins - 100);
    EXPECT_EQ(ControllerPlayerProfile::_pPendingCoinSpendAmount(), 0);
}

TEST_F(OnlineAlone, ASessionLostMidMatchShowsTheLostConnectionAndLeadsOutOnce) {
    EnterDuelLobby(5);
    ASSERT_EQ(driver->Command("until ScreenMpAutoMatchMaking3Plus 10"), R"({"ok":true})");
    for (int i = 0; i < 400 && !NetworkGame::_pExists(); ++i) driver->Command("run 0.1");
    ASSERT_TRUE(NetworkGame::_pExists());
    for (int i = 0; i < 200 && State()->Get("match")->String() != "WAIT_CLICK"; ++i) driver->Command("run 0.1");
    ASSERT_EQ(State()->Get("match")->String(), "WAIT_CLICK");
    const int coins = ControllerPlayerProfile::_pCoins();
    // The session ends under the table, unasked.
    ControllerNetwork::_pRunner()->Shutdown(ShutdownReason::ConnectionTimeout);
    ASSERT_EQ(driver->Command("until ScreenPopupLostConnectionMp 5"), R"({"ok":true})");
    ASSERT_EQ(driver->Command("tap LOSTCONNECTION_CONTINUE"), R"({"ok":true})");
    driver->Command("tap LOSTCONNECTION_CONTINUE");
    driver->RunSeconds(3);
    EXPECT_EQ(ControllerGameFlow::_pGameFlowState(), eGameFlowState::FRONTEND);
    EXPECT_FALSE(ScreenPopupLostConnectionMp::_pInstance()->_pIsShowing());
    // No prize for a match that did not end.
    EXPECT_EQ(ControllerPlayerProfile::_pCoins(), coins);
}

TEST_F(OnlineAlone, ThePanelsShowTheSessionsPlayersAndQuittingReportsALostRandomGameFirst) {
    std::vector<std::string> events;
    AnalyticsSystem_GameStatsSdk::SetCustomEventHandler(
        [&events](const std::string& id, const AnalyticsEventData& data) {
            events.push_back(id + " " + AnalyticsSystem_GameStatsSdk::ValueText(data));
            return true;
        });
    struct Unhook {
        ~Unhook() { AnalyticsSystem_GameStatsSdk::SetCustomEventHandler({}); }
    } unhook;
    EnterDuelLobby(5);
    for (int i = 0; i < 400 && !NetworkGame::_pExists(); ++i) driver->Command("run 0.1");
    ASSERT_TRUE(NetworkGame::_pExists()) << "no match against a computer player";
    ASSERT_EQ(driver->Command("until ScreenGame 20"), R"({"ok":true})");
    for (int i = 0; i < 200 && State()->Get("match")->String() != "WAIT_CLICK"; ++i) driver->Command("run 0.1");
    ASSERT_EQ(State()->Get("match")->String(), "WAIT_CLICK");

    NetworkPlayer* opponent = ControllerNetwork::_pInstance()->GetOpponent2P();
    ASSERT_TRUE(opponent);
    ScreenLayerPlayerGamePanels* panels = ScreenLayerPlayerGamePanels::_pInstance();
    PlayerGamePanel* mine = panels->_pPlayer1GamePanel();
    PlayerGamePanel* theirs = panels->_pPlayer2GamePanel();
    EXPECT_EQ(mine->_pRemotePlayerNumber(), ControllerNetwork::_pLocalPlayerNumber());
    EXPECT_EQ(theirs->_pRemotePlayerNumber(), static_cast<int>(opponent->_pPlayerNumber()));
    EXPECT_NE(mine->_pRemotePlayerNumber(), theirs->_pRemotePlayerNumber());
    EXPECT_EQ(theirs->_pName(), opponent->_pPlayerName());
    // The offline round's freeze, left over from a last round, frosts neither side of a networked match.
    ControllerRound::_pPlayer1FreezeTimer(3);
    ControllerRound::_pPlayer2FreezeTimer(3);
    driver->Command("run 0.1");
    EXPECT_FALSE(mine->_pFreezeShown());
    EXPECT_FALSE(theirs->_pFreezeShown());
    ControllerRound::_pPlayer1FreezeTimer(0);
    ControllerRound::_pPlayer2FreezeTimer(0);

    // Quitting through the back key and the dialogue's yes.
    events.clear();
    driver->Command("back");
    driver->RunSeconds(0.5);
    ASSERT_EQ(driver->Command("tap DIALOGUE_YES"), R"({"ok":true})");
    driver->RunSeconds(0.2);
    auto sent = [&events](std::string_view prefix) {
        return std::find_if(events.begin(), events.end(),
                            [prefix](const std::string& event) { return event.starts_with(prefix); });
    };
    const auto end = sent("OnlineClassicEndMatch ");
    const auto quit = sent("QuitGame ");
    ASSERT_NE(end, events.end()) << ::testing::PrintToString(events);
    ASSERT_NE(quit, events.end()) << ::testing::PrintToString(events);
    EXPECT_NE(end->find("AgainstPlayer=False;Win=False;QuitGame=True;NumPlayers=2;"), std::string::npos) << *end;
    EXPECT_TRUE(quit->starts_with("QuitGame GameMode=MULTIPLAYER;PlayerMatches=0;")) << *quit;
    EXPECT_LT(end, quit) << "the end comes before the quit";
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& event) { return event.starts_with("OnlineClassicEndMatch "); }),
              1);
    ASSERT_EQ(driver->Command("until ScreenOnline 20"), R"({"ok":true})");
}

}  // namespace
