// The story road by real taps: home, chapter select, the map of the first chapter, a level's popup and its play
// button; and the map's level-unlocked sequence after a first win.
#include "app/drive/driver.h"
#include "content/config/chapter.h"
#include "content/config/game_data.h"
#include "content/profile/chapter_save_data.h"
#include "content/profile/controller_player_profile.h"
#include "flow/game_flow/controller_game_flow.h"
#include "flow/level_popup/screen_popup_level_info.h"
#include "flow/map/map_content.h"
#include "flow/map/map_markers.h"
#include "flow/map/screen_map.h"
#include "platform/base/json.h"
#include "platform/base/type_name.h"
#include "platform/widgets/rect_transform.h"
#include "support/player_at_home.h"
#include "support/temp_folder.h"
#include "tutorial/controller/controller_ftue.h"
#include "ui/buttons/project_button.h"
#include "ui/screens/screen_facade.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

namespace {

class StoryRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        options.data = folder.Path();
        // A fixed day and hour, so that nothing in the run depends on when it runs.
        options.clock = DateTime::ParseIso("2027-03-01T12:00:00Z");
        // The road itself, without the lessons that guide a new player along it.
        ControllerFtue::SetModuleFactories({});
        driver = std::make_unique<Driver>(options);
        ASSERT_TRUE(driver->Ready()) << driver->Error();
        ASSERT_EQ(driver->Command("until ScreenPlayerSetup 10"), Ok());
        // Through player setup by taps, onto home.
        driver->RunSeconds(0.6);
        JsonPtr state = State();
        ASSERT_EQ(state->Get("fields")->Count(), 1u);
        TypePlayerName(*driver, "Robin");
        driver->RunSeconds(1);
        ASSERT_EQ(driver->Command("tap SETUP_PLAY"), Ok());
        ASSERT_EQ(driver->Command("until ScreenHome 10"), Ok());
        driver->RunSeconds(0.5);
    }
    static std::string Ok() { return R"({"ok":true})"; }
    JsonPtr State() { return Json::Parse(driver->Command("state")); }
    std::set<std::string> Buttons() {
        std::set<std::string> ids;
        JsonPtr state = State();
        for (const JsonPtr& button : state->Get("buttons")->Elements()) ids.insert(button->Get("id")->String());
        return ids;
    }
    void Shot(const std::string& name) {
        // QUIBBO_SHOTS names a folder to keep pictures in, for looking at.
        if (const char* shots = std::getenv("QUIBBO_SHOTS"))
            driver->Command("shot " + std::string(shots) + "/" + name + ".png");
    }
    void OpenMap() {
        ASSERT_EQ(driver->Command("tap HOME_STORY"), Ok());
        ASSERT_EQ(driver->Command("until ScreenChapterSelect 10"), Ok());
        ASSERT_EQ(driver->Command("tap CHAPTER_GO"), Ok());
        // The chapter's intro comic plays first; it is skipped once its skip button shows.
        bool skipped = false;
        for (double waited = 0; waited < 10 && !skipped; waited += 0.25) {
            skipped = driver->Command("tap COMIC_SKIP") == Ok();
            if (!skipped) driver->RunSeconds(0.25);
        }
        ASSERT_TRUE(skipped);
        driver->RunSeconds(2);
        ASSERT_EQ(driver->Command("until ScreenMap 10"), Ok());
        driver->RunSeconds(0.5);
    }

    TempFolder folder;
    AppOptions options;
    std::unique_ptr<Driver> driver;
};

