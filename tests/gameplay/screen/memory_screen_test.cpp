#include "content/config/chapter.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/level_popup/screen_popup_level_info.h"
#include "game_table.h"
#include "gameplay/layers/screen_layer_game_complete.h"
#include "gameplay/layers/screen_layer_game_fast_match.h"
#include "gameplay/layers/screen_layer_game_progress_bars.h"
#include "gameplay/layers/screen_layer_timer.h"
#include "gameplay/memory_screen/screen_mini_game_memory_match.h"
#include "gameplay/minigame/memory_match_card.h"
#include "gameplay/minigame/mini_game.h"
#include "gameplay/minigame/mini_game_memory_match.h"
#include "gameplay/panels/screen_layer_player_game_panels.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/picture.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_layer_settings_button.h"

#include <algorithm>

namespace {

class MemoryScreen : public GameTable {
protected:
    explicit MemoryScreen(bool landscape = false) : GameTable(landscape) {}
    explicit MemoryScreen(const WindowShape& shape) : GameTable(shape) {}
    void StartMemory(int cards) {
        BeginMemory(cards);
        std::string shown = driver.Command("until ScreenMiniGameMemoryMatch 10");
        ASSERT_TRUE(shown.starts_with(R"({"ok":true)")) << shown;
        memory = ScreenMiniGameMemoryMatch::_pInstance();
    }
    // Enters the mini-game; its screen comes a few frames later.
    void BeginMemory(int cards) {
        level._levelType = eLevelType::MINI_GAME;
        level._miniGameType = EnumInt(eMiniGameType::MEMORY_MATCH);
        level._cardSet = eCardSet::CLASSIC_8;
        level._memoryMatchNumCards = cards;
        level._roundTime = 60;
        level._starScores = {100, 300, 500};
        round->Configure(eGameMode::MINI_GAME, eGameRules::CLASSIC, 4, &level, 10, 1);
        ControllerGameFlow::_pInstance()->SetGameFlowState(eGameFlowState::MINI_GAME);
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
    // turn over when pressed. False when a card did not, or the grid was not won in time. With a name for them, the
    // first pair is pictured face up and gathered.
    bool WinByTaps(const std::string& shots = "") {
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
                if (i == 0 && !shots.empty()) {
                    driver.RunSeconds(0.3);
                    Shot(shots + "-face-up");
                    driver.RunSeconds(1.6);
                    Shot(shots + "-pair-gathered");
                }
                driver.RunSeconds(1.2);
            }
        for (int frame = 0; frame < 600 && MiniGameMemoryMatch::_pState() == MiniGameMemoryMatch::eState::RUNNING;
             ++frame)
            driver.Frame();
        return MiniGameMemoryMatch::_pState() == MiniGameMemoryMatch::eState::GAME_WIN;
    }
    void EndMemory() {
        ControllerMiniGame::EndCurrentMiniGame();
        ControllerRound::_pInstance()->SetState(ControllerRound::eState::IDLE);
    }
    // The cards that lie in the grid now, face down or up.
    std::vector<MemoryMatchCard*> Lying() {
        std::vector<MemoryMatchCard*> lying;
        for (const Ref<MemoryMatchCard>& card : memory->_pCards())
            if (card && card->Object().IsActiveInHierarchy() && card->_panel->IsActiveSelf())
                lying.push_back(card.Get());
        return lying;
    }
    static Rect Bounds(const SceneObject& object) { return object.GetComponent<RectTransform>()->WorldBounds(); }
    // What shows around the grid: the back button, the clock, the settings and the coins, the player's panel and
    // the star bar, each drawn part's rectangle.
    std::vector<Rect> Surroundings() {
        std::vector<const SceneObject*> holders = {memory->Object().FindChild("BackCorner")};
        holders.push_back(&ScreenBaseProject<ScreenLayerTimer>::_pInstance()->Object());
        holders.push_back(&ScreenBaseProject<ScreenLayerSettingsButton>::_pInstance()->Object());
        holders.push_back(&ScreenBaseProject<ScreenLayerPlayerGamePanels>::_pInstance()->Object());
        holders.push_back(&ScreenBaseProject<ScreenLayerGameProgressBars>::_pInstance()->Object());
        std::vector<Rect> parts;
        for (const SceneObject* holder : holders) {
            EXPECT_TRUE(holder);
            if (!holder) continue;
            for (Graphic* graphic : holder->GetComponentsInChildren<Graphic>())
                if (graphic->IsActiveAndEnabled() && graphic->Alpha() > 0) parts.push_back(Bounds(graphic->Object()));
        }
        return parts;
    }
    RoundLevel level;
    ScreenMiniGameMemoryMatch* memory = nullptr;
};

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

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

TEST_F(MemoryScreen, TheStarBarLightsEachStarAsThePairsAndTheTimeBonusReachIt) {
    // Four pairs of 100 pass the first two thresholds; the time left carries the score past the third.
    level._memoryMatchScorePerCard = 100;
    level._memoryMatchBonusPercentage = 0.2f;
    StartMemory(8);
    const SceneObject& bar = ScreenBaseProject<ScreenLayerGameProgressBars>::_pInstance()->Object();
    auto lit = [&bar] {
        int stars = 0;
        for (int i = 0; i < 3; ++i) {
            const SceneObject* star = bar.Find("StarProgress/Marker" + std::to_string(i) + "/Star");
            EXPECT_TRUE(star) << i;
            stars += star && star->GetComponent<Picture>()->PictureName() == "art/stars/gold";
        }
        return stars;
    };
    EXPECT_EQ(lit(), 0);
    ASSERT_TRUE(WinByTaps());
    driver.RunSeconds(0.6);
    EXPECT_EQ(ControllerRound::_pScore(), 400) << "the bar counts the won pairs up";
    EXPECT_EQ(lit(), 2) << "the stars the pairs reached are lit";
    Shot("memory-two-stars");
    for (int frame = 0; frame < 1200 && ControllerRound::_pState() != State::WINNER; ++frame) driver.Frame();
    ASSERT_EQ(ControllerRound::_pState(), State::WINNER);
    EXPECT_EQ(round->_pStars(), 3);
    EXPECT_EQ(lit(), 3) << "the time bonus lights the third star";
    EXPECT_NEAR(ControllerRound::_pScore(), round->_pPlayer1Score(), 1) << "the bar stops on the level's score";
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

// A landscape memory match stands the clock and the star bar at the window's left; a timed round played after it
// stands them where it stood them before.
TEST_F(MemoryScreenWide, ARoundAfterTheMatchStandsItsClockAndStarBarAsBefore) {
    auto places = [] {
        UiSystem::Current().Layout();
        const Rect clock = ScreenBaseProject<ScreenLayerTimer>::_pInstance()
                               ->_pSceneObjectTimer()
                               ->GetComponent<RectTransform>()
                               ->WorldBounds();
        const Rect bar = ScreenBaseProject<ScreenLayerGameProgressBars>::_pInstance()
                             ->_pSliderStarProgressBar()
                             ->GetComponent<RectTransform>()
                             ->WorldBounds();
        return std::pair{clock.Center(), bar.Center()};
    };
    const RoundLevel timed = Level(eLevelType::TIMED, false);
    Start(eGameMode::SINGLE_PLAYER_STORY, timed);
    const auto before = places();
    round->SetState(State::IDLE);
    StartMemory(8);
    driver.RunSeconds(4);
    const auto memoryPlaces = places();
    const float left = UiSystem::Current().Frame().layout.x;
    EXPECT_LT(memoryPlaces.first.x, left + 1000) << "the clock stands in the grid's way";
    EXPECT_LT(memoryPlaces.second.x, left + 1000) << "the star bar stands in the grid's way";
    EndMemory();
    Start(eGameMode::SINGLE_PLAYER_STORY, timed);
    const auto after = places();
    EXPECT_NEAR(after.first.x, before.first.x, 0.5f);
    EXPECT_NEAR(after.second.x, before.second.x, 0.5f);
}

// A landscape window resized taller than wide while the match shows, and back: at each size the grid fits its room
// again, every card whole in the window and clear of what stands around it.
TEST_F(MemoryScreenWide, AWindowResizedWhileTheMatchShowsKeepsEveryCardWholeAndClear) {
    StartMemory(12);
    driver.RunSeconds(4);
    for (auto [width, height] : {std::pair{600, 1000}, std::pair{1000, 740}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        driver.GetApp().SetScreenPixels(width, height);
        driver.Frame();
        driver.Frame();
        UiSystem::Current().Layout();
        const std::vector<Rect> around = Surroundings();
        for (MemoryMatchCard* card : Lying()) {
            const Rect at = Bounds(card->Object());
            EXPECT_TRUE(Inside(at, UiSystem::Current().Frame().visible));
            for (const Rect& part : around) EXPECT_FALSE(Overlap(at, part));
        }
    }
}

// A won pair flies to the gathering point over the grid and away, as the grid's other cards stay in their cells;
// the deal brings each card in from that same point.
TEST_F(MemoryScreen, AWonPairGathersOverTheGridAndFliesOffWhileTheOthersStay) {
    BeginMemory(12);
    for (int frame = 0; frame < 600 && (!ScreenMiniGameMemoryMatch::_pInstance() ||
                                        ScreenMiniGameMemoryMatch::_pInstance()->_pCards().empty());
         ++frame)
        driver.Frame();
    memory = ScreenMiniGameMemoryMatch::_pInstance();
    ASSERT_TRUE(memory && !memory->_pCards().empty());
    // The deal begins a frame after the grid has placed the cards.
    driver.Frame();
    driver.Frame();
    UiSystem::Current().Layout();
    const Vector2 gather = Vector2(memory->_pCardMatchPos());
    for (const Ref<MemoryMatchCard>& card : memory->_pCards())
        EXPECT_LT(glm::distance(Bounds(*card->_backPanel).Center(), gather), 40.0f) << "a card is dealt from elsewhere";
    driver.RunSeconds(4);
    ASSERT_EQ(MiniGameMemoryMatch::_pState(), MiniGameMemoryMatch::eState::RUNNING);
    std::vector<Ref<MemoryMatchCard>> cards = memory->_pCards();
    std::vector<MemoryMatchCard*> pair, others;
    for (const Ref<MemoryMatchCard>& card : cards)
        (card->_pId() == cards[0]->_pId() ? pair : others).push_back(card.Get());
    ASSERT_EQ(pair.size(), 2u);
    std::vector<Rect> cells;
    for (MemoryMatchCard* card : others) cells.push_back(Bounds(card->Object()));
    for (MemoryMatchCard* card : pair) {
        UiSystem::Current().Layout();
        Touch(UiSystem::Current().PressPoint(card->Object()));
        driver.Frame();
    }
    // The gathering ends 1.85 s after the pair is turned up; the drop begins at 2.05 s.
    driver.RunSeconds(1.95);
    Shot("memory-pair-gathered");
    for (MemoryMatchCard* card : pair)
        EXPECT_LT(glm::distance(Bounds(card->Object()).Center(), gather), 40.0f) << "a won card did not gather";
    driver.RunSeconds(1);
    for (MemoryMatchCard* card : pair)
        EXPECT_LT(Bounds(card->Object()).y + Bounds(card->Object()).height, UiSystem::Current().Frame().visible.y)
            << "a won card did not fly off";
    for (size_t i = 0; i < others.size(); ++i) {
        const Rect now = Bounds(others[i]->Object());
        EXPECT_NEAR(now.x, cells[i].x, 0.5f);
        EXPECT_NEAR(now.y, cells[i].y, 0.5f);
    }
}

// The grid at the shapes of window a player meets: every card of every grid size lies whole in the window and in
// the screens' column, clear of the other cards and of what stands around the grid, takes a tap at its middle,
// and is as large as the room between the header and the foot lets cards of that number be; and a whole game is
// won by taps.
class MemoryScreenAtShape : public MemoryScreen, public testing::WithParamInterface<WindowShape> {
protected:
    MemoryScreenAtShape() : MemoryScreen(GetParam()) {}
};

TEST_P(MemoryScreenAtShape, EveryCardLiesWholeClearAndAsLargeAsTheRoomAllowsAndAGameIsWonByTaps) {
    for (int count : {8, 12, 16, 24}) {
        SCOPED_TRACE(std::to_string(count) + " cards");
        StartMemory(count);
        driver.RunSeconds(4);
        Shot(std::string("memory-") + GetParam().name + "-" + std::to_string(count));
        UiSystem::Current().Layout();
        const CanvasFrame& frame = UiSystem::Current().Frame();
        const std::vector<Rect> around = Surroundings();
        std::vector<MemoryMatchCard*> lying = Lying();
        ASSERT_EQ(lying.size(), static_cast<size_t>(count));
        float side = 0;
        for (size_t i = 0; i < lying.size(); ++i) {
            const Rect at = Bounds(lying[i]->Object());
            side = at.width;
            EXPECT_TRUE(Inside(at, frame.visible) && Inside(at, frame.layout)) << "card " << i << " reaches off";
            for (size_t j = i + 1; j < lying.size(); ++j)
                EXPECT_FALSE(Overlap(at, Bounds(lying[j]->Object()))) << "cards " << i << " and " << j << " overlap";
            for (const Rect& part : around) EXPECT_FALSE(Overlap(at, part)) << "card " << i << " stands under a part";
            const Graphic* top = UiSystem::Current().TopGraphic(at.Center());
            EXPECT_TRUE(top && top->Object().IsChildOf(lying[i]->Object())) << "card " << i << " takes no tap";
        }
        // The room that what stands around leaves: the whole width between the header and the foot, or the
        // whole height between what stands at the left and at the right, when nothing stands between them. The
        // largest square cards that either holds in whole rows (three or five columns where the centre stays
        // empty), with gaps of a tenth of a card between them.
        const Rect& layout = frame.layout;
        float head = layout.y + layout.height, foot = layout.y, left = layout.x, right = layout.x + layout.width;
        for (const Rect& part : around) {
            if (part.Center().y > layout.Center().y)
                head = std::min(head, part.y);
            else
                foot = std::max(foot, part.y + part.height);
            if (part.Center().x < layout.Center().x)
                left = std::max(left, part.x + part.width);
            else
                right = std::min(right, part.x);
        }
        std::vector<Vector2> rooms = {{layout.width, head - foot}};
        if (std::ranges::none_of(around,
                                 [&](const Rect& part) { return part.x < right && left < part.x + part.width; }))
            rooms.push_back({right - left, layout.height});
        const int slots = count == 8 || count == 24 ? count + 1 : count;
        float largest = 0;
        for (const Vector2& room : rooms)
            for (int columns = 1; columns <= slots; ++columns) {
                if (slots % columns != 0 || ((count == 8 || count == 24) && columns * columns != slots)) continue;
                const int rows = slots / columns;
                largest = std::max(
                    largest, std::min(room.x / (columns + 0.1f * (columns - 1)), room.y / (rows + 0.1f * (rows - 1))));
            }
        EXPECT_GE(side, 0.85f * largest) << "cards of " << side << " units where the room holds " << largest;
        EndMemory();
    }
    // The first chapter's first memory match, from its level popup to its results.
    const Chapter& chapter = GameData::_pChapters()->front();
    const auto& levels = chapter._pLevels();
    const auto first =
        std::ranges::find_if(levels, [](const auto& l) { return l._pLevelType() == eLevelType::MINI_GAME; });
    ASSERT_NE(first, levels.end());
    ControllerPlayerProfile::_pCoins(5000);
    ScreenPopupLevelInfo* popup = ScreenPopupLevelInfo::_pInstance();
    ASSERT_TRUE(popup);
    popup->Configure(&*first, &chapter);
    popup->StartMapLevel({}, 1);
    std::string shown = driver.Command("until ScreenMiniGameMemoryMatch 10");
    ASSERT_TRUE(shown.starts_with(R"({"ok":true)")) << shown;
    memory = ScreenMiniGameMemoryMatch::_pInstance();
    const std::string name = std::string("memory-") + GetParam().name;
    EXPECT_TRUE(WinByTaps(name));
    Shot(name + "-won");
    // The last pair was fast: its banner still shows as the round-complete banner comes, and stands clear of it.
    const SceneObject* complete =
        ScreenBaseProject<ScreenLayerGameComplete>::_pInstance()->Object().FindChild("Complete");
    const SceneObject* fast =
        ScreenBaseProject<ScreenLayerGameFastMatch>::_pInstance()->Object().FindChild("FastMatch");
    ASSERT_TRUE(complete && fast);
    EXPECT_TRUE(complete->IsActiveInHierarchy() && fast->IsActiveInHierarchy());
    UiSystem::Current().Layout();
    // Their middles lie further apart than half of both their heights (which their turning does not change).
    const RectTransform& completeRect = *complete->GetComponent<RectTransform>();
    const RectTransform& fastRect = *fast->GetComponent<RectTransform>();
    EXPECT_GE(std::abs(completeRect.WorldBounds().Center().y - fastRect.WorldBounds().Center().y),
              (completeRect.Size().y + fastRect.Size().y) / 2)
        << "the fast-match banner stands under the complete one";
    std::string results = driver.Command("until ScreenPopupResults 30");
    EXPECT_TRUE(results.starts_with(R"({"ok":true)")) << results;
    driver.RunSeconds(2);
    Shot(name + "-results");
}

// The back button, the clock and the settings button stand in one row along the window's top, as a round's top
// bar does, rather than stepping down from the clock to the back button.
TEST_P(MemoryScreenAtShape, TheBackButtonTheClockAndTheSettingsStandInOneRowAtTheTop) {
    StartMemory(8);
    driver.RunSeconds(4);
    UiSystem::Current().Layout();
    const SceneObject* back = memory->Object().Find("BackCorner/Back");
    const SceneObject* clock = ScreenBaseProject<ScreenLayerTimer>::_pInstance()->Object().Find("Timer/Clock");
    const SceneObject* settings =
        ScreenBaseProject<ScreenLayerSettingsButton>::_pInstance()->Object().FindChild("SettingsTR");
    ASSERT_TRUE(back && clock && settings);
    const float row = Bounds(*settings).Center().y;
    EXPECT_NEAR(Bounds(*back).Center().y, row, 20) << "the back button stands off the settings' row";
    EXPECT_NEAR(Bounds(*clock).Center().y, row, 20) << "the clock stands off the settings' row";
    EXPECT_FALSE(Overlap(Bounds(*back), Bounds(*clock))) << "the back button stands under the clock";
    EndMemory();
}

INSTANTIATE_TEST_SUITE_P(Shapes, MemoryScreenAtShape,
                         testing::Values(WindowShape{"phone", 540, 960}, WindowShape{"narrow", 400, 900},
                                         WindowShape{"wide", 1920, 1080}, WindowShape{"landscape4x3", 800, 600, true},
                                         WindowShape{"landscape", 960, 540, true}),
                         [](const testing::TestParamInfo<WindowShape>& info) { return info.param.name; });

}  // namespace
