// The lessons of the front end at phone, desktop and landscape shapes of window, with what they point at drawn
// clear of what they leave under the veil: each button the home tour zooms stands clear of the other ways to play, the
// level popup's speaking Quibby or Tamsi stands beside the popup's panel with the bubble clear of
// both, and the rewards lesson's Quibby is never in front of the map's own.
#include "app/drive/driver.h"
#include "content/permissions/controller_permissions.h"
#include "features/rewards/screen_popup_rewards.h"
#include "flow/home/screen_home.h"
#include "flow/level_popup/screen_popup_level_info.h"
#include "flow/map/map_markers.h"
#include "flow/map/screen_map.h"
#include "platform/graphics/pictures.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/rect_transform.h"
#include "platform/widgets/ui_system.h"
#include "support/gallery_shape.h"
#include "support/showing_named.h"
#include "support/temp_folder.h"
#include "support/window_shape.h"
#include "tutorial/controller/controller_ftue.h"
#include "tutorial/module_base/ftue_module_base.h"
#include "tutorial/presentation/ftue_speech.h"
#include "tutorial/presentation/screen_popup_ftue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

namespace {

using Shape = WindowShape;

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string Text(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.width) + " x " +
           std::to_string(r.height);
}

// Where a picture draws what is not transparent, in canvas units: its pictures have room around what they show.
Rect Ink(const Picture& picture) {
    Rect drawn = picture.Rect().WorldBounds();
    const Vector2 size = picture.PictureSize();
    if (picture.PreserveAspect() && size.x > 0 && size.y > 0) {
        const float scale = std::min(drawn.width / size.x, drawn.height / size.y);
        drawn = Rect::FromCenter(drawn.Center(), size * scale);
    }
    const std::optional<PictureId> id = UiSystem::Current().PictureSet().Find(picture.PictureName());
    if (!id) return drawn;
    const AlphaMask& mask = UiSystem::Current().PictureSet().Mask(*id);
    float left = 1, right = 0, bottom = 1, top = 0;
    for (int row = 0; row < mask.height; ++row)
        for (int column = 0; column < mask.width; ++column) {
            if (mask.alpha[static_cast<size_t>(row) * mask.width + column] < 128) continue;
            const float u = (column + 0.5f) / mask.width, v = 1 - (row + 0.5f) / mask.height;
            left = std::min(left, u);
            right = std::max(right, u);
            bottom = std::min(bottom, v);
            top = std::max(top, v);
        }
    if (right < left) return {drawn.x, drawn.y, 0, 0};
    return {drawn.x + left * drawn.width, drawn.y + bottom * drawn.height, (right - left) * drawn.width,
            (top - bottom) * drawn.height};
}

// How much of a piece shows, through the groups that fade it and its own colour.
float ShownAlpha(const SceneObject& piece) {
    const Graphic* graphic = piece.GetComponent<Graphic>();
    float alpha = graphic ? graphic->Alpha() : 1;
    for (const SceneObject* at = &piece; at; at = at->Parent())
        if (const CanvasGroup* group = at->GetComponent<CanvasGroup>()) {
            alpha *= group->Alpha();
            if (group->IgnoreParentGroups()) break;
        }
    return alpha;
}

class LessonShapes : public GalleryShapeTest {
protected:
    static Rect Bounds(const SceneObject& piece) { return piece.GetComponent<RectTransform>()->WorldBounds(); }
};

