// The leaderboard web service's queries and replies, read as the service reads them.
#include "social/leaderboards/leaderboard_web_api.h"
#include "content/config/game_tables.h"
#include "core/encryption/basic_encryption.h"
#include "social/leaderboards/controller_leaderboards.h"

#include <gtest/gtest.h>

namespace {

// Checks the text that goes to the leaderboard service and comes back from it, then the sums that
// turn a rank into a percentage or a prize, all by direct calls without a running game. Parsers
// return an optional: empty means the reply can't be read, which is kept apart from a readable
// reply with no rows or no player in it. The board made here sets only an id, so whatever else the
// expected queries say about it comes from that id or from defaults.
Leaderboard Board() {
    Leaderboard board;
    board._id = "DUEL_CLASSIC_DAILY";
    return board;
}

}  // namespace

// An empty server id or end drops its whole parameter; no "leaderboard=" with nothing after it is
// sent. In the second query both appear, each at its fixed place in the order.
TEST(LeaderboardQueries, AFirstUploadNamesNoBoardAndNoEndAndALaterOneItsServerId) {
    EXPECT_EQ(LeaderboardWebApi::SaveScoreQuery("u1", "", Board(), 120, ""),
              "command=saveScore&uid=u1&type=classic&duration=daily&score=120&add=0&max_users=50&ai_count=5"
              "&min_ai_score=1&max_ai_score=300&ai_score_mul=10");
    EXPECT_EQ(LeaderboardWebApi::SaveScoreQuery("u1", "abc", Board(), 7, "2025-03-09 00:00:00"),
              "command=saveScore&uid=u1&leaderboard=abc&type=classic&duration=daily&end=2025-03-09 00:00:00"
              "&score=7&add=0&max_users=50&ai_count=5&min_ai_score=1&max_ai_score=300&ai_score_mul=10");
}

TEST(LeaderboardQueries, NoValueCanAddOrChangeAParameter) {
    // Every value carries a character that means something in a query. Left as it is, "u&x=1"
    // would end the id at "u" and add a parameter x; encoded it stays one value, "u%26x%3D1".
    const std::string query = LeaderboardWebApi::SaveUserQuery("u&x=1", "Bo b&score=9", "fox", "f=1", "b#");
    EXPECT_EQ(query, "command=saveUser&id=u%26x%3D1&name=Bo%20b%26score%3D9&avatar=fox&frame=f%3D1&banner=b%23");
    // The player's own id goes in front of the friends', joined by a bar that is itself encoded:
    // me|a|b becomes me%7Ca%7Cb.
    EXPECT_EQ(LeaderboardWebApi::OldFriendsQuery("L", "me", {"a", "b"}),
              "command=getFriendsScores&leaderboard=L&uids=me%7Ca%7Cb");
    EXPECT_EQ(LeaderboardWebApi::TopRowsQuery("abc", "me", 50),
              "command=getLeaderboard&leaderboard=abc&uid=me&start=1&count=50");
    // The same command as for the top rows, but with a count of 1 and no start.
    EXPECT_EQ(LeaderboardWebApi::PlayerRowQuery("abc", "me"), "command=getLeaderboard&leaderboard=abc&uid=me&count=1");
}

TEST(LeaderboardQueries, TheScrambledQueryReadsBackWhole) {
    const std::string query = LeaderboardWebApi::ReadQuery("abc");
    const std::string scrambled = BasicEncryption::EncryptImmediateFast(query);
    // A failed decryption becomes an empty text, so it shows up as an ordinary mismatch.
    EXPECT_EQ(BasicEncryption::DecryptImmediateFast(scrambled).value_or(""), query);
}

TEST(LeaderboardReplies, ScoresRepliesAreReadOnlyWhenEveryNumberIsADigitString) {
    // The second row leaves out a, f and b. Those texts are optional and read as empty, while the
    // numbers have to be strings of digits.
    auto scores = LeaderboardWebApi::ParseScores(
        R"({"count":"7","scores":[{"u":"a","n":"Ann","p":"1","s":"300","a":"fox","f":"","b":""},)"
        R"({"u":"me","n":"Me","p":"2","s":"120"}]})");
    ASSERT_TRUE(scores);
    EXPECT_EQ(scores->count, 7);
    ASSERT_EQ(scores->rows.size(), 2u);
    EXPECT_EQ(scores->rows[1]._uid, "me");
    EXPECT_EQ(scores->rows[1]._score, 120);
    EXPECT_EQ(scores->rows[1]._avatar, "");

    struct Case {
        const char* text;
        bool readable;
        size_t rows;
    };
    // Missing or null scores mean a board without rows. One bare number, even inside a single row,
    // makes the whole reply unreadable, as does a count of "x" or a top level that is no object.
    for (const Case& c : {Case{R"({"count":"7","scores":[]})", true, 0}, Case{R"({"count":"7"})", true, 0},
                          Case{R"({"count":"7","scores":null})", true, 0},
                          Case{R"({"count":"7","scores":[{"u":"a","p":1,"s":"3"}]})", false, 0},
                          Case{R"({"count":7,"scores":[]})", false, 0}, Case{R"({"count":"x"})", false, 0},
                          Case{"", false, 0}, Case{"not json", false, 0}, Case{"[]", false, 0}}) {
        auto reply = LeaderboardWebApi::ParseScores(c.text);
        EXPECT_EQ(reply.has_value(), c.readable) << c.text;
        if (reply) EXPECT_EQ(reply->rows.size(), c.rows) << c.text;
    }
}

