// Online matches between games in processes of their own on a real server, played by taps: a party of four under
// the chaos rules, and a chaos duel; each player chats once. Every player writes down what it saw, and all of them
// must agree on each pair's winner, the scores and the match's winner.
#include "multiplayer/match/network_game.h"
#include "multiplayer/session/controller_network.h"
#include "online_player.h"
#include "support/server_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <set>

namespace {

using Report = OnlinePlayer::Report;

const char* const kNames[] = {"Ann", "Bob", "Cat", "Dan"};

// Starts `count` players in processes of their own, the first alone until it waits in its room, then the rest,
// so that they all meet in one session; each plays the match and writes its report.
std::vector<Report> PlayOnline(const TempFolder& folder, const std::string& url, int count, bool chaos, int stake) {
    std::vector<pid_t> children(static_cast<size_t>(count), -1);
    for (int i = 0; i < count; ++i) {
        const std::string who = "player" + std::to_string(i);
        EXPECT_TRUE(InOwnProcess(
            [&, i, who] {
                OnlinePlayer me(folder, who, url, 100 + static_cast<unsigned>(i) * 17);
                ASSERT_NO_FATAL_FAILURE(me.LandOnHome(kNames[i]));
                ASSERT_NO_FATAL_FAILURE(me.OpenGameInfo(chaos, stake));
                // The others wait at the stake, ready to play the moment the first one's room is open.
                if (i > 0) me.WaitFor("room-open");
                ASSERT_NO_FATAL_FAILURE(me.Play());
                if (i == 0) {
                    ASSERT_TRUE(me.Until(
                        [] {
                            return ControllerNetwork::_pExists() &&
                                   ControllerNetwork::_pInstance()->_pStatus() ==
                                       ControllerNetwork::eConnectionStatus::IN_SESSION;
                        },
                        30));
                    me.Mark("room-open");
                }
                ASSERT_TRUE(me.UntilMatch()) << me.Drive().Command("state");
                const Report report = me.PlayMatch(i == 0);
                me.Mark(who + ".report", OnlinePlayer::Write(report));
            },
            children[static_cast<size_t>(i)]));
    }
    std::vector<Report> reports;
    for (int i = 0; i < count; ++i) {
        EXPECT_TRUE(Succeeded(children[static_cast<size_t>(i)])) << "player " << i << " met a failure";
        std::ifstream in(folder / ("player" + std::to_string(i) + ".report"));
        std::string text((std::istreambuf_iterator<char>(in)), {});
        if (!text.empty()) reports.push_back(OnlinePlayer::Read(text));
    }
    return reports;
}

// Every peer saw the same pairs won by the same players, the same scores and the same winner; the scores add up
// to the pairs, and the winner reached the matches to win.
// `players` counts computer players too.
void ExpectAgreement(const std::vector<Report>& reports, int players) {
    ASSERT_FALSE(reports.empty());
    std::set<int> numbers;
    for (const Report& report : reports) {
        numbers.insert(report.localNumber);
        EXPECT_EQ(report.winner, reports[0].winner);
        EXPECT_EQ(report.scores, reports[0].scores);
        EXPECT_EQ(report.pairWinners, reports[0].pairWinners);
        EXPECT_EQ(report.matchesToWin, reports[0].matchesToWin);
    }
    EXPECT_EQ(static_cast<int>(numbers.size()), static_cast<int>(reports.size()))
        << "each player has a number of its own";
    const Report& first = reports[0];
    ASSERT_GE(first.winner, 0);
    EXPECT_GT(first.matchesToWin, 0);
    EXPECT_EQ(first.scores[static_cast<size_t>(first.winner)], first.matchesToWin);
    // The players are numbered from 0 up; a duel answers only for its two.
    EXPECT_LT(*numbers.rbegin(), players);
    EXPECT_EQ(std::accumulate(first.scores.begin(), first.scores.begin() + players, 0),
              static_cast<int>(first.pairWinners.size()));
    for (int number = 0; number < players; ++number)
        EXPECT_EQ(std::count(first.pairWinners.begin(), first.pairWinners.end(), number),
                  first.scores[static_cast<size_t>(number)]);
}

}  // namespace

TEST(PartyPlay, FourGamesOnOneServerPlayAChaosPartyByTapsAndAgreeOnEveryPairAndTheWinner) {
    TempFolder folder;
    ServerProcess server;
    server.Start(folder);
    ASSERT_GT(server.port, 0);
    const std::vector<Report> reports = PlayOnline(folder, server.Url(), 4, true, 3);
    ASSERT_EQ(reports.size(), 4u);
    ASSERT_NO_FATAL_FAILURE(ExpectAgreement(reports, 4));
    // More than one player won pairs, and the chaos abilities went round: cast by some, suffered by some.
    std::set<int> winners(reports[0].pairWinners.begin(), reports[0].pairWinners.end());
    EXPECT_GE(winners.size(), 2u);
    int cast = 0, hit = 0;
    for (const Report& report : reports) {
        cast += report.spellsCast;
        hit += report.spellsHit;
        // Every player's emoji reached every player, its own screen included; the first one's phrase too.
        EXPECT_EQ(report.emojiSenders.size(), 4u);
        EXPECT_TRUE(report.phraseSenders.contains(reports[0].localNumber));
    }
    EXPECT_GT(cast, 0);
    EXPECT_GT(hit, 0);
}

TEST(PartyPlay, TwoGamesOnOneServerPlayAChaosDuelWithChatByTapsAndAgreeOnTheResult) {
    TempFolder folder;
    ServerProcess server;
    server.Start(folder);
    ASSERT_GT(server.port, 0);
    const std::vector<Report> reports = PlayOnline(folder, server.Url(), 2, true, 1);
    ASSERT_EQ(reports.size(), 2u);
    ASSERT_NO_FATAL_FAILURE(ExpectAgreement(reports, 2));
    for (const Report& report : reports) {
        EXPECT_EQ(report.emojiSenders.size(), 2u);
        EXPECT_TRUE(report.phraseSenders.contains(reports[0].localNumber));
    }
    EXPECT_GT(reports[0].spellsCast + reports[1].spellsCast, 0);
}

TEST(PartyPlay, OneGameAloneFillsAChaosPartyWithComputerPlayersAndPlaysItToTheEnd) {
    TempFolder folder;
    OnlinePlayer me(folder, "alone", "", 5);
    ASSERT_NO_FATAL_FAILURE(me.LandOnHome("Ann"));
    ASSERT_NO_FATAL_FAILURE(me.OpenGameInfo(true, 3));
    ASSERT_NO_FATAL_FAILURE(me.Play());
    ASSERT_TRUE(me.UntilMatch()) << me.Drive().Command("state");
    ASSERT_EQ(NetworkGame::_pInstance()->_pGameMode(), eGameMode::MULTIPLAYER_3PLUS);
    me.LeaveHands(3);
    const Report report = me.PlayMatch(false);
    ASSERT_NO_FATAL_FAILURE(ExpectAgreement({report}, 4));
    // The computer players play too: the pairs go to more than one player.
    std::set<int> winners(report.pairWinners.begin(), report.pairWinners.end());
    EXPECT_GE(winners.size(), 2u);
    EXPECT_GT(report.spellsCast, 0);
}
