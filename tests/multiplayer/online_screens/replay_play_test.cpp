// Two games on one real server, each a process of its own, meet in the automatic lobby by taps, play a classic duel
// to its results, both press Play Again, meet again and play the second duel to its results: each match is paid
// once, both agree on each result, and Continue lands both on the online hub.
#include "content/config/game_data.h"
#include "flow/game_flow/controller_game_flow.h"
#include "lobby_player.h"
#include "multiplayer/match/network_game.h"
#include "multiplayer/match/network_game_one_player.h"
#include "multiplayer/session/controller_network.h"
#include "support/server_process.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Ann searches first and Bob once Ann waits in her new session, so that Bob finds it: two players who search at
// the very same moment may each make a session of their own. Ann's session waits long enough for Bob.
void Search(LobbyPlayer& me, const std::string& who, const std::string& round, const std::function<void()>& start) {
    if (who == "bob") me.WaitFor("ann-waiting" + round);
    start();
    if (who != "ann") return;
    ASSERT_TRUE(me.Until(
        [] {
            return ControllerGameFlow::_pGameFlowState() == eGameFlowState::LOBBY_AUTO &&
                   ControllerNetwork::_pInstance() &&
                   ControllerNetwork::_pInstance()->_pStatus() == ControllerNetwork::eConnectionStatus::IN_SESSION;
        },
        60))
        << "Ann never reached a session of her own";
    me.Mark("ann-waiting" + round);
}

// One side: two duels in a row, the second through Play Again.
void PlayTwice(const TempFolder& folder, const std::string& url, const std::string& who, const std::string& other,
               unsigned seed) {
    LobbyPlayer me(folder, who, url, seed);
    ASSERT_NO_FATAL_FAILURE(me.SetUp(who == "ann" ? "Ann" : "Bob"));
    GameData::_pInstance()->_timeOtherPlayerWait = GameData::_pInstance()->_timeOtherPlayerWait3Plus = 90;
    me.Mark(who + "-ready");
    me.WaitFor(other + "-ready");
    ASSERT_NO_FATAL_FAILURE(Search(me, who, "1", [&] { ASSERT_NO_FATAL_FAILURE(me.PlayClassicDuel()); }));
    for (int round = 1; round <= 2; ++round) {
        const std::string n = std::to_string(round);
        ASSERT_TRUE(me.UntilMatch()) << "no match began in round " << n;
        EXPECT_TRUE(ControllerNetwork::_pIsPlayingOnlineAnonymous());
        EXPECT_EQ(dynamic_cast<NetworkGameOnePlayer*>(NetworkGame::_pInstance()), nullptr)
            << "a computer player was seated in round " << n;
        ASSERT_EQ(me.PlayByTaps(), "WINNER");
        me.Mark(who + "-result" + n, LobbyPlayer::DuelSeen());
        ASSERT_TRUE(me.UntilShowing("ScreenPopupResultsOnline"));
        // Each match is charged once, at its start.
        EXPECT_EQ(me.CoinDrops(), round);
        me.Mark(who + "-results" + n);
        me.WaitFor(other + "-results" + n);
        if (round == 1)
            ASSERT_NO_FATAL_FAILURE(Search(me, who, "2", [&] { ASSERT_TRUE(me.Tap("RESULTSONLINE_REPLAY")); }));
    }
    ASSERT_TRUE(me.Tap("RESULTSONLINE_CONTINUE"));
    ASSERT_TRUE(me.UntilShowing("ScreenOnline"));
    EXPECT_FALSE(ControllerNetwork::_pExists());
    EXPECT_EQ(me.CoinDrops(), 2);
}

TEST(ReplayPlay, TwoGamesMatchedAutomaticallyPlayAgainTogetherAndEachMatchIsPaidOnce) {
    TempFolder folder;
    ServerProcess server;
    server.Start(folder);
    ASSERT_GT(server.port, 0);
    const std::string url = server.Url();
    pid_t ann = -1, bob = -1;
    ASSERT_TRUE(InOwnProcess([&] { PlayTwice(folder, url, "ann", "bob", 31); }, ann));
    ASSERT_TRUE(InOwnProcess([&] { PlayTwice(folder, url, "bob", "ann", 57); }, bob));
    EXPECT_TRUE(Succeeded(ann)) << "Ann's game failed";
    EXPECT_TRUE(Succeeded(bob)) << "Bob's game failed";
    for (const char* round : {"1", "2"}) {
        std::istringstream annSaw(ReadMark(folder, std::string("ann-result") + round));
        std::istringstream bobSaw(ReadMark(folder, std::string("bob-result") + round));
        int annMine = -1, annTheirs = -1, annWon = -1, annHands = -1;
        int bobMine = -2, bobTheirs = -2, bobWon = -2, bobHands = -2;
        annSaw >> annMine >> annTheirs >> annWon >> annHands;
        bobSaw >> bobMine >> bobTheirs >> bobWon >> bobHands;
        EXPECT_EQ(annMine, bobTheirs) << "round " << round;
        EXPECT_EQ(annTheirs, bobMine) << "round " << round;
        EXPECT_EQ(annWon + bobWon, 1) << "round " << round;
        EXPECT_EQ(annHands, bobHands) << "round " << round;
    }
}

}  // namespace
