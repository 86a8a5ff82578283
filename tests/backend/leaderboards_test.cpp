/*
 * Checks how score uploads are sorted into groups, ranked, frozen at their end and refused. Upload
 * writes the query, BoardOf sends a first upload and returns the group the server chose, Top reads
 * that board and RowOf picks one player's row from the reply. An upload without a group's id has
 * to come first, since its reply supplies the id that later uploads and reads use. Expected dates
 * are fixed because the clock is manual and moves only when a test sets it.
 */
#include "backend/leaderboards/leaderboards.h"
#include "backend_fixture.h"

#include "platform/base/url.h"

namespace {

// Shares its name with the class under test, which is why the last test has to write
// ::Leaderboards.
class Leaderboards : public BackendFixture {
protected:
    // The first upload of a daily duel board, as the game builds it.
    std::string Upload(
        const TestPlayer& player, long long score, const std::string& board = {},
        const std::string& tail = "&max_users=50&ai_count=5&min_ai_score=1&max_ai_score=300&ai_score_mul=10") {
        // The player's id goes into the query while the token is handed to Command separately, so
        // a test can pair one player's id with another's token. Without a board the key is left
        // out, and the server picks the group.
        std::string query = "command=saveScore&uid=" + player.id;
        if (!board.empty()) query += "&leaderboard=" + board;
        return query + "&type=classic&duration=daily&score=" + std::to_string(score) + "&add=0" + tail;
    }
    // Called for several players in turn with the same tail, this shows how they are dealt into
    // groups.
    std::string BoardOf(const TestPlayer& player, long long score, const std::string& tail) {
        Reply reply = Command(Upload(player, score, {}, tail), player.token);
        EXPECT_EQ(reply.status, 200) << reply.body;
        return reply.Text("leaderboard");
    }
    // No token is sent, as reading needs none; the uid only chooses whose row comes back as
    // `player`.
    Reply Top(const std::string& board, const TestPlayer& player, int count = 50) {
        return Command("command=getLeaderboard&leaderboard=" + board + "&uid=" + player.id +
                       "&start=1&count=" + std::to_string(count));
    }
};
BACKEND_TEST_SUITE(Leaderboards);

// The returned row belongs to the reply's JSON, so keep the reply alive while using it. A
// temporary reply will do only within a single expression.
const JsonNode& RowOf(const Reply& reply, const std::string& uid) {
    for (const auto& row : reply.json->Get("scores")->Elements())
        if (row->Get("u")->String() == uid) return *row;
    // Static so that the reference stays valid after return; the failure is recorded and the test
    // can go on.
    static const JsonNode none;
    ADD_FAILURE() << "no row for " << uid;
    return none;
}

TEST_P(Leaderboards, FirstUploadJoinsAGroupEndingAtMidnightSeededWithComputers) {
    const TestPlayer ann = SignIn("ANN");
    Reply first = Command(Upload(ann, 120), ann.token);
    ASSERT_EQ(first.status, 200) << first.body;
    // The clock stands on 1 March 2027, so a daily board ends at the midnight that begins the 2nd.
    EXPECT_EQ(first.Text("end"), "2027-03-02 00:00:00");
    const std::string board = first.Text("leaderboard");
    ASSERT_FALSE(board.empty());

    Reply top = Top(board, ann);
    ASSERT_EQ(top.status, 200) << top.body;
    // Ann and the five computers asked for by ai_count=5.
    EXPECT_EQ(top.Text("count"), "6");  // every number is a string
    const auto& rows = top.json->Get("scores")->Elements();
    ASSERT_EQ(rows.size(), 6u);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows come in order of place, and places count from 1.
        EXPECT_EQ(rows[i]->Get("p")->String(), std::to_string(i + 1));
        if (rows[i]->Get("u")->String() == ann.id) continue;
        const long long score = std::stoll(rows[i]->Get("s")->String());
        // A computer's score is a number from 1 to 300 times the multiplier 10: a draw of 37 would
        // give 370, and the bounds are 10 and 3000.
        EXPECT_TRUE(score >= 10 && score <= 3000 && score % 10 == 0) << score;
        EXPECT_NE(rows[i]->Get("n")->String(), "");
    }
    EXPECT_EQ(RowOf(top, ann.id).Get("s")->String(), "120");
    EXPECT_EQ(top.json->Get("player")->Get("s")->String(), "120");

    // Later uploads name the group: add=0 replaces the score, add=1 adds to it.
    EXPECT_EQ(Command(Upload(ann, 90, board), ann.token).Text("leaderboard"), board);
    // 90 is less than the stored 120, so replacing does not keep the better score.
    EXPECT_EQ(Top(board, ann).json->Get("player")->Get("s")->String(), "90");
    std::string adding = Upload(ann, 15, board);
    // Upload writes add=0 every time, so the search finds it; 6 is the length of "&add=0". The 15
    // then goes on top of 90 to make 105.
    adding.replace(adding.find("&add=0"), 6, "&add=1");
    Command(adding, ann.token);
    EXPECT_EQ(Top(board, ann).json->Get("player")->Get("s")->String(), "105");

