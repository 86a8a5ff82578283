// The season's home at phone, desktop and landscape shapes of window, for every season: the boss stands whole, its
// Fight below its foot, and both clear of the counter, the info, the time left and the track's and the board's buttons.
#include "content/config/event_season.h"
#include "content/config/game_data.h"
#include "content/profile/event_season_save_data.h"
#include "features/events_screen/screen_event_season_home.h"
#include "flow/menu_layers/screen_layer_navigation.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "support/gallery_shape.h"
#include "support/picture_ink.h"
#include "support/rect_gaps.h"
#include "support/showing_named.h"
#include "support/window_shape.h"
#include "ui/screens/screen_facade.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

std::string Text(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.width) + " x " +
           std::to_string(r.height);
}

Rect Inflated(const Rect& r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

bool Holds(const Rect& r, const Vector2& point) {
    return point.x >= r.x && point.x <= Right(r) && point.y >= r.y && point.y <= Top(r);
}

// How many of the points stand inside the rectangle.
size_t Within(const std::vector<Vector2>& points, const Rect& r) {
    size_t inside = 0;
    for (const Vector2& point : points) inside += Holds(r, point) ? 1 : 0;
    return inside;
}

class SeasonHomeShapes : public GalleryShapeTest {
protected:
    // The home of `season` on a later visit, its info already read, laid out once its content has animated in.
    ScreenEventSeasonHome* ShowHome(eEventSeason season) {
        EventSeason* data = GameData::GetEventSeason(season);
        EXPECT_TRUE(data) << EnumName(season);
        if (!data) return nullptr;
        data->GetPlayerSaveData().SetHasHomeScreenInfoPopupShown(true, false);
        Show("ScreenEvents");
        GameData::ForceOnlyEventSeasonActive(season);
        ScreenEventSeasonHome* home = ScreenEventSeasonHome::_pInstance();
        home->_pEventSeasonToLoadOnShowScreen(season);
        ScreenFacade::Instance()->ShowScreen(home, false, true);
        driver.RunSeconds(1.5);
        EXPECT_TRUE(home->_pIsShowing()) << EnumName(season);
        UiSystem::Current().Layout();
        return home->_pIsShowing() ? home : nullptr;
    }
};

TEST_P(SeasonHomeShapes, EachSeasonsBossStandsWholeAboveItsFightClearOfTheHomesOtherPieces) {
    ASSERT_NO_FATAL_FAILURE(Start());
    for (const eEventSeason season :
         {eEventSeason::CHRISTMAS_2023, eEventSeason::EASTER_2024, eEventSeason::HALLOWEEN_2024,
          eEventSeason::VALENTINES_2024, eEventSeason::NEWYEARS_2024}) {
        const std::string name(EnumName(season));
        ScreenEventSeasonHome* home = ShowHome(season);
        ASSERT_TRUE(home) << name;
        const SceneObject* art = Named(home->Object(), "Art");
        const SceneObject* fightObject = Named(home->Object(), "Fight");
        ASSERT_TRUE(art && art->GetComponent<Picture>()) << name << "'s home shows no boss";
        ASSERT_TRUE(fightObject) << name << "'s home shows no Fight";
        const std::vector<Vector2> ink = PictureInk(*art->GetComponent<Picture>());
        ASSERT_FALSE(ink.empty()) << name << "'s boss draws nothing";
        const Rect boss = BoundsOfPoints(ink);
        const Rect fight = fightObject->GetComponent<RectTransform>()->WorldBounds();

        // The Fight stands below the boss's foot, none of the boss behind it.
        EXPECT_EQ(Within(ink, Inflated(fight, 20)), 0u)
            << name << ": the Fight " << Text(fight) << " covers the boss " << Text(boss);
        EXPECT_LE(Top(fight), boss.y) << name << ": the Fight " << Text(fight) << " stands up the boss " << Text(boss);

        // Both stand whole in the window, above the navigation bar and clear of the home's other pieces.
        const Rect window = UiSystem::Current().Frame().visible;
        EXPECT_TRUE(boss.x >= window.x && Right(boss) <= Right(window) && Top(boss) <= Top(window))
            << name << ": the boss " << Text(boss) << " is cut off by the window " << Text(window);
        std::vector<std::pair<std::string, Rect>> pieces;
        for (const char* piece : {"Title", "EndsIn", "Collectables", "Info", "Rewards", "Leaderboard"}) {
            const SceneObject* found = Named(home->Object(), piece);
            ASSERT_TRUE(found) << name << "'s home shows no " << piece;
            pieces.emplace_back(piece, found->GetComponent<RectTransform>()->WorldBounds());
        }
        const SceneObject* bar = ScreenLayerNavigation::_pInstance()->Object().Find("Bar");
        ASSERT_TRUE(bar);
        pieces.emplace_back("the navigation bar", bar->GetComponent<RectTransform>()->WorldBounds());
        for (const auto& [what, at] : pieces) {
            EXPECT_EQ(Within(ink, Inflated(at, 20)), 0u)
                << name << ": the boss " << Text(boss) << " stands behind " << what << " " << Text(at);
            EXPECT_TRUE(ApartBy(fight, at, 30))
                << name << ": the Fight " << Text(fight) << " stands against " << what << " " << Text(at);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SeasonHomeShapes, testing::ValuesIn(kPhonesDesktopAndLandscape), ShapeName);

}  // namespace