TEST_P(LessonShapes, EachButtonTheHomeTourZoomsStandsClearOfTheOtherWaysToPlay) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The gallery's home is a new player's, whose tour points at the story button first and zooms it, then at the
    // online and the friends buttons as its pages turn.
    ShowFor("ScreenHome", 2);
    auto* home = ScreenHome::_pInstance();
    ASSERT_TRUE(home);
    constexpr const char* kButtons[] = {"Story", "Online", "Friends"};
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(kButtons[page]);
        if (page > 0) {
            // The back button turns the page as a tap does; in a wide window the lifted button stands where a tap
            // on the window's middle would land.
            ASSERT_EQ(driver.Command("back"), R"({"ok":true})");
            driver.RunSeconds(2);
        }
        UiSystem::Current().Layout();
        const SceneObject* zoomed = Named(home->Object(), kButtons[page]);
        ASSERT_TRUE(zoomed && zoomed->Find("Outline"));
        ASSERT_GT(zoomed->LocalScale().x, 1.25f) << "the tour has not zoomed the button";
        const Rect grown = Bounds(*zoomed->Find("Outline"));
        for (const char* name : kButtons) {
            const SceneObject* other = Named(home->Object(), name);
            ASSERT_TRUE(other && other->Find("Outline")) << name;
            if (other == zoomed) continue;
            const Rect beside = Bounds(*other->Find("Outline"));
            EXPECT_FALSE(Overlap(grown, beside))
                << "the zoomed button, " << Text(grown) << ", covers " << name << ", " << Text(beside);
        }
        auto* lesson = ScreenPopupFtue::_pInstance();
        ASSERT_TRUE(lesson && lesson->_pCharacterTransform());
        const Rect quibby = Ink(*lesson->_pCharacterTransform()->Object().GetComponent<Picture>());
        // Beside the buttons in a landscape game, the lesson's Quibby stands clear of the one zoomed; upright (a square
        // window lays a landscape game out upright) he stands above the story button, his feet on its top rather than
        // hidden behind it.
        const Rect& layout = UiSystem::Current().Frame().layout;
        if (layout.width > layout.height)
            EXPECT_FALSE(Overlap(grown, quibby))
                << "the zoomed button, " << Text(grown) << ", covers Quibby, " << Text(quibby);
        else if (page == 0)
            EXPECT_GT(quibby.y, grown.y + grown.height - 0.1f * quibby.height)
                << "the story button, " << Text(grown) << ", hides Quibby's lower half, " << Text(quibby);
        // The bubble, narrower where the room beside the logo is short, keeps its margin from every edge of the
        // window, however square a landscape window is.
        const SceneObject* outline = lesson->Object().Find("Panel/Bubble/Face/Outline");
        ASSERT_TRUE(outline);
        const Rect drawn = Bounds(*outline);
        const Rect& window = UiSystem::Current().Frame().visible;
        constexpr float kMargin = FtueSpeech::kWindowMargin;
        EXPECT_TRUE(drawn.x >= window.x + kMargin && drawn.y >= window.y + kMargin &&
                    drawn.x + drawn.width <= window.x + window.width - kMargin &&
                    drawn.y + drawn.height <= window.y + window.height - kMargin)
            << "the bubble, " << Text(drawn) << ", stands within " << kMargin << " units of the window's edge, "
            << Text(window);
    }
}

// The level popup's figure and bubble clear of the popup's panel and of each other, and the figure inside the window.
void ExpectTheLevelPopupsLessonClearOfThePanel(std::string_view who) {
    auto* popup = ScreenPopupLevelInfo::_pInstance();
    const RectTransform* figure = ScreenPopupLevelInfo::_pFtueFigure();
    ASSERT_TRUE(popup && figure) << "no lesson figure speaks on the popup";
    UiSystem::Current().Layout();
    const Picture* picture = figure->Object().GetComponent<Picture>();
    ASSERT_TRUE(picture);
    const Rect shown = Ink(*picture);
    const Rect panel = popup->_pRectPopup()->WorldBounds();
    EXPECT_FALSE(Overlap(shown, panel)) << who << ", " << Text(shown) << ", stands over the popup, " << Text(panel);
    const Rect& window = UiSystem::Current().Frame().visible;
    EXPECT_TRUE(shown.x >= window.x && shown.y >= window.y && shown.x + shown.width <= window.x + window.width &&
                shown.y + shown.height <= window.y + window.height)
        << who << ", " << Text(shown) << ", is cut off by the window, " << Text(window);
    const FtueSpeech* bubble = nullptr;
    for (const FtueSpeech* speech : Scenes::FindComponents<FtueSpeech>())
        if (speech->_pActive()) bubble = speech;
    ASSERT_TRUE(bubble && bubble->_rectTransSpeechBubble) << "the lesson shows no bubble";
    const Rect face = bubble->_rectTransSpeechBubble->WorldBounds();
    EXPECT_FALSE(Overlap(face, shown)) << "the bubble, " << Text(face) << ", hides " << who << ", " << Text(shown);
    EXPECT_FALSE(Overlap(face, panel)) << "the bubble, " << Text(face) << ", hides the popup, " << Text(panel);
}