    // A device that lost the group's id is put back in the same group.
    EXPECT_EQ(Command(Upload(ann, 105), ann.token).Text("leaderboard"), board);
}

TEST_P(Leaderboards, GroupsHoldAtMostMaxUsersRows) {
    // Computers take up places too: with three rows and one computer, a group has room for two
    // players.
    const std::string tail = "&max_users=3&ai_count=1&min_ai_score=1&max_ai_score=1&ai_score_mul=1";
    const TestPlayer a = SignIn(), b = SignIn(), c = SignIn();
    const std::string first = BoardOf(a, 5, tail);
    EXPECT_EQ(BoardOf(b, 6, tail), first);
    const std::string second = BoardOf(c, 7, tail);
    // The first group holds a, b and a computer. The third player therefore opens a second one,
    // which gets a computer of its own and so counts 2.
    EXPECT_NE(second, first);
    EXPECT_EQ(Top(first, a).Text("count"), "3");
    EXPECT_EQ(Top(second, c).Text("count"), "2");
    // The full board takes no one else, even by its id.
    const TestPlayer d = SignIn();
    EXPECT_EQ(Command(Upload(d, 1, first, tail), d.token).status, 409);
}

TEST_P(Leaderboards, SeasonBoardsGroupByTheirEndAndFreezeWhenItPasses) {
    const TestPlayer ann = SignIn(), ben = SignIn();
    // Ends in "&score=" so that the lambda can append the number directly.
    const std::string season = "&end=2027-03-09 00:00:00&score=";
    auto upload = [&](const TestPlayer& player, int score) {
        return Command("command=saveScore&uid=" + player.id + "&type=season&duration=weekly" + season +
                           std::to_string(score) +
                           "&add=0&max_users=50&ai_count=0&min_ai_score=1&max_ai_score=2"
                           "&ai_score_mul=1",
                       player.token);
    };
    Reply first = upload(ann, 3);
    ASSERT_EQ(first.status, 200) << first.body;
    // By its weekly duration alone the board would end on Monday the 8th, so the 9th can only come
    // from the end named in the upload.
    EXPECT_EQ(first.Text("end"), "2027-03-09 00:00:00");
    const std::string board = first.Text("leaderboard");
    EXPECT_EQ(upload(ben, 4).Text("leaderboard"), board);

    // One second past the end.
    clock->SetUtc(*DateTime::FromCivil(2027, 3, 9, 0, 0, 1, 0, DateTimeKind::Utc));
    EXPECT_EQ(Command(Upload(ann, 99, board), ann.token).status, 409);
    // This upload names no group, only the end that has passed. It is refused as well, and no new
    // group is opened for it.
    EXPECT_EQ(upload(ben, 99).status, 409);
    Reply frozen = Top(board, ann);
    ASSERT_EQ(frozen.status, 200);
    // Ben's 4 still beats Ann's 3; had either 99 been stored, a place or a score here would
    // differ.
    EXPECT_EQ(frozen.json->Get("player")->Get("p")->String(), "2");
    EXPECT_EQ(RowOf(frozen, ben.id).Get("s")->String(), "4");
}

TEST_P(Leaderboards, WritesNeedTheWritersOwnToken) {
    const TestPlayer ann = SignIn(), eve = SignIn();
    const std::string board = BoardOf(ann, 10, "&max_users=50&ai_count=0&min_ai_score=1&max_ai_score=1&ai_score_mul=1");
    const std::string save = "command=saveUser&id=" + ann.id + "&name=HACKED&avatar=a&frame=f&banner=b";
    // No token, another player's valid token and an invented one. Only the valid one gets as far
    // as 403, for acting on someone else's id; the others are 401.
    for (const std::string& token : {std::string(), eve.token, std::string("forged")}) {
        EXPECT_EQ(Command(Upload(ann, 9999, board), token).status, token == eve.token ? 403 : 401);
        EXPECT_EQ(Command(save, token).status, token == eve.token ? 403 : 401);
    }
    Reply top = Top(board, ann);
    EXPECT_EQ(top.json->Get("player")->Get("s")->String(), "10");
    // Ann never saved a profile, so an empty name shows that the refused saveUser left nothing
    // behind.
    EXPECT_EQ(RowOf(top, ann.id).Get("n")->String(), "");
}

