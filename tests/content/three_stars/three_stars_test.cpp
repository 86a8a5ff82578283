// Every story level's three stars are within a player's reach: a perfect player (who taps the pair's symbol on the
// first frame the cards are dealt, and in a memory match turns each pair straight over) plays the level through the
// real round and earns all three.
//
// Each level plays in a game of its own. By default the levels whose stars hang on more than the pairs' own points
// play: every boss (its stars count the pairs it takes, against its health) and the last, hardest pass's regular,
// timed and memory levels. QUIBBO_THREE_STARS_ALL=1 plays all two hundred, the long survival levels among them.
#include "../../gameplay/screen/game_table.h"
#include "content/config/chapter.h"
#include "content/config/level.h"
#include "gameplay/memory_screen/screen_mini_game_memory_match.h"
#include "gameplay/minigame/memory_match_card.h"
#include "gameplay/minigame/mini_game_memory_match.h"

#include <cstdlib>

namespace {

constexpr double kFrame = 1.0 / 60;

class ThreeStars : public GameTable {
protected:
    // Starts the level as its popup does, and waits for its screen.
    void Enter(const ::Level& level) {
        const bool memory = level._pLevelType() == eLevelType::MINI_GAME;
        if (!memory) screen->Configure(eGameMode::SINGLE_PLAYER_STORY, eGameRules::CLASSIC, &level);
        round->Configure(memory ? eGameMode::MINI_GAME : eGameMode::SINGLE_PLAYER_STORY, eGameRules::CLASSIC,
                         level._pLevelIndex(), &level, 10, 1);
        ControllerGameFlow::_pInstance()->SetGameFlowState(memory ? eGameFlowState::MINI_GAME
                                                                  : eGameFlowState::GAME_ROUND);
        const std::string shown = driver.Command(memory ? "until ScreenMiniGameMemoryMatch 10" : "until ScreenGame 10");
        ASSERT_TRUE(shown.starts_with(R"({"ok":true)")) << shown;
    }

    // Taps the pair's symbol on every frame that takes a tap, until the round has a winner. The finger goes
    // where the game reports the shared symbol: on a whole pixel that presses it, as a player sees it.
    void PlayPairs(double limit) {
        for (double t = 0; t < limit && ControllerRound::_pState() != State::WINNER; t += kFrame) {
            if (ControllerRound::_pState() == State::WAIT_CLICK && !ControllerRound::_pMatchingSymbolID().empty())
                if (JsonPtr shared = ReportedSharedSymbol()) {
                    driver.Command("down " + std::to_string(shared->Get("x")->Int()) + " " +
                                   std::to_string(shared->Get("y")->Int()));
                    driver.Command("up");
                }
            driver.Frame();
        }
    }

    JsonPtr ReportedSharedSymbol() {
        JsonPtr state = Json::Parse(driver.Command("state"));
        if (!state || !state->Get("symbols")) return nullptr;
        for (const JsonPtr& symbol : state->Get("symbols")->Elements())
            if (symbol->Get("shared")->Bool()) return symbol;
        return nullptr;
    }

    // Turns each pair of the grid over, as a player who knows where every symbol lies.
    void PlayMemory(double limit) {
        for (double t = 0; t < 10 && MiniGameMemoryMatch::_pState() != MiniGameMemoryMatch::eState::RUNNING;
             t += kFrame)
            driver.Frame();
        ASSERT_EQ(MiniGameMemoryMatch::_pState(), MiniGameMemoryMatch::eState::RUNNING);
        std::vector<Ref<MemoryMatchCard>> cards = ScreenMiniGameMemoryMatch::_pInstance()->_pCards();
        for (size_t i = 0; i < cards.size(); ++i)
            for (size_t j = i + 1; j < cards.size(); ++j) {
                if (cards[i]->_pId() != cards[j]->_pId()) continue;
                for (MemoryMatchCard* card : {cards[i].Get(), cards[j].Get()}) {
                    // A card takes a tap once the last pair has gone.
                    for (double t = 0; t < 5 && !card->IsFlipped(); t += kFrame) {
                        UiSystem::Current().Layout();
                        Touch(UiSystem::Current().PressPoint(card->Object()));
                        driver.Frame();
                    }
                    ASSERT_TRUE(card->IsFlipped()) << "a card of " << card->_pId() << " took no tap";
                }
            }
        for (double t = 0; t < limit && ControllerRound::_pState() != State::WINNER; t += kFrame) driver.Frame();
    }

    // Plays the level as a perfect player would; the stars it earned, and in `account` what they came from.
    int Play(const ::Level& level, std::string& account) {
        Enter(level);
        if (testing::Test::HasFatalFailure()) return 0;
        // Far more than any round needs: a pair takes under five seconds, the clock's bonus a few more.
        const double limit = 60 + 5.0 * std::max(level._pMatchesToWin(), 1) + level._pRoundTime();
        if (level._pLevelType() == eLevelType::MINI_GAME)
            PlayMemory(limit);
        else
            PlayPairs(limit);
        account =
            fmt::format("the round ended in {} with the score {} from {} pairs", EnumName(ControllerRound::_pState()),
                        round->_pScoreToDisplay(), ControllerRound::_pPlayer1Matches());
        return ControllerRound::_pState() == State::WINNER ? round->_pStars() : 0;
    }
};

const ::Level* StoryLevel(size_t chapter, size_t index) {
    const auto* chapters = GameData::_pChapters();
    if (!chapters || chapters->size() <= chapter || (*chapters)[chapter]._pLevels().size() <= index) return nullptr;
    return &(*chapters)[chapter]._pLevels()[index];
}

TEST_F(ThreeStars, APerfectRoundShortOfTheThirdStarsScoreEarnsTwo) {
    const ::Level* level = StoryLevel(0, 0);
    ASSERT_TRUE(level);
    auto& scores = const_cast<std::vector<int>&>(level->_pStarScores());
    scores[2] = 100000;
    std::string account;
    EXPECT_EQ(Play(*level, account), 2) << account;
}

// One test a level, numbered through the story from 0.
class EveryLevel : public ThreeStars, public testing::WithParamInterface<int> {};

TEST_P(EveryLevel, EarnsThreeStarsWhenPlayedPerfectly) {
    const size_t chapter = static_cast<size_t>(GetParam() / 40), index = static_cast<size_t>(GetParam() % 40);
    const ::Level* level = StoryLevel(chapter, index);
    ASSERT_TRUE(level);
    const eLevelType type = level->_pLevelType();
    const bool all = std::getenv("QUIBBO_THREE_STARS_ALL") != nullptr;
    if (!all && type != eLevelType::BOSS && index < 30) GTEST_SKIP() << "played with QUIBBO_THREE_STARS_ALL=1";
    if (!all && type == eLevelType::SURVIVAL) GTEST_SKIP() << "minutes of pairs: played with QUIBBO_THREE_STARS_ALL=1";
    std::string account;
    EXPECT_EQ(Play(*level, account), 3) << (*GameData::_pChapters())[chapter]._pID() << " level " << index + 1 << " ("
                                        << EnumName(type) << ", stars at "
                                        << testing::PrintToString(level->_pStarScores()) << "): " << account;
}

INSTANTIATE_TEST_SUITE_P(Story, EveryLevel, testing::Range(0, 200), [](const testing::TestParamInfo<int>& info) {
    const int level = info.param % 40 + 1;
    return "Chapter" + std::to_string(info.param / 40 + 1) + "Level" + (level < 10 ? "0" : "") + std::to_string(level);
});

}  // namespace