TEST(LeaderboardReplies, AnUploadReplyCountsOnlyWithAUsableEndAndAServerId) {
    auto good = LeaderboardWebApi::ParseUpload(R"({"end":"2025-03-09 00:00:00","leaderboard":"abc"})");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->serverId, "abc");
    // Parsing the end and writing it again must give the same text.
    EXPECT_EQ(LeaderboardWebApi::EndText(good->end), "2025-03-09 00:00:00");
    // Either half alone is refused: an end without a server id, or an id whose end is missing or
    // no date.
    for (const char* bad : {R"({"end":"2025-03-09 00:00:00"})", R"({"end":"soon","leaderboard":"abc"})",
                            R"({"leaderboard":"abc"})", "", "{}"})
        EXPECT_FALSE(LeaderboardWebApi::ParseUpload(bad)) << bad;
}

TEST(LeaderboardReplies, APlayerReplyWithoutAPlayerIsReadableAndOneWithANumberIsNot) {
    auto none = LeaderboardWebApi::ParsePlayer(R"({"count":"3"})");
    ASSERT_TRUE(none);
    // Readable but without a player, so the optional inside the reply is the empty one, not the
    // reply.
    EXPECT_FALSE(none->player);
    auto row = LeaderboardWebApi::ParsePlayer(R"({"player":{"u":"me","p":"4","s":"120"}})");
    ASSERT_TRUE(row && row->player);
    EXPECT_EQ(row->player->position, 4);
    EXPECT_FALSE(LeaderboardWebApi::ParsePlayer(R"({"player":{"u":"me","p":4,"s":"120"}})"));
}

TEST(LeaderboardPercent, RanksBecomeTopPercentagesWithHalvesToEven) {
    struct Case {
        int rank, total, percent;
    };
    // The values fit 100 * (rank - 1) / (total - 1), never below 1. Rank 2 of 9 is 12.5 and goes
    // to 12, rank 4 of 9 is 37.5 and goes to 38: halves go to the even number. Rank -1 counts as
    // 100, and totals of 1 and 0 give 1 without a division by zero.
    for (const Case& c : {Case{-1, 9, 100}, Case{1, 1, 1}, Case{1, 50, 1}, Case{50, 50, 100}, Case{2, 9, 12},
                          Case{4, 9, 38}, Case{10, 10, 100}, Case{1, 0, 1}})
        EXPECT_EQ(ControllerLeaderboards::PositionPercent(c.rank, c.total), c.percent) << c.rank << "/" << c.total;
}

TEST(LeaderboardPrizes, PositionsTakeTheFirstBoundThatHoldsThemAndTheLastCoinsTakeTheRest) {
    Leaderboard board;
    // Each entry is a last position and its prize: 1 to 3 get A, the empty entry is skipped, 4 to
    // 10 get B, and 11 gets nothing.
    board._rewards = {"3|A", "", "10|B"};
    board._coinRewards = {"1|500", "x|100", "3|1|2", "5|200", "50|50"};
    EXPECT_EQ(board.GetRewardID(1), "A");
    EXPECT_EQ(board.GetRewardID(3), "A");
    EXPECT_EQ(board.GetRewardID(4), "B");
    EXPECT_EQ(board.GetRewardID(11), "");
    EXPECT_EQ(board.GetCoinReward(1), 500);
    // Position 2 passes "1|500", skips the two malformed entries and lands on "5|200".
    EXPECT_EQ(board.GetCoinReward(2), 200);
    EXPECT_EQ(board.GetCoinReward(6), 50);
    // Beyond the last bound of 50 the last entry still pays, unlike the rewards above.
    EXPECT_EQ(board.GetCoinReward(500), 50);
    board._coinRewards = {"1|500", "5|oops"};
    // The last entry's amount can't be read, so position 9 gets 0 and does not fall back to the
    // 500 before it.
    EXPECT_EQ(board.GetCoinReward(9), 0);
    board._coinRewards.clear();
    EXPECT_EQ(board.GetCoinReward(1), 0);
}
