// The story map at every level a player can stand at, the first and last of each stretch of ten and a finished
// chapter among them: brought to the current level as the map does after a win, its marker and Quibby on it stand
// inside the window, clear of the side buttons, the top bar, the chapter's strip and the navigation bar, with the
// season's button in the column too; and the map dragged to its top and back still opens the current level by a tap.
#include "content/config/chapter.h"
#include "content/config/event_season.h"
#include "content/config/game_data.h"
#include "content/permissions/controller_permissions.h"
#include "flow/level_popup/screen_popup_level_info.h"
#include "flow/map/map_content.h"
#include "flow/map/map_markers.h"
#include "flow/map/screen_map.h"
#include "flow/menu_layers/screen_layer_back_button.h"
#include "flow/menu_layers/screen_layer_navigation.h"
#include "flow/menu_layers/screen_layer_player_info_strip.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/ui_system.h"
#include "support/gallery_shape.h"
#include "tutorial/controller/controller_ftue.h"
#include "ui/buttons/project_button.h"
#include "ui/frame/screen_layer_settings_button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Placed = std::pair<std::string, Rect>;

// Where a picture puts its ink: its rectangle, narrowed to the picture's own proportions.
Rect Drawn(const Picture& picture) {
    const Rect box = picture.Object().GetComponent<RectTransform>()->WorldBounds();
    const Vector2 size = picture.PictureSize();
    if (size.x <= 0 || size.y <= 0) return box;
    const float k = std::min(box.width / size.x, box.height / size.y);
    return Rect::FromCenter(box.Center(), {size.x * k, size.y * k});
}

