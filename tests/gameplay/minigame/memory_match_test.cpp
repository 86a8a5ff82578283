/*
 * Plays the pair-finding mini-game through real taps on a grid of cards and checks how its result
 * reaches the round. Play configures the round, starts the mini-game and builds one card for each
 * image the game has drawn. Its state is static, so the tests read it from the class and the
 * fixture shuts it down afterwards. The game first counts down, then runs, and its win or loss is
 * seen both in its own state and in the round's.
 */
#include "gameplay/minigame/memory_match_card.h"
#include "gameplay/minigame/mini_game_memory_match.h"
#include "gameplay/round/round_fixture.h"
#include "platform/widgets/button.h"

namespace {

// Star scores and bonus share depend on each other: the win test works out its time bonus from the
// gap of 500 - 300 and the share of 0.2.
RoundLevel Memory(int cards, eCardSet set = eCardSet::CLASSIC_8) {
    RoundLevel level;
    level._levelType = eLevelType::MINI_GAME;
    level._miniGameType = EnumInt(eMiniGameType::MEMORY_MATCH);
    level._cardSet = set;
    level._memoryMatchNumCards = cards;
    level._memoryMatchScorePerCard = 100;
    level._memoryMatchBonusPercentage = 0.2f;
    level._roundTime = 30;
    level._starScores = {100, 300, 500};
    return level;
}

class MemoryMatch : public RoundTest {
protected:
    // Runs after TearDown but before the base destructor, so the mini-game ends while the
    // fixture's own members still exist.
    ~MemoryMatch() override { ControllerMiniGame::Shutdown(); }

    // Starts the game and lays out its grid as the mini-game screen would, four cards a row.
    void Play(const RoundLevel& level) {
        // Configure has to come first, as the mini-game takes its number of cards and its card set
        // from the level given here.
        round->Configure(eGameMode::MINI_GAME, eGameRules::CLASSIC, 0, &level, 10, 1);
        ControllerMiniGame::StartMiniGame();
        const auto& images = MiniGameMemoryMatch::_pCardImages();
        for (size_t i = 0; i < images.size(); ++i) {
            // Columns are 360 apart and rows 500, which leaves gaps between cards of 300 by 400.
            // Card 5 is in column 1 of row 1, so it lies at (-180, 100).
            Vector2 at{-540.0f + 360.0f * static_cast<float>(i % 4),
                       600.0f - 500.0f * static_cast<float>(i / 4)};  // NOLINT(bugprone-integer-division): rows
            MemoryMatchCard& card = MemoryMatchCard::Build(*canvas, {300, 400}, at);
            card.Configure(images[i].Get());
            cards.push_back(&card);
            places.push_back(at);
        }
    }
    // The result includes the given card itself, in grid order, so a proper pair has size 2.
    std::vector<size_t> PairOf(size_t first) const {
        std::vector<size_t> pair;
        for (size_t i = 0; i < cards.size(); ++i)
            if (cards[i]->_pId() == cards[first]->_pId()) pair.push_back(i);
        return pair;
    }
    void TapCard(size_t i) { Tap(places[i]); }
    // Checks before each frame and once more after the last, so a state reached in the final frame
    // still counts.
    bool RunUntilGame(MiniGameMemoryMatch::eState state, double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            if (MiniGameMemoryMatch::_pState() == state) return true;
            Frames(1);
        }
        return MiniGameMemoryMatch::_pState() == state;
    }

    std::vector<MemoryMatchCard*> cards;
    std::vector<Vector2> places;
};

TEST_F(MemoryMatch, FindingEveryPairWinsWithATimeBonusAndTheRightBanner) {
    // The round before was lost to a computer opponent.
    RoundLevel before;
    // Leaves the static opponent flag set, to show that configuring the mini-game's round clears
    // it.
    before._isAI = true;
    round->Configure(eGameMode::SINGLE_PLAYER_STORY, eGameRules::CLASSIC, 0, &before, 10, 1);
    RoundLevel level = Memory(8);
    Play(level);
    EXPECT_FALSE(ControllerRound::_pIsAI());
    ASSERT_EQ(cards.size(), 8u);
    std::set<std::string> ids;
    for (MemoryMatchCard* card : cards) ids.insert(card->_pId());
    EXPECT_EQ(ids.size(), 4u);
    TapCard(0);  // still counting down: nothing turns
    EXPECT_FALSE(cards[0]->IsFlipped());
    ASSERT_TRUE(RunUntilGame(MiniGameMemoryMatch::eState::RUNNING, 5));
    EXPECT_EQ(ControllerRound::_pState(), State::DEAL);

    std::set<size_t> done;
    for (size_t i = 0; i < cards.size(); ++i) {
        if (done.count(i)) continue;
        std::vector<size_t> pair = PairOf(i);
        ASSERT_EQ(pair.size(), 2u);
        TapCard(pair[0]);
        TapCard(pair[1]);
        EXPECT_TRUE(cards[pair[0]]->IsFlipped());
        done.insert(pair.begin(), pair.end());
        // The last pair is known at once, but the game keeps running until the wait after the
        // match is over; only then does the state change to a win.
        if (done.size() == cards.size()) {
            EXPECT_TRUE(MiniGameMemoryMatch::_pIsLastMatchFound());
            EXPECT_EQ(MiniGameMemoryMatch::_pState(), MiniGameMemoryMatch::eState::RUNNING);
        }
        RunSeconds(1.05);
    }
    EXPECT_EQ(MiniGameMemoryMatch::_pState(), MiniGameMemoryMatch::eState::GAME_WIN);
    EXPECT_EQ(ControllerRound::_pState(), State::END_ROUND_TIME_REMAINING);
    EXPECT_EQ(round->_pWinningPlayer(), eLocalPlayer::PLAYER_1);
    EXPECT_EQ(table->banner, "Round complete!");  // RoundComplete
    // Read before the remaining time is turned into points. With 24 seconds left the score would
    // be 400 + 24 * 200 / 6 = 1200, above the 500 that the third star needs.
    float left = round->_pGameTimer();
    EXPECT_GT(left, 20);
    ASSERT_TRUE(RunUntil(State::WINNER, 10));
    // 100 a pair, and a full clock is worth (500 - 300) / 0.2.
    EXPECT_NEAR(round->_pPlayer1Score(), 400 + left * 200 / (0.2f * 30), 2);
    EXPECT_EQ(ControllerRound::_pPlayer1Matches(), 4);
    EXPECT_EQ(round->_pStars(), 3);
    EXPECT_EQ(ControllerMiniGame::_pCurrentMiniGame(), nullptr);
}

