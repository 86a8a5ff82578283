// Two games on one real server, each a process of its own, meet in the automatic lobby and play a duel by taps on
// the shared symbol: both see the same scores and the same winner, and both land on the online hub afterwards.
#include "content/config/game_data.h"
#include "lobby_player.h"
#include "multiplayer/match/network_game_one_player.h"
#include "multiplayer/match/network_game_two_player.h"
#include "support/duel_lobby.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

// One side: sets up, waits for the other, meets it in the lobby, plays, and writes what it saw.
void Duel(const TempFolder& folder, const std::string& url, const std::string& who, const std::string& other,
          unsigned seed) {
    LobbyPlayer me(folder, who, url, seed);
    ASSERT_NO_FATAL_FAILURE(me.SetUp(who == "ann" ? "Ann" : "Bob"));
    // A computer player takes the empty seat only long after the other game could have come.
    GameData::_pInstance()->_timeOtherPlayerWait = 90;
    me.Mark(who + "-ready");
    me.WaitFor(other + "-ready", 60);
    ASSERT_NO_FATAL_FAILURE(me.SearchInTurn(who, "", [] { EnterDuelLobby(3); }));
    ASSERT_TRUE(me.UntilMatch(90)) << "no match began";
    auto* duel = dynamic_cast<NetworkGameTwoPlayer*>(NetworkGame::_pInstance());
    ASSERT_NE(duel, nullptr) << "the match is not a duel between two players";
    ASSERT_EQ(dynamic_cast<NetworkGameOnePlayer*>(duel), nullptr) << "a computer player took the other seat";
    ASSERT_EQ(me.PlayByTaps(120), "WINNER");
    me.Mark(who + "-result", LobbyPlayer::DuelSeen());
    ASSERT_TRUE(me.UntilShowing("ScreenPopupResultsOnline", 30));
    ASSERT_TRUE(me.Tap("RESULTSONLINE_CONTINUE"));
    ASSERT_TRUE(me.UntilShowing("ScreenOnline", 30));
    me.Mark(who + "-done");
    me.Until([&] { return me.Marked(other + "-done"); }, 30);
}

using OnlineDuel = GamesOnServer;

TEST_F(OnlineDuel, TwoGamesOnOneServerMeetAndPlayADuelByTapsAndAgreeOnTheResult) {
    pid_t ann = -1, bob = -1;
    ASSERT_TRUE(InOwnProcess([&] { Duel(folder, url, "ann", "bob", 31); }, ann));
    ASSERT_TRUE(InOwnProcess([&] { Duel(folder, url, "bob", "ann", 57); }, bob));
    EXPECT_TRUE(Succeeded(ann)) << "Ann's game failed";
    EXPECT_TRUE(Succeeded(bob)) << "Bob's game failed";
    const DuelResult annSaw = DuelResult::Read(folder, "ann-result");
    ExpectSameDuel(annSaw, DuelResult::Read(folder, "bob-result"));
    // A duel to three pairs, every hand a pair.
    EXPECT_EQ(std::max(annSaw.mine, annSaw.theirs), 3);
    EXPECT_EQ(annSaw.mine + annSaw.theirs, annSaw.hands);
    std::printf("Ann %d - %d Bob over %d hands\n", annSaw.mine, annSaw.theirs, annSaw.hands);
}

}  // namespace
