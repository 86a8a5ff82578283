/*
 * Checks how a player's score and best winning streak become a matchmaking bracket, and how
 * finished games and remotely served tables change the result. The bracket is worked out from
 * stored values: tests set score and streak through static setters, let a game complete, then read
 * the bracket or the store. Score and streaks live in the save data, while the tables are replaced
 * by a parsed config section. Save data therefore has to be started before any value is touched,
 * which the fixture does in its constructor.
 */
#include "multiplayer/matchmaking/match_maker_bracket.h"
#include "platform/scene/engine.h"
#include "storage/storage_fixture.h"

#include <gtest/gtest.h>

namespace {

class BracketTest : public StoreTest {
protected:
    BracketTest() { StartSaveData(); }
    // Each test is a run of its own: the tables served to one do not reach the next.
    Engine engine;
    // Sets both inputs of the bracket together, so a case does not inherit the score or best
    // streak of the one before. The current streak is left as it was.
    static void Rate(int score, int bestStreak) {
        MatchMakerBracket::_pScore(score);
        MatchMakerBracket::_pWinStreakBest(bestStreak);
    }
};

JsonPtr Section(std::string_view text) {
    return Json::Parse(text);
}

TEST_F(BracketTest, ScoreAndBestStreakGiveTheBracket) {
    struct Case {
        int score, bestStreak, bracket, symbols;
    };
    // The score limits are inclusive upper ends: 9 is still bracket 0 and 10 reaches for bracket
    // 1. A best streak too short for the bracket reached holds the player one lower, so 10 with
    // streak 2 stays at 0 and 300 with streak 2 gives 3 instead of 4. From 500 on, bracket 5 asks
    // for no streak.
    const Case cases[] = {
        {0, 0, 0, 5},    {0, 99, 0, 5},  {9, 0, 0, 5},    {10, 2, 0, 5},  {10, 3, 1, 5},
        {29, 3, 1, 5},   {30, 9, 1, 5},  {30, 10, 2, 6},  {300, 2, 3, 8}, {300, 50, 4, 8},
        {499, 50, 4, 8}, {500, 0, 5, 8}, {9999, 0, 5, 8},
    };
    for (const Case& c : cases) {
        Rate(c.score, c.bestStreak);
        EXPECT_EQ(MatchMakerBracket::_pBracket(), c.bracket) << c.score << " / " << c.bestStreak;
        EXPECT_EQ(MatchMakerBracket::_pSymbolsPerCardForBracket(), c.symbols) << c.score;
    }
}

TEST_F(BracketTest, ANewPlayerStartsAtNothingAndTheValuesPersist) {
    EXPECT_EQ(MatchMakerBracket::_pScore(), 0);
    EXPECT_EQ(MatchMakerBracket::_pWinStreakCurrent(), 0);
    EXPECT_EQ(MatchMakerBracket::_pWinStreakBest(), 0);
    MatchMakerBracket::_pScore(42);
    MatchMakerBracket::_pWinStreakCurrent(3);
    MatchMakerBracket::_pWinStreakBest(7);
    // The default of -1 tells a key that was never written from a stored zero.
    EXPECT_EQ(store.GetInt("MMB_S", -1), 42);
    EXPECT_EQ(store.GetInt("MMB_WSC", -1), 3);
    EXPECT_EQ(store.GetInt("MMB_WSB", -1), 7);
}

TEST_F(BracketTest, AGameMovesTheScoreByThePairOfBracketsWithinTheBounds) {
    struct Case {
        int score, bestStreak, opponent;
        bool won;
        int after;
    };
    // Score 50 with best streak 10 is bracket 2.
    const Case cases[] = {
        {50, 10, 2, true, 60},  {50, 10, 2, false, 40}, {50, 10, 1, true, 55},
        {50, 10, 0, false, 35}, {50, 10, 3, true, 65},  {50, 10, 5, false, 45},
        {745, 0, 5, true, 750}, {5, 0, -1, false, 0},   {750, 0, 5, true, 750},
    };
    for (const Case& c : cases) {
        Rate(c.score, c.bestStreak);
        MatchMakerBracket::OnGameComplete(c.won, c.opponent);
        EXPECT_EQ(MatchMakerBracket::_pScore(), c.after) << c.score << " vs " << c.opponent;
    }
}

TEST_F(BracketTest, ALossEndsTheCurrentStreakButKeepsTheBest) {
    MatchMakerBracket::OnGameComplete(true, 0);
    MatchMakerBracket::OnGameComplete(true, 0);
    EXPECT_EQ(MatchMakerBracket::_pWinStreakCurrent(), 2);
    EXPECT_EQ(MatchMakerBracket::_pWinStreakBest(), 2);
    MatchMakerBracket::OnGameComplete(false, 0);
    EXPECT_EQ(MatchMakerBracket::_pWinStreakCurrent(), 0);
    EXPECT_EQ(MatchMakerBracket::_pWinStreakBest(), 2);
    MatchMakerBracket::OnGameComplete(true, 0);
    EXPECT_EQ(MatchMakerBracket::_pWinStreakCurrent(), 1);
    EXPECT_EQ(MatchMakerBracket::_pWinStreakBest(), 2);
}

TEST_F(BracketTest, ABracketChangeIsLoggedOnce) {
    Log::SetMinimumLevel(LogLevel::Info);
    std::vector<std::string> infos;
    const int listener = Log::AddListener([&](LogLevel, std::string_view message) { infos.emplace_back(message); });
    // A best streak of 3 already meets what bracket 1 asks, so passing a score of 9 is enough to
    // change the bracket.
    Rate(5, 3);
    MatchMakerBracket::OnGameComplete(true, 0);  // 15: bracket 1
    MatchMakerBracket::OnGameComplete(true, 1);  // 25: still 1
    int changes = 0;
    // The listener holds a reference to the local list, so it is removed before the checks and
    // before that list goes out of scope.
    Log::RemoveListener(listener);
    for (const std::string& line : infos)
        if (line.find("Match Making bracket changed") != std::string::npos) {
            ++changes;
            EXPECT_EQ(line, "MatchMakerBracket -  Match Making bracket changed, 0 to 1");
        }
    EXPECT_EQ(changes, 1);
}

TEST_F(BracketTest, RemoteTablesOfTheSameLengthChangeOnlyWhatIsGiven) {
    // These are the values already in use, so nothing changes and the answer is false.
    EXPECT_FALSE(MatchMakerBracket::PopulateFromRemoteConfig(
        Section(R"([{"Key":"MMB_BS","Value":[9,29,99,249,499]},{"Key":"MMB_SBW","Value":10}])")));
    // An entry that is not a number keeps the old one, here 249, and 499.7 is cut to 499. The win
    // below then adds the new 20 to a score of 0.
    EXPECT_TRUE(MatchMakerBracket::PopulateFromRemoteConfig(
        Section(R"([{"Key":"MMB_BS","Value":[19,29,99,"x",499.7]},{"Key":"MMB_SBW","Value":20}])")));
    EXPECT_EQ(MatchMakerBracket::_pBracketScores(), (std::vector<int>{19, 29, 99, 249, 499}));
    MatchMakerBracket::OnGameComplete(true, 0);
    EXPECT_EQ(MatchMakerBracket::_pScore(), 20);
}

TEST_F(BracketTest, RemoteTablesOfAnotherLengthKeepTheOldEntriesTheyHaveRoomFor) {
    EXPECT_TRUE(MatchMakerBracket::PopulateFromRemoteConfig(Section(
        R"([{"Key":"MMB_WSR","Value":[0,2]},{"Key":"MMB_SFB","Value":[4,4,4,4,4,4,"no",9]},{"Key":"MMB_BS","Value":{}}])")));
    EXPECT_EQ(MatchMakerBracket::_pBracketWinStreakRequired(), (std::vector<int>{0, 2}));
    // The text at index 6 lies past the end of the old table, so there is no earlier entry to keep
    // and it becomes 0.
    EXPECT_EQ(MatchMakerBracket::_pBracketSymbols(), (std::vector<int>{4, 4, 4, 4, 4, 4, 0, 9}));
    EXPECT_EQ(MatchMakerBracket::_pBracketScores(), (std::vector<int>{9, 29, 99, 249, 499}));
    // The streak table now ends at bracket 1; higher brackets ask for its last entry rather than read past it.
    Rate(300, 2);
    // A score of 300 reaches bracket 4, and the best streak of 2 meets the last entry of the
    // shortened table. With the default tables the same player was held at 3.
    EXPECT_EQ(MatchMakerBracket::_pBracket(), 4);
    EXPECT_EQ(MatchMakerBracket::_pSymbolsPerCardForBracket(), 4);
}

TEST_F(BracketTest, TheDeveloperStepsMoveOneBracket) {
    // A step up has to bring a sufficient best streak along with the score, as 10 points with a
    // short streak would still be bracket 0. The current streak stays untouched.
    MatchMakerBracket::IncreaseBracketDebug();
    EXPECT_EQ(MatchMakerBracket::_pBracket(), 1);
    MatchMakerBracket::IncreaseBracketDebug();
    EXPECT_EQ(MatchMakerBracket::_pBracket(), 2);
    MatchMakerBracket::DecreaseBracketDebug();
    EXPECT_EQ(MatchMakerBracket::_pBracket(), 1);
    EXPECT_EQ(MatchMakerBracket::_pWinStreakCurrent(), 0);
    MatchMakerBracket::ResetBraketDebug();
    EXPECT_EQ(MatchMakerBracket::_pScore(), 0);
    EXPECT_EQ(MatchMakerBracket::_pWinStreakBest(), 0);
}

}  // namespace