TEST_F(MemoryMatch, AWrongPairLocksTheGridForASecondAndTurnsBack) {
    RoundLevel level = Memory(8);
    Play(level);
    ASSERT_TRUE(RunUntilGame(MiniGameMemoryMatch::eState::RUNNING, 5));
    // Picks three cards with different symbols. At worst the partners of a and b come before c, so
    // with eight cards c is at most index 4 and neither search needs a bounds check.
    size_t a = 0, b = 1;
    while (cards[b]->_pId() == cards[a]->_pId()) ++b;
    size_t c = b + 1;
    while (cards[c]->_pId() == cards[a]->_pId() || cards[c]->_pId() == cards[b]->_pId()) ++c;
    TapCard(a);
    TapCard(b);
    TapCard(c);  // a third card while two are up: ignored
    EXPECT_FALSE(cards[c]->IsFlipped());
    Frames(2);
    for (MemoryMatchCard* card : cards) EXPECT_FALSE(card->IsInteractable());
    // Slightly longer than the one-second lock, so the cards are face down and the grid takes taps
    // again.
    RunSeconds(1.05);
    EXPECT_FALSE(cards[a]->IsFlipped());
    EXPECT_FALSE(cards[b]->IsFlipped());
    for (MemoryMatchCard* card : cards) EXPECT_TRUE(card->IsInteractable());
    EXPECT_EQ(MiniGameMemoryMatch::_pScore(), 0);
    EXPECT_EQ(Count("GAME_WRONG_MATCH"), 1);
}

TEST_F(MemoryMatch, TheClockRunningOutLosesTheLevel) {
    RoundLevel level = Memory(4);
    Play(level);
    ASSERT_TRUE(RunUntilGame(MiniGameMemoryMatch::eState::RUNNING, 5));
    // One second more than the level's 30, to allow for frame steps.
    ASSERT_TRUE(RunUntil(State::END_ROUND, 31));
    // There is no opponent in this level; a loss is recorded as a win for PLAYER_2.
    EXPECT_EQ(round->_pWinningPlayer(), eLocalPlayer::PLAYER_2);
    EXPECT_EQ(table->banner, "So close! Round over");  // RoundOver
    // The round ends first, and the mini-game takes over the loss a frame later.
    Frames(1);
    EXPECT_EQ(MiniGameMemoryMatch::_pState(), MiniGameMemoryMatch::eState::GAME_LOSE);
    for (MemoryMatchCard* card : cards) EXPECT_FALSE(card->IsInteractable());
}

TEST_F(MemoryMatch, TheGridHoldsAnEvenNumberOfCardsNoMoreThanTheSetHasSymbols) {
    struct Case {
        int asked;
        eCardSet set;
        size_t dealt;
    };
    // An odd request is rounded down, 7 to 6. A request above the number of symbols is cut to that
    // number and then made even: 20 becomes 7 and then 6 for CLASSIC_3, and 13 and then 12 for
    // CLASSIC_4.
    for (Case c : {Case{7, eCardSet::CLASSIC_8, 6},
                   {20, eCardSet::CLASSIC_3, 6},
                   {20, eCardSet::CLASSIC_4, 12},
                   {2, eCardSet::CLASSIC_3, 2}}) {
        RoundLevel level = Memory(c.asked, c.set);
        round->Configure(eGameMode::MINI_GAME, eGameRules::CLASSIC, 0, &level, 10, 1);
        ControllerMiniGame::StartMiniGame();
        EXPECT_EQ(MiniGameMemoryMatch::_pCardImages().size(), c.dealt) << c.asked;
        // The level is local to each pass, so the game is ended before the level goes out of
        // scope.
        ControllerMiniGame::EndCurrentMiniGame();
    }
}

}  // namespace