TEST_F(StoryRoadTest, TheFirstLevelOpensFromTheMapAndItsPlayButtonChargesOnceAndStartsTheRound) {
    OpenMap();
    const Chapter* chapter = ScreenMap::_pChapter();
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->_pID(), "QUIBBYSVILLAGE");
    // Only the current level opens; the ones after it are locked.
    auto buttons = Buttons();
    EXPECT_TRUE(buttons.contains("MAP1QUIBBYSVILLAGE"));
    ASSERT_EQ(driver->Command("tap MAP2QUIBBYSVILLAGE"), Ok());
    driver->RunSeconds(0.5);
    EXPECT_FALSE(ScreenPopupLevelInfo::_pInstance()->_pIsShowing());

    ASSERT_EQ(driver->Command("tap MAP1QUIBBYSVILLAGE"), Ok());
    ASSERT_EQ(driver->Command("until ScreenPopupLevelInfo 5"), Ok());
    EXPECT_EQ(ScreenPopupLevelInfo::_pLevelNumber(), 0);
    Shot("level-info");
    const int coins = ControllerPlayerProfile::_pCoins();
    const int cost = chapter->_pLevels()[0].GetCoinCost(0);
    ASSERT_EQ(driver->Command("tap LEVEL_PLAY"), Ok());
    EXPECT_TRUE(ScreenPopupLevelInfo::_pPlay());
    driver->RunSeconds(2);
    EXPECT_EQ(ControllerPlayerProfile::_pCoins(), coins - cost);
    EXPECT_EQ(chapter->GetPlayerSaveData().GetLevelAttempts(0), 1);
    EXPECT_EQ(ScreenMap::_pLastLevelPlayed(), 0);
    EXPECT_EQ(ControllerGameFlow::_pGameFlowState(), eGameFlowState::GAME_ROUND);
    EXPECT_EQ(State()->Get("errors")->Count(), 0u) << driver->Command("state");
}

TEST_F(StoryRoadTest, AFirstWinHopsQuibbyToTheNextLevelAndLeavesEveryButtonOn) {
    OpenMap();
    const Chapter* chapter = ScreenMap::_pChapter();
    ScreenMap* map = ScreenMap::_pInstance();
    // Leave the map, win the fifth level for the first time, and come back.
    chapter->GetPlayerSaveData().SetHighestCompletedMapLevelIndex(4, true, true);
    map->_pDoLevelUnlockSequenceOnNextShowScreen(true);
    ASSERT_EQ(driver->Command("tap NAVIGATION_HOME"), Ok());
    ASSERT_EQ(driver->Command("until ScreenHome 5"), Ok());
    ScreenMap::_pCentreOnMarker(true);
    ScreenFacade::Instance()->ShowScreen(map, false, true);
    driver->RunSeconds(0.3);
    ASSERT_TRUE(map->_pIsDoingLevelUnlockedSequence());
    ScreenMap_Content* content = map->_pContent();
    ASSERT_NE(content, nullptr);
    // Before the hop the map stands as it was before the win.
    EXPECT_EQ(content->GetMapMarker(4)->_pState(), MapLevelMarker::eState::Current);
    EXPECT_EQ(content->GetMapMarker(5)->_pState(), MapLevelMarker::eState::Locked);
    EXPECT_FALSE(ProjectButton::GetButtonById("MAP5QUIBBYSVILLAGE")->_pInteractable());
    driver->RunSeconds(4);
    EXPECT_FALSE(map->_pIsDoingLevelUnlockedSequence());
    EXPECT_EQ(content->GetMapMarker(4)->_pState(), MapLevelMarker::eState::Complete);
    EXPECT_EQ(content->GetMapMarker(5)->_pState(), MapLevelMarker::eState::Current);
    EXPECT_TRUE(Buttons().contains("MAP6QUIBBYSVILLAGE"));
    Shot("map-after-win");
}

TEST_F(StoryRoadTest, LeavingTheMapDuringTheSequenceLeavesNoButtonDisabled) {
    OpenMap();
    ScreenMap* map = ScreenMap::_pInstance();
    ScreenMap::_pChapter()->GetPlayerSaveData().SetHighestCompletedMapLevelIndex(0, true, true);
    map->_pDoLevelUnlockSequenceOnNextShowScreen(true);
    ScreenFacade::Instance()->ShowScreen(ScreenFacade::Instance()->FindScreen("ScreenHome"), false, true);
    driver->RunSeconds(0.5);
    ScreenFacade::Instance()->ShowScreen(map, false, true);
    driver->RunSeconds(2);
    ASSERT_TRUE(map->_pIsDoingLevelUnlockedSequence());
    ScreenFacade::Instance()->ShowScreen(ScreenFacade::Instance()->FindScreen("ScreenHome"), false, true);
    ASSERT_EQ(driver->Command("until ScreenHome 5"), Ok());
    EXPECT_TRUE(Buttons().contains("HOME_STORY"));
    EXPECT_FALSE(map->_pIsDoingLevelUnlockedSequence());
}

