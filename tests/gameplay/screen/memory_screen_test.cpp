#include "content/config/chapter.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/level_popup/screen_popup_level_info.h"
#include "game_table.h"
#include "gameplay/layers/screen_layer_timer.h"
#include "gameplay/memory_screen/screen_mini_game_memory_match.h"
#include "gameplay/minigame/memory_match_card.h"
#include "gameplay/minigame/mini_game.h"
#include "gameplay/minigame/mini_game_memory_match.h"
#include "ui/buttons/project_button.h"

namespace {

class MemoryScreen : public GameTable {
protected:
    explicit MemoryScreen(bool landscape = false) : GameTable(landscape) {}
    void StartMemory(int cards) {
        level._levelType = eLevelType::MINI_GAME;
        level._miniGameType = EnumInt(eMiniGameType::MEMORY_MATCH);
        level._cardSet = eCardSet::CLASSIC_8;
        level._memoryMatchNumCards = cards;
        level._roundTime = 60;
        level._starScores = {100, 300, 500};
        round->Configure(eGameMode::MINI_GAME, eGameRules::CLASSIC, 4, &level, 10, 1);
        ControllerGameFlow::_pInstance()->SetGameFlowState(eGameFlowState::MINI_GAME);
        std::string shown = driver.Command("until ScreenMiniGameMemoryMatch 10");
        ASSERT_TRUE(shown.starts_with(R"({"ok":true)")) << shown;
        memory = ScreenMiniGameMemoryMatch::_pInstance();
    }
    // The grid's children that show, in order: a card's symbol id, or "" for the empty cell.
    std::vector<std::string> Cells() {
        std::vector<std::string> cells;
        for (MemoryMatchCard* card :
             memory->_pCards()[0]->Object().Parent()->GetComponentsInChildren<MemoryMatchCard>())
            if (card->Object().IsActiveSelf()) cells.push_back(card->_panel->IsActiveSelf() ? card->_pId() : "");
        return cells;
    }
    // Turns every pair of the grid by taps, as a player who knows where each symbol lies would; each card must
    // turn over when pressed. False when a card did not, or the grid was not won in time.
    bool WinByTaps() {
        for (int frame = 0; frame < 600 && MiniGameMemoryMatch::_pState() != MiniGameMemoryMatch::eState::RUNNING;
             ++frame)
            driver.Frame();
        if (MiniGameMemoryMatch::_pState() != MiniGameMemoryMatch::eState::RUNNING) return false;
        std::vector<Ref<MemoryMatchCard>> cards = memory->_pCards();
        for (size_t i = 0; i < cards.size(); ++i)
            for (size_t j = i + 1; j < cards.size(); ++j) {
                if (cards[i]->_pId() != cards[j]->_pId()) continue;
                for (MemoryMatchCard* card : {cards[i].Get(), cards[j].Get()}) {
                    UiSystem::Current().Layout();
                    Touch(UiSystem::Current().PressPoint(card->Object()));
                    driver.Frame();
                    EXPECT_TRUE(card->IsFlipped()) << "a card of " << card->_pId() << " took no tap";
                    if (!card->IsFlipped()) return false;
                }
                driver.RunSeconds(1.2);
            }
        for (int frame = 0; frame < 600 && MiniGameMemoryMatch::_pState() == MiniGameMemoryMatch::eState::RUNNING;
             ++frame)
            driver.Frame();
        return MiniGameMemoryMatch::_pState() == MiniGameMemoryMatch::eState::GAME_WIN;
    }
    RoundLevel level;
    ScreenMiniGameMemoryMatch* memory = nullptr;
};

TEST_F(MemoryScreen, EightCardsLeaveTheCentreOfAThreeByThreeGridEmptyAndAreDealtAfterAFrame) {
    StartMemory(8);
    std::vector<std::string> cells = Cells();
    ASSERT_EQ(cells.size(), 9u);
    EXPECT_EQ(cells[4], "");
    EXPECT_EQ(memory->_pChosenLayout()._columnCount, 3);
    EXPECT_EQ(std::count(cells.begin(), cells.end(), ""), 1);
    // Every symbol lies on exactly two cards.
    for (const std::string& id : cells)
        if (!id.empty()) EXPECT_EQ(std::count(cells.begin(), cells.end(), id), 2) << id;
    // The round counts down on this screen, then the cards turn over when tapped.
    EXPECT_EQ(ControllerRound::_pScreen(), memory);
    driver.RunSeconds(4);
    Shot("memory-grid");
    EXPECT_EQ(MiniGameMemoryMatch::_pState(), MiniGameMemoryMatch::eState::RUNNING);
    // More cards than any layout serves falls back to the first; sixteen take four columns.
    EXPECT_EQ(memory->LayoutFor(100)._numCards, 8);
    EXPECT_EQ(memory->LayoutFor(16)._columnCount, 4);
    EXPECT_EQ(memory->LayoutFor(24)._columnCount, 5);
}

TEST_F(MemoryScreen, BackLeavesOnceEndsTheGameIdlesTheRoundAndLandsOnTheMap) {
    StartMemory(12);
    EXPECT_EQ(Cells().size(), 12u);
    driver.RunSeconds(4);
    ASSERT_TRUE(ControllerMiniGame::_pCurrentMiniGame());
    driver.Command("back");
    driver.Command("back");
    EXPECT_FALSE(ControllerMiniGame::_pCurrentMiniGame());
    EXPECT_EQ(ControllerRound::_pState(), State::IDLE);
    std::string map = driver.Command("until ScreenMap 10");
    EXPECT_TRUE(map.starts_with(R"({"ok":true)")) << map;
    EXPECT_EQ(ControllerGameFlow::_pGameFlowState(), eGameFlowState::FRONTEND);
}

TEST_F(MemoryScreen, PlayedAgainFromItsEndTheGameCountsDownAndRunsAgain) {
    StartMemory(8);
    driver.RunSeconds(4);
    ASSERT_EQ(MiniGameMemoryMatch::_pState(), MiniGameMemoryMatch::eState::RUNNING);
    // The round has ended and its results show; Play Again enters the mini-game once more, straight from there.
    round->SetState(State::WINNER);
    round->Configure(eGameMode::MINI_GAME, eGameRules::CLASSIC, 4, &level, 10, 1);
    ControllerGameFlow::_pInstance()->SetGameFlowState(eGameFlowState::MINI_GAME);
    driver.RunSeconds(5);
    EXPECT_NE(ControllerRound::_pState(), State::WINNER);
    EXPECT_EQ(MiniGameMemoryMatch::_pState(), MiniGameMemoryMatch::eState::RUNNING);
}

TEST_F(MemoryScreen, AGridWonAndPlayedAgainFromItsResultsTakesATapOnEveryCard) {
    // The first chapter's second memory match, started from its level popup as the map starts it.
    const Chapter& chapter = GameData::_pChapters()->front();
    const auto& memoryLevel = chapter._pLevels()[14];
    ASSERT_EQ(memoryLevel._pLevelType(), eLevelType::MINI_GAME);
    ControllerPlayerProfile::_pCoins(5000);
    ScreenPopupLevelInfo* popup = ScreenPopupLevelInfo::_pInstance();
    ASSERT_TRUE(popup);
    popup->Configure(&memoryLevel, &chapter);
    popup->StartMapLevel({}, 1);
    std::string shown = driver.Command("until ScreenMiniGameMemoryMatch 10");
    ASSERT_TRUE(shown.starts_with(R"({"ok":true)")) << shown;
    memory = ScreenMiniGameMemoryMatch::_pInstance();
    ASSERT_TRUE(WinByTaps()) << "the first game";
    // Its results, then Play Again: the same grid once more, its cards reused while the last won pair may still
    // be on its way off.
    std::string results = driver.Command("until ScreenPopupResults 30");
    ASSERT_TRUE(results.starts_with(R"({"ok":true)")) << results << driver.Command("state");
    driver.RunSeconds(0.8);
    ASSERT_EQ(driver.Command("tap RESULTS_REPLAY"), R"({"ok":true})") << driver.Command("state");
    for (int frame = 0; frame < 600 && MiniGameMemoryMatch::_pState() != MiniGameMemoryMatch::eState::INITIALISE;
         ++frame)
        driver.Frame();
    ASSERT_EQ(memory->_pCards().size(), 12u);
    EXPECT_TRUE(WinByTaps()) << "the game played again";
}

class MemoryScreenWide : public MemoryScreen {
protected:
    MemoryScreenWide() : MemoryScreen(true) {}
};

TEST_F(MemoryScreenWide, TheGridLiesOnTheScreenClearOfTheClock) {
    for (int cards : {8, 12, 16}) {
        StartMemory(cards);
        driver.RunSeconds(4);
        Shot("memory-grid-wide-" + std::to_string(cards));
        UiSystem::Current().Layout();
        const Rect area = UiSystem::Current().Frame().visible;
        const Rect clock = ScreenBaseProject<ScreenLayerTimer>::_pInstance()
                               ->_pSceneObjectTimer()
                               ->FindChild("Clock")
                               ->GetComponent<RectTransform>()
                               ->WorldBounds();
        for (const Ref<MemoryMatchCard>& card : memory->_pCards()) {
            if (!card || !card->Object().IsActiveInHierarchy() || !card->_panel->IsActiveSelf()) continue;
            const Rect at = card->GetComponent<RectTransform>()->WorldBounds();
            EXPECT_TRUE(at.x >= area.x && at.y >= area.y && at.x + at.width <= area.x + area.width &&
                        at.y + at.height <= area.y + area.height)
                << cards << " cards: one reaches off the screen";
            EXPECT_FALSE(at.x < clock.x + clock.width && clock.x < at.x + at.width && at.y < clock.y + clock.height &&
                         clock.y < at.y + at.height)
                << cards << " cards: the clock covers one";
        }
        ControllerMiniGame::EndCurrentMiniGame();
        ControllerRound::_pInstance()->SetState(ControllerRound::eState::IDLE);
    }
}

}  // namespace
