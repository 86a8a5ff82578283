// Two games on one real server, each a process of its own, meet in the automatic lobby by taps, play a classic duel
// to its results, both press Play Again, meet again and play the second duel to its results: each match is paid
// once, both agree on each result, and Continue lands both on the online hub.
#include "content/config/game_data.h"
#include "lobby_player.h"
#include "multiplayer/match/network_game.h"
#include "multiplayer/match/network_game_one_player.h"
#include "multiplayer/session/controller_network.h"

#include <gtest/gtest.h>

namespace {

// One side: two duels in a row, the second through Play Again.
void PlayTwice(const TempFolder& folder, const std::string& url, const std::string& who, const std::string& other,
               unsigned seed) {
    LobbyPlayer me(folder, who, url, seed);
    ASSERT_NO_FATAL_FAILURE(me.SetUp(who == "ann" ? "Ann" : "Bob"));
    GameData::_pInstance()->_timeOtherPlayerWait = GameData::_pInstance()->_timeOtherPlayerWait3Plus = 90;
    me.Mark(who + "-ready");
    me.WaitFor(other + "-ready");
    ASSERT_NO_FATAL_FAILURE(me.SearchInTurn(who, "1", [&] { ASSERT_NO_FATAL_FAILURE(me.PlayClassicDuel()); }));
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
            ASSERT_NO_FATAL_FAILURE(me.SearchInTurn(who, "2", [&] { ASSERT_TRUE(me.Tap("RESULTSONLINE_REPLAY")); }));
    }
    ASSERT_TRUE(me.Tap("RESULTSONLINE_CONTINUE"));
    ASSERT_TRUE(me.UntilShowing("ScreenOnline"));
    EXPECT_FALSE(ControllerNetwork::_pExists());
    EXPECT_EQ(me.CoinDrops(), 2);
}

using ReplayPlay = GamesOnServer;

TEST_F(ReplayPlay, TwoGamesMatchedAutomaticallyPlayAgainTogetherAndEachMatchIsPaidOnce) {
    pid_t ann = -1, bob = -1;
    ASSERT_TRUE(InOwnProcess([&] { PlayTwice(folder, url, "ann", "bob", 31); }, ann));
    ASSERT_TRUE(InOwnProcess([&] { PlayTwice(folder, url, "bob", "ann", 57); }, bob));
    EXPECT_TRUE(Succeeded(ann)) << "Ann's game failed";
    EXPECT_TRUE(Succeeded(bob)) << "Bob's game failed";
    for (const std::string round : {"1", "2"})
        ExpectSameDuel(DuelResult::Read(folder, "ann-result" + round), DuelResult::Read(folder, "bob-result" + round),
                       "round " + round);
}

}  // namespace