TEST_F(StoryRoadTest, TheMapMeetsTheWindowsEdgesAndTheFindQuibbyButtonBringsHisLevelBack) {
    OpenMap();
    ScreenMap* map = ScreenMap::_pInstance();
    ScreenMap_Content* content = map->_pContent();
    ASSERT_NE(content, nullptr);
    // A 9:16 window is wider than the landscape is drawn: the map is scaled to meet both edges.
    const Rect window = map->GetComponent<RectTransform>()->WorldBounds();
    const Rect landscape = content->GetComponent<RectTransform>()->WorldBounds();
    EXPECT_LE(landscape.x, window.x + 1);
    EXPECT_GE(landscape.x + landscape.width, window.x + window.width - 1);
    EXPECT_FALSE(map->_pFindQuibbyDirection().has_value());
    EXPECT_FALSE(Buttons().contains("MAP_FIND_QUIBBY"));

    // Dragged up the map, the first level goes out of view below: the button waits there, pointing down.
    driver->Command("down 270 250");
    for (int y = 300; y <= 850; y += 50) driver->Command("move 270 " + std::to_string(y));
    driver->Command("up");
    driver->RunSeconds(1.5);
    ASSERT_TRUE(map->_pFindQuibbyDirection().has_value());
    EXPECT_EQ(*map->_pFindQuibbyDirection(), ScreenMap::eFindQuibbyDirection::Down);
    // Quibby waits in the button, at a real place: the button pops up from nothing, which he must survive.
    const Rect quibby = map->_pQuibbyMarker()->GetComponent<RectTransform>()->WorldBounds();
    const Rect button = ProjectButton::GetButtonById("MAP_FIND_QUIBBY")->GetComponent<RectTransform>()->WorldBounds();
    EXPECT_TRUE(std::isfinite(quibby.x) && std::isfinite(quibby.y));
    EXPECT_LT(std::abs(quibby.Center().x - button.Center().x), button.width);
    Shot("map-find-quibby");
    ASSERT_EQ(driver->Command("tap MAP_FIND_QUIBBY"), Ok());
    driver->RunSeconds(2);
    EXPECT_FALSE(map->_pFindQuibbyDirection().has_value());
    // Shrunk away, it takes no more taps.
    EXPECT_NE(driver->Command("tap MAP_FIND_QUIBBY"), Ok());
    EXPECT_EQ(State()->Get("errors")->Count(), 0u) << driver->Command("state");
}

// A portrait game in a window wider than it is tall: its screens lay out in an upright column in the middle, and
// the map's landscape stands in that column, clouds beyond it.
class WideStoryRoadTest : public StoryRoadTest {
protected:
    void SetUp() override {
        options.width = 960;
        options.height = 540;
        StoryRoadTest::SetUp();
    }
};

TEST_F(WideStoryRoadTest, TheTopBarTheInfoStripAndTheSideButtonsStandOnTheLandscapeAndTheFirstLevelOpensByATap) {
    OpenMap();
    ScreenMap* map = ScreenMap::_pInstance();
    ScreenMap_Content* content = map->_pContent();
    ASSERT_NE(content, nullptr);
    const Rect landscape = content->GetComponent<RectTransform>()->WorldBounds();
    const Rect column = map->GetComponent<RectTransform>()->WorldBounds();
    EXPECT_LE(landscape.x, column.x + 1);
    EXPECT_GE(landscape.x + landscape.width, column.x + column.width - 1);
    // Every button over the map but the navigation bar's stands on the landscape, none over its edge.
    int checked = 0;
    for (ScreenBase<>* screen : ScreenFacade::Instance()->ActiveScreens()) {
        if (TypeNameOf(*screen) == "ScreenLayerNavigation") continue;
        for (const ProjectButton* button : screen->Object().GetComponentsInChildren<ProjectButton>()) {
            if (!button->Object().IsActiveInHierarchy()) continue;
            const Rect r = button->GetComponent<RectTransform>()->WorldBounds();
            EXPECT_TRUE(r.x >= landscape.x && r.x + r.width <= landscape.x + landscape.width)
                << button->_id << " reaches from " << r.x << " to " << r.x + r.width << ", over the landscape from "
                << landscape.x << " to " << landscape.x + landscape.width;
            ++checked;
        }
    }
    EXPECT_GT(checked, 8);
    Shot("wide-map");
    ASSERT_EQ(driver->Command("tap MAP1QUIBBYSVILLAGE"), Ok());
    ASSERT_EQ(driver->Command("until ScreenPopupLevelInfo 5"), Ok());
    EXPECT_EQ(ScreenPopupLevelInfo::_pLevelNumber(), 0);
}

}  // namespace
