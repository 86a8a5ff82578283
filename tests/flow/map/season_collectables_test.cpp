// The running season's collectables as a returning player meets them: lying on the map beside the path, nearest
// the level being played and never two close together, banked by a tap; and drifting over the other screens the
// navigation bar serves, but never over the map.
#include "content/config/chapter.h"
#include "content/config/event_season.h"
#include "content/config/game_data.h"
#include "content/profile/controller_player_profile.h"
#include "content/profile/event_season_save_data.h"
#include "flow/map/map_content.h"
#include "flow/map/map_markers.h"
#include "flow/map/map_screen_collectable.h"
#include "flow/map/screen_map.h"
#include "flow/menu_layers/screen_layer_navigation.h"
#include "flow/ui_data/floating_collectable.h"
#include "platform/graphics/canvas_frame.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "tutorial/modules/lesson_game.h"

#include <algorithm>

namespace {

class SeasonCollectables : public LessonGame {
protected:
    void SetUp() override {
        ControllerFtue::SetModuleFactories({});
        // A day of the spring season.
        options.data = folder.Path();
        options.width = 540;
        options.height = 960;
        options.seed = 11;
        options.clock = DateTime::ParseIso("2027-03-20T12:00:00Z");
        driver = std::make_unique<Driver>(options);
        ASSERT_TRUE(driver->Ready()) << driver->Error();
        SetUpPlayer();
        season = GameData::GetActiveEventSeason();
        ASSERT_TRUE(season) << "a season runs on the test's day";
        ASSERT_FALSE(season->_pCollectablesSprites().empty());
        record = &season->GetPlayerSaveData();
        // A returning player, with three collectables waiting.
        ControllerPlayerProfile::_pAppLaunches(2);
        record->_pNumPotentialCollectables(3);
    }
    static Vector2 Centre(const SceneObject& object) {
        return object.GetComponent<RectTransform>()->WorldBounds().Center();
    }
    int Floating() {
        return static_cast<int>(
            ScreenLayerNavigation::_pInstance()->Object().GetComponentsInChildren<FloatingCollectable>().size());
    }

    const EventSeason* season = nullptr;
    EventSeasonSaveData* record = nullptr;
};

TEST_F(SeasonCollectables, TheMapLaysTheWaitingOnesBesideThePathAndATapBanksOne) {
    ASSERT_TRUE(Tap("HOME_STORY"));
    Run(1.5);
    ASSERT_TRUE(EnterFirstChapter());
    Run(1);
    ScreenMap_Content* content = ScreenMap::_pInstance()->_pContent();
    ASSERT_TRUE(content);
    std::vector<MapScreenCollectable*> lying = content->_pCollectables();
    ASSERT_EQ(lying.size(), 3u);
    for (size_t i = 0; i < lying.size(); ++i)
        for (size_t j = i + 1; j < lying.size(); ++j) {
            const Vector2 apart = Centre(lying[i]->Object()) - Centre(lying[j]->Object());
            EXPECT_GE(apart.x * apart.x + apart.y * apart.y, 200.0f * 200.0f) << i << " and " << j;
        }
    // The first lies on the spot nearest the level being played.
    const Vector2 current = Centre(content->GetMapMarker(0)->Object());
    auto distance = [&](Vector2 at) {
        return (at - current).x * (at - current).x + (at - current).y * (at - current).y;
    };
    float nearest = 1e12f;
    for (MapScreenCollectableLocation* spot : content->Object().GetComponentsInChildren<MapScreenCollectableLocation>())
        nearest = std::min(nearest, distance(Centre(spot->Object())));
    EXPECT_NEAR(distance(Centre(lying[0]->Object())), nearest, 1);
    EXPECT_EQ(Floating(), 0) << "nothing drifts over the map";

    // A tap on one banks it: one fewer waiting, one more owned, and it is gone from the map.
    const int owned = record->_pNumOwnedCollectables();
    // The day's login bonus greets a returning player on the map first.
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const char* onward : {"DAILYBONUS_COLLECT", "REWARDS_BOX", "REWARDS_COLLECT"}) Tap(onward);
            return !ScreenBaseProject<>::ArePopupsShowing();
        },
        10));
    ScreenMap::_pInstance()->CentreOnMapMarker(0, false);
    Run(0.2);
    UiSystem::Current().Layout();
    const Vector2 at = UiSystem::Current().Frame().ToPixels(Centre(lying[0]->Object()));
    driver->Command("down " + std::to_string(static_cast<int>(at.x)) + " " + std::to_string(static_cast<int>(at.y)));
    driver->Command("up");
    Run(1.5);
    EXPECT_EQ(record->_pNumPotentialCollectables(), 2);
    EXPECT_EQ(record->_pNumOwnedCollectables(), owned + 1);
    EXPECT_EQ(content->_pCollectables().size(), 2u);
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(SeasonCollectables, TheyDriftOverTheScreensTheBarServesButNotTheMapOrAFirstLaunch) {
    // The chapter select is shown: the three waiting ones set off, one every two seconds.
    ASSERT_TRUE(Tap("HOME_STORY"));
    Run(1.5);
    EXPECT_EQ(Floating(), 3);
    ASSERT_TRUE(EnterFirstChapter());
    EXPECT_EQ(Floating(), 0) << "the map lays its own out";
    // A first launch shows none.
    ControllerPlayerProfile::_pAppLaunches(1);
    ASSERT_TRUE(RunUntil([&] { return Tap("BACK"); }, 5)) << driver->Command("state");
    ASSERT_TRUE(RunUntil([&] { return ShowsScreen("ScreenChapterSelect") && !ShowsScreen("ScreenMap"); }, 5));
    EXPECT_EQ(Floating(), 0);
    EXPECT_EQ(Errors(), 0u);
}

}  // namespace