// Every showing picture and text under `under`, named by `what`.
void AddShowing(const SceneObject& under, const std::string& what, std::vector<Placed>& into) {
    for (const Graphic* graphic : under.GetComponentsInChildren<Graphic>())
        if (graphic->Object().IsActiveInHierarchy() && graphic->GetColor().a > 0.05f)
            into.emplace_back(what + " (" + graphic->Object().Path() + ")",
                              graphic->Object().GetComponent<RectTransform>()->WorldBounds());
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

class MapEnds : public GalleryShapeTest {
protected:
    // A player who has met every lesson and opened the daily features, with the season's button on the map when
    // `withSeason`.
    void StartPlayer(bool withSeason) {
        ASSERT_NO_FATAL_FAILURE(Start());
        std::vector<FtueModuleBase::eModuleType> lessons;
        for (const auto& lesson : ControllerFtue::_pModules()) lessons.push_back(lesson->_pModuleType());
        for (FtueModuleBase::eModuleType lesson : lessons) ControllerFtue::CompleteModuleByType(lesson);
        for (eFeature feature : {eFeature::DAILY_QUESTS, eFeature::DAILY_SPIN, eFeature::GIFTBOX})
            ControllerPermissions::SetPermission(feature, true, false);
        if (withSeason) GameData::ForceOnlyEventSeasonActive(eEventSeason::HALLOWEEN_2024);
        chapter = GameData::_pChapterQuibbysVillage();
        ASSERT_TRUE(chapter);
    }

    // The map shown as it is after a won level: brought to the current level, with nothing over it.
    ScreenMap* ShowAt(int highestCompleted) {
        chapter->SetHighestCompletedMapLevelIndex(highestCompleted, false, false);
        ScreenMap::_pChapter(chapter);
        ScreenMap::_pCentreOnMarker(true);
        ShowFor("ScreenMap", 2);
        ScreenBaseProject<>::KillPopUps();
        driver.RunSeconds(1);
        UiSystem::Current().Layout();
        ScreenMap* map = ScreenMap::_pInstance();
        EXPECT_TRUE(map && map->_pIsShowing() && map->_pContent());
        return map && map->_pContent() ? map : nullptr;
    }

    // What stands over the map at its edges: the top bar, the back button, the chapter's strip, the side buttons
    // and the navigation bar.
    static std::vector<Placed> Furniture(const ScreenMap& map) {
        std::vector<Placed> furniture;
        AddShowing(ScreenLayerSettingsButton::_pInstance()->Object(), "the settings button", furniture);
        AddShowing(ScreenLayerPlayerInfoStrip::_pInstance()->Object(), "the top bar", furniture);
        AddShowing(ScreenLayerBackButton::_pInstance()->Object(), "the back button", furniture);
        if (const SceneObject* side = map.Object().Find("SideButtons")) AddShowing(*side, "a side button", furniture);
        if (const SceneObject* strip = map.Object().Find("Info"))
            furniture.emplace_back("the chapter's strip", strip->GetComponent<RectTransform>()->WorldBounds());
        if (const SceneObject* bar = ScreenLayerNavigation::_pInstance()->Object().Find("Bar"))
            furniture.emplace_back("the navigation bar", bar->GetComponent<RectTransform>()->WorldBounds());
        return furniture;
    }

    // The current level's marker, ring and number, and Quibby standing on it.
    std::vector<Placed> CurrentLevel(const ScreenMap& map) const {
        std::vector<Placed> parts;
        const MapLevelMarker* marker = map._pContent()->GetMapMarker(chapter->_pMapLevelIndex());
        EXPECT_TRUE(marker);
        if (!marker) return parts;
        for (const char* part : {"ActiveRing", "Face", "Number"})
            if (const SceneObject* shown = marker->Object().Find(part); shown && shown->IsActiveInHierarchy())
                parts.emplace_back(part, shown->GetComponent<RectTransform>()->WorldBounds());
        parts.emplace_back("Quibby", Drawn(*map._pQuibbyMarker()->_imgQuibby));
        return parts;
    }

    void ExpectEveryCurrentLevelClear() {
        const int levels = chapter->_pNumLevels();
        // -1 is a new player's; levels - 1 a finished chapter's, whose last level stays current.
        for (int completed = -1; completed < levels; ++completed) {
            ScreenMap* map = ShowAt(completed);
            ASSERT_TRUE(map);
            const Rect window = map->Object().GetComponent<RectTransform>()->WorldBounds();
            const std::vector<Placed> furniture = Furniture(*map);
            for (const auto& [part, at] : CurrentLevel(*map)) {
                const std::string where =
                    "with " + std::to_string(completed + 1) + " levels won, the current level's " + part;
                EXPECT_TRUE(Inside(at, window)) << where << " stands outside the window";
                const auto under = std::find_if(furniture.begin(), furniture.end(),
                                                [&](const Placed& piece) { return at.Overlaps(piece.second); });
                if (under != furniture.end()) ADD_FAILURE() << where << " stands under " << under->first;
            }
        }
    }

    const Chapter* chapter = nullptr;
};

TEST_P(MapEnds, EachCurrentLevelAndQuibbyStandClearOfWhatStandsOverTheMap) {
    ASSERT_NO_FATAL_FAILURE(StartPlayer(false));
    ExpectEveryCurrentLevelClear();
}

TEST_P(MapEnds, EachCurrentLevelStandsClearOfTheSideButtonsWithTheSeasonsAmongThem) {
    ASSERT_NO_FATAL_FAILURE(StartPlayer(true));
    ScreenMap* map = ShowAt(-1);
    ASSERT_TRUE(map);
    ASSERT_TRUE(map->_pEventSeasonButton() && map->_pEventSeasonButton()->Object().IsActiveInHierarchy())
        << "the season's button does not show on the map";
    ExpectEveryCurrentLevelClear();
}

// The map dragged past its top end and let go springs back to its end and no further, and dragged back down again
// the current level takes a tap that opens its popup.
TEST_P(MapEnds, TheMapDraggedToItsTopAndBackOpensTheCurrentLevel) {
    ASSERT_NO_FATAL_FAILURE(StartPlayer(false));
    const int levels = chapter->_pNumLevels();
    for (int completed : {levels - 3, levels - 2, levels - 1}) {
        ScreenMap* map = ShowAt(completed);
        ASSERT_TRUE(map);
        const Vector2 window{static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
        const auto drag = [&](float fromY, float toY) {
            driver.Command("down " + std::to_string(window.x / 2) + " " + std::to_string(fromY));
            for (int step = 1; step <= 10; ++step)
                driver.Command("move " + std::to_string(window.x / 2) + " " +
                               std::to_string(fromY + (toY - fromY) * static_cast<float>(step) / 10));
            driver.Command("up");
            driver.RunSeconds(2);
        };
        // Pixels run down the window: dragging down shows what lies above.
        for (int pull = 0; pull < 4; ++pull) drag(window.y * 0.3f, window.y * 0.8f);
        UiSystem::Current().Layout();
        const ScrollView& scroll = *map->Object().Find("Scroll")->GetComponent<ScrollView>();
        EXPECT_NEAR(scroll.NormalizedPosition().y, 1.0f, 0.01f) << "the map does not rest at its top";
        // The land runs on above the last level, up to the view's top or nearly.
        const Rect land =
            map->Object().Find("Scroll/Viewport/Content/Map")->GetComponent<RectTransform>()->WorldBounds();
        const Rect view = scroll.Viewport().WorldBounds();
        EXPECT_GE(land.Max().y, view.Max().y - view.height / 3) << "a band over a third of the view above the land";
        // Back down, and to the current level by the find-Quibby button where it has gone out of view.
        for (int pull = 0; pull < 2; ++pull) drag(window.y * 0.8f, window.y * 0.3f);
        if (map->_pFindQuibbyDirection()) {
            ASSERT_EQ(driver.Command("tap MAP_FIND_QUIBBY").substr(0, 11), R"({"ok":true})");
            driver.RunSeconds(1.5);
        }
        const std::string marker = "MAP" + std::to_string(chapter->_pMapLevelIndex() + 1) + chapter->_pID();
        ASSERT_EQ(driver.Command("tap " + marker).substr(0, 11), R"({"ok":true})") << marker << " takes no tap";
        driver.RunSeconds(1);
        ScreenPopupLevelInfo* popup = ScreenPopupLevelInfo::_pInstance();
        EXPECT_TRUE(popup && popup->_pIsShowing()) << marker << " opens no level popup";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MapEnds,
                         testing::Values(WindowShape{"Phone", 540, 960}, WindowShape{"NarrowPhone", 400, 900},
                                         WindowShape{"SmallPhone", 360, 800},
                                         WindowShape{"PortraitGameInAWideWindow", 1920, 1080},
                                         WindowShape{"Landscape", 960, 540, true},
                                         WindowShape{"SquareLandscape", 800, 600, true}),
                         [](const testing::TestParamInfo<WindowShape>& info) { return std::string(info.param.name); });

}  // namespace