TEST_P(Leaderboards, ProfilesShowOnRowsAndNamesCannotAddParameters) {
    const TestPlayer ann = SignIn(), ben = SignIn();
    // Both computers can only score 1, which fixes the order: Ben with 70, Ann with 50, then the
    // computers.
    const std::string tail = "&max_users=50&ai_count=2&min_ai_score=1&max_ai_score=1&ai_score_mul=1";
    const std::string board = BoardOf(ann, 50, tail);
    BoardOf(ben, 70, tail);
    // Unescaped, this name would break up into extra parameters, a score among them. It has to
    // come back whole.
    const std::string name = "Ann & co=1&score=9";
    ASSERT_EQ(Command("command=saveUser&id=" + ann.id + "&name=" + Url::Escape(name) +
                          "&avatar=avatar_fox&frame=frame_gold&banner=banner_sea",
                      ann.token)
                  .status,
              200);
    Reply top = Top(board, ann);
    const JsonNode& row = RowOf(top, ann.id);
    EXPECT_EQ(row.Get("n")->String(), name);
    EXPECT_EQ(row.Get("a")->String(), "avatar_fox");
    EXPECT_EQ(row.Get("f")->String(), "frame_gold");
    EXPECT_EQ(row.Get("b")->String(), "banner_sea");
    EXPECT_EQ(row.Get("p")->String(), "2");

    // The player's own row alone, and the rows of friends with their places on the whole board.
    Reply own = Command("command=getLeaderboard&leaderboard=" + board + "&uid=" + ann.id + "&count=1");
    EXPECT_EQ(own.json->Get("player")->Get("p")->String(), "2");
    EXPECT_EQ(own.json->Get("scores")->Count(), 1u);
    // %7C is the escaped bar that separates the ids.
    Reply friends = Command("command=getFriendsScores&leaderboard=" + board + "&uids=" + ann.id + "%7C" + ben.id);
    ASSERT_EQ(friends.status, 200) << friends.body;
    // The count is that of the whole board, two players and two computers, though only two rows
    // are returned.
    EXPECT_EQ(friends.Text("count"), "4");
    EXPECT_EQ(friends.json->Get("scores")->Count(), 2u);
    EXPECT_EQ(RowOf(friends, ben.id).Get("p")->String(), "1");
    // A board read without a player is the whole board.
    EXPECT_EQ(Command("command=getLeaderboard&leaderboard=" + board).json->Get("scores")->Count(), 4u);
}

TEST_P(Leaderboards, MalformedCommandsAreRefusedAndChangeNothing) {
    const TestPlayer ann = SignIn();
    // A board with a known score of 10, read again at the end to show that no refused command
    // changed it.
    const std::string board = BoardOf(ann, 10, "&max_users=50&ai_count=0&min_ai_score=1&max_ai_score=1&ai_score_mul=1");
    // All are sent with Ann's valid token, so that a missing login cannot be the reason for
    // refusal.
    const std::string cases[] = {
        "command=fly",
        "command=getLeaderboard",                                          // no board
        "command=getLeaderboard&leaderboard=" + board + "&leaderboard=x",  // a key twice
        "command=getLeaderboard&leaderboard=../" + board,
        "command=saveScore&uid=" + ann.id + "&leaderboard=" + board + "&score=ten&add=0",
        "command=saveScore&uid=" + ann.id + "&leaderboard=" + board + "&add=0",  // no score
        "command=saveScore&uid=" + ann.id + "&type=classic&duration=hourly&score=1&add=0",
        "command=saveScore&uid=" + ann.id + "&type=classic&duration=daily&end=soon&score=1&add=0",
        "command=saveUser&id=" + ann.id + "&name=A%00B&avatar=a&frame=f&banner=b",
        "command=saveUser&id=" + ann.id + "&name=" + std::string(200, 'n'),
        "noequals",
    };
    for (const std::string& query : cases) EXPECT_EQ(Command(query, ann.token).status, 400) << query;
    // Sent through Call because Command would scramble the query properly; here the parameter is
    // not scrambled, and in the next call it is absent.
    EXPECT_EQ(Call("GET", "/api/actions.php?x=notscrambled!", {}, ann.token).status, 400);
    EXPECT_EQ(Call("GET", "/api/actions.php", {}, ann.token).status, 400);
    // A well-formed id that matches no board is 404, as opposed to the malformed ones above.
    EXPECT_EQ(Command("command=getLeaderboard&leaderboard=nosuchboard").status, 404);
    EXPECT_EQ(Top(board, ann).json->Get("player")->Get("s")->String(), "10");
}

TEST_P(Leaderboards, EndsFollowTheirDuration) {
    using L = ::Leaderboards;
    // One second before midnight, so the daily end is only a second away while the weekly and
    // monthly ones are found from the calendar.
    const DateTime wednesday = *DateTime::FromCivil(2027, 3, 3, 23, 59, 59, 0, DateTimeKind::Utc);
    EXPECT_EQ(L::EndOf("daily", wednesday)->ToIso(), "2027-03-04T00:00:00Z");
    EXPECT_EQ(L::EndOf("weekly", wednesday)->ToIso(), "2027-03-08T00:00:00Z");  // the next Monday
    EXPECT_EQ(L::EndOf("monthly", wednesday)->ToIso(), "2027-04-01T00:00:00Z");
    const DateTime monday = *DateTime::FromCivil(2027, 3, 8, 0, 0, 0, 0, DateTimeKind::Utc);
    // Exactly at a week's start the end is a full week later and not the same instant, so a new
    // board never begins already over.
    EXPECT_EQ(L::EndOf("weekly", monday)->ToIso(), "2027-03-15T00:00:00Z");
    // An unknown duration yields no end at all; an upload asking for it is answered 400 in the
    // test above.
    EXPECT_FALSE(L::EndOf("hourly", monday));
}

}  // namespace