TEST_P(LessonShapes, TheLevelPopupsLessonQuibbyStandsClearOfThePopupsPanel) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    HearOutTheFirstLessons();
    ShowFor("ScreenPopupLevelInfo", 1.5);
    ASSERT_EQ(ControllerFtue::_pActiveModuleType(), FtueModuleBase::eModuleType::FACINGANOPPONENT);
    ExpectTheLevelPopupsLessonClearOfThePanel("Quibby");
}

// Tamsi tells of her bonus on the level popup of a player who has the feature.
TEST_P(LessonShapes, TheTamsisBonusLessonStandsTamsiAndHerBubbleClearOfThePopup) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    HearOutTheFirstLessons();
    ControllerFtue::CompleteModuleByType(FtueModuleBase::eModuleType::FACINGANOPPONENT);
    ControllerPermissions::SetPermission(eFeature::TAMSIS_BONUS, true, false);
    ShowFor("ScreenPopupLevelInfo", 1.5);
    ASSERT_EQ(ControllerFtue::_pActiveModuleType(), FtueModuleBase::eModuleType::TAMSISBONUS);
    ExpectTheLevelPopupsLessonClearOfThePanel("Tamsi");
}

TEST_P(LessonShapes, TheRewardsLessonsQuibbyTalksInPlaceOfTheMapsOwn) {
    ASSERT_TRUE(driver.Ready()) << driver.Error();
    // The gallery's rewards hold an avatar and a key, whose lessons talk about them over the map.
    HearOutTheFirstLessons();
    ShowFor("ScreenPopupRewards", 4);
    auto* rewards = ScreenPopupRewards::_pInstance();
    auto* map = ScreenMap::_pInstance();
    ASSERT_TRUE(rewards && map && map->_pQuibbyMarker());
    const SceneObject* lessonQuibby = rewards->Object().Find("Content/Quibby/Picture");
    ASSERT_TRUE(lessonQuibby);
    ASSERT_GT(ShownAlpha(*lessonQuibby), 0.99f) << "no lesson's Quibby talks about the rewards";
    UiSystem::Current().Layout();
    const Picture& mapQuibby = *map->_pQuibbyMarker()->_imgQuibby;
    const Rect talking = Ink(*lessonQuibby->GetComponent<Picture>());
    if (ShownAlpha(mapQuibby.Object()) > 0)
        EXPECT_FALSE(Overlap(talking, Ink(mapQuibby)))
            << "the lesson's Quibby, " << Text(talking) << ", stands in front of the map's, " << Text(Ink(mapQuibby));
    // Once the popup has gone, the map's Quibby stands on his level again.
    driver.Command("tap REWARDS_COLLECT");
    driver.RunSeconds(3);
    EXPECT_FALSE(rewards->_pIsShowing());
    EXPECT_GT(ShownAlpha(mapQuibby.Object()), 0.99f) << "the map's Quibby does not come back";
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, LessonShapes,
    testing::Values(Shape{"Phone", 540, 960}, Shape{"NarrowPhone", 400, 900},
                    Shape{"PortraitGameInAWideWindow", 1280, 800}, Shape{"PortraitGameOnADesktop", 1920, 1080},
                    Shape{"Landscape", 960, 540, true}, Shape{"SquareLandscape", 800, 600, true},
                    Shape{"TallLandscape", 1024, 900, true}, Shape{"NearlySquareLandscape", 1100, 1000, true},
                    Shape{"SquareWindowLandscape", 1000, 1000, true}, Shape{"DesktopLandscape", 1920, 1080, true}),
    [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

}  // namespace
